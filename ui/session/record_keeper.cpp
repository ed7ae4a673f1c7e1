#include "ui/session/record_keeper.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <chrono>

#include "toolkit/errors.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/session/settings.h"

namespace ui {

namespace {

const QString kConsentFile = QStringLiteral("consent");
const QString kNotNowKey = QStringLiteral("record/notNow");
constexpr auto kRecentDays = std::chrono::days(7);

// The program's question box (toolkit/qt/dialogs.h): kept above the windows that stay on top, whose buttons would
// otherwise hide its own.
QMessageBox* openQuestion(const QString& text, const QString& yes, const QString& no) {
    return toolkit::qt::showQuestion(text, yes, no);
}

}  // namespace

RecordKeeper::RecordKeeper(Settings& settings, const QString& recordPath, QObject* parent)
    : QObject(parent), m_settings(settings), m_keepAction(new QAction(tr("&Keep my results"), this)) {
    m_keepAction->setObjectName(QStringLiteral("keepResultsAction"));
    m_keepAction->setCheckable(true);
    m_keepAction->setEnabled(!recordPath.isEmpty());
    if (!recordPath.isEmpty()) {
        m_folder = QFileInfo(recordPath).absolutePath();
        m_store = std::make_unique<record::RecordStore>(QFile::encodeName(recordPath).toStdString());
        QFile consent(QDir(m_folder).filePath(kConsentFile));
        if (consent.open(QIODevice::ReadOnly)) {
            const QByteArray text = consent.read(64).trimmed();
            if (text == "keep") m_consent = Consent::Keep;
            if (text == "not now") m_consent = Consent::NotNow;
        }
        if (m_consent == Consent::Unasked && m_settings.flag(kNotNowKey) == true) m_consent = Consent::NotNow;
    }
    m_keepAction->setChecked(m_consent == Consent::Keep);
    toolkit::qt::connectGuarded(m_keepAction, &QAction::triggered, this, [this](bool on) {
        answer(on ? Consent::Keep : Consent::NotNow);
        if (!on) offerToDelete();
    });
}

RecordKeeper::~RecordKeeper() { delete m_question; }

void RecordKeeper::checkMade(const record::CheckEntry& entry, bool replacesLast) {
    if (record::RecordStore* kept = keptRecord()) {
        keep(*kept, entry, replacesLast);
    } else if (m_store && m_consent == Consent::Unasked) {
        if (replacesLast && !m_waiting.empty()) {
            m_waiting.back().first = entry;
        } else {
            m_waiting.emplace_back(entry, false);
        }
        if (!m_question) ask();
    }
}

void RecordKeeper::sendingMade(const record::SendingEntry& entry) {
    if (record::RecordStore* kept = keptRecord()) {
        kept->addSending(entry);
    } else if (m_store && m_consent == Consent::Unasked) {
        m_waitingSendings.push_back(entry);
        if (!m_question) ask();
    }
}

void RecordKeeper::assessmentMade(const record::AssessmentEntry& entry) {
    if (record::RecordStore* kept = keptRecord()) {
        kept->addAssessment(entry);
    } else if (m_store && m_consent == Consent::Unasked) {
        m_waitingAssessments.push_back(entry);
        if (!m_question) ask();
    }
}

void RecordKeeper::signalAnswersMade(const std::string& answeredAt, const std::vector<trainer::SignalAnswer>& answers) {
    if (record::RecordStore* kept = keptRecord()) {
        kept->addSignalAnswers(answeredAt, answers);
    } else if (m_store && m_consent == Consent::Unasked) {
        m_waitingSignalAnswers.emplace_back(answeredAt, answers);
        if (!m_question) ask();
    }
}

void RecordKeeper::keep(record::RecordStore& kept, const record::CheckEntry& entry, bool replacesLast) {
    if (replacesLast && m_lastId) {
        kept.replace(*m_lastId, entry);
    } else {
        m_lastId = kept.add(entry);
    }
}

void RecordKeeper::ask() {
    m_question = openQuestion(tr("Keep your results and your settings on this computer, to show your progress and "
                                 "to start the next time where you left off?"),
                              tr("Keep"), tr("Not now"));
    m_question->setObjectName(QStringLiteral("keepResultsQuestion"));
    connect(m_question, &QMessageBox::finished, this, [this, box = m_question.data()] {
        const bool keep = box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
        m_question = nullptr;
        toolkit::guarded([this, keep] {
            answer(keep ? Consent::Keep : Consent::NotNow);
            // One agreement for both: Keep also turns on File > Remember settings, which writes every setting now
            // (after the results' answer, which a settings file that cannot be written leaves standing).
            if (keep) m_settings.setRemembering(true);
        });
    });
}

void RecordKeeper::answer(Consent consent) {
    if (consent == m_consent) return;
    m_consent = consent;
    m_keepAction->setChecked(consent == Consent::Keep);
    if (consent == Consent::Keep) {
        m_settings.remove(kNotNowKey);
        writeConsent(consent);
        const auto waiting = std::exchange(m_waiting, {});
        const auto waitingSendings = std::exchange(m_waitingSendings, {});
        const auto waitingAssessments = std::exchange(m_waitingAssessments, {});
        const auto waitingSignalAnswers = std::exchange(m_waitingSignalAnswers, {});
        if (record::RecordStore* kept = keptRecord()) {
            for (const auto& [entry, replacesLast] : waiting) keep(*kept, entry, replacesLast);
            for (const auto& sending : waitingSendings) kept->addSending(sending);
            for (const auto& assessment : waitingAssessments) kept->addAssessment(assessment);
            for (const auto& [at, answers] : waitingSignalAnswers) kept->addSignalAnswers(at, answers);
        }
    } else {
        m_waiting.clear();
        m_waitingSendings.clear();
        m_waitingAssessments.clear();
        m_waitingSignalAnswers.clear();
        m_lastId.reset();
        m_settings.setFlag(kNotNowKey, true);
        // A first "not now" writes nothing; a later one is kept beside the record the learner agreed to.
        if (QFileInfo::exists(QDir(m_folder).filePath(kConsentFile))) writeConsent(consent);
    }
}

void RecordKeeper::offerToDelete() {
    if (!QFileInfo::exists(QString::fromStdString(m_store->path()))) return;
    delete m_question;
    m_question = openQuestion(tr("Your results are no longer kept. Delete the results kept so far?"), tr("Delete"),
                              tr("Keep the file"));
    m_question->setObjectName(QStringLiteral("deleteResultsQuestion"));
    connect(m_question, &QMessageBox::finished, this, [this, box = m_question.data()] {
        m_question = nullptr;
        if (box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole && m_consent != Consent::Keep) {
            m_store->erase();
        }
    });
}

void RecordKeeper::writeConsent(Consent consent) {
    QDir().mkpath(m_folder);
    QSaveFile file(QDir(m_folder).filePath(kConsentFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(consent == Consent::Keep ? "keep\n" : "not now\n") < 0 ||
        !file.commit()) {
        throw toolkit::Error(tr("The answer about keeping your results could not be written to \"%1\": %2")
                                 .arg(file.fileName(), file.errorString())
                                 .toStdString());
    }
}

trainer::History RecordKeeper::history() {
    record::RecordStore* kept = keptRecord();
    if (!kept) return {};
    return kept->history(record::isoUtc(std::chrono::system_clock::now() - kRecentDays));
}

std::vector<trainer::CharacterScore> RecordKeeper::characterScores() const {
    std::vector<trainer::CharacterScore> scores;
    if (record::RecordStore* kept = keptRecord()) {
        for (const record::CharacterStats& stats : kept->characterStats()) {
            scores.push_back({stats.character, stats.sent, stats.correct, stats.medianRecognitionMs});
        }
    }
    return scores;
}

}  // namespace ui
