// A flashing-light assessment as the record keeps it: the format, the speed, both parts' points and every group sent
// beside what the learner wrote, with who marked each meaning.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/wpm.h"
#include "trainer/assessment.h"

namespace record {

struct AssessmentGroupEntry {
    int part = 1;  // 1: a group of letters; 2: a code group
    std::string sent;
    std::string written;
    std::optional<std::string> meaningWritten;  // part 2 only
    int points = 0;
    int maximum = 0;
    std::optional<std::string> markedBy;  // part 2: "program" or "learner"
    friend bool operator==(const AssessmentGroupEntry&, const AssessmentGroupEntry&) = default;
};

struct AssessmentEntry {
    std::string startedAt;  // ISO-8601 UTC
    std::string format;     // "nmc", "academy" or "custom"
    double characterWpm = 0;
    double effectiveWpm = 0;
    int partOne = 0;
    int partOneMaximum = 0;
    int partTwo = 0;
    int partTwoMaximum = 0;
    int passPercent = 0;
    bool passed = false;
    std::vector<AssessmentGroupEntry> groups;  // part 1's in order, then part 2's
    friend bool operator==(const AssessmentEntry&, const AssessmentEntry&) = default;
};

// The entry for a marked `result` (no meaning left undecided) of a sitting in `format` at `speed`.
AssessmentEntry assessmentEntry(const trainer::AssessmentFormat& format, const trainer::AssessmentResult& result,
                                const engine::WpmSetting& speed, std::chrono::system_clock::time_point startedAt);

}  // namespace record
