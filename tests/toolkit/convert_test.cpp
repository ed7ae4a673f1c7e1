/*
 * Checks the toolkit's number parsing, wrapping arithmetic, named colours, count and size texts
 * and memo limits against fixed expected values. Most tests walk a table of inputs and results, so
 * a new case is usually one more row. Error texts are compared word for word, both plain and
 * through a MarkedTranslation, whose angle brackets show which part of a message was looked up as
 * one text. That translation is installed for the whole process while the object lives, so the
 * tests expecting plain text or comma grouping rely on its destructor having removed it.
 */
#include "toolkit/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/marked_translation.h"
#include "toolkit/colors.h"
#include "toolkit/errors.h"
#include "toolkit/text_size.h"

namespace {

TEST(StrToInt, Table) {
    // Rows with a number must parse to it, and rows with nullopt must be refused. Leading spaces
    // are skipped, but a leading tab or a trailing space is an error. The sign comes before the
    // hex prefix, and hex digits give a magnitude, not a bit pattern: "-$80000000" is INT_MIN
    // while "$80000000" is out of range.
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
        {"6", 6},
        {"12", 12},
        {"   7", 7},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"$C", 12},
        {"$ff", 255},
        {"x1A", 26},
        {"X1a", 26},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"  -0x7FFFFFFF", INT_MAX * -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"-$80000000", INT_MIN},
        {"007", 7},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12 ", std::nullopt},
        {"x", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"+", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
        {"$G", std::nullopt},
        {"1e3", std::nullopt},
        {"\t5", std::nullopt},
        {"\xC2\xB2", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("'" + text + "'");
        if (expected) {
            EXPECT_EQ(toolkit::strToInt(text), *expected);
            continue;
        }
        // Caught by hand because EXPECT_THROW would not check the message, which must quote the
        // input unchanged, spaces included.
        try {
            toolkit::strToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

// The product is kept modulo 2^32 and read as signed: 65536 * 65536 is 2^32, leaving 0, and
// INT_MAX * 2 is 4294967294, which reads as -2.
TEST(WrappingMultiply, WrapsAsTwosComplement) {
    EXPECT_EQ(toolkit::wrappingMultiply(6 * 20, 6), 720);
    EXPECT_EQ(toolkit::wrappingMultiply(120, -1), -120);
    EXPECT_EQ(toolkit::wrappingMultiply(65536, 65536), 0);
    EXPECT_EQ(toolkit::wrappingMultiply(INT_MAX, 2), -2);
    // The same 32 bits read as unsigned: 4294967296 - 120.
    EXPECT_EQ(static_cast<std::uint32_t>(toolkit::wrappingMultiply(120, -1)), 4294967176u);
}

TEST(Colors, NamedColorsHaveTheToolkitsValues) {
    using toolkit::NamedColor;
    using toolkit::Rgb;
    // An enumerator out of order in the value table would give another colour.
    const std::vector<std::pair<NamedColor, Rgb>> cases = {
        {NamedColor::White, {0xFF, 0xFF, 0xFF}},   {NamedColor::Yellow, {0xFF, 0xFF, 0x00}},
        {NamedColor::Red, {0xFF, 0x00, 0x00}},     {NamedColor::Lime, {0x00, 0xFF, 0x00}},
        {NamedColor::Black, {0x00, 0x00, 0x00}},   {NamedColor::Navy, {0x00, 0x00, 0x80}},
        {NamedColor::Gray, {0x80, 0x80, 0x80}},    {NamedColor::InactiveCaption, {0x80, 0x80, 0x80}},
        {NamedColor::BtnFace, {0xF0, 0xF0, 0xF0}}, {NamedColor::ActiveCaption, {0x0A, 0x24, 0x6A}},
        {NamedColor::Window, {0xFF, 0xFF, 0xFF}},  {NamedColor::Silver, {0xC0, 0xC0, 0xC0}},
        {NamedColor::Aqua, {0x00, 0xFF, 0xFF}},    {NamedColor::Maroon, {0x80, 0x00, 0x00}},
    };
    for (const auto& [color, value] : cases) {
        // Names the failing row by its enumerator's number.
        SCOPED_TRACE(static_cast<int>(color));
        EXPECT_EQ(toolkit::rgb(color), value);
    }
}

}  // namespace

namespace {

// Counts in the error boxes: every digit, grouped by three, so a count one over the bound never reads as the bound.
TEST(CountText, Table) {
    const std::vector<std::pair<std::uint64_t, std::string>> cases = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12'345, "12,345"}, {8'000'000, "8,000,000"}, {8'000'001, "8,000,001"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(toolkit::countText(count), text) << count;
}

// In a language that writes "4,8", sizes take its decimal point and counts group their digits with points, so that
// "8,000,001" never reads as a number with six decimals; each message is one text to translate.
TEST(SizesAndMessages, InALanguageWithADecimalComma) {
    testing_support::MarkedTranslation translation;
    EXPECT_EQ(toolkit::countText(8'000'001), "8.000.001");
    EXPECT_EQ(toolkit::countText(999), "999");
    // A megabyte is 1,000,000 bytes here: 12,345,678 gives 12.3, where 1,048,576 would give 11.8.
    // A whole number of megabytes shows no decimal.
    EXPECT_EQ(toolkit::megabytesText(12'345'678), "12,3 MB");
    EXPECT_EQ(toolkit::megabytesText(8'000'000), "8 MB");
    // One pair of brackets around the whole sentence shows that it is looked up complete, with the
    // name and both numbers put in afterwards.
    EXPECT_EQ(toolkit::memoTooBigMessage("The drill", 8'000'001),
              "<The drill would give the memo 8.000.001 characters (a line break is two); it holds at most 8.000.000>");
    try {
        toolkit::strToInt("1.5");
        ADD_FAILURE() << "converted";
    } catch (const toolkit::Error& error) {
        EXPECT_STREQ(error.what(), "<'1.5' is not a valid integer value>");
    }
    std::vector<std::string> reported;
    auto previous = toolkit::setErrorHandler([&](const std::string& text) { reported.push_back(text); });
    // An int is not a std::exception, so this reaches the fallback text; its full stop stands
    // outside the brackets, added after the lookup.
    toolkit::guarded([] { throw 42; });
    // Put back before the test ends, since the handler above refers to the local `reported`.
    toolkit::setErrorHandler(std::move(previous));
    EXPECT_EQ(reported, std::vector<std::string>{"<Unknown error>."});
    // Each lookup must be made under the context "toolkit"; the prefix with its bar is eight
    // characters.
    for (const std::string& asked : translation.asked) EXPECT_EQ(asked.substr(0, 8), "toolkit|") << asked;
}

// The memo's codes for a text: every line break two, however it is written.
TEST(MemoCodeCount, LineBreaksAreTwo) {
    EXPECT_EQ(toolkit::memoCodeCount(U""), 0u);
    EXPECT_EQ(toolkit::memoCodeCount(U"abc"), 3u);
    EXPECT_EQ(toolkit::memoCodeCount(U"a\r\nb"), 4u);
    // CR LF is one break, but LF CR is two: three letters and four breaks of two codes make 11.
    EXPECT_EQ(toolkit::memoCodeCount(U"a\rb\nc\n\r"), 11u);
    // The limit is inclusive: 8,000,000 codes fit and one more throws.
    EXPECT_THROW(toolkit::checkMemoRoom("The drill", 8'000'001), toolkit::Error);
    EXPECT_NO_THROW(toolkit::checkMemoRoom("The drill", 8'000'000));
}

}  // namespace
