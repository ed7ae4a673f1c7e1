// Where the windows go: the panel placed before its window is made.
#include <QAction>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

// The panel's window is made at the panel's place: the window manager is asked for the frame's place with the
// window, and frames it there even when it tells the program the frame's size only afterwards (openbox sometimes
// does, and a panel placed after it was made then kept its client area at the top and its title bar above the
// screen).
TEST_F(Windows, ControlPanelIsPlacedBeforeItsWindowIsMade) {
    struct MadeAt : QObject {
        QPoint framePosition;
        QSize size;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WinIdChange) {
                const QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
                framePosition = window->framePosition();
                size = window->size();
            }
            return false;
        }
    } madeAt;
    panel.installEventFilter(&madeAt);
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(madeAt.framePosition, panel.frameGeometry().topLeft());
    EXPECT_EQ(madeAt.size, panel.size());
    const QRect area = panel.screen()->availableGeometry();
    EXPECT_EQ(panel.frameGeometry().topRight(), area.topRight());
}

}  // namespace
