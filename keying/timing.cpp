/*
 * Reduces a run of keyed elements to mean lengths in the sender's own dots, then puts the ratio
 * furthest from its ideal into words. summarise fills the ratio fields through the kRatios table
 * and timingAdvice reads them back through the same table, so the two cannot disagree on which
 * ratios exist. The mean dot is the unit for the rest: without one, the whole summary stays empty.
 */
#include "keying/timing.h"

#include <cmath>
#include <cstdio>

namespace keying {

namespace {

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
    const char* name;
};

constexpr Ratio kRatios[] = {
    {&TimingSummary::dashInDots, ElementKind::Dash, "dashes"},
    {&TimingSummary::elementGapInDots, ElementKind::ElementGap, "gaps inside a character"},
    {&TimingSummary::characterGapInDots, ElementKind::CharacterGap, "gaps between characters"},
    {&TimingSummary::wordGapInDots, ElementKind::WordGap, "gaps between words"},
};

constexpr double kNearEnough = 1.15;

}  // namespace

TimingSummary summarise(const std::vector<TimedElement>& elements) {
    TimingSummary summary;
    summary.dotMs = meanOf(elements, ElementKind::Dot);
    // A mean of zero cannot be a divisor; returning a fresh summary drops dotMs as well.
    if (!summary.dotMs || *summary.dotMs <= 0) return {};
    summary.wpm = wpmOfDot(*summary.dotMs);
    for (const Ratio& ratio : kRatios) {
        if (const auto mean = meanOf(elements, ratio.kind)) summary.*ratio.value = *mean / *summary.dotMs;
    }
    return summary;
}

std::optional<std::string> timingAdvice(const TimingSummary& summary) {
    const Ratio* worst = nullptr;
    double worstOff = kNearEnough;
    for (const Ratio& ratio : kRatios) {
        const auto value = summary.*ratio.value;
        if (!value || *value <= 0) continue;
        // Larger over smaller, so too short and too long weigh alike: dashes of 2 dots and of 4.5
        // dots both score 1.5 against 3.
        const double off = std::max(*value, idealDots(ratio.kind)) / std::min(*value, idealDots(ratio.kind));
        if (off >= worstOff) {
            worstOff = off;
            worst = &ratio;
        }
    }
    if (!worst) return std::nullopt;
    char text[96];
    std::snprintf(text, sizeof text, "Your %s are %.1f dots; aim for %g.", worst->name, *(summary.*worst->value),
                  idealDots(worst->kind));
    return std::string(text);
}

}  // namespace keying
