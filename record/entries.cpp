/*
 * Turns finished checks and sending sessions into entries for the record. Both kinds of check
 * start from a converter that fills in texts and counts, then get their start time, and then pass
 * through one shared step for rhythm and speed. A sending session is copied field by field.
 */
#include "record/entries.h"

#include "engine/speed.h"
#include "record/instant_copy_entry.h"

namespace record {

void describeSending(CheckEntry& entry, const SentWith& sent) {
    entry.rhythm = sent.standardRhythm ? "standard" : "own";
    // The rhythm is already set by now, so a check without a timing still says how it was sent.
    if (!sent.timing) return;
    if (const auto figures = engine::measureSpeed(*sent.timing, sent.longIsFourShort)) {
        entry.characterWpm = figures->characterWordsPerMinute;
        entry.effectiveWpm = figures->effectiveWordsPerMinute;
    }
}

CheckEntry checkEntry(const trainer::CopyCheck& check, std::chrono::system_clock::time_point startedAt,
                      std::chrono::system_clock::time_point now, const SentWith& sent) {
    CheckEntry entry = entryFromCheck(check);
    entry.startedAt = isoUtc(startedAt == std::chrono::system_clock::time_point() ? now : startedAt);
    describeSending(entry, sent);
    return entry;
}

CheckEntry instantCopyEntry(const std::vector<trainer::InstantAnswer>& answers,
                            std::chrono::system_clock::time_point startedAt, const SentWith& sent) {
    CheckEntry entry = entryFromInstantCopy(answers);
    entry.startedAt = isoUtc(startedAt);
    describeSending(entry, sent);
    return entry;
}

SendingEntry sendingEntry(const keying::SendingSession& session, const std::string& kind) {
    SendingEntry entry;
    entry.startedAt = isoUtc(session.startedAt);
    entry.targetText = session.target;
    entry.decodedText = session.decoded;
    entry.characterWpm = session.characterWpm;
    // A percentage of 87 is kept as 0.87; a session with no accuracy leaves the entry's empty.
    if (session.accuracyPercent) entry.accuracy = *session.accuracyPercent / 100.0;
    entry.kind = kind;
    entry.key = std::string(keying::nameOf(session.key));
    for (const keying::TimedElement& element : session.elements) {
        entry.elements.push_back({std::string(keying::nameOf(element.kind)), element.actualMs, element.idealMs});
    }
    return entry;
}

}  // namespace record
