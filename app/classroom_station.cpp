/*
 * Runs one classroom station as an event-driven console process. On the instructor's side,
 * commands from standard input drive the lamp station, whose edges reach the room server and the
 * log through RoomLamp. On the student's side, the client's signals feed a reader whose decoded
 * copy goes back to the room. The handlers capture local objects by reference, which holds because
 * exec() blocks in the function that owns them. Both sides log through one helper, so their lines
 * carry the same kind of time stamp.
 */
#include "app/classroom_station.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <iostream>

#include "classroom/copy_reader.h"
#include "classroom/qt/room_server.h"
#include "classroom/qt/student_client.h"
#include "engine/wpm.h"
#include "exchange/lamp_station.h"
#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/utf8.h"

namespace {

using classroom::Message;

std::int64_t steadyMicros(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

std::int64_t steadyNow() { return steadyMicros(std::chrono::steady_clock::now()); }

// The message is taken by value, so the stamp goes on a copy of its own. std::endl flushes, so a
// program reading through a pipe gets each line at once.
void log(Message message) {
    message.set("steady", steadyNow());
    std::cout << classroom::writeMessage(message) << std::endl;
}

Message event(std::string type) {
    Message message;
    message.type = std::move(type);
    return message;
}

// The instructor's lamp with no window: each edge goes to the room and the log.
class RoomLamp : public engine::LampOutput {
public:
    RoomLamp(toolkit::qt::QtScheduler& scheduler, classroom::qt::RoomServer& server)
        : m_scheduler(scheduler), m_server(server) {}
    void setFeedbackCaption(const toolkit::CodeText&) override {}
    void setLampWindowColor(toolkit::Rgb) override {}
    void playClick() override {}
    void setLampBrush(const engine::LampBrush& brush) override {
        // Only a solid brush counts as lit; every other style is dark.
        const bool lit = brush.style == engine::BrushStyle::Solid;
        // Painting the same state again makes no edge. As m_lit starts false, a dark brush before
        // the first flash is dropped too.
        if (lit == m_lit) return;
        m_lit = lit;
        // The clock is read once, so the room and the log hold the same time for this edge.
        const toolkit::Millis at = m_scheduler.now();
        m_server.lampEdge(lit, at);
        Message edge = event("edge");
        edge.set("on", lit).set("t", at * 1000);
        // The moment it was made on the machine's clock, from the scheduler's due time.
        edge.set("made", steadyMicros(m_scheduler.origin()) + at * 1000);
        log(edge);
    }

private:
    toolkit::qt::QtScheduler& m_scheduler;
    classroom::qt::RoomServer& m_server;
    bool m_lit = false;
};

// Places are numbered from 1 in the order the room lists its stations, and one line of totals
// follows them.
void logStations(const classroom::Room& room) {
    int place = 0;
    for (const classroom::Station& station : room.stations()) {
        Message line = event("station");
        line.set("place", ++place).set("name", station.name).set("connected", station.connected);
        line.set("joins", station.joins);
        // A copy or score the station doesn't have is left out of the line, which keeps it apart
        // from an empty copy or a score of 0.
        if (station.copy) line.set("copy", *station.copy);
        // Rounded to the nearest tenth and written as a whole number: 97.36 becomes 973.6, then
        // 974.1 with the half added, and is logged as 974.
        if (station.accuracy) line.set("tenths", static_cast<std::int64_t>(*station.accuracy * 10 + 0.5));
        log(line);
    }
    const classroom::RoomCounts& counts = room.counts();
    Message line = event("counts");
    line.set("oversized", counts.oversized)
        .set("malformed", counts.malformed)
        .set("wrong_version", counts.wrongVersion);
    line.set("over_rate", counts.overRate).set("wrong_code", counts.wrongCode).set("refused", counts.refusedJoins);
    log(line);
}

int runInstructor(const ClassroomStation& request) {
    toolkit::qt::QtScheduler scheduler;
    classroom::qt::RoomServer server(scheduler);
    const QHostAddress address =
        request.listen.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(request.listen);
    if (!server.open(address, request.port)) {
        std::cerr << server.errorText().toStdString() << '\n';
        return 1;
    }
    server.room().setDelay(request.delayMs);
    RoomLamp lamp(scheduler, server);
    exchange::LampStation station(scheduler, lamp);
    station.setSentHandler([&] {
        server.room().endText(scheduler.now() * 1000);
        log(event("sent"));
    });
    // The port comes from the server, not from the request, because a requested port of 0 lets the
    // system choose one.
    Message open = event("open");
    open.set("port", server.port()).set("code", server.room().code()).set("url", server.url().toString().toStdString());
    log(open);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Holds the unfinished end of a line from one read to the next.
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // End of input (0) and a read error (negative) both end the station, just as "quit" does.
        if (got <= 0) return QCoreApplication::quit();
        pending.append(buffer, static_cast<std::size_t>(got));
        // One read may bring several lines or part of one: "results\nse" runs "results" and leaves
        // "se" waiting for the rest.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "quit") return QCoreApplication::quit();
            if (line == "results") logStations(server.room());
            // In "send 20 cq" the search from index 5 finds the space at 7, so the speed is the
            // two characters from 5 and the text starts at 8.
            if (line.rfind("send ", 0) == 0) {
                const std::size_t space = line.find(' ', 5);
                const double wpm = std::stod(line.substr(5, space - 5));
                const toolkit::CodeText text = toolkit::lowerText(toolkit::codesFromUtf8(line.substr(space + 1)));
                const std::optional<engine::FlashTiming> timing =
                    engine::wpmTiming({wpm, wpm}, engine::Rhythm::Standard, false);
                // A speed that yields no timing drops this command only; the loop goes on with the
                // next line.
                if (!timing) continue;
                station.setTiming(*timing, false);
                // The room gets the text before the station starts sending, so it knows the text
                // by the time the first edge arrives.
                server.room().beginText(text);
                station.send(text);
            }
        }
    });
    return QCoreApplication::exec();
}

