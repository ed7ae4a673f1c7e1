/*
 * Collects the checks made in this run and combines them with the kept history for two readers.
 * add either extends the list or replaces its last entry, weakCharacters ranks characters by
 * misses, and lessonChecks produces the list that placeOf judges.
 */
#include "trainer/training_record.h"

#include <algorithm>

namespace trainer {

// Returns true when the last entry was replaced and false when one was appended. A check of
// "abcde" replaces one of "abc" from the same sending and drill. An empty earlier text never
// counts as covered, since any text starts with it.
bool TrainingRecord::add(const toolkit::CodeText& sent, const CopyCheck& check, const CheckedDrill& drill,
                         std::uint64_t sending) {
    // The same text still being sent: the new check covers the old one.
    if (!m_checks.empty() && m_checks.back().sending == sending && m_checks.back().drill == drill &&
        !m_checks.back().sent.empty() && sent.starts_with(m_checks.back().sent)) {
        m_checks.back() = {sent, check, drill, sending};
        return true;
    }
    m_checks.push_back({sent, check, drill, sending});
    return false;
}

toolkit::CodeText TrainingRecord::weakCharacters(std::size_t most) const {
    std::map<toolkit::Code, std::int64_t> misses;
    std::vector<toolkit::Code> firstSeen;
    for (const auto& [code, count] : m_history.recentMisses) {
        if (code == ' ' || count <= 0) continue;
        misses[code] = count;
        firstSeen.push_back(code);
    }
    for (const Entry& entry : m_checks) {
        for (const Mistake& mistake : entry.check.mistakes) {
            if (mistake.mark == Mark::Extra || mistake.sent == ' ' || mistake.sent == 0) continue;
            // A count of 0 means the character is not listed yet, so each is listed once. This
            // must come before the count is added.
            if (misses[mistake.sent] == 0) firstSeen.push_back(mistake.sent);
            misses[mistake.sent] += mistake.count;
        }
    }
    // Stability keeps ties in the order first seen, history before this run: k with 2 from the
    // history, then m with 3 and r with 2, gives m, k, r.
    std::stable_sort(firstSeen.begin(), firstSeen.end(),
                     [&](toolkit::Code a, toolkit::Code b) { return misses[a] > misses[b]; });
    if (firstSeen.size() > most) firstSeen.resize(most);
    return toolkit::CodeText(firstSeen.begin(), firstSeen.end());
}

std::vector<LessonCheck> TrainingRecord::lessonChecks() const {
    // The history goes in first because placeOf expects the oldest checks first.
    std::vector<LessonCheck> checks = m_history.lessonChecks;
    for (const Entry& entry : m_checks) {
        if (!entry.drill.lesson || !entry.check.accuracyPercent) continue;
        checks.push_back({*entry.drill.lesson, entry.check.charactersSent, entry.check.editDistance,
                          characterCountsOf(entry.check)});
    }
    return checks;
}

}  // namespace trainer
