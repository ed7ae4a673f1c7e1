// Keyings made to order: the standard timeline at a speed, and jitter that stays within its bound.
#include "keying/synthetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using keying::KeyPress;

// Capitals are keyed as small letters. The euro sign has no pattern, and the line break before it
// leaves no word gap at the end.
TEST(Synthetic, KeysParisAtTwelveWordsAMinuteOnTheStandardTimeline) {
    EXPECT_EQ(keying::patternsOf(U"Pa ris\n€"), ".--. .- / .-. .. ...");
    // At 12 WPM a dot is 1200 / 12 = 100 ms. The p ends at 1100 and the a starts 300 later at
    // 1400; the a ends at 1900 and the next word starts 700 later at 2600.
    const std::vector<KeyPress> expected = {{0, 100},     {200, 500},   {600, 900},   {1000, 1100}, {1400, 1500},
                                            {1600, 1900}, {2600, 2700}, {2800, 3100}, {3200, 3300}, {3600, 3700},
                                            {3800, 3900}, {4200, 4300}, {4400, 4500}, {4600, 4700}};
    EXPECT_EQ(keying::keyPatterns(".--. .- / .-. .. ...", {.wpm = 12}), expected);
}

TEST(Synthetic, JitterStaysWithinItsBoundAndFollowsItsSeed) {
    const std::string patterns = keying::patternsOf(U"the quick brown fox");
    const auto ideal = keying::keyPatterns(patterns, {.wpm = 20});
    const auto jittered = keying::keyPatterns(patterns, {.wpm = 20, .jitter = 0.3, .seed = 7});
    ASSERT_EQ(jittered.size(), ideal.size());
    bool anyOff = false;
    // Lengths and gaps are compared rather than clock times, because the deviations add up along
    // the keying. The extra 1 ms allows for rounding: a 60 ms dot may be off by 18 + 1.
    for (std::size_t i = 0; i < ideal.size(); ++i) {
        const auto within = [](double actual, double standard) {
            return std::abs(actual - standard) <= 0.3 * standard + 1;
        };
        EXPECT_TRUE(within(jittered[i].up - jittered[i].down, ideal[i].up - ideal[i].down)) << i;
        if (i > 0) {
            EXPECT_TRUE(within(jittered[i].down - jittered[i - 1].up, ideal[i].down - ideal[i - 1].up)) << i;
        }
        anyOff = anyOff || jittered[i].up - jittered[i].down != ideal[i].up - ideal[i].down;
    }
    // Keying that ignored the jitter would pass the bounds above.
    EXPECT_TRUE(anyOff);
    EXPECT_EQ(keying::keyPatterns(patterns, {.wpm = 20, .jitter = 0.3, .seed = 7}), jittered);
    EXPECT_NE(keying::keyPatterns(patterns, {.wpm = 20, .jitter = 0.3, .seed = 8}), jittered);
}

// A hand's own proportions, its first dot and a change of speed land on their ideal milliseconds.
TEST(Synthetic, KeysAHandsOwnProportionsAndAChangeOfSpeed) {
    EXPECT_EQ(keying::keyPatterns(".. -", {.wpm = 12, .dotDots = 1.6, .elementGapDots = 0.5, .firstDotDots = 2}),
              (std::vector<KeyPress>{{0, 200}, {250, 410}, {710, 1010}}));
    // From the second word on, 24 WPM: its word gap is the new speed's too.
    EXPECT_EQ(keying::keyPatterns(". / .", {.wpm = 12, .laterWpm = 24, .laterFromWord = 1}),
              (std::vector<KeyPress>{{0, 100}, {450, 500}}));
}

// Auto-repeat's cuts and bouncing contacts only add key moves less than 6 ms apart: merged, they give back every
// mark of the clean keying from its key-down, ending at most 8 ms after its key-up (two bounces after the release).
TEST(Synthetic, SplitsAndBouncesAddOnlyMovesAFewMillisecondsApart) {
    const std::string patterns = keying::patternsOf(U"the quick brown fox");
    const auto clean = keying::keyPatterns(patterns, {.wpm = 20, .seed = 5});
    const auto noisy = keying::keyPatterns(patterns, {.wpm = 20, .seed = 5, .splitShare = 0.5, .bounceShare = 0.5});
    ASSERT_GT(noisy.size(), clean.size() + clean.size() / 2);
    std::vector<KeyPress> merged;
    for (const KeyPress& press : noisy) {
        EXPECT_LE(press.down, press.up);
        if (!merged.empty()) {
            EXPECT_GE(press.down, merged.back().up);
        }
        if (!merged.empty() && press.down - merged.back().up < keying::kBounceMs) {
            merged.back().up = press.up;
        } else {
            merged.push_back(press);
        }
    }
    ASSERT_EQ(merged.size(), clean.size());
    for (std::size_t i = 0; i < clean.size(); ++i) {
        EXPECT_EQ(merged[i].down, clean[i].down) << i;
        EXPECT_GE(merged[i].up, clean[i].up) << i;
        EXPECT_LE(merged[i].up, clean[i].up + 8) << i;
    }
}

}  // namespace
