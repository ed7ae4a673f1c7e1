// Keeping the learner's results: asks once, at the first check or sending session, whether to keep them, keeps each
// check and sending session in the record (record::RecordStore) once the learner agrees, and gives the trainer what the
// record says of earlier runs.
//
// Until the learner answers Keep nothing is written: no folder, no file. The answer is the one thing kept about the
// record whatever "Remember settings" says, since it decides whether anything is written at all: Keep, and a later
// "not now" from Training > Keep my results, are written in the record's folder ("consent", beside the record, written
// atomically), which exists by then; a first "Not now" writes nothing there, so it holds for this run, and for later
// runs only through the remembered settings (key "record/notNow"), which write nothing unless remembering is on.
//
// Every read and write of the record runs on the record's own worker (toolkit::Worker), one at a time and in the order
// asked, and its answer comes back on the window's thread: the window never waits on SQLite. A write that finds the
// record held by another program waits at most kBusyWait there, then stays in memory, in order, and is tried again on
// a timer that backs off (kFirstRetry doubling to kLongestRetry) and at the next write; what is still unwritten when
// the program ends is named to the learner once (closing()) and tried once more.
//
// The question asks about the results and the settings together: its Keep also turns on "Remember settings"
// (Settings::setRemembering). Training > Keep my results and File > Remember settings each still turn one of them on
// or off alone.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "record/record_store.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"
#include "trainer/instant_copy.h"

class QAction;
class QWidget;

namespace ui {

class Settings;

class RecordKeeper : public QObject {
    Q_OBJECT
public:
    enum class Consent { Unasked, Keep, NotNow };

    static constexpr std::chrono::milliseconds kBusyWait{250};
    static constexpr toolkit::Millis kFirstRetry = 1000;
    static constexpr toolkit::Millis kLongestRetry = 16000;

    // The record kept in `recordPath`, read and written on `worker` (which outlives the keeper), its writes tried
    // again on `scheduler`; an empty path keeps nothing and never asks (tests of other windows).
    RecordKeeper(Settings& settings, const QString& recordPath, toolkit::Scheduler& scheduler,
                 toolkit::Worker& worker = toolkit::inlineWorker(), QObject* parent = nullptr);
    // Waits for the read or write in flight (toolkit::Worker::finish).
    ~RecordKeeper() override;

    Consent consent() const { return m_consent; }
    // Training > Keep my results: checked while keeping; unchecking offers to delete the record.
    QAction* keepAction() const { return m_keepAction; }

    // A check with an accuracy was made. `replacesLast`: it covers the check before (the same text, further on).
    // Kept when the learner agreed; the first check asks, and what is checked while the question is open waits for
    // the answer.
    void checkMade(const record::CheckEntry& entry, bool replacesLast);

    // A session of the learner's own sending ended. Kept as a check is: asked about first while unasked.
    void sendingMade(const record::SendingEntry& entry);
    // A flashing-light assessment was marked. Kept as a check is: asked about first while unasked.
    void assessmentMade(const record::AssessmentEntry& entry);
    // A run of the signal meanings drill ended with `answers`, begun at `answeredAt` (ISO-8601 UTC). Kept as a check
    // is.
    void signalAnswersMade(const std::string& answeredAt, const std::vector<trainer::SignalAnswer>& answers);

    // Runs `query` on the record's worker with the record, after every write and read asked for before it (a write
    // waiting for another program's lock excepted), then `answer` on the window's thread. While the learner does not
    // keep their results (consent Keep) the record is not read: `query` never runs and `answer` runs at once. This is
    // the one place that decides whether the record is read; an exception escaping `query` goes to the default error
    // handler on the window's thread, and `answer` still runs.
    void read(std::function<void(record::RecordStore&)> query, std::function<void()> answer);

    // What the record holds of the checks made before now (the misses of the last 7 days), or nothing when not
    // keeping, given to `answer` on the window's thread.
    void readHistory(std::function<void(trainer::History)> answer);
    // What the record says of each character, for instant copy's weights, or nothing when not keeping.
    void readCharacterScores(std::function<void(std::vector<trainer::CharacterScore>)> answer);

    // Checks and sending sessions made but not yet in the record: in flight, or waiting for another program's lock.
    std::size_t unwritten() const { return m_writes.size(); }

    // The program ends: waits for the write in flight; when some are still unwritten, tells the learner once how many
    // and where (through the notice, a modal box unless set), then tries them once more.
    void closing();
    void setExitNotice(std::function<void(const QString&)> notice) { m_exitNotice = std::move(notice); }

    // The question open (the first check's, or the offer to delete), or null.
    QMessageBox* question() const { return m_question; }

private:
    void ask();
    void answer(Consent consent);
    void offerToDelete();
    void writeConsent(Consent consent);
    void keep(const record::CheckEntry& entry, bool replacesLast);

    // What a write does: a check (added, or in place of the last), a sending session, an assessment, a run of the
    // signal drill, or erasing the record.
    struct CheckWrite {
        record::CheckEntry entry;
        bool replacesLast = false;
    };
    struct SignalAnswers {
        std::string answeredAt;
        std::vector<trainer::SignalAnswer> answers;
    };
    struct Erase {};
    using Write = std::variant<CheckWrite, record::SendingEntry, record::AssessmentEntry, SignalAnswers, Erase>;
    // A sending session, an assessment or a drill's answers: written as soon as the learner agreed.
    void made(Write write);
    void queue(Write write);
    // How the job on the worker ended, filled in there and read on the window's thread once it has ended.
    struct Outcome {
        bool write = false;
        bool ended = false;              // the work ran to its end (else it was abandoned before it began)
        std::optional<std::int64_t> id;  // a check's, once written
        bool busy = false;
        std::exception_ptr error;
    };
    struct Read {
        std::function<void(record::RecordStore&)> query;
        std::function<void()> answer;
    };
    // Starts the next job when none is in flight: the oldest write unless they wait for the lock, else the oldest
    // read.
    void pump();
    // The job in flight has ended (its end ran, or the worker was finished): takes its outcome.
    void settle(const Outcome& outcome, std::function<void()> answer);
    std::function<void()> writeWork(const Write& write, const std::shared_ptr<Outcome>& outcome);
    void retry();

    Settings& m_settings;
    toolkit::Worker& m_worker;
    QString m_folder;
    std::unique_ptr<record::RecordStore> m_store;  // used only by the work on m_worker
    Consent m_consent = Consent::Unasked;
    QAction* m_keepAction;
    QPointer<QMessageBox> m_question;
    std::vector<std::pair<record::CheckEntry, bool>> m_waiting;  // checked while the question is open
    std::vector<Write> m_waitingWrites;  // the other writes made while the question is open, in order
    std::optional<std::int64_t> m_lastId;

    std::deque<Write> m_writes;  // not yet written, oldest first; the first is in flight while m_inFlight is a write
    std::deque<Read> m_reads;
    std::shared_ptr<Outcome> m_inFlight;  // the job on the worker, or null
    bool m_held = false;  // the writes wait for another program's lock, until the retry timer or the next write
    toolkit::Millis m_retryDelay = kFirstRetry;
    toolkit::Timer m_retry;
    std::function<void(const QString&)> m_exitNotice;
};

}  // namespace ui
