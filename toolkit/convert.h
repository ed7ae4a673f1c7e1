// The string-to-integer conversion the timing fields and the probe field use, and 32-bit arithmetic.
#pragma once

#include <cstdint>
#include <string_view>

namespace toolkit {

// Accepts leading spaces, one optional sign, then decimal digits or a hexadecimal prefix ("$", "x", "X", "0x", "0X")
// and hexadecimal digits, running to the end of the text, within the signed 32-bit range. Anything else throws
// Error("'<text>' is not a valid integer value") with the whole text.
std::int32_t strToInt(std::string_view text);

// 32-bit products that wrap as two's complement, without undefined behaviour.
constexpr std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace toolkit
