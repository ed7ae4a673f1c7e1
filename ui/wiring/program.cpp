#include "ui/wiring/program.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "drills/custom_drill.h"
#include "engine/sending_status.h"
#include "engine/speed.h"
#include "engine/wpm.h"
#include "i18n/translations.h"
#include "record/entries.h"
#include "toolkit/errors.h"
#include "toolkit/qt/guard.h"
#include "ui/session/window_placement.h"
#include "ui/widgets/copy_strip.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/remembered_settings.h"

namespace ui {

namespace {

// A window asked for by its key or menu item, open or not, comes to the front with the keyboard focus, so its own
// keys work at once: on `focus`, else on what it last had focused (the window itself when nothing).
void showAndRaise(QWidget& window, QWidget* focus = nullptr) {
    window.show();
    window.raise();
    window.activateWindow();
    if (!focus) focus = window.focusWidget();
    (focus ? focus : &window)->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* childNamed(const QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

// The exchange, the assessment and the signal drill see the session the same way.
class Program::SessionExchangeHost : public ExchangeHost, public StationHost {
public:
    explicit SessionExchangeHost(TrainingSession& session) : m_session(session) {}
    std::optional<SendingTiming> timing(QString* problem) const override { return m_session.timing(problem); }
    engine::LampOutput& lamp() override { return m_session.lampChannel().lampWithoutCaption(); }
    toolkit::Rgb lampColor() const override { return m_session.engine().lampColor(); }
    bool screenMode() const override { return m_session.engine().screenMode(); }

private:
    TrainingSession& m_session;
};

Program::Program(toolkit::Scheduler& scheduler, toolkit::Worker& worker, const QString& settingsFile,
                 const QString& recordFile, toolkit::Worker& recordWorker)
    : settings(settingsFile),
      recordKeeper(settings, recordFile, scheduler, recordWorker),
      session(scheduler, controlPanel, controlPanel, lampWindow, lampWindow, controlPanel),
      transceiverWindow(scheduler, session.playback(), controlPanel, worker),
      drillBuilderWindow(session),
      copyCheckWindow(session.training()),
      instantCopyWindow(scheduler, session.lampChannel().lampWithoutCaption()),
      sendingPracticeWindow(scheduler, session),
      wpmDialog([this](const engine::WpmSetting& setting) { return describeWpm(setting); }, &controlPanel),
      keyerDialog(&controlPanel),
      lessonFlow(scheduler, session, lessonViews()),
      tonePlayer(scheduler),
      sightPlayer(scheduler),
      sightWindow(&controlPanel),
      m_exchangeHost(std::make_unique<SessionExchangeHost>(session)),
      exchangeWindow(scheduler, *m_exchangeHost, session),
      assessmentWindow(scheduler, static_cast<SessionExchangeHost&>(*m_exchangeHost)),
      signalDrillWindow(scheduler, static_cast<SessionExchangeHost&>(*m_exchangeHost)),
      classroomWindow(scheduler, [this] { return session.engine().sentText(); }),
      windowPlacer([](const QWidget& window) { return sizingOf(window); },
                   [this](const QWidget& window) { return surroundingsOf(window); }) {
    lessonFlow.placeCardAmong([this] { return cardSurroundings(); });
    connectSession();
    connectExchange();
    connectKeyer();
    connectAssessment();
    connectSignalDrill();
    connectClassroom(scheduler);
    connectRecord();
    connectInstantCopy();
    connectTone();
    connectSight();
    // Check copy, Next lesson, Instant copy, Progress, Speed in words per minute and Sending practice work from every
    // window by their keys.
    for (QWidget* window : std::initializer_list<QWidget*>{
             &lampWindow, &transceiverWindow, &drillBuilderWindow, &copyCheckWindow, &progressWindow,
             &instantCopyWindow, &sendingPracticeWindow, &exchangeWindow, &assessmentWindow, &signalDrillWindow}) {
        window->addActions(controlPanel.programWideActions());
    }
    QObject::connect(&lampWindow, &LampWindow::controlPanelRequested, &controlPanel,
                     [this] { showAndRaise(controlPanel); });
    // Quitting, from either File menu or by closing the lamp window, asks first where a copy not checked would be lost.
    QObject::connect(&controlPanel, &ControlPanel::quitRequested, &lampWindow, &QWidget::close);
    lampWindow.setQuitQuestion([this] {
        return copyCheckWindow.hasUncheckedCopy()
                   ? LampWindow::tr("Your copy in Check copy has not been checked. Quit and lose it?")
                   : QString();
    });
    QObject::connect(&controlPanel, &ControlPanel::transceiverRequested, &transceiverWindow,
                     [this] { showAndRaise(transceiverWindow); });
    QObject::connect(&controlPanel, &ControlPanel::customDrillRequested, &drillBuilderWindow,
                     [this] { showAndRaise(drillBuilderWindow); });
    connectCopyCheck();
    sendingPracticeWindow.keyFrom(&lampWindow, lampWindow.lamp());
    // The key area is the window itself: the space bar keys wherever no field of its own has the focus.
    QObject::connect(&controlPanel, &ControlPanel::sendingPracticeRequested, &sendingPracticeWindow,
                     [this] { showAndRaise(sendingPracticeWindow, &sendingPracticeWindow); });

    // Lessons: the builder tells the check which drill it put in the memo; the check asks the builder for the next
    // lesson or for a drill of the learner's mistakes, drawn from the lesson they are on.
    connectDrills();
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::mistakesDrillRequested, &drillBuilderWindow,
                     [this](const toolkit::CodeText& weak) {
                         if (drillBuilderWindow.lessonChosen())
                             drillBuilderWindow.setLesson(session.training().currentLesson());
                         drillBuilderWindow.setWeakCharacters(weak);
                         showAndRaise(drillBuilderWindow);
                         toolkit::guarded([this] { drillBuilderWindow.fillMemo(); });
                     });
    connectHelp();
    // Every Next lesson, the menu's item and its key as the copy check's button, takes the lesson flow.
    toolkit::qt::connectGuarded(&controlPanel, &ControlPanel::nextLessonRequested, &lessonFlow,
                                [this] { takeNextLesson(); });
    toolkit::qt::connectGuarded(&copyCheckWindow, &CopyCheckWindow::nextLessonRequested, &lessonFlow,
                                [this](int) { takeNextLesson(); });
    rememberSettings(settings, controlPanel, transceiverWindow, drillBuilderWindow, session);
    lessonFlow.keepSettings(settings);
    if (!settings.remembering()) lampWindow.showFirstRunLine();
}

LessonViews Program::lessonViews() {
    LessonViews views;
    views.lampArea = lampWindow.clientArea();
    views.lampCircle = lampWindow.lamp();
    views.setMemoText = [this](std::u32string_view text) { controlPanel.setMemoText(text); };
    views.coverLesson = [this] { controlPanel.coverLesson(); };
    views.lessonHalted = [this] { controlPanel.lessonHalted(); };
    views.fillWithLesson = [this](int lesson, int minutes) {
        drillBuilderWindow.setWeakCharacters({});
        drillBuilderWindow.setLesson(lesson);
        return drillBuilderWindow.fillLesson(lesson, minutes);
    };
    views.readyForCopy = [this] {
        // The last lesson's result is not the new one's.
        copyCheckWindow.clearResult();
        if (lampWindow.isFullScreen()) {
            copyCheckWindow.setCopy({});  // the strip follows
            lampWindow.copyStrip()->showResult({});
            lampWindow.showCopyStrip();
        } else {
            copyCheckWindow.readyForCopy();
        }
    };
    return views;
}

void Program::connectHelp() {
    toolkit::qt::connectGuarded(&controlPanel, &ControlPanel::gettingStartedRequested, &lampWindow,
                                [this] { lampWindow.showGettingStarted(); });
    toolkit::qt::connectGuarded(&controlPanel, &ControlPanel::codeChartRequested, &lampWindow,
                                [this] { showCodeChart(); });
    toolkit::qt::connectGuarded(&lampWindow, &LampWindow::gettingStartedRequested, &lampWindow,
                                [this] { showGettingStarted(); });
    toolkit::qt::connectGuarded(&lampWindow, &LampWindow::codeChartRequested, &lampWindow, [this] { showCodeChart(); });
}

void Program::showGettingStarted() {
    if (!m_gettingStarted) {
        m_gettingStarted = std::make_unique<GettingStartedWindow>();
        toolkit::qt::connectGuarded(m_gettingStarted.get(), &GettingStartedWindow::codeChartRequested,
                                    m_gettingStarted.get(), [this] { showCodeChart(); });
    }
    showAndRaise(*m_gettingStarted);
}

void Program::showCodeChart() {
    if (!m_codeChart) m_codeChart = std::make_unique<CodeChartWindow>();
    showAndRaise(*m_codeChart);
}

// What the memo holds, for the check: a lesson's drill only while the memo holds it as the lesson made it.
void Program::connectDrills() {
    session.training().setMemoText([this]() -> const toolkit::CodeText& { return controlPanel.memoText(); });
    QObject::connect(&drillBuilderWindow, &DrillBuilderWindow::memoFilled, &copyCheckWindow,
                     [this](const trainer::Drill& drill) { copyCheckWindow.setDrill(drill); });
    // After the panel's own handlers, which fill the memo.
    for (const char* name : {"charAZAction", "charAToAringAction", "numbersAction", "mixOfAllAction",
                             "mixOfAllNordicAction", "charAZNumbersAction"}) {
        if (auto* item = controlPanel.findChild<QAction*>(QString::fromLatin1(name))) {
            QObject::connect(item, &QAction::triggered, &copyCheckWindow, [this] {
                copyCheckWindow.setDrill({trainer::DrillKind::Random, std::nullopt, controlPanel.memoText()});
            });
        }
    }
    for (const char* name : {"readButton", "startButton"}) {
        if (auto* button = transceiverWindow.findChild<QPushButton*>(QString::fromLatin1(name))) {
            QObject::connect(button, &QPushButton::clicked, &copyCheckWindow, [this] {
                copyCheckWindow.setDrill({trainer::DrillKind::Transceiver, std::nullopt, {}});
            });
        }
    }
}

void Program::connectRecord() {
    recordKeeper.readHistory([this](trainer::History history) {
        session.training().setHistory(std::move(history));
        m_historyRead = true;
        if (std::exchange(m_lessonWaitsForHistory, false)) toolkit::guarded([this] { lessonFlow.takeNextLesson(); });
    });
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        menu->addSeparator();
        menu->addAction(recordKeeper.keepAction());
    }
    progressWindow.setRecordSource(
        [this](std::function<void(record::RecordStore&)> query, std::function<void()> answer) {
            recordKeeper.read(std::move(query), std::move(answer));
        });
    toolkit::qt::connectGuarded(&controlPanel, &ControlPanel::progressRequested, &progressWindow, [this] {
        progressWindow.refresh();
        showAndRaise(progressWindow);
    });
    QObject::connect(&session, &TrainingSession::sendingChanged, &copyCheckWindow, [this](bool on) {
        if (on) m_sendingStartedAt = std::chrono::system_clock::now();
        copyCheckWindow.setLampSending(on);
    });
    toolkit::qt::connectGuarded(&copyCheckWindow, &CopyCheckWindow::checked, &copyCheckWindow,
                                [this] { keepLastCheck(); });
    toolkit::qt::connectGuarded(&sendingPracticeWindow, &SendingPracticeWindow::sessionEnded, &sendingPracticeWindow,
                                [this](const keying::SendingSession& session) {
                                    recordKeeper.sendingMade(record::sendingEntry(session, "practice"));
                                });
}

// The check as the record keeps it, with the lesson and the speed of the timing in force.
void Program::keepLastCheck() {
    const trainer::TrainingState& training = session.training();
    const auto& check = training.lastCheck();
    if (!check || !check->accuracyPercent) return;
    record::CheckEntry entry =
        record::checkEntry(*check, m_sendingStartedAt, std::chrono::system_clock::now(), sentWith(session.timing()));
    entry.lesson = training.lastCheckDrill().lesson;
    entry.drill = std::string(trainer::nameOf(training.lastCheckDrill().kind));
    recordKeeper.checkMade(inSight(entry), training.lastCheckReplacedEarlier());
}

record::CheckEntry Program::inSight(record::CheckEntry entry) const {
    if (const std::string sight = engine::describeSight(sightPlayer.conditions()); !sight.empty()) entry.sight = sight;
    return entry;
}

record::SentWith Program::sentWith(const std::optional<SendingTiming>& timing) const {
    record::SentWith sent;
    sent.standardRhythm = session.standardRhythm();
    if (timing) {
        sent.timing = timing->timing;
        sent.longIsFourShort = timing->longIsFourShort;
    }
    return sent;
}

void Program::connectInstantCopy() {
    session.lampChannel().addEngine(instantCopyWindow.flashEngine(), &instantCopyWindow);
    instantCopyWindow.setSetupSource([this](QString* problem) { return instantCopySetup(problem); });
    QObject::connect(&controlPanel, &ControlPanel::instantCopyRequested, &instantCopyWindow, [this] {
        readCharacterScores();
        showAndRaise(instantCopyWindow, childNamed(instantCopyWindow, "answerField"));
    });
    // The lamp is the run's from its start; another source taking it ends the run as Escape does.
    session.lampChannel().addSender(&instantCopyWindow, &InstantCopyWindow::runStarting,
                                    [this] { instantCopyWindow.close(); });
    toolkit::qt::connectGuarded(
        &instantCopyWindow, &InstantCopyWindow::runEnded, &instantCopyWindow,
        [this](const std::vector<trainer::InstantAnswer>& answers, std::chrono::system_clock::time_point startedAt) {
            keepInstantCopy(answers, startedAt);
        });
}

// The lesson's characters, flashed with the timing Start would set and the lamp as it is, weighted with the kept
// record once the learner keeps it.
std::optional<InstantCopyWindow::RunSetup> Program::instantCopySetup(QString* problem) {
    const auto timing = session.timing(problem);
    if (!timing) return std::nullopt;
    if (const auto reason = engine::nothingSentReason(timing->timing)) {
        *problem = QString::fromStdString(*reason);
        return std::nullopt;
    }
    InstantCopyWindow::RunSetup setup;
    const int lesson = session.training().currentLesson();
    setup.characters = drills::kochLessonSet(lesson);
    QStringList shown;
    for (const char32_t c : toolkit::unicodeFromCodes(setup.characters)) shown << QString::fromUcs4(&c, 1);
    setup.title = QCoreApplication::translate("ui::Program", "Lesson %1: %2")
                      .arg(QString::number(lesson), shown.join(QLatin1Char(' ')));
    setup.record = m_characterScores;
    const engine::SignalEngine& memoEngine = session.engine();
    setup.settings.timing = timing->timing;
    setup.settings.longIsFourShort = timing->longIsFourShort;
    setup.settings.clickSound = controlPanel.clickSoundOn();
    setup.settings.lampColor = memoEngine.lampColor();
    setup.settings.screenMode = memoEngine.screenMode();
    return setup;
}

void Program::keepInstantCopy(const std::vector<trainer::InstantAnswer>& answers,
                              std::chrono::system_clock::time_point startedAt) {
    recordKeeper.checkMade(inSight(record::instantCopyEntry(answers, startedAt, sentWith(session.timing()))), false);
    readCharacterScores();  // after the run's write, for the next run
}

// The learner's place is the record's: a Next lesson asked for before the record has answered waits for it, rather
// than start from lesson 1.
void Program::takeNextLesson() {
    if (m_historyRead)
        lessonFlow.takeNextLesson();
    else
        m_lessonWaitsForHistory = true;
}

void Program::readCharacterScores() {
    recordKeeper.readCharacterScores(
        [this](std::vector<trainer::CharacterScore> scores) { m_characterScores = std::move(scores); });
}

// Training > Flashing-light exchange: the window, and each copy checked in it kept like any check.
void Program::connectExchange() {
    session.lampChannel().addEngine(exchangeWindow.stationEngine(), &exchangeWindow);
    // The lamp is the ship's from Start; another source taking it ends an exchange the ship may still flash in, as
    // Escape does (one that awaits the learner's copy, or is over, keeps its result).
    session.lampChannel().addSender(&exchangeWindow, &ExchangeWindow::starting, [this] {
        const exchange::State state = exchangeWindow.exchange().state();
        if (state != exchange::State::Idle && state != exchange::State::Copy && state != exchange::State::Done)
            exchangeWindow.end();
    });
    exchangeWindow.keyFrom(&lampWindow, lampWindow.lamp());
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        QAction* action = menu->addAction(QCoreApplication::translate("ui::Program", "Flashing-light &exchange..."));
        action->setObjectName(QStringLiteral("exchangeAction"));
        QObject::connect(action, &QAction::triggered, &exchangeWindow, [this] { showAndRaise(exchangeWindow); });
    }
    toolkit::qt::connectGuarded(&exchangeWindow, &ExchangeWindow::copyChecked, &exchangeWindow,
                                [this](const trainer::CopyCheck& check, const SendingTiming& timing,
                                       std::chrono::system_clock::time_point startedAt) {
                                    record::CheckEntry entry = record::checkEntry(
                                        check, startedAt, std::chrono::system_clock::now(), sentWith(timing));
                                    entry.drill = std::string(trainer::nameOf(trainer::DrillKind::Exchange));
                                    recordKeeper.checkMade(inSight(entry), false);
                                });
    toolkit::qt::connectGuarded(&exchangeWindow, &ExchangeWindow::sendingEnded, &exchangeWindow,
                                [this](const keying::SendingSession& session) {
                                    recordKeeper.sendingMade(record::sendingEntry(session, "exchange"));
                                });
}

// Training > Classroom. The instructor's lamp (the lamp window's, whatever lights it) goes to every student while a
// room is open, the memo's Start and its end marking each text. A student's lamp shows the room's edges as a source of
// its own on the lamp channel: each run of flashes takes the lamp, and another source taking it leaves the room's edges
// unshown until the next run. A copy checked in Check copy goes to the room.
void Program::connectClassroom(toolkit::Scheduler& scheduler) {
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        QAction* action = menu->addAction(QCoreApplication::translate("ui::Program", "Classroom o&ver the network..."));
        action->setObjectName(QStringLiteral("classroomAction"));
        QObject::connect(action, &QAction::triggered, &classroomWindow, [this] { showAndRaise(classroomWindow); });
    }
    QObject::connect(lampWindow.lamp(), &LampShape::lookChanged, &classroomWindow,
                     [this](bool lit) { classroomWindow.instructorLamp(lit); });
    QObject::connect(&session, &TrainingSession::sendingChanged, &classroomWindow,
                     [this](bool sending) { classroomWindow.instructorSending(sending); });
    auto held = std::make_shared<bool>(false);
    // The room's edges come as they come: the flash limit holds them apart as it holds every engine's flashes.
    studentLamp = std::make_unique<engine::FlashSpacer>(
        scheduler,
        [this](bool lit) {
            engine::showLamp(session.lampChannel().lampWithoutCaption(), lit, session.engine().lampColor(),
                             session.engine().screenMode());
        },
        [this]() -> std::optional<std::uint32_t> {
            if (!session.flashSafety().limitApplies()) return std::nullopt;
            return engine::kLimitedFlashSpacing;
        });
    const LampChannel::Sender sender = session.lampChannel().addSender(
        [this, held] {
            *held = false;
            studentLamp->reset();
        },
        &classroomWindow);
    QObject::connect(&classroomWindow, &ClassroomWindow::studentLampStarting, &classroomWindow, [this, held, sender] {
        session.lampChannel().take(sender);
        *held = true;
    });
    QObject::connect(&classroomWindow, &ClassroomWindow::studentLamp, &classroomWindow, [this, held](bool lit) {
        if (*held) studentLamp->edge(lit);
    });
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::checked, &classroomWindow,
                     [this] { classroomWindow.sendCopy(copyCheckWindow.copy()); });
}

