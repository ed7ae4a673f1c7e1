/*
 * Copy checks are kept in the order made, and each query adds them to the history's totals afresh.
 * No sum is stored, so a check that add replaces drops out of the next answer by itself.
 * lessonToResume decides from the same accuracy that lessonAccuracy gives.
 */
#include "trainer/training_record.h"

#include <algorithm>

#include "drills/custom_drill.h"

namespace trainer {

// Only the latest check can be replaced, and only for the same lesson. An empty earlier text is
// excluded because every text starts with it.
bool TrainingRecord::add(const toolkit::CodeText& sent, const CopyCheck& check, std::optional<int> lesson) {
    // The same text still being sent: the new check covers the old one.
    if (!m_checks.empty() && m_checks.back().lesson == lesson && !m_checks.back().sent.empty() &&
        sent.starts_with(m_checks.back().sent)) {
        m_checks.back() = {sent, check, lesson};
        return true;
    }
    m_checks.push_back({sent, check, lesson});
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
            // A count still at zero means the character is not listed yet, so none enters the list
            // twice.
            if (misses[mistake.sent] == 0) firstSeen.push_back(mistake.sent);
            misses[mistake.sent] += mistake.count;
        }
    }
    // Stable, so ties keep the order of firstSeen, the history's first: A 2 and E 3 there, then T
    // 3 from a check, give E, T, A.
    std::stable_sort(firstSeen.begin(), firstSeen.end(),
                     [&](toolkit::Code a, toolkit::Code b) { return misses[a] > misses[b]; });
    if (firstSeen.size() > most) firstSeen.resize(most);
    return toolkit::CodeText(firstSeen.begin(), firstSeen.end());
}

std::optional<LessonAccuracy> TrainingRecord::lessonAccuracy(int lesson) const {
    std::size_t sent = 0;
    std::size_t edits = 0;
    bool any = false;
    if (const auto past = m_history.lessons.find(lesson); past != m_history.lessons.end()) {
        any = true;
        sent = past->second.charactersSent;
        edits = past->second.editDistance;
    }
    for (const Entry& entry : m_checks) {
        if (entry.lesson != lesson || !entry.check.accuracyPercent) continue;
        any = true;
        sent += entry.check.charactersSent;
        edits += entry.check.editDistance;
    }
    if (!any || sent == 0) return std::nullopt;
    // Summing before dividing weights checks by length: 3 edits in 60 and 5 in 40 give 92%. Edits
    // can outnumber the characters sent, hence the floor at zero.
    const double percent = std::max(0.0, 100.0 * (1.0 - static_cast<double>(edits) / static_cast<double>(sent)));
    return LessonAccuracy{percent, sent};
}

std::optional<int> TrainingRecord::lessonToResume() const {
    const std::optional<int> last = m_history.lastLesson;
    if (!last) return std::nullopt;
    const std::optional<LessonAccuracy> accuracy = lessonAccuracy(*last);
    // This run's checks count too, so they can complete the pass.
    return accuracy && accuracy->passed() ? std::min(*last + 1, drills::lastLesson()) : *last;
}

}  // namespace trainer
