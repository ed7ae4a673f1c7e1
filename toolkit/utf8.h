// UTF-8, decoded strictly and encoded: the input file's encoding when it is not Windows-1252, and the record's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/cp1252.h"

namespace toolkit {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Sequence {
    enum Kind {
        WellFormed,
        CutOff,  // the bytes end before the sequence does, and every byte there fits it
        Malformed,
    };
    Kind kind;
    char32_t unicode = 0;
    std::size_t length = 0;
};

// The UTF-8 sequence starting at `at` (below bytes.size()). Well-formed means no overlong forms, no surrogates, nothing
// above U+10FFFF.
Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at);

// `unicode` as UTF-8.
std::string utf8FromUnicode(std::u32string_view unicode);
// The character codes as UTF-8, each as the Unicode character it stands for.
std::string utf8FromCodes(std::u32string_view codes);
// UTF-8 as character codes; each byte that starts no well-formed sequence, a cut-off one at the end included, becomes
// U+FFFD.
CodeText codesFromUtf8(std::string_view bytes);

}  // namespace toolkit
