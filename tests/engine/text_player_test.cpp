// The text player: stepping through the memo, halting, resuming and looping.
#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/texts.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;
using testing_support::Flash;
using testing_support::groupLines;
using testing_support::readMorse;
using Morse = std::vector<std::string>;

constexpr std::int32_t u = 10;
constexpr std::uint32_t k = 60;

class TextPlayer : public ::testing::Test, public EngineFixture {
protected:
    Morse sent() const { return readMorse(host.flashes(), u); }
    // What the transceiver's kick does to a halted player.
    void kick() {
        engine.startSending();
        runUntilHalt();
    }
};

TEST_F(TextPlayer, WordSpaceThenHalt) {
    host.memo = U"e e";
    start(120, 720);
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].on, 840);
    EXPECT_EQ(flashes[1].on - flashes[0].off, 2 * 720 + 2 * 120);  // character gap and word gap
    EXPECT_EQ(host.captions.size(), 4u);                           // "e", " ", "e", then the end of the text
    EXPECT_EQ(host.captions.back(), U"");
    EXPECT_TRUE(idle());
}

TEST_F(TextPlayer, EmptyMemoHaltsAtTheFirstStep) {
    start(u, k);
    runUntilHalt();
    EXPECT_TRUE(host.edges.empty());
    EXPECT_EQ(host.captions.size(), 1u);
    EXPECT_EQ(engine.position(), 0);
}

TEST_F(TextPlayer, InitialMemoSendsTheSpaceAndHaltsAtTheLineBreak) {
    host.memo = U" \r\n";
    start(u, k);
    runUntilHalt();
    EXPECT_TRUE(host.edges.empty());
    EXPECT_EQ(host.captions, (std::vector<toolkit::CodeText>{U" ", U"\r"}));
}

TEST_F(TextPlayer, ClearingWhileSendingFinishesTheCharacterThenHalts) {
    host.memo = U"ooo";
    start(u, k);
    scheduler.advance(k + 2 * u);  // the first "o" is lit
    host.memo.clear();
    runUntilHalt();
    EXPECT_EQ(sent(), (Morse{"---"}));
    EXPECT_EQ(engine.position(), 0);
    host.memo = U"e";  // typed afterwards: sent from its first character
    kick();
    EXPECT_EQ(sent(), (Morse{"---", "."}));
}

TEST_F(TextPlayer, EditsWhileSendingChangeWhatFollows) {
    host.memo = U"eeee";
    start(u, k);
    scheduler.advance(k + u);  // "e" at position 1 is being sent
    host.memo = U"etttt";      // typed over the rest
    scheduler.advance(1);
    host.memo = U"xetttt";  // inserted before the position: the next step reads what slid under it
    runUntilHalt();
    EXPECT_EQ(sent(), (Morse{".", ".", "-", "-", "-", "-"}));
}

