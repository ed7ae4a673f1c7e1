// The flash sequencer and the lamp output on the virtual clock.
#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;
using testing_support::Flash;
using toolkit::Millis;

constexpr toolkit::Rgb kYellow{0xFF, 0xFF, 0x00};
constexpr toolkit::Rgb kRed{0xFF, 0x00, 0x00};
constexpr toolkit::Rgb kBlack{0, 0, 0};

class Sequencer : public ::testing::Test, public EngineFixture {
protected:
    // Puts `code` at position 1 as the text player would and plays it at the current time.
    void playAt1(toolkit::Code code) {
        engine.textPos = 1;
        engine.playedChars.assign(2, 0);
        engine.playedChars[1] = code;
        engine.playCharacter();
    }
};

TEST_F(Sequencer, LetterAAtControlPanelDefaults) {
    host.memo = U"ab";
    engine.state.unitTime = 120;
    engine.kjore.setInterval(720);
    playAt1('a');
    ASSERT_EQ(engine.state.groupIndex, 4);

    scheduler.advance(1439);
    EXPECT_FALSE(engine.kjore.armed());
    scheduler.advance(1);
    EXPECT_TRUE(engine.kjore.armed());
    EXPECT_EQ(engine.state.groupIndex, 6);
    EXPECT_EQ(host.flashes(), (std::vector<Flash>{{120, 360}, {600, 1320}}));

    scheduler.advance(2159 - 1440);
    EXPECT_EQ(engine.textPos, 1);
    scheduler.advance(1);
    EXPECT_EQ(engine.textPos, 2);
    EXPECT_EQ(host.captions.back(), U"b");
}

TEST_F(Sequencer, SingleShortGroupFiresPaTwiceAndAvOnce) {
    int paEvents = 0;
    int avEvents = 0;
    engine.pa.setHandler([&] { ++paEvents, engine.paTimer(); });
    engine.av.setHandler([&] { ++avEvents, engine.avTimer(); });
    engine.state.unitTime = 10;
    playAt1('e');
    scheduler.advance(40);
    EXPECT_EQ(host.flashes(), (std::vector<Flash>{{10, 30}}));
    EXPECT_EQ(paEvents, 2);
    EXPECT_EQ(avEvents, 1);
    EXPECT_TRUE(engine.kjore.armed());
    EXPECT_FALSE(engine.pa.armed());
    EXPECT_FALSE(engine.av.armed());
}

TEST_F(Sequencer, SlotSixOnlyEnablesCharacterTimerAndSlotSevenDoesNothing) {
    engine.state.unitTime = 10;
    playAt1('0');
    scheduler.advance(15);  // lit: av armed
    const auto before = engine.state;
    engine.startGroup(6);
    EXPECT_TRUE(engine.kjore.enabled());
    EXPECT_TRUE(engine.av.enabled());
    EXPECT_FALSE(engine.pa.enabled());
    EXPECT_EQ(engine.state.flashCount, before.flashCount);
    EXPECT_EQ(engine.state.groupFlashes, before.groupFlashes);

    engine.kjore.setEnabled(false);
    engine.startGroup(7);
    engine.startGroup(-1);
    EXPECT_FALSE(engine.kjore.enabled());
    EXPECT_TRUE(engine.av.enabled());
    EXPECT_EQ(engine.state.flashCount, before.flashCount);
}

TEST_F(Sequencer, ResetDuringLitFlashLeavesLampLit) {
    engine.state.unitTime = 10;
    playAt1('t');
    scheduler.advance(15);
    ASSERT_TRUE(host.lit);
    engine.resetSequence();
    scheduler.advance(1000);
    EXPECT_TRUE(host.lit);
    EXPECT_EQ(host.edges.size(), 1u);
    EXPECT_EQ(engine.state.groupIndex, 0);
    EXPECT_EQ(engine.state.groupCount, (std::array<std::int32_t, 6>{}));
}

