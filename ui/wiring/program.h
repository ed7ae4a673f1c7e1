// The program: the training session and its windows, built and connected in one place. The lamp window shows the
// lamp, the control panel holds the memo and the controls, the session sends the one on the other; the transceiver
// window feeds the memo from a file, the drill builder fills it with lessons, and the copy check window scores what
// the learner read. Every connection between them is made in program.cpp, where a reader sees who drives whom.
// `main`, the window tests and the benchmark all build them here.
#pragma once

#include <chrono>

#include "engine/flash_limit.h"
#include "engine/flash_spacer.h"
#include "record/entries.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"
#include "ui/session/record_keeper.h"
#include "ui/session/settings.h"
#include "ui/session/sight_player.h"
#include "ui/session/tone_player.h"
#include "ui/session/training_session.h"
#include "ui/windows/assessment_window.h"
#include "ui/windows/classroom_window.h"
#include "ui/windows/code_chart_window.h"
#include "ui/windows/control_panel.h"
#include "ui/windows/copy_check_window.h"
#include "ui/windows/drill_builder_window.h"
#include "ui/windows/exchange_window.h"
#include "ui/windows/getting_started_window.h"
#include "ui/windows/instant_copy_window.h"
#include "ui/windows/keyer_dialog.h"
#include "ui/windows/lamp_window.h"
#include "ui/windows/progress_window.h"
#include "ui/windows/sending_practice_window.h"
#include "ui/windows/sight_window.h"
#include "ui/windows/signal_drill_window.h"
#include "ui/windows/transceiver_window.h"
#include "ui/windows/wpm_dialog.h"
#include "ui/wiring/lesson_flow.h"
#include "ui/wiring/window_placer.h"

namespace ui {

class Program {
public:
    // Builds the lamp window, then the control panel, then the transceiver and the trainer's windows, all hidden, and
    // restores the settings remembered in `settingsFile` (Settings::userFilePath() for the program; empty, the
    // default, keeps them nowhere, as tests and the benchmark want). The transceiver reads its input file on `worker`.
    // The learner's results are kept in `recordFile` once they agree (record::RecordStore::userFilePath() for the
    // program; empty, the default, keeps nothing and never asks), read and written on `recordWorker`.
    explicit Program(toolkit::Scheduler& scheduler, toolkit::Worker& worker = toolkit::inlineWorker(),
                     const QString& settingsFile = QString(), const QString& recordFile = QString(),
                     toolkit::Worker& recordWorker = toolkit::inlineWorker());
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Settings settings;          // outlives the windows, whose changes it writes
    RecordKeeper recordKeeper;  // Training > Keep my results; keeps each check once the learner agrees
    LampWindow lampWindow;
    ControlPanel controlPanel;
    TrainingSession session;  // reads the panel's memo and controls, and sends on the lamp window
    TransceiverWindow transceiverWindow;
    DrillBuilderWindow drillBuilderWindow;
    CopyCheckWindow copyCheckWindow;
    ProgressWindow progressWindow;                // Training > Progress
    InstantCopyWindow instantCopyWindow;          // Training > Instant copy: on the lamp while the memo rests
    SendingPracticeWindow sendingPracticeWindow;  // Training > Sending practice: the learner keys the lamp
    WpmDialog wpmDialog;                          // Training > Speed in words per minute
    KeyerDialog keyerDialog;                      // Training > Keyer: the straight key or the paddles' keyer
    LessonFlow lessonFlow;                        // Next lesson: introduces, fills and starts a lesson
    TonePlayer tonePlayer;                        // Training > Tone while lit: sounds while the lamp is lit
    SightPlayer sightPlayer;                      // Training > Sight conditions: the scene the lamp is seen in
    SightWindow sightWindow;

private:
    class SessionExchangeHost;
    std::unique_ptr<ExchangeHost> m_exchangeHost;  // the session and the lamp window, as the exchange sees them

public:
    ExchangeWindow exchangeWindow;        // Training > Flashing-light exchange
    AssessmentWindow assessmentWindow;    // Training > Flashing-light assessment
    SignalDrillWindow signalDrillWindow;  // Training > Signal meanings
    // The room's edges on a student's lamp, held to the flash limit; made by connectClassroom, gone after the window.
    std::unique_ptr<engine::FlashSpacer> studentLamp;
    ClassroomWindow classroomWindow;      // Training > Classroom: a class on the network
    WindowPlacer windowPlacer;  // where each window opens (ui::placeFrame), the lamp window's and panel's aside

private:
    // Help > Getting started (F1) and Help > Code chart, from the lamp window, the control panel and Getting started:
    // each window made at its first showing, then shown, raised and activated again. Windows of their own, not the
    // lamp window's children: they are not held above the lamp, in full screen either.
    void connectHelp();
    void showGettingStarted();
    void showCodeChart();
    std::unique_ptr<GettingStartedWindow> m_gettingStarted;
    std::unique_ptr<CodeChartWindow> m_codeChart;

private:
    // Next lesson's hooks into the panel, the lamp window, the drill builder and the copy check.
    LessonViews lessonViews();

