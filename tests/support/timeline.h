// Reads a recorded flash timeline back as Morse: lit lengths become dots and dashes, gaps split characters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/flash_timing.h"
#include "engine/programmes.h"
#include "support/recording_host.h"

namespace testing_support {

// One string of dots and dashes per character. A flash lit 2u is ".", 2Lu is "-", 12u is "#" (unmapped); anything
// else is "?". A dark gap longer than 2u starts a new character.
inline std::vector<std::string> readMorse(const std::vector<Flash>& flashes, toolkit::Millis unit, int longFactor = 3) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        const toolkit::Millis lit = flashes[i].off - flashes[i].on;
        char symbol = '?';
        if (lit == 2 * unit)
            symbol = '.';
        else if (lit == 2 * longFactor * unit)
            symbol = '-';
        else if (lit == 12 * unit)
            symbol = '#';
        if (i == 0 || flashes[i].on - flashes[i - 1].off > 2 * unit) characters.emplace_back();
        characters.back() += symbol;
    }
    return characters;
}

// What readMorse() gives back for the lamp sending `text`: each character's pattern, looked up by its lowercase form,
// "#" for a character without one above code 33; spaces and halting characters flash nothing.
inline std::vector<std::string> morseOf(const toolkit::CodeText& text) {
    std::vector<std::string> characters;
    for (const toolkit::Code c : text) {
        const auto entry = std::find_if(engine::kPatterns.begin(), engine::kPatterns.end(),
                                        [&](const engine::PatternEntry& e) { return e.code == toolkit::lowerCode(c); });
        if (entry != engine::kPatterns.end()) {
            if (!entry->pattern.empty()) characters.emplace_back(entry->pattern);
        } else if (c > 33) {
            characters.emplace_back("#");
        }
    }
    return characters;
}

// The flashes the lamp should show for `text` (letters, characters without a pattern and single word spaces) with
// `timing`, worked out from its lengths alone, the first lighting at `firstOn`: "." lit a dot, "-" `longFactor` dots,
// "#" six; dark for the element gap inside a run of equal elements, the group gap between runs, the character gap
// between characters and the word gap across a space.
inline std::vector<Flash> idealFlashes(const toolkit::CodeText& text, const engine::FlashTiming& timing,
                                       toolkit::Millis firstOn, int longFactor = 3) {
    std::vector<Flash> flashes;
    bool afterSpace = false;
    for (const toolkit::Code c : text) {
        if (c == ' ') {
            afterSpace = true;
            continue;
        }
        for (const std::string& pattern : morseOf({c})) {
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                toolkit::Millis on = firstOn;
                if (i > 0) {
                    on = flashes.back().off + (pattern[i] == pattern[i - 1] ? timing.elementGap : timing.groupGap);
                } else if (!flashes.empty()) {
                    on = flashes.back().off + (afterSpace ? timing.wordGap : timing.characterGap);
                }
                const int dots = pattern[i] == '.' ? 1 : pattern[i] == '-' ? longFactor : 6;
                flashes.push_back({on, on + toolkit::Millis{timing.dot} * dots});
            }
        }
        afterSpace = false;
    }
    return flashes;
}

// Lit, dark, lit, ...: the lit time of `count` flashes from flash `first` on and the dark between them.
inline std::vector<toolkit::Millis> litAndDark(const std::vector<Flash>& flashes, std::size_t first,
                                               std::size_t count) {
    std::vector<toolkit::Millis> lengths;
    for (std::size_t i = first; i < first + count && i < flashes.size(); ++i) {
        if (i > first) lengths.push_back(flashes[i].on - flashes[i - 1].off);
        lengths.push_back(flashes[i].off - flashes[i].on);
    }
    return lengths;
}

// The most flashes that light within any one second: four lit edges at most 1000 ms apart count as four.
inline std::size_t mostFlashesInOneSecond(const std::vector<Flash>& flashes) {
    std::size_t most = 0;
    std::size_t first = 0;
    for (std::size_t last = 0; last < flashes.size(); ++last) {
        while (flashes[last].on - flashes[first].on > 1000) ++first;
        most = std::max(most, last - first + 1);
    }
    return most;
}

}  // namespace testing_support
