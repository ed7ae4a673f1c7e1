// The timing of a speed in words per minute, checked by the engine's own measurement on the virtual clock.
#include "engine/wpm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/speed.h"
#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using engine::Rhythm;
using engine::WpmSetting;

struct Measured {
    double characterError;  // relative to the setting's character speed
    double effectiveError;  // relative to its effective speed
};

// The timing of `setting` measured on the engine, failing the test where the timing breaks a promise that holds at
// every speed: the dot the nearest millisecond, the gaps inside a character a dot or half a dot, every step of the
// engine at least a millisecond.
Measured solveAndMeasure(const WpmSetting& setting, Rhythm rhythm, bool longIsFour) {
    const auto timing = engine::wpmTiming(setting, rhythm, longIsFour);
    EXPECT_TRUE(timing.has_value());
    if (!timing) return {1, 1};
    const double exactDot = 1200.0 / setting.characterWpm;
    EXPECT_LE(std::abs(timing->dot - exactDot), 0.5);
    EXPECT_EQ(timing->groupGap, timing->dot);
    const double elementGap = rhythm == Rhythm::Standard ? timing->dot : timing->dot / 2.0;
    EXPECT_LE(std::abs(timing->elementGap - elementGap), 0.5);
    for (const std::uint32_t step :
         {timing->leadIn, timing->runEnd(), timing->characterInterval(), timing->wordSpaceInterval()}) {
        EXPECT_TRUE(engine::FlashTiming::ends(step)) << step;
    }
    const auto figures = engine::measureSpeed(*timing, longIsFour);
    EXPECT_TRUE(figures.has_value());
    if (!figures) return {1, 1};
    return {std::abs(figures->characterWordsPerMinute - setting.characterWpm) / setting.characterWpm,
            std::abs(figures->effectiveWordsPerMinute - setting.effectiveWpm) / setting.effectiveWpm};
}

TEST(Wpm, BothSpeedsWithinOnePercentOnTheEngine) {
    const std::vector<WpmSetting> settings = {{5, 5},  {12, 12}, {18, 18}, {25, 25}, {40, 40},   {60, 60},
                                              {15, 8}, {18, 10}, {20, 5},  {60, 5},  {13.5, 11}, {5.5, 5.2}};
    for (const auto& setting : settings) {
        for (const Rhythm rhythm : {Rhythm::Own, Rhythm::Standard}) {
            for (const bool longIsFour : {false, true}) {
                SCOPED_TRACE(std::to_string(setting.characterWpm) + "/" + std::to_string(setting.effectiveWpm) +
                             (rhythm == Rhythm::Own ? " own" : " standard") + (longIsFour ? " L4" : " L3"));
                const Measured measured = solveAndMeasure(setting, rhythm, longIsFour);
                EXPECT_LE(measured.characterError, 0.01);
                EXPECT_LE(measured.effectiveError, 0.01);
            }
        }
    }
}

// Every whole speed and every Farnsworth pair of them: the effective speed is always within 1 %; the character speed
// is as near as a dot of whole milliseconds can bring it (above 26 WPM that can be more than 1 %: 49 WPM is 24 ms,
// 50 WPM, and 25 ms would be 48 WPM).
TEST(Wpm, EveryWholeSpeedFromFiveToSixty) {
    for (int character = 5; character <= 60; ++character) {
        for (int effective = 5; effective <= character; ++effective) {
            for (const Rhythm rhythm : {Rhythm::Own, Rhythm::Standard}) {
                for (const bool longIsFour : {false, true}) {
                    SCOPED_TRACE(std::to_string(character) + "/" + std::to_string(effective) +
                                 (rhythm == Rhythm::Own ? " own" : " standard") + (longIsFour ? " L4" : " L3"));
                    const Measured measured =
                        solveAndMeasure({double(character), double(effective)}, rhythm, longIsFour);
                    EXPECT_LE(measured.effectiveError, 0.01);
                    if (character <= 26) {
                        EXPECT_LE(measured.characterError, 0.01);
                    }
                }
            }
        }
    }
}

