/*
 * Builds the windows, wires each request to open a window to that window, and brings back
 * remembered settings last, once the connections stand.
 */
#include "ui/windows.h"

#include "ui/remembered_settings.h"

namespace ui {

namespace {

void showAndRaise(QWidget& window) {
    // Showing a window that is already visible does not bring it forward, so it is raised as well.
    window.show();
    window.raise();
}

}  // namespace

Windows::Windows(toolkit::Scheduler& scheduler, const QString& settingsFile)
    : settings(settingsFile), controlPanel(scheduler, lampWindow), transceiverWindow(scheduler, controlPanel) {
    controlPanel.engine().addListener(lampWindow);  // feedback after the character
    QObject::connect(&lampWindow, &LampWindow::controlPanelRequested, &controlPanel,
                     [this] { showAndRaise(controlPanel); });
    // The target window is the connection's context, so the connection ends with it.
    QObject::connect(&controlPanel, &ControlPanel::transceiverRequested, &transceiverWindow,
                     [this] { showAndRaise(transceiverWindow); });
    rememberWindowSettings(settings, controlPanel, transceiverWindow);
}

}  // namespace ui
