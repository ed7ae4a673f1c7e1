// The flash sequencer and the lamp output on the virtual clock, observed through the flash timeline.
#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;
using testing_support::Flash;
using toolkit::Millis;
namespace colors = toolkit::colors;

class Sequencer : public ::testing::Test, public EngineFixture {};

TEST_F(Sequencer, LetterAAtControlPanelDefaults) {
    host.memo = U"ab";
    start(120, 720);
    scheduler.advance(720);  // "a" is taken one character interval after Start
    EXPECT_EQ(host.captions.back(), U"a");
    EXPECT_EQ(engine.position(), 1);

    scheduler.advance(1440 + 719);
    // dot lit 2u after a gap of u, then a gap of 2u before the dash lit 6u; the character ends u after it
    EXPECT_EQ(host.flashes(), (std::vector<Flash>{{840, 1080}, {1320, 2040}}));
    EXPECT_EQ(engine.position(), 1);
    scheduler.advance(1);  // the character interval after the end of "a"
    EXPECT_EQ(engine.position(), 2);
    EXPECT_EQ(host.captions.back(), U"b");
}

TEST_F(Sequencer, SingleDotThenTheCharacterInterval) {
    host.memo = U"ee";
    start(10, 50);
    runUntilHalt();
    // each "e": u dark, 2u lit, u dark, then the character interval before the next character is taken
    EXPECT_EQ(host.flashes(), (std::vector<Flash>{{60, 80}, {150, 170}}));
    EXPECT_EQ(host.edges.size(), 4u);
}

TEST_F(Sequencer, LongElementLengthIsReadOncePerCharacter) {
    host.memo = U"mm";
    host.longIsFour = true;
    start(10, 50);
    scheduler.advance(75);    // the first dash of the first "m" is lit
    host.longIsFour = false;  // ticked off during the character
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 4u);
    EXPECT_EQ(testing_support::readMorse({flashes[0], flashes[1]}, 10, 4), (std::vector<std::string>{"--"}));
    EXPECT_EQ(flashes[3].off - flashes[3].on, 60);
}

