// Start, Stop and the transceiver's kick acting on the engine and the panel's controls.
#include "engine/playback.h"

#include <gtest/gtest.h>

#include "support/fake_panel.h"
#include "support/timeline.h"
#include "toolkit/errors.h"

namespace {

using testing_support::EngineFixture;
using testing_support::FakePanel;

// Gives a test the host, scheduler and engine of EngineFixture and puts a fake panel and a
// Playback on top of them. The table tests build a FreshPlayback for each case instead, so locked
// fields, a changed memo or an advanced clock can't leak from one row into the next.
class PlaybackTest : public ::testing::Test, public EngineFixture {
protected:
    FakePanel panel{host};
    engine::Playback playback{engine, panel};
};

// A fresh engine and panel for one case of a table: the fields, Slow and the memo as given.
struct FreshPlayback : EngineFixture {
    // The body runs after panel and playback below have been constructed from their initializers,
    // so it may already set fields and call setSlow. The base's host and engine exist earlier
    // still.
    FreshPlayback(const char* speed, const char* space, bool slow, toolkit::CodeText memo) {
        panel.speed = speed;
        panel.space = space;
        playback.setSlow(slow);
        host.memo = std::move(memo);
    }
    FakePanel panel{host};
    // Must stay declared after panel: members are constructed in declaration order, and Playback
    // is handed the panel.
    engine::Playback playback{engine, panel};
};

// The unit is Speed times the slow factor and the interval is the unit times Space: Speed 6 with
// factor 20 gives 120, and Space 6 then gives 720. "$C" is read as hexadecimal 12, hence 1440.
// Space -1 gives -120, which the unsigned interval holds as 2^32 - 120 = 4294967176.
TEST_F(PlaybackTest, StartDerivesTimingFromTheFields) {
    struct Case {
        const char* speed;
        const char* space;
        std::int32_t slowFactor;
        std::int32_t unit;
        std::uint32_t interval;
    };
    const std::vector<Case> cases = {
        {"6", "6", 20, 120, 720},          {"6", "6", 10, 60, 360}, {"1", "12", 20, 20, 240},
        {"6", "$C", 20, 120, 1440},        {"0", "6", 20, 0, 0},    {"6", "0", 20, 120, 0},
        {"6", "-1", 20, 120, 4294967176u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " " + c.space);
        // Factor 20 stands for Slow on and 10 for Slow off. The memo has letters beyond ASCII
        // because Start has to lowercase those too.
        FreshPlayback f(c.speed, c.space, c.slowFactor == 20, U"PARIS \u00C6\u00D8\u00C5");
        f.playback.start();
        EXPECT_EQ(f.host.memo, U"paris \u00E6\u00F8\u00E5");
        EXPECT_TRUE(f.panel.fieldsLocked);
        EXPECT_FALSE(f.panel.startEnabled);
        EXPECT_EQ(f.engine.unitTime(), c.unit);
        EXPECT_EQ(f.engine.characterInterval(), c.interval);
        EXPECT_FALSE(f.engine.isIdle());
        f.scheduler.advance(3'600'000);
        // A zero unit or interval starts the engine but produces no flash. The wrapped interval of
        // Space -1 is about 49 days in milliseconds, far past the hour advanced above, so the
        // upper bound counts it as sending nothing.
        const bool sends = c.unit > 0 && c.interval > 0 && c.interval < 100'000;
        EXPECT_EQ(!f.host.edges.empty(), sends);
    }
}

TEST_F(PlaybackTest, BadFieldThrowsAfterTheFirstFourSteps) {
    struct Case {
        const char* speed;
        const char* space;
        std::int32_t unit;
        std::uint32_t interval;
    };
    // after launch the unit is 50 and the interval 500; a bad Space leaves only the interval as it was
    const std::vector<Case> cases = {
        {"x", "6", 50, 500}, {" ", "6", 50, 500}, {"$", "6", 50, 500}, {"6", "12 ", 120, 500}, {"6", "", 120, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + "|" + c.space);
        FreshPlayback f(c.speed, c.space, true, U"E");
        const std::string bad = std::string(c.speed) == "6" ? c.space : c.speed;
        // the status bar's problem before Start is the one Start reports
        EXPECT_EQ(f.playback.timingInForce().problem, "'" + bad + "' is not a valid integer value");
        try {
            f.playback.start();
            ADD_FAILURE() << "accepted";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()), "'" + bad + "' is not a valid integer value");
        }
        EXPECT_EQ(f.host.memo, U"e");
        EXPECT_FALSE(f.engine.isIdle());
        EXPECT_TRUE(f.panel.fieldsLocked);
        EXPECT_FALSE(f.panel.startEnabled);
        EXPECT_EQ(f.engine.unitTime(), c.unit);
        EXPECT_EQ(f.engine.characterInterval(), c.interval);
    }
}

