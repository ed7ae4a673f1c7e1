// Keeping the results: asked once, nothing written before Keep, the answer kept beside the record, and turning it off
// offering to delete the record.
#include "ui/session/record_keeper.h"

#include <gtest/gtest.h>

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

#include "toolkit/timer.h"
#include "ui/session/settings.h"
#include "ui/wiring/program.h"

namespace {

using Consent = ui::RecordKeeper::Consent;

record::CheckEntry entryOf(std::u32string_view sent, std::u32string_view typed) {
    record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(sent, typed));
    entry.startedAt = "2024-05-01T12:00:00Z";
    return entry;
}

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

}  // namespace
