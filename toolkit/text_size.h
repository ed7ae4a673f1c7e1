// The most text the memo holds, and sizes as the error boxes name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace toolkit {

// The memo holds at most 8 MB of text: 8,000,000 characters (a file's bytes are counted against it before reading).
inline constexpr std::uint64_t kMaxMemoCharacters = 8'000'000;

// `count` in decimal digits grouped by three with commas: "8,000,001". The error boxes give the memo's size in
// characters, so that a text one character over the bound never reads as the bound itself.
inline std::string countText(std::uint64_t count) {
    std::string text = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return text;
}

// `size` in decimal megabytes with at most one decimal, rounded: "12.3 MB", "8 MB".
inline std::string megabytesText(std::uint64_t size) {
    const std::uint64_t tenths = (size + 50'000) / 100'000;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text + " MB";
}

}  // namespace toolkit
