// toolkit::strToInt on arbitrary text, against a reference written from the rule in convert.h: leading spaces, one
// optional sign, then decimal digits or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and hexadecimal digits, to
// the end of the text, within the signed 32-bit range; anything else throws with the whole text in the message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/convert.h"
#include "toolkit/errors.h"

namespace {

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

template <typename Predicate>
bool nonEmptyAndAll(std::string_view text, Predicate predicate) {
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

int digitValue(char c) {
    if (isDecimalDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The value the rule gives `text`, or nothing when it refuses it. Leading zeros are dropped before the digits are
// counted, so the magnitude fits 64 bits without any overflow check.
std::optional<std::int32_t> reference(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view digits;
    std::uint64_t base = 0;
    if (nonEmptyAndAll(text, isDecimalDigit)) {
        digits = text;
        base = 10;
    } else {
        for (std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
            if (text.starts_with(prefix) && nonEmptyAndAll(text.substr(prefix.size()), isHexDigit)) {
                digits = text.substr(prefix.size());
                base = 16;
            }
        }
    }
    if (base == 0) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > (base == 10 ? 10u : 8u)) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) magnitude = magnitude * base + static_cast<std::uint64_t>(digitValue(c));
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) return std::nullopt;
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = toolkit::strToInt(text);
        if (!expected || value != *expected) __builtin_trap();
    } catch (const toolkit::Error& error) {
        // what() ends at the first zero byte of the text, as any C string would.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (expected || std::strcmp(error.what(), message.c_str()) != 0) __builtin_trap();
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
