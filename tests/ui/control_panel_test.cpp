// The control panel driven by clicks and typing: playback controls, timing fields and the lamp's appearance.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
    click("Button1");
    EXPECT_EQ(form2.Memo1->toPlainText(), "paris");
    EXPECT_TRUE(locked(form2.Edit1));
    EXPECT_TRUE(locked(form2.Edit2));
    EXPECT_FALSE(form2.Button1->isEnabled());
    EXPECT_EQ(form1.engine.state.unitTime, 120);
    EXPECT_EQ(form1.engine.kjore.interval(), 720u);
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".--.", ".-", ".-.", "..", "..."}));
    EXPECT_TRUE(openBoxTexts().isEmpty());

    click("RadioButton4");  // screen mode
    click("CheckBox1");     // loop
    typeInMemo("t");
    click("Button2");
    click("Button1");
    scheduler.advance(720 + 120 + 1);
    ASSERT_TRUE(form1.Shape1->isLit());
    click("Button2");
    EXPECT_TRUE(unlocked(form2.Edit1));
    EXPECT_TRUE(unlocked(form2.Edit2));
    EXPECT_TRUE(form2.Button1->isEnabled());
    EXPECT_FALSE(form1.Shape1->isLit());
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
    EXPECT_FALSE(form2.CheckBox1->isChecked());
    EXPECT_FALSE(form1.engine.loopOn);
    EXPECT_TRUE(idle());

    click("CheckBox2");  // Slow off
    click("Button1");
    EXPECT_EQ(form1.engine.state.unitTime, 60);
    EXPECT_EQ(form1.engine.kjore.interval(), 360u);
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
        click("Button2");
        form1.engine.formCreate();  // back to the values after launch
        form2.Edit1->setText(c.speed);
        form2.Edit2->setText(c.space);
        typeInMemo("AB");
        click("Button1");
        EXPECT_EQ(openBoxTexts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(form2.Memo1->toPlainText(), "ab");
        EXPECT_TRUE(form1.engine.kjore.enabled());
        EXPECT_TRUE(locked(form2.Edit1));
        EXPECT_FALSE(form2.Button1->isEnabled());
        EXPECT_EQ(form1.engine.state.unitTime, c.unit);
        EXPECT_EQ(form1.engine.kjore.interval(), c.interval);
        closeBoxes();
    }
}

TEST_F(Windows, ZeroSpeedOrNegativeSpaceSendsNothingAndReportsNothing) {
    for (const auto& [speed, space] : {std::pair{"0", "6"}, std::pair{"6", "0"}, std::pair{"6", "-3"}}) {
        SCOPED_TRACE(std::string(speed) + "|" + space);
        click("Button2");
        form2.Edit1->setText(speed);
        form2.Edit2->setText(space);
        typeInMemo("eee");
        click("Button1");
        scheduler.advance(3'600'000);
        EXPECT_TRUE(flashes.empty());
        EXPECT_TRUE(openBoxTexts().isEmpty());
    }
}

TEST_F(Windows, SizeOptionsResizeTheLampAndLeaveScreenMode) {
    const std::vector<std::pair<const char*, int>> sizes = {
        {"RadioButton5", 10},  {"RadioButton11", 32},  {"RadioButton12", 100}, {"RadioButton3", 250},
        {"RadioButton1", 500}, {"RadioButton2", 1000}, {"RadioButton6", 2000},
    };
    for (const auto& [name, diameter] : sizes) {
        SCOPED_TRACE(name);
        click("RadioButton4");
        EXPECT_FALSE(form1.Shape1->isVisible());
        EXPECT_TRUE(form1.engine.screenMode);
        EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
        click(name);
        EXPECT_EQ(form1.Shape1->geometry(), QRect(34, 26, diameter, diameter));
        EXPECT_TRUE(form1.Shape1->isVisible());
        EXPECT_FALSE(form1.engine.screenMode);
        EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), kNavy);
        int checked = 0;
        for (auto* option : panelChild<QWidget>("GroupBox1")->findChildren<QRadioButton*>())
            checked += option->isChecked();
        EXPECT_EQ(checked, 1);
    }
}

