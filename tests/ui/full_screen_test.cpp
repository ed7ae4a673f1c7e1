// The full-screen lamp and flash safety: the circle centred on the screen, the whole screen as the lamp in screen
// mode, Escape back to the window as it was; the notice about large fast flashes and the limit to three a second.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

#include "engine/flash_limit.h"
#include "windows_fixture.h"

namespace {

using testing_support::Flash;
using ui_testing::childOf;
using ui_testing::Windows;
using Flashes = std::vector<Flash>;

// Lets the window system's geometry for a window-state change arrive.
void settle() { QCoreApplication::processEvents(); }

TEST_F(Windows, FullScreenCentresEachCircleSizeAndEscapeReturnsToTheWindow) {
    QApplication::setActiveWindow(&lampWindow);
    const QRect screen = lampWindow.screen()->geometry();
    const std::vector<std::pair<const char*, int>> sizes = {
        {"microOption", 10}, {"small2Option", 100}, {"medium2Option", 500}, {"extraLargeOption", 2000}};
    for (const auto& [name, diameter] : sizes) {
        SCOPED_TRACE(name);
        click(name);
        QTest::keyClick(&lampWindow, Qt::Key_F11);
        settle();
        ASSERT_TRUE(lampWindow.isFullScreen());
        EXPECT_FALSE(lampWindow.menuBar()->isVisible());
        EXPECT_EQ(lampWindow.clientArea()->geometry(), QRect(QPoint(0, 0), screen.size()));
        const QRect centred((screen.width() - diameter) / 2, (screen.height() - diameter) / 2, diameter, diameter);
        EXPECT_EQ(lamp()->geometry(), centred);
        EXPECT_TRUE(panelChild<QAction>("fullScreenAction")->isChecked());

        QTest::keyClick(&lampWindow, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(lampWindow.isFullScreen());
        EXPECT_TRUE(lampWindow.menuBar()->isVisible());
        EXPECT_EQ(lampWindow.clientArea()->size(), QSize(791, 612));
        EXPECT_EQ(lamp()->geometry(), QRect(34, 26, diameter, diameter));
        EXPECT_FALSE(panelChild<QAction>("fullScreenAction")->isChecked());
    }
    // a size chosen while full screen is centred at once
    QTest::keyClick(&lampWindow, Qt::Key_F11);
    settle();
    click("small1Option");
    EXPECT_EQ(lamp()->geometry().center(), QRect(QPoint(0, 0), screen.size()).center());
    QTest::keyClick(&lampWindow, Qt::Key_F11);  // F11 leaves too
    settle();
    EXPECT_FALSE(lampWindow.isFullScreen());
    EXPECT_EQ(lamp()->geometry(), QRect(34, 26, 32, 32));

    // Escape in the window does nothing to it
    QTest::keyClick(&lampWindow, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(lampWindow.isFullScreen());
    EXPECT_EQ(lampWindow.clientArea()->size(), QSize(791, 612));
}

TEST_F(Windows, ScreenModeFullScreenFlashesTheWholeScreen) {
    click("screenOption");
    panelChild<QAction>("fullScreenAction")->trigger();  // the panel's Training > Full screen
    settle();
    ASSERT_TRUE(lampWindow.isFullScreen());
    const QSize screen = lampWindow.screen()->geometry().size();
    typeInMemo("t");
    click("startButton");
    scheduler.advance(720 + 121);
    ASSERT_TRUE(lamp()->isLit());
    const QImage shot = lampWindow.grab().toImage();
    EXPECT_EQ(shot.size(), screen);
    for (const QPoint corner : {QPoint(0, 0), QPoint(screen.width() - 1, 0), QPoint(0, screen.height() - 1),
                                QPoint(screen.width() - 1, screen.height() - 1), QPoint(40, 40)}) {
        EXPECT_EQ(shot.pixelColor(corner), QColor(Qt::yellow)) << corner.x() << "," << corner.y();
    }
    runUntilHalt();
    EXPECT_EQ(lampWindow.grab().toImage().pixelColor(screen.width() / 2, screen.height() / 2), QColor(Qt::black));
    panelChild<QAction>("fullScreenAction")->trigger();
    settle();
    EXPECT_FALSE(lampWindow.isFullScreen());
    EXPECT_EQ(lampWindow.clientArea()->size(), QSize(791, 612));
}

// One row of the flash-limit table: the program's windows set up as a learner would, sending `text` to the end.
struct LimitCase {
    const char* name;
    const char* speed;
    bool slow;
    const char* size;  // a size option's object name
    bool fullScreen;
    int choice;         // the limit chosen in the Training menu: 1 on, 0 off, -1 not chosen
    bool applies;       // the limit holds the flashes apart here
    std::int32_t unit;  // the unit those settings give
};

Flashes sendInWindows(const LimitCase& c, const toolkit::CodeText& text, QString* speedStatus) {
    toolkit::VirtualScheduler scheduler;
    ui::Windows windows(scheduler);
    windows.lampWindow.show();
    ControlPanel& panel = windows.controlPanel;
    Flashes flashes;
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) {
        if (lit)
            flashes.push_back({scheduler.now(), -1});
        else
            flashes.back().off = scheduler.now();
    });
    if (!c.slow) QTest::mouseClick(childOf<QCheckBox>(panel, "slowBox"), Qt::LeftButton);
    childOf<QLineEdit>(panel, "speedField")->setText(c.speed);
    QTest::mouseClick(childOf<QRadioButton>(panel, c.size), Qt::LeftButton);
    if (c.fullScreen) windows.lampWindow.setFullScreen(true);
    QAction* limit = childOf<QAction>(panel, "flashLimitAction");
    if (c.choice >= 0 && limit->isChecked() != (c.choice == 1)) limit->trigger();
    panel.memo()->setPlainText(QString::fromStdU32String(toolkit::unicodeFromCodes(text)));
    QTest::mouseClick(childOf<QAbstractButton>(panel, "startButton"), Qt::LeftButton);
    *speedStatus = panel.speedStatus();
    ui_testing::closeBoxes();
    while (!panel.engine().isIdle() && scheduler.advanceToNext(10'000'000)) {
    }
    return flashes;  // Start at time 0, as on the engine below
}

Flashes sendOnEngine(const toolkit::CodeText& text, std::int32_t unit, std::uint32_t spacing) {
    testing_support::EngineFixture f;
    f.host.memo = text;
    f.engine.setMinimumFlashSpacing(spacing);
    f.start(unit, static_cast<std::uint32_t>(6 * unit));
    f.runUntilHalt();
    return f.host.flashes();
}

TEST(FlashLimitInTheWindows, AtMostThreeFlashesASecondWhereTheLimitAppliesAndNothingChangesElsewhere) {
    const std::vector<LimitCase> cases = {
        {"XL circle in the window, fastest", "1", false, "extraLargeOption", false, -1, false, 10},
        {"Micro in the window, limit chosen on", "1", false, "microOption", false, 1, false, 10},
        {"Screen in the window, not chosen", "1", true, "screenOption", false, -1, false, 20},
        {"Screen in the window, limit chosen on", "1", true, "screenOption", false, 1, true, 20},
        {"Screen full screen, not chosen", "1", false, "screenOption", true, -1, true, 10},
        {"Medium1 full screen, not chosen", "6", false, "medium1Option", true, -1, true, 60},
        {"Micro full screen, Speed 5 Slow", "5", true, "microOption", true, -1, true, 100},
        {"Large full screen, limit chosen off", "1", false, "largeOption", true, 0, false, 10},
        {"Screen full screen, defaults: slow enough already", "6", true, "screenOption", true, -1, true, 120},
    };
    const toolkit::CodeText text = U"5 paris 73 ?";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString speedStatus;
        const Flashes sent = sendInWindows(c, text, &speedStatus);
        const Flashes free = sendOnEngine(text, c.unit, 0);
        ASSERT_EQ(sent.size(), free.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {  // every flash exactly as long as without the limit
            EXPECT_EQ(sent[i].off - sent[i].on, free[i].off - free[i].on) << "flash " << i;
        }
        const bool faster = engine::flashesFasterThanLimit(c.unit);
        EXPECT_EQ(testing_support::mostFlashesInOneSecond(free) > 3, faster);
        if (c.applies) {
            EXPECT_LE(testing_support::mostFlashesInOneSecond(sent), 3u);
            EXPECT_EQ(sent, sendOnEngine(text, c.unit, engine::kLimitedFlashSpacing));
        } else {
            EXPECT_EQ(sent, free);
        }
        EXPECT_EQ(speedStatus.endsWith(", 3 flashes a second at most"), c.applies && faster)
            << speedStatus.toStdString();
    }
}

TEST(FlashSafetyNotice, ShownOnceWhenLargeFlashesFirstComeFasterThanThreeASecond) {
    toolkit::VirtualScheduler scheduler;
    ui::Windows windows(scheduler);
    windows.lampWindow.show();
    ControlPanel& panel = windows.controlPanel;
    auto start = [&](const char* speed) {
        QTest::mouseClick(childOf<QAbstractButton>(panel, "stopButton"), Qt::LeftButton);
        childOf<QLineEdit>(panel, "speedField")->setText(speed);
        panel.memo()->setPlainText("eeee");
        QTest::mouseClick(childOf<QAbstractButton>(panel, "startButton"), Qt::LeftButton);
    };
    auto choose = [&](const char* option) { QTest::mouseClick(childOf<QRadioButton>(panel, option), Qt::LeftButton); };

    choose("screenOption");
    start("6");  // 120 ms: dots 360 ms apart, under three a second
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    choose("largeOption");
    start("5");  // 100 ms, but a circle in the window
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    choose("screenOption");  // while sending at 100 ms: large and fast
    QMessageBox* notice = ui_testing::openBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->icon(), QMessageBox::Warning);
    for (const char* words : {"seizures", "photosensitive epilepsy", "three flashes in any one second", "red flashes",
                              "Every flash keeps its length"}) {
        EXPECT_TRUE(notice->text().contains(words)) << words;
    }
    QCheckBox* limit = notice->checkBox();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->text(), "&Limit large flashes to 3 per second");
    EXPECT_FALSE(limit->isChecked());  // in the window's Screen mode the limit is off until chosen
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), 0u);
    limit->click();  // chosen on in the notice: applies at once, and the menu item shows it
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), engine::kLimitedFlashSpacing);
    EXPECT_TRUE(childOf<QAction>(panel, "flashLimitAction")->isChecked());
    ui_testing::closeBoxes();

    start("1");  // faster still, and full screen: no second notice in this run
    windows.lampWindow.setFullScreen(true);
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    childOf<QAction>(panel, "flashLimitAction")->trigger();  // chosen off: holds for full screen too
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), 0u);
}

