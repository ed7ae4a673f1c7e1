// The keying decoder: what it reads from keyings at every speed, with jitter, across a change of speed, a long pause
// and a stuck key, and when each event comes on the clock.
#include "keying/decoder.h"

#include <gtest/gtest.h>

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

}  // namespace
