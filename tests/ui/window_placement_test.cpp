// Where the windows go: the one rule as tables (the copy check beside the control panel, a small screen, the program's
// windows on two screens, the lesson's card), the panel placed before its window is made, and the windows and the card
// as the program places them on a 1366 x 768 screen.
#include "ui/session/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <functional>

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

TEST(PlaceFrame, BesideThePanelInsideTheWorkAreaAndOffTheCircle) {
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
        {"no panel shown or to come: the work area's top right", QRect(0, 0, 1366, 768), QRect(), kCircle,
         QRect(724, 0, 642, 585)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = ui::placeFrame({c.workArea, c.panelFrame, c.keepClear, {}, {}}, kWanted, kUsable);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.workArea.contains(place));
        EXPECT_FALSE(place.intersects(c.panelFrame));
        EXPECT_FALSE(place.intersects(c.keepClear));
    }
}

// Where nothing leaves room for the usable size, the window takes it where it covers the least: none of the circle,
// then as little of the panel as it can.
TEST(PlaceFrame, OnASmallScreenCoversTheLeastOfTheCircleThenThePanel) {
    const std::vector<PlaceCase> cases = {
        {"no usable room beside the panel: below the circle, the bottom left", QRect(0, 0, 800, 600),
         QRect(256, 0, 544, 455), kCircle, QRect(0, 270, 400, 330)},
        {"a work area smaller than the window: the usable size, the least under the panel", QRect(0, 0, 640, 480),
         QRect(96, 0, 544, 455), QRect(), QRect(0, 150, 400, 330)},
        {"a circle in every place: off the circle, the least under the panel", QRect(0, 0, 800, 600),
         QRect(256, 0, 544, 455), QRect(200, 200, 200, 200), QRect(400, 270, 400, 330)},
        {"a work area smaller than the usable size: all of it", QRect(0, 0, 300, 200), QRect(100, 0, 200, 150), QRect(),
         QRect(0, 0, 300, 200)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = ui::placeFrame({c.workArea, c.panelFrame, c.keepClear, {}, {}}, kWanted, kUsable);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.workArea.contains(place));
    }
}

// Getting started at its own size finds no clear place on 1366 x 768: at its own size it would lie partly under the
// panel and leave the circle in sight; where it can be smaller, it takes the largest size clear of both.
TEST(PlaceFrame, WhereItsOwnSizeFindsNoClearPlaceAPageTakesTheLargestThatDoes) {
    const ui::Surroundings around{QRect(0, 0, 1366, 768), QRect(822, 0, 544, 455), QRect(321, 120, 40, 40), {}, {}};
    const QSize page(642, 685);
    EXPECT_EQ(ui::placeFrame(around, page, page), QRect(361, 83, 642, 685));
    const QRect smaller = ui::placeFrame(around, page, QSize(480, 360));
    EXPECT_FALSE(smaller.intersects(around.panelFrame));
    EXPECT_FALSE(smaller.intersects(around.lampCircle));
    EXPECT_TRUE(around.workArea.contains(smaller));
    EXPECT_EQ(smaller.width(), 642);
    EXPECT_GE(smaller.height(), 360);
}

// The program's windows at their own sizes, framed as openbox frames them, on the two screens the program was tried
// on, the lamp window where openbox put it.
TEST(PlaceFrame, TheProgramsWindowsOnTwoScreens) {
    struct Window {
        const char* name;
        QSize wanted;  // its own size and frame
        QSize usable;  // its smallest laid-out size and frame
        QRect at1366;
        QRect at1600;
    };
    const std::vector<Window> windows = {
        {"copy check", {642, 585}, {500, 375}, {180, 160, 642, 585}, {958, 455, 642, 545}},
        {"sending practice", {722, 545}, {282, 402}, {100, 160, 722, 545}, {878, 455, 722, 545}},
        {"exchange", {622, 545}, {263, 253}, {744, 455, 622, 313}, {978, 455, 622, 545}},
        {"progress", {1102, 705}, {768, 450}, {0, 160, 822, 608}, {498, 455, 1102, 545}},
        {"instant copy", {382, 325}, {276, 267}, {984, 455, 382, 313}, {1218, 455, 382, 325}},
        {"speed dialog", {384, 209}, {384, 181}, {982, 455, 384, 209}, {1216, 455, 384, 209}},
    };
    const QRect circle(321, 120, 40, 40);
    const ui::Surroundings small{QRect(0, 0, 1366, 768), QRect(822, 0, 544, 455), circle, {}, {}};
    const ui::Surroundings large{QRect(0, 0, 1600, 1000), QRect(1056, 0, 544, 455), circle, {}, {}};
    for (const Window& window : windows) {
        for (const auto& [around, expected] : {std::pair{small, window.at1366}, std::pair{large, window.at1600}}) {
            SCOPED_TRACE(std::string(window.name) + " at " + std::to_string(around.workArea.width()));
            const QRect place = ui::placeFrame(around, window.wanted, window.usable);
            EXPECT_EQ(place, expected);
            EXPECT_TRUE(around.workArea.contains(place));
            EXPECT_FALSE(place.intersects(around.panelFrame));
            EXPECT_FALSE(place.intersects(circle));
            EXPECT_GE(place.width(), window.usable.width());
            EXPECT_GE(place.height(), window.usable.height());
        }
    }
    // With the lesson's card on the lamp window, a window keeps clear of it too.
    ui::Surroundings withCard = small;
    withCard.card = QRect(288, 189, 399, 242);
    EXPECT_EQ(ui::placeFrame(withCard, {722, 545}, {282, 402}), QRect(0, 0, 288, 545));
}

