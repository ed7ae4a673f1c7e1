// The copy check: normalisation, which characters read as the same sign, the alignment and its figures.
#include "trainer/copy_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using trainer::checkCopy;
using trainer::Mark;
using trainer::Mistake;

// The alignment as three rows: the sent text, the typed text ("_" where a side has no character) and the marks
// ("." correct, "w" wrong, "m" missed, "e" extra, "n" not yet copied).
struct Rows {
    std::u32string sent;
    std::u32string typed;
    std::string marks;
    // The defaulted comparison covers all three rows, so a single EXPECT_EQ checks texts and marks
    // together.
    friend bool operator==(const Rows&, const Rows&) = default;
    // Lets the test framework print the rows as readable text when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Rows& rows) {
        return out << toolkit::bytesFromCodes(rows.sent) << " / " << toolkit::bytesFromCodes(rows.typed) << " / "
                   << rows.marks;
    }
};

// Each pair adds one character to each row, so the three stay equally long and a column shows one
// step of the alignment.
Rows rowsOf(const trainer::CopyCheck& check) {
    Rows rows;
    for (const auto& pair : check.alignment) {
        rows.sent.push_back(pair.mark == Mark::Extra ? U'_' : pair.sent);
        rows.typed.push_back(pair.mark == Mark::Missed || pair.mark == Mark::NotYet ? U'_' : pair.typed);
        // The mark's number picks the letter, so this string must keep the order of the
        // enumerators in Mark; a new or moved one needs the same change here.
        rows.marks.push_back(".wmen"[static_cast<int>(pair.mark)]);
    }
    return rows;
}

struct AlignmentCase {
    const char* name;
    std::u32string sent;
    std::u32string typed;
    Rows aligned;
    std::size_t distance;
    // Empty when no sent character was scored, since there is nothing to take a percentage of.
    std::optional<double> accuracy;
};

void expectAlignments(const std::vector<AlignmentCase>& cases, trainer::Sending sending) {
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const trainer::CopyCheck check = checkCopy(c.sent, c.typed, trainer::kMaxChecked, sending);
        EXPECT_EQ(rowsOf(check), c.aligned);
        EXPECT_EQ(check.editDistance, c.distance);
        // Scored and not yet copied characters together make up the normalised sent text. This
        // holds because the cases are shorter than kMaxChecked, so none is skipped.
        EXPECT_EQ(check.charactersSent + check.notYetCopied, trainer::normalise(c.sent).size());
        // ASSERT leaves this helper at once, which keeps the dereference below from reading an
        // empty value; the remaining cases of the table are then not run.
        ASSERT_EQ(check.accuracyPercent.has_value(), c.accuracy.has_value());
        if (c.accuracy) {
            EXPECT_DOUBLE_EQ(*check.accuracyPercent, *c.accuracy);
        }
        for (const auto& mistake : check.mistakes) EXPECT_NE(mistake.mark, Mark::NotYet);
    }
}

// Accuracy is the sent length less the edit distance, over the sent length: "pacis" for "paris"
// gives (5 - 1) / 5 = 80. Extra characters count against it too, so "abcdef" for "ab" would give
// (2 - 4) / 2 and is held at 0.
TEST(CopyCheck, AlignsTheTypedTextWithTheSentText) {
    expectAlignments(
        {
            {"identical", U"paris paris", U"paris paris", {U"paris paris", U"paris paris", "..........."}, 0, 100.0},
            {"one substitution", U"paris", U"pacis", {U"paris", U"pacis", "..w.."}, 1, 80.0},
            {"a missed character", U"paris", U"pris", {U"paris", U"p_ris", ".m..."}, 1, 80.0},
            {"an extra character", U"paris", U"parris", {U"par_is", U"parris", "...e.."}, 1, 80.0},
            {"a missed word break", U"ab cd", U"abcd", {U"ab cd", U"ab_cd", "..m.."}, 1, 80.0},
            {"a missed whole group",
             U"abcde fghij klmno",
             U"abcde klmno",
             {U"abcde fghij klmno", U"abcde ______klmno", "......mmmmmm....."},
             6,
             100.0 * 11 / 17},
            {"empty typed text", U"paris", U"", {U"paris", U"_____", "mmmmm"}, 5, 0.0},
            {"typed text longer than sent, clamped at 0", U"ab", U"abcdef", {U"ab____", U"abcdef", "..eeee"}, 4, 0.0},
            {"a copy lagging behind the lamp misses the end", U"eeeee", U"eee", {U"eeeee", U"eee__", "...mm"}, 2, 60.0},
            {"case and whitespace ignored", U"Ab\r\n  c ", U"  aB\tC\n", {U"ab c", U"ab c", "...."}, 0, 100.0},
            {"national characters: one pattern reads as one sign, \"å\" is not \"a\"",
             U"æøåü",
             U"ÄÖAU",
             {U"æøåü", U"äöau", "..w."},
             1,
             75.0},
            {"parentheses share a pattern", U"(a)", U")a(", {U"(a)", U")a(", "..."}, 0, 100.0},
            {"unknown flashes: any character without a pattern, not \"?\"",
             U"a#b\u20ACc\u2192",
             U"a*b?c~",
             {U"a#b\u20ACc\u2192", U"a*b?c~", "...w.."},
             1,
             100.0 * 5 / 6},
            {"nothing sent", U"", U"ab", {U"__", U"ab", "ee"}, 2, std::nullopt},
        },
        trainer::Sending::Done);
}

