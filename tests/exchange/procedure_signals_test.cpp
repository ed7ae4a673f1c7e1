// The procedure signals beyond the call, DE, T, RPT and AR, on the virtual clock: AS from either station, K, CS, YU
// before code groups, and C, N and RQ, which the ship refuses after a single-letter signal with the Code's reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/messages.h"
#include "exchange_fixture.h"
#include "trainer/signals.h"

namespace {

using exchange::ExchangeSetup;
using exchange::Role;
using exchange::State;
using exchange::Station;
using exchange::TranscriptLine;
using exchange_testing::ExchangeFixture;
using exchange_testing::Signal;

// One moment of keying, shared by the receiving table and the ship's AS test at the end. A list of
// steps must run in rising time, because the virtual clock only goes forward.
struct Step {
    // Counted in milliseconds from the start of the exchange, not from the step before: 60'000 is
    // one minute in.
    toolkit::Millis at;
    // May hold several words, such as "de kilo", keyed at the same instant. An empty text only
    // moves the clock: the step at 7300 lets a signal due at 7200 go out unprompted.
    std::u32string keyed;
};

// Receiving "require pilot" (or two code groups): the call at 0 to 800, TTT keyed at 1000 brings DE DLQR at 1000 to
// 1700, and T at 2000 the signal after the identity. The lamp takes 100 ms a code.
TEST(ProcedureSignals, ReceivingWhatTheShipSendsForEachProcedure) {
    // With the question on, the T keyed at 2000 brings CS where the first word would have come.
    const auto withIdentityQuestion = [](ExchangeSetup& s) { s.askIdentity = true; };
    const auto withCodeGroups = [](ExchangeSetup& s) {
        s.codeGroups = true;
        // The flag alone leaves the fixture's words in place, so the message is replaced too. YU
        // comes ahead of the groups and needs its own T, which is why two groups take three
        // acknowledgements before AR.
        s.message = U"v w";
    };
    // Words are counted from 0, so 1 puts the AS before the second. AS is on the lamp from 3000 to
    // 3200, and the held word follows 3 s later, at 6200. A T at 4000 starts those 3 s again,
    // which makes it 7000.
    const auto withShipWait = [](ExchangeSetup& s) { s.waitBefore = 1; };
    const struct {
        const char* name;
        std::function<void(ExchangeSetup&)> setup;
        std::vector<Step> steps;   // after TTT at 1000 and T at 2000; "" keys nothing
        // Times are when a signal starts on the lamp. AR is written "+" here because it goes out
        // as one code, so it takes 100 ms, not 200.
        std::vector<Signal> sent;  // after the call and the identity
        // Read 4 s after the last step: Ending means AR is out and no R has come, Identity that CS
        // is still open. An unanswered YU already counts as Text.
        State state;
    } cases[] = {
        {"the learner's AS holds the word until their next signal",
         [](ExchangeSetup&) {},
         {{3000, U"as"}, {60'000, U"t"}, {61'000, U"t"}},
         {{2000, U"require"}, {60'000, U"pilot"}, {61'000, U"+"}},
         State::Ending},
        {"after AS, a signal that answers nothing starts the wait again",
         [](ExchangeSetup&) {},
         {{3000, U"as"}, {10'000, U"xyz"}, {16'000, U"t"}},
         {{2000, U"require"}, {15'000, U"require"}, {16'000, U"pilot"}},
         State::Text},
        {"K after AS: the word again at once",
         [](ExchangeSetup&) {},
         {{3000, U"as"}, {9000, U"k"}},
         {{2000, U"require"}, {9000, U"require"}},
         State::Text},
        {"the ship's AS before the second word, 3 s after its flashes",
         withShipWait,
         {{3000, U"t"}, {7000, U"t"}},
         {{2000, U"require"}, {3000, U"as"}, {6200, U"pilot"}, {7000, U"+"}},
         State::Ending},
        {"a T during the ship's wait answers nothing",
         withShipWait,
         {{3000, U"t"}, {4000, U"t"}},
         {{2000, U"require"}, {3000, U"as"}, {7000, U"pilot"}},
         State::Text},
        {"K ends the ship's wait at once",
         withShipWait,
         {{3000, U"t"}, {4000, U"k"}},
         {{2000, U"require"}, {3000, U"as"}, {4000, U"pilot"}},
         State::Text},
        {"CS answered with DE and an identity: T, then the text",
         withIdentityQuestion,
         {{3000, U"de kilo"}, {4000, U"t"}},
         {{2000, U"cs"}, {3000, U"t"}, {3100, U"require"}, {4000, U"pilot"}},
         State::Text},
        {"CS answered without DE, or with a procedure signal for the identity: CS again",
         withIdentityQuestion,
         {{3000, U"kilo"}, {4000, U"de t"}, {5000, U"de as"}, {6000, U"de kilo"}},
         {{2000, U"cs"}, {3000, U"cs"}, {4000, U"cs"}, {5000, U"cs"}, {6000, U"t"}, {6100, U"require"}},
         State::Text},
        {"CS unanswered: CS again after the wait",
         withIdentityQuestion,
         {{7300, U""}},
         {{2000, U"cs"}, {7200, U"cs"}},
         State::Identity},
        {"RPT after CS: CS again after the request pause",
         withIdentityQuestion,
         {{3000, U"rpt"}},
         {{2000, U"cs"}, {5000, U"cs"}},
         State::Identity},
        {"YU before code groups, each acknowledged",
         withCodeGroups,
         {{3000, U"t"}, {4000, U"t"}, {5000, U"t"}},
         {{2000, U"yu"}, {3000, U"v"}, {4000, U"w"}, {5000, U"+"}},
         State::Ending},
        {"YU unanswered: YU again after the wait",
         withCodeGroups,
         {{7300, U""}},
         {{2000, U"yu"}, {7200, U"yu"}},
         State::Text},
        {"CS, then YU",
         [&](ExchangeSetup& s) {
             // The two set different fields, so they combine in either order. The exchange then
             // asks CS first and sends YU only after the identity has had its T.
             withIdentityQuestion(s);
             withCodeGroups(s);
         },
         {{3000, U"de kilo"}, {4000, U"t"}},
         {{2000, U"cs"}, {3000, U"t"}, {3100, U"yu"}, {4000, U"v"}},
         State::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFixture f;
        // The case changes the setup before the start, since the call goes to the lamp at 0, as
        // soon as the exchange starts.
        ExchangeSetup setup = f.setup(Role::Receiving);
        c.setup(setup);
        f.exchange.start(setup);
        f.at(1000);
        f.key(U"ttt");
        f.at(2000);
        f.key(U"t");
        for (const Step& step : c.steps) {
            f.at(step.at);
            f.key(step.keyed);
        }
        // Long enough for a held word to come out, yet short of the 5 s after which an unanswered
        // signal is repeated. With CS repeated at 7200 to 7400, the clock stops at 11'300 and a
        // third CS would be due at 12'400.
        f.at(f.scheduler.now() + 4000);  // less than a wait after the last signal
        std::vector<Signal> sent = f.takeSignals();
        // Stops the test before the two indexed reads and the erase below, which need at least two
        // signals.
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[0], (Signal{0, U"aa aa aa"}));
        EXPECT_EQ(sent[1], (Signal{1000, U"de dlqr"}));
        sent.erase(sent.begin(), sent.begin() + 2);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(f.exchange.state(), c.state);
    }
}

// Receiving blind with every procedure signal: the groups by their place, each procedure signal and its meaning from
// the table once read, and everything in full once the copy is checked.
TEST(ProcedureSignals, ReceivingTheTranscriptNamesTheNewSignalsAndTheirMeaningsOnceRead) {
    // All three options at once fix the ship's order: CS, T, YU, the first group, AS, the second
    // group, AR. YU is not counted as a word, so the wait falls between the groups.
    ExchangeFixture f;
    ExchangeSetup setup = f.setup(Role::Receiving, U"v w");
    setup.askIdentity = true;
    setup.codeGroups = true;
    setup.waitBefore = 1;
    f.exchange.start(setup);
    f.at(1000);
    f.key(U"ttt");
    f.at(2000);
    f.key(U"t");  // CS, 2000 to 2200
    f.at(2100);
    // A reference into the transcript, used only before the next keying: a line added later may
    // move the lines already there.
    const TranscriptLine& asking = f.exchange.transcript().back();
    EXPECT_EQ(f.exchange.shown(asking), U"...");
    EXPECT_EQ(asking.note, "") << "no meaning while the signal is on the lamp";
    f.at(3000);
    f.key(U"de kilo");  // T, 3000 to 3100; YU, 3100 to 3300
    f.at(4000);
    f.key(U"t");  // V, 4000 to 4100
    f.at(5000);
    f.key(U"t");  // AS, 5000 to 5200; W, 8200 to 8300
    f.at(9000);
    f.key(U"t");  // AR, 9000 to 9100
    f.at(9500);
    f.key(U"r");
    ASSERT_EQ(f.exchange.state(), State::Copy);

    // The meanings are spelled out and then compared with the table, so a change of wording there
    // stops the test here and not in the long comparison below.
    const std::string cs = "\"What is the name or identity signal of your vessel (or station)?\"";
    const std::string yu = "code groups of the International Code of Signals follow";
    const std::string as = "waiting signal or period";
    ASSERT_EQ(trainer::procedureMeaning("CS"), cs);
    ASSERT_EQ(trainer::procedureMeaning("YU"), yu);
    ASSERT_EQ(trainer::procedureMeaning("AS"), as);
    // After the time, station and text come what a blind learner is shown and the note. The
    // learner's own lines have neither. "V" is kept as the text but shown as "group 1".
    const std::vector<TranscriptLine> transcript = {
        {0, Station::Program, U"AA AA AA", U"AA AA AA"},
        {1000, Station::Learner, U"TTT"},
        {1000, Station::Program, U"DE DLQR", U"DE identity"},
        {2000, Station::Learner, U"T"},
        {2000, Station::Program, U"CS", U"CS", cs},
        {3000, Station::Learner, U"DE KILO"},
        {3000, Station::Program, U"T", U"T"},
        {3100, Station::Program, U"YU", U"YU", yu},
        {4000, Station::Learner, U"T"},
        {4000, Station::Program, U"V", U"group 1"},
        {5000, Station::Learner, U"T"},
        {5000, Station::Program, U"AS", U"AS", as},
        {8200, Station::Program, U"W", U"group 2"},
        {9000, Station::Learner, U"T"},
        {9000, Station::Program, U"AR", U"AR"},
        {9500, Station::Learner, U"R"},
    };
    // Compared before the copy is checked, while the groups are still shown by their place.
    EXPECT_EQ(f.exchange.transcript(), transcript);
    f.exchange.checkCopy(U"V W");
    EXPECT_EQ(f.exchange.check()->accuracyPercent, 100.0);
    EXPECT_EQ(f.exchange.shown(f.exchange.transcript()[9]), U"V");
}

// The learner sending, each word two seconds after the one before: the ship's replies, what it kept, and the note of
// its last reply.
TEST(ProcedureSignals, SendingTheShipAsksForTheIdentityAndRefusesCNAndRQAfterASingleLetterSignal) {
    const std::string refusal = "C, N and RQ cannot be used together with single-letter signals.";
    // Ties the expected note to the table, which must hold exactly this one.
    ASSERT_EQ(trainer::procedureNotes(), std::vector<std::string>{refusal});
    const struct {
        const char* name;
        bool askIdentity;
        // Split into words keyed 2 s apart, so "de" and "kilo" arrive separately. "de" gets no
        // reply of its own, which is why five words can bring four replies.
        std::u32string keying;
        std::vector<toolkit::CodeText> replies;
        // A refusal also drops the letter before it. In "v c", V has its T, then C brings RPT WA
        // KILO, the last word that stands, and nothing is left of the text. In the RQ case V is
        // sent again and so is kept.
        std::u32string received;
        std::string lastNote;
    } cases[] = {
        {"no DE: CS, and the word is not taken",
         true,
         U"aa require de kilo require pilot ar",
         {U"tttt", U"cs", U"t", U"t", U"t", U"r"},
         U"require pilot",
         ""},
        {"CS again until DE comes", true, U"aa require pilot", {U"tttt", U"cs", U"cs"}, U"", ""},
        {"C after a single letter", false, U"aa de kilo v c", {U"tttt", U"t", U"t", U"rpt wa kilo"}, U"", refusal},
        {"N after a single letter, with no identity", false, U"aa q n", {U"tttt", U"t", U"rpt"}, U"", refusal},
        {"NO after a single letter", false, U"aa de kilo v no", {U"tttt", U"t", U"t", U"rpt wa kilo"}, U"", refusal},
        {"RQ after a letter in the text, the letter sent again",
         false,
         U"aa de kilo require v rq v ar",
         {U"tttt", U"t", U"t", U"t", U"rpt wa require", U"t", U"r"},
         U"require v",
         ""},
        {"C, N and RQ after a word are taken",
         false,
         U"aa de kilo eta rq pilot c pilot n",
         {U"tttt", U"t", U"t", U"t", U"t", U"t", U"t", U"t"},
         U"eta rq pilot c pilot n",
         ""},
        {"R is no single-letter signal: C after it is taken",
         false,
         U"aa de kilo r c",
         {U"tttt", U"t", U"t", U"t"},
         U"r c",
         ""},
        {"C after a code group of two letters is taken",
         false,
         U"aa de kilo ac c",
         {U"tttt", U"t", U"t", U"t"},
         U"ac c",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFixture f;
        ExchangeSetup setup = f.setup(Role::Sending);
        setup.askIdentity = c.askIdentity;
        f.exchange.start(setup);
        for (const toolkit::CodeText& word : exchange::wordsOf(c.keying)) {
            f.scheduler.advance(2000);
            f.key(word);
        }
        // Lets the last reply finish. The longest, RPT WA REQUIRE, takes 14 codes, or 1400 ms, so
        // 2 s also keeps one reply clear of the next word.
        f.scheduler.advance(2000);
        EXPECT_EQ(f.takeTexts(), c.replies);
        EXPECT_EQ(f.exchange.receivedText(), c.received);
        const auto& transcript = f.exchange.transcript();
        ASSERT_EQ(transcript.back().from, Station::Program);
        const std::string cs = trainer::procedureMeaning("CS");
        // CS carries its meaning from the table as its note, so the case that ends on it leaves
        // its own note empty.
        EXPECT_EQ(transcript.back().note, transcript.back().text == U"CS" ? cs : c.lastNote);
    }
}

// Sending, with the ship's AS before the second word: AS after the first word's T, AS again for a word keyed in its
// pause, which starts afresh, and K 30 dots (here 3 s) after the last AS's flashes.
TEST(ProcedureSignals, SendingTheShipsASHoldsTheLearnerUntilItsK) {
    ExchangeFixture f;
    ExchangeSetup setup = f.setup(Role::Sending);
    setup.waitBefore = 1;
    f.exchange.start(setup);
    // The first AS, at 3100 to 3300, would bring K at 6300. PILOT at 5000 falls in that pause and
    // gets AS until 5200, which moves K to 8200. The word has to be keyed again at 9000.
    for (const Step& step : std::vector<Step>{{1000, U"aa"},
                                              {2000, U"de kilo"},
                                              {3000, U"require"},
                                              {5000, U"pilot"},
                                              {9000, U"pilot"},
                                              {10'000, U"ar"}}) {
        f.at(step.at);
        f.key(step.keyed);
    }
    f.at(12'000);
    EXPECT_EQ(f.takeSignals(), (std::vector<Signal>{{1000, U"tttt"},
                                                    {2000, U"t"},
                                                    {3000, U"t"},
                                                    {3100, U"as"},
                                                    {5000, U"as"},
                                                    {8200, U"k"},
                                                    {9000, U"t"},
                                                    {10'000, U"r"}}));
    // PILOT was keyed twice but is kept once: the one sent during the pause was not taken.
    EXPECT_EQ(f.exchange.receivedText(), U"require pilot");
    EXPECT_EQ(f.exchange.state(), State::Done);
    // Only the ship's lines are gathered, so the notes stand in the same order as the eight
    // signals above.
    std::vector<std::string> notes;
    for (const TranscriptLine& line : f.exchange.transcript()) {
        if (line.from == Station::Program) notes.push_back(line.note);
    }
    const std::string as = "waiting signal or period";
    EXPECT_EQ(notes, (std::vector<std::string>{"", "", "", as, as, "invitation to transmit", "", ""}));
}

}  // namespace
