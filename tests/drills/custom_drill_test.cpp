// Drills the learner builds: Koch lessons, picked sets, group lengths, groups or minutes, weak characters.
#include "drills/custom_drill.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/speed.h"

namespace {

using drills::CustomDrill;

// The groups of a drill text, checking its form on the way: groups of `length` characters, each followed by a space.
std::vector<toolkit::CodeText> groupsOf(const toolkit::CodeText& text, int length) {
    std::vector<toolkit::CodeText> groups;
    // One group and its space: length 5 gives a step of 6, so 40 groups make 240 codes.
    const auto step = static_cast<std::size_t>(length) + 1;
    EXPECT_EQ(text.size() % step, 0u);
    // An incomplete group at the end is left out rather than read past the text; the remainder
    // check above has already failed the test by then.
    for (std::size_t i = 0; i + step <= text.size(); i += step) {
        EXPECT_EQ(text[i + step - 1], U' ');
        groups.push_back(text.substr(i, step - 1));
    }
    return groups;
}

// Lesson n holds the first n + 1 characters of the order, since the first lesson brings two:
// lesson 5 is the six of "kmures".
TEST(KochLessons, EachLessonAddsTheNextCharacterOfTheOrder) {
    const std::vector<std::pair<int, toolkit::CodeText>> cases = {
        {0, U"km"},  // below the first lesson: the first
        {1, U"km"},
        {2, U"kmu"},
        {5, U"kmures"},
        {13, U"kmuresnaptlwi."},
        {40, U"kmuresnaptlwi.jz=foy,vg5/q92h38b?47c1d60x"},
        {99, toolkit::CodeText(drills::kKochOrder)},  // past the last lesson: the last
    };
    for (const auto& [lesson, set] : cases) {
        SCOPED_TRACE(lesson);
        EXPECT_EQ(drills::kochLessonSet(lesson), set);
        // The way back is checked only for real lesson numbers; 0 and 99 are clamped, so their
        // sets belong to another lesson.
        if (lesson >= drills::kFirstLesson && lesson <= drills::lastLesson()) {
            EXPECT_EQ(drills::lessonOf(set), lesson);
        }
    }
    // The same characters in another order are no lesson, and neither is a set shorter than the
    // first.
    EXPECT_EQ(drills::lessonOf(U"mk"), std::nullopt);
    EXPECT_EQ(drills::lessonOf(U"k"), std::nullopt);

    // every character has a pattern, none twice, and none shares a pattern with another (a learner could not tell)
    std::set<toolkit::Code> seen(drills::kKochOrder.begin(), drills::kKochOrder.end());
    // A set drops repeats, so equal sizes mean that no character occurs twice in the order.
    EXPECT_EQ(seen.size(), drills::kKochOrder.size());
    EXPECT_EQ(seen.count('('), 0u);
    for (toolkit::Code c = 'a'; c <= 'z'; ++c) EXPECT_EQ(seen.count(c), 1u) << static_cast<char>(c);
    for (toolkit::Code c = '0'; c <= '9'; ++c) EXPECT_EQ(seen.count(c), 1u) << static_cast<char>(c);
}

// The second argument of introductionText is how often each new character is sent: with 2, lesson
// 1 gives "k k m m ", a space after every character.
TEST(KochLessons, EachLessonIntroducesWhatItAdds) {
    const std::vector<std::tuple<int, toolkit::CodeText, toolkit::CodeText>> cases = {
        {1, U"km", U"k k m m "},  // the first lesson brings two
        {2, U"u", U"u u "},
        {13, U".", U". . "},
        {99, U"$", U"$ $ "},  // past the last lesson: the last
    };
    for (const auto& [lesson, added, text] : cases) {
        SCOPED_TRACE(lesson);
        EXPECT_EQ(drills::newCharacters(lesson), added);
        EXPECT_EQ(drills::introductionText(lesson, 2), text);
    }
}

TEST(CustomDrill, GroupsHaveTheirLengthAndOnlyTheChosenCharacters) {
    struct Case {
        const char* name;
        toolkit::CodeText characters;
        int groupLength;
        // The length after clamping to 1..10; equal to groupLength where that is already in range.
        int expectedLength;
    };
    const std::vector<Case> cases = {
        {"lesson 1, default length", drills::kochLessonSet(1), 5, 5},
        {"picked national characters", U"\u00e6\u00f8\u00e5", 3, 3},
        {"one character groups", U"ab", 1, 1},
        {"longest groups", U"xyz", 10, 10},
        {"too long is clamped", U"xyz", 25, 10},
        {"too short is clamped", U"xyz", 0, 1},
        {"repeats are one character", U"aaab", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded anew for each case, so a row gives the same text whatever rows stand before it.
        std::mt19937 random(7);
        const toolkit::CodeText text = drills::drillGroups({c.characters, c.groupLength, {}, 3.0}, 40, random);
        const auto groups = groupsOf(text, c.expectedLength);
        EXPECT_EQ(groups.size(), 40u);
        std::set<toolkit::Code> used;
        for (const auto& group : groups) used.insert(group.begin(), group.end());
        for (toolkit::Code code : used) EXPECT_NE(c.characters.find(code), toolkit::CodeText::npos);
        // Together with the check above this makes the used characters exactly the chosen ones.
        // Both sides count distinct codes, so "aaab" counts as two.
        EXPECT_EQ(used.size(), std::set<toolkit::Code>(c.characters.begin(), c.characters.end()).size());
    }
    std::mt19937 random(1);
    // With nothing to draw from, the answer is an empty text rather than groups of spaces.
    EXPECT_TRUE(drills::drillGroups({U"", 5, {}, 3.0}, 10, random).empty());
}

// Two generators with the same seed are needed, because the first call moves its generator on.
TEST(CustomDrill, FixedSeedFixedText) {
    const CustomDrill drill{drills::kochLessonSet(4), 5, {}, 3.0};
    std::mt19937 first(42);
    std::mt19937 second(42);
    const toolkit::CodeText text = drills::drillGroups(drill, 6, first);
    EXPECT_EQ(text, drills::drillGroups(drill, 6, second));
    std::mt19937 other(43);
    EXPECT_NE(text, drills::drillGroups(drill, 6, other));
}

// The drill is built from the times of single characters, then timed as a whole by the engine. It
// must reach the wanted time, and do so only with its last group.
TEST(CustomDrill, MinutesMatchTheVirtualClockWithinOneGroup) {
    struct Case {
        std::int32_t unit;
        std::uint32_t interval;
        bool longIsFour;
        std::int64_t minutes;
    };
    const std::vector<Case> cases = {{120, 720, false, 1}, {10, 60, false, 2}, {60, 360, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.minutes));
        const CustomDrill drill{drills::kochLessonSet(10), 5, {}, 3.0};
        std::map<toolkit::Code, std::int64_t> perCharacter;
        // Each character is timed by the engine once and then remembered, since the same few
        // characters are asked for again and again.
        auto characterTime = [&](toolkit::Code code) {
            auto [it, added] = perCharacter.try_emplace(code, 0);
            if (added) it->second = engine::sendingTime({code}, c.unit, c.interval, c.longIsFour).value_or(0);
            return it->second;
        };
        std::mt19937 random(3);
        const std::int64_t wanted = c.minutes * 60'000;
        const toolkit::CodeText text = drills::drillForDuration(drill, wanted, characterTime, random);
        // the whole text, sent by the engine on the virtual clock
        const auto total = engine::sendingTime(text, c.unit, c.interval, c.longIsFour);
        ASSERT_TRUE(total.has_value());
        EXPECT_GE(*total, wanted);
        // The last six codes are the final group of five and its space.
        const auto lastGroup = engine::sendingTime(text.substr(text.size() - 6), c.unit, c.interval, c.longIsFour);
        EXPECT_LT(*total - *lastGroup, wanted);  // one group fewer would be too short
    }
}

// A weight is how many times as often a weak character comes up as another one, and anything below
// 2 counts as 2.
TEST(CustomDrill, WeakCharactersAreDrawnAtLeastTwiceAsOften) {
    for (double weight : {2.0, 3.0, 1.0 /* raised to 2 */}) {
        SCOPED_TRACE(weight);
        const CustomDrill drill{U"abcdefgh", 5, U"ch", weight};
        std::mt19937 random(11);
        const toolkit::CodeText text = drills::drillGroups(drill, 20'000, random);
        std::map<toolkit::Code, double> count;
        // Spaces are counted too, but no figure below reads them.
        for (toolkit::Code c : text) count[c] += 1;
        // The average over the six characters not marked weak. With weight 3 the shares add up to
        // 6 + 2 × 3 = 12, so of 100,000 draws about 8,333 fall on each of these and 25,000 on each
        // weak one.
        const double strong = (count['a'] + count['b'] + count['d'] + count['e'] + count['f'] + count['g']) / 6;
        const double expected = std::max(weight, 2.0);
        for (toolkit::Code weak : {U'c', U'h'}) {
            // The tolerance grows with the ratio: 1.8 to 2.2 for weight 2, and 2.7 to 3.3 for
            // weight 3.
            EXPECT_NEAR(count[weak] / strong, expected, 0.1 * expected);  // 100,000 draws: within a few percent
        }
    }
}

}  // namespace
