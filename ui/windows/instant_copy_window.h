// Training > Instant copy (Ctrl+I): the lamp flashes one character at a time and the learner types each at once
// (trainer/instant_copy.h). A run begins when the window shows, with the focus on the answer field; a wrong key or a
// miss shows the right character large, and the run ends when the window closes or on Escape, which shows its summary
// (what was right, and the median time of the right answers where there was one) until a second Escape closes the
// window. The window works by keyboard alone.
#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <random>

#include "trainer/instant_copy.h"

class QLabel;
class QSpinBox;

namespace ui {

class InstantCopyWindow : public QWidget {
    Q_OBJECT
public:
    // What a run begins with: the characters drawn from (the lesson's), what the record says of them, the sending in
    // force, and a line naming them for the learner.
    struct RunSetup {
        toolkit::CodeText characters;
        std::vector<trainer::CharacterScore> record;
        trainer::InstantCopySettings settings;
        QString title;
    };
    // Asked as each run begins; nothing, with the reason in `problem`, when no run can begin.
    using SetupSource = std::function<std::optional<RunSetup>(QString* problem)>;

    // Flashes on `lamp`, on `scheduler`'s clock.
    InstantCopyWindow(toolkit::Scheduler& scheduler, engine::LampOutput& lamp, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(InstantCopyWindow)

    void setSetupSource(SetupSource source) { m_setupSource = std::move(source); }
    // The generator characters are drawn with; seeded from the clock unless a test seeds it.
    void seedRandom(std::uint32_t seed) { m_random.seed(seed); }
    const trainer::InstantCopy& run() const { return m_run; }
    // The engine runs flash with, for the lamp channel to hold to the flash limit.
    engine::SignalEngine& flashEngine() { return m_run.flashEngine(); }

    // The right character, large, after a wrong key or a miss; empty after a right one.
    QString shownCharacter() const;
    QString tallyText() const;

signals:
    // A run is about to begin: the lamp must be the run's (whatever else sends on it stops).
    void runStarting();
    // A run ended with these answers (at least one); it began at `startedAt`.
    void runEnded(const std::vector<trainer::InstantAnswer>& answers, std::chrono::system_clock::time_point startedAt);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    void answered(const trainer::InstantAnswer& answer);
    void showTally();

    std::mt19937 m_random;
    trainer::InstantCopy m_run;
    SetupSource m_setupSource;
    std::chrono::system_clock::time_point m_startedAt;
    QLabel* m_promptLabel;
    QLabel* m_rightCharacterLabel;
    QLabel* m_answerField;
    QSpinBox* m_timeoutField;
    QLabel* m_tallyLabel;
};

}  // namespace ui