// Speed x slow x Space (or Speed x slow) beyond the signed 32-bit range would wrap to another timing: Start and the
// kick refuse it before anything changes, with the error a field that does not convert gives, so nothing is sent.
TEST_F(PlaybackTest, TimingBeyondThe32BitRangeStartsNothing) {
    struct Case {
        const char* speed;
        const char* space;
        bool slow;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"6", "35791395", true, "Space 35791395 is too large for Speed 6: at most 17895697"},  // wraps to 104 ms
        {"6", "17895698", true, "Space 17895698 is too large for Speed 6: at most 17895697"},
        {"6", "35791395", false, "Space 35791395 is too large for Speed 6: at most 35791394"},
        {"6", "-17895698", true, "Space -17895698 is too small for Speed 6: at least -17895697"},
        {"9", "$7FFFFFFF", true, "Space 2147483647 is too large for Speed 9: at most 11930464"},
        {"$7FFFFFFF", "1", true, "Speed 2147483647 is too large: at most 107374182"},
        {"-$7FFFFFFF", "x", false, "Speed -2147483647 is too small: at least -214748364"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + "|" + c.space);
        FreshPlayback f(c.speed, c.space, c.slow, U"E");
        EXPECT_EQ(f.playback.timingInForce().problem, c.message);
        for (const auto& action : {&engine::Playback::start, &engine::Playback::kick}) {
            try {
                (f.playback.*action)();
                ADD_FAILURE() << "accepted";
            } catch (const toolkit::Error& error) {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
        }
        EXPECT_EQ(f.host.memo, U"E");
        EXPECT_TRUE(f.engine.isIdle());
        EXPECT_FALSE(f.panel.fieldsLocked);
        EXPECT_TRUE(f.panel.startEnabled);
        EXPECT_EQ(f.engine.unitTime(), 50);
        EXPECT_EQ(f.engine.characterInterval(), 500u);
        f.scheduler.advance(3'600'000);
        EXPECT_TRUE(f.host.edges.empty());
    }
}

// The products are exact up to the edges of the range.
TEST_F(PlaybackTest, TimingAtTheEdgesOfThe32BitRange) {
    struct Case {
        std::int32_t speed;
        std::int32_t space;
        std::int32_t slowFactor;
        std::optional<engine::FieldTiming> timing;
    };
    // At a unit of 120, Space 17895697 gives 2147483640, which fits, and one more gives
    // 2147483760, which does not. The range is lopsided: INT32_MIN times 1 is accepted and kept as
    // 2147483648 unsigned, while INT32_MIN times -1 is one too large. Speed times the factor is
    // checked by itself, so INT32_MAX with factor 20 is refused even when Space 0 would make the
    // interval zero.
    const std::vector<Case> cases = {
        {6, 17895697, 20, engine::FieldTiming{120, 2147483640u}},
        {6, 17895698, 20, std::nullopt},
        {6, -17895697, 20, engine::FieldTiming{120, static_cast<std::uint32_t>(-2147483640)}},
        {6, -17895698, 20, std::nullopt},
        {1, INT32_MAX, 1, engine::FieldTiming{1, 2147483647u}},
        {-1, INT32_MIN, 1, std::nullopt},
        {1, INT32_MIN, 1, engine::FieldTiming{1, 2147483648u}},
        {0, INT32_MAX, 20, engine::FieldTiming{0, 0}},
        {INT32_MAX, 0, 20, std::nullopt},
        {INT32_MAX, INT32_MAX, 20, std::nullopt},
        {107374182, 0, 20, engine::FieldTiming{2147483640, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.space) + " " + std::to_string(c.slowFactor));
        const auto timing = engine::timingFor(c.speed, c.space, c.slowFactor);
        // An ASSERT, because the block below dereferences both optionals after testing just one of
        // them.
        ASSERT_EQ(timing.has_value(), c.timing.has_value());
        if (timing) {
            EXPECT_EQ(timing->unit, c.timing->unit);
            EXPECT_EQ(timing->interval, c.timing->interval);
        }
    }
}

