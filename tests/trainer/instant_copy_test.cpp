// Instant copy on the virtual clock: each character flashed on its ideal timeline, recognition times from the end of
// its last flash to the key's time stamp, wrong keys and timeouts, the weighted draw, and the event clock.
#include "trainer/instant_copy.h"

#include <gtest/gtest.h>

#include <map>

#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::Flash;
using testing_support::idealFlashes;
using toolkit::Millis;
using trainer::CharacterScore;
using trainer::InstantAnswer;

// A unit of 50 ms and a character interval of 500: a dot of 100 ms, a character taken 500 ms after Start or an
// answer and its first flash 50 ms later.
const engine::FlashTiming kTiming = engine::unitTiming(50, 500);
constexpr Millis kFirstFlashAfter = 550;
constexpr std::uint32_t kTimeout = 3000;
// The window system's clock runs this far ahead of the scheduler's.
constexpr std::uint64_t kServerAhead = 7'000'000;

class InstantCopyRun : public ::testing::Test {
protected:
    InstantCopyRun() {
        copy.setAnswerHandler([this](const InstantAnswer& answer) { heard.push_back(answer); });
    }

    void start(const toolkit::CodeText& characters, std::vector<CharacterScore> record = {}) {
        trainer::InstantCopySettings settings;
        settings.timing = kTiming;
        settings.timeoutMs = kTimeout;
        copy.start(characters, std::move(record), settings);
    }
    // Runs until a character is taken and has flashed whole; returns when its last flash ended.
    Millis runToEndOfCharacter() {
        while (!copy.awaiting()) scheduler.advanceToNext(100'000);
        lamp.edges.clear();
        const std::size_t flashes = idealFlashes({*copy.awaiting()}, kTiming, 0).size();
        while (lamp.flashes().size() < flashes) scheduler.advanceToNext(100'000);
        return scheduler.now();
    }
    // A key handled `delay` ms after it went down at `at` on the scheduler's clock.
    void press(toolkit::Code typed, Millis at, Millis delay) {
        scheduler.advance(at + delay - scheduler.now());
        copy.keyPressed(typed, static_cast<std::uint64_t>(at) + kServerAhead);
    }

    toolkit::VirtualScheduler scheduler;
    testing_support::RecordingHost lamp{scheduler};
    std::mt19937 random{20240501};
    trainer::InstantCopy copy{scheduler, lamp, random};
    std::vector<InstantAnswer> heard;
};

TEST_F(InstantCopyRun, FlashesEachCharacterOnItsIdealTimelineWithoutItsCaption) {
    start(U"k");
    scheduler.advance(5000);
    EXPECT_EQ(lamp.flashes(), idealFlashes(U"k", kTiming, kFirstFlashAfter));
    EXPECT_EQ(copy.awaiting(), U'k');
    for (const auto& caption : lamp.captions) EXPECT_TRUE(caption.empty());
}

TEST_F(InstantCopyRun, RecognitionTimeRunsFromTheEndOfTheLastFlashToTheKeysTimeStamp) {
    start(U"k");
    press(U'x', 100, 3);  // before any character: teaches the clock, answers nothing
    EXPECT_TRUE(heard.empty());
    const Millis flashEnd = idealFlashes(U"k", kTiming, kFirstFlashAfter).back().off;
    scheduler.advance(flashEnd - scheduler.now());
    ASSERT_FALSE(lamp.lit);
    press(U'k', flashEnd + 437, 40);  // handled 40 ms late: the time stamp counts
    ASSERT_EQ(heard.size(), 1u);
    // 3 ms more: the quickest key seen was handled 3 ms late, which no clock can tell
    EXPECT_EQ(heard[0], (InstantAnswer{U'k', U'k', 437 + 3}));
    EXPECT_EQ(copy.answers(), heard);
}

TEST_F(InstantCopyRun, AnAnswerRightOrWrongBringsTheNextCharacterOneCharacterIntervalLater) {
    const struct {
        const char* name;
        toolkit::Code typed;
        bool correct;
    } cases[] = {{"right", U'k', true}, {"wrong", U'm', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Millis startedAt = scheduler.now();
        start(U"k");
        lamp.edges.clear();
        heard.clear();
        auto expected = idealFlashes(U"k", kTiming, startedAt + kFirstFlashAfter);
        press(c.typed, expected.back().off + 250, 0);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].correct(), c.correct);
        EXPECT_EQ(heard[0].sent, U'k');  // the right character, for the window to show
        EXPECT_EQ(copy.awaiting(), std::nullopt);
        const Millis answeredAt = scheduler.now();
        scheduler.advance(2000);
        for (const Flash& flash : idealFlashes(U"k", kTiming, answeredAt + kFirstFlashAfter)) expected.push_back(flash);
        EXPECT_EQ(lamp.flashes(), expected);
        copy.stop();
    }
}

TEST_F(InstantCopyRun, NoKeyBeforeTheTimeoutIsAMissAndTheNextCharacterFollows) {
    start(U"k");
    const Millis flashEnd = idealFlashes(U"k", kTiming, kFirstFlashAfter).back().off;
    scheduler.advance(flashEnd + kTimeout - 1);
    EXPECT_TRUE(heard.empty());
    scheduler.advance(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (InstantAnswer{U'k', std::nullopt, std::nullopt}));
    press(U'k', scheduler.now() + 100, 0);  // before the next character is taken: answers nothing
    EXPECT_EQ(heard.size(), 1u);
    scheduler.advance(2000);
    // the next "k" began one character interval after the miss
    EXPECT_EQ(lamp.flashes().back(), idealFlashes(U"k", kTiming, flashEnd + kTimeout + kFirstFlashAfter).back());
}

TEST_F(InstantCopyRun, AKeyDuringTheFlashesAnswersAtOnceInNoTime) {
    start(U"k");
    scheduler.advance(kFirstFlashAfter + 50);  // the first flash of "k" lit
    ASSERT_TRUE(lamp.lit);
    copy.keyPressed(U'k', 0);
    EXPECT_FALSE(lamp.lit);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].recognitionMs, 0);
}