int runStudent(const ClassroomStation& request) {
    toolkit::qt::QtScheduler scheduler;
    classroom::qt::StudentClient client(scheduler);
    // A dot lasts 1200 / WPM milliseconds by the usual PARIS measure: 60 ms at 20 WPM.
    const double dotMs = 1200.0 / request.wpm;
    classroom::CopyReader reader(dotMs);
    QObject::connect(&client, &classroom::qt::StudentClient::joinedRoom, [&](int place, const QString& kept) {
        Message line = event("welcome");
        line.set("place", place);
        if (!kept.isEmpty()) line.set("copy", kept.toStdString());
        log(line);
    });
    QObject::connect(&client, &classroom::qt::StudentClient::joinRefused, [](const QString& reason) {
        Message line = event("refused");
        line.set("reason", reason.toStdString());
        log(line);
        // Status 3 sets a refusal apart from the 1 of a failed start and the 2 of a wrong
        // argument.
        QCoreApplication::exit(3);
    });
    QObject::connect(&client, &classroom::qt::StudentClient::lampEdge, [&](const classroom::ShownEdge& edge) {
        // Taken before the reader and the log do their work, so their time isn't counted in it.
        const std::int64_t steady = steadyNow();
        reader.edge(edge.lit, edge.shownAt);
        Message line = event("edge");
        line.set("on", edge.lit).set("t", edge.madeAt).set("due", edge.dueAt).set("shown", edge.shownAt);
        line.set("late", edge.late).set("offset", client.station().offset().offset());
        line.set("shown_steady", steady);
        log(line);
    });
    // Each text is read afresh from the requested speed, whatever came before it.
    QObject::connect(&client, &classroom::qt::StudentClient::textBegan, [&] { reader.clear(dotMs); });
    QObject::connect(&client, &classroom::qt::StudentClient::textEnded, [&](qint64 shownAt) {
        // The copy is asked for as of 30 dots after the end, well past the seven dots of a word
        // gap; at 20 WPM that is 1800 ms.
        const std::string copy = reader.text(shownAt + 30 * static_cast<toolkit::Millis>(dotMs));
        client.sendCopy(QString::fromStdString(copy));
        Message line = event("copy");
        line.set("text", copy);
        log(line);
    });
    QObject::connect(&client, &classroom::qt::StudentClient::copyScored, [](double accuracy, bool scored) {
        Message line = event("score");
        if (scored) line.set("tenths", static_cast<std::int64_t>(accuracy * 10 + 0.5));
        log(line);
    });
    QObject::connect(&client, &classroom::qt::StudentClient::droppedOut, [] { log(event("dropped")); });
    // Joining comes after every connect, so no signal can arrive before its handler.
    client.join(QUrl(request.url), request.code, request.name);
    return QCoreApplication::exec();
}

}  // namespace

int runClassroomStation(int argc, char* argv[], const ClassroomStation& station) {
    // The application object must exist before the scheduler, the notifier and the event loop that
    // the two branches use.
    QCoreApplication application(argc, argv);
    return station.instructor ? runInstructor(station) : runStudent(station);
}
