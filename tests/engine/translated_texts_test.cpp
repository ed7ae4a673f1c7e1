// The engine's texts in another language: each sentence is one text to translate, whatever numbers and names it
// holds, and its decimal numbers take the language's decimal point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/playback.h"
#include "engine/sending_status.h"
#include "engine/speed.h"
#include "engine/wpm.h"
#include "support/marked_translation.h"

namespace {

using testing_support::MarkedTranslation;

TEST(TranslatedTexts, EachSentenceIsOneTextWithItsNumbersFilledIn) {
    struct Case {
        // A function rather than a ready string, so that the text is made inside the loop below,
        // while that case's MarkedTranslation exists.
        std::function<std::string()> text;
        // Every text that went through the translation stands in angle brackets, so a text filled
        // into another one shows as a nested pair.
        std::string shown;
    };
    engine::SpeedFigures figures;
    // Shown with one decimal: 4.84 becomes 4,8, and the whole 5 below still becomes 5,0.
    figures.effectiveWordsPerMinute = 4.84;
    figures.characterWordsPerMinute = 5;
    const std::vector<Case> cases = {
        {[] { return engine::idleStatus(); }, "<Idle: type or fill the memo, then press Start (Ctrl+Return)>"},
        {[] { return engine::sendingStatus(U"e\tf", 2, U'\t'); },
         "<Halted at a tab (line 1, character 2): press Stop, remove it, then Start>"},
        {[] { return engine::sendingStatus(U"a\r\ne!", 5, U'!'); },
         "<Halted at \"!\" (line 2, character 2): press Stop, remove it, then Start>"},
        {[] { return engine::sendingStatus(U"ab\x01", 3, 1); },
         "<Halted at a control character (line 1, character 3): press Stop, remove it, then Start>"},
        {[] { return engine::sendingStatus(U"a\r\nb", 2, U'\r'); },
         "<Halted at a line break (line 1): press Stop, join the lines, then Start>"},
        {[] { return engine::sendingStatus(U"ab", 0, 0); },
         "<Finished: the whole text was sent; press Stop to send again>"},
        {[&] { return engine::speedStatus(figures); }, "<4,8 WPM effective, 5,0 WPM character (PARIS)>"},
        {[] { return engine::speedStatus(std::nullopt); }, "<no speed: nothing is sent>"},
        {[] { return engine::nothingSentReason(0, 720).value(); }, "<Speed 0: nothing is sent>"},
        {[] { return engine::nothingSentReason(120, 0).value(); }, "<Space 0: nothing is sent>"},
        {[] {
             // Both speeds are below 5 here, and the character speed is the one reported.
             return engine::wpmProblem({4.5, 4.5}).value();
         },
         "<The character speed <4,5 WPM> is not from <5 WPM> to <60 WPM>>"},
        {[] {
             // 60.5 is also above the character speed of 20, but the range is reported before the
             // comparison of the two.
             return engine::wpmProblem({20, 60.5}).value();
         },
         "<The effective speed <60,5 WPM> is not from <5 WPM> to <60 WPM>>"},
        {[] {
             // Both speeds are in range, so only their order is left to report.
             return engine::wpmProblem({12.5, 17.5}).value();
         },
         "<The effective speed <17,5 WPM> is above the character speed <12,5 WPM>>"},
        {[] { return engine::timingBeyondRange(200'000'000, 6, 20); },
         "<Speed 200000000 is too large: at most 107374182>"},
        {[] { return engine::timingBeyondRange(-200'000'000, 6, 20); },
         "<Speed -200000000 is too small: at least -107374182>"},
        {[] { return engine::timingBeyondRange(6, 35'791'395, 20); },
         "<Space 35791395 is too large for Speed 6: at most 17895697>"},
        {[] { return engine::timingBeyondRange(6, -17'895'698, 20); },
         "<Space -17895698 is too small for Speed 6: at least -17895697>"},
        {[] { return engine::timingFromFields("%2", "6", 20).problem; }, "<'%2' is not a valid integer value>"},
        {[] { return engine::timingFromFields("6", "", 20).problem; }, "<'' is not a valid integer value>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Made anew for each case and before the text is asked for, so `asked` holds this case's
        // lookups alone.
        MarkedTranslation translation;
        EXPECT_EQ(c.text(), c.shown);
        // A field that does not convert is told in the conversion's own text.
        for (const std::string& asked : translation.asked) {
            // The lookup key still has its %1: the value is filled in after the translation, or
            // each number would need a text of its own.
            EXPECT_TRUE(asked.starts_with("engine|") || asked == "toolkit|'%1' is not a valid integer value") << asked;
        }
    }
}

// The status is made at every character sent: one lookup each time.
TEST(TranslatedTexts, SendingStatusIsOneLookup) {
    MarkedTranslation translation;
    EXPECT_EQ(engine::sendingStatus(U"abcd", 1, U'a'), "<Sending character 1 of 4 (25 %)>");
    // Comparing the whole list also fails on a second lookup of the same text.
    EXPECT_EQ(translation.asked, std::vector<std::string>{"engine|Sending character %1 of %2 (%3 %)"});
}

}  // namespace