TEST_F(Windows, BlackBackgroundAndSizeOptions) {
    click("RadioButton5");
    click("CheckBox3");
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
    click("RadioButton5");  // already selected: its handler does not run
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
    click("RadioButton12");
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), kNavy);
    EXPECT_TRUE(form2.CheckBox3->isChecked());
    click("CheckBox3");
    click("CheckBox3");
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
    EXPECT_FALSE(form1.engine.screenMode);
}

TEST_F(Windows, ScreenModeFlashesTheWholeWindow) {
    click("RadioButton4");
    typeInMemo("e");
    click("Button1");
    scheduler.advance(720 + 121);
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), kYellow);
    EXPECT_TRUE(form1.Shape1->isLit());  // hidden, but its brush still alternates
    scheduler.advance(240);
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));

    click("Button2");
    typeInMemo("t");
    click("Button1");
    scheduler.advance(720 + 121);
    click("RadioButton2");  // a circle size while lit: navy at once
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), kNavy);
    click("RadioButton4");  // back to Screen while lit: black until the next flash
    EXPECT_EQ(ui_testing::backgroundOf(form1.clientArea()), QColor(Qt::black));
}

TEST_F(Windows, ColourChangeDuringALitFlashAppliesFromTheNextFlash) {
    typeInMemo("ee");
    click("Button1");
    scheduler.advance(720 + 121);
    ASSERT_TRUE(form1.Shape1->isLit());
    click("RadioButton9");
    EXPECT_EQ(toolkit::qt::toQColor(form1.Shape1->lampBrush().color), kYellow);
    runUntilHalt();
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_EQ(form1.engine.lampColorName, "clRed");
    click("Button2");
    click("Button1");
    scheduler.advance(720 + 121);
    EXPECT_EQ(toolkit::qt::toQColor(form1.Shape1->lampBrush().color), kRed);
}

TEST_F(Windows, LargeCirclesAreClippedByTheClientArea) {
    click("RadioButton6");
    click("RadioButton7");  // white
    typeInMemo("t");
    click("Button1");
    scheduler.advance(720 + 121);
    const QImage client = form1.clientArea()->grab().toImage();
    EXPECT_EQ(client.size(), QSize(791, 612));
    EXPECT_EQ(client.pixelColor(700, 600), QColor(Qt::white));  // inside the 2000-pixel circle
    EXPECT_EQ(client.pixelColor(40, 30), kNavy);                // outside it, near its square's corner
}

TEST_F(Windows, FeedbackShowsTheCharacterBeingSent) {
    click("CheckBox4");
    EXPECT_TRUE(form1.Label1->isVisible());
    typeInMemo("a");
    // a character the code page cannot hold, typed as a key with text
    QTest::sendKeyEvent(QTest::Click, form2.Memo1, Qt::Key_unknown, QString::fromUtf8("\u2192"), Qt::NoModifier);
    ASSERT_EQ(form2.Memo1->toPlainText(), QString::fromUtf8("a\u2192"));
    click("Button1");
    scheduler.advance(721);
    EXPECT_EQ(form1.Label1->text(), "a");
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".-", "#"}));  // the arrow is the unmapped flash
    EXPECT_EQ(form1.Label1->text(), "");
    click("CheckBox4");
    EXPECT_FALSE(form1.Label1->isVisible());
    click("Button2");
    typeInMemo("m");
    click("Button1");
    scheduler.advance(721);  // "m" is taken while the label is hidden
    click("CheckBox4");
    EXPECT_EQ(form1.Label1->text(), "m");
    EXPECT_EQ(form1.Label1->size(), form1.Label1->sizeHint());
}

