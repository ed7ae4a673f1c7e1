// A student's station on the network: a QWebSocket to the room, handed to classroom::Student. A connection that drops
// is tried again every kRetryMs with the same name, so the station takes back its place and its copy; a refusal ends
// the trying. The station's clock is the scheduler's, in microseconds (clockOf).
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "classroom/qt/station_clock.h"
#include "classroom/student.h"

class QWebSocket;

namespace classroom::qt {

class StudentClient : public QObject, private StudentEvents {
    Q_OBJECT
public:
    static constexpr int kRetryMs = 1000;

    explicit StudentClient(toolkit::Scheduler& scheduler, QObject* parent = nullptr);
    ~StudentClient() override;

    void join(const QUrl& url, const QString& code, const QString& name);
    void leave();
    void sendCopy(const QString& copy);

    const Student& station() const { return m_student; }
    bool joined() const { return m_student.joined(); }
    Micros clock() const;

signals:
    void joinedRoom(int place, const QString& keptCopy);
    void joinRefused(const QString& reason);
    void droppedOut();
    void textBegan();
    // The text's end reached the lamp at the scheduler's `shownAt`.
    void textEnded(qint64 shownAt);
    void copyScored(double accuracyPercent, bool scored);
    void lampEdge(const classroom::ShownEdge& edge);

private:
    void connectNow();
    void welcomed(int place, const std::optional<std::string>& keptCopy) override;
    void refused(std::string_view reason) override;
    void textBegins() override { emit textBegan(); }
    void textEnds(toolkit::Millis shownAt) override { emit textEnded(shownAt); }
    void scored(std::optional<double> accuracyPercent) override;
    void edgeShown(const ShownEdge& edge) override { emit lampEdge(edge); }

    toolkit::Scheduler& m_scheduler;
    std::function<Micros()> m_clock;
    QWebSocket* m_socket;
    Student m_student;
    QTimer m_retry;
    QUrl m_url;
    QString m_code;
    QString m_name;
    bool m_wanted = false;  // joining, or joined: a drop is tried again
};

}  // namespace classroom::qt