// Training > Keyer, after the speed in words per minute: the dialog opens on the key chosen, and the session keeps the
// choice every window's learner's key reads at its next press.
void Program::connectKeyer() {
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        auto* action = new QAction(QCoreApplication::translate("ui::Program", "Ke&yer..."), menu);
        action->setObjectName(QStringLiteral("keyerAction"));
        menu->insertAction(controlPanel.findChild<QAction*>(QStringLiteral("standardRhythmAction")), action);
        toolkit::qt::connectGuarded(action, &QAction::triggered, &keyerDialog, [this] {
            const auto timing = session.timing();
            const double timingWpm = timing && engine::FlashTiming::ends(timing->timing.dot)
                                         ? 1200.0 / timing->timing.dot
                                         : keying::kDefaultKeyerWpm;
            keyerDialog.open(session.keyer(), timingWpm);
        });
    }
    QObject::connect(&keyerDialog, &KeyerDialog::keyerChosen, &session,
                     [this](const keying::KeyerChoice& choice) { session.setKeyer(choice); });
}

QString Program::describeWpm(const engine::WpmSetting& setting) const {
    const bool longIsFourShort = controlPanel.longIsFourShort();
    const auto timing = engine::wpmTiming(
        setting, session.standardRhythm() ? engine::Rhythm::Standard : engine::Rhythm::Own, longIsFourShort);
    if (!timing) return QString::fromStdString(engine::wpmProblem(setting).value_or(""));
    const auto figures = engine::measureSpeed(*timing, longIsFourShort);
    return QCoreApplication::translate("ui::Program",
                                       "A dot lit %1 ms, %2 ms between characters, %3 ms around a word space.\n%4")
        .arg(timing->dot)
        .arg(timing->characterGap)
        .arg(timing->wordGap)
        .arg(QString::fromStdString(engine::speedStatus(figures)));
}

