// A class on the loopback, one process per station: the instructor and --students N students (4 unless given; the
// benchmark runs 30), each a headless blinkora. A text sent to all reaches every student's lamp with each edge within
// 2 ms of the instructor's timeline plus the delay, on the machine's monotonic clock that every process shares; every
// copy comes back and is scored; a student killed and started again keeps its place and its copy; a wrong code, a
// malformed and an oversized message are refused and counted while the room goes on.
//
// With --figures, prints one line of the figures: the edge error and the CPU each station used while the text went.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QWebSocket>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/proc_stats.h"
#include "classroom/protocol.h"

namespace {

int gStudents = 4;
bool gFigures = false;

using classroom::Message;

// A headless station and the lines it has logged.
class Station {
public:
    explicit Station(QStringList arguments) {
        m_process.setProgram(QStringLiteral(BLINKORA_PROGRAM));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        m_process.start();
    }
    ~Station() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits, running the event loop, until a line of `type` beyond the first `skip` of them has come; true if it did.
    bool waitFor(const std::string& type, std::size_t count = 1, int ms = 15000) {
        const QDeadlineTimer deadline(ms);
        while (linesOf(type).size() < count && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        readLines();
        return linesOf(type).size() >= count;
    }
    std::vector<Message> linesOf(const std::string& type) const {
        std::vector<Message> found;
        for (const Message& line : m_lines)
            if (line.type == type) found.push_back(line);
        return found;
    }
    void tell(const std::string& line) { m_process.write((line + "\n").c_str()); }
    void kill() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    qint64 pid() const { return m_process.processId(); }
    // Time on a CPU so far, in milliseconds.
    double cpuMs() const {
        const auto sample = bench::sampleProcess(static_cast<pid_t>(pid()));
        return sample ? static_cast<double>(sample->runNanoseconds) / 1e6 : 0;
    }

private:
    void readLines() {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (auto read = classroom::readMessage(line.toStdString()); read.message) m_lines.push_back(*read.message);
        }
    }

