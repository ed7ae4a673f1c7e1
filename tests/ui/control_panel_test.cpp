// The control panel driven by clicks and typing: playback controls, timing fields and the lamp's appearance.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "toolkit/qt/qt_scheduler.h"
#include "windows_fixture.h"

namespace {

using ui_testing::closeBoxes;
using ui_testing::openBoxTexts;
using ui_testing::Windows;
using Morse = std::vector<std::string>;

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kInactive(0x80, 0x80, 0x80);

bool locked(const QLineEdit* field) {
    return field->isReadOnly() && field->palette().color(QPalette::Base) == kInactive;
}
bool unlocked(const QLineEdit* field) {
    return !field->isReadOnly() && field->palette().color(QPalette::Base) == QColor(Qt::white);
}

TEST_F(Windows, StartSendsTheLowercasedTextAndStopReturnsToIdle) {
    typeInMemo("Paris");
    click("startButton");
    EXPECT_EQ(panel.memo()->toPlainText(), "paris");
    EXPECT_TRUE(locked(speedField()));
    EXPECT_TRUE(locked(spaceField()));
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_EQ(engine().unitTime(), 120);
    EXPECT_EQ(engine().characterInterval(), 720u);
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".--.", ".-", ".-.", "..", "..."}));
    EXPECT_TRUE(openBoxTexts().isEmpty());

    click("screenOption");  // screen mode
    click("loopBox");       // loop
    typeInMemo("t");
    click("stopButton");
    click("startButton");
    scheduler.advance(720 + 120 + 1);
    ASSERT_TRUE(lamp()->isLit());
    click("stopButton");
    EXPECT_TRUE(unlocked(speedField()));
    EXPECT_TRUE(unlocked(spaceField()));
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(lamp()->isLit());
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
    EXPECT_FALSE(panelChild<QCheckBox>("loopBox")->isChecked());
    EXPECT_FALSE(engine().loop());
    EXPECT_TRUE(idle());

    click("slowBox");  // Slow off
    click("startButton");
    EXPECT_EQ(engine().unitTime(), 60);
    EXPECT_EQ(engine().characterInterval(), 360u);
}

