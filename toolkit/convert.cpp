#include "toolkit/convert.h"

#include <string>

#include "toolkit/errors.h"
#include "toolkit/translation.h"

namespace toolkit {

namespace {

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Rejects hexadecimal letters in decimal text: 'a' gives 10, which is not below base 10.
    return value < base ? value : -1;
}

}  // namespace

std::int32_t strToInt(std::string_view text) {
    auto fail = [text]() { return Error(filled(translated("toolkit", "'%1' is not a valid integer value"), {text})); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) throw fail();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) throw fail();
        magnitude = magnitude * base + digit;
        if (magnitude > std::int64_t{1} << 31) throw fail();
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN) throw fail();
    return static_cast<std::int32_t>(value);
}

}  // namespace toolkit
