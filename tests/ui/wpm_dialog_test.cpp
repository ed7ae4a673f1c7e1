// Speed in words per minute from the Training menu, by keyboard, on the lamp's timeline; and back to Speed and Space.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "support/timeline.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

QWidget* focused() { return QApplication::focusWidget(); }

TEST_F(Windows, SpeedInWordsPerMinuteByKeyboardAndBackToTheFields) {
    panel.show();
    QApplication::setActiveWindow(&panel);  // shortcuts work in the active window
    panel.memo()->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("paris paris paris"));
    QTest::keyClick(panel.memo(), Qt::Key_V, Qt::ControlModifier);

    // Ctrl+M, 18, Tab, 10, Return
    QTest::keyClick(focused(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(windows.wpmDialog.isVisible());
    QApplication::setActiveWindow(&windows.wpmDialog);
    ASSERT_EQ(focused(), childOf<QLineEdit>(windows.wpmDialog, "characterWpmField"));
    QTest::keyClicks(focused(), "18");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), childOf<QLineEdit>(windows.wpmDialog, "effectiveWpmField"));
    QTest::keyClicks(focused(), "10");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(windows.wpmDialog.isVisible());
    ASSERT_EQ(windows.session.wpmSetting(), (engine::WpmSetting{18, 10}));
    EXPECT_TRUE(speedField()->toolTip().startsWith("18 WPM, 10 WPM effective in force"));
    EXPECT_TRUE(panel.speedStatus().contains("17.9 WPM")) << panel.speedStatus().toStdString();

    // Ctrl+Return: a dot of 67 ms (1200 / 18 to the millisecond), and "paris " with its space in 6 seconds.
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(panel.memo(), Qt::Key_Return, Qt::ControlModifier);
    runUntilHalt();
    const toolkit::CodeText text = U"paris paris paris";
    ASSERT_EQ(flashes.size(), 3 * 14u);
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        const toolkit::Millis lit = flashes[i].off - flashes[i].on;
        EXPECT_TRUE(lit == 67 || lit == 3 * 67) << "flash " << i << " lit " << lit;
    }
    const toolkit::Millis paris = flashes[14].on - flashes[0].on;  // "p" to the next "p"
    EXPECT_NEAR(static_cast<double>(paris), 6000.0, 6000.0 * 0.02);
    const auto timing = engine::wpmTiming({18, 10}, engine::Rhythm::Own, false);
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(flashes, testing_support::idealFlashes(text, *timing, flashes.front().on));

    // Speed 2 and Space 3 typed into the fields afterwards: their timing again, to the millisecond.
    QTest::keyClick(panel.memo(), Qt::Key_Escape);  // Stop
    for (auto [field, value] : {std::pair{speedField(), "2"}, std::pair{spaceField(), "3"}}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, value);
    }
    EXPECT_EQ(windows.session.wpmSetting(), std::nullopt);
    EXPECT_TRUE(speedField()->toolTip().isEmpty());
    flashes.clear();
    click("startButton");
    runUntilHalt();
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes, testing_support::idealFlashes(text, engine::unitTiming(2 * 20, 2 * 20 * 3), flashes.front().on));
}

// Standard rhythm: one dot between every two elements of a character; the program's own rhythm stays the default.
TEST_F(Windows, StandardRhythmGivesEveryGapInsideACharacterOneDot) {
    typeInMemo("mk");
    click("startButton");
    runUntilHalt();
    EXPECT_EQ(testing_support::litAndDark(flashes, 0, 2), (std::vector<toolkit::Millis>{720, 120, 720}));  // m
    click("stopButton");
    panelChild<QAction>("standardRhythmAction")->trigger();
    flashes.clear();
    click("startButton");
    runUntilHalt();
    EXPECT_EQ(testing_support::litAndDark(flashes, 0, 2), (std::vector<toolkit::Millis>{720, 240, 720}));
    EXPECT_EQ(testing_support::litAndDark(flashes, 2, 3),
              (std::vector<toolkit::Millis>{720, 240, 240, 240, 720}));  // k
}

}  // namespace

namespace {

// 20 WPM chosen in the dialog while a 12 WPM send lights the lamp: the status bar shows the new speed at once and says
// it holds from the next character; the character lit ends at 12 WPM and the next follows 20 WPM.
TEST_F(Windows, SpeedChosenWhileSendingHoldsFromTheNextCharacter) {
    panel.show();
    QApplication::setActiveWindow(&panel);
    windows.session.setWpmSetting(engine::WpmSetting{12, 12});
    panel.memo()->setPlainText(QStringLiteral("mm"));
    QTest::keyClick(panel.memo(), Qt::Key_Return, Qt::ControlModifier);
    const auto slow = *engine::wpmTiming({12, 12}, engine::Rhythm::Own, false);
    const auto fast = *engine::wpmTiming({20, 20}, engine::Rhythm::Own, false);
    while (flashes.empty()) scheduler.advanceToNext(10'000);
    const QString before = panel.speedStatus();

    QTest::keyClick(panel.memo(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(windows.wpmDialog.isVisible());
    QApplication::setActiveWindow(&windows.wpmDialog);
    focused()->setProperty("text", QString());
    QTest::keyClicks(focused(), "20");
    QTest::keyClick(focused(), Qt::Key_Tab);
    focused()->setProperty("text", QString());
    QTest::keyClicks(focused(), "20");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(windows.session.wpmSetting(), (engine::WpmSetting{20, 20}));
    EXPECT_NE(panel.speedStatus(), before);
    EXPECT_TRUE(panel.speedStatus().contains("20.0 WPM character")) << panel.speedStatus().toStdString();
    EXPECT_EQ(panel.sendingStatus(), "From the next character: " + panel.speedStatus());

    runUntilHalt();
    ASSERT_EQ(flashes.size(), 4u);
    const std::vector<testing_support::Flash> first(flashes.begin(), flashes.begin() + 2);
    EXPECT_EQ(first, testing_support::idealFlashes(U"m", slow, flashes.front().on));
    const std::vector<testing_support::Flash> second(flashes.begin() + 2, flashes.end());
    EXPECT_EQ(second, testing_support::idealFlashes(U"m", fast, flashes[1].off + fast.characterGap));
}

}  // namespace
