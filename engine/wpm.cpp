#include "engine/wpm.h"

#include <cmath>
#include <cstdio>

#include "engine/speed.h"

namespace engine {

namespace {

std::string wpmText(double wpm) {
    char text[32];
    std::snprintf(text, sizeof text, "%g WPM", wpm);
    return text;
}

bool inRange(double wpm) { return wpm >= kLowestWpm && wpm <= kHighestWpm; }  // false for NaN

std::uint32_t nearestMillisecond(double milliseconds) { return static_cast<std::uint32_t>(std::lround(milliseconds)); }

// "paris " as the engine sends it: from the first flash of "p" to the first flash of the next word.
double wordMilliseconds(const FlashTiming& timing, bool longIsFourShort) {
    return static_cast<double>(measureSpeed(timing, longIsFourShort).value().parisMilliseconds);
}

}  // namespace

std::optional<std::string> wpmProblem(const WpmSetting& setting) {
    const std::string range = " is not from " + wpmText(kLowestWpm) + " to " + wpmText(kHighestWpm);
    if (!inRange(setting.characterWpm)) return "The character speed " + wpmText(setting.characterWpm) + range;
    if (!inRange(setting.effectiveWpm)) return "The effective speed " + wpmText(setting.effectiveWpm) + range;
    if (setting.effectiveWpm > setting.characterWpm) {
        return "The effective speed " + wpmText(setting.effectiveWpm) + " is above the character speed " +
               wpmText(setting.characterWpm);
    }
    return std::nullopt;
}

std::optional<FlashTiming> wpmTiming(const WpmSetting& setting, Rhythm rhythm, bool longIsFourShort) {
    if (wpmProblem(setting)) return std::nullopt;
    const std::uint32_t dot = nearestMillisecond(1200.0 / setting.characterWpm);
    FlashTiming timing;
    timing.dot = dot;
    timing.elementGap = rhythm == Rhythm::Standard ? dot : nearestMillisecond(dot / 2.0);
    timing.groupGap = dot;
    timing.leadIn = dot / 2;
    timing.characterGap = 3 * dot;
    timing.wordGap = 7 * dot;

    const double word = 60'000.0 / setting.effectiveWpm;
    const double lacking = word - wordMilliseconds(timing, longIsFourShort);
    timing.characterGap = nearestMillisecond(3 * dot + lacking * 3 / 19);
    timing.wordGap = nearestMillisecond(7 * dot + lacking * 7 / 19);
    // One correction is enough, as the word gap adds to the word one for one; the bound only guards the loop.
    for (int corrections = 0; corrections < 4; ++corrections) {
        const long left = std::lround(word - wordMilliseconds(timing, longIsFourShort));
        if (left == 0) break;
        timing.wordGap = static_cast<std::uint32_t>(timing.wordGap + left);
    }
    return timing;
}

}  // namespace engine
