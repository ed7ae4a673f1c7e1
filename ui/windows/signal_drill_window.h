// Training > Signal meanings: the lamp flashes a single-letter signal of the Code, on a signal engine of its own
// without the lamp's caption, and the learner types its letter and chooses its meaning from the Code's, then Return.
// The window says whether both were right and gives the Code's meaning, and the next signal flashes. The signals are
// drawn towards those the learner misses or is slow on, the record's days and the run together
// (trainer/signal_drill.h). A run begins with Start and ends as the window closes, or as another source takes the
// lamp; its answers are kept in the record.
#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "exchange/lamp_station.h"
#include "trainer/signal_drill.h"
#include "ui/session/station_host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ui {

class SignalDrillWindow : public QWidget {
    Q_OBJECT
public:
    // What the record says of each letter, asked as each run begins (nothing while no record is kept).
    using ScoreSource = std::function<std::vector<trainer::CharacterScore>()>;

    SignalDrillWindow(toolkit::Scheduler& scheduler, StationHost& host, QWidget* parent = nullptr);
    ~SignalDrillWindow() override;
    SignalDrillWindow(const SignalDrillWindow&) = delete;
    SignalDrillWindow& operator=(const SignalDrillWindow&) = delete;

    void setScoreSource(ScoreSource source) { m_scores = std::move(source); }
    // The generator signals are drawn with; seeded from the clock unless a test seeds it.
    void seedRandom(std::uint32_t seed) { m_random.seed(seed); }
    // The engine the signals flash with, for the lamp channel to hold to the flash limit.
    engine::SignalEngine& stationEngine() { return m_station.engine(); }

    // Start: a run begins with its first signal.
    void start();
    // Return: the letter typed and the meaning chosen answer the signal flashed; the next one flashes.
    void answer();
    // The run ends, the lamp dark; its answers are given out.
    void end();

    bool running() const { return m_running; }
    // The signal flashed and not yet answered, or null.
    const trainer::Signal* current() const { return m_running ? &m_letters[m_current] : nullptr; }
    const std::vector<trainer::SignalAnswer>& answers() const { return m_answers; }

signals:
    // A run is about to begin: the lamp must be the drill's (whatever else sends on it stops).
    void starting();
    // A run ended with these answers (at least one); it began at `startedAt`.
    void runEnded(const std::vector<trainer::SignalAnswer>& answers, std::chrono::system_clock::time_point startedAt);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void flashNext();
    void showTally();

    toolkit::Scheduler& m_scheduler;
    StationHost& m_host;
    exchange::LampStation m_station;
    std::mt19937 m_random;
    ScoreSource m_scores;
    const std::vector<trainer::Signal> m_letters;
    std::vector<trainer::CharacterScore> m_record;
    std::vector<trainer::SignalAnswer> m_answers;
    std::size_t m_current = 0;
    bool m_running = false;
    std::optional<toolkit::Millis> m_flashEndedAt;  // of the signal awaiting its answer
    std::chrono::system_clock::time_point m_startedAt;

    QLabel* m_promptLabel;
    QLineEdit* m_letterField;
    QComboBox* m_meaningBox;
    QSpinBox* m_speedField;
    QPushButton* m_startButton;
    QPushButton* m_answerButton;
    QLabel* m_feedbackLabel;
    QLabel* m_tallyLabel;
};

}  // namespace ui
