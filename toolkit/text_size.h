// The most text the memo holds, and sizes as the error boxes name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/cp1252.h"
#include "toolkit/errors.h"
#include "toolkit/translation.h"

namespace toolkit {

// The memo holds at most 8,000,000 codes: the characters as the engine reads them, a line break being two (CR LF).
// Files, pastes and drills are all counted so, by what the memo would hold with them.
inline constexpr std::uint64_t kMaxMemoCharacters = 8'000'000;

// `count` in decimal digits grouped by three with commas: "8,000,001"; with points where the language installed
// writes a comma as its decimal point ("8.000.001"), so that the groups never read as decimals. The error boxes give
// the memo's size in characters, so that a text one character over the bound never reads as the bound itself.
inline std::string countText(std::uint64_t count) {
    const char separator = localDecimal(".") == "," ? '.' : ',';
    std::string text = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), 1, separator);
    }
    return text;
}

// `size` in decimal megabytes with at most one decimal, rounded, with the language's decimal point: "12.3 MB",
// "8 MB".
inline std::string megabytesText(std::uint64_t size) {
    const std::uint64_t tenths = (size + 50'000) / 100'000;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return localDecimal(text) + " MB";
}

// The codes the memo holds for `text`: a CR LF pair, a lone CR and a lone LF are each one line break, two codes.
inline std::uint64_t memoCodeCount(std::u32string_view text) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLineFeed) ++i;
        count += isLineBreak(text[i]) ? 2 : 1;
    }
    return count;
}

// "<what> would give the memo 8,000,001 characters (a line break is two); it holds at most 8,000,000", for a text
// that would make the memo hold `count` codes; `what` ("The drill") is in the language installed.
inline std::string memoTooBigMessage(const std::string& what, std::uint64_t count) {
    return filled(
        translated("toolkit", "%1 would give the memo %2 characters (a line break is two); it holds at most %3"),
        {what, countText(count), countText(kMaxMemoCharacters)});
}

// Throws toolkit::Error(memoTooBigMessage(what, count)) when `count`, what the memo would hold, is over the bound.
inline void checkMemoRoom(const std::string& what, std::uint64_t count) {
    if (count > kMaxMemoCharacters) throw Error(memoTooBigMessage(what, count));
}

}  // namespace toolkit
