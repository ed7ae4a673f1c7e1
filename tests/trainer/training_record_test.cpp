// What the copy checks since start-up add up to: weak characters and a lesson's accuracy.
#include "trainer/training_record.h"

#include <gtest/gtest.h>

#include "drills/custom_drill.h"

namespace {

using trainer::TrainingRecord;

// Scores the typed copy against the sent text and files the result under the lesson; std::nullopt
// records a check that belongs to no lesson.
void addCheck(TrainingRecord& record, const toolkit::CodeText& sent, const toolkit::CodeText& typed,
              std::optional<int> lesson) {
    record.add(sent, trainer::checkCopy(sent, typed), lesson);
}

TEST(TrainingRecord, WeakCharactersAreThoseMissedOrConfusedMostOften) {
    TrainingRecord record;
    EXPECT_TRUE(record.weakCharacters().empty());
    addCheck(record, U"sss kkk", U"shs kkk", 1);     // s -> h
    addCheck(record, U"mmm uuu", U"mm uuuu x", 2);   // m missed; u and x extra: not weak
    addCheck(record, U"sas", U"hah", std::nullopt);  // s -> h twice
    // "s" was missed three times over two checks and "m" once, so "s" leads; "k", "u" and "a" were
    // copied right each time and stay out. An argument caps the length of the list.
    EXPECT_EQ(record.weakCharacters(), U"sm");
    EXPECT_EQ(record.weakCharacters(1), U"s");
}

// The second text begins with the whole of the first, so its check replaces the earlier one
// instead of adding to it. Adding both would give 15 characters.
TEST(TrainingRecord, CheckingTheSameTextAgainCountsItOnce) {
    TrainingRecord record;
    addCheck(record, U"kmkmk", U"kmkmk", 1);
    addCheck(record, U"kmkmk mkkm", U"kmkmk mkkk", 1);  // the same drill, further on
    const auto accuracy = record.lessonAccuracy(1);
    ASSERT_TRUE(accuracy.has_value());
    // Word breaks count as characters: 5 + 1 + 4 = 10, with the final "m" copied as "k" the one
    // error, hence 90 %.
    EXPECT_EQ(accuracy->charactersSent, 10u);
    EXPECT_DOUBLE_EQ(accuracy->percent, 90.0);
    addCheck(record, U"mm", U"mm", 1);  // another text: added
    EXPECT_EQ(record.lessonAccuracy(1)->charactersSent, 12u);
    EXPECT_FALSE(record.lessonAccuracy(2).has_value());
}

// Both conditions must hold: 89 faultless characters do not pass, while 101 do. Neither limit is
// tested exactly.
TEST(TrainingRecord, ALessonIsPassedAtNinetyPercentOverAHundredCharacters) {
    struct Case {
        const char* name;
        int groups;
        int wrongGroups;
        bool passed;
    };
    // groups of five with their word breaks: six characters each, a wrong group holds one wrong character
    const std::vector<Case> cases = {
        {"all right, too few", 15, 0, false},  // 89 characters
        {"all right, enough", 17, 0, true},    // 101
        {"just above 90 %", 20, 11, true},     // 119 characters, 11 wrong: 90.8 %
        {"just below 90 %", 20, 12, false},    // 12 wrong: 89.9 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::CodeText sent;
        toolkit::CodeText typed;
        for (int i = 0; i < c.groups; ++i) {
            // The break goes before every group but the first, so n groups make 6n - 1 characters;
            // 17 groups make 101.
            if (i > 0) sent += U" ", typed += U" ";
            sent += U"kmkmk";
            // The wrong groups come first, each with its last "k" typed as "m", which costs one
            // edit and shifts nothing after it.
            typed += i < c.wrongGroups ? U"kmkmm" : U"kmkmk";
        }
        TrainingRecord record;
        addCheck(record, sent, typed, 1);
        const auto accuracy = record.lessonAccuracy(1);
        ASSERT_TRUE(accuracy.has_value());
        EXPECT_EQ(accuracy->charactersSent, static_cast<std::size_t>(c.groups * 6 - 1));
        // The 6.0 keeps the division in floating point; with integers the error share would be cut
        // to 0.
        EXPECT_DOUBLE_EQ(accuracy->percent, 100.0 * (1.0 - c.wrongGroups / (c.groups * 6.0 - 1)));
        EXPECT_EQ(accuracy->passed(), c.passed);
    }
}

}  // namespace

