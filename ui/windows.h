// The program's three windows, built and connected in one place: the lamp window, the control panel that sends on
// it, and the transceiver window that feeds the panel's memo. `main`, the window tests and the benchmark all build
// them here.
#pragma once

#include "toolkit/timer.h"
#include "ui/control_panel.h"
#include "ui/drill_builder_window.h"
#include "ui/lamp_window.h"
#include "ui/transceiver_window.h"

namespace ui {

class Windows {
public:
    // Builds the lamp window, then the control panel, then the transceiver window, all hidden.
    explicit Windows(toolkit::Scheduler& scheduler);
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    LampWindow lampWindow;
    ControlPanel controlPanel;
    TransceiverWindow transceiverWindow;
    DrillBuilderWindow drillBuilderWindow;
};

}  // namespace ui
