#include "toolkit/cp1252.h"

#include <array>

namespace toolkit {

namespace {

// Unicode values of bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the C1 control of the
// same value, as Windows' own conversion of the code page does.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kOffset = 0x110000;  // marks a C1 control the code page cannot represent

}  // namespace

Code codeFromUnicode(char32_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return unicode;
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == unicode) return static_cast<Code>(0x80 + i);
    }
    return unicode < 0x100 ? kOffset + unicode : unicode;
}

char32_t unicodeFromCode(Code code) {
    if (code >= 0x80 && code < 0xA0) return kHighTable[code - 0x80];
    if (code >= kOffset) return code - kOffset;
    return code;
}

CodeText codesFromUnicode(std::u32string_view unicode) {
    CodeText codes;
    codes.reserve(unicode.size());
    for (char32_t c : unicode) codes.push_back(codeFromUnicode(c));
    return codes;
}

std::u32string unicodeFromCodes(std::u32string_view codes) {
    std::u32string unicode;
    unicode.reserve(codes.size());
    for (Code c : codes) unicode.push_back(unicodeFromCode(c));
    return unicode;
}

Code lowerCode(Code code) {
    if (code >= 'A' && code <= 'Z') return code + 32;
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 32;
    switch (code) {
        case 0x8A:
            return 0x9A;  // Š
        case 0x8C:
            return 0x9C;  // Œ
        case 0x8E:
            return 0x9E;  // Ž
        case 0x9F:
            return 0xFF;  // Ÿ
        default:
            return code;
    }
}

CodeText lowerText(std::u32string_view codes) {
    CodeText lowered(codes);
    for (Code& c : lowered) c = lowerCode(c);
    return lowered;
}

CodeText codesFromBytes(std::string_view bytes) {
    CodeText codes;
    codes.reserve(bytes.size());
    for (char b : bytes) codes.push_back(static_cast<unsigned char>(b));
    return codes;
}

std::string bytesFromCodes(std::u32string_view codes) {
    std::string bytes;
    bytes.reserve(codes.size());
    for (Code c : codes) bytes.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    return bytes;
}

}  // namespace toolkit
