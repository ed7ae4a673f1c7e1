// Whole exchanges on the virtual clock, both ways: the program's signals and the times it sends them, the
// transcript, and how the program answers a missed T, an erase and a request to repeat.
#include "exchange/exchange.h"

#include <gtest/gtest.h>

#include <vector>

#include "exchange/messages.h"
#include "exchange_fixture.h"

namespace {

using exchange::Role;
using exchange::State;
using exchange::Station;
using exchange::TranscriptLine;
using exchange_testing::ExchangeFixture;
using exchange_testing::Signal;

// Receiving blind: the transcript as shown, read at each of its changes.
struct BlindReadingTest : testing::Test, ExchangeFixture {
    void transcriptChanged() override {
        shownNow.clear();
        for (const TranscriptLine& line : exchange.transcript()) shownNow += exchange.shown(line) + U'\n';
        if (exchange.covering()) {
            for (const std::u32string_view word : {U"REQUIRE", U"PILOT", U"DLQR"}) {
                EXPECT_EQ(shownNow.find(word), std::u32string::npos)
                    << scheduler.now() << " ms: " << toolkit::bytesFromCodes(shownNow);
            }
        }
        ++changes;
    }
    std::u32string shownNow;
    int changes = 0;
};

struct ExchangeTest : testing::Test, ExchangeFixture {};

TEST_F(ExchangeTest, ReceivingTheProgramCallsUntilAnsweredThenSendsItsIdentityTheTextAndTheEnding) {
    exchange.start(setup(Role::Receiving));
    at(3000);  // the second call is on the lamp
    key(U"ttt");
    at(4500);
    key(U"t");
    at(5500);
    key(U"t");
    at(6200);
    key(U"t");
    at(6500);
    EXPECT_EQ(exchange.state(), State::Ending);
    key(U"r");
    EXPECT_EQ(exchange.state(), State::Copy);
    at(60'000);

    // The call takes 800 ms and is made again after a pause of 2 s; the identity follows the call the answer came in;
    // each word is sent at its T.
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{0, U"aa aa aa"},
                                                  {2800, U"aa aa aa"},
                                                  {3600, U"de dlqr"},
                                                  {4500, U"require"},
                                                  {5500, U"pilot"},
                                                  {6200, U"+"}}));
    // Until the copy is checked, the words show by their place and the identity by name.
    const std::vector<TranscriptLine> transcript = {
        {0, Station::Program, U"AA AA AA", U"AA AA AA"},
        {2800, Station::Program, U"AA AA AA", U"AA AA AA"},
        {3000, Station::Learner, U"TTT"},
        {3600, Station::Program, U"DE DLQR", U"DE identity"},
        {4500, Station::Learner, U"T"},
        {4500, Station::Program, U"REQUIRE", U"word 1"},
        {5500, Station::Learner, U"T"},
        {5500, Station::Program, U"PILOT", U"word 2"},
        {6200, Station::Learner, U"T"},
        {6200, Station::Program, U"AR", U"AR"},
        {6500, Station::Learner, U"R"},
    };
    EXPECT_EQ(exchange.transcript(), transcript);
    EXPECT_TRUE(exchange.covering());

    const trainer::CopyCheck& check = exchange.checkCopy(U"REQUIRE PILOR");
    EXPECT_FALSE(exchange.covering());
    for (const TranscriptLine& line : exchange.transcript()) EXPECT_EQ(exchange.shown(line), line.text);
    EXPECT_EQ(check.editDistance, 1u);
    EXPECT_EQ(check.charactersSent, 13u);
    EXPECT_EQ(exchange.state(), State::Done);
    ASSERT_TRUE(exchange.check());
    EXPECT_EQ(exchange.check()->editDistance, 1u);
    EXPECT_EQ(states, (std::vector<State>{State::Calling, State::Identity, State::Text, State::Ending, State::Copy,
                                          State::Done}));
}

