// The Windows-1252 codec and lowercasing on arbitrary input: the bytes as bytes, and the same bytes read four at a
// time as codes and as Unicode characters. Lowercasing is checked against the rule in cp1252.h, with the C library's
// Unicode case mapping as the judge of what each uppercase letter lowers to.
#include "toolkit/cp1252.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <string_view>

using toolkit::Code;

namespace {

constexpr char32_t kUnicodeEnd = 0x110000;

// The uppercase letters of the code page as cp1252.h lists them: "A"-"Z", "À"-"Þ" except "×", "Š" "Œ" "Ž" "Ÿ".
bool isUppercaseByRule(Code code) {
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7) || code == 0x8A ||
           code == 0x8C || code == 0x8E || code == 0x9F;
}

void checkLowering(Code code) {
    const Code lower = toolkit::lowerCode(code);
    if (toolkit::lowerCode(lower) != lower) __builtin_trap();
    if (!isUppercaseByRule(code)) {
        if (lower != code) __builtin_trap();
        return;
    }
    // An uppercase letter becomes the code page's own lowercase form of it.
    const auto upperUnicode = static_cast<std::wint_t>(toolkit::unicodeFromCode(code));
    const auto lowerUnicode = static_cast<std::wint_t>(toolkit::unicodeFromCode(lower));
    if (lower > 0xFF || lowerUnicode != std::towlower(upperUnicode) || !std::iswlower(lowerUnicode)) __builtin_trap();
}

// Any Unicode character survives the trip through its code. One the code page holds keeps a code below 256 (its own
// value from 0 to 0x7F and from 0xA0 to 0xFF); any other keeps its own value above 255, or 0x110000 plus it for a
// C1 control the code page cannot represent.
void checkUnicode(char32_t unicode) {
    const Code code = toolkit::codeFromUnicode(unicode);
    if (toolkit::unicodeFromCode(code) != unicode) __builtin_trap();
    const bool latin1 = unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF);
    if (latin1 && code != unicode) __builtin_trap();
    if (code > 0xFF && code != (unicode < 0x100 ? kUnicodeEnd + unicode : unicode)) __builtin_trap();
    if (code <= 0xFF && !latin1 && (code < 0x80 || code >= 0xA0)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const toolkit::CodeText byteCodes = toolkit::codesFromBytes(bytes);
    if (byteCodes.size() != bytes.size()) __builtin_trap();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (byteCodes[i] != static_cast<unsigned char>(bytes[i])) __builtin_trap();
        checkLowering(byteCodes[i]);
    }
    if (toolkit::bytesFromCodes(byteCodes) != bytes) __builtin_trap();

    toolkit::CodeText codes(size / 4, 0);
    if (!codes.empty()) std::memcpy(codes.data(), data, codes.size() * 4);
    const toolkit::CodeText lowered = toolkit::lowerText(codes);
    const std::string codeBytes = toolkit::bytesFromCodes(codes);
    if (lowered.size() != codes.size() || codeBytes.size() != codes.size()) __builtin_trap();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (lowered[i] != toolkit::lowerCode(codes[i])) __builtin_trap();
        checkLowering(codes[i]);
        checkUnicode(codes[i] % kUnicodeEnd);
        const char expectedByte = codes[i] <= 0xFF ? static_cast<char>(codes[i]) : '?';
        if (codeBytes[i] != expectedByte) __builtin_trap();
    }
    return 0;
}
