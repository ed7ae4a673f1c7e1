// The limit on large flashes: no more than three in any one second, the threshold below which flashing over a large
// area is not known to provoke photosensitive seizures.
//
// The engine keeps the limit as a minimum spacing between the moments two flashes light. Four flashes spaced at least
// 360 ms apart span at least 1080 ms, so no one-second window holds more than three of them even when the screen
// shows one flash up to 80 ms late (a paint delayed by a busy machine). The control panel's defaults light dots
// exactly 360 ms apart, so they are never held.
#pragma once

#include <cstdint>

#include "engine/flash_timing.h"

namespace engine {

inline constexpr std::uint32_t kLimitedFlashSpacing = 360;

// True when a timing that sends lights two flashes closer than the limit allows: a dot and the shortest gap after it.
constexpr bool flashesFasterThanLimit(const FlashTiming& timing) {
    return timing.sends() && timing.closestFlashes() < kLimitedFlashSpacing;
}

// The same for the timing of a unit (unitTiming()), whose closest flashes are two dots of one run, one lighting 3
// units (2 lit, 1 dark) after the other, whatever the character interval.
constexpr bool flashesFasterThanLimit(std::int32_t unitTime) { return flashesFasterThanLimit(unitTiming(unitTime, 1)); }

}  // namespace engine