TEST_F(Sequencer, LongElementLengthIsReadOncePerCharacter) {
    engine.state.unitTime = 10;
    host.longIsFour = true;
    playAt1('m');  // two dashes
    scheduler.advance(15);
    host.longIsFour = false;  // ticked off during the character
    scheduler.advance(200);
    EXPECT_EQ(testing_support::readMorse(host.flashes(), 10, 4), (std::vector<std::string>{"--"}));
    playAt1('m');
    scheduler.advance(200);
    EXPECT_EQ(host.flashes().back().off - host.flashes().back().on, 60);
}

TEST_F(Sequencer, UnmappedAndHaltingCodes) {
    struct Case {
        toolkit::Code code;
        bool flashes;
    };
    const std::vector<Case> cases = {{'#', true}, {'<', true}, {0x2192, true}, {0x80, true}, {'A', false},
                                     {0, false},  {13, false}, {10, false},    {9, false},   {'!', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        EngineFixture f;
        f.engine.state.unitTime = 10;
        f.engine.textPos = 1;
        f.engine.playedChars = {0, c.code};
        f.engine.playCharacter();
        f.scheduler.advance(200);  // the character is done at 140; the next step would come at 640
        if (c.code == 'A') {
            // an uppercase letter that reaches the player is looked up as its lowercase form
            EXPECT_EQ(testing_support::readMorse(f.host.flashes(), 10), (std::vector<std::string>{".-"}));
            EXPECT_EQ(f.host.captions.back(), U"A");
        } else if (c.flashes) {
            EXPECT_EQ(f.host.flashes(), (std::vector<Flash>{{10, 130}}));
            EXPECT_TRUE(f.engine.kjore.enabled());
        } else {
            EXPECT_TRUE(f.host.edges.empty());
            EXPECT_FALSE(f.engine.kjore.enabled());
            EXPECT_EQ(f.host.captions.back(), c.code == 0 ? U"" : toolkit::CodeText(1, c.code));
        }
    }
}

TEST_F(Sequencer, SpaceEnablesCharacterTimerAtOnceWithoutFlash) {
    engine.kjore.setInterval(700);
    playAt1(' ');
    EXPECT_TRUE(engine.kjore.armed());
    EXPECT_EQ(scheduler.nextDue(), 700);
    EXPECT_TRUE(host.edges.empty());
    EXPECT_EQ(host.captions.back(), U" ");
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
    engine.screenMode = true;
    engine.state.unitTime = 10;
    playAt1('e');
    runUntilHalt();
    EXPECT_EQ(host.windowColors, (std::vector<std::pair<Millis, toolkit::Rgb>>{{10, kYellow}, {30, kBlack}}));
    EXPECT_EQ(host.edges.size(), 2u);  // the circle's brush still alternates
}

TEST_F(Sequencer, ColourChangeDuringLitFlashAppliesFromTheNextFlash) {
    engine.state.unitTime = 10;
    playAt1('i');
    scheduler.advance(15);
    engine.lampColorName = "clRed";
    runUntilHalt();
    ASSERT_EQ(host.edges.size(), 4u);
    EXPECT_EQ(host.edges[0].color, kYellow);
    EXPECT_EQ(host.edges[2].color, kRed);
}

TEST_F(Sequencer, StopSendingDarkensTheLampAndReturnsToStopped) {
    host.memo = U"ttt";
    engine.screenMode = true;
    engine.loopOn = true;
    start(10, 50);
    scheduler.advance(65);
    ASSERT_TRUE(host.lit);
    engine.stopSending();
    EXPECT_FALSE(host.lit);
    EXPECT_EQ(host.windowColors.back().second, kBlack);
    EXPECT_TRUE(idle());
    EXPECT_EQ(engine.textPos, 0);
    EXPECT_FALSE(engine.loopOn);
}

TEST_F(Sequencer, StartUpValues) {
    EXPECT_EQ(engine.state.unitTime, 50);
    EXPECT_EQ(engine.kjore.interval(), 500u);
    EXPECT_EQ(engine.av.interval(), 2000u);
    EXPECT_EQ(engine.lampColorName, "clYellow");
    EXPECT_FALSE(engine.screenMode);
    EXPECT_EQ(engine.textPos, 0);
    EXPECT_TRUE(idle());
    scheduler.advance(60'000);
    EXPECT_TRUE(host.edges.empty());  // nothing flashes before Start
}

}  // namespace
