// The keying decoder: what it reads from keyings at every speed, with jitter, across a change of speed, a long pause
// and a stuck key, and when each event comes on the clock.
#include "keying/decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/programmes.h"
#include "keying/decoded_text.h"
#include "keying/synthetic.h"

namespace {

using keying::Decoder;
using keying::Event;
using keying::EventKind;
using keying::KeyingStyle;
using keying::KeyPress;
using keying::Millis;

// Each call starts from an empty text, so events taken earlier leave no trace: after a stuck key
// the later letters read "ris", not "paris".
std::string textOf(const std::vector<Event>& events) {
    keying::DecodedText text;
    text.apply(events);
    return toolkit::bytesFromCodes(text.text());
}

// Keys `text` in `style` into a fresh decoder and advances it well past the last mark.
std::string decode(Decoder& decoder, std::u32string_view text, const KeyingStyle& style) {
    // The text must give at least one press, or back() has nothing to return. A minute of silence
    // is ample for the last word end: at 5 WPM a dot is 240 ms, and four and a half dots are 1080
    // ms.
    const auto presses = keying::keyPatterns(keying::patternsOf(text), style);
    keying::replay(decoder, presses, presses.back().up + 60'000);
    return textOf(decoder.takeEvents());
}

// Every letter and digit occurs, so patterns of one to five marks are read, with word gaps among
// them.
constexpr std::u32string_view kPangram = U"the quick brown fox jumps over the lazy dog 0123456789 paris";

// A fresh decoder assumes a dot of 100 ms, which is 12 WPM. At 5 WPM a dot lasts 240 ms and at 40
// WPM 30 ms, so it has to find the speed from the keying and still get the first letters right.
TEST(Decoder, ReadsCleanKeyingAtEverySpeed) {
    for (const double wpm : {5.0, 12.0, 20.0, 30.0, 40.0}) {
        SCOPED_TRACE(wpm);
        Decoder decoder;
        EXPECT_EQ(decode(decoder, kPangram, {.wpm = wpm}),
                  "the quick brown fox jumps over the lazy dog 0123456789 paris");
        EXPECT_NEAR(decoder.wpm(), wpm, wpm * 0.01);
    }
}

TEST(Decoder, ReadsKeyingJitteredByAQuarter) {
    for (const double wpm : {5.0, 12.0, 20.0, 30.0, 40.0}) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << wpm << " WPM, seed " << seed);
            Decoder decoder;
            EXPECT_EQ(decode(decoder, kPangram, {.wpm = wpm, .jitter = 0.25, .seed = seed}),
                      "the quick brown fox jumps over the lazy dog 0123456789 paris");
            EXPECT_NEAR(decoder.wpm(), wpm, wpm * 0.15);
        }
    }
}

TEST(Decoder, FollowsTheKeyerFromTenToTwentyWordsAMinute) {
    const std::string slow = keying::patternsOf(U"paris paris paris");
    auto presses = keying::keyPatterns(slow, {.wpm = 10});
    const Millis wordGapAtTen = 7 * 120;
    // The start is a time on the same clock, so the second keying follows the first by one slow
    // word gap and the joined presses stay in order.
    const auto fast = keying::keyPatterns(slow, {.wpm = 20, .start = presses.back().up + wordGapAtTen});
    presses.insert(presses.end(), fast.begin(), fast.end());
    Decoder decoder;
    keying::replay(decoder, presses, presses.back().up + 10'000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "paris paris paris paris paris paris");
    // Nothing of the slow dot may remain after three words; an average over both halves would be
    // more than 60.
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 60);
}

// The elements as patterns: "." and "-", nothing between marks of a character, " " between characters and " / "
// between words, as keying::patternsOf writes a text.
std::string patternsOfElements(const std::vector<keying::TimedElement>& elements) {
    std::string patterns;
    for (const auto& element : elements) {
        // The kind's numeric value is the index, so this list must keep the order of the
        // ElementKind enumerators. A kind added beyond the fifth would read past the end.
        patterns += std::vector<std::string>{".", "-", "", " ", " / "}[static_cast<std::size_t>(element.kind)];
    }
    return patterns;
}

