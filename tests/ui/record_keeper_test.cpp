// Keeping the results: asked once, nothing written before Keep, the answer kept beside the record, and turning it off
// offering to delete the record.
#include "ui/session/record_keeper.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>
#include <deque>

#include "support/small_disk.h"
#include "toolkit/errors.h"
#include "toolkit/qt/thread_worker.h"
#include "toolkit/timer.h"
#include "ui/session/settings.h"
#include "ui/wiring/program.h"

namespace {

using Consent = ui::RecordKeeper::Consent;

// Scores `typed` against `sent` with the trainer's own checker, then sets a fixed start time. That
// date is more than a week old, which the empty recentMisses further down relies on.
record::CheckEntry entryOf(std::u32string_view sent, std::u32string_view typed) {
    record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(sent, typed));
    entry.startedAt = "2024-05-01T12:00:00Z";
    return entry;
}

// Matches the button by its exact text. The asserts end this helper but not the calling test,
// which runs on after a failure here.
void press(QMessageBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    FAIL() << "no button " << text.toStdString();
}

class RecordKeeperTest : public ::testing::Test {
protected:
    QString folder() const { return m_temporary.filePath(QStringLiteral("blinkora")); }
    QString recordPath() const { return folder() + QStringLiteral("/record.sqlite"); }
    // Opens the record file anew at each call, so the count is what reached the disk and not what
    // a keeper holds in memory.
    std::size_t checksKept() const { return record::RecordStore(recordPath().toStdString()).checks().size(); }

    QTemporaryDir m_temporary;
    ui::Settings m_settings{QString()};  // remembers nothing
    toolkit::VirtualScheduler m_scheduler;
};

TEST_F(RecordKeeperTest, TheFirstCheckAsksOnceAndNothingIsWrittenBeforeKeep) {
    ui::RecordKeeper keeper(m_settings, recordPath(), m_scheduler);
    EXPECT_EQ(keeper.question(), nullptr);
    keeper.checkMade(entryOf(U"abc", U"abc"), false);
    QMessageBox* question = keeper.question();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().startsWith(QStringLiteral("Keep your results and your settings on this computer")));
    EXPECT_EQ(question->defaultButton()->text(), QStringLiteral("Keep"));
    EXPECT_FALSE(question->isModal()) << "the question does not hold up the lamp";
    EXPECT_TRUE(question->windowFlags() & Qt::WindowStaysOnTopHint) << "above the panel, which stays on top";
    keeper.checkMade(entryOf(U"abc def", U"abc dex"), true);  // the same text, further on
    keeper.checkMade(entryOf(U"kmk", U"kmk"), false);
    EXPECT_EQ(keeper.question(), question) << "asked once";
    EXPECT_FALSE(QDir(folder()).exists()) << "no folder before the answer";

    QTest::keyClick(question, Qt::Key_Return);  // Keep, the default
    EXPECT_EQ(keeper.consent(), Consent::Keep);
    EXPECT_TRUE(keeper.keepAction()->isChecked());
    EXPECT_EQ(checksKept(), 2u) << "the checks made while asking, the one that covers another counted once";
    keeper.checkMade(entryOf(U"paris", U"parks"), false);
    EXPECT_EQ(keeper.question(), nullptr);
    EXPECT_EQ(checksKept(), 3u);

    ui::RecordKeeper nextRun(m_settings, recordPath(), m_scheduler);
    EXPECT_EQ(nextRun.consent(), Consent::Keep);
    std::optional<std::size_t> misses;
    nextRun.readHistory([&misses](trainer::History history) { misses = history.recentMisses.size(); });
    EXPECT_EQ(misses, 0u) << "older than a week";
    nextRun.checkMade(entryOf(U"abc", U"abc"), false);
    EXPECT_EQ(nextRun.question(), nullptr);
    EXPECT_EQ(checksKept(), 4u);
}

