// Strict UTF-8: the sequences a reader must refuse, and text going out and back.
#include "toolkit/utf8.h"

#include <gtest/gtest.h>

namespace {

using toolkit::Utf8Sequence;

// CutOff means the bytes are a valid beginning but the input ends too soon, as with "\xE2\x82";
// Malformed means no further bytes could mend it, as with "\xC3" followed by "a". For both, only
// the kind is checked, not the character or the length.
TEST(Utf8, SequencesAreTakenOnlyWhenWellFormed) {
    struct Case {
        std::string_view bytes;
        Utf8Sequence::Kind kind;
        char32_t unicode;
    };
    const Case cases[] = {
        {"a", Utf8Sequence::WellFormed, U'a'},
        {"\xC3\xA9", Utf8Sequence::WellFormed, U'\u00E9'},
        {"\xE2\x82\xAC", Utf8Sequence::WellFormed, U'\u20AC'},
        {"\xF0\x9F\x98\x80", Utf8Sequence::WellFormed, U'\U0001F600'},
        {"\xF4\x8F\xBF\xBF", Utf8Sequence::WellFormed, U'\U0010FFFF'},
        {"\xE2\x82", Utf8Sequence::CutOff, 0},
        {"\xF0\x9F\x98", Utf8Sequence::CutOff, 0},
        {"\xC0\x80", Utf8Sequence::Malformed, 0},          // overlong NUL
        {"\xE0\x80\xAF", Utf8Sequence::Malformed, 0},      // overlong slash
        {"\xED\xA0\x80", Utf8Sequence::Malformed, 0},      // a surrogate
        {"\xF4\x90\x80\x80", Utf8Sequence::Malformed, 0},  // above U+10FFFF
        {"\x80", Utf8Sequence::Malformed, 0},              // a continuation byte alone
        {"\xC3" "a", Utf8Sequence::Malformed, 0},
    };
    for (const Case& c : cases) {
        const Utf8Sequence sequence = toolkit::utf8SequenceAt(c.bytes, 0);
        EXPECT_EQ(sequence.kind, c.kind) << c.bytes;
        if (c.kind == Utf8Sequence::WellFormed) {
            EXPECT_EQ(sequence.unicode, c.unicode) << c.bytes;
            // Each row holds a single character, so the sequence must span the whole row.
            EXPECT_EQ(sequence.length, c.bytes.size()) << c.bytes;
        }
    }
}

TEST(Utf8, TextGoesOutAndComesBackAndBadBytesBecomeReplacements) {
    const std::u32string unicode = U"a\u00E9\u20AC\U0001F600z";
    EXPECT_EQ(toolkit::utf8FromUnicode(unicode), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    const toolkit::CodeText codes = toolkit::codesFromUnicode(U"paris \u00E9\u20AC");
    // The euro sign is one code, 0x80, but three bytes in UTF-8, so the round trip passes through
    // both mappings.
    EXPECT_EQ(toolkit::codesFromUtf8(toolkit::utf8FromCodes(codes)), codes);
    // Each bad byte gets a replacement of its own: two for "\xC0\x80" and two for the sequence cut
    // off at the end, with the "b" between them kept.
    EXPECT_EQ(toolkit::codesFromUtf8("a\xC0\x80" "b\xE2\x82"),
              toolkit::codesFromUnicode(U"a\uFFFD\uFFFDb\uFFFD\uFFFD"));
}

}  // namespace