TEST(Decoder, TimesEveryElementAgainstTheKeyersDot) {
    Decoder decoder;
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris"), {.wpm = 12});
    keying::replay(decoder, presses, presses.back().up + 10'000);
    EXPECT_EQ(patternsOfElements(decoder.elements()), keying::patternsOf(U"paris paris"));
    // The elements must join without a hole or overlap, from zero to the last key up; the silence
    // after that is not an element.
    Millis next = 0;
    for (const auto& element : decoder.elements()) {
        EXPECT_EQ(element.start, next);
        EXPECT_EQ(static_cast<double>(element.actualMs), element.idealMs);
        next = element.start + element.actualMs;
    }
    EXPECT_EQ(next, presses.back().up);
}

// Each event comes the millisecond its gap is long enough, and carries the times of its marks. Against the standard
// gap classes (1, 3 and 7 units), a gap ends a character from the geometric mean of 1 and 3 units (173.2 ms for a
// unit of 100 ms) and a word from 4.5 units.
TEST(Decoder, EndsACharacterAtTheGeometricMeanOfOneAndThreeUnitsAndAWordAtFourAndAHalf) {
    Decoder decoder;
    decoder.keyDown(1000);
    decoder.keyUp(1100);
    decoder.keyDown(1200);
    decoder.keyUp(1500);
    decoder.advance(1673);
    EXPECT_TRUE(decoder.takeEvents().empty());
    decoder.advance(1674);
    auto events = decoder.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (Event{.kind = EventKind::Character,
                                .time = 1500,
                                .start = 1000,
                                .pattern = ".-",
                                .sign = keying::Sign::Character,
                                .code = 'a',
                                .prosign = {}}));
    decoder.advance(1949);
    EXPECT_TRUE(decoder.takeEvents().empty());
    decoder.advance(1950);
    events = decoder.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::WordEnd);
    EXPECT_EQ(events[0].time, 1500);
    decoder.advance(9000);
    EXPECT_TRUE(decoder.takeEvents().empty());
}

// The pause of 20 seconds gives a word end but no element, so the two words' patterns meet with no
// " / " between them. The second word end comes from the 1000 ms after the last mark.
TEST(Decoder, ATooLongPauseEndsTheWordAndIsNoPartOfTheTiming) {
    const std::string word = keying::patternsOf(U"paris");
    auto presses = keying::keyPatterns(word, {.wpm = 12});
    const Millis firstEnd = presses.back().up;
    const auto again = keying::keyPatterns(word, {.wpm = 12, .start = firstEnd + 20'000});
    presses.insert(presses.end(), again.begin(), again.end());
    Decoder decoder;
    keying::replay(decoder, presses, presses.back().up + 1000);
    const auto events = decoder.takeEvents();
    EXPECT_EQ(textOf(events), "paris paris");
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == EventKind::WordEnd; }),
              2);
    EXPECT_EQ(patternsOfElements(decoder.elements()), word + word);
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 100);
}

TEST(Decoder, AStuckKeyIsReportedOnceWhileHeldAndNeitherDecodedNorTimed) {
    auto presses = keying::keyPatterns(keying::patternsOf(U"pa"), {.wpm = 12});
    // Only one dot of silence comes before the press, so the a is still open and the press could
    // be its next mark.
    const Millis stuckAt = presses.back().up + 100;
    const Millis releasedAt = stuckAt + 5000;
    Decoder decoder;
    keying::replay(decoder, presses, stuckAt);
    decoder.keyDown(stuckAt);
    EXPECT_EQ(decoder.stuckKeyAfter(), 1000);
    // Held for exactly the limit, the press may still be a mark, so the a is held back and just
    // the p comes out.
    decoder.advance(stuckAt + 1000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "p");
    // One millisecond over, the press is given up as a mark. That closes the a and its word, both
    // timed before the press, and then reports the key with the time it went down.
    decoder.advance(stuckAt + 1001);
    auto events = decoder.takeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, 'a');
    EXPECT_EQ(events[1].kind, EventKind::WordEnd);
    EXPECT_EQ(events[1].time, presses.back().up);
    EXPECT_EQ(events[2].kind, EventKind::StuckKey);
    EXPECT_EQ(events[2].time, stuckAt);
    // Four more seconds of holding bring no second report, and the release adds no dash.
    decoder.advance(releasedAt);
    decoder.keyUp(releasedAt);
    EXPECT_TRUE(decoder.takeEvents().empty());

    const auto rest = keying::keyPatterns(keying::patternsOf(U"ris"), {.wpm = 12, .start = releasedAt + 300});
    keying::replay(decoder, rest, rest.back().up + 1000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "ris");
    // The patterns of "pa" and "ris" touch, so neither the stuck press nor the gaps on either side
    // of it are among the elements.
    EXPECT_EQ(patternsOfElements(decoder.elements()), keying::patternsOf(U"pa") + keying::patternsOf(U"ris"));
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 100);
}