TEST_F(InstantCopyRun, StopLeavesTheCharacterNotYetAnsweredOut) {
    start(U"k");
    scheduler.advance(kFirstFlashAfter + 50);
    copy.stop();
    EXPECT_FALSE(lamp.lit);
    EXPECT_FALSE(copy.running());
    EXPECT_TRUE(copy.answers().empty());
    scheduler.advance(100'000);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(lamp.lit);
}

TEST_F(InstantCopyRun, DrawsTheCharactersThisRunFindsSlowOrWrongMoreOften) {
    // "k" answered right in 400 ms, "m" wrong in 400 ms, "u" right in 1600 ms.
    start(U"kmu");
    std::map<toolkit::Code, int> drawn;
    for (int i = 0; i < 600; ++i) {
        const Millis flashEnd = runToEndOfCharacter();
        const toolkit::Code sent = *copy.awaiting();
        ++drawn[sent];
        press(sent == U'm' ? U'k' : sent, flashEnd + (sent == U'u' ? 1600 : 400), 0);
    }
    EXPECT_EQ(copy.answers().size(), 600u);
    EXPECT_GT(drawn[U'm'], 2 * drawn[U'k']);
    EXPECT_GT(drawn[U'u'], 2 * drawn[U'k']);
}

TEST(InstantCopyDraw, WeighsMissesAndSlownessOfTheRecordAndTheRun) {
    const CharacterScore perfect{U'k', 100, 100, 500.0};
    const struct {
        const char* name;
        std::vector<CharacterScore> record;
        std::vector<InstantAnswer> run;
        double mOverK;  // the weight of "m" over that of "k"
    } cases[] = {
        {"nothing known", {}, {}, 1.0},
        {"the same figures", {perfect, {U'm', 100, 100, 500.0}}, {}, 1.0},
        {"m missed more", {perfect, {U'm', 100, 50, 500.0}}, {}, (1 + 4 * 51 / 102.0) / (1 + 4 / 102.0)},
        {"m twice as slow", {perfect, {U'm', 100, 100, 1000.0}}, {}, 2.0},
        {"m never sent", {perfect}, {}, 3.0 / (1 + 4 / 102.0)},
        {"this run's misses count",
         {perfect, {U'm', 100, 100, 500.0}},
         {{U'm', std::nullopt, std::nullopt}, {U'm', U'k', 500}},
         (1 + 4 * 3 / 104.0) / (1 + 4 / 102.0)},
        {"this run's times count with the record's median",
         {perfect, {U'm', 100, 100, 500.0}},
         {{U'm', U'm', 1500}, {U'm', U'm', 1700}},
         1.0 * (1 + 4 / 104.0) / (1 + 4 / 102.0) * 1500 / 500.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "k", "m" and "u", "u" always timed at 500 ms, so the middle median is known
        std::vector<CharacterScore> record = c.record;
        record.push_back({U'u', 100, 100, 500.0});
        const auto weights = trainer::drawWeights(U"kmu", record, c.run);
        ASSERT_EQ(weights.size(), 3u);
        EXPECT_NEAR(weights[1] / weights[0], c.mOverK, 1e-9);
    }
}

TEST(EventClock, MapsTimeStampsWithTheSmallestDelaySeen) {
    trainer::EventClock clock;
    const struct {
        const char* name;
        std::uint64_t stamp;
        Millis handled;
        Millis happened;
    } events[] = {
        {"the first: no delay known", 1'000'000, 500, 500},
        {"handled 30 ms late", 1'000'100, 630, 600},
        {"handled sooner than any: a better estimate", 1'000'200, 690, 690},
        {"then counted with it", 1'000'300, 800, 790},
        {"no time stamp: when handled", 0, 900, 900},
        {"a clock that jumped back: afresh", 200, 1000, 1000},
        {"and on from there", 300, 1105, 1100},
        {"a time stamp after its handling: the clock jumped ahead", 5'000'000, 1200, 1200},
        {"and on from there", 5'000'100, 1310, 1300},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(clock.happenedAt(e.stamp, e.handled), e.happened);
    }
}

}  // namespace
