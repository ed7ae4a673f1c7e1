// Reads a recorded flash timeline back as Morse: lit lengths become dots and dashes, gaps split characters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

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
