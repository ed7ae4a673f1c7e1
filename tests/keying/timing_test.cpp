// The timing summary and its advice, from keyings with a keyer's own proportions.
#include "keying/timing.h"

#include <gtest/gtest.h>

#include "keying/synthetic.h"
#include "toolkit/translation.h"

namespace {

TEST(Timing, MeasuresTheKeyersProportionsAndAdvisesOnTheWorst) {
    struct Case {
        const char* name;
        keying::KeyingStyle style;
        double wpm;
        double dash, characterGap, wordGap;
        std::optional<std::string> advice;
    };
    const Case cases[] = {
        {"standard", {.wpm = 12}, 12, 3, 3, 7, std::nullopt},
        {"short dashes", {.wpm = 15, .dashDots = 2.4}, 15, 2.4, 3, 7, "Your dashes are 2.4 dots; aim for 3."},
        {"long character gaps",
         {.wpm = 10, .dashDots = 2.8, .characterGapDots = 4.2},
         10,
         2.8,
         4.2,
         7,
         "Your gaps between characters are 4.2 dots; aim for 3."},
        {"short word gaps",
         {.wpm = 20, .wordGapDots = 5},
         20,
         3,
         3,
         5,
         "Your gaps between words are 5.0 dots; aim for 7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keying::Decoder decoder;
        const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris paris"), c.style);
        keying::replay(decoder, presses, presses.back().up + 10'000);
        const keying::TimingSummary summary = keying::summarise(decoder.elements());
        ASSERT_TRUE(summary.wpm && summary.dashInDots && summary.characterGapInDots && summary.wordGapInDots);
        EXPECT_NEAR(*summary.wpm, c.wpm, 0.05);
        EXPECT_NEAR(*summary.dashInDots, c.dash, 0.01);
        EXPECT_NEAR(*summary.elementGapInDots, 1, 0.01);
        EXPECT_NEAR(*summary.characterGapInDots, c.characterGap, 0.01);
        EXPECT_NEAR(*summary.wordGapInDots, c.wordGap, 0.01);
        EXPECT_EQ(keying::timingAdvice(summary), c.advice);
    }
}

TEST(Timing, SaysNothingBeforeTheFirstDot) {
    const keying::TimingSummary summary = keying::summarise({{keying::ElementKind::Dash, 0, 300, 300}});
    EXPECT_FALSE(summary.wpm);
    EXPECT_FALSE(summary.dashInDots);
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