TEST_F(PlaybackTest, LowercasingThatChangesNothingLeavesTheMemoAlone) {
    host.memo = U"abc";
    playback.start();
    // The panel records the writes made to it; an already lowercase memo must not cause one.
    EXPECT_TRUE(panel.writes.empty());
}

TEST_F(PlaybackTest, StopReturnsToIdleFromAnyState) {
    host.memo = U"ttt";
    engine.setScreenMode(true);
    engine.setLoop(true);
    // The engine's loop flag and the panel's check box are set separately, so that the checks
    // below show Stop clearing both.
    panel.loopChecked = true;
    playback.start();
    // The first dash is lit from 720 + 120 = 840 to 1560 ms, so at 920 Stop interrupts a flash in
    // progress.
    scheduler.advance(720 + 200);
    ASSERT_TRUE(host.lit);
    playback.stop();
    EXPECT_FALSE(panel.fieldsLocked);
    EXPECT_TRUE(panel.startEnabled);
    EXPECT_FALSE(panel.loopChecked);
    EXPECT_FALSE(engine.loop());
    EXPECT_FALSE(host.lit);
    EXPECT_EQ(host.windowColors.back().second, toolkit::Rgb{});
    EXPECT_TRUE(idle());
    EXPECT_EQ(engine.position(), 0);
    scheduler.advance(10'000);
    // One edge for the lamp going on and one for Stop putting it out. A timer left running would
    // add more during the ten seconds, as two "t" are still unsent.
    EXPECT_EQ(host.edges.size(), 2u);
}

TEST_F(PlaybackTest, KickNeverCutsACharacterShort) {
    host.memo = U"tt";
    playback.start();
    scheduler.advance(720 + 200);  // the first "t" is lit until 720 + 120 + 720
    ASSERT_TRUE(host.lit);
    playback.kick();
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].off - flashes[0].on, 720);
    // The ordinary gap between characters, one interval plus two units of 120, so a kick in the
    // middle of a flash neither restarts nor shortens the wait that follows.
    EXPECT_EQ(flashes[1].on - flashes[0].off, 720 + 240);
    // The kick below tests resuming only if the engine has really halted first.
    ASSERT_TRUE(engine.isIdle());
    playback.kick();  // halted at the end: the kick resumes it
    EXPECT_FALSE(engine.isIdle());
}

using engine::Rhythm;
using engine::WpmSetting;
using Flashes = std::vector<testing_support::Flash>;

// A WPM setting in force: Start and the kick apply its timing, neither reading nor checking Speed and Space, which
// they still lock and Stop unlocks.
TEST_F(PlaybackTest, AWpmSettingIgnoresTheFields) {
    struct Case {
        const char* speed;
        const char* space;
    };
    // fields that do not convert, whose timing is beyond the range, that send nothing
    const std::vector<Case> cases = {{"x", ""}, {"6", "35791395"}, {"0", "0"}};
    // The expected timing is computed without the panel, so a match with the recorded flashes
    // shows that none of the field texts above had a part in it.
    const engine::FlashTiming timing = *engine::wpmTiming({18, 10}, Rhythm::Own, false);
    for (const auto& c : cases) {
        for (const auto& action : {&engine::Playback::start, &engine::Playback::kick}) {
            SCOPED_TRACE(std::string(c.speed) + "|" + c.space +
                         (action == &engine::Playback::start ? " start" : " kick"));
            FreshPlayback f(c.speed, c.space, true, U"PARIS");
            f.playback.setWpmSetting(WpmSetting{18, 10});
            (f.playback.*action)();
            EXPECT_EQ(f.host.memo, U"paris");
            EXPECT_TRUE(f.panel.fieldsLocked);
            EXPECT_FALSE(f.panel.startEnabled);
            f.runUntilHalt();
            // The first flash comes one character interval plus the lead-in after the action, and
            // the whole list is compared, so every later gap counts too.
            EXPECT_EQ(f.host.flashes(),
                      testing_support::idealFlashes(U"paris", timing, timing.characterInterval() + timing.leadIn));
            f.playback.stop();
            EXPECT_FALSE(f.panel.fieldsLocked);
            EXPECT_TRUE(f.panel.startEnabled);
        }
    }
}