TEST(FlashSafetyNotice, FullScreenHasTheLimitOnUntilChosenOtherwise) {
    toolkit::VirtualScheduler scheduler;
    ui::Windows windows(scheduler);
    windows.lampWindow.show();
    ControlPanel& panel = windows.controlPanel;
    QAction* limitItem = childOf<QAction>(panel, "flashLimitAction");
    EXPECT_FALSE(limitItem->isChecked());
    windows.lampWindow.setFullScreen(true);
    EXPECT_TRUE(limitItem->isChecked());
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), engine::kLimitedFlashSpacing);  // a circle, but full screen
    childOf<QLineEdit>(panel, "speedField")->setText("1");
    panel.memo()->setPlainText("eeee");
    QTest::mouseClick(childOf<QAbstractButton>(panel, "startButton"), Qt::LeftButton);
    QMessageBox* notice = ui_testing::openBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parentWidget(), &windows.lampWindow);  // over the full-screen lamp
    ASSERT_NE(notice->checkBox(), nullptr);
    EXPECT_TRUE(notice->checkBox()->isChecked());
    notice->checkBox()->click();
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), 0u);
    EXPECT_FALSE(limitItem->isChecked());
    ui_testing::closeBoxes();
    windows.lampWindow.setFullScreen(false);
    EXPECT_EQ(panel.engine().minimumFlashSpacing(), 0u);
}

}  // namespace
