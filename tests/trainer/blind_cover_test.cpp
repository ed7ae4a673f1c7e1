// Blind reading: a lesson's text stays covered through checks part-way and shows at the halt, Stop or when asked;
// another source taking the lamp shows nothing.
#include "trainer/blind_cover.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using trainer::BlindCover;
using trainer::CoverEvent;

// LampTaken changes what the next SendingStopped means. That stop comes from the other source
// cutting in, so the lesson's text stays covered. It uses up the exception: in the row with two
// stops, the second one uncovers the text. TextAsked uncovers it in either case.
TEST(BlindCover, ALessonStaysCoveredThroughChecksUntilTheHaltStopOrTheLearnerAsks) {
    struct Case {
        const char* name;
        // Replayed in order, since the same event can have a different effect after different
        // predecessors.
        std::vector<CoverEvent> events;
        bool covered;
    };
    using enum CoverEvent;
    const std::vector<Case> cases = {
        {"nothing started", {}, false},
        {"a check outside a lesson", {CopyChecked}, false},
        {"a lesson under way", {LessonStarted}, true},
        {"checked part-way", {LessonStarted, CopyChecked}, true},
        {"checked twice part-way", {LessonStarted, CopyChecked, CopyChecked}, true},
        {"halted at the end", {LessonStarted, CopyChecked, LampHalted}, false},
        {"stopped", {LessonStarted, CopyChecked, SendingStopped}, false},
        {"asked for", {LessonStarted, TextAsked}, false},
        {"checked after the halt", {LessonStarted, LampHalted, CopyChecked}, false},
        {"the next lesson covers again", {LessonStarted, SendingStopped, LessonStarted}, true},
        {"cut short by another source", {LessonStarted, LampTaken, SendingStopped}, true},
        {"cut short, then asked for", {LessonStarted, LampTaken, SendingStopped, TextAsked}, false},
        {"cut short, then sent on and stopped", {LessonStarted, LampTaken, SendingStopped, SendingStopped}, false},
        {"the lamp taken with no lesson", {LampTaken, SendingStopped}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The cover remembers earlier events, so each row needs a new one; otherwise a lesson left
        // covered by one row would carry over into the next.
        BlindCover cover;
        for (const CoverEvent event : row.events) cover.note(event);
        EXPECT_EQ(cover.covered(), row.covered);
    }
}

}  // namespace
