// The full-screen lamp and flash safety: the circle centred on the screen, the whole screen as the lamp in screen
// mode, Escape back to the window as it was; the notice about large fast flashes and the limit to three a second.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <functional>

#include "engine/flash_limit.h"
#include "ui/widgets/copy_strip.h"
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

// Check copy (Ctrl+K) in full screen: a strip along the bottom of the lamp window, the lamp in the area above it.
TEST_F(Windows, CheckCopyInFullScreenIsAStripBelowTheLamp) {
    QApplication::setActiveWindow(&lampWindow);  // shortcuts work in the active window
    const QSize screen = lampWindow.screen()->geometry().size();
    ui::CopyStrip* strip = lampWindow.copyStrip();
    auto* stripField = childOf<QPlainTextEdit>(*strip, "copyStripField");
    auto* copyField = childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField");
    QTest::keyClick(&lampWindow, Qt::Key_F11);
    settle();
    ASSERT_TRUE(lampWindow.isFullScreen());
    EXPECT_FALSE(strip->isVisible());  // until asked for, the lamp is all there is
    EXPECT_EQ(lampWindow.clientArea()->geometry(), QRect(QPoint(0, 0), screen));

    QTest::keyClick(&lampWindow, Qt::Key_K, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(strip->isVisible());
    EXPECT_FALSE(windows.copyCheckWindow.isVisible());
    EXPECT_TRUE(stripField->hasFocus());
    const QRect stripArea(strip->mapTo(&lampWindow, QPoint(0, 0)), strip->size());
    EXPECT_EQ(stripArea, QRect(0, screen.height() - strip->height(), screen.width(), strip->height()));
    EXPECT_GE(strip->height(), 60);
    const QRect lampArea = lampWindow.clientArea()->geometry();
    EXPECT_EQ(lampArea, QRect(0, 0, screen.width(), stripArea.top()));
    EXPECT_EQ(lamp()->geometry(), QRect((screen.width() - 40) / 2, (lampArea.height() - 40) / 2, 40, 40));

    // The strip's copy is the copy check's, both ways; Ctrl+Return checks it and the strip shows how it went.
    typeInMemo("paris");
    click("startButton");
    runUntilHalt();
    QTest::keyClicks(stripField, "parix");
    EXPECT_EQ(copyField->toPlainText(), "parix");
    QTest::keyClick(stripField, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(childOf<QLabel>(*strip, "copyStripResult")->text(),
              QString::fromUtf8("Accuracy 80.0 % \u00b7 1 error in 5 characters sent, word breaks included"));
    QTest::keyClick(copyField, Qt::Key_Backspace);
    QTest::keyClicks(copyField, "s");
    EXPECT_EQ(stripField->toPlainText(), "paris");
    EXPECT_EQ(stripField->textCursor().position(), 5);

    // Escape in the strip leaves the strip; Escape then leaves full screen.
    stripField->setFocus();
    QTest::keyClick(stripField, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(lampWindow.isFullScreen());
    EXPECT_EQ(lampWindow.clientArea()->geometry(), QRect(QPoint(0, 0), screen));
    EXPECT_EQ(lamp()->geometry(), QRect((screen.width() - 40) / 2, (screen.height() - 40) / 2, 40, 40));
    QTest::keyClick(&lampWindow, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(strip->isVisible());
    QTest::keyClick(&lampWindow, Qt::Key_F11);  // leaving full screen takes the strip away
    settle();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(lampWindow.clientArea()->size(), QSize(791, 612));

    // In the window, Check copy is the copy check window.
    QTest::keyClick(&lampWindow, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(windows.copyCheckWindow.isVisible());
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(Windows, InScreenModeTheCopyStripSitsBelowTheLitArea) {
    click("screenOption");
    lampWindow.setFullScreen(true);
    settle();
    panelChild<QAction>("checkCopyAction")->trigger();
    settle();
    const QSize screen = lampWindow.screen()->geometry().size();
    const int stripTop = screen.height() - lampWindow.copyStrip()->height();
    typeInMemo("t");
    click("startButton");
    scheduler.advance(720 + 121);
    ASSERT_TRUE(lamp()->isLit());
    const QImage shot = lampWindow.grab().toImage();
    for (const QPoint lit : {QPoint(0, 0), QPoint(screen.width() - 1, stripTop - 1)})
        EXPECT_EQ(shot.pixelColor(lit), QColor(Qt::yellow)) << lit.x() << "," << lit.y();
    for (const QPoint strip : {QPoint(0, stripTop), QPoint(screen.width() - 1, screen.height() - 1)})
        EXPECT_EQ(shot.pixelColor(strip), QColor(0x20, 0x20, 0x20)) << strip.x() << "," << strip.y();
    EXPECT_EQ(lampWindow.lampView(true).area.height, stripTop);  // what the flash limit measures
}

// One row of the flash-limit table: the program's windows set up as a learner would, sending `text` to the end.
struct LimitCase {
    const char* name;
    const char* speed;
    bool slow;
    const char* size;  // a size option's object name
    bool fullScreen;
    int choice;         // the limit chosen in the Training menu before Start: 1 on, 0 off, -1 not chosen
    bool notice;        // the safety notice comes at Start (and is left open while the text is sent)
    bool applies;       // the limit holds the flashes apart here
    std::int32_t unit;  // the unit those settings give
};

Flashes sendInWindows(const LimitCase& c, const toolkit::CodeText& text, QString* speedStatus) {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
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
    if (c.choice >= 0) {  // a choice, even where the item already shows it: then it takes two triggers
        if (limit->isChecked() == (c.choice == 1)) limit->trigger();
        limit->trigger();
    }
    panel.memo()->setPlainText(QString::fromStdU32String(toolkit::unicodeFromCodes(text)));
    QTest::mouseClick(childOf<QAbstractButton>(panel, "startButton"), Qt::LeftButton);
    *speedStatus = panel.speedStatus();
    QMessageBox* notice = ui_testing::openBox();
    EXPECT_EQ(notice != nullptr, c.notice);
    if (notice) {  // it shows the limit on, as the menu does, and the limit holds while it is open
        EXPECT_TRUE(notice->checkBox()->isChecked());
        EXPECT_TRUE(limit->isChecked());
    }
    while (!windows.session.engine().isIdle() && scheduler.advanceToNext(10'000'000)) {
    }
    ui_testing::closeBoxes();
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
    // Speed 1 without Slow: a unit of 10 ms, dots 30 ms apart.
    const std::vector<LimitCase> cases = {
        {"Screen in the window, not chosen", "1", false, "screenOption", false, -1, true, true, 10},
        {"Screen in the window, chosen on", "1", false, "screenOption", false, 1, false, true, 10},
        {"Screen in the window, chosen off", "1", false, "screenOption", false, 0, false, false, 10},
        {"Screen full screen, not chosen", "1", false, "screenOption", true, -1, true, true, 10},
        {"Screen full screen, chosen on", "1", false, "screenOption", true, 1, false, true, 10},
        {"Screen full screen, chosen off", "1", false, "screenOption", true, 0, false, false, 10},
        {"500 px circle in the window, not chosen", "1", false, "medium2Option", false, -1, true, true, 10},
        {"500 px circle in the window, chosen on", "1", false, "medium2Option", false, 1, false, true, 10},
        {"500 px circle in the window, chosen off", "1", false, "medium2Option", false, 0, false, false, 10},
        {"500 px circle full screen, not chosen", "1", false, "medium2Option", true, -1, true, true, 10},
        {"500 px circle full screen, chosen off", "1", false, "medium2Option", true, 0, false, false, 10},
        {"250 px circle full screen, Speed 6", "6", false, "medium1Option", true, -1, true, true, 60},
        {"2000 px circle in the window, not chosen", "1", false, "extraLargeOption", false, -1, true, true, 10},
        {"40 px circle in the window, not chosen", "1", false, "microOption", false, -1, false, false, 10},
        {"10 px circle in the window, chosen on", "1", false, "microOption", false, 1, false, false, 10},
        {"32 px circle in the window, chosen on", "1", false, "small1Option", false, 1, false, false, 10},
        {"100 px circle full screen, not chosen", "1", false, "small2Option", true, -1, false, false, 10},
        {"100 px circle full screen, chosen on", "1", false, "small2Option", true, 1, false, false, 10},
        {"Screen in the window at the defaults: slow enough, no notice", "6", true, "screenOption", false, -1, false,
         false, 120},
        {"Screen full screen at the defaults: on, and nothing to hold", "6", true, "screenOption", true, -1, false,
         true, 120},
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

class FlashSafetyNotice : public ui_testing::Windows {
protected:
    void start(const char* speed) {
        click("stopButton");
        speedField()->setText(speed);
        panel.memo()->setPlainText("eeee");
        click("startButton");
    }
    QAction* limitItem() { return panelChild<QAction>("flashLimitAction"); }
    std::uint32_t spacing() { return engine().minimumFlashSpacing(); }
};

TEST_F(FlashSafetyNotice, ComesWhenLargeFlashesFirstComeFasterThanThreeASecondWithTheLimitTickedAndApplied) {
    click("microOption");
    start("1");  // 20 ms, but a small circle
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    click("stopButton");
    click("screenOption");
    start("6");  // 120 ms: dots 360 ms apart, under three a second
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    EXPECT_FALSE(limitItem()->isChecked());
    EXPECT_EQ(spacing(), 0u);
    click("microOption");
    click("slowBox");
    start("5");  // 50 ms on the small circle
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    click("medium1Option");  // while sending: a 250 px circle is large
    QMessageBox* notice = ui_testing::openBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->icon(), QMessageBox::Warning);
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    for (const char* words : {"seizures", "photosensitive epilepsy", "three flashes in any one second", "red flashes",
                              "gaps grow; flashes keep their length", "Training menu"}) {
        EXPECT_TRUE(notice->text().contains(words)) << words;
    }
    QCheckBox* box = notice->checkBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "&Limit large flashes to 3 per second");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(limitItem()->isChecked());  // shown alike, and applied: the notice means what it shows
    EXPECT_EQ(spacing(), engine::kLimitedFlashSpacing);
    EXPECT_FALSE(idle());  // sending goes on while it is open, and Stop works
    click("stopButton");
    EXPECT_TRUE(idle());

    box->click();  // cleared in the notice: the menu follows at once
    EXPECT_FALSE(limitItem()->isChecked());
    EXPECT_EQ(spacing(), 0u);
    limitItem()->trigger();  // ticked in the menu: the notice follows
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(spacing(), engine::kLimitedFlashSpacing);
    box->click();
    ui_testing::closeBoxes();
    EXPECT_EQ(windows.session.flashSafety().choice(), false);

    start("1");  // chosen: no notice again, in the window or full screen, and the choice holds for both
    lampWindow.setFullScreen(true);
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    EXPECT_EQ(spacing(), 0u);
}

TEST(FlashSafetyChoice, ClosingTheNoticeChoosesWhatItShowsAndTheChoiceHoldsEverywhere) {
    struct Case {
        const char* name;
        bool clearFirst;  // the box cleared before closing
        std::function<void(QMessageBox*)> close;
    };
    const std::vector<Case> cases = {
        {"Return with the default tick", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"OK with the default tick", false, [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }},
        {"the close button with the default tick", false, [](QMessageBox* box) { box->close(); }},
        {"Return after clearing", true, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"the close button after clearing", true, [](QMessageBox* box) { box->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::VirtualScheduler scheduler;
        ui::Program windows(scheduler);
        windows.lampWindow.show();
        ControlPanel& p = windows.controlPanel;
        QTest::mouseClick(childOf<QRadioButton>(p, "screenOption"), Qt::LeftButton);
        windows.lampWindow.setFullScreen(true);  // F11 while sending, as learners do
        QTest::mouseClick(childOf<QCheckBox>(p, "slowBox"), Qt::LeftButton);
        childOf<QLineEdit>(p, "speedField")->setText("1");
        p.memo()->setPlainText("eeee");
        QTest::mouseClick(childOf<QAbstractButton>(p, "startButton"), Qt::LeftButton);
        QMessageBox* notice = ui_testing::openBox();
        ASSERT_NE(notice, nullptr);
        if (c.clearFirst) notice->checkBox()->click();
        c.close(notice);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui_testing::openBox(), nullptr);
        EXPECT_EQ(windows.session.flashSafety().choice(), !c.clearFirst);
        windows.lampWindow.setFullScreen(false);  // the window's Screen mode: the choice holds here too
        EXPECT_EQ(childOf<QAction>(p, "flashLimitAction")->isChecked(), !c.clearFirst);
        EXPECT_EQ(windows.session.engine().minimumFlashSpacing(), c.clearFirst ? 0u : engine::kLimitedFlashSpacing);
        QTest::mouseClick(childOf<QAbstractButton>(p, "stopButton"), Qt::LeftButton);
        QTest::mouseClick(childOf<QAbstractButton>(p, "startButton"), Qt::LeftButton);
        EXPECT_EQ(ui_testing::openBox(), nullptr);  // chosen: it does not come again
    }
}

TEST_F(FlashSafetyNotice, FullScreenHasTheLimitOnUntilChosenAndSmallCirclesAreNeverHeld) {
    EXPECT_FALSE(limitItem()->isChecked());
    lampWindow.setFullScreen(true);
    EXPECT_TRUE(limitItem()->isChecked());
    EXPECT_EQ(spacing(), 0u);  // on, but the 40 px circle's flashes are not large
    click("slowBox");
    start("1");
    EXPECT_EQ(ui_testing::openBox(), nullptr);
    click("medium2Option");  // 500 px: large, and held at once
    EXPECT_EQ(spacing(), engine::kLimitedFlashSpacing);
    QMessageBox* notice = ui_testing::openBox();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parentWidget(), &lampWindow);  // over the full-screen lamp
    EXPECT_TRUE(notice->checkBox()->isChecked());
    notice->checkBox()->click();
    EXPECT_EQ(spacing(), 0u);
    EXPECT_FALSE(limitItem()->isChecked());
    ui_testing::closeBoxes();
    lampWindow.setFullScreen(false);
    EXPECT_EQ(spacing(), 0u);
}

}  // namespace
