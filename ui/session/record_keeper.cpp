/*
 * Puts finished results into the training record on a worker, but not before the learner has
 * agreed to it. Until the question is answered, results wait in memory; "Keep" moves them to the
 * write queue, "Not now" drops them. One piece of work is in flight at a time: pump() starts it,
 * settle() takes its outcome, and pump() goes on with the next. Writes go ahead of reads and keep
 * their order, even while another program holds the record. closing() must run before the program
 * ends if writes still refused are to get their last try.
 */
#include "ui/session/record_keeper.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "toolkit/errors.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/saved_file.h"
#include "ui/session/settings.h"

namespace ui {

namespace {

// Lies in the record's own folder, and is read before the setting below: an answer found here
// outranks the flag.
const QString kConsentFile = QStringLiteral("consent");
const QString kNotNowKey = QStringLiteral("record/notNow");
constexpr auto kRecentDays = std::chrono::days(7);

// The program's question box (toolkit/qt/dialogs.h): kept above the windows that stay on top, whose buttons would
// otherwise hide its own.
QMessageBox* openQuestion(const QString& text, const QString& yes, const QString& no) {
    return toolkit::qt::showQuestion(text, yes, no);
}

}  // namespace

RecordKeeper::RecordKeeper(Settings& settings, const QString& recordPath, toolkit::Scheduler& scheduler,
                           toolkit::Worker& worker, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_worker(worker),
      m_keepAction(new QAction(tr("&Keep my results"), this)),
      m_retry(scheduler, [this] { retry(); }) {
    m_keepAction->setObjectName(QStringLiteral("keepResultsAction"));
    m_keepAction->setCheckable(true);
    // Without a path there is no store either: results are dropped unasked, and reads are answered
    // at once with nothing.
    m_keepAction->setEnabled(!recordPath.isEmpty());
    if (!recordPath.isEmpty()) {
        m_folder = QFileInfo(recordPath).absolutePath();
        m_store = std::make_unique<record::RecordStore>(QFile::encodeName(recordPath).toStdString());
        m_store->setBusyWait(kBusyWait);
        QFile consent(QDir(m_folder).filePath(kConsentFile));
        if (consent.open(QIODevice::ReadOnly)) {
            // The text is trimmed because writeConsent() ends it with a line break: "keep\n" is
            // read back as "keep". Any other text counts as no answer.
            const QByteArray text = consent.read(64).trimmed();
            if (text == "keep") m_consent = Consent::Keep;
            if (text == "not now") m_consent = Consent::NotNow;
        }
        if (m_consent == Consent::Unasked && m_settings.flag(kNotNowKey) == true) m_consent = Consent::NotNow;
    }
    m_keepAction->setChecked(m_consent == Consent::Keep);
    // QAction::triggered comes from the learner's choice and not from setChecked(), so the
    // setChecked() in answer() does not lead back here.
    toolkit::qt::connectGuarded(m_keepAction, &QAction::triggered, this, [this](bool on) {
        answer(on ? Consent::Keep : Consent::NotNow);
        if (!on) offerToDelete();
    });
}

RecordKeeper::~RecordKeeper() {
    // Work on the worker holds a bare pointer to m_store, so it has to end before the members are
    // destroyed.
    m_worker.finish();
    delete m_question;
}

void RecordKeeper::checkMade(const record::CheckEntry& entry, bool replacesLast) {
    if (m_store && m_consent == Consent::Keep) {
        keep(entry, replacesLast);
    } else if (m_store && m_consent == Consent::Unasked) {
        // Nothing is written yet, so a check that covers the last one simply takes its place in
        // memory. Checks A, then B covering A, then C leave B and C waiting, both to be added as
        // new entries.
        if (replacesLast && !m_waiting.empty()) {
            m_waiting.back().first = entry;
        } else {
            m_waiting.emplace_back(entry, false);
        }
        if (!m_question) ask();
    }
}

void RecordKeeper::sendingMade(const record::SendingEntry& entry) { made(entry); }

void RecordKeeper::assessmentMade(const record::AssessmentEntry& entry) { made(entry); }

void RecordKeeper::signalAnswersMade(const std::string& answeredAt, const std::vector<trainer::SignalAnswer>& answers) {
    made(SignalAnswers{answeredAt, answers});
}

// The same three ways as checkMade(), for results that never replace an earlier one: queue with
// consent, hold while unasked, drop after "not now".
void RecordKeeper::made(Write write) {
    if (m_store && m_consent == Consent::Keep) {
        queue(std::move(write));
    } else if (m_store && m_consent == Consent::Unasked) {
        m_waitingWrites.push_back(std::move(write));
        if (!m_question) ask();
    }
}

// A check that covers the one before takes its place while that one waits unwritten; once written, it replaces it in
// the record.
void RecordKeeper::keep(const record::CheckEntry& entry, bool replacesLast) {
    // A write in flight stays at the front of m_writes until settle() removes it, so it is also
    // the last one just when the queue holds one. The worker has its own copy by then, and
    // changing the queued entry would not reach the record.
    const bool lastInFlight = m_inFlight && m_inFlight->write && m_writes.size() == 1;
    auto* last = m_writes.empty() || lastInFlight ? nullptr : std::get_if<CheckWrite>(&m_writes.back());
    if (replacesLast && last) {
        // Only the entry changes; replacesLast stays as the waiting write had it. If A was to be
        // added and B covers A, B is added. If A was to replace the written entry 5, B replaces 5.
        last->entry = entry;
    } else {
        m_writes.push_back(CheckWrite{entry, replacesLast});
    }
    m_held = false;  // a new write tries the lock again at once
    pump();
}

void RecordKeeper::queue(Write write) {
    m_writes.push_back(std::move(write));
    m_held = false;
    pump();
}

void RecordKeeper::read(std::function<void(record::RecordStore&)> query, std::function<void()> answer) {
    // Without consent the query is skipped, but the answer is still called, before read() returns,
    // so a caller must be ready for it at once and for an empty result.
    if (!m_store || m_consent != Consent::Keep) {
        toolkit::guarded(answer);
        return;
    }
    m_reads.push_back({std::move(query), std::move(answer)});
    pump();
}

std::function<void()> RecordKeeper::writeWork(const Write& write, const std::shared_ptr<Outcome>& outcome) {
    record::RecordStore* store = m_store.get();
    // Copied here, since the work runs on the worker while m_lastId belongs to this object. The
    // work must therefore be made after the write before it has settled, or a replacement would
    // miss the id that write brings.
    const std::optional<std::int64_t> lastId = m_lastId;
    return [store, write, lastId, outcome] {
        try {
            if (const auto* check = std::get_if<CheckWrite>(&write)) {
                // With no id known, as after a failed write or a "not now", a replacing check is
                // added as a new entry.
                if (check->replacesLast && lastId) {
                    store->replace(*lastId, check->entry);
                    outcome->id = lastId;
                } else {
                    outcome->id = store->add(check->entry);
                }
            } else if (const auto* sending = std::get_if<record::SendingEntry>(&write)) {
                store->addSending(*sending);
            } else if (const auto* assessment = std::get_if<record::AssessmentEntry>(&write)) {
                store->addAssessment(*assessment);
            } else if (const auto* drill = std::get_if<SignalAnswers>(&write)) {
                store->addSignalAnswers(drill->answeredAt, drill->answers);
            } else {
                store->erase();
            }
        } catch (const record::RecordBusy&) {
            outcome->busy = true;
        } catch (...) {
            outcome->error = std::current_exception();
        }
        // Set last, and after a failure too; settle() takes an outcome without it as work that
        // never ran.
        outcome->ended = true;
    };
}

void RecordKeeper::pump() {
    if (m_inFlight) return;
    auto outcome = std::make_shared<Outcome>();
    std::function<void()> work;
    std::function<void()> answer;
    // A write goes first, so a read asked for after a result finds it in the record. While writes
    // are held by a lock, reads go on without them: with write A refused and read R waiting, R
    // runs next and does not see A.
    if (!m_writes.empty() && !m_held) {
        outcome->write = true;
        work = writeWork(m_writes.front(), outcome);
    } else if (!m_reads.empty()) {
        Read next = std::move(m_reads.front());
        m_reads.pop_front();
        record::RecordStore* store = m_store.get();
        work = [store, query = std::move(next.query), outcome] {
            try {
                query(*store);
            } catch (...) {
                outcome->error = std::current_exception();
            }
            outcome->ended = true;
        };
        answer = std::move(next.answer);
    } else {
        return;
    }
    m_inFlight = outcome;
    m_worker.run(std::move(work), [this, outcome, answer] {
        // closing() may have settled this outcome already; its late callback must not settle it
        // twice, which would take another write off the queue.
        if (m_inFlight != outcome) return;
        settle(*outcome, answer);
        pump();
    });
}

void RecordKeeper::settle(const Outcome& outcome, std::function<void()> answer) {
    m_inFlight.reset();
    if (!outcome.ended) return;  // abandoned before it began: a write stays unwritten
    if (outcome.write) {
        if (outcome.busy) {
            // Kept, in order, until the lock frees.
            m_held = true;
            m_retry.setEnabled(false);  // a fresh countdown
            m_retry.setInterval(static_cast<std::uint32_t>(m_retryDelay));
            m_retry.setEnabled(true);
            // Refusals in a row wait longer each time: d, 2d, 4d and so on, up to kLongestRetry. A
            // write that ends in any other way puts the delay back to kFirstRetry.
            m_retryDelay = std::min(2 * m_retryDelay, kLongestRetry);
            return;
        }
        // A write that failed for another reason than the lock is removed as well, so it cannot
        // block those behind it.
        const Write written = std::move(m_writes.front());
        m_writes.pop_front();
        m_retry.setEnabled(false);
        m_retryDelay = kFirstRetry;
        // Empty when the write failed, so that the next replacing check does not overwrite an
        // older entry.
        if (std::holds_alternative<CheckWrite>(written)) m_lastId = outcome.id;
    }
    if (outcome.error) {
        try {
            std::rethrow_exception(outcome.error);
        } catch (...) {
            toolkit::reportCurrentException();
        }
    }
    // A read is answered even when its query failed, with whatever the query had filled in by
    // then.
    if (answer) toolkit::guarded(answer);
}

void RecordKeeper::retry() {
    m_retry.setEnabled(false);
    m_held = false;
    pump();
}

void RecordKeeper::closing() {
    m_worker.finish();
    if (m_inFlight) settle(*m_inFlight, nullptr);  // a read's answer is no longer wanted
    m_reads.clear();
    m_retry.setEnabled(false);
    if (m_writes.empty()) return;
    const QString text =
        tr("%1 of your results could not yet be written to the training record \"%2\": another program holds it. "
           "They are tried once more when you close this box, and lost if it still holds it.")
            .arg(m_writes.size())
            .arg(QString::fromStdString(m_store->path()));
    if (m_exitNotice) {
        m_exitNotice(text);
    } else {
        QMessageBox box(QMessageBox::Warning, toolkit::qt::programName(), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();  // the program's windows are closed: nothing else waits on the event loop
    }
    // Once more, each still on the worker: the program waits for them now, since it ends.
    while (!m_writes.empty()) {
        auto outcome = std::make_shared<Outcome>();
        outcome->write = true;
        m_worker.run(writeWork(m_writes.front(), outcome), [] {});
        m_worker.finish();
        settle(*outcome, nullptr);
        if (outcome->busy || !outcome->ended) break;
    }
    // A refusal in the loop has armed the timer again through settle().
    m_retry.setEnabled(false);
}

void RecordKeeper::ask() {
    m_question = openQuestion(tr("Keep your results and your settings on this computer, to show your progress and "
                                 "to start the next time where you left off?"),
                              tr("Keep"), tr("Not now"));
    m_question->setObjectName(QStringLiteral("keepResultsQuestion"));
    connect(m_question, &QMessageBox::finished, this, [this, box = m_question.data()] {
        // Any ending without the accepting button, closing the box included, counts as "Not now".
        const bool keep = box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
        m_question = nullptr;
        // If answer() throws, setRemembering() is not reached.
        toolkit::guarded([this, keep] {
            answer(keep ? Consent::Keep : Consent::NotNow);
            // One agreement for both: Keep also turns on File > Remember settings, which writes every setting now
            // (after the results' answer, which a settings file that cannot be written leaves standing).
            if (keep) m_settings.setRemembering(true);
        });
    });
}

// Writes already queued under an earlier "keep" are left in m_writes and still reach the record;
// offerToDelete() is what can take them out.
void RecordKeeper::answer(Consent consent) {
    if (consent == m_consent) return;
    m_consent = consent;
    m_keepAction->setChecked(consent == Consent::Keep);
    if (consent == Consent::Keep) {
        m_settings.remove(kNotNowKey);
        writeConsent(consent);
        // Both lists are emptied before they are queued. Checks go in first, then the other
        // results, each list in its own order.
        const auto waiting = std::exchange(m_waiting, {});
        auto waitingWrites = std::exchange(m_waitingWrites, {});
        if (m_store) {
            for (const auto& [entry, replacesLast] : waiting) keep(entry, replacesLast);
            for (Write& write : waitingWrites) queue(std::move(write));
        }
    } else {
        m_waiting.clear();
        m_waitingWrites.clear();
        m_lastId.reset();
        m_settings.setFlag(kNotNowKey, true);
        // A first "not now" writes nothing; a later one is kept beside the record the learner agreed to.
        if (QFileInfo::exists(QDir(m_folder).filePath(kConsentFile))) writeConsent(consent);
    }
}

void RecordKeeper::offerToDelete() {
    // m_store is set here: the one caller is the menu action, which is disabled without a record
    // path.
    if (!QFileInfo::exists(QString::fromStdString(m_store->path()))) return;
    delete m_question;
    m_question = openQuestion(tr("Your results are no longer kept. Delete the results kept so far?"), tr("Delete"),
                              tr("Keep the file"));
    m_question->setObjectName(QStringLiteral("deleteResultsQuestion"));
    connect(m_question, &QMessageBox::finished, this, [this, box = m_question.data()] {
        m_question = nullptr;
        // The box does not hold up the program, so the learner may have turned keeping on again
        // meanwhile; the record is then left alone.
        if (box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole && m_consent != Consent::Keep) {
            // What waits unwritten would go with it.
            if (m_inFlight && m_inFlight->write) {
                // The write in flight must stay at the front for settle() to remove. With A in
                // flight and B and C waiting, the queue becomes A, Erase; the deletion then takes
                // A with it.
                m_writes.erase(m_writes.begin() + 1, m_writes.end());
            } else {
                m_writes.clear();
            }
            m_lastId.reset();
            m_writes.push_back(Erase{});
            m_held = false;
            pump();
        }
    });
}

void RecordKeeper::writeConsent(Consent consent) {
    const QString path = QDir(m_folder).filePath(kConsentFile);
    // Failure is thrown, so callers run this inside a guard that reports it.
    if (const auto cause = toolkit::qt::saveFile(path, consent == Consent::Keep ? "keep\n" : "not now\n")) {
        throw toolkit::Error(tr("The answer about keeping your results could not be written to \"%1\": %2")
                                 .arg(path, *cause)
                                 .toStdString());
    }
}

void RecordKeeper::readHistory(std::function<void(trainer::History)> answer) {
    auto history = std::make_shared<trainer::History>();
    // Counted back from this moment, not from midnight: asked at noon on the 10th, it reaches to
    // noon on the 3rd.
    const std::string since = record::isoUtc(std::chrono::system_clock::now() - kRecentDays);
    // The query fills the shared history on the worker and the answer moves it out afterwards; the
    // shared pointer keeps it alive between the two.
    read([history, since](record::RecordStore& store) { *history = store.history(since); },
         [history, answer = std::move(answer)] { answer(std::move(*history)); });
}

void RecordKeeper::readCharacterScores(std::function<void(std::vector<trainer::CharacterScore>)> answer) {
    auto scores = std::make_shared<std::vector<trainer::CharacterScore>>();
    read(
        [scores](record::RecordStore& store) {
            for (const record::CharacterStats& stats : store.characterStats()) {
                scores->push_back({stats.character, stats.sent, stats.correct, stats.medianRecognitionMs});
            }
        },
        [scores, answer = std::move(answer)] { answer(std::move(*scores)); });
}

}  // namespace ui
