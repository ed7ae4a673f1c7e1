/*
 * Works out how fast and how evenly a keyer keys from the timed marks and gaps, then picks the one
 * proportion most worth correcting. Both functions walk the same table of kinds, which ties each
 * field of the summary to its kind and its advice. A summary is filled in two passes: the first
 * finds the keyer's own dot, the second measures each kind against it. The advice reads the ratios
 * alone, so it works on a summary already made.
 */
#include "keying/timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/translation.h"

namespace keying {

namespace {

// Nothing, rather than 0, when the kind was never keyed, so its ratio stays empty and draws no
// advice.
std::optional<double> meanOf(const std::vector<TimedElement>& elements, ElementKind kind) {
    double total = 0;
    int count = 0;
    for (const TimedElement& element : elements) {
        if (element.kind != kind) continue;
        total += static_cast<double>(element.actualMs);
        ++count;
    }
    if (count == 0) return std::nullopt;
    return total / count;
}

struct Ratio {
    std::optional<double> TimingSummary::*value;
    ElementKind kind;
    const char* advice;  // %1: the keyer's ratio, %2: the standard
};

constexpr Ratio kRatios[] = {
    {&TimingSummary::dotInDots, ElementKind::Dot,
     toolkit::translatable("keying", "Your dots are %1 dots long; aim for %2.")},
    {&TimingSummary::dashInDots, ElementKind::Dash,
     toolkit::translatable("keying", "Your dashes are %1 dots; aim for %2.")},
    {&TimingSummary::elementGapInDots, ElementKind::ElementGap,
     toolkit::translatable("keying", "Your gaps inside a character are %1 dots; aim for %2.")},
    {&TimingSummary::characterGapInDots, ElementKind::CharacterGap,
     toolkit::translatable("keying", "Your gaps between characters are %1 dots; aim for %2.")},
    {&TimingSummary::wordGapInDots, ElementKind::WordGap,
     toolkit::translatable("keying", "Your gaps between words are %1 dots; aim for %2.")},
};

// How many times off its standard a ratio must be to be named: dashes of 2.5 dots are 3 / 2.5 =
// 1.2 times off and are, dashes of 2.8 are about 1.07 times off and are not.
constexpr double kNearEnough = 1.15;

}  // namespace

TimingSummary summarise(const std::vector<TimedElement>& elements) {
    TimingSummary summary;
    double time = 0;
    double dots = 0;
    for (const TimedElement& element : elements) {
        time += static_cast<double>(element.actualMs);
        dots += idealDots(element.kind);
    }
    if (dots == 0 || time <= 0) return {};
    // These two figures stand only when no kind gives a unit below.
    summary.dotMs = time / dots;
    summary.wpm = wpmOfDot(*summary.dotMs);
    std::vector<double> units;
    for (const Ratio& ratio : kRatios) {
        // A mean of 0 is left out, which keeps the unit above 0 for the divisions further down.
        if (const auto mean = meanOf(elements, ratio.kind); mean && *mean > 0) {
            units.push_back(*mean / idealDots(ratio.kind));
        }
    }
    if (units.empty()) return summary;
    std::sort(units.begin(), units.end());
    const std::size_t middle = units.size() / 2;
    // With an even number of figures the middle two are joined by their geometric mean: 60 and 135
    // ms give 90.
    const double unit = units.size() % 2 == 1 ? units[middle] : std::sqrt(units[middle - 1] * units[middle]);
    summary.unitMs = unit;
    // The speed is the one the keyer keys at: PARIS's word of 50 of their own dots. A heavy hand's long dots (or any
    // one kind keyed off) are named by the advice and do not slow the speed shown, as the whole time would.
    summary.dotMs = unit;
    summary.wpm = wpmOfDot(unit);
    for (const Ratio& ratio : kRatios) {
        if (const auto mean = meanOf(elements, ratio.kind)) summary.*ratio.value = *mean / unit;
    }
    return summary;
}

std::optional<std::string> timingAdvice(const TimingSummary& summary) {
    const Ratio* worst = nullptr;
    double worstOff = kNearEnough;
    for (const Ratio& ratio : kRatios) {
        const auto value = summary.*ratio.value;
        if (!value || *value <= 0) continue;
        // The larger over the smaller, so twice too long and half too short both count as 2.
        const double off = std::max(*value, idealDots(ratio.kind)) / std::min(*value, idealDots(ratio.kind));
        if (off >= worstOff) {
            worstOff = off;
            worst = &ratio;
        }
    }
    if (!worst) return std::nullopt;
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1f", *(summary.*worst->value));
    char ideal[16];
    std::snprintf(ideal, sizeof ideal, "%g", idealDots(worst->kind));
    return toolkit::filled(toolkit::translated("keying", worst->advice), {toolkit::localDecimal(ratio), ideal});
}

}  // namespace keying