// With no advance during the hold, keyUp itself has to find that 4000 ms is over the limit. The
// dot stays at its starting 100 ms.
TEST(Decoder, AStuckKeyReleasedBeforeAnyAdvanceIsStillNoDash) {
    Decoder decoder;
    decoder.keyDown(0);
    decoder.keyUp(4000);
    const auto events = decoder.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::StuckKey);
    EXPECT_TRUE(decoder.elements().empty());
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 100);
}

TEST(Decoder, AwaitsTimeFromAKeyDownUntilTheWordEndsOrTheKeySticks) {
    Decoder decoder;  // a unit of 100 ms: a character ends 174 ms after its last key-up, a word 450 ms after
    EXPECT_FALSE(decoder.awaitsTime());
    decoder.keyDown(1000);
    EXPECT_TRUE(decoder.awaitsTime()) << "held";
    decoder.keyUp(1100);
    decoder.advance(1273);
    EXPECT_TRUE(decoder.awaitsTime()) << "the character's gap";
    decoder.advance(1274);
    EXPECT_TRUE(decoder.awaitsTime()) << "the word's gap";
    decoder.advance(1549);
    EXPECT_TRUE(decoder.awaitsTime());
    decoder.advance(1550);
    EXPECT_FALSE(decoder.awaitsTime()) << "the word ended";
    decoder.keyDown(3000);
    decoder.advance(3000 + decoder.stuckKeyAfter() + 1);
    EXPECT_FALSE(decoder.awaitsTime()) << "stuck until let go";
    decoder.keyUp(9000);
    EXPECT_FALSE(decoder.awaitsTime());
}

