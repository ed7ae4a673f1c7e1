// The input file's decoding and line splitting on arbitrary file contents. Besides running clean under the
// sanitizers: only the text before the first zero byte counts; the encoding chosen is the one input_file.h describes,
// judged by an independent UTF-8 check and by encoding the result back to the file's bytes; every code is one the
// codec gives; the lines hold no line break and are exactly the text between the breaks, so the memo text is the
// decoded text with every break made CR LF and one ending the last line; and the same bytes read from a file as it
// grows piece by piece only ever extend the text, ending where reading them whole ends when both readings agree.
#include "transceiver/input_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "toolkit/cp1252.h"
#include "toolkit/utf8.h"

using toolkit::Code;
using toolkit::CodeText;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr Code kReplacementCharacter = 0xFFFD;

using toolkit::utf8FromCodes;

std::string utf8FromUnicode(char32_t u) { return toolkit::utf8FromUnicode(std::u32string(1, u)); }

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

// True when `tail`, a lead byte and fewer continuation bytes than it announces, can still become a well-formed
// character: some completion of it passes checkUtf8. The first missing byte is tried at the edges of every range a
// second byte may have to keep to; later ones are free.
bool canBeCompleted(std::string_view tail) {
    const auto lead = static_cast<unsigned char>(tail[0]);
    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || tail.size() >= length) return false;
    for (const char first : {'\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF'}) {
        std::string completed(tail);
        completed += first;
        completed.resize(length, '\x80');
        if (checkUtf8(completed).wellFormed) return true;
    }
    return false;
}

// How many bytes at the end of `bytes` are a character cut off by the end, not yet written: none, or a lead byte and
// up to two continuation bytes that some completion makes well-formed.
std::size_t cutOffLength(std::string_view bytes) {
    for (std::size_t length = 1; length <= 3 && length <= bytes.size(); ++length) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - length]);
        if (byte >= 0xC0) return canBeCompleted(bytes.substr(bytes.size() - length)) ? length : 0;
        if (byte < 0x80) return 0;
    }
    return 0;
}

void checkEncoding(std::string_view bytes, const CodeText& text) {
    for (Code c : text) {
        if (toolkit::codeFromUnicode(toolkit::unicodeFromCode(c)) != c) __builtin_trap();
    }
    // A character cut off by the end is left out of UTF-8; the bytes before it decide the encoding.
    const std::string_view written = bytes.substr(0, bytes.size() - cutOffLength(bytes));
    if (written.starts_with(kByteOrderMark) || bytes == kByteOrderMark.substr(0, bytes.size())) {
        const std::string_view body = written.substr(std::min(written.size(), kByteOrderMark.size()));
        if (checkUtf8(body).wellFormed) {
            if (utf8FromCodes(text) != body) __builtin_trap();
        } else if (text.find(kReplacementCharacter) == CodeText::npos) {
            __builtin_trap();
        }
        return;
    }
    const Utf8Check utf8 = checkUtf8(written);
    if (utf8.wellFormed) {  // UTF-8, or plain ASCII, which reads the same either way
        if (utf8FromCodes(text) != written) __builtin_trap();
        return;
    }
    // Windows-1252, one code per byte, the end included.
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

// A file of its own for this process, to write the bytes into piece by piece; removed at exit.
struct PiecesFile {
    PiecesFile() : path((std::filesystem::temp_directory_path() / "blinkora-fuzz-XXXXXX").string()) {
        const int fd = ::mkstemp(path.data());
        if (fd < 0) __builtin_trap();
        ::close(fd);
    }
    ~PiecesFile() { std::filesystem::remove(path); }
    std::string path;
};

// The bytes written to a file in pieces (of 1 to 16 bytes, chosen by the bytes themselves) and read after each, as the
// transceiver polls a growing file: the first read takes the whole file, every later one only appends to the text
// read so far (it may take back the line break that ended an open last line), and when the bytes read the same in
// pieces as whole (UTF-8 or plain ASCII, whose every prefix is too) the text read in pieces is the text read whole.
void checkAppends(std::string_view bytes) {
    static const PiecesFile file;
    const std::string& path = file.path;
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    transceiver::InputFileReader reader;
    CodeText memo;
    std::uint32_t seed = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) + 1;
    for (std::size_t at = 0; at < bytes.size();) {
        seed = seed * 1103515245 + 12345;
        const std::size_t length = std::min<std::size_t>(1 + (seed >> 16) % 16, bytes.size() - at);
        std::ofstream(path, std::ios::binary | std::ios::app).write(bytes.data() + at, static_cast<long>(length));
        at += length;
        const transceiver::MemoUpdate update = reader.read(path);
        if (update.kind == transceiver::MemoUpdate::Whole) {
            if (!memo.empty()) __builtin_trap();
            memo = update.codes;
        } else if (update.kind == transceiver::MemoUpdate::Append) {
            if (update.keep > memo.size() || (update.keep < memo.size() && memo.substr(update.keep) != U"\r\n")) {
                __builtin_trap();
            }
            memo.resize(update.keep);
            memo += update.codes;
        }
    }
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const std::string_view written = text.substr(0, text.size() - cutOffLength(text));
    const std::string_view body = written.starts_with(kByteOrderMark) ? written.substr(kByteOrderMark.size()) : written;
    if (checkUtf8(body).wellFormed && memo != transceiver::memoTextFromLines(transceiver::linesFromBytes(bytes))) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view beforeZero = bytes.substr(0, bytes.find('\0'));

    const CodeText text = transceiver::decodeFileText(bytes);
    if (transceiver::decodeFileText(beforeZero) != text) __builtin_trap();
    checkEncoding(beforeZero, text);

    const transceiver::Lines lines = transceiver::linesFromBytes(bytes);
    checkLines(text, lines);
    checkAppends(bytes);
    return 0;
}