// The flashes of one sending session from Start to its halt, timed from Start.
Flashes sendingSession(FreshPlayback& f) {
    const toolkit::Millis began = f.scheduler.now();
    // The host keeps the flashes of earlier sessions, so those already recorded are skipped by
    // count.
    const std::size_t before = f.host.flashes().size();
    f.playback.start();
    f.runUntilHalt();
    f.playback.stop();
    const Flashes all = f.host.flashes();
    Flashes flashes;
    // Times are made relative to the session's start, which lets sessions begun at different clock
    // times compare equal.
    for (std::size_t i = before; i < all.size(); ++i) flashes.push_back({all[i].on - began, all[i].off - began});
    return flashes;
}

TEST_F(PlaybackTest, ClearingTheWpmSettingReturnsToTheFieldsTimeline) {
    FreshPlayback never("3", "6", false, U"kim e#");
    const Flashes fields = sendingSession(never);
    // Three flashes for "k", two each for "i" and "m", one for "e" and one for "#", which has no
    // programme but still flashes once. The space adds none.
    ASSERT_EQ(fields.size(), 9u);

    FreshPlayback cleared("3", "6", false, U"kim e#");
    cleared.playback.setWpmSetting(WpmSetting{25, 20});
    const Flashes wpm = sendingSession(cleared);
    ASSERT_EQ(wpm.size(), 9u);
    // A dot at 25 WPM lasts 1200 / 25 = 48 ms and a dash three dots.
    EXPECT_EQ(wpm[0].off - wpm[0].on, 3 * 48);  // the first dash of "k" at 25 WPM
    cleared.playback.setWpmSetting(std::nullopt);
    EXPECT_EQ(sendingSession(cleared), fields);
    EXPECT_EQ(cleared.engine.unitTime(), 30);
    EXPECT_EQ(cleared.engine.characterInterval(), 180u);
}

// The letter "m" is two dashes, the shortest text with a gap between equal elements. The usual
// rhythm makes that gap half a dot and the standard one a whole dot. At Speed 1 with Slow the unit
// is 20 and a dot 40, so the gap is 20 or 40; at 20 WPM a dot is 60, so it is 30 or 60. The dashes
// stay the same.
TEST_F(PlaybackTest, StandardRhythmWithTheFieldsAndWithAWpmSetting) {
    struct Case {
        const char* name;
        std::optional<WpmSetting> setting;
        bool standard;
        std::vector<toolkit::Millis> m;  // lit, dark, lit
    };
    const std::vector<Case> cases = {
        {"fields: Speed 1, Slow", std::nullopt, false, {120, 20, 120}},
        {"fields: Speed 1, Slow, standard", std::nullopt, true, {120, 40, 120}},
        {"20 WPM", WpmSetting{20, 20}, false, {180, 30, 180}},
        {"20 WPM, standard", WpmSetting{20, 20}, true, {180, 60, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPlayback f("1", "6", true, U"m");
        f.playback.setWpmSetting(c.setting);
        f.playback.setStandardRhythm(c.standard);
        EXPECT_EQ(testing_support::litAndDark(sendingSession(f), 0, 2), c.m);
    }
}

TEST_F(PlaybackTest, AWpmSettingOutOfRangeStartsNothing) {
    FreshPlayback f("6", "6", true, U"E");
    // The setter takes the value without complaint; the range is checked when Start or the kick
    // runs. The fields hold a valid timing, so the error can come only from this setting.
    f.playback.setWpmSetting(WpmSetting{70, 20});
    for (const auto& action : {&engine::Playback::start, &engine::Playback::kick}) {
        try {
            (f.playback.*action)();
            ADD_FAILURE() << "accepted";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()), "The character speed 70 WPM is not from 5 WPM to 60 WPM");
        }
    }
    EXPECT_EQ(f.host.memo, U"E");
    EXPECT_TRUE(f.engine.isIdle());
    EXPECT_FALSE(f.panel.fieldsLocked);
    EXPECT_TRUE(f.panel.startEnabled);
    EXPECT_FALSE(f.playback.sending());
    f.scheduler.advance(3'600'000);
    EXPECT_TRUE(f.host.edges.empty());
}

