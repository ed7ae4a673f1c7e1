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
#include "windows_fixture.h"

namespace {

TEST(TransceiverWindow, PollsAFileWrittenByAnotherProcessAndFlashesIt) {
    using ui_testing::childOf;
    toolkit::qt::QtScheduler scheduler;
    ui::Windows windows(scheduler);
    ControlPanel& panel = windows.controlPanel;
    TransceiverWindow& transceiver = windows.transceiverWindow;
    windows.lampWindow.show();
    int flashes = 0;
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) { flashes += lit; });

    childOf<QAction>(panel, "transceiverAction")->trigger();
    ASSERT_TRUE(transceiver.isVisible());
    QLineEdit* status = childOf<QLineEdit>(transceiver, "statusField");
    QLineEdit* fileName = childOf<QLineEdit>(transceiver, "fileNameField");
    EXPECT_EQ(transceiver.windowTitle(), "Transceiver control");
    EXPECT_EQ(status->text(), "  Waiting");
    EXPECT_EQ(fileName->text(), "c:\\bk\\input.bk");
    EXPECT_FALSE(status->isEnabled());

    QTemporaryDir directory;
    const QString path = directory.filePath("input.bk");
    fileName->setText(path);
    childOf<QLineEdit>(transceiver, "probeField")->setText("1");
    QTest::mouseClick(childOf<QCheckBox>(panel, "slowBox"), Qt::LeftButton);  // Slow off: Speed 1 is 10 ms
    childOf<QLineEdit>(panel, "speedField")->setText("1");
    QTest::mouseClick(childOf<QPushButton>(transceiver, "startButton"), Qt::LeftButton);
    EXPECT_EQ(status->text(), "  Running");
    EXPECT_EQ(status->palette().color(QPalette::Base), QColor(Qt::red));

    ASSERT_EQ(QProcess::execute("sh", {"-c", "printf 'Et\\n' > \"$0\"", path}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(panel.memo()->toPlainText(), QString("et\n"), 10'000);  // loaded, then lowercased
    QTRY_COMPARE_WITH_TIMEOUT(flashes, 2, 10'000);
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());

    QTest::mouseClick(childOf<QPushButton>(transceiver, "stopButton"), Qt::LeftButton);
    EXPECT_EQ(status->text(), "  Waiting");
    EXPECT_FALSE(transceiver.receiver().pollTimer().enabled());
    EXPECT_FALSE(transceiver.receiver().kickTimer().enabled());
    EXPECT_TRUE(childOf<QPushButton>(panel, "startButton")->isEnabled());
}

}  // namespace