    // Windows and the card are placed among these: the panel (where it is or will open), the lamp's circle, the card.
    Surroundings surroundingsOf(const QWidget& window) const;
    Surroundings cardSurroundings() const;
    // The windows the placer places (all the program opens but the lamp window, the panel and the message boxes),
    // and whether one may shrink.
    static WindowPlacer::Sizing sizingOf(const QWidget& window);
    void connectSession();
    // The drill in the memo: the builder's, a Random item's, the transceiver's, for the copy check.
    void connectDrills();
    // The record: earlier runs for the trainer, the menu item, and each check made.
    void connectRecord();
    void keepLastCheck();
    // Instant copy: what a run begins with, and keeping a run that ended.
    void connectInstantCopy();
    std::optional<InstantCopyWindow::RunSetup> instantCopySetup(QString* problem);
    // Instant copy's weights, read from the record when the window is asked for and after each run is kept.
    void readCharacterScores();
    void takeNextLesson();
    // The signal drill's weights from the record, into m_signalScores, then `then` (on the window's thread).
    void readSignalScores(std::function<void()> then);
    void keepInstantCopy(const std::vector<trainer::InstantAnswer>& answers,
                         std::chrono::system_clock::time_point startedAt);
    // The rhythm in force and `timing`, as a kept check is described with them (record/entries.h).
    record::SentWith sentWith(const std::optional<SendingTiming>& timing) const;
    // `entry` with the sight conditions in force, as a kept check is described with them.
    record::CheckEntry inSight(record::CheckEntry entry) const;
    void connectExchange();
    void connectKeyer();
    // Training > Flashing-light assessment: the window on the lamp, and each result kept (assessment_wiring.cpp).
    void connectAssessment();
    // Training > Signal meanings: the drill on the lamp, its weights from the record, each run kept.
    void connectSignalDrill();
    void connectClassroom(toolkit::Scheduler& scheduler);
    // What a speed in words per minute gives, for its dialog; and the setting in a few words, for the panel.
    QString describeWpm(const engine::WpmSetting& setting) const;
    static QString wpmSummary(const std::optional<engine::WpmSetting>& setting);

    std::chrono::system_clock::time_point m_sendingStartedAt;  // of the text being checked
    std::vector<trainer::CharacterScore> m_characterScores;    // instant copy's weights, as last read
    bool m_historyRead = false;                                // the record has said where the learner stands
    bool m_lessonWaitsForHistory = false;                      // Next lesson was asked for before it had
    std::vector<trainer::CharacterScore> m_signalScores;       // the signal drill's weights, as last read
    void connectCopyCheck();
    void connectTone();
    // Sight conditions: the window sets them, the lamp window draws the lamp in them, the settings keep them.
    void connectSight();
};

}  // namespace ui
