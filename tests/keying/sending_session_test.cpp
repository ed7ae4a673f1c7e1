// A session of sending summed up: the speed, the accuracy against the target and the elements.
#include "keying/sending_session.h"

#include <gtest/gtest.h>

#include "keying/synthetic.h"

namespace {

using Clock = std::chrono::system_clock;

// Keys a text synthetically, replays it into a decoder and checks the session summed up from that
// decoder. The text becomes patterns, the patterns become timed presses, and the presses feed the
// decoder, which the tests then read for speed and elements. The decoded text is handed to the
// summary separately, so one keying serves every row of targets and copies.
struct Keyed {
    explicit Keyed(std::u32string_view text, const keying::KeyingStyle& style) {
        // The text must give at least one press, since the last one is read on the next line.
        const auto presses = keying::keyPatterns(keying::patternsOf(text), style);
        keying::replay(decoder, presses, presses.back().up + 10'000);
    }
    keying::Decoder decoder;
};

TEST(SendingSession, SumsUpTheSpeedTheAccuracyAndTheElements) {
    struct Case {
        const char* name;
        std::optional<toolkit::CodeText> target;
        toolkit::CodeText decoded;
        keying::Keying keying;
        std::optional<toolkit::CodeText> keptTarget;
        std::optional<double> accuracy;
    };
    // "paris paris" has 11 characters with its space, so five right make 5 / 11 when the keying is
    // done. While it goes on, only the part reached counts, which makes 5 of 5. "parus" has four
    // of five right, 80 percent.
    const Case cases[] = {
        {"all of the target", U"paris", U"paris", keying::Keying::Done, U"paris", 100.0},
        {"half the target, done", U"paris paris", U"paris", keying::Keying::Done, U"paris paris", 100.0 * 5 / 11},
        {"half the target, going on", U"paris paris", U"paris", keying::Keying::GoesOn, U"paris paris", 100.0},
        {"one wrong of five", U"paris", U"parus", keying::Keying::Done, U"paris", 80.0},
        {"no target", std::nullopt, U"paris", keying::Keying::GoesOn, std::nullopt, std::nullopt},
        {"a target of spaces is none", U"  \t ", U"paris", keying::Keying::Done, std::nullopt, std::nullopt},
    };
    // At 15 WPM a dot is 1200 / 15 = 80 ms, the length the first element must have.
    const Keyed keyed(U"paris", {.wpm = 15, .start = 1000});
    const Clock::time_point startedAt = Clock::time_point(std::chrono::seconds(1'700'000'000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const keying::SendingSession session =
            keying::summariseSession(keyed.decoder, startedAt, c.target, c.decoded, c.keying);
        EXPECT_EQ(session.startedAt, startedAt);
        EXPECT_EQ(session.target, c.keptTarget);
        EXPECT_EQ(session.decoded, c.decoded);
        EXPECT_EQ(session.accuracyPercent, c.accuracy);
        // The summary must agree with the accuracy function called directly, also for the target
        // of spaces, where both give none.
        EXPECT_EQ(session.accuracyPercent,
                  c.target ? keying::accuracyAgainst(*c.target, c.decoded, c.keying) : std::nullopt);
        EXPECT_NEAR(session.characterWpm, 15, 0.05);
        EXPECT_EQ(session.elements, keyed.decoder.elements());
        // Stops the test here if there are no elements, because front() needs one.
        ASSERT_FALSE(session.elements.empty());
        EXPECT_EQ(session.elements.front().kind, keying::ElementKind::Dot);  // p: .--.
        EXPECT_EQ(session.elements.front().actualMs, 80);
    }
}

// With no dot keyed the speed is still the whole keying's, the decoder's own.
TEST(SendingSession, WithoutADotTheSpeedIsTheDecodersEstimate) {
    // T and M are made of dashes alone, so there is no dot to measure.
    const Keyed keyed(U"tm", {.wpm = 10});
    const keying::SendingSession session =
        keying::summariseSession(keyed.decoder, Clock::time_point(), U"tm", U"tm", keying::Keying::Done);
    EXPECT_DOUBLE_EQ(session.characterWpm, keyed.decoder.wpm());
    EXPECT_NEAR(session.characterWpm, 10, 1e-9);
    EXPECT_EQ(session.accuracyPercent, 100.0);
}

}  // namespace