QString Program::wpmSummary(const std::optional<engine::WpmSetting>& setting) {
    if (!setting) return {};
    const QString character = i18n::localDecimal(QLocale::c().toString(setting->characterWpm, 'g', 4));
    if (setting->effectiveWpm == setting->characterWpm)
        return QCoreApplication::translate("ui::Program", "%1 WPM").arg(character);
    return QCoreApplication::translate("ui::Program", "%1 WPM, %2 WPM effective")
        .arg(character, i18n::localDecimal(QLocale::c().toString(setting->effectiveWpm, 'g', 4)));
}

void Program::connectCopyCheck() {
    // Check copy (Ctrl+K): the window, or in full screen the lamp window's strip, the copy being the same in both.
    QObject::connect(&controlPanel, &ControlPanel::copyCheckRequested, &copyCheckWindow, [this] {
        if (lampWindow.isFullScreen())
            lampWindow.showCopyStrip();
        else
            showAndRaise(copyCheckWindow, childNamed(copyCheckWindow, "copyField"));
    });
    CopyStrip& strip = *lampWindow.copyStrip();
    QObject::connect(&strip, &CopyStrip::copyChanged, &copyCheckWindow, &CopyCheckWindow::setCopy);
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::copyChanged, &strip, &CopyStrip::setCopy);
    toolkit::qt::connectGuarded(&strip, &CopyStrip::checkRequested, &copyCheckWindow,
                                [this] { copyCheckWindow.check(); });
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::checked, &strip,
                     [this, &strip] { strip.showResult(copyCheckWindow.accuracyLine()); });
}