TEST_F(Windows, BadTimingFieldsReportTheWholeTextAfterLockingTheFields) {
    struct Case {
        const char* speed;
        const char* space;
        const char* message;
        std::int32_t unit;
        std::uint32_t interval;
    };
    const std::vector<Case> cases = {
        {"x", "6", "'x' is not a valid integer value.", 50, 500},
        {" ", "6", "' ' is not a valid integer value.", 50, 500},
        {"$", "6", "'$' is not a valid integer value.", 50, 500},
        {"6", "12 ", "'12 ' is not a valid integer value.", 120, 500},
        {"6", "", "'' is not a valid integer value.", 120, 500},
        {"6", "12", nullptr, 120, 1440},
        {"6", "$C", nullptr, 120, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + "|" + c.space);
        click("stopButton");
        speedField()->setText(c.speed);
        spaceField()->setText(c.space);
        typeInMemo("AB");
        click("startButton");
        EXPECT_EQ(openBoxTexts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(panel.memo()->toPlainText(), "ab");
        EXPECT_FALSE(engine().isIdle());
        EXPECT_TRUE(locked(speedField()));
        EXPECT_FALSE(startButton()->isEnabled());
        EXPECT_EQ(engine().unitTime(), c.unit);
        EXPECT_EQ(engine().characterInterval(), c.interval);
        closeBoxes();
    }
}

TEST_F(Windows, ZeroSpeedOrNegativeSpaceSendsNothingAndReportsNothing) {
    for (const auto& [speed, space] : {std::pair{"0", "6"}, std::pair{"6", "0"}, std::pair{"6", "-3"}}) {
        SCOPED_TRACE(std::string(speed) + "|" + space);
        click("stopButton");
        speedField()->setText(speed);
        spaceField()->setText(space);
        typeInMemo("eee");
        click("startButton");
        scheduler.advance(3'600'000);
        EXPECT_TRUE(flashes.empty());
        EXPECT_TRUE(openBoxTexts().isEmpty());
    }
}

// Speed x Slow x Space beyond the 32-bit range: the status bar gives the problem instead of a speed, and Start shows it
// in an error box and changes nothing, so nothing is sent. The drill builder's minutes refuse it as well.
TEST_F(Windows, TimingBeyondThe32BitRangeIsRefusedBeforeSending) {
    struct Case {
        const char* space;
        bool slow;
        QString problem;
    };
    const std::vector<Case> cases = {
        {"35791395", true, "Space 35791395 is too large for Speed 6: at most 17895697"},  // 120 x 35791395 wraps to 104
        {"35791395", false, "Space 35791395 is too large for Speed 6: at most 35791394"},
        {"-17895698", true, "Space -17895698 is too small for Speed 6: at least -17895697"},
    };
    ui_testing::childOf<QRadioButton>(windows.drillBuilderWindow, "minutesOption")->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.space);
        if (panelChild<QCheckBox>("slowBox")->isChecked() != c.slow) click("slowBox");
        spaceField()->setText(c.space);
        EXPECT_EQ(panel.speedStatus(), c.problem);
        EXPECT_FALSE(windows.drillBuilderWindow.fillMemo());
        typeInMemo("E");
        click("startButton");
        EXPECT_EQ(openBoxTexts(), QStringList{c.problem + "."});
        closeBoxes();
        EXPECT_TRUE(idle());
        EXPECT_TRUE(startButton()->isEnabled());
        EXPECT_TRUE(unlocked(spaceField()));
        EXPECT_EQ(panel.memo()->toPlainText(), "E");
        EXPECT_TRUE(panel.sendingStatus().startsWith("Idle"));
        scheduler.advance(3'600'000);
        EXPECT_TRUE(flashes.empty());
    }
    // the largest Space in range is a speed, if a slow one
    click("slowBox");
    spaceField()->setText("17895697");
    EXPECT_TRUE(panel.speedStatus().endsWith("WPM character (PARIS)")) << panel.speedStatus().toStdString();
}

TEST_F(Windows, SizeOptionsResizeTheLampAndLeaveScreenMode) {
    const std::vector<std::pair<const char*, int>> sizes = {
        {"microOption", 10},    {"small1Option", 32},  {"small2Option", 100},      {"medium1Option", 250},
        {"medium2Option", 500}, {"largeOption", 1000}, {"extraLargeOption", 2000},
    };
    for (const auto& [name, diameter] : sizes) {
        SCOPED_TRACE(name);
        click("screenOption");
        EXPECT_FALSE(lamp()->isVisible());
        EXPECT_TRUE(engine().screenMode());
        EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
        click(name);
        EXPECT_EQ(lamp()->geometry(), QRect(34, 26, diameter, diameter));
        EXPECT_TRUE(lamp()->isVisible());
        EXPECT_FALSE(engine().screenMode());
        EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kNavy);
        int checked = 0;
        for (auto* option : panelChild<QWidget>("sizeBox")->findChildren<QRadioButton*>())
            checked += option->isChecked();
        EXPECT_EQ(checked, 1);
    }
}

TEST_F(Windows, BlackBackgroundAndSizeOptions) {
    click("microOption");
    click("blackBox");
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
    click("microOption");  // already selected: its handler does not run
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
    click("small2Option");  // a size chosen under a ticked Black keeps the black backdrop
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
    EXPECT_TRUE(panelChild<QCheckBox>("blackBox")->isChecked());
    click("blackBox");
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kNavy);
    click("screenOption");
    click("medium1Option");  // Black unticked: back to navy from screen mode
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kNavy);
    EXPECT_FALSE(engine().screenMode());
}

