// What the learner has trained since start-up: what the lamp has sent since sending began, the drill the memo holds,
// and the copy checks so far, with the decisions made from them (where the learner stands in the lessons, whether
// the next lesson is offered, the characters to drill again). The copy check window shows it; nothing here is a
// widget.
#pragma once

#include <functional>
#include <optional>

#include "engine/signal_engine.h"
#include "trainer/copy_check.h"
#include "trainer/drill_kind.h"
#include "trainer/flashed_text.h"
#include "trainer/training_record.h"

namespace trainer {

class TrainingState {
public:
    // Listens to `engine`, which must send nothing once the state is destroyed.
    explicit TrainingState(engine::SignalEngine& engine) : m_engine(engine), m_flashed(engine) {}

    // The memo's text as it stands, read whenever the drill it holds is asked for; without it, the memo is taken to
    // hold the last drill put in.
    void setMemoText(std::function<const toolkit::CodeText&()> memoText) { m_memoText = std::move(memoText); }

    // Checks `copy` against the characters whose flashes have ended; a check with an accuracy is kept. While the lamp
    // is still sending, only what the learner has copied so far is scored.
    const CopyCheck& check(const toolkit::CodeText& copy);
    // The last check, or nothing before the first.
    const std::optional<CopyCheck>& lastCheck() const { return m_lastCheck; }
    // The drill the last check was made on: a lesson only when what was sent is that lesson's drill as it was made.
    const CheckedDrill& lastCheckDrill() const { return m_lastCheckDrill; }

    // The program put `drill` in the memo (a lesson's, the drill builder's, a Random item, the transceiver's text).
    void setDrill(Drill drill) { m_drill = std::move(drill); }
    // The drill the memo holds: the last one put in while the memo still holds its text (the transceiver's text,
    // which grows, as long as nothing else is put in), else text of the learner's (DrillKind::Typed).
    CheckedDrill drill() const;
    // The Koch lesson being drilled: the lesson of drill(), or nothing.
    std::optional<int> lesson() const { return drill().lesson; }

    // Where the learner stands, this run's checks and the kept record's (trainer/learner_place.h).
    LearnerPlace place() const { return m_record.place(); }
    // The lesson the learner is on: place().currentLesson.
    int currentLesson() const { return place().currentLesson; }
    // The next lesson, offered once the latest lesson checked is passed and there is a next one.
    std::optional<int> nextLessonOffered() const { return place().nextLessonOffered(); }

    // True when the last check took the place of the one before it (the same text, further on).
    bool lastCheckReplacedEarlier() const { return m_lastReplacedEarlier; }

    const TrainingRecord& record() const { return m_record; }
    // What the kept record says of earlier runs.
    void setHistory(History history) { m_record.setHistory(std::move(history)); }

private:
    const engine::SignalEngine& m_engine;
    FlashedText m_flashed;
    std::function<const toolkit::CodeText&()> m_memoText;
    std::optional<CopyCheck> m_lastCheck;
    CheckedDrill m_lastCheckDrill;
    Drill m_drill;
    TrainingRecord m_record;
    bool m_lastReplacedEarlier = false;
};

// True when `sent` is what sending `drill` from one of its positions gives, going round to its start as Loop does.
bool sentFromDrill(const toolkit::CodeText& sent, const toolkit::CodeText& drill);

}  // namespace trainer
