// What the copy checks tell about the learner: the characters they miss or confuse most, and how well they copy the
// Koch lesson they are on. It holds the checks since start-up, and what the kept record says of earlier runs
// (History); it writes nothing itself.
//
// Checking again while the same text is still being sent replaces the earlier check of that text (the later one
// holds all of it), so pressing Check often never counts a character twice.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "trainer/copy_check.h"

namespace trainer {

// A lesson is passed with at least this accuracy over at least this many characters sent.
inline constexpr double kPassPercent = 90.0;
inline constexpr std::size_t kPassCharacters = 100;

struct LessonAccuracy {
    double percent = 0;
    std::size_t charactersSent = 0;
    bool passed() const { return percent >= kPassPercent && charactersSent >= kPassCharacters; }
};

// A lesson's checks summed: the characters sent and the edits the learner needed.
struct LessonTotals {
    std::size_t charactersSent = 0;
    std::size_t editDistance = 0;
    friend bool operator==(const LessonTotals&, const LessonTotals&) = default;
};

// What the checks of earlier runs add up to, as the kept record tells it.
struct History {
    std::map<int, LessonTotals> lessons;                 // every check of each lesson
    std::map<toolkit::Code, std::int64_t> recentMisses;  // characters missed or miscopied lately, word breaks left out
    std::optional<int> lastLesson;                       // the lesson of the latest check made on one
};

class TrainingRecord {
public:
    // Earlier runs' checks, counted with this run's from now on (they must not include any of this run's).
    void setHistory(History history) { m_history = std::move(history); }

    // Adds a check of `sent` (the text the lamp sent, as checked), made while drilling `lesson` (nothing when the
    // drill was not a Koch lesson). True when it took the place of the check before (the same text, further on).
    bool add(const toolkit::CodeText& sent, const CopyCheck& check, std::optional<int> lesson);

    // The characters sent and then missed or copied as another, here and in the history's recent misses, most often
    // first, at most `most` of them; word breaks are left out.
    toolkit::CodeText weakCharacters(std::size_t most = 8) const;

    // The accuracy over every check made on `lesson`, the history's too, or nothing before the first.
    std::optional<LessonAccuracy> lessonAccuracy(int lesson) const;
    // Where an earlier run left off: the lesson it last drilled, or the one after it once that lesson is passed (the
    // last lesson stays the last); nothing when the history holds no lesson.
    std::optional<int> lessonToResume() const;

private:
    struct Entry {
        toolkit::CodeText sent;
        CopyCheck check;
        std::optional<int> lesson;
    };
    std::vector<Entry> m_checks;
    History m_history;
};

}  // namespace trainer