TEST_F(Windows, ScreenModeFlashesTheWholeWindow) {
    click("screenOption");
    typeInMemo("e");
    click("startButton");
    scheduler.advance(720 + 121);
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kYellow);
    EXPECT_TRUE(lamp()->isLit());  // hidden, but its brush still alternates
    scheduler.advance(240);
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));

    click("stopButton");
    typeInMemo("t");
    click("startButton");
    scheduler.advance(720 + 121);
    click("largeOption");  // a circle size while lit: navy at once
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kNavy);
    click("screenOption");  // back to Screen while lit: black until the next flash
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), QColor(Qt::black));
}

TEST_F(Windows, ColourChangeDuringALitFlashAppliesFromTheNextFlash) {
    typeInMemo("ee");
    click("startButton");
    scheduler.advance(720 + 121);
    ASSERT_TRUE(lamp()->isLit());
    click("redOption");
    EXPECT_EQ(toolkit::qt::toQColor(lamp()->lampBrush().color), kYellow);
    runUntilHalt();
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_EQ(engine().lampColor(), toolkit::colors::red);
    click("stopButton");
    click("startButton");
    scheduler.advance(720 + 121);
    EXPECT_EQ(toolkit::qt::toQColor(lamp()->lampBrush().color), kRed);
}

TEST_F(Windows, LargeCirclesAreClippedByTheClientArea) {
    click("extraLargeOption");
    click("whiteOption");  // white
    typeInMemo("t");
    click("startButton");
    scheduler.advance(720 + 121);
    const QImage client = lampWindow.clientArea()->grab().toImage();
    EXPECT_EQ(client.size(), QSize(791, 612));
    EXPECT_EQ(client.pixelColor(700, 600), QColor(Qt::white));  // inside the 2000-pixel circle
    EXPECT_EQ(client.pixelColor(40, 30), kNavy);                // outside it, near its square's corner
}

TEST_F(Windows, FeedbackShowsTheCharacterBeingSent) {
    click("feedbackBox");
    EXPECT_TRUE(feedbackLabel()->isVisible());
    EXPECT_EQ(feedbackLabel()->text(), "");  // nothing before the first character
    typeInMemo("a");
    // a character the code page cannot hold, typed as a key with text
    QTest::sendKeyEvent(QTest::Click, panel.memo(), Qt::Key_unknown, QString::fromUtf8("\u2192"), Qt::NoModifier);
    ASSERT_EQ(panel.memo()->toPlainText(), QString::fromUtf8("a\u2192"));
    click("startButton");
    scheduler.advance(721);
    EXPECT_EQ(feedbackLabel()->text(), "a");
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".-", "#"}));  // the arrow is the unmapped flash
    EXPECT_EQ(feedbackLabel()->text(), "");
    click("feedbackBox");
    EXPECT_FALSE(feedbackLabel()->isVisible());
    click("stopButton");
    typeInMemo("m");
    click("startButton");
    scheduler.advance(721);  // "m" is taken while the label is hidden
    click("feedbackBox");
    EXPECT_EQ(feedbackLabel()->text(), "m");
    EXPECT_EQ(feedbackLabel()->size(), feedbackLabel()->sizeHint());
}

TEST_F(Windows, MemoTextAsTheEngineSeesIt) {
    typeInMemo("ab");
    QTest::keyClick(panel.memo(), Qt::Key_Return);
    QTest::keyClick(panel.memo(), Qt::Key_Return, Qt::ShiftModifier);  // a line separator
    QTest::sendKeyEvent(QTest::Click, panel.memo(), Qt::Key_unknown, QString(QChar(0x00A0)), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, panel.memo(), Qt::Key_unknown, QString::fromUtf8("\u0142\u00E6"), Qt::NoModifier);
    EXPECT_EQ(panel.memoText(), toolkit::CodeText(U"ab\r\n\r\n\u00A0\u0142\u00E6"));
    EXPECT_GT(panel.memoText()[7], 255u);
}

TEST_F(Windows, ClickBoxWithoutTheSoundFileFlashesSilently) {
    click("clickSoundBox");
    typeInMemo("ee");
    click("startButton");
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".", "."}));
    EXPECT_TRUE(openBoxTexts().isEmpty());
}