// What the status bar and the drill builder count with: the timing Start would set, or the one set while sending.
TEST_F(PlaybackTest, TimingInForce) {
    panel.speed = "3";
    playback.setSlow(false);
    EXPECT_EQ(playback.timingInForce().timing, engine::unitTiming(30, 180));
    playback.setStandardRhythm(true);
    EXPECT_EQ(playback.timingInForce().timing, engine::unitTiming(30, 180, Rhythm::Standard));
    panel.space = "x";
    EXPECT_EQ(playback.timingInForce().timing, std::nullopt);
    EXPECT_EQ(playback.timingInForce().problem, "'x' is not a valid integer value");

    playback.setWpmSetting(WpmSetting{18, 10});
    EXPECT_EQ(playback.timingInForce().timing, engine::wpmTiming({18, 10}, Rhythm::Standard, false));
    host.longIsFour = true;
    const auto longIsFour = engine::wpmTiming({18, 10}, Rhythm::Standard, true);
    EXPECT_EQ(playback.timingInForce().timing, longIsFour);
    playback.setWpmSetting(WpmSetting{18, 20});
    EXPECT_EQ(playback.timingInForce().timing, std::nullopt);
    EXPECT_EQ(playback.timingInForce().problem, "The effective speed 20 WPM is above the character speed 18 WPM");

    playback.setWpmSetting(WpmSetting{18, 10});
    host.memo = U"e";
    playback.start();
    playback.setWpmSetting(WpmSetting{25, 25});  // while sending: from the next character
    const auto chosen = engine::wpmTiming({25, 25}, Rhythm::Standard, true);
    EXPECT_EQ(playback.timingInForce().timing, chosen);
    playback.setStandardRhythm(false);  // from the next Start
    EXPECT_EQ(playback.timingInForce().timing, chosen);
    playback.stop();
    EXPECT_EQ(playback.timingInForce().timing, engine::wpmTiming({25, 25}, Rhythm::Own, true));
}

}  // namespace