// The card: below the circle, inside the lamp window, clear of the panel and of the open windows.
TEST(PlaceFrame, TheCardBelowTheCircleInsideTheLampWindow) {
    const QSize card(399, 242);
    const QRect lampInside(288, 95, 790, 612);  // the lamp window's inside where openbox put it on 1366 x 768
    const QRect circle(321, 120, 40, 40);
    const std::vector<PlaceCase> cases = {
        {"no panel: centred below the circle as far as the window allows", lampInside, QRect(), circle,
         QRect(288, 189, 399, 242)},
        {"a circle near the panel: below it, as near its centre as the panel allows", lampInside,
         QRect(822, 0, 544, 455), QRect(663, 300, 40, 40), QRect(423, 369, 399, 242)},
        {"no room below the circle: beside it, off the panel, low as it goes", QRect(288, 95, 1000, 612),
         QRect(822, 0, 544, 455), QRect(900, 460, 40, 40), QRect(501, 465, 399, 242)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place =
            ui::placeFrame({c.workArea, c.panelFrame, c.keepClear, {}, {}}, card, card, ui::Beside::Circle);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.workArea.contains(place));
        EXPECT_FALSE(place.intersects(c.panelFrame));
        EXPECT_FALSE(place.intersects(c.keepClear));
    }
    // The open copy check where it opened: the card takes the room left beside it.
    const ui::Surroundings around{
        QRect(0, 95, 1366, 612), QRect(822, 0, 544, 455), circle, {}, {QRect(0, 160, 280, 545)}};
    EXPECT_EQ(ui::placeFrame(around, card, card, ui::Beside::Circle), QRect(280, 189, 399, 242));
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

namespace {

QRect onScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

QWidget* shownWindow(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits(className)) return window;
    return nullptr;
}

}  // namespace

