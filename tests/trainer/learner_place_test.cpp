// Where the learner stands: a lesson passed by one check, never pooled; the current lesson whatever the order.
#include "trainer/learner_place.h"

#include <gtest/gtest.h>

#include "drills/custom_drill.h"

namespace {

using trainer::LessonCheck;

// A check of `lesson`: `sent` characters with `edits` edits, each new character sent 20 times and copied right
// `newRight` of them.
LessonCheck checkOf(int lesson, std::size_t sent, std::size_t edits, std::int64_t newRight = 20) {
    // The total and the counts per character are set independently, so a case can fail on one
    // while the other is good: 200 sent with 3 edits is 98.5 % right, yet 17 of 20 leaves the new
    // character at 85 %.
    LessonCheck check{lesson, sent, edits, {}};
    for (const toolkit::Code c : drills::newCharacters(lesson)) check.characters[c] = {20, newRight};
    return check;
}

TEST(LearnerPlace, OneCheckPassesALessonAtTheMarkWithItsNewCharacters) {
    struct Case {
        const char* name;
        LessonCheck check;
        bool passes;
    };
    // A pass needs at least 100 characters, 90 % of them right, and 90 % for each new character.
    // The share is compared unrounded: 119 sent with 12 edits is 107 of 119, or 89.9 %, and fails
    // although it would round to 90.
    const std::vector<Case> cases = {
        {"all right, too few", checkOf(3, 99, 0), false},
        {"all right, enough", checkOf(3, 100, 0), true},
        {"exactly 90 %", checkOf(3, 100, 10), true},
        {"just below 90 %", checkOf(3, 119, 12), false},  // 89.9 %
        {"the new character at 90 %", checkOf(3, 200, 2, 18), true},
        {"the new character below 90 %", checkOf(3, 200, 3, 17), false},
        {"the new character never sent", {3, 200, 0, {{U'k', {200, 200}}}}, false},
        {"both of lesson 1's, one below", {1, 200, 3, {{U'k', {20, 20}}, {U'm', {20, 17}}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trainer::passes(c.check), c.passes);
    }
    // Only the characters under the mark are named: m has 17 of 20, while k has all 20 and is left
    // out.
    EXPECT_EQ(trainer::newCharactersBelowMark({1, 200, 3, {{U'k', {20, 20}}, {U'm', {20, 17}}}}), U"m");
}

TEST(LearnerPlace, TheCurrentLessonIsTheLatestCheckedOrTheNextOnceItIsPassed) {
    const int last = drills::lastLesson();
    struct Case {
        const char* name;
        std::vector<LessonCheck> checks;
        int current;
        std::vector<int> passed;
        std::size_t shownOfLatest;  // the check the latest lesson's line shows
    };
    // Pooling would change two of these results. Lesson 12 has 598 characters with 90 edits, about
    // 85 % together, yet its second check alone passes. The two checks of 60 would reach 120
    // together, but each is too short.
    const std::vector<Case> cases = {
        {"before any check", {}, drills::kFirstLesson, {}, 0},
        {"95 % then 70 %: passed by the first", {checkOf(3, 100, 5), checkOf(3, 100, 30)}, 4, {3}, 0},
        {"70 % then 95 %: passed by the second", {checkOf(3, 100, 30), checkOf(3, 100, 5)}, 4, {3}, 1},
        {"never pooled: 80 % before 95 %", {checkOf(12, 400, 80), checkOf(12, 198, 10)}, 13, {12}, 1},
        {"never pooled: two short checks", {checkOf(3, 60, 0), checkOf(3, 60, 0)}, 3, {}, 1},
        {"the new character let down", {checkOf(3, 200, 3, 17)}, 3, {}, 0},
        {"back to an earlier lesson", {checkOf(5, 100, 0), checkOf(12, 100, 50), checkOf(5, 100, 50)}, 6, {5}, 0},
        {"the last lesson stays the last", {checkOf(last, 100, 0)}, last, {last}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trainer::LearnerPlace place = trainer::placeOf(c.checks);
        EXPECT_EQ(place.currentLesson, c.current);
        EXPECT_EQ(place.passedInOrder, c.passed);
        // With no checks there is no latest lesson, and back() below on an empty vector would be
        // undefined.
        if (c.checks.empty()) {
            EXPECT_FALSE(place.latestLesson.has_value());
            EXPECT_FALSE(place.nextLessonOffered().has_value());
            continue;
        }
        // Latest means last in the list, not the highest number: after lessons 5, 12 and 5 it is
        // 5.
        const int latest = c.checks.back().lesson;
        EXPECT_EQ(place.latestLesson, latest);
        // The shown check is the one that passed the lesson, even when a worse one followed;
        // without a pass it is the most recent.
        EXPECT_EQ(place.lessons.at(latest).shownIndex, c.shownOfLatest);
        EXPECT_EQ(place.lessons.at(latest).shown, c.checks[c.shownOfLatest]);
        // Nothing is offered after the last lesson, even when it is passed. The explicit optional
        // gives both branches of the conditional a common type.
        EXPECT_EQ(place.nextLessonOffered(),
                  place.passed(latest) && latest < last ? std::optional<int>(latest + 1) : std::nullopt);
    }
}

}  // namespace