// The four hands the decoder once failed: a heavy hand, a slow start at the speed the learner set, auto-repeat
// cutting a long hold, and character gaps near two dots. Each from a decoder given the timing in force.
TEST(Decoder, ReadsTheHumanHandsItOnceMisread) {
    struct Case {
        const char* name;
        std::vector<KeyPress> presses;
        double setWpm;  // the timing in force
        std::string text;
        double keyedWpm;  // the speed the hand keys at
    };
    const auto keyed = [](std::u32string_view text, const KeyingStyle& style) {
        return keying::keyPatterns(keying::patternsOf(text), style);
    };
    // "k" at 5 WPM, its first dash held 749 ms and cut by auto-repeat into 740, 0 and 9 ms with no gaps between.
    std::vector<KeyPress> cutK = keyed(U"k", {.wpm = 5});
    cutK.front().up = 749;
    cutK.insert(cutK.begin(), {{0, 740}, {740, 740}});
    cutK[2].down = 740;
    const Case cases[] = {
        // 18 WPM, where the mean dot said 11.3 and the whole time (95 dots in 105.8 dots' time) 16.2.
        {"heavy hand: dots of 1.6 dots at 18 WPM", keyed(U"sos sos sos", {.wpm = 18, .dotDots = 1.6}), 18,
         "sos sos sos", 18},
        {"the first dot at 5 WPM", keyed(U"paris paris", {.wpm = 5}), 5, "paris paris", 5},
        {"a long hold cut by auto-repeat", cutK, 5, "k", 5},
        {"character gaps of 2.0 to 2.1 dots at 15 WPM",
         keyed(kPangram, {.wpm = 15, .jitter = 0.024, .seed = 4, .characterGapDots = 2.05}), 15,
         "the quick brown fox jumps over the lazy dog 0123456789 paris", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoder decoder(keying::dotMsAt(c.setWpm));
        keying::replay(decoder, c.presses, c.presses.back().up + 60'000);
        EXPECT_EQ(textOf(decoder.takeEvents()), c.text);
        // The speed keyed at: PARIS's word of 50 of the keyer's own dots, whatever one kind of element does.
        EXPECT_NEAR(decoder.wpm(), c.keyedWpm, 0.01 * c.keyedWpm);
    }
}

// Key events closer than kBounceMs are one mark: a key-up followed that soon by a key-down is no gap, whether the
// contacts bounced or auto-repeat cut a hold; from kBounceMs on the gap counts.
TEST(Decoder, MergesKeyEventsCloserThanTheBounceTime) {
    {
        Decoder decoder;
        keying::replay(decoder, {{1000, 1100}, {1105, 1300}, {1301, 1302}}, 5000);
        EXPECT_EQ(textOf(decoder.takeEvents()), "t");
        ASSERT_EQ(decoder.elements().size(), 1u);
        EXPECT_EQ(decoder.elements()[0].actualMs, 302);
    }
    {
        Decoder decoder;
        keying::replay(decoder, {{1000, 1100}, {1106, 1300}}, 5000);
        EXPECT_EQ(patternsOfElements(decoder.elements()).size(), 2u) << "two marks";
    }
    // Whole keyings through bouncing contacts and auto-repeat's cuts read as the clean keying does, every mark timed
    // from its first key-down to its last key-up.
    for (const double wpm : {5.0, 20.0, 40.0}) {
        SCOPED_TRACE(wpm);
        const std::string patterns = keying::patternsOf(kPangram);
        const auto clean = keying::keyPatterns(patterns, {.wpm = wpm, .jitter = 0.1, .seed = 3});
        const auto noisy = keying::keyPatterns(
            patterns, {.wpm = wpm, .jitter = 0.1, .seed = 3, .splitShare = 0.5, .bounceShare = 0.5});
        ASSERT_GT(noisy.size(), clean.size() + clean.size() / 2);
        Decoder cleanDecoder(keying::dotMsAt(wpm));
        Decoder noisyDecoder(keying::dotMsAt(wpm));
        keying::replay(cleanDecoder, clean, clean.back().up + 60'000);
        keying::replay(noisyDecoder, noisy, noisy.back().up + 60'000);
        EXPECT_EQ(textOf(noisyDecoder.takeEvents()), textOf(cleanDecoder.takeEvents()));
        EXPECT_EQ(patternsOfElements(noisyDecoder.elements()), patternsOfElements(cleanDecoder.elements()));
    }
}

// A pattern that is not Morse is read again once its character has ended: with the mark nearest the line between dots
// and dashes read the other way, or split at a gap that stands out, when either makes characters.
TEST(Decoder, ReadsAPatternThatIsNotMorseAgain) {
    ASSERT_EQ(keying::decodePattern("----").sign, keying::Sign::Unknown);
    ASSERT_EQ(keying::decodePattern(".--...").sign, keying::Sign::Unknown);
    struct Case {
        const char* name;
        std::vector<KeyPress> presses;  // after "paris " at 12 WPM: a dot of 100 ms, dots and dashes apart at 150 ms
        std::string text;
    };
    const Case cases[] = {
        // Three dashes and a mark of 165 ms: "----" is nothing, "---." is a character.
        {"a short dash read as a dot", {{0, 300}, {400, 700}, {800, 1100}, {1200, 1365}}, "paris \xf6"},
        // "a" and "b" 160 ms apart, short of a character gap: ".--..." is nothing, ".-" and "-..." are characters.
        {"two characters split at the gap that stands out",
         {{0, 100}, {200, 500}, {660, 960}, {1060, 1160}, {1260, 1360}, {1460, 1560}},
         "paris ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto presses = keying::keyPatterns(keying::patternsOf(U"paris"), {.wpm = 12});
        const Millis start = presses.back().up + 700;
        for (const KeyPress& press : c.presses) presses.push_back({start + press.down, start + press.up});
        Decoder decoder;
        keying::replay(decoder, presses, presses.back().up + 60'000);
        EXPECT_EQ(textOf(decoder.takeEvents()), c.text);
    }
}

// Started from the speed set, the decoder reads a slow keyer's first marks; from the 12 WPM prior it reads the first
// dot at 5 WPM as a dash, and learns the rest.
TEST(Decoder, StartsFromTheSpeedSet) {
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris"), {.wpm = 5});
    Decoder fromPrior;
    keying::replay(fromPrior, presses, presses.back().up + 60'000);
    EXPECT_NE(textOf(fromPrior.takeEvents()), "paris paris");
    Decoder fromSpeedSet(keying::dotMsAt(5));
    EXPECT_DOUBLE_EQ(fromSpeedSet.dotMs(), 240);
    EXPECT_DOUBLE_EQ(fromSpeedSet.wpm(), 5);
    keying::replay(fromSpeedSet, presses, presses.back().up + 60'000);
    EXPECT_EQ(textOf(fromSpeedSet.takeEvents()), "paris paris");
}

// A heavy hand's character gaps are read against their own class, not against their long dots: the gap classes
// follow the keyer.
TEST(Decoder, LearnsTheGapClassesFromTheKeyersOwnGaps) {
    struct Case {
        const char* name;
        KeyingStyle style;
        double characterFromDots;  // where a character gap now begins, in dots of the speed keyed, within 10 %
    };
    const Case cases[] = {
        {"standard", {.wpm = 15}, std::sqrt(3.0)},
        {"character gaps of 2 dots", {.wpm = 15, .characterGapDots = 2}, std::sqrt(2.0)},
        {"gaps inside characters of 1.5 dots", {.wpm = 15, .elementGapDots = 1.5}, std::sqrt(4.5)},
        {"character gaps of 4.2 dots", {.wpm = 15, .characterGapDots = 4.2}, std::sqrt(4.2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoder decoder(keying::dotMsAt(15));
        EXPECT_EQ(decode(decoder, kPangram, c.style), "the quick brown fox jumps over the lazy dog 0123456789 paris");
        EXPECT_NEAR(decoder.characterGapFromMs() / keying::dotMsAt(15), c.characterFromDots, 0.1 * c.characterFromDots);
    }
}

// The patterns are compared, not the characters, so two entries that share a pattern would both
// pass. The character read must also be one the engine can send.
TEST(DecodePattern, ReadsEveryCharacterOfTheEngineTableBackToItsPattern) {
    for (const auto& entry : engine::kPatterns) {
        if (entry.pattern.empty()) continue;
        SCOPED_TRACE(entry.pattern);
        const Event event = keying::decodePattern(entry.pattern);
        ASSERT_EQ(event.sign, keying::Sign::Character);
        EXPECT_EQ(engine::programmeFor(event.code).has_value(), true);
        EXPECT_EQ(keying::patternsOf(toolkit::unicodeFromCodes(toolkit::CodeText(1, event.code))), entry.pattern);
    }
}

TEST(DecodePattern, ReadsProsignsTheEraseSignalAndWhatIsNotMorse) {
    struct Case {
        std::string_view pattern;
        keying::Sign sign;
        toolkit::Code code;
        std::string_view prosign;
    };
    // AR is a Character with a prosign name as well, because + has the same pattern; SK has no
    // character, so its code is 0. Five dots are the figure 5 and six already an erase.
    const Case cases[] = {
        {".-", keying::Sign::Character, 'a', ""},   {"-.--.-", keying::Sign::Character, ')', ""},
        {".-.-", keying::Sign::Character, 228, ""}, {".-.-.", keying::Sign::Character, '+', "AR"},
        {"...-.-", keying::Sign::Prosign, 0, "SK"}, {".....", keying::Sign::Character, '5', ""},
        {"......", keying::Sign::Erase, 0, ""},     {"........", keying::Sign::Erase, 0, ""},
        {"-.-.-.-.", keying::Sign::Unknown, 0, ""}, {"", keying::Sign::Unknown, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Event event = keying::decodePattern(c.pattern);
        EXPECT_EQ(event.sign, c.sign);
        EXPECT_EQ(event.code, c.code);
        EXPECT_EQ(event.prosign, c.prosign);
        // The pattern is kept even when it could not be read.
        EXPECT_EQ(event.pattern, c.pattern);
    }
}

}  // namespace
