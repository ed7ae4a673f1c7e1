#include "ui/windows.h"

namespace ui {

namespace {

void showAndRaise(QWidget& window) {
    window.show();
    window.raise();
}

}  // namespace

Windows::Windows(toolkit::Scheduler& scheduler)
    : controlPanel(scheduler, lampWindow),
      transceiverWindow(scheduler, controlPanel),
      copyCheckWindow(controlPanel.engine()) {
    QObject::connect(&lampWindow, &LampWindow::controlPanelRequested, &controlPanel,
                     [this] { showAndRaise(controlPanel); });
    QObject::connect(&controlPanel, &ControlPanel::transceiverRequested, &transceiverWindow,
                     [this] { showAndRaise(transceiverWindow); });
    QObject::connect(&controlPanel, &ControlPanel::copyCheckRequested, &copyCheckWindow,
                     [this] { showAndRaise(copyCheckWindow); });
}

}  // namespace ui