Surroundings Program::surroundingsOf(const QWidget& window) const {
    Surroundings around;
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        around.workArea = screen->availableGeometry();
    around.panelFrame = controlPanel.isVisible() ? controlPanel.geometry().marginsAdded(expectedFrameOf(controlPanel))
                                                 : controlPanel.alignedFrame();
    const LampShape& lamp = *lampWindow.lamp();
    if (lampWindow.isVisible() && lamp.isVisible())
        around.lampCircle = QRect(lamp.mapToGlobal(QPoint(0, 0)), lamp.size());
    if (const QWidget* card = lessonFlow.card(); card && card->isVisible())
        around.card = QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
    // The transceiver stays on top as the panel does.
    if (&window != &transceiverWindow && transceiverWindow.isVisible())
        around.windows.push_back(transceiverWindow.geometry().marginsAdded(expectedFrameOf(transceiverWindow)));
    return around;
}

// The card, on the lamp window, keeps clear of the program's open windows as well.
Surroundings Program::cardSurroundings() const {
    Surroundings around = surroundingsOf(lampWindow);
    around.windows.clear();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && sizingOf(*window) != WindowPlacer::Sizing::NotPlaced)
            around.windows.push_back(window->geometry().marginsAdded(expectedFrameOf(*window)));
    }
    return around;
}

