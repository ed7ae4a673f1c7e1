/*
 * Turns a pair of speeds into a whole-millisecond timing, or into a message saying why they give
 * none. The range and order checks come first, as the divisions rely on them. Then the gaps are
 * set from the dot, the word is measured on the engine, and its gaps are adjusted towards the
 * wanted length.
 */
#include "engine/wpm.h"

#include <cmath>
#include <cstdio>

#include "engine/speed.h"
#include "toolkit/translation.h"

namespace engine {

namespace {

std::string wpmText(double wpm) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", wpm);
    return toolkit::filled(toolkit::translated("engine", "%1 WPM"), {toolkit::localDecimal(number)});
}

bool inRange(double wpm, double lowest) { return wpm >= lowest && wpm <= kHighestWpm; }  // false for NaN

std::uint32_t nearestMillisecond(double milliseconds) { return static_cast<std::uint32_t>(std::lround(milliseconds)); }

// "paris " as the engine sends it: from the first flash of "p" to the first flash of the next word.
double wordMilliseconds(const FlashTiming& timing, bool longIsFourShort) {
    // value() throws if the timing yields no measurement, so pass one that sends.
    return static_cast<double>(measureSpeed(timing, longIsFourShort).value().parisMilliseconds);
}

}  // namespace

std::optional<std::string> wpmProblem(const WpmSetting& setting, double lowest) {
    using toolkit::filled;
    using toolkit::translated;
    if (!inRange(setting.characterWpm, lowest)) {
        return filled(translated("engine", "The character speed %1 is not from %2 to %3"),
                      {wpmText(setting.characterWpm), wpmText(lowest), wpmText(kHighestWpm)});
    }
    if (!inRange(setting.effectiveWpm, lowest)) {
        return filled(translated("engine", "The effective speed %1 is not from %2 to %3"),
                      {wpmText(setting.effectiveWpm), wpmText(lowest), wpmText(kHighestWpm)});
    }
    if (setting.effectiveWpm > setting.characterWpm) {
        return filled(translated("engine", "The effective speed %1 is above the character speed %2"),
                      {wpmText(setting.effectiveWpm), wpmText(setting.characterWpm)});
    }
    return std::nullopt;
}

std::optional<FlashTiming> wpmTiming(const WpmSetting& setting, Rhythm rhythm, bool longIsFourShort, double lowest) {
    if (wpmProblem(setting, lowest)) return std::nullopt;
    const std::uint32_t dot = nearestMillisecond(1200.0 / setting.characterWpm);
    FlashTiming timing;
    timing.dot = dot;
    // At 22 WPM the dot is 55 ms: half of it rounds to 28 here, while leadIn's integer division
    // gives 27.
    timing.elementGap = rhythm == Rhythm::Standard ? dot : nearestMillisecond(dot / 2.0);
    timing.groupGap = dot;
    timing.leadIn = dot / 2;
    timing.characterGap = 3 * dot;
    timing.wordGap = 7 * dot;

    const double word = 60'000.0 / setting.effectiveWpm;
    // Negative when the word is already too long. With four-dot longs in the standard rhythm
    // "paris " takes 54 dots, 3240 ms at 20 WPM, so 240 ms come off the gaps.
    const double lacking = word - wordMilliseconds(timing, longIsFourShort);
    timing.characterGap = nearestMillisecond(3 * dot + lacking * 3 / 19);
    timing.wordGap = nearestMillisecond(7 * dot + lacking * 7 / 19);
    // One correction is enough, as the word gap adds to the word one for one; the bound only guards the loop.
    for (int corrections = 0; corrections < 4; ++corrections) {
        // For 20 WPM characters at an effective 10 WPM the word should last 6000 ms; gaps of 654
        // and 1525 give 6001, so `left` is -1 and the word gap ends at 1524.
        const long left = std::lround(word - wordMilliseconds(timing, longIsFourShort));
        if (left == 0) break;
        timing.wordGap = static_cast<std::uint32_t>(timing.wordGap + left);
    }
    return timing;
}

}  // namespace engine
