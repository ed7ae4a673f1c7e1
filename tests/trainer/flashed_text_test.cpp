// The copy check against the lamp on the virtual clock: only characters whose flashes have all ended count as sent.
#include "trainer/flashed_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/programmes.h"
#include "support/recording_host.h"
#include "support/timeline.h"
#include "trainer/copy_check.h"

namespace {

using testing_support::EngineFixture;

constexpr std::int32_t u = 10;
constexpr std::uint32_t k = 50;

std::string patternOf(toolkit::Code code) {
    for (const auto& entry : engine::kPatterns) {
        if (entry.code == code) return std::string(entry.pattern);
    }
    return "#";
}

std::u32string withoutSpaces(std::u32string text) {
    std::erase(text, U' ');
    return text;
}

// Runs until the given number of flashes has begun.
void runUntilFlashLit(EngineFixture& f, std::size_t flashes) {
    while (f.host.flashes().size() + (f.host.lit ? 1 : 0) < flashes && f.scheduler.advanceToNext(10'000'000)) {
    }
}

class FlashedText : public ::testing::Test, public EngineFixture {
protected:
    // The letters of the memo whose flashes the timeline shows complete, read from the lamp's edges alone.
    std::u32string lettersSeenOnTheLamp() const {
        const std::u32string letters = withoutSpaces(host.memo);
        const auto read = testing_support::readMorse(host.flashes(), u);
        std::size_t complete = 0;
        while (complete < read.size() && read[complete] == patternOf(letters[complete])) ++complete;
        return letters.substr(0, complete);
    }
    void runUntilLit(std::size_t flashes) { runUntilFlashLit(*this, flashes); }

    trainer::FlashedText flashed{engine};
};

TEST_F(FlashedText, PartWayThroughADrillOnlyFinishedCharactersCount) {
    host.memo = U"abcde fghij klmno";
    start(u, k);
    std::size_t stepsWithACharacterInFlight = 0;
    while (!idle() && scheduler.advanceToNext(10'000'000)) {
        const std::u32string seen = lettersSeenOnTheLamp();
        ASSERT_EQ(withoutSpaces(flashed.text()), seen) << "at " << scheduler.now();
        stepsWithACharacterInFlight += withoutSpaces(engine.sentText()).size() > seen.size();
    }
    EXPECT_GT(stepsWithACharacterInFlight, 0u);
    EXPECT_EQ(flashed.text(), U"abcde fghij klmno");
}

TEST_F(FlashedText, TheCheckPartWayScoresWhatTheLampFinished) {
    host.memo = U"abcde fghij klmno";
    start(u, k);
    runUntilLit(2 + 4 + 4 + 3 + 1 + 4 + 3 + 1);  // "abcde fg" flashed, the first flash of "h" lit
    ASSERT_EQ(engine.sentText(), U"abcde fgh");
    EXPECT_EQ(flashed.text(), U"abcde fg");

    const auto check = trainer::checkCopy(flashed.text(), U"ABXDE FG");
    EXPECT_EQ(check.charactersSent, 8u);
    EXPECT_EQ(check.editDistance, 1u);
    EXPECT_DOUBLE_EQ(*check.accuracyPercent, 87.5);
}

TEST_F(FlashedText, AHaltedOrStoppedTextCountsOnlyWhatWasSent) {
    struct Case {
        const char* name;
        std::u32string memo;
        std::size_t stopAtFlash;  // Stop once this flash is lit; 0 runs until sending halts
        std::u32string flashed;
        std::size_t charactersSent;
    };
    const Case cases[] = {
        {"halted at \"!\"", U"ab!cd", 0, U"ab", 2},
        {"halted at a line break, which reads as a word break", U"ab\r\ncd", 0, U"ab ", 2},
        {"halted at a tab", U"a b\tcd", 0, U"a b", 3},
        {"an unknown flash is sent", U"a#b", 0, U"a#b", 3},
        {"stopped in the middle of \"c\"", U"abc", 2 + 4 + 2, U"ab", 2},
        {"stopped in the middle of the first character", U"abc", 1, U"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        trainer::FlashedText text(f.engine);
        f.host.memo = c.memo;
        f.start(u, k);
        if (c.stopAtFlash == 0) {
            f.runUntilHalt();
        } else {
            runUntilFlashLit(f, c.stopAtFlash);
            f.engine.stopSending();
        }
        EXPECT_EQ(text.text(), c.flashed);
        // A learner who copies the whole memo is scored on what was sent: all of it right, the rest extra.
        const auto check = trainer::checkCopy(text.text(), c.memo);
        EXPECT_EQ(check.charactersSent, c.charactersSent);
        const auto correct = std::count_if(check.alignment.begin(), check.alignment.end(),
                                           [](const auto& pair) { return pair.mark == trainer::Mark::Correct; });
        EXPECT_EQ(static_cast<std::size_t>(correct), c.charactersSent);
        EXPECT_EQ(check.editDistance, trainer::normalise(c.memo).size() - c.charactersSent);
    }
}

TEST_F(FlashedText, StartAfterAStopMidCharacterBeginsAfresh) {
    host.memo = U"ee";
    start(u, k);
    runUntilLit(2);
    engine.stopSending();
    EXPECT_EQ(flashed.text(), U"e");
    start(u, k);
    EXPECT_EQ(flashed.text(), U"");
    runUntilHalt();
    EXPECT_EQ(flashed.text(), U"ee");
}

}  // namespace