TEST_F(RecordKeeperTest, NotNowWritesNothing) {
    ui::RecordKeeper keeper(m_settings, recordPath(), m_scheduler);
    keeper.checkMade(entryOf(U"abc", U"abc"), false);
    press(keeper.question(), QStringLiteral("Not now"));
    keeper.checkMade(entryOf(U"abc", U"abd"), false);
    EXPECT_EQ(keeper.question(), nullptr) << "not asked again in this run";
    EXPECT_EQ(keeper.consent(), Consent::NotNow);
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(RecordKeeperTest, TurningKeepingOffOffersToDeleteTheRecord) {
    struct Case {
        const char* name;
        QString button;
        bool recordLeft;
    };
    for (const Case& c : {Case{"delete", QStringLiteral("Delete"), false},
                          Case{"keep the file", QStringLiteral("Keep the file"), true}}) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        ui::RecordKeeper keeper(m_settings, recordPath(), m_scheduler);
        keeper.keepAction()->trigger();  // on from the menu: no question
        EXPECT_EQ(keeper.consent(), Consent::Keep);
        keeper.checkMade(entryOf(U"abc", U"abc"), false);
        ASSERT_EQ(checksKept(), 1u);
        keeper.keepAction()->trigger();  // off
        EXPECT_EQ(keeper.consent(), Consent::NotNow);
        press(keeper.question(), c.button);
        EXPECT_EQ(QFileInfo::exists(recordPath()), c.recordLeft);
        EXPECT_EQ(ui::RecordKeeper(m_settings, recordPath(), m_scheduler).consent(), Consent::NotNow)
            << "the answer is kept";
    }
}

// The record is read and written only while the learner keeps their results: without Keep, Progress shows nothing,
// instant copy weighs no character, the trainer starts from no history, and nothing more is written, though the file
// holds earlier results.
TEST_F(RecordKeeperTest, WithoutKeepNothingReadsOrWritesTheRecord) {
    struct Case {
        const char* name;
        const char* consent;  // the consent file's text; nothing: never asked
        bool keeping;
    };
    const Case cases[] = {{"never asked", nullptr, false}, {"not now", "not now\n", false}, {"keep", "keep\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        {
            record::RecordStore earlier(recordPath().toStdString());
            record::CheckEntry check = entryOf(U"kmkm", U"kkkm");
            check.startedAt = record::isoUtc(std::chrono::system_clock::now() - std::chrono::hours(1));
            check.lesson = 3;
            earlier.add(check);
            earlier.addSending({check.startedAt, U"km", U"km", 12, 1.0, "practice", {}});
        }
        if (c.consent) {
            QFile consent(QDir(folder()).filePath(QStringLiteral("consent")));
            ASSERT_TRUE(consent.open(QIODevice::WriteOnly));
            consent.write(c.consent);
        }

        toolkit::VirtualScheduler scheduler;
        ui::Program program(scheduler, toolkit::inlineWorker(), QString(), recordPath());
        ui::RecordKeeper& keeper = program.recordKeeper;
        program.progressWindow.refresh();
        EXPECT_EQ(program.progressWindow.showingEmpty(), !c.keeping);
        std::optional<std::size_t> scored;
        keeper.readCharacterScores([&](std::vector<trainer::CharacterScore> scores) { scored = scores.size(); });
        EXPECT_EQ(scored, c.keeping ? 2u : 0u);  // k and m
        EXPECT_EQ(program.session.training().currentLesson(), c.keeping ? 3 : 1);
        EXPECT_EQ(program.session.training().record().weakCharacters(), c.keeping ? U"m" : U"");

        keeper.checkMade(entryOf(U"abc", U"abd"), false);
        keeper.sendingMade(
            {record::isoUtc(std::chrono::system_clock::now()), std::nullopt, U"e", 12, {}, "practice", {}});
        delete keeper.question();  // never answered
        record::RecordStore file(recordPath().toStdString());
        EXPECT_EQ(file.checks().size(), c.keeping ? 2u : 1u);
        EXPECT_EQ(file.sendings().size(), c.keeping ? 2u : 1u);
    }
}

