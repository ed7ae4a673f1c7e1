// The transceiver window: opened from the control panel, polling a file that another process writes on the program's
// reading thread, and flashing what arrives (on the real event loop); characters that a text document turns into
// structure, through the real memo (on the virtual clock).
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "windows_fixture.h"

namespace {

TEST(TransceiverWindow, PollsAFileWrittenByAnotherProcessAndFlashesIt) {
    using ui_testing::childOf;
    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker worker;
    ui::Program windows(scheduler, worker);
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
    // QTRY_ macros report a failure only under QTest's own runner; here they would end the test as passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.memo()->toPlainText() == "et\n"; }, 10'000))  // loaded, lowercased
        << panel.memo()->toPlainText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return flashes == 2; }, 10'000)) << flashes;
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());
    // A file too big is refused by one box, from the reading thread's end on the window's thread.
    ASSERT_EQ(QProcess::execute("truncate", {"-s", "40000000", path}), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !ui_testing::openBoxTexts().isEmpty(); }, 10'000));
    EXPECT_EQ(ui_testing::openBoxTexts(),
              QStringList{"The file \"" + path + "\" is 40 MB, too big for a memo of at most 8,000,000 characters."});
    EXPECT_EQ(panel.memo()->toPlainText(), QString("et\n"));
    ui_testing::closeBoxes();

    QTest::mouseClick(childOf<QPushButton>(transceiver, "stopButton"), Qt::LeftButton);
    EXPECT_EQ(status->text(), "  Waiting");
    EXPECT_FALSE(transceiver.receiver().pollTimer().enabled());
    EXPECT_FALSE(transceiver.receiver().kickTimer().enabled());
    EXPECT_TRUE(childOf<QPushButton>(panel, "startButton")->isEnabled());
}

// finish() waits for the work in flight and drops its end, posted or not; the worker then works as before.
TEST(ThreadWorker, FinishWaitsForTheWorkInFlightAndDropsItsEnd) {
    toolkit::qt::ThreadWorker worker;
    std::atomic<int> worked = 0;
    int ended = 0;
    const auto slowWork = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ++worked;
    };
    worker.run(slowWork, [&] { ++ended; });
    worker.finish();
    EXPECT_EQ(worked, 1) << "waited for";
    QTest::qWait(100);
    EXPECT_EQ(ended, 0);
    worker.run([&] { ++worked; }, [&] { ++ended; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 5000));
    worker.run([&] { ++worked; }, [&] { ++ended; });
    // Without handling events meanwhile: the end is posted by now, and dropped.
    for (int i = 0; i < 5000 && worked < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    worker.finish();
    QTest::qWait(100);
    EXPECT_EQ(ended, 1);
}

// The program's reading thread, each read starting a little late: a read that takes its time, as one of a large file
// on a slow disk does.
class SlowReader : public toolkit::Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        ++started;
        m_thread.run(
            [work = std::move(work)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                work();
            },
            std::move(done));
    }
    void finish() override { m_thread.finish(); }

    int started = 0;

private:
    toolkit::qt::ThreadWorker m_thread;
};

