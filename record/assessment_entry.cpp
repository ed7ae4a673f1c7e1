/*
 * Flattens a marked assessment into plain values and names for the record. The letter groups go in
 * before the code groups, and the part number tells them apart afterwards.
 */
#include "record/assessment_entry.h"

#include "record/record_store.h"

namespace record {

AssessmentEntry assessmentEntry(const trainer::AssessmentFormat& format, const trainer::AssessmentResult& result,
                                const engine::WpmSetting& speed, std::chrono::system_clock::time_point startedAt) {
    using Kind = trainer::AssessmentFormat::Kind;
    AssessmentEntry entry;
    entry.startedAt = isoUtc(startedAt);
    // A kind that is neither of the two named is kept as custom.
    entry.format = format.kind == Kind::Nmc ? "nmc" : format.kind == Kind::Academy ? "academy" : "custom";
    entry.characterWpm = speed.characterWpm;
    entry.effectiveWpm = speed.effectiveWpm;
    entry.partOne = result.partOne();
    entry.partOneMaximum = result.partOneMaximum();
    entry.partTwo = result.partTwo();
    entry.partTwoMaximum = result.partTwoMaximum();
    entry.passPercent = result.passPercent;
    entry.passed = result.passed();
    // A letter group has no meaning to write, so its meaning and its marker stay empty.
    for (const trainer::GroupScore& group : result.groups)
        entry.groups.push_back({1, group.sent, group.written, std::nullopt, group.points, group.maximum, std::nullopt});
    // The signal sent is kept beside both answers, the group and its meaning, which share one
    // score.
    for (const trainer::CodeGroupScore& group : result.codeGroups) {
        entry.groups.push_back({2, group.sent.signal, group.writtenGroup, group.writtenMeaning, group.points,
                                group.maximum, std::string(group.markedByLearner ? "learner" : "program")});
    }
    return entry;
}

}  // namespace record
