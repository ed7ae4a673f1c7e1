// The transceiver window on the real event loop: opened from the control panel, polling a file that another process
// writes, and flashing what arrives.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "toolkit/qt/qt_scheduler.h"
#include "ui/lumo2_t.h"
#include "windows_fixture.h"

namespace {

TEST(TransceiverWindow, PollsAFileWrittenByAnotherProcessAndFlashesIt) {
    toolkit::qt::QtScheduler scheduler;
    TForm1 form1(scheduler);
    TForm2 form2(form1);
    form1.setControlPanel(&form2);
    TForm3 form3(scheduler, form2);
    form2.setTransceiverWindow(&form3);
    form1.show();
    int flashes = 0;
    QObject::connect(form1.Shape1, &LampShape::lookChanged, [&](bool lit) { flashes += lit; });

    form2.findChild<QAction*>("Random1")->trigger();
    ASSERT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.windowTitle(), "Transceiver control");
    EXPECT_EQ(form3.Edit3->text(), "  Waiting");
    EXPECT_EQ(form3.Edit1->text(), "c:\\bk\\input.bk");
    EXPECT_FALSE(form3.Edit3->isEnabled());

    QTemporaryDir directory;
    const QString path = directory.filePath("input.bk");
    form3.Edit1->setText(path);
    form3.Edit2->setText("1");
    QTest::mouseClick(form2.CheckBox2, Qt::LeftButton);  // Slow off: Speed 1 is 10 ms
    form2.Edit1->setText("1");
    QTest::mouseClick(form3.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_EQ(form3.Edit3->text(), "  Running");
    EXPECT_EQ(form3.Edit3->palette().color(QPalette::Base), QColor(Qt::red));

    ASSERT_EQ(QProcess::execute("sh", {"-c", "printf 'Et\\n' > \"$0\"", path}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form2.Memo1->toPlainText(), QString("et\n"), 10'000);  // loaded, then lowercased
    QTRY_COMPARE_WITH_TIMEOUT(flashes, 2, 10'000);
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());

    QTest::mouseClick(form3.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(form3.Edit3->text(), "  Waiting");
    EXPECT_FALSE(form3.logic.Timer1.enabled());
    EXPECT_FALSE(form3.logic.Timer2.enabled());
    EXPECT_TRUE(form2.Button1->isEnabled());
}

}  // namespace
