// What the learner has trained since start-up: what the lamp has sent since sending began, the Koch lesson being
// drilled, and the copy checks so far, with the decisions made from them (the lesson's accuracy, whether the next
// lesson is offered, the characters to drill again). The copy check window shows it; nothing here is a widget.
#pragma once

#include <optional>

#include "engine/signal_engine.h"
#include "trainer/copy_check.h"
#include "trainer/flashed_text.h"
#include "trainer/training_record.h"

namespace trainer {

class TrainingState {
public:
    // Listens to `engine`, which must send nothing once the state is destroyed.
    explicit TrainingState(engine::SignalEngine& engine) : m_engine(engine), m_flashed(engine) {}

    // Checks `copy` against the characters whose flashes have ended; a check with an accuracy is kept. While the lamp
    // is still sending, only what the learner has copied so far is scored.
    const CopyCheck& check(const toolkit::CodeText& copy);
    // The last check, or nothing before the first.
    const std::optional<CopyCheck>& lastCheck() const { return m_lastCheck; }

    // The Koch lesson being drilled (the drill builder says so when it fills the memo), or nothing.
    std::optional<int> lesson() const { return m_lesson; }
    void setLesson(std::optional<int> lesson) { m_lesson = lesson; }
    // The lesson the learner is on: the one being drilled; without one, where to take up (the latest lesson checked,
    // here or in the kept record, or the one after it once that is passed); the first lesson before any.
    int currentLesson() const;
    // The accuracy over the checks made on the current lesson, or nothing before the first.
    std::optional<LessonAccuracy> lessonAccuracy() const;
    // The next lesson, offered once the current one is passed and there is a next one.
    std::optional<int> nextLessonOffered() const;

    // True when the last check took the place of the one before it (the same text, further on).
    bool lastCheckReplacedEarlier() const { return m_lastReplacedEarlier; }

    const TrainingRecord& record() const { return m_record; }
    // What the kept record says of earlier runs.
    void setHistory(History history) { m_record.setHistory(std::move(history)); }

private:
    const engine::SignalEngine& m_engine;
    FlashedText m_flashed;
    std::optional<CopyCheck> m_lastCheck;
    std::optional<int> m_lesson;
    TrainingRecord m_record;
    bool m_lastReplacedEarlier = false;
};

}  // namespace trainer
