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
// The question asks about the results and the settings together: its Keep also turns on "Remember settings"
// (Settings::setRemembering). Training > Keep my results and File > Remember settings each still turn one of them on
// or off alone.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "record/record_store.h"
#include "trainer/instant_copy.h"

class QAction;
class QWidget;

namespace ui {

class Settings;

class RecordKeeper : public QObject {
    Q_OBJECT
public:
    enum class Consent { Unasked, Keep, NotNow };

    // The record kept in `recordPath`; an empty path keeps nothing and never asks (tests of other windows).
    RecordKeeper(Settings& settings, const QString& recordPath, QObject* parent = nullptr);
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

    // What the record holds of the checks made before now (the misses of the last 7 days), or nothing when not
    // keeping.
    trainer::History history();
    // What the record says of each character, for instant copy's weights, or nothing when not keeping.
    std::vector<trainer::CharacterScore> characterScores() const;

    // The record while the learner keeps their results (consent Keep), else null: the one place that decides whether
    // the record is read or written. Progress, instant copy's weights and the trainer's history read it through here,
    // and the checks and sendings kept are written through it.
    record::RecordStore* keptRecord() const { return m_consent == Consent::Keep ? m_store.get() : nullptr; }

    // The question open (the first check's, or the offer to delete), or null.
    QMessageBox* question() const { return m_question; }

private:
    void ask();
    void answer(Consent consent);
    void offerToDelete();
    void writeConsent(Consent consent);
    void keep(record::RecordStore& kept, const record::CheckEntry& entry, bool replacesLast);

    Settings& m_settings;
    QString m_folder;
    std::unique_ptr<record::RecordStore> m_store;
    Consent m_consent = Consent::Unasked;
    QAction* m_keepAction;
    QPointer<QMessageBox> m_question;
    std::vector<std::pair<record::CheckEntry, bool>> m_waiting;  // checked while the question is open
    std::vector<record::SendingEntry> m_waitingSendings;         // ended while the question is open
    std::vector<record::AssessmentEntry> m_waitingAssessments;   // marked while the question is open
    std::vector<std::pair<std::string, std::vector<trainer::SignalAnswer>>> m_waitingSignalAnswers;
    std::optional<std::int64_t> m_lastId;
};

}  // namespace ui
