/*
 * Converts texts between the program's character codes and UTF-8 bytes, with Unicode code points
 * as the step between in both directions. Writing maps the codes to code points first and then
 * packs each into one to four bytes; reading gathers bytes into code points and maps the whole
 * string back at the end. Neither function keeps state.
 */
#include "record/utf8.h"

namespace record {

std::string utf8FromCodes(std::u32string_view codes) {
    std::string bytes;
    for (const char32_t c : toolkit::unicodeFromCodes(codes)) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E6 shows the split: 0xE6 >> 6 is 3, giving 0xC3, and the low six bits 0x26 give
            // 0xA6.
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

toolkit::CodeText codesFromUtf8(std::string_view bytes) {
    std::u32string unicode;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // The mask keeps only the lead byte's payload; each continuation byte then adds six bits.
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop so that a sequence cut off by the end of the text is never read
        // past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        unicode += valid ? c : U'\uFFFD';
        // After a failure only one byte is skipped, so the byte that broke the sequence is read
        // again as a possible start: C3 41 gives U+FFFD and then "A".
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return toolkit::codesFromUnicode(unicode);
}

}  // namespace record
