// Linked into the program's own start-up beside probe.cpp. With BLINKORA_PROBE=keying the program opens Sending
// practice as a learner would, puts the lamp window at the screen's corner and the practice window beside it, gives the
// lamp window the input focus (the space bar keys there too) and prints the lamp window and the lamp's centre in it
// (window=, x=, y=), for the keying benchmark to press the space bar and watch that pixel from outside.
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ui/widgets/lamp_shape.h"
#include "ui/windows/lamp_window.h"
#include "ui/windows/sending_practice_window.h"

namespace {

constexpr int kSettleMs = 1'500;

template <typename Window>
Window* topLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) return window;
    }
    return nullptr;
}

void openPractice() {
    auto* lampWindow = topLevel<ui::LampWindow>();
    QAction* action = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!action) action = window->findChild<QAction*>(QStringLiteral("sendingPracticeAction"));
    }
    if (!lampWindow || !action) {
        std::fprintf(stderr, "probe: the lamp window or Sending practice was not found\n");
        std::exit(1);
    }
    action->trigger();
    lampWindow->move(0, 0);
    if (auto* practice = topLevel<ui::SendingPracticeWindow>())
        practice->move(lampWindow->frameGeometry().right() + 20, 0);
    QTimer::singleShot(kSettleMs, qApp, [lampWindow] {
        lampWindow->raise();
        lampWindow->activateWindow();
        ui::LampShape* lamp = lampWindow->lamp();
        const QPoint centre = lamp->mapTo(lampWindow, lamp->rect().center());
        std::printf("window=%llu\nx=%d\ny=%d\n", static_cast<unsigned long long>(lampWindow->winId()), centre.x(),
                    centre.y());
        std::fflush(stdout);
    });
}

void installKeyingProbe() {
    if (qgetenv("BLINKORA_PROBE") != "keying") return;
    QTimer::singleShot(kSettleMs, qApp, [] { openPractice(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installKeyingProbe)
