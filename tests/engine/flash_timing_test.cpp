// The engine sending from a timing of lit and dark lengths: every length lands on the timeline to the millisecond, the
// fields' timing among them, in the program's own rhythm and in the standard one.
#include "engine/flash_timing.h"

#include <gtest/gtest.h>

#include "engine/wpm.h"
#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;
using testing_support::Flash;
using testing_support::litAndDark;
using toolkit::Millis;
using Flashes = std::vector<Flash>;

// Records when each character is taken.
struct TakenLog : engine::SendingListener {
    explicit TakenLog(const toolkit::Scheduler& scheduler) : clock(scheduler) {}
    void characterTaken(std::int32_t, toolkit::Code code) override { taken.push_back({clock.now(), code}); }
    const toolkit::Scheduler& clock;
    std::vector<std::pair<Millis, toolkit::Code>> taken;
};

TEST(FlashTiming, EveryLengthLandsOnTheTimeline) {
    struct Case {
        const char* name;
        engine::FlashTiming timing;
        bool longIsFour;
    };
    // lengths that differ from each other and from any multiple of a unit
    const engine::FlashTiming own{
        .dot = 20, .elementGap = 7, .groupGap = 13, .characterGap = 45, .wordGap = 101, .leadIn = 5};
    const std::vector<Case> cases = {
        {"a timing of its own", own, false},
        {"a timing of its own, long = 4", own, true},
        {"unit 10, interval 50", engine::unitTiming(10, 50), false},
        {"unit 10, interval 50, standard rhythm", engine::unitTiming(10, 50, engine::Rhythm::Standard), false},
        {"the control panel's defaults", engine::unitTiming(120, 720), true},
    };
    // runs of one and of several equal elements, both kinds of run change, word spaces and the unmapped flash
    const toolkit::CodeText text = U"kim 5 e#a2";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        TakenLog log(f.scheduler);
        f.engine.addListener(log);
        f.host.memo = text;
        f.host.longIsFour = c.longIsFour;
        f.engine.setTiming(c.timing);
        f.engine.startSending();
        f.runUntilHalt();

        const Flashes flashes = f.host.flashes();
        const Millis firstOn = c.timing.characterInterval() + c.timing.leadIn;
        EXPECT_EQ(flashes, testing_support::idealFlashes(text, c.timing, firstOn, c.longIsFour ? 4 : 3));
        // the first character is taken one character interval after Start, each one lead-in before its first flash
        ASSERT_EQ(log.taken.size(), text.size() + 1);
        EXPECT_EQ(log.taken.front().first, Millis{c.timing.characterInterval()});
        std::size_t flash = 0;
        for (const auto& [at, code] : log.taken) {
            if (code == ' ' || code == 0) continue;
            ASSERT_LT(flash, flashes.size());
            EXPECT_EQ(at + c.timing.leadIn, flashes[flash].on) << static_cast<char>(code);
            flash += testing_support::morseOf({code}).front().size();
        }
    }
}

TEST(FlashTiming, StandardRhythmMakesEveryGapInsideACharacterOneDot) {
    // "k" is three runs (-.-), "m" one run of two dashes: only the gap inside the run differs
    struct Case {
        const char* name;
        engine::FlashTiming timing;
        std::vector<Millis> k;
        std::vector<Millis> m;
    };
    const std::vector<Case> cases = {
        {"unit 10", engine::unitTiming(10, 50), {60, 20, 20, 20, 60}, {60, 10, 60}},
        {"unit 10, standard", engine::unitTiming(10, 50, engine::Rhythm::Standard), {60, 20, 20, 20, 60}, {60, 20, 60}},
        {"18 WPM", *engine::wpmTiming({18, 18}, engine::Rhythm::Own, false), {201, 67, 67, 67, 201}, {201, 34, 201}},
        {"18 WPM, standard",
         *engine::wpmTiming({18, 18}, engine::Rhythm::Standard, false),
         {201, 67, 67, 67, 201},
         {201, 67, 201}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.host.memo = U"km";
        f.engine.setTiming(c.timing);
        f.engine.startSending();
        f.runUntilHalt();
        const Flashes flashes = f.host.flashes();
        ASSERT_EQ(flashes.size(), 5u);
        EXPECT_EQ(litAndDark(flashes, 0, 3), c.k);
        EXPECT_EQ(litAndDark(flashes, 3, 2), c.m);
    }
}

TEST(FlashTiming, ARunBegunKeepsItsLengthsAndTheNextTakesTheNewOnes) {
    EngineFixture f;
    f.host.memo = U"ie";
    f.start(10, 50);
    f.scheduler.advance(65);  // the first dot of "i" is lit
    f.engine.setTiming(engine::unitTiming(20, 100));
    f.runUntilHalt();
    // "i" ends with the old unit; the next character is taken 100 ms after its end and lit 40 ms, 20 ms later
    EXPECT_EQ(f.host.flashes(), (Flashes{{60, 80}, {90, 110}, {120 + 100 + 20, 120 + 100 + 20 + 40}}));
}

TEST(FlashTiming, SendsWhatTheFieldsSend) {
    // the fields send when the unit is above 0 and the character interval from 1 to 2^31 - 1 ms
    struct Case {
        std::int32_t unit;
        std::uint32_t interval;
        bool sends;
    };
    const std::vector<Case> cases = {
        {120, 720, true},  {1, 1, true},    {INT32_MAX, 1, true},      {1, 2147483647u, true},    {0, 720, false},
        {-20, 720, false}, {120, 0, false}, {120, 2147483648u, false}, {120, 4294967176u, false}, {INT32_MIN, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.interval));
        const engine::FlashTiming timing = engine::unitTiming(c.unit, c.interval);
        EXPECT_EQ(timing.sends(), c.sends);
        EXPECT_EQ(timing.characterInterval(), c.interval);
        EXPECT_EQ(static_cast<std::int32_t>(timing.leadIn), c.unit);
    }
}

}  // namespace