// Each window the program opens, opened as the learner opens it, lies inside the work area, off the panel and the
// lamp's circle, at least at its smallest laid-out size: the help pages too, which scroll where they are smaller than
// their own size.
TEST_F(SmallScreen, EveryWindowOpensInsideTheScreenOffThePanelAndTheCircle) {
    lampWindow.move(286, 37);  // where openbox put the lamp window
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    const QRect area = lampWindow.screen()->availableGeometry();
    const QRect panelFrame = panel.frameGeometry();
    const QRect circle = onScreen(*lampWindow.lamp());
    const QSize transceiverSize = windows.transceiverWindow.size();  // its controls have fixed places: no smaller
    struct Opening {
        const char* className;
        std::function<void()> open;
    };
    const std::vector<Opening> openings = {
        {"ui::TransceiverWindow", [&] { emit panel.transceiverRequested(); }},
        {"ui::DrillBuilderWindow", [&] { emit panel.customDrillRequested(); }},
        {"ui::CopyCheckWindow", [&] { panelChild<QAction>("checkCopyAction")->trigger(); }},
        {"ui::ProgressWindow", [&] { panelChild<QAction>("progressAction")->trigger(); }},
        {"ui::InstantCopyWindow", [&] { panelChild<QAction>("instantCopyAction")->trigger(); }},
        {"ui::SendingPracticeWindow", [&] { panelChild<QAction>("sendingPracticeAction")->trigger(); }},
        {"ui::ExchangeWindow", [&] { panelChild<QAction>("exchangeAction")->trigger(); }},
        {"ui::WpmDialog", [&] { panelChild<QAction>("wpmAction")->trigger(); }},
        {"ui::KeyerDialog", [&] { panelChild<QAction>("keyerAction")->trigger(); }},
        {"ui::SightWindow", [&] { panelChild<QAction>("sightConditionsAction")->trigger(); }},
        {"ui::ClassroomWindow", [&] { panelChild<QAction>("classroomAction")->trigger(); }},
        {"ui::AssessmentWindow", [&] { panelChild<QAction>("assessmentAction")->trigger(); }},
        {"ui::SignalDrillWindow", [&] { panelChild<QAction>("signalDrillAction")->trigger(); }},
        {"ui::GettingStartedWindow", [&] { emit panel.gettingStartedRequested(); }},
        {"ui::CodeChartWindow", [&] { emit panel.codeChartRequested(); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.className);
        opening.open();
        QWidget* window = shownWindow(opening.className);
        ASSERT_NE(window, nullptr);
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        EXPECT_FALSE(frame.intersects(panelFrame));
        EXPECT_FALSE(frame.intersects(circle));
        EXPECT_GE(window->width(), window->minimumSizeHint().width());
        EXPECT_GE(window->height(), window->minimumSizeHint().height());
        if (window == &windows.transceiverWindow) {
            EXPECT_EQ(window->size(), transceiverSize);
        }
        window->close();
    }
}

// A placed window that grows by itself (a result needing more lines) moves back inside the work area, and is still
// the placer's to place at its next showing.
TEST_F(SmallScreen, AWindowThatGrowsStaysInsideTheScreen) {
    lampWindow.move(286, 37);
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    panelChild<QAction>("exchangeAction")->trigger();
    QWidget& window = windows.exchangeWindow;
    ASSERT_TRUE(window.isVisible());
    const QRect area = lampWindow.screen()->availableGeometry();
    window.move(window.x(), area.bottom() + 1 - window.frameGeometry().height());
    window.setMinimumHeight(window.height() + 60);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_GE(window.height(), window.minimumHeight());
    window.close();
    EXPECT_FALSE(windows.windowPlacer.learnerPlaced(window));
}

// A window the learner has not moved is placed again at each showing; one they moved opens where they left it.
TEST_F(SmallScreen, AWindowIsPlacedAtEachShowingUntilTheLearnerMovesIt) {
    lampWindow.move(286, 37);
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    QAction* checkCopy = panelChild<QAction>("checkCopyAction");
    CopyCheckWindow& copyCheck = windows.copyCheckWindow;
    checkCopy->trigger();
    const QRect first = copyCheck.frameGeometry();
    copyCheck.close();

    // The lamp window moved over the copy check's place: it opens off the circle again.
    lampWindow.move(first.topLeft() + QPoint(20, 20));
    const QRect circle = onScreen(*lampWindow.lamp());
    ASSERT_TRUE(first.intersects(circle));
    checkCopy->trigger();
    EXPECT_NE(copyCheck.frameGeometry(), first);
    EXPECT_FALSE(copyCheck.frameGeometry().intersects(circle));
    copyCheck.close();

    // Moved by the learner, over the circle even: there it opens from then on.
    const QRect put(QPoint(circle.left(), 100), copyCheck.size());
    checkCopy->trigger();
    copyCheck.setGeometry(put);
    copyCheck.close();
    lampWindow.move(0, 0);
    checkCopy->trigger();
    EXPECT_EQ(copyCheck.geometry(), put);
    EXPECT_TRUE(windows.windowPlacer.learnerPlaced(copyCheck));
}

// The lesson's card on the lamp window lies off the panel and the circle; where no place in the lamp window is clear
// of the open windows (the copy check below the circle), it takes its place all the same and the lamp window comes
// over them. A window opened while it shows keeps clear of it.
TEST_F(SmallScreen, TheLessonCardLiesOffThePanelAndWindowsKeepClearOfIt) {
    lampWindow.move(286, 37);
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    QAction* nextLesson = panelChild<QAction>("nextLessonAction");
    nextLesson->trigger();
    QLabel* card = windows.lessonFlow.introductionLabel();
    ASSERT_TRUE(card && card->isVisible());
    const QRect alone = onScreen(*card);
    EXPECT_TRUE(onScreen(*lampWindow.clientArea()).contains(alone));
    EXPECT_FALSE(alone.intersects(panel.frameGeometry()));
    EXPECT_FALSE(alone.intersects(onScreen(*lampWindow.lamp())));

    click("stopButton");
    panelChild<QAction>("checkCopyAction")->trigger();
    ASSERT_TRUE(windows.copyCheckWindow.frameGeometry().intersects(alone));
    nextLesson->trigger();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(onScreen(*card), alone);
    windows.copyCheckWindow.close();

    panelChild<QAction>("sendingPracticeAction")->trigger();
    EXPECT_FALSE(windows.sendingPracticeWindow.frameGeometry().intersects(alone));
}