// The user's folders for one test: $XDG_CONFIG_HOME and $XDG_DATA_HOME in a temporary folder, put back after.
class UserFolders {
public:
    UserFolders() : m_config(qgetenv("XDG_CONFIG_HOME")), m_data(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    }
    ~UserFolders() {
        putBack("XDG_CONFIG_HOME", m_config);
        putBack("XDG_DATA_HOME", m_data);
    }
    QString path(const char* name) const { return m_home.filePath(QString::fromUtf8(name)); }
    bool empty() const { return QDir(m_home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

private:
    static void putBack(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QByteArray m_config;
    QByteArray m_data;
    QTemporaryDir m_home;
};

bool showsFirstRunLine(const ui::Program& program) {
    return program.lampWindow.findChild<QLabel*>(QStringLiteral("firstRunLine")) != nullptr;
}

// One agreement keeps both: a learner who answers the first check's question with Keep and sets 15/8 WPM finds that
// speed and their results after a restart, with no first-run line; "Not now" writes nothing at all. Each menu item
// then turns its own half off alone.
TEST(OneAgreement, KeepKeepsResultsAndSettingsAndNotNowWritesNothing) {
    struct Case {
        const char* name;
        QString button;
        bool kept;
    };
    for (const Case& c :
         {Case{"keep", QStringLiteral("Keep"), true}, Case{"not now", QStringLiteral("Not now"), false}}) {
        SCOPED_TRACE(c.name);
        UserFolders folders;
        const QString settingsFile = ui::Settings::userFilePath();
        const QString recordFile = QString::fromStdString(record::RecordStore::userFilePath());
        ASSERT_EQ(settingsFile, folders.path("config/blinkora/blinkora.conf"));
        ASSERT_EQ(recordFile, folders.path("data/blinkora/record.sqlite"));
        toolkit::VirtualScheduler scheduler;
        {
            ui::Program program(scheduler, toolkit::inlineWorker(), settingsFile, recordFile);
            EXPECT_TRUE(showsFirstRunLine(program));
            program.wpmDialog.open({20, 20});
            program.wpmDialog.findChild<QLineEdit*>(QStringLiteral("characterWpmField"))->setText(QStringLiteral("15"));
            program.wpmDialog.findChild<QLineEdit*>(QStringLiteral("effectiveWpmField"))->setText(QStringLiteral("8"));
            QTest::keyClick(&program.wpmDialog, Qt::Key_Return);
            ASSERT_EQ(program.session.wpmSetting(), (engine::WpmSetting{15, 8}));
            program.recordKeeper.checkMade(entryOf(U"abc", U"abc"), false);
            EXPECT_TRUE(folders.empty()) << "nothing written before the answer";
            press(program.recordKeeper.question(), c.button);
            EXPECT_EQ(program.settings.remembering(), c.kept);
            EXPECT_EQ(program.controlPanel.findChild<QAction*>(QStringLiteral("rememberSettingsAction"))->isChecked(),
                      c.kept);
        }
        if (!c.kept) {
            EXPECT_TRUE(folders.empty()) << "Not now writes nothing at all";
            continue;
        }

        ui::Program nextRun(scheduler, toolkit::inlineWorker(), settingsFile, recordFile);
        EXPECT_EQ(nextRun.session.wpmSetting(), (engine::WpmSetting{15, 8}));
        EXPECT_FALSE(showsFirstRunLine(nextRun));
        EXPECT_EQ(nextRun.recordKeeper.consent(), Consent::Keep);
        EXPECT_EQ(record::RecordStore(recordFile.toStdString()).checks().size(), 1u);

        nextRun.recordKeeper.keepAction()->trigger();  // Training > Keep my results off
        press(nextRun.recordKeeper.question(), QStringLiteral("Keep the file"));
        EXPECT_EQ(nextRun.recordKeeper.consent(), Consent::NotNow);
        EXPECT_TRUE(nextRun.settings.remembering()) << "the settings are still kept";
        nextRun.recordKeeper.keepAction()->trigger();  // on again from the menu: the settings stay as they are
        nextRun.controlPanel.findChild<QAction*>(QStringLiteral("rememberSettingsAction"))->trigger();  // File: off
        EXPECT_FALSE(QFileInfo::exists(settingsFile));
        EXPECT_EQ(nextRun.recordKeeper.consent(), Consent::Keep) << "the results are still kept";
    }
}

// A worker whose work waits until the test runs it, as the record's thread would take it up later: what the keeper's
// calls leave to it is seen, and the window's thread has done none of it.
class SteppedWorker : public toolkit::Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        m_jobs.push_back({std::move(work), std::move(done)});
    }
    // As a thread's worker: the work in flight ends, its end is dropped.
    void finish() override {
        for (auto& job : std::exchange(m_jobs, {})) job.first();
    }
    std::size_t waiting() const { return m_jobs.size(); }
    // Runs the oldest work and its end; false when none waits.
    bool step() {
        if (m_jobs.empty()) return false;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job.first();
        job.second();
        return true;
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_jobs;
};

// Another program's connection to the record, holding its lock from BEGIN EXCLUSIVE until released.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherProgram() {
        release();
        sqlite3_close(m_db);
    }
    void release() {
        if (m_holding) sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        m_holding = false;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_holding = true;
};

// The learner keeps their results in a record that holds one check already.
class HeldRecord : public RecordKeeperTest {
protected:
    HeldRecord() {
        begin();
        m_before = toolkit::setErrorHandler([this](const std::string& text) { m_errors.push_back(text); });
    }
    // The record with its one check, and the learner's Keep beside it.
    void begin() {
        QDir(folder()).removeRecursively();
        record::RecordStore(recordPath().toStdString()).add(entryOf(U"earlier", U"earlier"));
        QFile consent(QDir(folder()).filePath(QStringLiteral("consent")));
        EXPECT_TRUE(consent.open(QIODevice::WriteOnly));
        consent.write("keep\n");
    }
    ~HeldRecord() override { toolkit::setErrorHandler(m_before); }