WindowPlacer::Sizing Program::sizingOf(const QWidget& window) {
    // The help pages too: they open whole where there is room, else smaller and scrolling, never over the lamp.
    // Message boxes and the standard dialogs open over the window that asks, as the desktop places them.
    const bool placed =
        qobject_cast<const GettingStartedWindow*>(&window) || qobject_cast<const CodeChartWindow*>(&window) ||
        qobject_cast<const TransceiverWindow*>(&window) || qobject_cast<const DrillBuilderWindow*>(&window) ||
        qobject_cast<const CopyCheckWindow*>(&window) || qobject_cast<const ProgressWindow*>(&window) ||
        qobject_cast<const InstantCopyWindow*>(&window) || qobject_cast<const SendingPracticeWindow*>(&window) ||
        qobject_cast<const ExchangeWindow*>(&window) || qobject_cast<const WpmDialog*>(&window) ||
        qobject_cast<const KeyerDialog*>(&window) || qobject_cast<const SightWindow*>(&window) ||
        qobject_cast<const AssessmentWindow*>(&window) || qobject_cast<const SignalDrillWindow*>(&window) ||
        qobject_cast<const ClassroomWindow*>(&window);
    return placed ? WindowPlacer::Sizing::MayShrink : WindowPlacer::Sizing::NotPlaced;
}

