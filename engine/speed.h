// The speed of sending in words per minute, measured on the engine itself.
//
// The figures come from sending "paris p" on a virtual clock with the given timing (FlashTiming), so they are the
// engine's own timing and can never disagree with it:
// - effective words per minute: one minute over the time from the first flash of "p" to the first flash of the next
//   "p", that is the standard word "paris " with its word space;
// - character words per minute: the dot's lit time taken as the one unit of standard timing, where a word is 50
//   units (1200 / dot milliseconds).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/flash_timing.h"
#include "toolkit/cp1252.h"
#include "toolkit/timer.h"

namespace engine {

struct SpeedFigures {
    toolkit::Millis parisMilliseconds = 0;  // first flash of "p" to the next "p"
    toolkit::Millis dotMilliseconds = 0;    // lit time of a dot
    double effectiveWordsPerMinute = 0;
    double characterWordsPerMinute = 0;
};

// The figures for a timing and the "Long = 4 x short" box, or nothing when the timing sends nothing
// (FlashTiming::sends()). `minimumFlashSpacing` is the engine's (SignalEngine::setMinimumFlashSpacing): the gaps it
// lengthens slow the word.
std::optional<SpeedFigures> measureSpeed(const FlashTiming& timing, bool longIsFourShort,
                                         std::uint32_t minimumFlashSpacing = 0);
// The same for the timing of a unit time and a character interval (unitTiming()).
std::optional<SpeedFigures> measureSpeed(std::int32_t unitTime, std::uint32_t characterInterval, bool longIsFourShort,
                                         std::uint32_t minimumFlashSpacing = 0);

// How long the engine takes to send `text` with this timing: from taking its first character to taking the character
// after it, measured on a virtual clock. Nothing when the timing sends nothing or the text halts sending.
std::optional<toolkit::Millis> sendingTime(const toolkit::CodeText& text, const FlashTiming& timing,
                                           bool longIsFourShort);
std::optional<toolkit::Millis> sendingTime(const toolkit::CodeText& text, std::int32_t unitTime,
                                           std::uint32_t characterInterval, bool longIsFourShort);

}  // namespace engine
