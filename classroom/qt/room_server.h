// The instructor's room on the network: a QWebSocketServer that listens only while the room is open, each
// connection handed to classroom::Room. The room's clock is the scheduler's, in microseconds (clockOf): an edge made
// in a timer handler at the scheduler's millisecond m is the room's m * 1000.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUrl>
#include <map>
#include <memory>

#include "classroom/qt/station_clock.h"
#include "classroom/room.h"

class QWebSocket;
class QWebSocketServer;

namespace classroom::qt {

class RoomServer : public QObject, private RoomNetwork {
    Q_OBJECT
public:
    explicit RoomServer(toolkit::Scheduler& scheduler, QObject* parent = nullptr);
    ~RoomServer() override;

    // Opens the room with a new code on `address` (any for every interface) and `port` (0: the system chooses).
    // False, with the reason in errorText(), when it cannot listen.
    bool open(const QHostAddress& address, quint16 port);
    // Every station's connection closed, nothing listening.
    void close();
    bool isOpen() const { return m_room != nullptr; }
    QString errorText() const { return m_error; }
    quint16 port() const;
    // ws://address:port, with this machine's first address outside the loopback when listening on every interface.
    QUrl url() const;

    // While open.
    Room& room() { return *m_room; }
    const Room& room() const { return *m_room; }

    // The room's clock now.
    Micros clock() const;
    // The lamp lit or darkened at the scheduler's `at`.
    void lampEdge(bool lit, toolkit::Millis at);

signals:
    // A station joined, left or copied, or something was refused.
    void changed();

private:
    void send(Connection connection, const std::string& message) override;
    void close(Connection connection) override;
    void accept();

    toolkit::Scheduler& m_scheduler;
    std::function<Micros()> m_clock;
    QWebSocketServer* m_server = nullptr;
    std::unique_ptr<Room> m_room;
    std::map<Connection, QWebSocket*> m_sockets;
    Connection m_next = 1;
    QString m_error;
};

}  // namespace classroom::qt
