// Reads a recorded flash timeline back as Morse: lit lengths become dots and dashes, gaps split characters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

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