TEST_F(ExchangeTest, ReceivingASignalLeftUnansweredIsSentAgainAfterThePauseCountedFromTheLearnersLastWord) {
    exchange.start(setup(Role::Receiving));
    at(1000);
    key(U"ttt");  // answered between two calls: the identity at once, 1000 to 1700
    at(1700 + 5000);
    // No T: the identity again when the wait of 5 s is over.
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{0, U"aa aa aa"}, {1000, U"de dlqr"}, {6700, U"de dlqr"}}));
    at(7500);
    key(U"t");  // "require", 7500 to 8200
    at(9000);
    key(U"xyz");  // asks for nothing: the wait starts afresh from here
    at(9000 + 4999);
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{7500, U"require"}}));
    at(9000 + 5000);
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{14'000, U"require"}}));
    at(15'000);
    key(U"t");  // "pilot", 15000 to 15500
    at(16'000);
    key(U"t");  // AR, 16000 to 16100; no R
    at(16'100 + 5000);
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{15'000, U"pilot"}, {16'000, U"+"}, {21'100, U"+"}}));
    EXPECT_EQ(exchange.state(), State::Ending);
}

TEST_F(ExchangeTest, ReceivingTheLearnerKeyingOverTheProgramsSignalIsNotRead) {
    exchange.start(setup(Role::Receiving));
    at(1000);
    key(U"ttt");
    at(1000);
    key(U"t");  // the identity is on the lamp from 1000 to 1700
    at(8000);
    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{0, U"aa aa aa"}, {1000, U"de dlqr"}, {6700, U"de dlqr"}}));
}

// The learner asks for a repeat while "charlie" waits for its T; every word sent after is acknowledged at once, up
// to the ending.
TEST_F(ExchangeTest, ReceivingARequestToRepeatSendsTheWordsItNamesThenGoesOnWhereTheTextStood) {
    const struct {
        const char* name;
        std::u32string request;
        toolkit::Millis firstAfter;  // from the request to the first word sent again
        std::vector<toolkit::CodeText> sent;
    } cases[] = {
        {"RPT alone, after the pause", U"rpt", 2000, {U"charlie", U"delta", U"+"}},
        {"RPT WA", U"rpt wa alpha", 0, {U"bravo", U"charlie", U"delta", U"+"}},
        {"WA without RPT", U"wa bravo", 0, {U"charlie", U"delta", U"+"}},
        {"WB", U"rpt wb charlie", 0, {U"bravo", U"charlie", U"delta", U"+"}},
        {"AA after the identity", U"rpt aa dlqr", 0, {U"alpha", U"bravo", U"charlie", U"delta", U"+"}},
        {"AB", U"rpt ab charlie", 0, {U"alpha", U"bravo", U"charlie", U"delta", U"+"}},
        {"BN", U"rpt bn alpha charlie", 0, {U"bravo", U"charlie", U"delta", U"+"}},
        {"a word not sent yet", U"rpt wa delta", 5000, {U"charlie", U"delta", U"+"}},
        {"a word not in the text", U"rpt wa zulu", 5000, {U"charlie", U"delta", U"+"}},
        {"T after WA is the word it names", U"rpt wa t", 5000, {U"charlie", U"delta", U"+"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFixture f;
        f.exchange.start(f.setup(Role::Receiving, U"alpha bravo charlie delta"));
        const auto answerEach = [&f](int signals) {
            for (int i = 0; i < signals; ++i) {
                f.scheduler.advance(2000);
                f.key(U"t");
            }
        };
        f.scheduler.advance(1000);
        f.key(U"ttt");
        answerEach(3);  // identity, alpha, bravo
        f.scheduler.advance(1000);
        ASSERT_EQ(f.takeTexts().back(), U"charlie");
        const toolkit::Millis requestAt = f.scheduler.now();
        f.key(c.request);
        f.scheduler.advance(c.firstAfter);
        ASSERT_EQ(f.signals.size(), 1u);
        EXPECT_EQ(f.signals[0].at, requestAt + c.firstAfter);
        answerEach(static_cast<int>(c.sent.size()) - 1);
        EXPECT_EQ(f.takeTexts(), c.sent);
    }
}

TEST_F(ExchangeTest, SendingTheProgramAnswersTheCallAcknowledgesEachWordAsksAgainForOneNotMadeOutAndAnswersAnErase) {
    exchange.start(setup(Role::Sending));
    at(1000);
    key(U"aa");
    at(1200);
    key(U"aa");  // still calling: the answer is on the lamp
    at(2000);
    key(U"de");
    at(2500);
    key(U"kilo");
    at(3000);
    key(U"requ?re");
    at(4500);
    key(U"require");
    at(5000);
    key(U"pil#");  // an erase in the word
    at(6000);
    key(U"pilot");
    at(7000);
    key(U"+");
    EXPECT_EQ(exchange.state(), State::Ending);
    at(7100);
    EXPECT_EQ(exchange.state(), State::Done);

    EXPECT_EQ(takeSignals(), (std::vector<Signal>{{1000, U"tttt"},
                                                  {2500, U"t"},
                                                  {3000, U"rpt wa kilo"},
                                                  {4500, U"t"},
                                                  {5000, U"eeeeeeee"},
                                                  {6000, U"t"},
                                                  {7000, U"r"}}));
    const std::vector<TranscriptLine> transcript = {
        {1000, Station::Learner, U"AA"},           {1000, Station::Program, U"TTTT"},
        {1200, Station::Learner, U"AA DE KILO"},   {2500, Station::Program, U"T"},
        {3000, Station::Learner, U"REQU*RE"},      {3000, Station::Program, U"RPT WA KILO"},
        {4500, Station::Learner, U"REQUIRE"},      {4500, Station::Program, U"T"},
        {5000, Station::Learner, U"PIL EEEEEEEE"}, {5000, Station::Program, U"EEEEEEEE"},
        {6000, Station::Learner, U"PILOT"},        {6000, Station::Program, U"T"},
        {7000, Station::Learner, U"AR"},           {7000, Station::Program, U"R"},
    };
    EXPECT_EQ(exchange.transcript(), transcript);
    EXPECT_EQ(exchange.receivedText(), U"require pilot");
    ASSERT_TRUE(exchange.check());
    EXPECT_EQ(exchange.check()->accuracyPercent, 100.0);
}

// The learner's whole keying at once, each word a second apart; the program's replies in order and what it kept.
TEST_F(ExchangeTest, SendingWhatTheProgramRepliesAndKeeps) {
    const struct {
        const char* name;
        std::u32string keying;
        std::vector<toolkit::CodeText> replies;
        std::u32string received;
        State state;
    } cases[] = {
        {"no identity", U"aa require pilot ar", {U"tttt", U"t", U"t", U"r"}, U"require pilot", State::Done},
        {"an erase after a word takes that word back",
         U"aa de kilo require pilot # pilot +",
         {U"tttt", U"t", U"t", U"t", U"eeeeeeee", U"t", U"r"},
         U"require pilot",
         State::Done},
        {"an erase keyed as letters", U"aa require eeeeeeee", {U"tttt", U"t", U"eeeeeeee"}, U"", State::Text},
        {"the first word not made out, with no identity", U"aa p?lot", {U"tttt", U"rpt"}, U"", State::Text},
        {"the identity not made out", U"aa de k?lo", {U"tttt", U"rpt wa de"}, U"", State::Identity},
        {"a word before the call", U"pilot aa", {U"tttt"}, U"", State::Identity},
        {"an ending with no text", U"aa de kilo ar", {U"tttt", U"t", U"r"}, U"", State::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFixture f;
        f.exchange.start(f.setup(Role::Sending));
        for (const toolkit::CodeText& word : exchange::wordsOf(c.keying)) {
            f.scheduler.advance(2000);
            f.key(word);
        }
        f.scheduler.advance(2000);
        EXPECT_EQ(f.takeTexts(), c.replies);
        EXPECT_EQ(f.exchange.receivedText(), c.received);
        EXPECT_EQ(f.exchange.state(), c.state);
    }
}

TEST_F(ExchangeTest, StopEndsTheExchangeWhereItStands) {
    exchange.start(setup(Role::Receiving));
    at(500);
    exchange.stop();
    at(60'000);
    EXPECT_EQ(takeTexts(), (std::vector<toolkit::CodeText>{U"aa aa aa"}));
    EXPECT_EQ(exchange.state(), State::Idle);
    EXPECT_EQ(exchange.transcript().size(), 1u);
}

TEST_F(BlindReadingTest, ReceivingTheTranscriptNamesTheShipsSignalsWithoutTheirWordsUntilTheCopyIsChecked) {
    exchange.start(setup(Role::Receiving));
    // The call's three AA show once its 800 ms of flashes have ended.
    at(400);
    EXPECT_EQ(shownNow, U"...\n");
    at(1000);
    key(U"ttt");  // the identity, 1000 to 1700
    at(1500);
    EXPECT_EQ(exchange.shown(exchange.transcript().back()), U"...");
    at(1800);
    EXPECT_EQ(exchange.shown(exchange.transcript().back()), U"DE identity");
    key(U"t");  // REQUIRE, 1800 to 2500
    EXPECT_EQ(exchange.shown(exchange.transcript().back()), U"word 1");
    at(2600);
    key(U"rpt");  // alone: after the pause, REQUIRE again, 4600 to 5300
    at(5400);
    key(U"t");  // PILOT, 5400 to 5900
    at(6000);
    key(U"t");  // AR, 6000 to 6100
    at(6050);
    EXPECT_EQ(exchange.shown(exchange.transcript().back()), U"...");
    at(6200);
    key(U"r");
    ASSERT_EQ(exchange.state(), State::Copy);
    EXPECT_EQ(toolkit::bytesFromCodes(shownNow),
              "AA AA AA\nTTT\nDE identity\nT\nword 1\nRPT\nword 1\nT\nword 2\nT\nAR\nR\n");
    const int changesBefore = changes;

    exchange.checkCopy(U"REQUIRE PILOT");
    EXPECT_GT(changes, changesBefore);
    EXPECT_EQ(toolkit::bytesFromCodes(shownNow),
              "AA AA AA\nTTT\nDE DLQR\nT\nREQUIRE\nRPT\nREQUIRE\nT\nPILOT\nT\nAR\nR\n");
}

}  // namespace
