/*
 * Gives each accepted WebSocket a number and moves text between the sockets and the Room, which
 * knows connections by number alone. Data comes in through the handlers set in accept() and goes
 * out through send(), which the room calls. m_sockets holds the connections still in use: taking
 * one out ends its dealings with the room, and whoever takes it out also schedules its deletion. A
 * successful open() leaves both a server and a room, and close() drops both.
 */
#include "classroom/qt/room_server.h"

#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "classroom/room_code.h"

namespace classroom::qt {

namespace {

// Frames past this are cut off by the socket itself; below it, a message past kMaxMessageBytes reaches the room and
// is counted there.
constexpr qint64 kSocketLimit = 64 * 1024;
// A connection that has not joined in this time is closed, and no more than so many are open at once: a room is not
// kept busy by connections that never say the code.
constexpr int kJoinWithinMs = 10'000;
// 28 more than kMaxStations, so a full room can still take connections and answer them with a
// refusal.
constexpr std::size_t kMostConnections = 128;

}  // namespace

RoomServer::RoomServer(toolkit::Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_clock(clockOf(scheduler)) {}

RoomServer::~RoomServer() { close(); }

// An open room is closed first, so a failed open leaves no room, not the earlier one.
bool RoomServer::open(const QHostAddress& address, quint16 port) {
    close();
    m_server = new QWebSocketServer(QStringLiteral("Blinkora"), QWebSocketServer::NonSecureMode, this);
    if (!m_server->listen(address, port)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    // The conversion to the private base is allowed only inside the class, so it is made here and
    // not within make_unique.
    RoomNetwork& network = *this;
    m_room = std::make_unique<Room>(makeRoomCode([] { return QRandomGenerator::system()->generate(); }), network,
                                    [this] { return clock(); });
    m_room->setChangedHandler([this] { emit changed(); });
    connect(m_server, &QWebSocketServer::newConnection, this, &RoomServer::accept);
    emit changed();
    return true;
}

void RoomServer::close() {
    if (!m_server) return;
    m_server->close();
    for (const auto& [connection, socket] : m_sockets) {
        // Detached first, so that abort() cannot run the disconnected handler, which would erase
        // from m_sockets during this loop.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_sockets.clear();
    delete m_server;
    m_server = nullptr;
    m_room.reset();
    // The room is gone by now, so a handler of changed() must check isOpen() before it calls
    // room().
    emit changed();
}

quint16 RoomServer::port() const { return m_server ? m_server->serverPort() : 0; }

QUrl RoomServer::url() const {
    if (!m_server) return {};
    QHostAddress host = m_server->serverAddress();
    if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4 || host == QHostAddress::AnyIPv6) {
        // Stays the answer when no interface has an IPv4 address outside the loopback.
        host = QHostAddress::LocalHost;
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
                host = address;
                break;
            }
        }
    }
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(host.toString());
    url.setPort(port());
    return url;
}

Micros RoomServer::clock() const { return m_clock(); }

void RoomServer::lampEdge(bool lit, toolkit::Millis at) {
    if (m_room) m_room->lampEdge(lit, at * 1000);
}

void RoomServer::accept() {
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        if (m_sockets.size() >= kMostConnections) {
            socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
            socket->deleteLater();
            continue;
        }
        const Connection connection = m_next++;
        // Numbers are not reused, even by a later room, so a timer that outlives its connection
        // finds nothing to close.
        QTimer::singleShot(kJoinWithinMs, this, [this, connection] {
            if (m_room && !m_room->joined(connection)) close(connection);
        });
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(kSocketLimit);
        socket->setMaxAllowedIncomingFrameSize(kSocketLimit);
        m_sockets[connection] = socket;
        connect(socket, &QWebSocket::textMessageReceived, this, [this, connection](const QString& text) {
            if (m_room) m_room->received(connection, text.toStdString());
        });
        // Binary frames are no part of the protocol: read as what they are not.
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, connection](const QByteArray&) {
            if (m_room) m_room->received(connection, "binary");
        });
        connect(socket, &QWebSocket::disconnected, this, [this, connection] {
            const auto found = m_sockets.find(connection);
            if (found == m_sockets.end()) return;
            // deleteLater(), since the socket is still in the middle of emitting this signal.
            found->second->deleteLater();
            m_sockets.erase(found);
            if (m_room) m_room->disconnected(connection);
        });
    }
}

void RoomServer::send(Connection connection, const std::string& message) {
    const auto found = m_sockets.find(connection);
    if (found != m_sockets.end()) found->second->sendTextMessage(QString::fromStdString(message));
}

// Does not report back through Room::disconnected(): the room erases its own link when it asks for
// a close.
void RoomServer::close(Connection connection) {
    const auto found = m_sockets.find(connection);
    if (found == m_sockets.end()) return;
    QWebSocket* socket = found->second;
    m_sockets.erase(found);
    socket->disconnect(this);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    socket->deleteLater();
}

}  // namespace classroom::qt