// In the standard rhythm the gaps are those of the usual Farnsworth formula: with a dot of d ms, the 31 dots of
// "paris" inside its characters and the rest of the word's 60000 / effective ms spread 3/19 to each character gap and
// 7/19 to the word gap; at equal speeds, 3 and 7 dots.
TEST(Wpm, StandardRhythmHasTheFarnsworthGaps) {
    struct Case {
        WpmSetting setting;
        std::uint32_t dot;
    };
    const std::vector<Case> cases = {{{5, 5}, 240}, {{12, 12}, 100}, {{25, 25}, 48}, {{40, 40}, 30}, {{60, 60}, 20},
                                     {{20, 5}, 60}, {{15, 8}, 80},   {{18, 10}, 67}, {{30, 13}, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting.characterWpm) + "/" + std::to_string(c.setting.effectiveWpm));
        const auto timing = engine::wpmTiming(c.setting, Rhythm::Standard, false);
        ASSERT_TRUE(timing.has_value());
        ASSERT_EQ(timing->dot, c.dot);
        const double gaps = 60'000.0 / c.setting.effectiveWpm - 31.0 * c.dot;
        EXPECT_NEAR(timing->characterGap, gaps * 3 / 19, 0.5);
        EXPECT_NEAR(timing->wordGap, gaps * 7 / 19, 2.5);  // and what rounding the character gaps left
        if (c.setting.characterWpm == c.setting.effectiveWpm && 1200 % c.dot == 0) {
            EXPECT_EQ(timing->characterGap, 3 * c.dot);
            EXPECT_EQ(timing->wordGap, 7 * c.dot);
        }
    }
}

// The half-dot gap of a dot of odd length is rounded, and the word still lasts its time: the character and word gaps
// make up for it.
TEST(Wpm, OddDotsKeepTheWordsTime) {
    for (const double wpm : {18.0, 21.0, 41.0, 52.0}) {
        SCOPED_TRACE(wpm);
        const auto timing = engine::wpmTiming({wpm, wpm}, Rhythm::Own, false);
        ASSERT_TRUE(timing.has_value());
        ASSERT_EQ(timing->dot % 2, 1u);
        const auto figures = engine::measureSpeed(*timing, false);
        ASSERT_TRUE(figures.has_value());
        EXPECT_LE(std::abs(double(figures->parisMilliseconds) - 60'000.0 / wpm), 0.5);
        // and the lamp shows every length as the timing gives it
        testing_support::EngineFixture f;
        f.host.memo = U"paris mississippi";
        f.engine.setTiming(*timing);
        f.engine.startSending();
        f.runUntilHalt();
        EXPECT_EQ(f.host.flashes(),
                  testing_support::idealFlashes(f.host.memo, *timing, timing->characterInterval() + timing->leadIn));
    }
}

TEST(Wpm, SettingsOutOfRangeHaveNoTiming) {
    struct Case {
        WpmSetting setting;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {{61, 20}, "The character speed 61 WPM is not from 5 WPM to 60 WPM"},
        {{4.5, 4.5}, "The character speed 4.5 WPM is not from 5 WPM to 60 WPM"},
        {{20, 4}, "The effective speed 4 WPM is not from 5 WPM to 60 WPM"},
        {{20, 25}, "The effective speed 25 WPM is above the character speed 20 WPM"},
        {{std::nan(""), 5}, "The character speed nan WPM is not from 5 WPM to 60 WPM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(engine::wpmProblem(c.setting), c.problem);
        EXPECT_FALSE(engine::wpmTiming(c.setting, Rhythm::Own, false).has_value());
    }
    EXPECT_EQ(engine::wpmProblem({60, 5}), std::nullopt);
    EXPECT_EQ(engine::wpmProblem({5, 5}), std::nullopt);
}

TEST(Wpm, SendingTimeOfTheWordIsTheMeasuredWord) {
    const auto timing = engine::wpmTiming({18, 10}, Rhythm::Own, false);
    ASSERT_TRUE(timing.has_value());
    const auto figures = engine::measureSpeed(*timing, false);
    ASSERT_TRUE(figures.has_value());
    // from taking "p" to taking the next word's first character, as from the first flash of one to the other's
    EXPECT_EQ(engine::sendingTime(U"paris ", *timing, false), figures->parisMilliseconds);
}

}  // namespace

// A part of the program that sends slower than the speed dialog allows (the assessment, at 4 WPM) gives its own
// lowest speed: the timing holds there as everywhere, and below it there is none.
TEST(Wpm, ALowerLowestSpeedGivesTimingDownToIt) {
    for (const WpmSetting setting : {WpmSetting{4, 4}, WpmSetting{12, 4}}) {
        SCOPED_TRACE(std::to_string(setting.characterWpm));
        const auto timing = engine::wpmTiming(setting, Rhythm::Standard, false, 4);
        ASSERT_TRUE(timing.has_value());
        const auto figures = engine::measureSpeed(*timing, false);
        ASSERT_TRUE(figures.has_value());
        EXPECT_NEAR(figures->effectiveWordsPerMinute, 4, 0.0005);
        EXPECT_NEAR(figures->characterWordsPerMinute, setting.characterWpm, setting.characterWpm * 0.01);
    }
    EXPECT_FALSE(engine::wpmTiming({4, 4}, Rhythm::Standard, false).has_value());  // the dialog's lowest stays 5
    EXPECT_EQ(engine::wpmProblem({3.5, 3.5}, 4), "The character speed 3.5 WPM is not from 4 WPM to 60 WPM");
}
