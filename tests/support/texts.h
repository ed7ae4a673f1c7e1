// Texts the tests send.
#pragma once

#include <cstddef>

#include "toolkit/cp1252.h"

namespace testing_support {

// `count` lines of ten five-letter groups, like a drill's, each ended by CR LF (61 codes a line).
inline toolkit::CodeText groupLines(std::size_t count) {
    toolkit::CodeText text;
    for (std::size_t line = 0; line < count; ++line) {
        for (std::size_t group = 0; group < 10; ++group) {
            for (std::size_t i = 0; i < 5; ++i)
                text.push_back(U'a' + static_cast<char32_t>((line * 7 + group * 5 + i) % 26));
            if (group < 9) text.push_back(U' ');
        }
        text += U"\r\n";
    }
    return text;
}

}  // namespace testing_support
