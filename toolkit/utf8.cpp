/*
 * Converts between UTF-8 bytes and Unicode text, with Unicode as the middle step to and from
 * character codes. Decoding takes one sequence at a time: a well-formed one yields its character
 * and is skipped whole, anything else yields U+FFFD and skips one byte, so the walk always ends.
 * Encoding picks one to four bytes by the size of the value.
 */
#include "toolkit/utf8.h"

namespace toolkit {

Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {Utf8Sequence::WellFormed, lead, 1};
    std::size_t length = 0;
    char32_t unicode = 0;
    unsigned char low = 0x80;  // the range allowed for the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        unicode = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        unicode = lead & 0x0F;
        // After 0xE0 a second byte below 0xA0 would spell a value under U+0800, which two bytes
        // can hold; after 0xED one above 0x9F would spell a surrogate, from U+D800 on.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        unicode = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {Utf8Sequence::Malformed};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Testing for the end before reading keeps byte() in bounds, and since a misfit returns
        // earlier, CutOff means that every byte present fitted.
        if (at + i == bytes.size()) return {Utf8Sequence::CutOff};
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {Utf8Sequence::Malformed};
        unicode = (unicode << 6) | (next & 0x3F);
    }
    return {Utf8Sequence::WellFormed, unicode, length};
}

std::string utf8FromUnicode(std::u32string_view unicode) {
    std::string bytes;
    bytes.reserve(unicode.size());
    for (const char32_t c : unicode) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string utf8FromCodes(std::u32string_view codes) { return utf8FromUnicode(unicodeFromCodes(codes)); }

CodeText codesFromUtf8(std::string_view bytes) {
    std::u32string unicode;
    unicode.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(bytes, at);
        const bool wellFormed = sequence.kind == Utf8Sequence::WellFormed;
        unicode += wellFormed ? sequence.unicode : kReplacementCharacter;
        // Only the lead is skipped after a failure, so the next byte is tried as a lead itself: E2
        // 82 41 gives U+FFFD twice, then "A".
        at += wellFormed ? sequence.length : 1;
    }
    return codesFromUnicode(unicode);
}

}  // namespace toolkit
