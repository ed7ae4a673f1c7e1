#include "ui/windows.h"

namespace ui {

namespace {

void showAndRaise(QWidget& window) {
    window.show();
    window.raise();
}

}  // namespace

Windows::Windows(toolkit::Scheduler& scheduler, toolkit::Worker& worker)
    : controlPanel(scheduler, lampWindow),
      transceiverWindow(scheduler, controlPanel, worker),
      drillBuilderWindow(controlPanel),
      copyCheckWindow(controlPanel.engine()) {
    controlPanel.engine().addListener(lampWindow);  // feedback after the character
    QObject::connect(&lampWindow, &LampWindow::controlPanelRequested, &controlPanel,
                     [this] { showAndRaise(controlPanel); });
    QObject::connect(&controlPanel, &ControlPanel::transceiverRequested, &transceiverWindow,
                     [this] { showAndRaise(transceiverWindow); });
    QObject::connect(&controlPanel, &ControlPanel::customDrillRequested, &drillBuilderWindow,
                     [this] { showAndRaise(drillBuilderWindow); });
    QObject::connect(&controlPanel, &ControlPanel::copyCheckRequested, &copyCheckWindow,
                     [this] { showAndRaise(copyCheckWindow); });
}

}  // namespace ui
