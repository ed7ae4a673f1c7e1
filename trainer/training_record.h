// What the copy checks since start-up tell about the learner: the characters they miss or confuse most, and how
// well they copy the Koch lesson they are on. Nothing is saved.
//
// Checking again while the same text is still being sent replaces the earlier check of that text (the later one
// holds all of it), so pressing Check often never counts a character twice.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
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

class TrainingRecord {
public:
    // Adds a check of `sent` (the text the lamp sent, as checked), made while drilling `lesson` (nothing when the
    // drill was not a Koch lesson).
    void add(const toolkit::CodeText& sent, const CopyCheck& check, std::optional<int> lesson);

    // The characters sent and then missed or copied as another, most often first, at most `most` of them; word breaks
    // are left out.
    toolkit::CodeText weakCharacters(std::size_t most = 8) const;

    // The accuracy over every check made on `lesson`, or nothing before the first.
    std::optional<LessonAccuracy> lessonAccuracy(int lesson) const;

private:
    struct Entry {
        toolkit::CodeText sent;
        CopyCheck check;
        std::optional<int> lesson;
    };
    std::vector<Entry> m_checks;
};

}  // namespace trainer
