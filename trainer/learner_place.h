// Where the learner stands in the Koch lessons, decided from the checks made on lessons' drills, and nothing else: the
// lesson they are on and whether each lesson is passed. The copy check's lesson line, Next lesson, Instant copy,
// Progress and Getting started all read it from here (placeOf), this run's checks and the kept record's alike.
//
// The rule:
// - A lesson is passed by one check of that lesson of at least kPassCharacters characters at kPassPercent or more,
//   each of the characters the lesson brings in (drills::newCharacters) copied right kPassPercent of the times it was
//   sent in that check, or more. Checks are never pooled: an earlier poor attempt does not weigh on a later one.
// - Once passed, a lesson stays passed: a poorer check of it afterwards changes nothing.
// - The current lesson is the latest lesson checked, or the one after it once that lesson is passed (the last lesson
//   stays the last); the first lesson before any check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/cp1252.h"
#include "trainer/copy_check.h"

namespace trainer {

// The pass mark: one check of at least this many characters at this accuracy or more.
inline constexpr double kPassPercent = 90.0;
inline constexpr std::size_t kPassCharacters = 100;

// How often a character was sent in a check, and how often of those it was copied right.
struct CharacterCount {
    std::int64_t sent = 0;
    std::int64_t correct = 0;
    friend bool operator==(const CharacterCount&, const CharacterCount&) = default;
};

// One check made on a Koch lesson's drill.
struct LessonCheck {
    int lesson = 0;
    std::size_t charactersSent = 0;
    std::size_t editDistance = 0;
    // Each character sent and how often it was copied right; only the lesson's new characters matter, and only in a
    // check long and accurate enough to pass (others may leave this empty).
    std::map<toolkit::Code, CharacterCount> characters;
    double percent() const { return accuracyPercent(charactersSent, editDistance); }
    friend bool operator==(const LessonCheck&, const LessonCheck&) = default;
};

// Each character `check` compared (the characters not yet copied left out) and how often it was copied right.
std::map<toolkit::Code, CharacterCount> characterCountsOf(const CopyCheck& check);

// The new characters of `check`'s lesson that were not copied right kPassPercent of the times they were sent in it (a
// new character never sent there counts among them), in the lesson's order.
toolkit::CodeText newCharactersBelowMark(const LessonCheck& check);
// True when `check` alone passes its lesson.
bool passes(const LessonCheck& check);

struct LessonStanding {
    std::optional<std::size_t> passedBy;  // the first check that passed the lesson (an index into placeOf's checks)
    std::size_t shownIndex = 0;           // the check its line shows: the one that passed it, else the latest
    LessonCheck shown;                    // that check
    bool passed() const { return passedBy.has_value(); }
};

struct LearnerPlace {
    int currentLesson = 1;
    std::optional<int> latestLesson;        // the lesson of the latest check
    std::map<int, LessonStanding> lessons;  // every lesson checked
    std::vector<int> passedInOrder;         // the lessons passed, in the order their passing checks were made

    bool passed(int lesson) const;
    // The next lesson, offered once the latest lesson checked is passed and it is not the last.
    std::optional<int> nextLessonOffered() const;
};

// The place `checks` (oldest first) give.
LearnerPlace placeOf(const std::vector<LessonCheck>& checks);

}  // namespace trainer
