// The record's entries as the program keeps them: a check's time, rhythm and speeds, an instant-copy run's, and a
// session of sending's texts, accuracy and elements.
#include "record/entries.h"

#include <gtest/gtest.h>

#include "engine/flash_timing.h"

namespace {

using Clock = std::chrono::system_clock;

// Turns results of practice into record entries and checks the fields that are converted on the
// way: times to UTC text, modes and elements to names, percent to a fraction, timings to speeds.
// No store is opened; the entries are compared as plain values. Fixed times stand for the start
// and for the present, so nothing depends on the real clock.
const Clock::time_point kNoon = Clock::time_point(std::chrono::seconds(1'714'564'800));  // 2024-05-01T12:00:00Z
// Passed as the present time. Being five minutes after the start, it shows in the text which of
// the two was used.
const Clock::time_point kLater = kNoon + std::chrono::minutes(5);

TEST(Entries, ACheckIsKeptWithItsStartRhythmAndSpeeds) {
    struct Case {
        const char* name;
        Clock::time_point startedAt;
        // The first flag picks the rhythm's name, true for "standard" and false for "own". The
        // timing is optional.
        record::SentWith sent;
        const char* shownStart;
        const char* rhythm;
        double characterWpm, effectiveWpm;
    };
    // Speed 6 with Slow and Space 6: a unit of 120 ms, 720 ms between characters, "5.0 WPM character, 4.8 effective"
    const engine::FlashTiming speed6 = engine::unitTiming(120, 720);
    // A default time point counts as no start, so the entry takes the present, 12:05. With no
    // timing, or one whose unit is 0, both speeds are 0, so an entry can always be made. The
    // standard rhythm keeps the character speed but lowers the effective one from 4.8 to 4.63.
    const Case cases[] = {
        {"own rhythm", kNoon, {false, speed6, false}, "2024-05-01T12:00:00Z", "own", 5.0, 4.8},
        {"standard rhythm",
         kNoon,
         {true, engine::unitTiming(120, 720, engine::Rhythm::Standard), false},
         "2024-05-01T12:00:00Z",
         "standard",
         5.0,
         4.63},  // a dot's gap inside a run: longer PARIS
        {"no start yet is now", Clock::time_point(), {false, speed6, false}, "2024-05-01T12:05:00Z", "own", 5.0, 4.8},
        {"no timing, no speeds", kNoon, {true, std::nullopt, false}, "2024-05-01T12:00:00Z", "standard", 0, 0},
        {"a timing that sends nothing",
         kNoon,
         {false, engine::unitTiming(0, 0), false},
         "2024-05-01T12:00:00Z",
         "own",
         0,
         0},
    };
    // One wrong letter of five gives the accuracy of 0.8 below, the same in every row because only
    // the sending differs.
    const trainer::CopyCheck check = trainer::checkCopy(U"paris", U"parus");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const record::CheckEntry entry = record::checkEntry(check, c.startedAt, kLater, c.sent);
        EXPECT_EQ(entry.startedAt, c.shownStart);
        EXPECT_EQ(entry.rhythm, c.rhythm);
        EXPECT_NEAR(entry.characterWpm, c.characterWpm, 0.05);
        EXPECT_NEAR(entry.effectiveWpm, c.effectiveWpm, 0.05);
        EXPECT_EQ(entry.sentText, U"paris");
        EXPECT_EQ(entry.copiedText, U"parus");
        EXPECT_DOUBLE_EQ(entry.accuracy, 0.8);
        EXPECT_EQ(entry.lesson, std::nullopt);  // the caller's
    }
}

TEST(Entries, AnInstantCopyRunIsKeptWithItsStartAndSpeeds) {
    // The second character got no answer. It still belongs to the sent text and counts as wrong,
    // which makes 1 of 2.
    const std::vector<trainer::InstantAnswer> run = {{U'k', U'k', 300}, {U'm', std::nullopt, std::nullopt}};
    // Half the unit and half the gap of the timing used for the checks above, so twice the
    // character speed: 10 instead of 5.
    const record::CheckEntry entry = record::instantCopyEntry(run, kNoon, {false, engine::unitTiming(60, 360), false});
    EXPECT_EQ(entry.startedAt, "2024-05-01T12:00:00Z");
    EXPECT_EQ(entry.rhythm, "own");
    EXPECT_NEAR(entry.characterWpm, 10.0, 0.05);
    EXPECT_EQ(entry.sentText, U"km");
    EXPECT_DOUBLE_EQ(entry.accuracy, 0.5);
}

TEST(Entries, ASendingSessionIsKeptWithItsAccuracyAsAFractionAndItsElementsByName) {
    keying::SendingSession session;
    session.startedAt = kNoon;
    session.target = U"et";
    session.decoded = U"et";
    session.characterWpm = 12;
    // Deliberately not what the texts would give, as they are equal: the entry takes the session's
    // figure and divides it by 100, without working it out again.
    session.accuracyPercent = 75;
    session.key = keying::KeyerMode::IambicB;
    // Each element holds its kind, start, actual and standard length. The entry keeps the name and
    // the two lengths and drops the start.
    session.elements = {{keying::ElementKind::Dot, 0, 110, 100},
                        {keying::ElementKind::CharacterGap, 110, 290, 300},
                        {keying::ElementKind::Dash, 400, 320, 300}};
    const record::SendingEntry entry = record::sendingEntry(session, "exchange");
    EXPECT_EQ(entry.startedAt, "2024-05-01T12:00:00Z");
    EXPECT_EQ(entry.targetText, U"et");
    EXPECT_EQ(entry.decodedText, U"et");
    EXPECT_EQ(entry.characterWpm, 12);
    EXPECT_EQ(entry.accuracy, 0.75);
    EXPECT_EQ(entry.kind, "exchange");
    EXPECT_EQ(entry.key, "iambic-b");
    EXPECT_EQ(entry.elements, (std::vector<record::SendingElement>{
                                  {"dot", 110, 100}, {"character_gap", 290, 300}, {"dash", 320, 300}}));

    // The same session without a target: text and accuracy must stay absent in the entry, since an
    // accuracy of 0 would read as everything wrong.
    session.target.reset();
    session.accuracyPercent.reset();
    session.key = keying::KeyerMode::Straight;
    const record::SendingEntry free = record::sendingEntry(session, "practice");
    EXPECT_EQ(free.targetText, std::nullopt);
    EXPECT_EQ(free.accuracy, std::nullopt);
    EXPECT_EQ(free.kind, "practice");
    EXPECT_EQ(free.key, "straight");
}

}  // namespace