namespace {

// What the playback's listener heard of speeds chosen while sending.
struct ChoiceListener : engine::PlaybackListener {
    void timingChosen(const std::string& problem) override { problems.push_back(problem); }
    std::vector<std::string> problems;
};

// A 12 WPM send of "kim" with 20 WPM chosen at a moment fixed by k's flashes (12 WPM): k ends at 12 WPM, and from the
// next character on everything follows 20 WPM; the gap before it too, unless it was already under way.
TEST(PlaybackSpeedWhileSending, TakesEffectFromTheNextCharacter) {
    const engine::FlashTiming slow = *engine::wpmTiming({12, 12}, Rhythm::Own, false);
    const engine::FlashTiming fast = *engine::wpmTiming({20, 20}, Rhythm::Own, false);
    const Flashes k = testing_support::idealFlashes(U"k", slow, slow.characterInterval() + slow.leadIn);
    ASSERT_EQ(k.size(), 3u);
    struct Case {
        const char* name;
        toolkit::Millis at;        // when 20 WPM is chosen, from Start
        toolkit::Millis iFirstOn;  // the first flash of "i"
        toolkit::Millis kOn;       // the first flash of "k"
        bool kick = false;         // the transceiver's kick right after the choice
    };
    // k's last flash goes dark at k[2].off; the gap after it is 20 WPM's when chosen before, else 12 WPM's up to the
    // taking of "i", whose lead-in is 20 WPM's
    const toolkit::Millis gapUnderWay = k[2].off + slow.runEnd() + slow.characterInterval() + fast.leadIn;
    const std::vector<Case> cases = {
        {"in the wait for k", 10, 0, slow.characterInterval() + fast.leadIn},
        {"while k's dash is lit", k[0].on + 1, k[2].off + fast.characterGap, k[0].on},
        {"while k's dash is lit, then a kick", k[0].on + 1, k[2].off + fast.characterGap, k[0].on, true},
        {"in the gap inside k", k[0].off + 1, k[2].off + fast.characterGap, k[0].on},
        {"while k's last dot is lit", k[2].off - 1, k[2].off + fast.characterGap, k[0].on},
        {"as k's last dot goes dark", k[2].off, gapUnderWay, k[0].on},
        {"in the gap after k", k[2].off + 1, gapUnderWay, k[0].on},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPlayback f("x", "x", true, U"kim");
        ChoiceListener listener;
        f.playback.setListener(&listener);
        f.playback.setWpmSetting(WpmSetting{12, 12});
        f.playback.start();
        f.scheduler.advance(c.at);
        f.playback.setWpmSetting(WpmSetting{20, 20});
        EXPECT_EQ(f.playback.timingInForce().timing, fast);  // the status shows it at once
        EXPECT_EQ(listener.problems, std::vector<std::string>{""});
        if (c.kick) f.playback.kick();
        f.runUntilHalt();
        const Flashes flashes = f.host.flashes();
        ASSERT_EQ(flashes.size(), 7u);
        const Flashes first(flashes.begin(), flashes.begin() + 3);
        const Flashes rest(flashes.begin() + 3, flashes.end());
        const bool kFast = c.iFirstOn == 0;
        EXPECT_EQ(first, testing_support::idealFlashes(U"k", kFast ? fast : slow, c.kOn));
        const toolkit::Millis iOn = kFast ? first.back().off + fast.characterGap : c.iFirstOn;
        EXPECT_EQ(rest, testing_support::idealFlashes(U"im", fast, iOn));
        EXPECT_EQ(f.engine.timing(), fast);
    }
}

// Halted while sending, the engine takes a chosen speed at once; one that cannot be had leaves sending as it was, and
// no setting at all goes back to the fields' timing; Stop drops a speed still to come.
TEST(PlaybackSpeedWhileSending, HaltedRefusedClearedAndStopped) {
    const engine::FlashTiming slow = *engine::wpmTiming({12, 12}, Rhythm::Own, false);
    const engine::FlashTiming fast = *engine::wpmTiming({20, 20}, Rhythm::Own, false);
    FreshPlayback f("3", "6", false, U"e");
    ChoiceListener listener;
    f.playback.setListener(&listener);
    f.playback.setWpmSetting(WpmSetting{12, 12});
    f.playback.start();
    f.runUntilHalt();
    f.playback.setWpmSetting(WpmSetting{20, 20});
    EXPECT_EQ(f.engine.timing(), fast);

    f.host.memo = U"ee";
    f.playback.kick();
    f.scheduler.advance(fast.characterInterval() + fast.leadIn + 1);  // "e" lit at 20 WPM
    ASSERT_TRUE(f.host.lit);
    f.playback.setWpmSetting(WpmSetting{70, 20});
    EXPECT_EQ(f.playback.timingInForce().timing, fast);
    EXPECT_EQ(f.engine.nextTiming(), std::nullopt);
    f.playback.setWpmSetting(std::nullopt);
    EXPECT_EQ(f.playback.timingInForce().timing, engine::unitTiming(30, 180));
    EXPECT_EQ(f.engine.timing(), fast);
    EXPECT_EQ(listener.problems,
              (std::vector<std::string>{"", "The character speed 70 WPM is not from 5 WPM to 60 WPM", ""}));
    f.runUntilHalt();
    EXPECT_EQ(f.engine.timing(), engine::unitTiming(30, 180));

    f.playback.stop();
    f.playback.setWpmSetting(WpmSetting{12, 12});
    f.playback.start();
    f.scheduler.advance(slow.characterInterval() + slow.leadIn + 1);
    ASSERT_TRUE(f.host.lit);
    f.playback.setWpmSetting(WpmSetting{20, 20});
    f.playback.stop();
    EXPECT_EQ(f.engine.nextTiming(), std::nullopt);
    EXPECT_EQ(f.engine.timing(), slow);
}

}  // namespace
