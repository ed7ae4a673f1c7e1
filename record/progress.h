// The learner's progress as the Progress window draws it, worked out from the kept record: accuracy and effective
// speed per day, their own sending's speed and accuracy per day, accuracy per character in Koch order, what each
// character was copied as, and the lessons passed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/record_store.h"

namespace record {

// One day of checks (days are UTC, as the record keeps its times).
struct DayFigures {
    std::string day;             // "2024-05-01"
    double accuracyPercent = 0;  // over every character sent that day, as a check's accuracy is counted
    double effectiveWpm = 0;     // the checks' effective speeds, each weighed by the characters it sent
    std::int64_t charactersSent = 0;
    friend bool operator==(const DayFigures&, const DayFigures&) = default;
};

// One day of the learner's own sending.
struct SendingDayFigures {
    std::string day;
    double characterWpm = 0;                // the sessions' speeds, each weighed by the characters it decoded
    std::optional<double> accuracyPercent;  // the sessions with a target, weighed alike; nothing when none had one
    std::int64_t sessions = 0;
    friend bool operator==(const SendingDayFigures&, const SendingDayFigures&) = default;
};

// The days of `sendings` (oldest first, as RecordStore::sendings() gives them).
std::vector<SendingDayFigures> sendingDaysOf(const std::vector<SendingEntry>& sendings);

// How close a character's accuracy is to the pass mark.
enum class Band { Weak, Near, Passed };  // below 70 %, 70 % up to the pass mark, at the pass mark and above
inline constexpr double kWeakBelowPercent = 70.0;
Band bandOf(double percent);

struct CharacterFigures {
    toolkit::Code character = 0;
    std::int64_t sent = 0;
    std::int64_t correct = 0;
    double percent = 0;
    Band band = Band::Weak;
    std::optional<double> medianRecognitionMs;
    friend bool operator==(const CharacterFigures&, const CharacterFigures&) = default;
};

struct LessonPassed {
    int lesson = 0;
    std::string day;  // the day of the check that passed it
    friend bool operator==(const LessonPassed&, const LessonPassed&) = default;
};

// The checks read in one set of sight conditions, the seed left out ("heavy swell", "distance 50"; empty: none).
struct SightFigures {
    std::string sight;
    double accuracyPercent = 0;  // over every character sent in them, as a check's accuracy is counted
    std::int64_t checks = 0;
    friend bool operator==(const SightFigures&, const SightFigures&) = default;
};

// The sight conditions of `checks`, those read without any first, then by name.
std::vector<SightFigures> sightsOf(const std::vector<CheckEntry>& checks);
// The same from the record's day totals and its checks read under conditions (RecordStore::sightTotals).
std::vector<SightFigures> sightsFrom(const std::vector<DayTotals>& days, const std::vector<SightTotals>& sighted);

struct Progress {
    std::vector<DayFigures> days;                // oldest first
    std::vector<SendingDayFigures> sendingDays;  // oldest first
    std::vector<CharacterFigures> characters;    // in Koch order, then any others by code
    std::vector<Confusion> confusions;           // by sent character in Koch order, then by copied (missed last)
    std::vector<SightFigures> sights;            // sightsOf the checks
    std::vector<LessonPassed> passed;            // in the order they were passed (trainer::placeOf)
    std::optional<int> currentLesson;            // trainer::placeOf's; nothing before the first lesson checked
    bool hasRecognitionTimes = false;            // some character has a median recognition time
    bool empty() const { return days.empty() && sendingDays.empty(); }
};

// The progress in `checks` (oldest first, as RecordStore::checks() gives them, each with its characters) and `stats`
// (the character_stats view).
Progress progressOf(const std::vector<CheckEntry>& checks, const std::vector<CharacterStats>& stats);
// The same, read from `store`: the checks without their characters, and the copies counted by the record itself; and
// the days of its sending sessions.
Progress progressOf(RecordStore& store);

// The day chart's points. On a record whose days run over more than a year, the days before the last year are taken
// a week (Monday to Sunday, UTC) at a time, each week at its Monday: its accuracy and speed are its days' weighed by
// the characters each sent (its sending's by the sessions of each day), its characters and sessions their sums. The
// days from the Monday 52 weeks before the last day stay one a point: a point a day over ten years made four lines of
// 3,650 points, which Qt Charts held and drew for about a megabyte and a few milliseconds more.
struct ChartedDays {
    std::vector<DayFigures> days;                // oldest first
    std::vector<SendingDayFigures> sendingDays;  // oldest first
    std::optional<std::string> dailyFrom;        // the first day drawn by itself, when weeks are drawn before it
};
ChartedDays chartedDays(const Progress& progress);

// Where `character` stands in the Koch order, or the order's length for a character not in it.
std::size_t kochRank(toolkit::Code character);

}  // namespace record
