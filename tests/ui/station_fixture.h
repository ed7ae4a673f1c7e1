// The program on the virtual clock with a record file in a temporary folder, the lamp window shown and each flash of
// its lamp recorded: for the windows whose own engine flashes on the lamp (the assessment, the signal drill).
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/recording_host.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace ui_testing {

class StationWindowTest : public ::testing::Test {
protected:
    StationWindowTest() {
        windows.lampWindow.show();
        QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [this](bool lit) {
            if (lit)
                flashes.push_back({scheduler.now(), -1});
            else if (!flashes.empty())
                flashes.back().off = scheduler.now();
        });
    }

    QTemporaryDir folder;
    toolkit::VirtualScheduler scheduler;
    ui::Program windows{scheduler, toolkit::inlineWorker(), QString(),
                        folder.filePath(QStringLiteral("record.sqlite"))};
    std::vector<testing_support::Flash> flashes;
};

}  // namespace ui_testing