TEST_F(Windows, DeleteClearsTheMemoWithoutStopping) {
    typeInMemo("oo");
    click("startButton");
    scheduler.advance(720 + 121);
    click("deleteButton");
    EXPECT_TRUE(panel.memo()->toPlainText().isEmpty());
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{"---"}));
    EXPECT_FALSE(startButton()->isEnabled());
}

TEST_F(Windows, RandomMenuFillsTheMemoWithoutStoppingOrRewinding) {
    for (const char* item : {"charAZAction", "charAToAringAction", "numbersAction", "mixOfAllAction",
                             "mixOfAllNordicAction", "charAZNumbersAction"}) {
        SCOPED_TRACE(item);
        panel.findChild<QAction*>(item)->trigger();
        const QString text = panel.memo()->toPlainText();
        EXPECT_EQ(text.size(), 3000);
        EXPECT_EQ(text, text.toLower());
        EXPECT_TRUE(text.endsWith(' '));
    }
    typeInMemo("eeeeee");
    click("startButton");
    scheduler.advance(2 * (720 + 480));  // two characters taken
    ASSERT_EQ(engine().position(), 2);
    panel.findChild<QAction*>("numbersAction")->trigger();
    EXPECT_EQ(engine().position(), 2);
    EXPECT_FALSE(idle());
    const auto before = flashes.size();
    scheduler.advance(720 + 480 + 1);  // the next step reads position 3 of the new text: a digit, five elements
    const QChar third = panel.memo()->toPlainText().at(2);
    EXPECT_TRUE(third.isDigit());
    scheduler.advance(20'000);
    EXPECT_GT(flashes.size(), before + 5);
}

// Ctrl+Z undoes typing first, then each text the program put in place of the memo's, newest first.
TEST_F(Windows, UndoBringsBackTheTextsDeleteAndTheDrillsReplaced) {
    panel.show();
    QApplication::setActiveWindow(&panel);  // shortcuts work in the active window
    typeInMemo("my own text");
    panel.findChild<QAction*>("numbersAction")->trigger();
    const QString drill = panel.memo()->toPlainText();
    panel.memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(panel.memo(), "xy");
    click("deleteButton");
    ASSERT_TRUE(panel.memo()->toPlainText().isEmpty());
    QTest::keyClicks(panel.memo(), "z");

    const auto undo = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); };
    panel.memo()->setFocus();
    undo();  // from the memo: the typing since Delete first
    EXPECT_EQ(panel.memo()->toPlainText(), "");
    panelChild<QWidget>("deleteButton")->setFocus();
    undo();  // from elsewhere in the panel
    EXPECT_EQ(panel.memo()->toPlainText(), drill + "xy");
    EXPECT_EQ(panel.memoText(), (drill + "xy").toStdU32String());  // what the engine reads
    undo();
    EXPECT_EQ(panel.memo()->toPlainText(), "my own text");
    undo();  // nothing more to undo
    EXPECT_EQ(panel.memo()->toPlainText(), "my own text");

    // A text loaded in place of the memo's is not undone, nor what came before it.
    panel.findChild<QAction*>("numbersAction")->trigger();
    panel.replaceMemoText(0, U"loaded");
    undo();
    EXPECT_EQ(panel.memo()->toPlainText(), "loaded");
}

// On the real event loop: Speed 1 without Slow sends "paris" in about a second.
TEST(RealEventLoop, SendsParisInOrderAndHalts) {
    toolkit::qt::QtScheduler scheduler;
    ui::Program windows(scheduler);
    LampWindow& lampWindow = windows.lampWindow;
    ControlPanel& panel = windows.controlPanel;
    lampWindow.show();
    std::vector<testing_support::Flash> flashes;
    QObject::connect(lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) {
        if (lit)
            flashes.push_back({scheduler.clockNow(), -1});
        else
            flashes.back().off = scheduler.clockNow();
    });
    QTest::mouseClick(ui_testing::childOf<QCheckBox>(panel, "slowBox"), Qt::LeftButton);
    ui_testing::childOf<QLineEdit>(panel, "speedField")->setText("1");
    panel.memo()->setPlainText("Paris");
    QTest::mouseClick(ui_testing::childOf<QPushButton>(panel, "startButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.session.engine().isIdle(); }, 10'000));

    // Element lengths on a real clock: dots are lit 20 ms and dashes 60 ms; anything under 40 ms reads as a dot.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        if (i == 0 || flashes[i].on - flashes[i - 1].off > 40) characters.emplace_back();
        characters.back() += flashes[i].off - flashes[i].on < 40 ? '.' : '-';
    }
    EXPECT_EQ(characters, (Morse{".--.", ".-", ".-.", "..", "..."}));
    EXPECT_FALSE(lampWindow.lamp()->isLit());
}

}  // namespace

