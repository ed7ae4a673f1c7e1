// Sending at a speed in words per minute: the timing of a character speed and an effective speed, with Farnsworth
// spacing when the effective speed is the lower, found by measuring the engine itself.
#pragma once

#include <optional>
#include <string>

#include "engine/flash_timing.h"

namespace engine {

struct WpmSetting {
    double characterWpm = 0;  // the speed of each character: a dot of 1200 / characterWpm milliseconds
    double effectiveWpm = 0;  // the speed of the text, gaps included; equal to characterWpm for no extra spacing
    friend bool operator==(const WpmSetting&, const WpmSetting&) = default;
};

// The speeds a setting may have, in words per minute.
inline constexpr double kLowestWpm = 5;
inline constexpr double kHighestWpm = 60;

// Why `setting` gives no timing ("The effective speed 25 WPM is above the character speed 20 WPM"), or nothing when
// it gives one: both speeds from `lowest` (kLowestWpm unless a part of the program sends slower) to kHighestWpm, the
// effective one at most the character one.
std::optional<std::string> wpmProblem(const WpmSetting& setting, double lowest = kLowestWpm);

// The timing of `setting` in `rhythm`, with "Long = 4 x short" as `longIsFourShort` says, every length a whole
// millisecond; nothing when wpmProblem() finds a problem (with `lowest` the slowest speed allowed).
// - A dot lasts 1200 / characterWpm milliseconds to the nearest one; a long element 3 dots (4).
// - Inside a character the gaps last a dot, but half a dot (to the nearest millisecond) inside a run of equal elements
//   in the program's own rhythm.
// - The character and the word gap make the standard word "paris ", as measureSpeed() sends it, last 60000 /
//   effectiveWpm milliseconds to the nearest one. They start from 3 and 7 dots, and the time the word lacks is
//   added as Farnsworth spacing adds it, 3/19 to each of its four character gaps and 7/19 to its word gap; what
//   rounding leaves goes to the word gap, measured again.
std::optional<FlashTiming> wpmTiming(const WpmSetting& setting, Rhythm rhythm, bool longIsFourShort,
                                     double lowest = kLowestWpm);

}  // namespace engine
