// Where the windows go: the copy check beside the control panel (the rule as a table, then the windows on a 1366 x
// 768 screen), and the panel placed before its window is made.
#include "ui/session/window_placement.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

// Frames as openbox draws them (1 px sides, a 20 px title bar, a 5 px bottom edge), around the copy check's 640 x 560
// and the panel's 542 x 430.
constexpr QSize kWanted(642, 585);
constexpr QSize kUsable(400, 330);
const QRect kCircle(322, 122, 40, 40);  // the lamp's circle where openbox put the lamp window

struct PlaceCase {
    const char* name;
    QRect workArea;
    QRect panelFrame;
    QRect keepClear;
    QRect expected;
};

TEST(CopyCheckPlace, BesideThePanelInsideTheWorkAreaAndOffTheCircle) {
    const std::vector<PlaceCase> cases = {
        {"room below the panel: below it, right-aligned with it, as tall as the room", QRect(0, 0, 1600, 1000),
         QRect(1056, 0, 544, 455), kCircle, QRect(958, 455, 642, 545)},
        {"below the panel, a taller screen: the wanted size", QRect(0, 0, 1280, 1080), QRect(736, 0, 544, 455), kCircle,
         QRect(638, 455, 642, 585)},
        {"too little room below: left of the panel, top-aligned", QRect(0, 0, 1366, 768), QRect(822, 0, 544, 455),
         QRect(), QRect(180, 0, 642, 585)},
        {"left of the panel over the circle: moved below the circle", QRect(0, 0, 1366, 768), QRect(822, 0, 544, 455),
         kCircle, QRect(180, 162, 642, 585)},
        {"a work area below a top bar", QRect(0, 30, 1366, 738), QRect(822, 30, 544, 455), QRect(),
         QRect(180, 30, 642, 585)},
        {"narrower room to the left: as wide as the room", QRect(0, 0, 1024, 768), QRect(480, 0, 544, 455), kCircle,
         QRect(0, 162, 480, 585)},
        {"no room below the circle: cut back to the circle's right", QRect(0, 0, 1366, 600), QRect(822, 0, 544, 455),
         QRect(322, 300, 40, 40), QRect(362, 0, 460, 585)},
        {"a panel moved to the left: below it, inside the work area", QRect(0, 0, 1600, 1000), QRect(0, 0, 544, 455),
         kCircle, QRect(0, 455, 642, 545)},
        {"no usable room beside the panel: the larger side at the usable width", QRect(0, 0, 800, 600),
         QRect(256, 0, 544, 455), kCircle, QRect(0, 0, 400, 585)},
        {"a work area smaller than the window", QRect(0, 0, 640, 480), QRect(96, 0, 544, 455), QRect(),
         QRect(0, 0, 400, 480)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = ui::copyCheckPlace(c.workArea, c.panelFrame, kWanted, kUsable, c.keepClear);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.workArea.contains(place));
    }
}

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

// On the learner's 1366 x 768 screen (the tests of this fixture have their own run, on such a screen).
using SmallScreen = Windows;

// Check copy opens beside the panel, and every control of the panel and the copy field are in sight at once.
TEST_F(SmallScreen, CheckCopyOpensBesideThePanelWithEveryControlInSight) {
    const QRect area = lampWindow.screen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 1366, 768)) << "runs on a 1366 x 768 screen";
    lampWindow.move(286, 37);  // where openbox put the lamp window
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    panelChild<QAction>("checkCopyAction")->trigger();
    CopyCheckWindow& copyCheck = windows.copyCheckWindow;
    ASSERT_TRUE(copyCheck.isVisible());

    const QRect panelFrame = panel.frameGeometry();
    const QRect copyFrame = copyCheck.frameGeometry();
    EXPECT_TRUE(area.contains(panelFrame));
    EXPECT_TRUE(area.contains(copyFrame));
    EXPECT_FALSE(copyFrame.intersects(panelFrame));
    EXPECT_LT(copyFrame.right(), panelFrame.left());  // no room below the panel: to its left
    EXPECT_EQ(copyCheck.size(), QSize(640, 560));
    const QRect circle(lampWindow.lamp()->mapToGlobal(QPoint(0, 0)), lampWindow.lamp()->size());
    EXPECT_FALSE(copyFrame.intersects(circle));

    // Every control of the panel lies inside it, the copy field inside the copy check.
    auto onScreen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QList<QWidget*> controls = {panel.memo(), panel.statusBar()};
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) controls << button;
    for (QLineEdit* field : panel.findChildren<QLineEdit*>()) controls << field;
    ASSERT_GE(controls.size(), 2 + 3 + 16);  // Start, Stop, Delete; the boxes and options
    for (const QWidget* control : controls) {
        if (!control->isVisible()) continue;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(panel.geometry().contains(onScreen(control)));
    }
    const QRect copyField = onScreen(childOf<QPlainTextEdit>(copyCheck, "copyField"));
    EXPECT_TRUE(copyCheck.geometry().contains(copyField));
    EXPECT_GE(copyField.height(), 100);
}

}  // namespace
