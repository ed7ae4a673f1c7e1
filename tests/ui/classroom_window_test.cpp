// Training > Classroom over the network between two programs in one process on the loopback, on one virtual clock: the
// student joins by the room's address, code and name; the instructor's lamp shows on the student's lamp exactly the
// delay after it lit; a copy checked in the student's Check copy reaches the instructor's table; a wrong code is
// refused; the table exports as CSV. The network is real, so the event loop runs until each message has arrived.
#include "ui/windows/classroom_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWebSocket>

#include "engine/flash_limit.h"
#include "record/csv.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace {

class ClassroomWindowTest : public ::testing::Test {
protected:
    ClassroomWindowTest() {
        for (ui::Program* program : {&instructor, &student}) {
            program->lampWindow.show();
            program->controlPanel.findChild<QAction*>(QStringLiteral("classroomAction"))->trigger();
        }
    }

    template <typename T>
    static T* child(ui::Program& program, const char* name) {
        T* found = program.classroomWindow.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString openRoom() {
        child<QLineEdit>(instructor, "listenField")->setText(QStringLiteral("127.0.0.1"));
        QTest::mouseClick(child<QPushButton>(instructor, "openButton"), Qt::LeftButton);
        EXPECT_TRUE(instructor.classroomWindow.roomOpen());
        return QString::fromStdString(instructor.classroomWindow.server().room().code());
    }

    void join(const QString& code, const QString& name) {
        child<QLineEdit>(student, "addressField")->setText(instructor.classroomWindow.server().url().toString());
        child<QLineEdit>(student, "codeField")->setText(code);
        child<QLineEdit>(student, "nameField")->setText(name);
        QTest::mouseClick(child<QPushButton>(student, "joinButton"), Qt::LeftButton);
    }

    QString cell(int row, int column) {
        const QTableWidgetItem* item = child<QTableWidget>(instructor, "stationTable")->item(row, column);
        return item ? item->text() : QString();
    }

    toolkit::VirtualScheduler scheduler;
    ui::Program instructor{scheduler};
    ui::Program student{scheduler};
};

TEST_F(ClassroomWindowTest, TheInstructorsLampShowsOnTheStudentsTheDelayLaterAndTheCopyComesBack) {
    const QString code = openRoom();
    EXPECT_GE(code.size(), 8);
    EXPECT_TRUE(child<QLabel>(instructor, "roomLabel")->text().contains(code));
    join(code, QStringLiteral("Ada"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return student.classroomWindow.joined() && cell(0, 1) == QStringLiteral("yes"); }));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Ada"));

    // The instructor's lamp lights: the student's lamp lights the delay later, on the clock both programs share.
    const toolkit::Millis litAt = scheduler.now();
    instructor.classroomWindow.instructorLamp(true);
    const classroom::Playout& playout = student.classroomWindow.client().station().playout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playout.waiting() == 1; }));
    scheduler.advance(classroom::kDefaultDelayMs - 1);
    EXPECT_FALSE(student.lampWindow.lamp()->isLit());
    scheduler.advance(1);
    EXPECT_TRUE(student.lampWindow.lamp()->isLit());
    EXPECT_EQ(scheduler.now() - litAt, classroom::kDefaultDelayMs);
    EXPECT_EQ(playout.late(), 0);

    // The student checks a copy: it goes to the instructor's table.
    student.copyCheckWindow.setCopy(QStringLiteral("cq de ada"));
    student.copyCheckWindow.check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(0, 2) == QStringLiteral("cq de ada"); }));
    const auto rows = record::csvRows(instructor.classroomWindow.resultsCsv());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Ada", "1", "cq de ada", ""}));  // nothing sent, no score

    // Leaving: still in the table, no longer connected.
    QTest::mouseClick(child<QPushButton>(student, "joinButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(0, 1) == QStringLiteral("no"); }));
}

TEST_F(ClassroomWindowTest, AWrongCodeIsRefusedAndCountedAndNothingListensOnceTheRoomCloses) {
    openRoom();
    join(QStringLiteral("NOTTHECODE"), QStringLiteral("Eve"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return child<QLabel>(student, "studentLabel")->text() == ui::ClassroomWindow::tr("The room refused the code.");
    }));
    EXPECT_EQ(instructor.classroomWindow.server().room().counts().wrongCode, 1);
    EXPECT_TRUE(child<QLabel>(instructor, "countsLabel")->text().contains(QLatin1Char('1')));
    EXPECT_EQ(child<QTableWidget>(instructor, "stationTable")->rowCount(), 0);

    const QUrl url = instructor.classroomWindow.server().url();
    QTest::mouseClick(child<QPushButton>(instructor, "openButton"), Qt::LeftButton);  // Close room
    EXPECT_FALSE(instructor.classroomWindow.roomOpen());
    QWebSocket knock;
    bool failed = false;
    QObject::connect(&knock, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [&] { failed = true; });
    knock.open(url);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed; }));
    EXPECT_NE(knock.state(), QAbstractSocket::ConnectedState);
}

}  // namespace

// The room's flashes on a student's lamp that is large (screen mode) are held to the flash limit as every engine's are:
// two dots 120 ms apart light at least the limit's spacing apart on the student's lamp, each as long as it was sent.
TEST_F(ClassroomWindowTest, TheRoomsFlashesOnALargeStudentLampAreHeldToTheFlashLimit) {
    join(openRoom(), QStringLiteral("Ada"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return student.classroomWindow.joined(); }));
    QTest::mouseClick(student.controlPanel.findChild<QAbstractButton*>(QStringLiteral("screenOption")), Qt::LeftButton);
    student.session.flashSafety().setChoice(true);
    ASSERT_TRUE(student.session.flashSafety().limitApplies());
    std::vector<std::pair<toolkit::Millis, bool>> shown;
    QObject::connect(student.lampWindow.lamp(), &ui::LampShape::lookChanged, [&](bool lit) {
        shown.push_back({scheduler.now(), lit});
    });
    const classroom::Playout& playout = student.classroomWindow.client().station().playout();
    const toolkit::Millis start = scheduler.now();
    for (const bool lit : {true, false, true, false}) {
        const std::size_t before = playout.waiting();
        instructor.classroomWindow.instructorLamp(lit);
        ASSERT_TRUE(QTest::qWaitFor([&] { return playout.waiting() > before; }));
        scheduler.advance(60);
    }
    scheduler.advance(2000);
    const std::vector<std::pair<toolkit::Millis, bool>> expected = {
        {start + classroom::kDefaultDelayMs, true},
        {start + classroom::kDefaultDelayMs + 60, false},
        {start + classroom::kDefaultDelayMs + engine::kLimitedFlashSpacing, true},
        {start + classroom::kDefaultDelayMs + engine::kLimitedFlashSpacing + 60, false}};
    EXPECT_EQ(shown, expected);
}
