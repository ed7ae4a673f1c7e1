// The program's three windows, built and connected in one place: the lamp window, the control panel that sends on
// it, and the transceiver window that feeds the panel's memo. `main`, the window tests and the benchmark all build
// them here.
#pragma once

#include "toolkit/timer.h"
#include "ui/control_panel.h"
#include "ui/lamp_window.h"
#include "ui/settings.h"
#include "ui/transceiver_window.h"

namespace ui {

class Windows {
public:
    // Builds the lamp window, then the control panel, then the transceiver window, all hidden, and restores the
    // settings remembered in `settingsFile` (Settings::userFilePath() for the program; empty, the default, keeps them
    // nowhere, as tests and the benchmark want).
    explicit Windows(toolkit::Scheduler& scheduler, const QString& settingsFile = QString());
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    Settings settings;  // outlives the windows, whose changes it writes
    LampWindow lampWindow;
    ControlPanel controlPanel;
    TransceiverWindow transceiverWindow;
};

}  // namespace ui