TEST_F(Windows, MemoTextAsTheEngineSeesIt) {
    typeInMemo("ab");
    QTest::keyClick(form2.Memo1, Qt::Key_Return);
    QTest::keyClick(form2.Memo1, Qt::Key_Return, Qt::ShiftModifier);  // a line separator
    QTest::sendKeyEvent(QTest::Click, form2.Memo1, Qt::Key_unknown, QString(QChar(0x00A0)), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, form2.Memo1, Qt::Key_unknown, QString::fromUtf8("\u0142\u00E6"), Qt::NoModifier);
    EXPECT_EQ(form2.memoText(), toolkit::CodeText(U"ab\r\n\r\n\u00A0\u0142\u00E6"));
    EXPECT_GT(form2.memoText()[7], 255u);
}

TEST_F(Windows, ClickBoxWithoutTheSoundFileFlashesSilently) {
    click("CheckBox6");
    typeInMemo("ee");
    click("Button1");
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{".", "."}));
    EXPECT_TRUE(openBoxTexts().isEmpty());
}

TEST_F(Windows, DeleteClearsTheMemoWithoutStopping) {
    typeInMemo("oo");
    click("Button1");
    scheduler.advance(720 + 121);
    click("Button3");
    EXPECT_TRUE(form2.Memo1->toPlainText().isEmpty());
    runUntilHalt();
    EXPECT_EQ(sentMorse(120), (Morse{"---"}));
    EXPECT_FALSE(form2.Button1->isEnabled());
}

TEST_F(Windows, RandomMenuFillsTheMemoWithoutStoppingOrRewinding) {
    for (const char* item : {"AZ1", "N51", "N5blocks191", "N1", "Mix1", "CharAZNumbers1"}) {
        SCOPED_TRACE(item);
        form2.findChild<QAction*>(item)->trigger();
        const QString text = form2.Memo1->toPlainText();
        EXPECT_EQ(text.size(), 3000);
        EXPECT_EQ(text, text.toLower());
        EXPECT_TRUE(text.endsWith(' '));
    }
    typeInMemo("eeeeee");
    click("Button1");
    scheduler.advance(2 * (720 + 480));  // two characters taken
    ASSERT_EQ(form1.engine.textPos, 2);
    form2.findChild<QAction*>("N5blocks191")->trigger();
    EXPECT_EQ(form1.engine.textPos, 2);
    EXPECT_FALSE(idle());
    const auto before = flashes.size();
    scheduler.advance(720 + 480 + 1);  // the next step reads position 3 of the new text: a digit, five elements
    const QChar third = form2.Memo1->toPlainText().at(2);
    EXPECT_TRUE(third.isDigit());
    scheduler.advance(20'000);
    EXPECT_GT(flashes.size(), before + 5);
}

// On the real event loop: Speed 1 without Slow sends "paris" in about a second.
TEST(RealEventLoop, SendsParisInOrderAndHalts) {
    toolkit::qt::QtScheduler scheduler;
    TForm1 form1(scheduler);
    TForm2 form2(form1);
    form1.setControlPanel(&form2);
    form1.show();
    std::vector<testing_support::Flash> flashes;
    QObject::connect(form1.Shape1, &LampShape::lookChanged, [&](bool lit) {
        if (lit)
            flashes.push_back({scheduler.clockNow(), -1});
        else
            flashes.back().off = scheduler.clockNow();
    });
    QTest::mouseClick(form2.CheckBox2, Qt::LeftButton);
    form2.Edit1->setText("1");
    form2.Memo1->setPlainText("Paris");
    QTest::mouseClick(form2.Button1, Qt::LeftButton);
    auto halted = [&] { return !form1.engine.pa.armed() && !form1.engine.av.armed() && !form1.engine.kjore.armed(); };
    QTRY_VERIFY_WITH_TIMEOUT(halted(), 10'000);

    // Element lengths on a real clock: dots are lit 20 ms and dashes 60 ms; anything under 40 ms reads as a dot.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        if (i == 0 || flashes[i].on - flashes[i - 1].off > 40) characters.emplace_back();
        characters.back() += flashes[i].off - flashes[i].on < 40 ? '.' : '-';
    }
    EXPECT_EQ(characters, (Morse{".--.", ".-", ".-.", "..", "..."}));
    EXPECT_FALSE(form1.Shape1->isLit());
}

}  // namespace
