// The full-screen lamp: the circle centred on the screen, the whole screen as the lamp in screen mode, Escape back to
// the window as it was.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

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

}  // namespace
