// Training > Classroom: a class on the network (docs/classroom.md), as an instructor or as a student.
//
// The instructor opens a room on this machine (on every interface or one address, on a port the system chooses or
// one given), shown with its address and its code; the lamp's edges go to every student while it is open
// (instructorLamp), each a delay after it was made. The table shows each station: connected, what it copied, its
// score against what the lamp has sent (the sent text the program gives). Each Start of the lamp, or New text, sets
// the copies aside; Export CSV writes the table.
//
// The student joins with the address, the code and a name; the instructor's edges come back through studentLamp for
// the program to light the lamp with, and the program sends each copy checked in Check copy (sendCopy). Opening a
// room leaves a room joined, and joining closes a room open, so the lamp is never both sent and received.
#pragma once

#include <QWidget>
#include <functional>

#include "classroom/qt/room_server.h"
#include "classroom/qt/student_client.h"
#include "toolkit/cp1252.h"
#include "toolkit/timer.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace ui {

class ClassroomWindow : public QWidget {
    Q_OBJECT
public:
    // `sent` gives what the instructor's lamp has sent, which each copy is scored against.
    ClassroomWindow(toolkit::Scheduler& scheduler, std::function<toolkit::CodeText()> sent, QWidget* parent = nullptr);

    // The instructor's lamp lit or darkened now: sent while the room is open.
    void instructorLamp(bool lit);
    // The instructor's lamp began sending (the copies of the last text set aside) or stopped (the students told the
    // text has ended, once their lamps reach that moment). A lamp dark for kTextEndsAfterMs after its last flash ends
    // the text too, at that flash's end, as a text's end that leaves the memo sending does.
    void instructorSending(bool sending);
    static constexpr toolkit::Millis kTextEndsAfterMs = 5000;
    // A copy the student checked: sent while joined.
    void sendCopy(const QString& copy);

    void openRoom();
    void closeRoom();
    void joinRoom();
    void leaveRoom();

    bool roomOpen() const { return m_server.isOpen(); }
    bool joined() const { return m_client.joined(); }
    const classroom::qt::RoomServer& server() const { return m_server; }
    const classroom::qt::StudentClient& client() const { return m_client; }
    // The stations' table as CSV: name, connected, copy, accuracy.
    std::string resultsCsv() const;

signals:
    // The room's lamp, shown at its moment on this student's station; `starting` when a run of flashes begins after
    // the lamp rested, for the program to take the lamp.
    void studentLamp(bool lit);
    void studentLampStarting();

private:
    QWidget* instructorPage();
    QWidget* studentPage();
    void showStations();
    void showRoom();
    void exportResults();

    toolkit::Scheduler& m_scheduler;
    classroom::qt::RoomServer m_server;
    classroom::qt::StudentClient m_client;
    std::function<toolkit::CodeText()> m_sent;
    toolkit::Millis m_lastShown = -1'000'000;
    toolkit::Timer m_restTimer;       // runs while the instructor's lamp is dark after a flash
    toolkit::Millis m_darkSince = 0;  // the instructor's last dark edge
    QTabWidget* m_tabs;
    QLineEdit* m_listenField;
    QSpinBox* m_portField;
    QSpinBox* m_delayField;
    QPushButton* m_openButton;
    QPushButton* m_newTextButton;
    QPushButton* m_exportButton;
    QLabel* m_roomLabel;
    QLabel* m_countsLabel;
    QTableWidget* m_stationTable;
    QLineEdit* m_addressField;
    QLineEdit* m_codeField;
    QLineEdit* m_nameField;
    QPushButton* m_joinButton;
    QLabel* m_studentLabel;
};

}  // namespace ui
