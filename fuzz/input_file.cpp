// The input file's decoding and line splitting on arbitrary file contents. Besides running clean under the
// sanitizers: only the text before the first zero byte counts; the encoding chosen is the one input_file.h describes,
// judged by an independent UTF-8 check and by encoding the result back to the file's bytes; every code is one the
// codec gives; the lines hold no line break and are exactly the text between the breaks, so the memo text is the
// decoded text with every break made CR LF and one ending the last line.
#include "transceiver/input_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/cp1252.h"

using toolkit::Code;
using toolkit::CodeText;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr Code kReplacementCharacter = 0xFFFD;

std::string utf8FromUnicode(char32_t u) {
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::string utf8FromCodes(const CodeText& codes) {
    std::string out;
    for (Code c : codes) out += utf8FromUnicode(toolkit::unicodeFromCode(c));
    return out;
}

struct Utf8Check {
    bool wellFormed = true;
    bool multiByte = false;
};

// Reads each character by the length its lead byte announces and accepts it only when it is a Unicode scalar value
// whose shortest encoding is exactly the bytes read: that refuses stray and missing continuation bytes, overlong
// forms, surrogates and values above U+10FFFF.
Utf8Check checkUtf8(std::string_view bytes) {
    Utf8Check check;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC0 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF8 ? 4
                                                 : 0;
        if (length == 0 || bytes.size() - at < length) return Utf8Check{false, false};
        char32_t u = lead & (length == 1 ? 0x7F : 0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) u = (u << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF) || utf8FromUnicode(u) != bytes.substr(at, length))
            return Utf8Check{false, false};
        check.multiByte = check.multiByte || length > 1;
        at += length;
    }
    return check;
}

void checkEncoding(std::string_view bytes, const CodeText& text) {
    for (Code c : text) {
        if (toolkit::codeFromUnicode(toolkit::unicodeFromCode(c)) != c) __builtin_trap();
    }
    if (bytes.starts_with(kByteOrderMark)) {
        const std::string_view body = bytes.substr(kByteOrderMark.size());
        if (checkUtf8(body).wellFormed) {
            if (utf8FromCodes(text) != body) __builtin_trap();
        } else if (text.find(kReplacementCharacter) == CodeText::npos) {
            __builtin_trap();
        }
        return;
    }
    const Utf8Check utf8 = checkUtf8(bytes);
    if (utf8.wellFormed && utf8.multiByte) {
        if (utf8FromCodes(text) != bytes) __builtin_trap();
        return;
    }
    // Windows-1252, one code per byte; a pure ASCII file is the plainest case and reads as exactly its bytes.
    if (text.size() != bytes.size()) __builtin_trap();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (text[i] != static_cast<unsigned char>(bytes[i])) __builtin_trap();
    }
}

bool isLineBreak(Code c) { return c == toolkit::kCarriageReturn || c == toolkit::kLineFeed; }

// The memo text is the decoded text with each line break (CR LF, a lone CR or a lone LF) made CR LF, and a final
// one added when the last line has none.
CodeText expectedMemoText(const CodeText& text) {
    CodeText memo;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            memo += text[i];
        } else if (!(text[i] == toolkit::kLineFeed && i > 0 && text[i - 1] == toolkit::kCarriageReturn)) {
            memo += U"\r\n";
        }
    }
    if (!text.empty() && !isLineBreak(text.back())) memo += U"\r\n";
    return memo;
}

void checkLines(const CodeText& text, const transceiver::Lines& lines) {
    for (const CodeText& line : lines) {
        for (Code c : line) {
            if (isLineBreak(c)) __builtin_trap();
        }
    }
    const CodeText memo = transceiver::memoTextFromLines(lines);
    if (memo.empty() != lines.empty() || memo != expectedMemoText(text)) __builtin_trap();
    if (!memo.empty() && !memo.ends_with(U"\r\n")) __builtin_trap();
}

// Reading the same bytes as a sequence of appends belongs here once the loader reads a growing file incrementally:
// the lines of each longer prefix extend those of the shorter one.

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view beforeZero = bytes.substr(0, bytes.find('\0'));

    const CodeText text = transceiver::decodeFileText(bytes);
    if (transceiver::decodeFileText(beforeZero) != text) __builtin_trap();
    checkEncoding(beforeZero, text);

    const transceiver::Lines lines = transceiver::linesFromBytes(bytes);
    checkLines(text, lines);
    return 0;
}
