// The keying decoder: what it reads from keyings at every speed, with jitter, across a change of speed, a long pause
// and a stuck key, and when each event comes on the clock.
#include "keying/decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

std::string textOf(const std::vector<Event>& events) {
    keying::DecodedText text;
    text.apply(events);
    return toolkit::bytesFromCodes(text.text());
}

// Keys `text` in `style` into a fresh decoder and advances it well past the last mark.
std::string decode(Decoder& decoder, std::u32string_view text, const KeyingStyle& style) {
    const auto presses = keying::keyPatterns(keying::patternsOf(text), style);
    keying::replay(decoder, presses, presses.back().up + 60'000);
    return textOf(decoder.takeEvents());
}

constexpr std::u32string_view kPangram = U"the quick brown fox jumps over the lazy dog 0123456789 paris";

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
    const auto fast = keying::keyPatterns(slow, {.wpm = 20, .start = presses.back().up + wordGapAtTen});
    presses.insert(presses.end(), fast.begin(), fast.end());
    Decoder decoder;
    keying::replay(decoder, presses, presses.back().up + 10'000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "paris paris paris paris paris paris");
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 60);
}

// The elements as patterns: "." and "-", nothing between marks of a character, " " between characters and " / "
// between words, as keying::patternsOf writes a text.
std::string patternsOfElements(const std::vector<keying::TimedElement>& elements) {
    std::string patterns;
    for (const auto& element : elements) {
        patterns += std::vector<std::string>{".", "-", "", " ", " / "}[static_cast<std::size_t>(element.kind)];
    }
    return patterns;
}

TEST(Decoder, TimesEveryElementAgainstTheKeyersDot) {
    Decoder decoder;
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris"), {.wpm = 12});
    keying::replay(decoder, presses, presses.back().up + 10'000);
    EXPECT_EQ(patternsOfElements(decoder.elements()), keying::patternsOf(U"paris paris"));
    Millis next = 0;
    for (const auto& element : decoder.elements()) {
        EXPECT_EQ(element.start, next);
        EXPECT_EQ(static_cast<double>(element.actualMs), element.idealMs);
        next = element.start + element.actualMs;
    }
    EXPECT_EQ(next, presses.back().up);
}

// Each event comes the millisecond its gap is long enough, and carries the times of its marks.
TEST(Decoder, EndsACharacterAtTwoDotsAndAWordAtFourAndAHalf) {
    Decoder decoder;
    decoder.keyDown(1000);
    decoder.keyUp(1100);
    decoder.keyDown(1200);
    decoder.keyUp(1500);
    decoder.advance(1699);
    EXPECT_TRUE(decoder.takeEvents().empty());
    decoder.advance(1700);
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
    const Millis stuckAt = presses.back().up + 100;
    const Millis releasedAt = stuckAt + 5000;
    Decoder decoder;
    keying::replay(decoder, presses, stuckAt);
    decoder.keyDown(stuckAt);
    EXPECT_EQ(decoder.stuckKeyAfter(), 1000);
    decoder.advance(stuckAt + 1000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "p");
    decoder.advance(stuckAt + 1001);
    auto events = decoder.takeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, 'a');
    EXPECT_EQ(events[1].kind, EventKind::WordEnd);
    EXPECT_EQ(events[1].time, presses.back().up);
    EXPECT_EQ(events[2].kind, EventKind::StuckKey);
    EXPECT_EQ(events[2].time, stuckAt);
    decoder.advance(releasedAt);
    decoder.keyUp(releasedAt);
    EXPECT_TRUE(decoder.takeEvents().empty());

    const auto rest = keying::keyPatterns(keying::patternsOf(U"ris"), {.wpm = 12, .start = releasedAt + 300});
    keying::replay(decoder, rest, rest.back().up + 1000);
    EXPECT_EQ(textOf(decoder.takeEvents()), "ris");
    EXPECT_EQ(patternsOfElements(decoder.elements()), keying::patternsOf(U"pa") + keying::patternsOf(U"ris"));
    EXPECT_DOUBLE_EQ(decoder.dotMs(), 100);
}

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
    Decoder decoder;  // a dot of 100 ms: a character ends 200 ms after its last key-up, a word 450 ms after
    EXPECT_FALSE(decoder.awaitsTime());
    decoder.keyDown(1000);
    EXPECT_TRUE(decoder.awaitsTime()) << "held";
    decoder.keyUp(1100);
    decoder.advance(1299);
    EXPECT_TRUE(decoder.awaitsTime()) << "the character's gap";
    decoder.advance(1300);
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
        EXPECT_EQ(event.pattern, c.pattern);
    }
}

}  // namespace
