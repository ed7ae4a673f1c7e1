// How long the lamp is lit and dark while sending, in milliseconds: the timing the signal engine sends from.
//
// A character is sent as runs of equal elements (its flash groups). A short element is lit one dot, a long one three
// dots (four with "Long = 4 x short") and the flash of a character without a pattern six. Between two flashes the lamp
// stays dark for the element gap inside a run, the group gap between two runs of a character, the character gap
// between two characters and the word gap across a word space. A character is taken (the feedback label shows it) one
// lead-in before its first flash.
//
// The control panel's Speed and Space give a unit u and a character interval K (unitTiming()): a dot of 2u, gaps of u
// inside a run and 2u between runs, K + 2u between characters, 2K + 2u across a word space, and a lead-in of u.
//
// Lengths are unsigned 32-bit milliseconds, as a timer's interval; their sums and multiples wrap as 32-bit numbers do,
// so a unit below 0 gives lengths above 2^31 - 1 ms, which never end, as the fields always did.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// The gaps inside a character. Own: the program's own rhythm, where the gap inside a run of equal elements is half the
// gap between two runs (half a dot, and a dot). Standard: every gap inside a character lasts one dot.
enum class Rhythm { Own, Standard };

struct FlashTiming {
    std::uint32_t dot = 0;           // lit: a short element
    std::uint32_t elementGap = 0;    // dark between two equal elements of a run
    std::uint32_t groupGap = 0;      // dark between two runs of one character
    std::uint32_t characterGap = 0;  // dark from a character's last flash to the next character's first
    std::uint32_t wordGap = 0;       // dark from the last flash before a word space to the first flash after it
    std::uint32_t leadIn = 0;        // from taking a character to its first flash; also the end of each group gap

    // Lit: an element `dots` dots long (1 short, 3 or 4 long, 6 the unmapped flash).
    constexpr std::uint32_t lit(std::uint32_t dots) const { return dot * dots; }

    // The engine's steps, which make up the gaps. After a run's last flash the lamp stays dark for runEnd() before the
    // next run begins (a lead-in later) or the character ends; the character timer then waits characterInterval(), or
    // wordSpaceInterval() after a word space, before it takes the next character.
    constexpr std::uint32_t runEnd() const { return groupGap - leadIn; }
    constexpr std::uint32_t characterInterval() const { return characterGap - groupGap; }
    constexpr std::uint32_t wordSpaceInterval() const { return wordGap - characterGap; }

    // False when the engine would light no flash (no lead-in) or take no character after the first (no character
    // interval): a length of 0 never ends, nor does one beyond 2^31 - 1 ms.
    constexpr bool sends() const { return ends(leadIn) && ends(characterInterval()); }
    static constexpr bool ends(std::uint32_t length) {
        return length > 0 && length <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    }

    // The shortest time from one flash lighting to the next: a dot and the shortest gap after it, one inside a
    // character. (Between characters the lamp stays dark a character interval longer than between two runs.)
    constexpr std::uint64_t closestFlashes() const { return std::uint64_t{dot} + std::min(elementGap, groupGap); }

    friend bool operator==(const FlashTiming&, const FlashTiming&) = default;
};

// The timing of a unit and a character interval (the control panel's Speed x Slow and x Space). A unit below 0 is
// taken as an unsigned 32-bit number, as the timers take it.
constexpr FlashTiming unitTiming(std::int32_t unit, std::uint32_t characterInterval, Rhythm rhythm = Rhythm::Own) {
    const auto u = static_cast<std::uint32_t>(unit);
    FlashTiming timing;
    timing.dot = 2 * u;
    timing.elementGap = rhythm == Rhythm::Standard ? 2 * u : u;
    timing.groupGap = 2 * u;
    timing.characterGap = characterInterval + 2 * u;
    timing.wordGap = 2 * characterInterval + 2 * u;
    timing.leadIn = u;
    return timing;
}

}  // namespace engine
