/*
 * Joins the program's windows by signals and owns no behaviour beyond that. A request from one
 * window shows and raises another, and the drill builder and the copy check also pass lessons and
 * weak characters between them. The connections are made before the kept settings are put back, so
 * a signal sent while restoring finds its receiver connected.
 */
#include "ui/program.h"

#include "toolkit/errors.h"
#include "ui/remembered_settings.h"

namespace ui {

namespace {

// show() does nothing for a window that is already visible but covered; raise() brings that one to
// the front.
void showAndRaise(QWidget& window) {
    window.show();
    window.raise();
}

}  // namespace

Program::Program(toolkit::Scheduler& scheduler, toolkit::Worker& worker, const QString& settingsFile)
    : settings(settingsFile),
      controlPanel(scheduler, lampWindow),
      transceiverWindow(scheduler, controlPanel, worker),
      drillBuilderWindow(controlPanel),
      copyCheckWindow(controlPanel.engine()) {
    controlPanel.engine().addListener(lampWindow);  // feedback after the character
    // The window to be shown is the connection's context object, so the connection ends with
    // whichever of the two is destroyed first.
    QObject::connect(&lampWindow, &LampWindow::controlPanelRequested, &controlPanel,
                     [this] { showAndRaise(controlPanel); });
    QObject::connect(&controlPanel, &ControlPanel::transceiverRequested, &transceiverWindow,
                     [this] { showAndRaise(transceiverWindow); });
    QObject::connect(&controlPanel, &ControlPanel::customDrillRequested, &drillBuilderWindow,
                     [this] { showAndRaise(drillBuilderWindow); });
    QObject::connect(&controlPanel, &ControlPanel::copyCheckRequested, &copyCheckWindow,
                     [this] { showAndRaise(copyCheckWindow); });

    // Lessons: the builder tells the check which lesson is drilled; the check asks the builder for the next lesson or
    // for a drill of the learner's mistakes.
    QObject::connect(&drillBuilderWindow, &DrillBuilderWindow::memoFilled, &copyCheckWindow,
                     [this](std::optional<int> lesson) { copyCheckWindow.setLesson(lesson); });
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::mistakesDrillRequested, &drillBuilderWindow,
                     [this](const toolkit::CodeText& weak) {
                         drillBuilderWindow.setWeakCharacters(weak);
                         showAndRaise(drillBuilderWindow);
                         toolkit::guarded([this] { drillBuilderWindow.fillMemo(); });
                     });
    QObject::connect(&copyCheckWindow, &CopyCheckWindow::nextLessonRequested, &drillBuilderWindow, [this](int lesson) {
        // The empty set clears what an earlier mistakes drill left, before the lesson is chosen.
        // Unlike that drill, this one does not fill the memo.
        drillBuilderWindow.setWeakCharacters({});
        drillBuilderWindow.setLesson(lesson);
        showAndRaise(drillBuilderWindow);
    });
    rememberSettings(settings, controlPanel, transceiverWindow, drillBuilderWindow);
}

}  // namespace ui