void Program::connectSession() {
    using toolkit::qt::connectGuarded;
    ControlPanel& panel = controlPanel;
    session.engine().addListener(lampWindow);  // feedback after the character

    // The panel asks, the session acts.
    connectGuarded(&panel, &ControlPanel::startRequested, &session, [this] { session.start(); });
    connectGuarded(&panel, &ControlPanel::stopRequested, &session, [this] { session.stop(); });
    connectGuarded(&panel, &ControlPanel::loopToggled, &session, [this](bool on) { session.setLoop(on); });
    connectGuarded(&panel, &ControlPanel::slowToggled, &session, [this](bool on) { session.setSlow(on); });
    connectGuarded(&panel, &ControlPanel::timingFieldsChanged, &session, [this] { session.timingFieldsChanged(); });
    connectGuarded(&panel, &ControlPanel::timingFieldsEdited, &session,
                   [this] { session.setWpmSetting(std::nullopt); });
    connectGuarded(&panel, &ControlPanel::standardRhythmToggled, &session,
                   [this](bool on) { session.setStandardRhythm(on); });
    // Speed in words per minute: the dialog opens on the setting in force, else on the speed the fields give.
    connectGuarded(&panel, &ControlPanel::wpmRequested, &wpmDialog, [this] {
        engine::WpmSetting shown{20, 20};
        if (const auto& setting = session.wpmSetting()) {
            shown = *setting;
        } else if (const auto timing = session.timing()) {
            if (const auto figures = engine::measureSpeed(timing->timing, timing->longIsFourShort)) {
                const double wpm =
                    std::clamp(std::round(figures->characterWordsPerMinute), engine::kLowestWpm, engine::kHighestWpm);
                shown = {wpm,
                         std::min(wpm, std::max(engine::kLowestWpm, std::round(figures->effectiveWordsPerMinute)))};
            }
        }
        wpmDialog.open(shown);
    });
    QObject::connect(&wpmDialog, &WpmDialog::settingChosen, &session,
                     [this](const engine::WpmSetting& setting) { session.setWpmSetting(setting); });
    QObject::connect(
        &session, &TrainingSession::wpmSettingChanged, &panel,
        [this](const std::optional<engine::WpmSetting>& setting) { controlPanel.showWpmSetting(wpmSummary(setting)); });
    connectGuarded(&panel, &ControlPanel::colorChosen, &session,
                   [this](toolkit::Rgb color) { session.setLampColor(color); });
    connectGuarded(&panel, &ControlPanel::flashLimitChosen, &session,
                   [this](bool on) { session.flashSafety().setChoice(on); });

    // The panel asks, the lamp window shows: the size (and so screen mode), the backdrop, the feedback, full screen.
    connectGuarded(&panel, &ControlPanel::circleSizeChosen, &lampWindow, [this](int diameter) {
        session.setScreenMode(false);
        lampWindow.showCircle(diameter);
    });
    connectGuarded(&panel, &ControlPanel::screenChosen, &lampWindow, [this] {
        lampWindow.showScreen();
        session.setScreenMode(true);
    });
    connectGuarded(&panel, &ControlPanel::blackToggled, &lampWindow,
                   [this](bool on) { lampWindow.setBlackBackdrop(on); });
    connectGuarded(&panel, &ControlPanel::feedbackToggled, &lampWindow,
                   [this](bool on) { lampWindow.setFeedbackVisible(on); });
    connectGuarded(&panel, &ControlPanel::feedbackAfterToggled, &lampWindow,
                   [this](bool on) { lampWindow.setFeedbackAfterCharacter(on); });
    connectGuarded(&panel, &ControlPanel::fullScreenToggled, &lampWindow,
                   [this](bool on) { lampWindow.setFullScreen(on); });

    // The session and the lamp window say, the panel shows.
    QObject::connect(&session, &TrainingSession::sendingStatusChanged, &panel, &ControlPanel::setSendingStatus);
    QObject::connect(&session, &TrainingSession::speedStatusChanged, &panel, &ControlPanel::setSpeedStatus);
    QObject::connect(&session, &TrainingSession::lampTaken, &panel, &ControlPanel::lampTaken);
    QObject::connect(&session, &TrainingSession::sendingChanged, &panel, &ControlPanel::setSending);
    QObject::connect(&session, &TrainingSession::sendingChanged, &lampWindow, [this](bool on) {
        if (on) lampWindow.dismissFirstRunLine();
    });
    QObject::connect(&session.flashSafety(), &FlashSafety::limitChanged, &panel,
                     [this] { controlPanel.showFlashLimit(session.flashSafety().limitOn()); });
    QObject::connect(&lampWindow, &LampWindow::fullScreenChanged, &panel, &ControlPanel::showFullScreen);
    panel.setSendingStatus(session.sendingStatus());
    panel.setSpeedStatus(session.speedStatus());
    panel.showFlashLimit(session.flashSafety().limitOn());
}