TEST_F(TextPlayer, LoopRules) {
    struct Case {
        const char32_t* text;
        Morse firstSeven;
    };
    const std::vector<Case> cases = {
        {U"sos", {"...", "---", "...", "...", "---", "...", "..."}},
        {U"ab\r\n", {".-", "-...", ".-", "-...", ".-", "-...", ".-"}},
        {U"e", {".", ".", ".", ".", ".", ".", "."}},
        {U"et ", {".", "-", ".", "-", ".", "-", "."}},  // the final space is sent: a word gap, then "e" again
        {U"abc\r\n\r\n", {".-", "-...", "-.-.", ".-", "-...", "-.-.", ".-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toolkit::bytesFromCodes(c.text));
        EngineFixture f;
        f.host.memo = c.text;
        f.engine.setLoop(true);
        f.start(u, k);
        f.scheduler.advance(200'000);
        auto morse = readMorse(f.host.flashes(), u);
        ASSERT_GE(morse.size(), 7u);
        morse.resize(7);
        EXPECT_EQ(morse, c.firstSeven);
    }
}

TEST_F(TextPlayer, LoopStillHaltsAtTheFirstLineBreakOfSeveralLines) {
    host.memo = U"ab\r\ncd\r\n";
    engine.setLoop(true);
    start(u, k);
    runUntilHalt();
    EXPECT_EQ(sent(), (Morse{".-", "-..."}));
    EXPECT_EQ(engine.position(), 3);
}

TEST_F(TextPlayer, UncheckingLoopEndsTheWrapAtTheEndOfThePass) {
    host.memo = U"ee";
    engine.setLoop(true);
    start(u, k);
    scheduler.advance(3 * (k + 4 * u));  // well into the second pass
    engine.setLoop(false);
    runUntilHalt();
    const auto flashes = host.flashes().size();
    EXPECT_EQ(flashes % 2, 0u);
    EXPECT_GE(flashes, 4u);
}

TEST_F(TextPlayer, LoopOffHaltsAtLineBreakAndTextAppendedLaterIsSentWhole) {
    host.memo = U"abc\r\n";
    start(u, k);
    runUntilHalt();
    EXPECT_EQ(sent(), (Morse{".-", "-...", "-.-."}));
    for (int i = 0; i < 20; ++i) kick();  // the transceiver keeps kicking while nothing arrives
    EXPECT_EQ(sent().size(), 3u);
    host.memo = U"abcd\r\n";  // the last line grew
    kick();
    EXPECT_EQ(sent().back(), "-..");
    host.memo = U"abcd\r\nef\r\n";  // a new line arrived: a pause at the line break, then the new line
    kick();
    kick();
    kick();
    EXPECT_EQ(sent(), (Morse{".-", "-...", "-.-.", "-..", ".", "..-."}));
}

TEST_F(TextPlayer, PastTheEndWaitsForTheFirstNewCharacter) {
    host.memo = U"ab";
    start(u, k);
    runUntilHalt();
    for (int i = 0; i < 10; ++i) kick();
    EXPECT_EQ(engine.position(), 2);
    host.memo = U"abcd";
    kick();
    EXPECT_EQ(sent(), (Morse{".-", "-...", "-.-.", "-.."}));
}

TEST_F(TextPlayer, PositionsBeyondTenThousandAreSent) {
    host.memo = toolkit::CodeText(10'005, U'e');
    host.memo[10'002] = U't';  // position 10,003
    start(1, 2);
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 10'005u);
    EXPECT_EQ(flashes[10'002].off - flashes[10'002].on, 6);
    EXPECT_EQ(host.captions.at(10'002), U"t");
    EXPECT_EQ(engine.position(), 10'005);
}

TEST_F(TextPlayer, UppercaseTypedAfterStartIsSentAsItsLetter) {
    host.memo = U"aA\u00C6";
    start(u, k);
    runUntilHalt();
    EXPECT_EQ(sent(), (Morse{".-", ".-", ".-.-"}));
    EXPECT_EQ(host.captions[1], U"A");
}

constexpr std::size_t kEightMegabytes = 8u << 20;

TEST_F(TextPlayer, AStepReadsTheSameFewCodesWhateverTheMemoSize) {
    // "paris paris" and the next line, then text up to the memo's size; sending halts at the first line break.
    std::vector<std::int64_t> reads;
    std::vector<std::vector<Flash>> flashes;
    for (const std::size_t size : {std::size_t{1} << 10, kEightMegabytes}) {
        SCOPED_TRACE(size);
        EngineFixture f;
        f.host.memo = U"paris paris\r\n";
        while (f.host.memo.size() < size) f.host.memo += groupLines(1000);
        f.host.memo.resize(size);
        f.start(u, k);
        f.runUntilHalt();
        EXPECT_EQ(readMorse(f.host.flashes(), u),
                  (Morse{".--.", ".-", ".-.", "..", "...", ".--.", ".-", ".-.", "..", "..."}));
        EXPECT_EQ(f.engine.position(), 12);
        reads.push_back(f.host.memoReads);
        flashes.push_back(f.host.flashes());
    }
    // Each step reads its character and the next; the last "s" and the CR also read on to the text after CR LF.
    EXPECT_EQ(reads[0], 10 * 2 + 4 + 3);
    EXPECT_EQ(reads[1], reads[0]);
    EXPECT_EQ(flashes[1], flashes[0]);
}

TEST_F(TextPlayer, FastestTimingDecodesExactlyBeforeEightMegabytesOfLineBreaks) {
    // The end of the text is a line break with nothing but line breaks after it, however many there are.
    std::vector<std::vector<Flash>> flashes;
    for (const std::size_t breaks : {std::size_t{1}, kEightMegabytes / 2}) {
        SCOPED_TRACE(breaks);
        EngineFixture f;
        toolkit::CodeText tail = U"\r\n";
        while (tail.size() < 2 * breaks) tail += tail;
        tail.resize(2 * breaks);
        f.host.memo = U"paris paris" + tail;
        f.engine.setLoop(true);
        f.start(u, k);
        while (readMorse(f.host.flashes(), u).size() <= 20) f.scheduler.advanceToNext(1'000'000);
        const Morse paris{".--.", ".-", ".-.", "..", "..."};
        Morse expected;
        for (int word = 0; word < 4; ++word) expected.insert(expected.end(), paris.begin(), paris.end());
        Morse morse = readMorse(f.host.flashes(), u);
        morse.resize(20);
        EXPECT_EQ(morse, expected);
        f.engine.setLoop(false);
        f.runUntilHalt();
        EXPECT_EQ(f.engine.position(), 11);
        flashes.push_back(f.host.flashes());
    }
    EXPECT_EQ(flashes[1], flashes[0]);
}

// A memo that keeps where its text ends, as the control panel does, is asked that once the codes after a position
// read as two line breaks: a step before millions of them reads a few codes, not the run.
TEST(TextPlayerEnd, AStepBeforeARunOfLineBreaksAsksTheMemoWhereItsTextEnds) {
    struct KeepingHost : testing_support::RecordingHost {
        using RecordingHost::RecordingHost;
        std::int32_t memoContentEnd() const override {
            ++asked;
            return 5;  // just after "paris"
        }
        mutable int asked = 0;
    };
    toolkit::VirtualScheduler scheduler;
    KeepingHost host(scheduler);
    host.memo = U"paris";
    for (int line = 0; line < 3'999'997; ++line) host.memo += U"\r\n";  // up to the bound
    engine::SignalEngine engine(scheduler, host, host);
    engine.startSending();
    engine.setUnitTime(u);
    engine.setCharacterInterval(k);
    while (!engine.isIdle() && scheduler.advanceToNext(1'000'000)) {
    }
    EXPECT_EQ(readMorse(host.flashes(), u), (Morse{".--.", ".-", ".-.", "..", "..."}));
    EXPECT_EQ(engine.position(), 5);  // the end of the text: what is appended later is sent from its first character
    EXPECT_GT(host.asked, 0);
    EXPECT_LT(host.memoReads, 100);
}

}  // namespace