TEST_F(Sequencer, UnmappedAndHaltingCodes) {
    struct Case {
        toolkit::Code code;
        bool flashes;
    };
    const std::vector<Case> cases = {{'#', true}, {'<', true}, {0x2192, true}, {0x80, true}, {'A', false},
                                     {13, false}, {10, false}, {9, false},     {'!', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        EngineFixture f;
        f.host.memo = {c.code, 'e'};
        f.start(10, 50);
        f.scheduler.advance(50 + 200);  // taken at 50; a mapped character is done at 190, the next taken at 240
        if (c.code == 'A') {
            // an uppercase letter that reaches the player is looked up as its lowercase form
            EXPECT_EQ(testing_support::readMorse(f.host.flashes(), 10), (std::vector<std::string>{".-", "."}));
            EXPECT_EQ(f.host.captions.front(), U"A");
        } else if (c.flashes) {
            // one flash lit 12 units, then the text goes on
            EXPECT_EQ(f.host.flashes(), (std::vector<Flash>{{60, 180}}));
            EXPECT_EQ(f.host.captions.back(), U"e");
        } else {
            // halts: nothing flashes, nothing follows
            f.scheduler.advance(10'000);
            EXPECT_TRUE(f.host.edges.empty());
            EXPECT_TRUE(f.idle());
            EXPECT_EQ(f.host.captions, (std::vector<toolkit::CodeText>{toolkit::CodeText(1, c.code)}));
        }
    }
}

TEST_F(Sequencer, SpaceTakesTheNextCharacterOneIntervalLaterWithoutFlash) {
    host.memo = U" e";
    start(10, 700);
    scheduler.advance(700);
    EXPECT_EQ(host.captions.back(), U" ");
    EXPECT_EQ(scheduler.nextDue(), 1400);
    runUntilHalt();
    EXPECT_EQ(host.flashes().front().on, 1410);
}

TEST_F(Sequencer, ClickPlaysAtEveryFlashWhileBoxIsTicked) {
    host.memo = U"ee";
    start(10, 50);
    scheduler.advance(60);  // first "e" lit at 60
    host.clickOn = true;
    runUntilHalt();
    ASSERT_EQ(host.flashes().size(), 2u);
    EXPECT_EQ(host.clicks, (std::vector<Millis>{host.flashes()[1].on}));
}

TEST_F(Sequencer, ScreenModeFlashesTheWholeWindow) {
    engine.setScreenMode(true);
    host.memo = U"e";
    start(10, 50);
    runUntilHalt();
    EXPECT_EQ(host.windowColors,
              (std::vector<std::pair<Millis, toolkit::Rgb>>{{60, colors::yellow}, {80, colors::black}}));
    EXPECT_EQ(host.edges.size(), 2u);  // the circle's brush still alternates
}

TEST_F(Sequencer, ColourChangeDuringLitFlashAppliesFromTheNextFlash) {
    host.memo = U"i";
    start(10, 50);
    scheduler.advance(65);
    engine.setLampColor(colors::red);
    runUntilHalt();
    ASSERT_EQ(host.edges.size(), 4u);
    EXPECT_EQ(host.edges[0].color, colors::yellow);
    EXPECT_EQ(host.edges[2].color, colors::red);
}

TEST_F(Sequencer, StopSendingDarkensTheLampAndReturnsToStopped) {
    host.memo = U"ttt";
    engine.setScreenMode(true);
    engine.setLoop(true);
    start(10, 50);
    scheduler.advance(65);
    ASSERT_TRUE(host.lit);
    engine.stopSending();
    EXPECT_FALSE(host.lit);
    EXPECT_EQ(host.windowColors.back().second, colors::black);
    EXPECT_TRUE(idle());
    EXPECT_EQ(engine.position(), 0);
    EXPECT_FALSE(engine.loop());
    scheduler.advance(10'000);
    EXPECT_EQ(host.edges.size(), 2u);  // nothing more: the flash cut short and the dark lamp

    start(10, 50);  // starts again from the first character
    scheduler.advance(50);
    EXPECT_EQ(engine.position(), 1);
}

TEST_F(Sequencer, StartUpValues) {
    EXPECT_EQ(engine.unitTime(), 50);
    EXPECT_EQ(engine.characterInterval(), 500u);
    EXPECT_EQ(engine.lampColor(), colors::yellow);
    EXPECT_FALSE(engine.screenMode());
    EXPECT_EQ(engine.position(), 0);
    EXPECT_TRUE(idle());
    scheduler.advance(60'000);
    EXPECT_TRUE(host.edges.empty());  // nothing flashes before Start

    host.memo = U"e";
    engine.startSending();
    runUntilHalt();
    // the start-up unit and interval
    EXPECT_EQ(host.flashes(), (std::vector<Flash>{{60'000 + 550, 60'000 + 650}}));
}

// Records when each character was taken and when its last flash ended.
struct EventLog : engine::SendingListener {
    explicit EventLog(const toolkit::Scheduler& scheduler) : clock(scheduler) {}
    void characterTaken(std::int32_t position, toolkit::Code code) override {
        taken.push_back({clock.now(), position, code});
    }
    void characterSent(toolkit::Code code) override { sent.push_back({clock.now(), code}); }

    struct Taken {
        Millis at;
        std::int32_t position;
        toolkit::Code code;
        friend bool operator==(const Taken&, const Taken&) = default;
    };
    const toolkit::Scheduler& clock;
    std::vector<Taken> taken;
    std::vector<std::pair<Millis, toolkit::Code>> sent;
};

TEST_F(Sequencer, ListenersHearEachCharacterTakenAndTheEndOfItsLastFlash) {
    EventLog log(scheduler);
    engine.addListener(log);
    host.memo = U"a #";
    start(10, 50);
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(log.taken, (std::vector<EventLog::Taken>{
                             {50, 1, 'a'}, {170 + 50, 2, ' '}, {220 + 50, 3, '#'}, {270 + 140 + 50, 0, 0}}));
    // "a" ends with its dash going dark, the space at once, the unmapped flash when it goes dark
    EXPECT_EQ(log.sent, (std::vector<std::pair<Millis, toolkit::Code>>{
                            {flashes[1].off, 'a'}, {220, ' '}, {flashes[2].off, '#'}}));
}

TEST_F(Sequencer, SentTextHoldsWhatTheLampSentSinceSendingBegan) {
    struct Case {
        toolkit::CodeText memo;
        toolkit::CodeText sent;
    };
    const std::vector<Case> cases = {
        {U"Ab c", U"Ab c"},          // as it stands in the text, word spaces included
        {U"ab!cd", U"ab"},           // a halt flashes nothing
        {U"a\u2192b", U"a\u2192b"},  // the unmapped flash is sent
        {U"ab\r\ncd", U"ab "},       // the line break reads as a word break, then sending halts
        {U"\r\nab", U""},            // nothing sent before the first line break: no break either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toolkit::bytesFromCodes(c.memo));
        EngineFixture f;
        f.host.memo = c.memo;
        f.start(10, 50);
        f.runUntilHalt();
        EXPECT_EQ(f.engine.sentText(), c.sent);
    }

    host.memo = U"ee";
    start(10, 50);
    runUntilHalt();
    start(10, 50);  // the kick of a halted engine: the record goes on
    host.memo = U"eet";
    runUntilHalt();
    EXPECT_EQ(engine.sentText(), U"eet");
    engine.stopSending();
    EXPECT_EQ(engine.sentText(), U"eet");  // kept after Stop, for the copy check
    start(10, 50);                         // Start after Stop begins a new record
    runUntilHalt();
    EXPECT_EQ(engine.sentText(), U"eet");
    host.memo = U"i";
    engine.stopSending();
    start(10, 50);
    runUntilHalt();
    EXPECT_EQ(engine.sentText(), U"i");
}

// "abcd" with "c" just taken: a rewind behind the position makes the character after the target the next one taken,
// once "c" has been flashed whole; a rewind to the position or ahead of it changes nothing.
TEST_F(Sequencer, RewindMovesThePositionOnlyBack) {
    struct Case {
        const char* name;
        std::int32_t target;
        toolkit::CodeText sent;
    };
    const std::vector<Case> cases = {
        {"to the start", 0, U"abcabcd"},
        {"behind the character being flashed", 1, U"abcbcd"},
        {"to the character being flashed", 2, U"abccd"},
        {"to the position", 3, U"abcd"},
        {"ahead", 4, U"abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.host.memo = U"abcd";
        f.start(10, 50);
        while (f.engine.position() < 3) f.scheduler.advanceToNext(10'000);
        f.engine.rewindTo(c.target);
        EXPECT_EQ(f.engine.position(), std::min(c.target, 3));
        f.runUntilHalt();
        EXPECT_EQ(f.engine.sentText(), c.sent);
        // every character flashed whole
        EXPECT_EQ(testing_support::readMorse(f.host.flashes(), 10), testing_support::morseOf(c.sent));
    }
}

// A halted engine stays halted after a rewind; started again, it goes on from the character after the target and
// its record of what was sent goes on too.
TEST_F(Sequencer, RewindOfAHaltedEngineWaitsForTheNextStart) {
    host.memo = U"ab";
    start(10, 50);
    runUntilHalt();
    engine.rewindTo(0);
    EXPECT_TRUE(idle());
    scheduler.advance(10'000);
    EXPECT_EQ(engine.sentText(), U"ab");
    start(10, 50);
    runUntilHalt();
    EXPECT_EQ(engine.sentText(), U"abab");
    EXPECT_EQ(engine.position(), 2);
}

}  // namespace
