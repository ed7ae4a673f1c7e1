// The control panel as a trainer: the status bar, reading blind, delayed feedback and the keyboard.
#include <QAction>
#include <QTextCursor>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

TEST_F(Windows, StatusSaysWhereSendingStandsAndWhy) {
    struct Case {
        const char* name;
        QString typed;  // typed into the memo; \n is Enter
        const char* speed;
        const char* space;
        QString status;
    };
    const std::vector<Case> cases = {
        {"whole text", "ee", "6", "6", "Finished: the whole text was sent; press Stop to send again"},
        {"line break at the end", "ee\n", "6", "6", "Finished: the whole text was sent; press Stop to send again"},
        {"text on line 2", " \nparis", "6", "6",
         "Halted at a line break (line 1): press Stop, join the lines, then Start"},
        {"exclamation mark", "e!e", "6", "6",
         "Halted at \"!\" (line 1, character 2): press Stop, remove it, then Start"},
        {"second line break", "ab\ncd\nef", "6", "6",
         "Halted at a line break (line 1): press Stop, join the lines, then Start"},
        {"speed 0", "ee", "0", "6", "Speed 0: nothing is sent"},
        {"space 0", "ee", "6", "0", "Space 0: nothing is sent"},
        {"space below 0", "ee", "6", "-2", "Space below 0: nothing is sent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click("stopButton");
        EXPECT_TRUE(panel.sendingStatus().startsWith("Idle"));
        speedField()->setText(c.speed);
        spaceField()->setText(c.space);
        panel.memo()->setPlainText(c.typed);
        click("startButton");
        runUntilHalt();
        EXPECT_EQ(panel.sendingStatus(), c.status);
    }

    // a tab halts where it stands, on its line
    click("stopButton");
    speedField()->setText("6");
    spaceField()->setText("6");
    panel.memo()->setPlainText("e\tf");
    click("startButton");
    runUntilHalt();
    EXPECT_EQ(panel.sendingStatus(), "Halted at a tab (line 1, character 2): press Stop, remove it, then Start");

    // part-way: the character being sent, of how many
    click("stopButton");
    panel.memo()->setPlainText("abcd");
    click("startButton");
    scheduler.advance(720 + 1);
    EXPECT_EQ(panel.sendingStatus(), "Sending character 1 of 4 (25 %)");
}

TEST_F(Windows, SpeedInTheStatusBarFollowsTheSettings) {
    EXPECT_EQ(panel.speedStatus(), "4.8 WPM effective, 5.0 WPM character (PARIS)");  // the defaults
    click("slowBox");                                                                // Slow off halves the unit
    EXPECT_EQ(panel.speedStatus(), "9.6 WPM effective, 10.0 WPM character (PARIS)");
    speedField()->setText("1");
    EXPECT_EQ(panel.speedStatus(), "57.7 WPM effective, 60.0 WPM character (PARIS)");
    click("longIsFourShortBox");
    EXPECT_EQ(panel.speedStatus(), "53.6 WPM effective, 60.0 WPM character (PARIS)");
    speedField()->setText("x");
    EXPECT_EQ(panel.speedStatus(), "'x' is not a valid integer value");
    speedField()->setText("0");
    EXPECT_EQ(panel.speedStatus(), "Speed 0: nothing is sent");
    speedField()->setText("1");
    spaceField()->setText("");
    EXPECT_EQ(panel.speedStatus(), "'' is not a valid integer value");
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());  // problems show here, never in a box
}

// A speed in words per minute in force: the status bar gives its speed whatever the fields hold, and Start sends at
// it; cleared, the fields' speed again.
TEST_F(Windows, SpeedInTheStatusBarFollowsAWpmSetting) {
    windows.session.playback().setWpmSetting(engine::WpmSetting{20, 10});
    speedField()->setText("x");
    EXPECT_EQ(panel.speedStatus(), "10.0 WPM effective, 20.0 WPM character (PARIS)");
    panel.memo()->setPlainText("e");
    click("startButton");
    runUntilHalt();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].off - flashes[0].on, 60);  // a dot at 20 WPM
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());
    click("stopButton");
    windows.session.playback().setWpmSetting(std::nullopt);
    speedField()->setText("6");
    EXPECT_EQ(panel.speedStatus(), "4.8 WPM effective, 5.0 WPM character (PARIS)");
}

