// The copy check window: the learner types what they read from the lamp and presses Check, which compares it with
// what the lamp has sent since Start (trainer/copy_check.h says how). It can check at any time, part-way through a
// drill too. The window keeps nothing itself: each check it makes is kept in the record by the program once the
// learner agrees (ui::RecordKeeper). Escape closes it.
#pragma once

#include <QWidget>
#include <optional>

#include "trainer/training_state.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace ui {

class CopyCheckWindow : public QWidget {
    Q_OBJECT
public:
    // Shows and adds to `training`.
    explicit CopyCheckWindow(trainer::TrainingState& training, QWidget* parent = nullptr);

    // Check: the copy against the characters whose flashes have ended, shown in the window.
    void check();
    // A new lesson begins: the copy field emptied and given the focus, the window shown and raised.
    void readyForCopy();
    // The last check's result taken off the window (accuracy, counts, comparison, mistakes), as when a new lesson
    // begins; the check stays in the training and the lesson line shows the lesson drilled.
    void clearResult();
    // Whether the lamp is sending now: a check before its first character has ended says to wait for it, not to
    // press Start.
    void setLampSending(bool sending) { m_lampSending = sending; }

    // The copy as typed, and putting one in (the full-screen strip's, kept in step); the caret goes to its end.
    QString copy() const;
    void setCopy(const QString& copy);
    // The copy field holds text not checked yet (typed since the last check): quitting would lose it.
    bool hasUncheckedCopy() const;
    // The last check's accuracy and counts on one line, or nothing before the first check.
    QString accuracyLine() const;

    // The figures of the last check, or nothing before the first.
    const std::optional<trainer::CopyCheck>& lastCheck() const { return m_training.lastCheck(); }

    // The program put `drill` in the memo (the drill builder, Next lesson, a Random item, the transceiver): the lesson
    // line follows the lesson it drills, if any.
    void setDrill(const trainer::Drill& drill);
    const trainer::TrainingRecord& record() const { return m_training.record(); }

signals:
    // The learner checked a copy.
    void checked();
    // The learner changed the copy.
    void copyChanged(const QString& copy);
    // "Drill my mistakes": a drill weighted towards these characters.
    void mistakesDrillRequested(const toolkit::CodeText& weakCharacters);
    // The lesson is passed and the learner takes the next one.
    void nextLessonRequested(int lesson);

protected:
    // Each showing shows the training as it stands, earlier runs' record included.
    void showEvent(QShowEvent* event) override;
    // The wrapped texts need more lines the narrower the window: its least height follows its width.
    void resizeEvent(QResizeEvent* event) override;

private:
    void showResult(const trainer::CopyCheck& check);
    void showProgress();

    trainer::TrainingState& m_training;
    QString m_checkedCopy;  // the copy as the last check took it
    bool m_lampSending = false;
    QPlainTextEdit* m_copyField;
    QPushButton* m_checkButton;
    QLabel* m_accuracyLabel;
    QLabel* m_countsLabel;
    QTextEdit* m_alignmentView;
    QLabel* m_mistakesLabel;
    QLabel* m_lessonLabel = nullptr;
    QPushButton* m_nextLessonButton = nullptr;
    QPushButton* m_mistakesDrillButton = nullptr;
};

}  // namespace ui
