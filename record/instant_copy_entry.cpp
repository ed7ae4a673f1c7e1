/*
 * Gathers an instant-copy run into one check in a single pass, counting edits answer by answer,
 * with no alignment of the two texts.
 */
#include "record/instant_copy_entry.h"

namespace record {

CheckEntry entryFromInstantCopy(const std::vector<trainer::InstantAnswer>& answers) {
    CheckEntry entry;
    for (const trainer::InstantAnswer& answer : answers) {
        entry.sentText += answer.sent;
        if (answer.typed) entry.copiedText += *answer.typed;
        entry.characters.push_back({answer.sent, answer.typed, answer.correct(), answer.recognitionMs});
        // One wrong key and one miss among ten answers make an edit distance of 2.
        if (!answer.correct()) ++entry.editDistance;
    }
    entry.charactersSent = answers.size();
    entry.accuracy = trainer::accuracyPercent(entry.charactersSent, entry.editDistance) / 100.0;
    entry.drill = std::string(trainer::nameOf(trainer::DrillKind::Instant));
    return entry;
}

}  // namespace record
