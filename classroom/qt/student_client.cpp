/*
 * Ties a QWebSocket to a Student: the socket's signals feed the Student, the Student sends through
 * the socket, and its events come back here to be emitted as signals. m_wanted decides what a drop
 * means: while it is set the retry timer opens the same URL again, and leave(), a refusal and the
 * destructor clear it.
 */
#include "classroom/qt/student_client.h"

#include <QWebSocket>

namespace classroom::qt {

// m_clock and m_socket are declared before m_student, so they exist before the callbacks that use
// them are handed over.
StudentClient::StudentClient(toolkit::Scheduler& scheduler, QObject* parent)
    : QObject(parent),
      m_scheduler(scheduler),
      m_clock(clockOf(scheduler)),
      m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)),
      m_student(
          scheduler, [this](const std::string& message) { m_socket->sendTextMessage(QString::fromStdString(message)); },
          [this] { return clock(); }, *this) {
    m_socket->setMaxAllowedIncomingMessageSize(64 * 1024);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &StudentClient::connectNow);
    connect(m_socket, &QWebSocket::connected, this,
            [this] { m_student.connected(m_code.toStdString(), m_name.toStdString()); });
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { m_student.received(text.toStdString()); });
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        // First, so that joined() is already false for whoever handles droppedOut().
        m_student.disconnected();
        emit droppedOut();
        if (m_wanted) m_retry.start();
    });
}

// The socket is a child, deleted by ~QObject after m_student is gone, so its signals are cut off
// here.
StudentClient::~StudentClient() {
    m_wanted = false;
    m_socket->disconnect(this);
    m_socket->abort();
}

Micros StudentClient::clock() const { return m_clock(); }

void StudentClient::join(const QUrl& url, const QString& code, const QString& name) {
    m_url = url;
    m_code = code;
    m_name = name;
    m_wanted = true;
    m_socket->abort();
    connectNow();
}

void StudentClient::leave() {
    // Cleared before close(), whose disconnected signal would otherwise start the retry timer.
    m_wanted = false;
    m_retry.stop();
    m_socket->close();
}

void StudentClient::sendCopy(const QString& copy) { m_student.sendCopy(copy.toStdString()); }

void StudentClient::connectNow() {
    if (m_wanted) m_socket->open(m_url);
}

void StudentClient::welcomed(int place, const std::optional<std::string>& keptCopy) {
    emit joinedRoom(place, keptCopy ? QString::fromStdString(*keptCopy) : QString());
}

void StudentClient::refused(std::string_view reason) {
    m_wanted = false;
    emit joinRefused(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
}

void StudentClient::scored(std::optional<double> accuracyPercent) {
    // No score gives 0 and false, a real score of zero gives 0 and true.
    emit copyScored(accuracyPercent.value_or(0), accuracyPercent.has_value());
}

}  // namespace classroom::qt