// The windows go (the lamp window closed) while a large read is in flight: the read ends before what it uses goes,
// and its end is never run. AddressSanitizer finds a read of freed memory on the reading thread otherwise.
TEST(TransceiverWindow, WindowsDestroyedWhileALargeReadIsInFlight) {
    using ui_testing::childOf;
    QTemporaryDir directory;
    const QString path = directory.filePath("input.bk");
    std::ofstream(path.toStdString(), std::ios::binary) << "first line\n";
    toolkit::qt::QtScheduler scheduler;
    SlowReader worker;
    auto windows = std::make_unique<ui::Program>(scheduler, worker);
    TransceiverWindow& transceiver = windows->transceiverWindow;
    childOf<QLineEdit>(transceiver, "fileNameField")->setText(path);
    childOf<QLineEdit>(transceiver, "probeField")->setText("1");
    QTest::mouseClick(childOf<QPushButton>(transceiver, "startButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.started == 1 && !transceiver.receiver().reading(); }, 10'000));
    EXPECT_EQ(windows->controlPanel.memoText(), U"first line\r\n");

    // The next read appends 7 MB: polled after the kick.
    std::string lines;
    for (int i = 0; i < 70'000; ++i) lines += std::string(99, 'e') + '\n';
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::app) << lines;
    ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.receiver().reading(); }, 10'000));
    windows.reset();
    QTest::qWait(500);  // the end of the read, were it posted, would run here
    EXPECT_EQ(worker.started, 2);
}

using ui_testing::Windows;

// "e" followed by each character that a text document would hold as a line or paragraph break, then "e" again: in a
// file only CR and LF break lines.
constexpr const char* kSeparatorsFile = "e\u2028e\u2029e\uFDD0e\uFDD1e\n";
const toolkit::CodeText kSeparatorsText = U"e\u2028e\u2029e\uFDD0e\uFDD1e";

class TransceiverOnTheVirtualClock : public Windows {
protected:
    // Starts the transceiver on a file holding `bytes`, polling every 5 seconds.
    void receive(const char* bytes) {
        std::ofstream(inputFile().toStdString(), std::ios::binary) << bytes;
        ui_testing::childOf<QLineEdit>(windows.transceiverWindow, "fileNameField")
            ->setText(m_folder.filePath("input.bk"));
        QTest::mouseClick(ui_testing::childOf<QPushButton>(windows.transceiverWindow, "startButton"), Qt::LeftButton);
    }

    QString inputFile() const { return m_folder.filePath("input.bk"); }

private:
    QTemporaryDir m_folder;
};

// The file replaced by a FIFO: one box over the transceiver window however many polls find it, which holds up nothing:
// Stop works while it is open, and no window is modal.
TEST_F(TransceiverOnTheVirtualClock, AFileThatCannotBeReadShowsOneBoxThatHoldsUpNothing) {
    receive("e\n");
    ui_testing::childOf<QLineEdit>(windows.transceiverWindow, "probeField")->setText("1");
    scheduler.advance(10'000);
    QFile::remove(inputFile());
    ASSERT_EQ(::mkfifo(QFile::encodeName(inputFile()).constData(), 0600), 0);
    scheduler.advance(16'500);
    EXPECT_EQ(ui_testing::openBoxTexts(),
              QStringList{"Cannot open file \"" + inputFile() + "\". Operation not supported."});
    ASSERT_NE(ui_testing::openBox(), nullptr);
    EXPECT_EQ(ui_testing::openBox()->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(ui_testing::childOf<QPushButton>(windows.transceiverWindow, "stopButton"), Qt::LeftButton);
    EXPECT_FALSE(windows.transceiverWindow.receiver().pollTimer().enabled());
    EXPECT_EQ(ui_testing::childOf<QLineEdit>(windows.transceiverWindow, "statusField")->text(), "  Waiting");
    ui_testing::closeBoxes();
}

TEST_F(TransceiverOnTheVirtualClock, SeparatorsInAFileAreUnmappedFlashesNotLineBreaks) {
    receive(kSeparatorsFile);
    scheduler.advance(120'000);
    EXPECT_EQ(panel.memoText(), kSeparatorsText + U"\r\n");
    EXPECT_EQ(panel.memo()->toPlainText().count('\n'), 1);  // one line in the memo
    EXPECT_EQ(engine().sentText(), kSeparatorsText + U" ");
    EXPECT_EQ(sentMorse(120), (std::vector<std::string>{".", "#", ".", "#", ".", "#", ".", "#", "."}));
}

TEST_F(TransceiverOnTheVirtualClock, MemoHoldingSeparatorsIsNotRewrittenAtEveryPoll) {
    receive(kSeparatorsFile);
    scheduler.advance(10'000);  // loaded, then kicked
    ASSERT_EQ(panel.memoText(), kSeparatorsText + U"\r\n");
    QSignalSpy writes(panel.memo(), &QPlainTextEdit::textChanged);
    scheduler.advance(600'000);
    EXPECT_EQ(writes.count(), 0);
}

// The memo gives back the text it was given, separators included, while a Shift+Enter typed in it stays a line break.
TEST_F(Windows, MemoKeepsSeparatorsItWasGivenAndBreaksLinesAtShiftEnter) {
    const std::vector<toolkit::CodeText> texts = {
        kSeparatorsText + U"\r\n",
        U"\u2028",
        U"\u2029\u2029\r\n\uFDD1\uFDD0\r\n\r\n",
        U"A\uFFFD\u2028\uFFFDb",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(toolkit::bytesFromCodes(text));
        panel.setMemoText(text);
        EXPECT_EQ(panel.memoText(), text);
    }
    panel.setMemoText(U"a\u2028");
    QTest::keyClick(panel.memo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(panel.memo(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(panel.memo(), "b");
    EXPECT_EQ(panel.memoText(), U"a\u2028\r\nb");
}

}  // namespace

namespace {

// The status text carries the state, so it must be readable on either colour, not drawn in a disabled grey.
TEST_F(Windows, TheStatusTextIsReadableOnBothColours) {
    const auto rgbOf = [](const QColor& c) {
        return toolkit::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                            static_cast<std::uint8_t>(c.blue())};
    };
    auto* status = ui_testing::childOf<QLineEdit>(windows.transceiverWindow, "statusField");
    ASSERT_FALSE(status->isEnabled());
    for (const auto& [text, colour] : {std::pair(transceiver::kWaitingStatus, transceiver::kWaitingColor),
                                       std::pair(transceiver::kRunningStatus, transceiver::kRunningColor)}) {
        windows.transceiverWindow.setStatus(text, colour);
        const QPalette palette = status->palette();
        EXPECT_GE(toolkit::contrastRatio(rgbOf(palette.color(QPalette::Disabled, QPalette::Text)),
                                         rgbOf(palette.color(QPalette::Disabled, QPalette::Base))),
                  4.5)
            << text;
        EXPECT_EQ(rgbOf(palette.color(QPalette::Disabled, QPalette::Base)), colour);
    }
}

}  // namespace