// A lesson's history is a pair of characters sent and edits, added to this run's figures: 200 and
// 10 with 10 and 1 give 210 and 11, about 94.8 %, a pass. Kept misses add up the same way, so "r"
// with 3 comes before "m" with 1 + 1.
TEST(TrainingRecord, EarlierRunsCountWithThisOne) {
    struct Case {
        const char* name;
        trainer::History history;
        toolkit::CodeText weak;
        std::size_t lessonSent;
        bool passed;
    };
    // This run: lesson 1, "kmkmk mkkm" copied with one m as k (10 characters, 1 edit).
    const std::vector<Case> cases = {
        {"no history", {}, U"m", 10u, false},
        {"lesson passed yesterday", {{{1, {200, 10}}}, {}, std::nullopt}, U"m", 210u, true},
        {"another lesson's history", {{{2, {200, 0}}}, {}, std::nullopt}, U"m", 10u, false},
        {"recent misses first", {{}, {{U'r', 3}, {U'm', 1}}, std::nullopt}, U"rm", 10u, false},
        {"a word break is not weak", {{}, {{U' ', 9}}, std::nullopt}, U"m", 10u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingRecord record;
        record.setHistory(c.history);
        addCheck(record, U"kmkmk mkkm", U"kmkmk mkkk", 1);
        EXPECT_EQ(record.weakCharacters(), c.weak);
        const auto accuracy = record.lessonAccuracy(1);
        ASSERT_TRUE(accuracy.has_value());
        EXPECT_EQ(accuracy->charactersSent, c.lessonSent);
        EXPECT_EQ(accuracy->passed(), c.passed);
    }
    TrainingRecord fresh;
    // 6 edits in 120 characters leave 95 %.
    fresh.setHistory({{{3, {120, 6}}}, {}, std::nullopt});
    ASSERT_TRUE(fresh.lessonAccuracy(3).has_value()) << "a lesson checked only in earlier runs has its accuracy";
    EXPECT_DOUBLE_EQ(fresh.lessonAccuracy(3)->percent, 95.0);
}

// The history's third member is the lesson to go on from. It moves up by one only if that lesson's
// kept figures pass: 30 edits in 150 is 80 % and stays at 8, 3 in 150 is 98 % and gives 9. Past
// the final lesson there is nowhere to go, so the result stays there.
TEST(TrainingRecord, ALaterRunResumesAtTheLessonTheRecordLeftOff) {
    const int last = drills::lastLesson();
    struct Case {
        const char* name;
        trainer::History history;
        std::optional<int> resumed;
    };
    const std::vector<Case> cases = {
        {"nothing kept", {}, std::nullopt},
        {"no lesson drilled", {{}, {{U'k', 2}}, std::nullopt}, std::nullopt},
        {"last lesson not yet passed", {{{7, {200, 10}}, {8, {150, 30}}}, {}, 8}, 8},
        {"last lesson passed", {{{7, {200, 10}}, {8, {150, 3}}}, {}, 8}, 9},
        {"passed on too few characters", {{{8, {60, 0}}}, {}, 8}, 8},
        {"the last lesson of all passed", {{{last, {200, 0}}}, {}, last}, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingRecord record;
        // No check is added in this run, so the answer rests on the history alone.
        record.setHistory(c.history);
        EXPECT_EQ(record.lessonToResume(), c.resumed);
    }
}
