// What a class looks like on the instructor's screen: the program's windows on the real clock, Training > Networked
// classroom opened on the loopback, STUDENTS headless students (blinkora --classroom-student, 30 unless given) joined,
// a text sent to all from the memo and each student's copy back, then the classroom window written to FILE.
//
//   classroom_screen BLINKORA FILE [STUDENTS]
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "ui/windows/classroom_window.h"
#include "ui/wiring/program.h"

namespace {

bool runUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: classroom_screen BLINKORA FILE [STUDENTS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    const int students = argc > 3 ? std::atoi(argv[3]) : 30;
    QTemporaryDir folder;
    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker reader;
    toolkit::qt::ThreadWorker recordWorker;
    ui::Program windows(scheduler, reader, folder.filePath(QStringLiteral("settings.conf")),
                        folder.filePath(QStringLiteral("record.sqlite")), recordWorker);
    windows.lampWindow.show();
    windows.session.setWpmSetting(engine::WpmSetting{25, 25});
    windows.controlPanel.findChild<QAction*>(QStringLiteral("classroomAction"))->trigger();
    ui::ClassroomWindow& room = windows.classroomWindow;
    room.findChild<QLineEdit*>(QStringLiteral("listenField"))->setText(QStringLiteral("127.0.0.1"));
    room.openRoom();
    if (!room.roomOpen()) return 1;
    const QString url = room.server().url().toString();
    const QString code = QString::fromStdString(room.server().room().code());

    std::vector<std::unique_ptr<QProcess>> stations;
    for (int i = 0; i < students; ++i) {
        auto station = std::make_unique<QProcess>();
        station->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station->start(program,
                       {QStringLiteral("--classroom-student"), url, QStringLiteral("--code"), code,
                        QStringLiteral("--name"), QStringLiteral("Cadet %1").arg(i + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("--wpm"), QStringLiteral("25")});
        stations.push_back(std::move(station));
    }
    const auto& table = *room.findChild<QTableWidget*>(QStringLiteral("stationTable"));
    runUntil([&] { return table.rowCount() == students; }, 20000);
    runUntil([] { return false; }, 1500);  // the clock pings settle

    // The memo's text on the lamp: the room sends its edges; each headless student copies when the end reaches it.
    windows.controlPanel.findChild<QPlainTextEdit*>(QStringLiteral("memo"))
        ->setPlainText(QStringLiteral("cq de blinkora"));
    windows.controlPanel.findChild<QPushButton*>(QStringLiteral("startButton"))->click();
    const auto copied = [&] {
        for (const classroom::Station& station : room.server().room().stations())
            if (!station.accuracy) return false;
        return true;
    };
    runUntil(copied, 30000);
    std::printf("room %s code %s, %d stations\n", qPrintable(url), qPrintable(code), table.rowCount());
    room.resize(720, 900);
    room.grab().save(file);
    std::printf("written %s\n", qPrintable(file));
    for (const auto& station : stations) {
        station->kill();
        station->waitForFinished(3000);
    }
    return 0;
}
