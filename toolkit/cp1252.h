// Windows-1252, the code page of the text the engine sends.
//
// A Code is one character: 0 to 255 is its Windows-1252 byte; a character the code page cannot represent keeps a
// code above 255 (its Unicode value, or 0x110000 plus it for the few C1 controls below 256), so it is never confused
// with a byte and is decoded back to itself for display.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

using Code = char32_t;
using CodeText = std::u32string;

inline constexpr Code kCarriageReturn = 13;
inline constexpr Code kLineFeed = 10;

// A carriage return or a line feed: half of the memo's line break, or a whole one from elsewhere.
inline constexpr bool isLineBreak(Code code) { return code == kCarriageReturn || code == kLineFeed; }

Code codeFromUnicode(char32_t unicode);
char32_t unicodeFromCode(Code code);

CodeText codesFromUnicode(std::u32string_view unicode);
std::u32string unicodeFromCodes(std::u32string_view codes);

// Windows-1252 lowercasing: "A"-"Z", "À"-"Þ" except "×", and "Š" "Œ" "Ž" "Ÿ". Codes above 255 are left alone.
Code lowerCode(Code code);
CodeText lowerText(std::u32string_view codes);

// Windows-1252 bytes as codes, and back (codes above 255 become "?").
CodeText codesFromBytes(std::string_view bytes);
std::string bytesFromCodes(std::u32string_view codes);

}  // namespace toolkit
