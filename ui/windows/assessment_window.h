// Training > Flashing-light assessment: the test deck officers sit, as the program's own sitting of it
// (trainer/assessment.h). The learner chooses a format (the US National Maritime Center's, a maritime academy's, or
// one of their own) and a speed (4 WPM unless they choose another), and presses Start. The program draws the identity,
// the groups and the code groups, and sends part 1 and then part 2 on the lamp, timed, on a signal engine of its own
// (exchange::LampStation) without the lamp's caption, the lamp taken from whatever sent on it (ui::LampChannel).
//
// While the lamp sends, the learner writes on the answer sheet: one field a group in order, one a code group, and a
// scratch line for dots and dashes. When part 2 has ended, the look-up begins, for the minutes the format allows: the
// learner writes each code group's meaning and may open the table of signals, as a candidate may use the Code. Hand
// in (or the end of the time) shows the result sheet: every group sent beside what was written, the points, the
// total, and passed or failed against the pass mark; a meaning the program cannot mark is shown beside the Code's and
// the learner marks it. Nothing sent is shown before the result sheet. Closing the window ends a sitting under way,
// and nothing of it is kept.
#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/sending_interfaces.h"
#include "engine/wpm.h"
#include "exchange/lamp_station.h"
#include "toolkit/timer.h"
#include "trainer/assessment.h"
#include "ui/session/station_host.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace ui {

class Settings;

class AssessmentWindow : public QWidget {
    Q_OBJECT
public:
    enum class Phase {
        Choosing,   // the format and the speed
        Sending,    // the lamp sends part 1, pauses, sends part 2
        LookingUp,  // the code groups' meanings, against the clock
        Result,     // the result sheet
    };

    AssessmentWindow(toolkit::Scheduler& scheduler, StationHost& host, QWidget* parent = nullptr);
    ~AssessmentWindow() override;
    AssessmentWindow(const AssessmentWindow&) = delete;
    AssessmentWindow& operator=(const AssessmentWindow&) = delete;

    // The generator the sitting is drawn with; seeded from the clock unless a test seeds it.
    void seedRandom(std::uint32_t seed) { m_random.seed(seed); }
    // The engine the lamp's signals flash with, for the lamp channel to hold to the flash limit.
    engine::SignalEngine& stationEngine() { return m_station.engine(); }

    // Start: a new sitting in the format and at the speed chosen; throws toolkit::Error when they give none.
    void start();
    // The sitting ends where it stands, the lamp dark, nothing kept.
    void abandon();
    // Hand in: the look-up ends and the result sheet shows.
    void handIn();
    // Marks code group `index` of the result, which the program could not decide.
    void markMeaning(std::size_t index, bool right);
    // The table of signals, in a window of its own over this one.
    void showSignalTable();
    // The code groups of the file at `path` join the Code's single-letter signals as part 2's groups and in the table
    // of signals; the lines not loaded are shown by their numbers. False, with the reason shown, when the file cannot
    // be read.
    bool loadCodeGroups(const QString& path);
    // The Code's single-letter signals alone again.
    void useCodeSignalsOnly();
    // The code group file is kept with the remembered settings and loaded again at start-up.
    void keepSettings(Settings& settings);
    // What part 2 draws from, and the table of signals: the Code's signals and the file's groups.
    const std::vector<trainer::Signal>& codeGroupTable() const { return m_codeGroups; }
    const std::vector<trainer::Signal>& signalTable() const { return m_signals; }

    Phase phase() const { return m_phase; }
    const trainer::AssessmentFormat& format() const { return m_format; }
    const trainer::AssessmentDraw& draw() const { return m_draw; }
    const std::optional<trainer::AssessmentResult>& result() const { return m_result; }
    // How long each part took on the lamp, from its first flash's character to the end of its last flash.
    toolkit::Millis partOneMilliseconds() const { return m_partMilliseconds[0]; }
    toolkit::Millis partTwoMilliseconds() const { return m_partMilliseconds[1]; }

signals:
    // A sitting is about to begin: the lamp must be the assessment's (whatever else sends on it stops).
    void starting();
    // The result is complete (every meaning marked): the sitting in `format` at `speed`, started at `startedAt`.
    void assessed(const trainer::AssessmentFormat& format, const trainer::AssessmentResult& result,
                  const engine::WpmSetting& speed, std::chrono::system_clock::time_point startedAt);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildChoosingPage();
    QWidget* buildSheetPage();
    QWidget* buildResultPage();
    void showFormat(int index);
    trainer::AssessmentFormat chosenFormat() const;
    void fillSheet();
    void partSent();
    void sendPart(int part);
    void beginLookUp();
    void tick();
    void showResult();
    void showStatus();
    void chooseCodeGroupFile();
    void showCodeGroups();

    toolkit::Scheduler& m_scheduler;
    StationHost& m_host;
    exchange::LampStation m_station;
    toolkit::Timer m_pause;   // between the parts
    toolkit::Timer m_clock;   // each second: the time shown
    toolkit::Timer m_lookUp;  // the end of the look-up
    std::mt19937 m_random;
    Phase m_phase = Phase::Choosing;
    trainer::AssessmentFormat m_format;
    engine::WpmSetting m_speed;
    trainer::AssessmentDraw m_draw;
    std::vector<trainer::Signal> m_codeGroups;  // part 2 draws from these
    std::vector<trainer::Signal> m_signals;     // the table of signals shown and marked against
    QString m_codeGroupFile;                    // empty: the Code's only
    QStringList m_codeGroupProblems;
    Settings* m_settings = nullptr;
    std::optional<trainer::AssessmentResult> m_result;
    std::chrono::system_clock::time_point m_startedAt;
    int m_part = 0;                       // the part being sent, 1 or 2; 0 between them
    toolkit::Millis m_partStartedAt = 0;  // on the scheduler's clock
    toolkit::Millis m_lookUpEndsAt = 0;
    toolkit::Millis m_partMilliseconds[2] = {0, 0};

    QStackedWidget* m_pages;
    QComboBox* m_formatBox;
    std::vector<QSpinBox*> m_formatFields;  // in the order of chosenFormat()
    QCheckBox* m_callBox;
    QSpinBox* m_characterWpmField;
    QSpinBox* m_effectiveWpmField;
    QPushButton* m_startButton;
    QLabel* m_choosingStatus;
    QLabel* m_codeGroupsLabel;
    QPushButton* m_codeSignalsOnlyButton;

    QLabel* m_sheetStatus;
    QGridLayout* m_groupGrid;
    QGridLayout* m_codeGroupGrid;
    std::vector<QLineEdit*> m_groupFields;
    std::vector<QLineEdit*> m_codeGroupFields;
    std::vector<QLineEdit*> m_meaningFields;
    QLineEdit* m_scratchField;
    QPushButton* m_tableButton;
    QPushButton* m_handInButton;
    QPushButton* m_stopButton;

    QLabel* m_resultSummary;
    QTableWidget* m_resultTable;
    QPushButton* m_againButton;
    std::unique_ptr<QDialog> m_signalTable;
};

}  // namespace ui
