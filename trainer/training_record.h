// What the copy checks tell about the learner: the characters they miss or confuse most, and where they stand in the
// Koch lessons (trainer/learner_place.h decides). It holds the checks since start-up, and what the kept record says
// of earlier runs (History); it writes nothing itself.
//
// Checking again while the same text is still being sent replaces the earlier check of that text (the later one
// holds all of it), so pressing Check often never counts a character twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "trainer/copy_check.h"
#include "trainer/drill_kind.h"
#include "trainer/learner_place.h"

namespace trainer {

// What the checks of earlier runs say, as the kept record tells it.
struct History {
    // The checks made on a lesson's drill that decide the place (of each lesson the first that passed it and the
    // latest: placeOf gives the same from them as from every one), oldest first.
    std::vector<LessonCheck> lessonChecks;
    std::map<toolkit::Code, std::int64_t> recentMisses;  // characters missed or miscopied lately, word breaks left out
};

// The drill a check was made on, as it is kept: its kind, and its lesson when it is a lesson's drill.
struct CheckedDrill {
    DrillKind kind = DrillKind::Typed;
    std::optional<int> lesson;
    friend bool operator==(const CheckedDrill&, const CheckedDrill&) = default;
};

class TrainingRecord {
public:
    // Earlier runs' checks, counted with this run's from now on (they must not include any of this run's).
    void setHistory(History history) { m_history = std::move(history); }

    // Adds a check of `sent` (the text the lamp sent, as checked), made on `drill` during the engine's sending number
    // `sending`. True when it took the place of the check before (the same sending and drill, further on): a Start
    // of the same text again is a new run, whose check is kept beside the last.
    bool add(const toolkit::CodeText& sent, const CopyCheck& check, const CheckedDrill& drill,
             std::uint64_t sending = 0);

    // The characters sent and then missed or copied as another, here and in the history's recent misses, most often
    // first, at most `most` of them; word breaks are left out.
    toolkit::CodeText weakCharacters(std::size_t most = 8) const;

    // Every check made on a lesson's drill, the history's first, then this run's, oldest first.
    std::vector<LessonCheck> lessonChecks() const;
    // Where the learner stands: placeOf(lessonChecks()).
    LearnerPlace place() const { return placeOf(lessonChecks()); }

private:
    struct Entry {
        toolkit::CodeText sent;
        CopyCheck check;
        CheckedDrill drill;
        std::uint64_t sending = 0;
    };
    std::vector<Entry> m_checks;
    History m_history;
};

}  // namespace trainer