// A check while the lamp still sends scores what was copied so far; what follows is not yet copied, not missed.
TEST(CopyCheck, PartWayThroughScoresOnlyWhatWasCopiedSoFar) {
    // The part not yet copied leaves both the distance and the divisor: of 17 characters sent, 6
    // are still to come and 2 of the other 11 are wrong, which gives 9 / 11. Only a gap at the end
    // counts as not yet copied; the "c" missing from "abd" has a copied "d" after it and stays
    // missed.
    expectAlignments(
        {
            {"a copy lagging behind the lamp", U"eeeee", U"eee", {U"eeeee", U"eee__", "...nn"}, 0, 100.0},
            {"two real mistakes, a word still to copy",
             U"paris paris paris",
             U"pacis paxis",
             {U"paris paris paris", U"pacis paxis______", "..w.....w..nnnnnn"},
             2,
             100.0 * 9 / 11},
            {"a character missed inside the copy stays missed",
             U"abcde",
             U"abd",
             {U"abcde", U"ab_d_", "..m.n"},
             1,
             75.0},
            {"wrong characters at the end of the copy stay wrong",
             U"abcdef",
             U"abx",
             {U"abcdef", U"abx___", "..wnnn"},
             1,
             100.0 * 2 / 3},
            {"nothing copied yet", U"paris", U"", {U"paris", U"_____", "nnnnn"}, 0, std::nullopt},
        },
        trainer::Sending::GoesOn);
}

// Runs inside the text shrink to one space, while those at either end go entirely, so a text of
// nothing but whitespace becomes empty.
TEST(CopyCheck, NormalisesCaseAndEveryRunOfWhitespaceToOneWordBreak) {
    // Windows-1252 codes: "Š" is 0x8A, "š" 0x9A.
    EXPECT_EQ(trainer::normalise(U"\r\n Hello\t\tWORLD \r\n\r\nÆØÅ Ü\x8A \r\n"), U"hello world æøå ü\x9A");
    EXPECT_EQ(trainer::normalise(U" \t\r\n"), U"");
    EXPECT_EQ(trainer::normalise(U"\u2192X"), U"\u2192x");  // codes above 255 are kept as they are
}

TEST(CopyCheck, SameSignOnlyForCharactersTheLampShowsAlike) {
    EXPECT_TRUE(trainer::sameSign(U'ü', U'u'));
    EXPECT_TRUE(trainer::sameSign(U'ø', U'ö'));
    EXPECT_TRUE(trainer::sameSign(U'æ', U'ä'));
    EXPECT_TRUE(trainer::sameSign(132, U'ä'));
    // Neither has a pattern, so the lamp shows the same unmapped flash for both. "?" has a pattern
    // of its own and a space flashes nothing, so neither matches "#" below.
    EXPECT_TRUE(trainer::sameSign(U'#', U'\u2192'));
    EXPECT_FALSE(trainer::sameSign(U'å', U'a'));
    EXPECT_FALSE(trainer::sameSign(U'#', U'?'));
    EXPECT_FALSE(trainer::sameSign(U' ', U'#'));
    EXPECT_FALSE(trainer::sameSign(U'e', U'i'));
}