    std::vector<toolkit::CodeText> sentKept() const {
        std::vector<toolkit::CodeText> sent;
        for (const auto& check : record::RecordStore(recordPath().toStdString()).checks())
            sent.push_back(check.sentText);
        return sent;
    }

    SteppedWorker m_worker;
    std::vector<std::string> m_errors;
    toolkit::ErrorHandler m_before;
};

// Another program holds the record's lock far longer than the keeper waits: each check is left to the record's worker
// (the call returns having done nothing there), waits in memory in order while the lock is held, tried again at the
// next check and on a timer that backs off, and is written exactly once when the lock frees; a check covering the one
// before takes its place while it waits. No box is shown for the wait.
TEST_F(HeldRecord, AChecksWaitingForAnotherProgramsLockIsKeptOnceWhenItFrees) {
    ui::RecordKeeper keeper(m_settings, recordPath(), m_scheduler, m_worker);
    ASSERT_EQ(keeper.consent(), Consent::Keep);
    OtherProgram other(recordPath());

    keeper.checkMade(entryOf(U"abc", U"abd"), false);
    EXPECT_EQ(m_worker.waiting(), 1u) << "left to the record's worker: the window's thread did not touch the record";
    ASSERT_TRUE(m_worker.step());  // waits kBusyWait there, then gives up
    EXPECT_EQ(keeper.unwritten(), 1u);
    EXPECT_EQ(m_worker.waiting(), 0u) << "nothing tried again before the timer";

    keeper.checkMade(entryOf(U"abc def", U"abd def"),
                     true);                            // the same text, further on: takes the waiting one's place
    keeper.checkMade(entryOf(U"kmk", U"kmk"), false);  // the next write tries the lock again
    EXPECT_EQ(keeper.unwritten(), 2u);
    ASSERT_TRUE(m_worker.step());
    EXPECT_EQ(m_worker.waiting(), 0u) << "the later check waits behind the first";

    // Two tries so far: tried again after 2 s, then 4 s, then 8 s.
    for (const toolkit::Millis delay : {toolkit::Millis(2000), toolkit::Millis(4000), toolkit::Millis(8000)}) {
        SCOPED_TRACE(delay);
        m_scheduler.advance(delay - 1);
        EXPECT_EQ(m_worker.waiting(), 0u);
        m_scheduler.advance(1);
        ASSERT_EQ(m_worker.waiting(), 1u);
        if (delay == 8000) break;
        ASSERT_TRUE(m_worker.step());
    }
    other.release();
    while (m_worker.step()) {
    }
    EXPECT_EQ(keeper.unwritten(), 0u);
    EXPECT_EQ(sentKept(), (std::vector<toolkit::CodeText>{U"earlier", U"abc def", U"kmk"})) << "each once, in order";
    m_scheduler.advance(60'000);
    EXPECT_EQ(m_worker.waiting(), 0u) << "no retry once all are written";
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

// A check still waiting when the program ends: the learner is told once how many and where, then it is tried once
// more, kept when the other program let go meanwhile.
TEST_F(HeldRecord, WhatStillWaitsAtTheEndIsNamedOnceAndTriedOnceMore) {
    struct Case {
        const char* name;
        bool releasedWhileTold;
    };
    for (const Case& c : {Case{"let go while told", true}, Case{"still held", false}}) {
        SCOPED_TRACE(c.name);
        begin();
        auto other = std::make_unique<OtherProgram>(recordPath());
        std::vector<QString> told;
        {
            ui::RecordKeeper keeper(m_settings, recordPath(), m_scheduler, m_worker);
            keeper.setExitNotice([&](const QString& text) {
                told.push_back(text);
                if (c.releasedWhileTold) other->release();
            });
            keeper.checkMade(entryOf(U"abc", U"abc"), false);
            keeper.sendingMade({"2024-05-01T12:00:00Z", std::nullopt, U"e", 12, {}, "practice", {}});
            ASSERT_TRUE(m_worker.step());
            keeper.closing();
            EXPECT_EQ(keeper.unwritten(), c.releasedWhileTold ? 0u : 2u);
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("2 of your results"))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(recordPath())) << told[0].toStdString();
        other.reset();
        EXPECT_EQ(sentKept().size(), c.releasedWhileTold ? 2u : 1u);
        EXPECT_EQ(record::RecordStore(recordPath().toStdString()).sendings().size(), c.releasedWhileTold ? 1u : 0u);
    }
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

// On a thread of its own, as the program runs it: Progress shows "Reading the record..." until its figures come back
// through the event loop, and a check made meanwhile is written from there too.
TEST_F(HeldRecord, OnTheRecordsOwnThreadProgressReadsWhileTheWindowWaitsOnNothing) {
    toolkit::qt::ThreadWorker worker;
    ui::Program program(m_scheduler, toolkit::inlineWorker(), QString(), recordPath(), worker);
    program.progressWindow.refresh();
    EXPECT_TRUE(program.progressWindow.showingReading());
    program.recordKeeper.checkMade(entryOf(U"kmk", U"kmk"), false);
    QTRY_COMPARE(program.recordKeeper.unwritten(), 0u);
    QTRY_VERIFY(!program.progressWindow.showingReading());
    EXPECT_FALSE(program.progressWindow.showingEmpty());
    EXPECT_EQ(sentKept(), (std::vector<toolkit::CodeText>{U"earlier", U"kmk"}));
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

// The answer beside the record that cannot be written leaves the one before and names the file and the real cause:
// a full disk, a parent that is a file, a folder the learner may not write to.
TEST(ConsentNotWritten, AFailedWriteLeavesTheAnswerBeforeAndNamesItsCause) {
    struct Case {
        const char* name;
        const char* cause;
    };
    for (const Case& c :
         {Case{"a full disk", "No space left on device"}, Case{"a file for a folder", "Not a directory"},
          Case{"a folder not ours to write", "Permission denied"}}) {
        SCOPED_TRACE(c.name);
        const std::string_view name = c.name;
        QTemporaryDir home;
        std::optional<testing_support::SmallDisk> disk;
        QString folder = home.filePath(QStringLiteral("blinkora"));
        const char* before = nullptr;  // the answer there before
        if (name == "a full disk") {
            disk.emplace(home.path().toStdString());
            if (!disk->mounted()) continue;
            before = "keep\n";
        } else if (name == "a file for a folder") {
            QFile(home.filePath(QStringLiteral("data"))).open(QIODevice::WriteOnly);
            folder = home.filePath(QStringLiteral("data/blinkora"));
        } else {
            if (!testing_support::permissionsHold()) continue;
            QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QString consentPath = folder + QStringLiteral("/consent");
        if (before) {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile consent(consentPath);
            ASSERT_TRUE(consent.open(QIODevice::WriteOnly));
            consent.write(before);
        }
        if (disk) disk->fill();
        std::vector<std::string> told;
        const toolkit::ErrorHandler handler =
            toolkit::setErrorHandler([&told](const std::string& text) { told.push_back(text); });
        ui::Settings settings{QString()};
        toolkit::VirtualScheduler scheduler;
        {
            ui::RecordKeeper keeper(settings, folder + QStringLiteral("/record.sqlite"), scheduler);
            keeper.keepAction()->trigger();  // off when kept before, else on
            delete keeper.question();
        }
        toolkit::setErrorHandler(handler);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "The answer about keeping your results could not be written to \"" +
                               consentPath.toStdString() + "\": " + c.cause + ".");
        QFile consent(consentPath);
        if (before) {
            ASSERT_TRUE(consent.open(QIODevice::ReadOnly));
            EXPECT_EQ(consent.readAll(), QByteArray(before));
        } else {
            EXPECT_FALSE(consent.exists());
        }
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

}  // namespace