namespace {

// A paste, by Ctrl+V or the memo's Paste, that would make the memo hold more than 8,000,000 codes (a line break is two,
// CR LF, whatever typed it) is refused whole with one box naming what the memo would hold; one that brings it to the
// bound exactly is taken.
TEST_F(Windows, PasteBeyondTheMemoBoundIsRefusedWhole) {
    QPlainTextEdit* memo = panel.memo();
    const QString line = QString(79, QLatin1Char('e')) + QLatin1Char('\n');  // 81 codes
    // Lines, then "t"s, making `codes` codes in the memo.
    const auto linesOf = [&](std::size_t codes) {
        return line.repeated(static_cast<qsizetype>(codes / 81)) + QString(static_cast<qsizetype>(codes % 81), 't');
    };
    // Every kind of line break a paste can hold, and a character beyond the BMP (two UTF-16 units, one code).
    const QString breaks = QStringLiteral("a\r\nb\rc\nd") + QChar(QChar::LineSeparator) + "e" +
                           QChar(QChar::ParagraphSeparator) + "f" + QString::fromUcs4(U"\U0001F600") + "g";
    const std::size_t breakCodes = 18;
    struct Case {
        const char* name;
        QString pasted;  // after the memo's " \n" (3 codes, selected or not)
        bool selectAll;
        bool byKeys;
        const char* box;  // empty when the paste is taken
    };
    const std::vector<Case> cases = {
        {"12.3 MB by Ctrl+V", line.repeated(12'300'000 / 80), false, true,
         "The text to paste would give the memo 12,453,753 characters (a line break is two); it holds at most "
         "8,000,000."},
        {"one character over, by Paste", linesOf(7'999'998), false, false,
         "The text to paste would give the memo 8,000,001 characters (a line break is two); it holds at most "
         "8,000,000."},
        {"one character over, every kind of break", breaks + linesOf(7'999'998 - breakCodes), false, false,
         "The text to paste would give the memo 8,000,001 characters (a line break is two); it holds at most "
         "8,000,000."},
        {"the bound, every kind of break", breaks + linesOf(7'999'997 - breakCodes), false, false, ""},
        {"the bound replacing the selection, by Paste", linesOf(8'000'000), true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memo->setPlainText(QStringLiteral(" \n"));
        memo->moveCursor(QTextCursor::End);
        if (c.selectAll) memo->selectAll();
        QGuiApplication::clipboard()->setText(c.pasted);
        if (c.byKeys) {
            QTest::keySequence(memo, QKeySequence::Paste);
        } else {
            memo->paste();
        }
        if (*c.box != '\0') {
            EXPECT_EQ(openBoxTexts(), QStringList{QString::fromUtf8(c.box)});
            EXPECT_EQ(memo->toPlainText(), QStringLiteral(" \n"));
        } else {
            EXPECT_TRUE(openBoxTexts().isEmpty());
            // Held as the memo's text: so long a text is shown by the memo's view, not its document.
            EXPECT_EQ(panel.memoText().size(), 8'000'000u);
        }
        closeBoxes();
    }
    memo->setPlainText(QStringLiteral(" \n"));
    memo->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(breaks);
    memo->paste();
    EXPECT_EQ(panel.memoText(), U" \r\na\r\nb\r\nc\r\nd\r\ne\r\nf\U0001F600g") << "the breaks' codes as counted";
}

}  // namespace
