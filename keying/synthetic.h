// Keying made to order: a text keyed in standard Morse timing at a speed, with a seeded jitter, as the key-down and
// key-up times a hand would give, and the ways human hands depart from it (heavy or light dots, long or short dashes,
// gaps compressed or stretched, a slow first dot, Gaussian jitter, a change of speed, a key whose long holds the
// window system's auto-repeat cuts and whose contacts bounce). The decoder's tests and the benchmark key their texts
// with it.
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
    // And the rest of them (standard: 1 and 1).
    double dotDots = 1;
    double elementGapDots = 1;
    // The keying's first mark, when it is a dot, held this many dots; 0: as every dot.
    double firstDotDots = 0;
    // Gaussian jitter: each mark and gap also times 1 + a normal draw of this standard deviation (within 3 of them).
    double spread = 0;
    // From word `laterFromWord` on (counted from 0), the speed is `laterWpm`; 0: no change.
    double laterWpm = 0;
    std::size_t laterFromWord = 0;
    // The share of marks cut in two by a key-up and a key-down 0 to 2 ms apart, as auto-repeat cuts a long hold.
    double splitShare = 0;
    // The share of key-downs and key-ups that bounce: the contact opens and closes again once or twice, 1 or 2 ms
    // apart each time, after the first touch or the first release.
    double bounceShare = 0;
};

// Dots and dashes: "." and "-", characters apart by a space, words by " / ": ".--. .- / ...". A dot, a dash, the gap
// inside a character, between characters and between words last 1, 3, 1, 3 and 7 dots of 1200 / wpm ms (or the
// style's proportions); each edge is rounded to the millisecond from the exact time, so rounding never builds up.
// Splits and bounces add presses of their own: the decoder should read the same keying through them.
std::vector<KeyPress> keyPatterns(std::string_view patterns, const KeyingStyle& style);

// `text` as patterns: its characters lowercased and looked up in the engine's table, words apart at spaces;
// characters without a pattern are left out.
std::string patternsOf(std::u32string_view text);

// Feeds `presses` to `decoder` in time order and advances it to `endTime`.
void replay(Decoder& decoder, const std::vector<KeyPress>& presses, Millis endTime);

}  // namespace keying