TEST_F(Windows, HideTextCoversTheMemoFromStartToStop) {
    QWidget* cover = panelChild<QWidget>("textCover");
    panelChild<QAction>("hideTextAction")->trigger();
    typeInMemo("paris");
    EXPECT_FALSE(cover->isVisibleTo(&panel));
    click("startButton");
    EXPECT_TRUE(cover->isVisibleTo(&panel));
    EXPECT_EQ(cover->geometry(), panel.memo()->viewport()->rect());
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (std::vector<std::string>{".--.", ".-", ".-.", "..", "..."}));  // still the text sent
    EXPECT_TRUE(cover->isVisibleTo(&panel));  // halted at the end: still sending until Stop
    EXPECT_EQ(panel.memo()->toPlainText(), "paris");
    click("stopButton");
    EXPECT_FALSE(cover->isVisibleTo(&panel));

    panelChild<QAction>("hideTextAction")->trigger();  // off: Start no longer hides
    click("startButton");
    EXPECT_FALSE(cover->isVisibleTo(&panel));
}

TEST_F(Windows, FeedbackAfterTheCharacterShowsEachLetterOnceItsLastFlashEnded) {
    click("feedbackBox");
    panelChild<QAction>("feedbackAfterAction")->trigger();
    typeInMemo("et");
    click("startButton");
    scheduler.advance(720 + 120 + 1);  // "e" is lit
    ASSERT_TRUE(lamp()->isLit());
    EXPECT_NE(feedbackLabel()->text(), "e");
    scheduler.advance(239);  // its only flash has just gone dark
    ASSERT_FALSE(lamp()->isLit());
    EXPECT_EQ(feedbackLabel()->text(), "e");
    scheduler.advance(120 + 720 + 120 + 1);  // "t" lit: "e" still shown
    ASSERT_TRUE(lamp()->isLit());
    EXPECT_EQ(feedbackLabel()->text(), "e");
    runUntilHalt();
    EXPECT_EQ(feedbackLabel()->text(), "t");

    // the default shows each letter as its first flash begins
    click("stopButton");
    panelChild<QAction>("feedbackAfterAction")->trigger();
    click("startButton");
    scheduler.advance(720 + 1);
    EXPECT_EQ(feedbackLabel()->text(), "e");
}

TEST_F(Windows, KeyboardStartsStopsAndLeavesTheMemo) {
    panel.show();
    QApplication::setActiveWindow(&panel);  // shortcuts work in the active window
    typeInMemo("ee");
    QTest::keyClick(panel.memo(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(panel.memo()->toPlainText(), "ee");  // no line break typed
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_FALSE(idle());
    QTest::keyClick(panel.memo(), Qt::Key_Escape);
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_TRUE(idle());

    // Tab is typed into the memo; Ctrl+Tab moves on to the next control
    panel.memo()->setFocus();
    QTest::keyClick(panel.memo(), Qt::Key_Tab);
    EXPECT_EQ(panel.memo()->toPlainText(), "ee\t");
    QTest::keyClick(panel.memo(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), startButton());

    // Ctrl+K opens Check copy from the memo too, where a text editor would delete to the end of the line
    typeInMemo("abc");
    panel.memo()->setFocus();
    panel.memo()->moveCursor(QTextCursor::Start);
    QTest::keyClick(panel.memo(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(windows.copyCheckWindow.isVisible());
    EXPECT_EQ(panel.memo()->toPlainText(), "abc");
    windows.copyCheckWindow.hide();
    QApplication::setActiveWindow(&panel);

    // F1 opens Getting started from the control panel as from the lamp window
    QTest::keyClick(&panel, Qt::Key_F1);
    EXPECT_TRUE(ui_testing::openBoxTexts().empty());
    const auto isGettingStarted = [](QWidget* w) { return w->objectName() == "GettingStartedWindow" && w->isVisible(); };
    const auto windowsNow = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::any_of(windowsNow.begin(), windowsNow.end(), isGettingStarted));
}

TEST_F(Windows, MenusHaveMnemonics) {
    for (QWidget* window : std::initializer_list<QWidget*>{&lampWindow, &panel}) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text().isEmpty() || action->isSeparator()) continue;
            SCOPED_TRACE(action->text().toStdString());
            EXPECT_TRUE(action->text().contains('&'));
        }
    }
}

}  // namespace
