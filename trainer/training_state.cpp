/*
 * Scores a copy against the text flashed so far and files it under the drill the memo holds at
 * that moment, keeping a lesson only if the sent text fits its drill.
 */
#include "trainer/training_state.h"

namespace trainer {

bool sentFromDrill(const toolkit::CodeText& sent, const toolkit::CodeText& drill) {
    if (sent.empty()) return true;
    if (drill.empty()) return false;
    const std::size_t length = drill.size();
    // Doubled so that a start near the end is found across the wrap: for drill ABC and sent CABCA,
    // the head CAB is found at 2 in ABCABC, and the remaining C and A match drill[5 % 3] and
    // drill[4 % 3 + 2 - 3].
    const toolkit::CodeText twice = drill + drill;
    const toolkit::CodeText head = sent.substr(0, std::min(sent.size(), length));
    for (std::size_t from = twice.find(head); from != toolkit::CodeText::npos && from < length;
         from = twice.find(head, from + 1)) {
        bool same = true;
        for (std::size_t i = head.size(); same && i < sent.size(); ++i) same = sent[i] == drill[(from + i) % length];
        if (same) return true;
    }
    return false;
}

CheckedDrill TrainingState::drill() const {
    if (m_drill.kind == DrillKind::Transceiver || !m_memoText || m_memoText() == m_drill.text) {
        return {m_drill.kind, m_drill.kind == DrillKind::Lesson ? m_drill.lesson : std::nullopt};
    }
    return {DrillKind::Typed, std::nullopt};
}

const CopyCheck& TrainingState::check(const toolkit::CodeText& copy) {
    const toolkit::CodeText sent = m_flashed.text();
    m_lastCheck = checkCopy(sent, copy, kMaxChecked, m_engine.isIdle() ? Sending::Done : Sending::GoesOn);
    m_lastCheckDrill = drill();
    // Kept under its lesson only when what the lamp sent came from the lesson's drill.
    if (m_lastCheckDrill.lesson && !sentFromDrill(sent, m_drill.text)) m_lastCheckDrill = {DrillKind::Typed, {}};
    // Without an accuracy, add() is not called and the flag becomes false.
    m_lastReplacedEarlier =
        m_lastCheck->accuracyPercent && m_record.add(sent, *m_lastCheck, m_lastCheckDrill, m_engine.sendings());
    return *m_lastCheck;
}

}  // namespace trainer