    QProcess m_process;
    std::vector<Message> m_lines;
};

// A connection of the test's own to the room, to knock on its door.
class Knocker {
public:
    explicit Knocker(const QString& url) {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { m_received.push_back(text.toStdString()); });
        m_socket.open(QUrl(url));
        const QDeadlineTimer deadline(5000);
        while (m_socket.state() != QAbstractSocket::ConnectedState && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    void send(const std::string& text) { m_socket.sendTextMessage(QString::fromStdString(text)); }
    // Waits for `count` messages or the connection's end.
    void waitFor(std::size_t count) {
        const QDeadlineTimer deadline(5000);
        while (m_received.size() < count && m_socket.state() == QAbstractSocket::ConnectedState &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const std::vector<std::string>& received() const { return m_received; }

private:
    QWebSocket m_socket;
    std::vector<std::string> m_received;
};

std::string join(const std::string& code, const std::string& name) {
    Message message;
    message.type = "join";
    message.set("code", code).set("name", name);
    return classroom::writeMessage(message);
}

QString nameOf(int i) { return QStringLiteral("student%1").arg(i + 1, 2, 10, QLatin1Char('0')); }

TEST(LoopbackClass, ATextReachesEveryStudentInTimeAndEveryCopyComesBack) {
    constexpr int kDelayMs = 250;
    const std::string kText = "paris 73";
    Station instructor({QStringLiteral("--classroom-instructor"), QStringLiteral("--listen"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--delay"), QString::number(kDelayMs)});
    ASSERT_TRUE(instructor.waitFor("open"));
    const Message open = instructor.linesOf("open").front();
    const QString url = QString::fromStdString(std::string(*open.text("url")));
    const std::string code(*open.text("code"));
    EXPECT_GE(code.size(), 8u);

    const auto student = [&](int i) {
        return std::make_unique<Station>(QStringList{
            QStringLiteral("--classroom-student"), url, QStringLiteral("--code"), QString::fromStdString(code),
            QStringLiteral("--name"), nameOf(i), QStringLiteral("--wpm"), QStringLiteral("30")});
    };
    std::vector<std::unique_ptr<Station>> students;
    for (int i = 0; i < gStudents; ++i) students.push_back(student(i));
    for (auto& s : students) ASSERT_TRUE(s->waitFor("welcome"));

    // One drops out and comes back with the same name: the same place.
    const std::int64_t place = *students[1]->linesOf("welcome").front().number("place");
    students[1]->kill();
    students[1] = student(1);
    ASSERT_TRUE(students[1]->waitFor("welcome"));
    EXPECT_EQ(students[1]->linesOf("welcome").front().number("place"), place);

    // At the door: a wrong code, then a joined station's malformed and oversized messages.
    Knocker stranger(url);
    stranger.send(join("WRONGCODE9", "stranger"));
    stranger.waitFor(1);
    ASSERT_EQ(stranger.received().size(), 1u);
    EXPECT_EQ(classroom::readMessage(stranger.received()[0]).message->text("reason"), "code");
    Knocker noisy(url);
    noisy.send(join(code, "noisy"));
    noisy.send("{\"v\":1,\"type\":");
    noisy.send(std::string(classroom::kMaxMessageBytes + 1000, 'x'));
    noisy.send(classroom::writeMessage(Message{"ping", {{"t0", std::int64_t{1}}}}));
    noisy.waitFor(2);  // the welcome, and the pong: the room went on
    ASSERT_EQ(noisy.received().size(), 2u);
    EXPECT_EQ(classroom::readMessage(noisy.received()[1]).message->type, "pong");

    // Let every station's clock pings settle, then the text.
    QDeadlineTimer settle(1500);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> cpuBefore;
    for (auto& s : students) cpuBefore.push_back(s->cpuMs());
    const double instructorBefore = instructor.cpuMs();
    instructor.tell("send 30 " + kText);
    ASSERT_TRUE(instructor.waitFor("sent", 1, 30000));
    for (auto& s : students) ASSERT_TRUE(s->waitFor("score"));
    std::vector<double> cpuMs;
    for (std::size_t i = 0; i < students.size(); ++i) cpuMs.push_back(students[i]->cpuMs() - cpuBefore[i]);
    const double instructorCpuMs = instructor.cpuMs() - instructorBefore;

    // Each edge on the machine's clock: where the instructor's lamp made it, where each student's showed it.
    std::map<std::int64_t, std::int64_t> madeAt;  // room time -> monotonic microseconds
    for (const Message& edge : instructor.linesOf("edge")) madeAt[*edge.number("t")] = *edge.number("made");
    std::vector<double> errors;
    for (auto& s : students) {
        SCOPED_TRACE(s->pid());
        const std::vector<Message> edges = s->linesOf("edge");
        EXPECT_EQ(edges.size(), madeAt.size());
        for (const Message& edge : edges) {
            ASSERT_TRUE(madeAt.count(*edge.number("t")));
            const double error =
                static_cast<double>(*edge.number("shown_steady") - madeAt[*edge.number("t")] - kDelayMs * 1000);
            errors.push_back(error);
            EXPECT_LE(std::abs(error), 2000) << classroom::writeMessage(edge);
            EXPECT_EQ(edge.truth("late"), false);
        }
        ASSERT_EQ(s->linesOf("copy").size(), 1u);
        EXPECT_EQ(s->linesOf("copy").front().text("text"), kText);
        EXPECT_EQ(s->linesOf("score").front().number("tenths"), 1000);
    }

    // A student killed after its copy went back: started again, it is given its copy, and the room still has it.
    students[0]->kill();
    students[0] = student(0);
    ASSERT_TRUE(students[0]->waitFor("welcome"));
    EXPECT_EQ(students[0]->linesOf("welcome").front().text("copy"), kText);

    instructor.tell("results");
    ASSERT_TRUE(instructor.waitFor("counts"));
    const std::vector<Message> stations = instructor.linesOf("station");
    ASSERT_EQ(stations.size(), static_cast<std::size_t>(gStudents) + 1);  // the noisy one joined too
    for (const Message& station : stations) {
        if (station.text("name") == "noisy") continue;
        SCOPED_TRACE(std::string(*station.text("name")));
        EXPECT_EQ(station.text("copy"), kText);
        EXPECT_EQ(station.number("tenths"), 1000);
        EXPECT_EQ(station.truth("connected"), true);
    }
    const Message counts = instructor.linesOf("counts").back();
    EXPECT_EQ(counts.number("wrong_code"), 1);
    EXPECT_EQ(counts.number("malformed"), 1);
    EXPECT_EQ(counts.number("oversized"), 1);

    if (gFigures && !errors.empty()) {
        std::vector<double> sorted = errors;
        std::sort(sorted.begin(), sorted.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
        const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / static_cast<double>(errors.size());
        const double p99 = std::abs(sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)]);
        const double cpuMean = std::accumulate(cpuMs.begin(), cpuMs.end(), 0.0) / static_cast<double>(cpuMs.size());
        std::printf(
            "classroom: %d students, %zu edges each, edge error mean %+.0f us, p99 |error| %.0f us, max |error| %.0f "
            "us; CPU per student %.1f ms mean, %.1f ms max over the %s text; instructor %.1f ms\n",
            gStudents, madeAt.size(), mean, p99, std::abs(sorted.back()), cpuMean,
            *std::max_element(cpuMs.begin(), cpuMs.end()), kText.c_str(), instructorCpuMs);
    }
    instructor.tell("quit");
}

}  // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--students") && i + 1 < arguments.size())
            gStudents = arguments[++i].toInt();
        else if (arguments[i] == QStringLiteral("--figures"))
            gFigures = true;
    }
    return RUN_ALL_TESTS();
}
