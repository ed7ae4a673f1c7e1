// The Morse code of the trainer: each supported character's programme of flash groups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/cp1252.h"

namespace engine {

// A run of equal elements: dashes (long) or dots (short), and how many.
struct FlashGroup {
    bool isLong = false;
    std::int32_t count = 0;
};

// The groups of one character in sending order; at most six.
struct Programme {
    std::array<FlashGroup, 6> groups{};
    std::int32_t size = 0;
};

// The patterns as dots and dashes, keyed by code; the space has an empty pattern.
struct PatternEntry {
    toolkit::Code code;
    std::string_view pattern;
};
extern const std::array<PatternEntry, 60> kPatterns;

// The programme of `code` as the table keys it (lowercase codes only), or nothing when it has none.
std::optional<Programme> programmeFor(toolkit::Code code);

// What the character timer does with a code it takes: the one rule the engine sends by, and the status bar, the copy
// check and the drill builder read.
enum class CodeKind {
    WordSpace,  // the space: no flash, one more character interval
    Letter,     // its pattern (looked up in lowercase, so a capital is sent as its letter)
    Unmapped,   // any other code above 33: one long flash, then sending goes on
    Halt,       // codes 0 to 33 without a pattern (line breaks, tabs, "!", the end of the text): sending halts
};
CodeKind kindOf(toolkit::Code code);

}  // namespace engine
