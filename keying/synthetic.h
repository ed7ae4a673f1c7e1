// Keying made to order: a text keyed in standard Morse timing at a speed, with a seeded jitter, as the key-down and
// key-up times a hand would give. The decoder's tests and the benchmark key their texts with it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "keying/decoder.h"

namespace keying {

struct KeyPress {
    Millis down = 0;
    Millis up = 0;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
    friend std::ostream& operator<<(std::ostream& out, const KeyPress& press) {
        return out << press.down << "-" << press.up;
    }
};

struct KeyingStyle {
    double wpm = 12;
    // Each mark and gap is its standard length times 1 + a uniform draw from -jitter to +jitter.
    double jitter = 0;
    std::uint32_t seed = 1;
    Millis start = 0;  // the first key-down
    // A keyer's own proportions, in dots (standard: 3, 3 and 7).
    double dashDots = 3;
    double characterGapDots = 3;
    double wordGapDots = 7;
};

// Dots and dashes: "." and "-", characters apart by a space, words by " / ": ".--. .- / ...". A dot, a dash, the gap
// inside a character, between characters and between words last 1, 3, 1, 3 and 7 dots of 1200 / wpm ms (or the
// style's proportions); each edge is rounded to the millisecond from the exact time, so rounding never builds up.
std::vector<KeyPress> keyPatterns(std::string_view patterns, const KeyingStyle& style);

// `text` as patterns: its characters lowercased and looked up in the engine's table, words apart at spaces;
// characters without a pattern are left out.
std::string patternsOf(std::u32string_view text);

// Feeds `presses` to `decoder` in time order and advances it to `endTime`.
void replay(Decoder& decoder, const std::vector<KeyPress>& presses, Millis endTime);

}  // namespace keying