void Program::connectSight() {
    lampWindow.showSight(sightPlayer);
    QObject::connect(&controlPanel, &ControlPanel::sightConditionsRequested, &sightWindow, [this] {
        sightWindow.showConditions(sightPlayer.conditions());
        showAndRaise(sightWindow);
    });
    QObject::connect(&sightWindow, &SightWindow::conditionsChosen, &sightPlayer,
                     [this](const engine::SightConditions& conditions) { sightPlayer.setConditions(conditions); });
    QObject::connect(&session, &TrainingSession::sendingChanged, &sightPlayer, [this](bool sending) {
        if (sending) sightPlayer.startClock();
    });
    keepSightConditions(settings, sightPlayer);
}

void Program::connectTone() {
    // Every lit and dark edge of the lamp, whichever engine or key lit it, and of the learner's own lamp in the
    // exchange: the tone sounds while either is lit, so neither lamp's dark edge cuts the other's tone short.
    auto lit = std::make_shared<std::array<bool, 2>>();
    const auto follow = [this, lit](std::size_t lamp) {
        return [this, lit, lamp](bool on) {
            const bool before = (*lit)[0] || (*lit)[1];
            (*lit)[lamp] = on;
            if (((*lit)[0] || (*lit)[1]) != before) tonePlayer.lampChanged(!before);
        };
    };
    QObject::connect(lampWindow.lamp(), &LampShape::lookChanged, &tonePlayer, follow(0));
    QObject::connect(exchangeWindow.ownLamp(), &LampShape::lookChanged, &tonePlayer, follow(1));
    // The lamp's edges its engines have scheduled, told ahead, while the learner's own lamp is dark.
    QObject::connect(lampWindow.lamp(), &LampShape::lookDue, &tonePlayer, [this, lit](bool on, qint64 at) {
        if (!(*lit)[1]) tonePlayer.lampDue(on, at);
    });
    auto* toneAction = controlPanel.findChild<QAction*>(QStringLiteral("toneAction"));
    QObject::connect(toneAction, &QAction::toggled, &tonePlayer, &TonePlayer::setOn);
    QObject::connect(&tonePlayer, &TonePlayer::silent, &controlPanel,
                     [this](const QString& why) { controlPanel.statusBar()->showMessage(why, 10'000); });
    auto* pitchAction = controlPanel.findChild<QAction*>(QStringLiteral("tonePitchAction"));
    QObject::connect(pitchAction, &QAction::triggered, &controlPanel, [this] {
        bool chosen = false;
        const int pitch = QInputDialog::getInt(
            &controlPanel, QCoreApplication::translate("ui::Program", "Tone pitch"),
            QCoreApplication::translate("ui::Program", "Pitch of the tone while lit (Hz):"), tonePlayer.pitch(),
            engine::ToneGenerator::kLowestPitch, engine::ToneGenerator::kHighestPitch, 10, &chosen);
        if (chosen) tonePlayer.setPitch(pitch);
    });
}

}  // namespace ui
