// What the copy checks since start-up add up to: weak characters, the lesson checks, and the drill each was made on.
#include "trainer/training_record.h"

#include <gtest/gtest.h>

#include "drills/custom_drill.h"
#include "support/recording_host.h"
#include "trainer/training_state.h"

namespace {

using trainer::CheckedDrill;
using trainer::DrillKind;
using trainer::TrainingRecord;

CheckedDrill lesson(int n) { return {DrillKind::Lesson, n}; }
const CheckedDrill kTyped{DrillKind::Typed, std::nullopt};

void addCheck(TrainingRecord& record, const toolkit::CodeText& sent, const toolkit::CodeText& typed,
              const CheckedDrill& drill) {
    record.add(sent, trainer::checkCopy(sent, typed), drill);
}

TEST(TrainingRecord, WeakCharactersAreThoseMissedOrConfusedMostOften) {
    TrainingRecord record;
    EXPECT_TRUE(record.weakCharacters().empty());
    addCheck(record, U"sss kkk", U"shs kkk", lesson(1));    // s -> h
    addCheck(record, U"mmm uuu", U"mm uuuu x", lesson(2));  // m missed; u and x extra: not weak
    addCheck(record, U"sas", U"hah", kTyped);               // s -> h twice
    EXPECT_EQ(record.weakCharacters(), U"sm");
    EXPECT_EQ(record.weakCharacters(1), U"s");
}

TEST(TrainingRecord, CheckingTheSameTextAgainCountsItOnce) {
    TrainingRecord record;
    addCheck(record, U"kmkmk", U"kmkmk", lesson(1));
    addCheck(record, U"kmkmk mkkm", U"kmkmk mkkk", lesson(1));  // the same drill, further on
    ASSERT_EQ(record.lessonChecks().size(), 1u);
    EXPECT_EQ(record.lessonChecks()[0].charactersSent, 10u);
    EXPECT_EQ(record.lessonChecks()[0].editDistance, 1u);
    EXPECT_EQ(record.lessonChecks()[0].characters.at(U'm'), (trainer::CharacterCount{4, 3}));
    addCheck(record, U"mm", U"mm", lesson(1));     // another text: added
    addCheck(record, U"mm km", U"mm km", kTyped);  // the same text on another drill: added, not a lesson's
    ASSERT_EQ(record.lessonChecks().size(), 2u);
    EXPECT_EQ(record.lessonChecks()[1].charactersSent, 2u);
}

TEST(TrainingRecord, EarlierRunsCountWithThisOne) {
    TrainingRecord record;
    trainer::History history;
    history.lessonChecks.push_back({3, 120, 6, {{U'r', {20, 20}}}});
    history.recentMisses = {{U'r', 3}, {U'm', 1}, {U' ', 9}};
    record.setHistory(history);
    addCheck(record, U"kmkmk mkkm", U"kmkmk mkkk", lesson(1));
    EXPECT_EQ(record.weakCharacters(), U"rm") << "recent misses first; a word break is not weak";
    const std::vector<trainer::LessonCheck> checks = record.lessonChecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0], history.lessonChecks[0]);
    EXPECT_EQ(checks[1].lesson, 1);
    EXPECT_TRUE(record.place().passed(3)) << "a lesson passed in an earlier run stays passed";
    EXPECT_EQ(record.place().currentLesson, 1) << "the latest lesson checked is this run's";
}

// The lesson a check is kept under: the drill the memo holds, only while the memo holds it as it was made and what
// the lamp sent came from it.
TEST(TrainingState, AChecksLessonIsTheDrillsOnlyWhileItWasSentAsMade) {
    const toolkit::CodeText drill = U"kmkmk mkkm ";
    struct Case {
        const char* name;
        DrillKind kind;  // what was put in the memo, with `lesson` and `put`
        std::optional<int> lesson;
        toolkit::CodeText put;
        toolkit::CodeText memo;  // what the memo holds when the check is made
        toolkit::CodeText sent;  // what the lamp sent
        CheckedDrill kept;
    };
    const std::vector<Case> cases = {
        {"the lesson's drill", DrillKind::Lesson, 2, drill, drill, drill, lesson(2)},
        {"part of it, from the middle", DrillKind::Lesson, 2, drill, drill, U"mk mkkm", lesson(2)},
        {"round again, as Loop sends it", DrillKind::Lesson, 2, drill, drill, drill + drill + U"km", lesson(2)},
        {"the memo edited", DrillKind::Lesson, 2, drill, drill + U"x", drill, kTyped},
        {"sent before the drill came back", DrillKind::Lesson, 2, drill, drill, U"hello ", kTyped},
        {"a mistakes drill", DrillKind::Mistakes, std::nullopt, drill, drill, drill, {DrillKind::Mistakes, {}}},
        {"a Random item", DrillKind::Random, std::nullopt, drill, drill, drill, {DrillKind::Random, {}}},
        {"a Random item, then typed over", DrillKind::Random, std::nullopt, drill, U"abc", U"abc", kTyped},
        {"the transceiver's growing text",
         DrillKind::Transceiver,
         std::nullopt,
         {},
         U"abc",
         U"abc",
         {DrillKind::Transceiver, {}}},
        {"nothing put in", DrillKind::Typed, std::nullopt, {}, U"kmk", U"kmk", kTyped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::EngineFixture sending;
        trainer::TrainingState state(sending.engine);
        toolkit::CodeText memo = c.put;
        state.setMemoText([&memo]() -> const toolkit::CodeText& { return memo; });
        state.setDrill({c.kind, c.lesson, c.put});
        sending.host.memo = c.sent;
        sending.start(10, 100);
        sending.runUntilHalt();
        memo = c.memo;
        ASSERT_TRUE(state.check(c.sent).accuracyPercent.has_value());
        EXPECT_EQ(state.lastCheckDrill(), c.kept);
        EXPECT_EQ(state.record().lessonChecks().size(), c.kept.lesson ? 1u : 0u);
        EXPECT_EQ(state.lesson(), c.memo == c.put ? c.lesson : std::nullopt);
    }
}

// A check covers the one before only within one sending: Start after Stop sends the same text again as a new run,
// and its check is kept beside the first.
TEST(TrainingState, TheSameTextSentAgainAfterStopIsANewRunWithACheckOfItsOwn) {
    testing_support::EngineFixture sending;
    trainer::TrainingState state(sending.engine);
    sending.host.memo = U"kmk mkk";
    sending.start(10, 100);
    sending.runUntilHalt();
    state.check(U"kmk mkk");
    EXPECT_FALSE(state.lastCheckReplacedEarlier());
    state.check(U"kmk mkk");  // checked again, the same sending: it takes the first check's place
    EXPECT_TRUE(state.lastCheckReplacedEarlier());
    sending.engine.stopSending();
    sending.start(10, 100);
    sending.runUntilHalt();
    state.check(U"kmk mkm");
    EXPECT_FALSE(state.lastCheckReplacedEarlier()) << "a new run";
}

}  // namespace
