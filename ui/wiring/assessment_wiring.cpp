// Training > Flashing-light assessment and Training > Signal meanings, wired to the lamp and the record.
#include <QCoreApplication>
#include <QMenu>

#include "record/assessment_entry.h"
#include "record/record_store.h"
#include "toolkit/qt/guard.h"
#include "ui/wiring/program.h"

namespace ui {

void Program::connectAssessment() {
    // The assessment's engine is on the lamp like every other, held to the flash limit. The lamp is the assessment's
    // from Start; another source taking it ends a sitting the lamp is still sending (a look-up needs no lamp).
    session.lampChannel().addEngine(assessmentWindow.stationEngine(), &assessmentWindow);
    session.lampChannel().addSender(&assessmentWindow, &AssessmentWindow::starting, [this] {
        if (assessmentWindow.phase() == AssessmentWindow::Phase::Sending) assessmentWindow.abandon();
    });
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        QAction* action = menu->addAction(QCoreApplication::translate("ui::Program", "Flashing-li&ght assessment..."));
        action->setObjectName(QStringLiteral("assessmentAction"));
        QObject::connect(action, &QAction::triggered, &assessmentWindow, [this] {
            assessmentWindow.show();
            assessmentWindow.raise();
            assessmentWindow.activateWindow();
        });
    }
    assessmentWindow.keepSettings(settings);
    // Each result, once every meaning is marked, kept when the learner keeps their results.
    toolkit::qt::connectGuarded(
        &assessmentWindow, &AssessmentWindow::assessed, &assessmentWindow,
        [this](const trainer::AssessmentFormat& format, const trainer::AssessmentResult& result,
               const engine::WpmSetting& speed, std::chrono::system_clock::time_point startedAt) {
            recordKeeper.assessmentMade(record::assessmentEntry(format, result, speed, startedAt));
        });
}

void Program::connectSignalDrill() {
    session.lampChannel().addEngine(signalDrillWindow.stationEngine(), &signalDrillWindow);
    // Another source taking the lamp ends a run, which is kept, as closing the window does.
    session.lampChannel().addSender(&signalDrillWindow, &SignalDrillWindow::starting,
                                    [this] { signalDrillWindow.close(); });
    // The drill's weights as the record last gave them: read when the drill is asked for and after each run kept.
    signalDrillWindow.setScoreSource([this] { return m_signalScores; });
    if (auto* menu = controlPanel.findChild<QMenu*>(QStringLiteral("trainingMenu"))) {
        QAction* action = menu->addAction(QCoreApplication::translate("ui::Program", "Signal &meanings..."));
        action->setObjectName(QStringLiteral("signalDrillAction"));
        QObject::connect(action, &QAction::triggered, &signalDrillWindow, [this] {
            readSignalScores({});  // read by the run's Start
            signalDrillWindow.show();
            signalDrillWindow.raise();
            signalDrillWindow.activateWindow();
        });
    }
    toolkit::qt::connectGuarded(
        &signalDrillWindow, &SignalDrillWindow::runEnded, &signalDrillWindow,
        [this](const std::vector<trainer::SignalAnswer>& answers, std::chrono::system_clock::time_point startedAt) {
            recordKeeper.signalAnswersMade(record::isoUtc(startedAt), answers);
            readSignalScores({});  // after the run's write, for the next run
        });
}

void Program::readSignalScores(std::function<void()> then) {
    auto scores = std::make_shared<std::vector<trainer::CharacterScore>>();
    recordKeeper.read([scores](record::RecordStore& store) { *scores = store.signalScores(); },
                      [this, scores, then = std::move(then)] {
                          m_signalScores = std::move(*scores);
                          if (then) then();
                      });
}

}  // namespace ui
