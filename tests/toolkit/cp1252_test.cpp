/*
 * Checks the mapping between Unicode and the toolkit's codes, where 0 to 255 are Windows-1252
 * bytes and a character the code page lacks gets a code above 255. Fixed pairs and a round trip
 * over the 256 bytes cover the mapping; lowercasing is checked on named cases and, when built with
 * Qt, against Qt's Unicode tables.
 */
#include "toolkit/cp1252.h"

#include <gtest/gtest.h>

#ifdef BLINKORA_HAVE_QT
#include <QChar>
#endif

namespace {

using toolkit::Code;

TEST(Cp1252, KnownCharactersMapToTheirBytes) {
    const std::vector<std::pair<char32_t, Code>> cases = {
        {U'a', 0x61},      {U'\u20AC', 0x80}, {U'\u201E', 0x84}, {U'\u0160', 0x8A}, {U'\u0178', 0x9F},
        {U'\u00E6', 0xE6}, {U'\u00F8', 0xF8}, {U'\u00E5', 0xE5}, {U'\u00B4', 0xB4}, {U'\u0081', 0x81},
    };
    for (const auto& [unicode, code] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(unicode));
        EXPECT_EQ(toolkit::codeFromUnicode(unicode), code);
        EXPECT_EQ(toolkit::unicodeFromCode(code), unicode);
    }
}

TEST(Cp1252, UnrepresentableCharactersGetCodesAbove255AndDecodeToThemselves) {
    // U+0080, U+0085 and U+009F are control characters whose byte values Windows-1252 gives to
    // other characters (0x80 is the euro sign), so they must not land on those bytes.
    for (char32_t unicode : {U'\u2192', U'\U0001F600', U'\u0142', U'\u0080', U'\u0085', U'\u009F'}) {
        SCOPED_TRACE(static_cast<unsigned>(unicode));
        const Code code = toolkit::codeFromUnicode(unicode);
        EXPECT_GT(code, 255u);
        EXPECT_EQ(toolkit::unicodeFromCode(code), unicode);
        EXPECT_EQ(toolkit::lowerCode(code), code);
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    for (Code code = 0; code < 256; ++code) {
        EXPECT_EQ(toolkit::codeFromUnicode(toolkit::unicodeFromCode(code)), code) << static_cast<unsigned>(code);
    }
}

#ifdef BLINKORA_HAVE_QT
TEST(Cp1252, LowercasingOfAll256CodesAgreesWithUnicode) {
    // The code page lowercases exactly where Unicode's simple lowercase of the character is also in the code page.
    for (Code code = 0; code < 256; ++code) {
        const char32_t unicode = toolkit::unicodeFromCode(code);
        const char32_t lowered = QChar::toLower(unicode);
        const Code expected = toolkit::codeFromUnicode(lowered) < 256 ? toolkit::codeFromUnicode(lowered) : code;
        EXPECT_EQ(toolkit::lowerCode(code), expected) << "code " << static_cast<unsigned>(code);
    }
}
#endif

TEST(Cp1252, LowercasingNamedCases) {
    // The multiplication sign is 0xD7; adding the usual 0x20 would turn it into 0xF7, the division
    // sign, so it must stay.
    EXPECT_EQ(toolkit::lowerText(U"PARIS \u00C6\u00D8\u00C5 \u00D7"), U"paris \u00E6\u00F8\u00E5 \u00D7");
    EXPECT_EQ(toolkit::lowerCode(0xDF), 0xDFu);  // ß has no uppercase pair here
    // These two pairs lie 0x10 and 0x60 apart, so no single offset lowercases the whole code page.
    EXPECT_EQ(toolkit::lowerCode(0x8A), 0x9Au);
    EXPECT_EQ(toolkit::lowerCode(0x9F), 0xFFu);
}

}  // namespace
