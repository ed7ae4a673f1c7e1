// The six drill texts: their shape, their character sets and their dependence on the generator alone.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using drills::Drill;

struct DrillCase {
    const char* name;
    Drill kind;
    std::u32string set;  // every character the drill may draw, as Windows-1252 codes
};

const std::u32string kLetters = U"abcdefghijklmnopqrstuvwxyz";
const std::u32string kDigits = U"0123456789";
const std::u32string kNordic = U"\u00E5\u00E6\u00F8";  // å æ ø
const std::u32string kMix = U"+,-./" + kDigits + U":;<=>?@" + kLetters;

const std::vector<DrillCase> kDrills = {
    {"Char A-Z", Drill::CharAZ, kLetters},
    {"Char A-Å", Drill::CharAToAring, kLetters + kNordic},
    {"Numbers", Drill::Numbers, kDigits},
    {"Mix of all", Drill::MixOfAll, kMix},
    {"Mix of all + æøå", Drill::MixOfAllNordic, kMix + kNordic},
    {"Char A-Z + Numbers", Drill::CharAZNumbers, kDigits + kLetters},
};

// Checks the shape of one drill text and adds the characters it drew to `seen`.
void expectDrillShape(const toolkit::CodeText& text, const std::u32string& set, std::set<toolkit::Code>& seen) {
    ASSERT_EQ(text.size(), 3000u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool spacePosition = (i + 1) % 6 == 0;
        if (spacePosition) {
            ASSERT_EQ(text[i], U' ') << "at position " << i + 1;
        } else {
            ASSERT_NE(set.find(text[i]), std::u32string::npos)
                << "code " << static_cast<std::uint32_t>(text[i]) << " at position " << i + 1;
            seen.insert(text[i]);
        }
    }
    EXPECT_EQ(toolkit::lowerText(text), text) << "holds an uppercase letter";
}

TEST(Drills, EveryDrillDrawsGroupsOfItsOwnSet) {
    for (const auto& drill : kDrills) {
        SCOPED_TRACE(drill.name);
        std::mt19937 random(1234);
        std::set<toolkit::Code> seen;
        for (int draw = 0; draw < 10; ++draw) expectDrillShape(drills::drillText(drill.kind, random), drill.set, seen);
        expectDrillShape(drills::drillText(drill.kind), drill.set, seen);  // seeded from the clock
        EXPECT_EQ(seen, std::set<toolkit::Code>(drill.set.begin(), drill.set.end())) << "a member never drawn";
    }
}

TEST(Drills, TheGeneratorAloneDecidesTheText) {
    for (const auto& drill : kDrills) {
        SCOPED_TRACE(drill.name);
        std::mt19937 first(42);
        std::mt19937 again(42);
        std::mt19937 other(43);
        const toolkit::CodeText text = drills::drillText(drill.kind, first);
        EXPECT_EQ(drills::drillText(drill.kind, again), text);
        EXPECT_NE(drills::drillText(drill.kind, other), text);
        EXPECT_NE(drills::drillText(drill.kind, first), text);  // the generator moved on
    }
}

}  // namespace
