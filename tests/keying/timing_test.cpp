// The timing summary and its advice, from keyings with a keyer's own proportions.
#include "keying/timing.h"

#include <gtest/gtest.h>

#include "keying/synthetic.h"
#include "toolkit/translation.h"

namespace {

// The speed is PARIS's: the whole keying's time over the dots it stands for (three "paris" and two word gaps: 143),
// so a keyer whose dashes are short is faster than their dots say. The ratios are read against the keyer's own dot,
// which one kind keyed off its standard does not move.
TEST(Timing, MeasuresTheKeyersProportionsAndAdvisesOnTheWorst) {
    struct Case {
        const char* name;
        keying::KeyingStyle style;
        double wpm;
        double dot, dash, characterGap, wordGap;
        std::optional<std::string> advice;
    };
    const Case cases[] = {
        {"standard", {.wpm = 12}, 12, 1, 3, 3, 7, std::nullopt},
        {"short dashes", {.wpm = 15, .dashDots = 2.4}, 15, 1, 2.4, 3, 7, "Your dashes are 2.4 dots; aim for 3."},
        {"long character gaps",
         {.wpm = 10, .dashDots = 2.8, .characterGapDots = 4.2},
         10,
         1,
         2.8,
         4.2,
         7,
         "Your gaps between characters are 4.2 dots; aim for 3."},
        {"short word gaps",
         {.wpm = 20, .wordGapDots = 5},
         20,
         1,
         3,
         3,
         5,
         "Your gaps between words are 5.0 dots; aim for 7."},
        {"heavy dots", {.wpm = 18, .dotDots = 1.6}, 18, 1.6, 3, 3, 7, "Your dots are 1.6 dots long; aim for 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keying::Decoder decoder;
        const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris paris"), c.style);
        keying::replay(decoder, presses, presses.back().up + 10'000);
        const keying::TimingSummary summary = keying::summarise(decoder.elements());
        ASSERT_TRUE(summary.wpm && summary.dotInDots && summary.dashInDots && summary.characterGapInDots &&
                    summary.wordGapInDots);
        EXPECT_NEAR(*summary.wpm, c.wpm, 0.05);
        EXPECT_NEAR(*summary.dotMs, keying::dotMsAt(*summary.wpm), 1e-9);
        EXPECT_NEAR(*summary.dotInDots, c.dot, 0.01);
        EXPECT_NEAR(*summary.dashInDots, c.dash, 0.01);
        EXPECT_NEAR(*summary.elementGapInDots, 1, 0.01);
        EXPECT_NEAR(*summary.characterGapInDots, c.characterGap, 0.01);
        EXPECT_NEAR(*summary.wordGapInDots, c.wordGap, 0.01);
        EXPECT_EQ(keying::timingAdvice(summary), c.advice);
    }
}

// Nothing keyed says nothing; one kind alone gives a speed but no advice, since it is its own measure.
TEST(Timing, SaysNothingWithoutElementsAndGivesNoAdviceOnOneKind) {
    EXPECT_FALSE(keying::summarise({}).wpm);
    const keying::TimingSummary summary = keying::summarise({{keying::ElementKind::Dash, 0, 300, 300}});
    EXPECT_DOUBLE_EQ(summary.wpm.value_or(0), 12);
    EXPECT_FALSE(summary.dotInDots);
    EXPECT_DOUBLE_EQ(summary.dashInDots.value_or(0), 3);
    EXPECT_EQ(keying::timingAdvice(summary), std::nullopt);
}

// Under a translation the advice is one sentence of the translation's, the ratio written with its decimal point.
TEST(Timing, AdviceInTheInstalledLanguage) {
    struct Installed {
        Installed() {
            toolkit::installTranslation(
                [](const char* context, const char* source) {
                    return std::string(context) == "keying" &&
                                   std::string(source) == "Your dashes are %1 dots; aim for %2."
                               ? std::string("Ihre Striche sind %1 Punkte lang; Ziel: %2.")
                               : std::string(source);
                },
                ",");
        }
        ~Installed() { toolkit::removeTranslation(); }
    } installed;
    keying::TimingSummary summary;
    summary.dotMs = 80;
    summary.wpm = 15;
    summary.dashInDots = 2.4;
    EXPECT_EQ(keying::timingAdvice(summary), "Ihre Striche sind 2,4 Punkte lang; Ziel: 3.");
    summary.dashInDots = 3;
    summary.wordGapInDots = 5;
    EXPECT_EQ(keying::timingAdvice(summary), "Your gaps between words are 5,0 dots; aim for 7.");
}

}  // namespace