TEST(CopyCheck, CountsTheMostFrequentMistakesFirst) {
    const auto check = checkCopy(U"see see see tax no", U"he he hee tx no!");
    // In "see" against "he" the "s" pairs with "h", the first "e" matches and the second is the
    // missed one: "w.m". The closing "e" in the marks is the extra "!".
    EXPECT_EQ(rowsOf(check).marks, "w.m.w.m.w....m....e");
    // The side without a character holds 0: the typed one for a missed character, the sent one for
    // an extra.
    EXPECT_EQ(check.mistakes, (std::vector<Mistake>{
                                  {Mark::Wrong, U's', U'h', 3},
                                  {Mark::Missed, U'e', 0, 2},
                                  {Mark::Missed, U'a', 0, 1},  // equal counts in the order they first occur
                                  {Mark::Extra, 0, U'!', 1},
                              }));
}

TEST(CopyCheck, ChecksOnlyTheLastCharactersWithinTheBound) {
    // The last five of seven characters are " cdef". Dropping the break leaves four to check and
    // three skipped on each side, and the differing "ab" and "xy" no longer count.
    const auto check = checkCopy(U"ab cdef", U"xy cdef", 5);  // the bound lands on a word break: it goes too
    EXPECT_EQ(check.sentSkipped, 3u);
    EXPECT_EQ(check.typedSkipped, 3u);
    EXPECT_EQ(rowsOf(check).sent, U"cdef");
    EXPECT_EQ(check.charactersSent, 4u);
    EXPECT_EQ(check.editDistance, 0u);

    const auto nothingChecked = checkCopy(U"ab", U"ab", 0);
    EXPECT_EQ(nothingChecked.sentSkipped, 2u);
    EXPECT_FALSE(nothingChecked.accuracyPercent.has_value());

    const std::u32string longSent(trainer::kMaxChecked + 2000, U'e');
    // Each side is bounded separately: the sent text loses its first 2000 characters, the short
    // typed text none. The four typed characters match and the rest of the checked text is missed.
    const auto bounded = checkCopy(longSent, U"eeee");
    EXPECT_EQ(bounded.charactersSent, trainer::kMaxChecked);
    EXPECT_EQ(bounded.sentSkipped, 2000u);
    EXPECT_EQ(bounded.typedSkipped, 0u);
    EXPECT_EQ(bounded.editDistance, trainer::kMaxChecked - 4);
}

TEST(CopyCheck, AFullDrillIsCheckedExactly) {
    // 500 groups of five letters, copied with every 97th character wrong and every 89th left out.
    std::u32string sent;
    // 500 * 5 letters and 499 spaces make the 2999 characters expected below.
    for (int group = 0; group < 500; ++group) {
        if (group > 0) sent += U' ';
        for (int i = 0; i < 5; ++i) sent += static_cast<char32_t>(U'a' + (group * 7 + i * 3) % 26);
    }
    std::u32string typed;
    std::size_t wrong = 0;
    std::size_t missed = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Spaces are left alone, so the word breaks stay intact. Index 0 is a multiple of both 89
        // and 97; this branch comes first, so that character counts as missed, not as wrong.
        if (sent[i] != U' ' && i % 89 == 0) {
            ++missed;
        } else if (sent[i] != U' ' && i % 97 == 0) {
            // The sent text holds only letters and spaces, so "0" can't match any of it by chance.
            typed += U'0';
            ++wrong;
        } else {
            typed += sent[i];
        }
    }
    const auto check = checkCopy(sent, typed);
    EXPECT_EQ(check.charactersSent, 2999u);
    // The checker must find no more and no fewer edits than were made, across the whole length of
    // the drill.
    EXPECT_EQ(check.editDistance, wrong + missed);
    EXPECT_DOUBLE_EQ(*check.accuracyPercent, 100.0 * static_cast<double>(2999 - wrong - missed) / 2999);
    std::size_t marked = 0;
    // Equal mistakes are merged into one entry with a count, so the counts and not the entries
    // must add up to the edits made.
    for (const auto& mistake : check.mistakes) marked += static_cast<std::size_t>(mistake.count);
    EXPECT_EQ(marked, wrong + missed);
}

}  // namespace
