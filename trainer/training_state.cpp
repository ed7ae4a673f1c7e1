/*
 * Scores a copy against the text flashed so far and records it under the lesson then set. The
 * lesson queries read that record, so a kept check can change their answers.
 */
#include "trainer/training_state.h"

#include <algorithm>

#include "drills/custom_drill.h"

namespace trainer {

const CopyCheck& TrainingState::check(const toolkit::CodeText& copy) {
    const toolkit::CodeText sent = m_flashed.text();
    m_lastCheck = checkCopy(sent, copy, kMaxChecked, m_engine.isIdle() ? Sending::Done : Sending::GoesOn);
    // Without an accuracy, add is skipped and the flag turns false.
    m_lastReplacedEarlier = m_lastCheck->accuracyPercent && m_record.add(sent, *m_lastCheck, m_lesson);
    return *m_lastCheck;
}

std::optional<LessonAccuracy> TrainingState::lessonAccuracy() const {
    if (!m_lesson) return std::nullopt;
    return m_record.lessonAccuracy(*m_lesson);
}

int TrainingState::currentLesson() const {
    if (m_lesson) return *m_lesson;
    return m_record.lessonToResume().value_or(drills::kFirstLesson);
}

std::optional<int> TrainingState::nextLessonOffered() const {
    const auto accuracy = lessonAccuracy();
    // An accuracy exists only while a lesson is set, so m_lesson holds a value here.
    if (!accuracy || !accuracy->passed() || *m_lesson >= drills::lastLesson()) return std::nullopt;
    return *m_lesson + 1;
}

}  // namespace trainer
