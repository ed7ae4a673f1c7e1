// The training record's file: what goes in comes back, old files are brought up to date, files that are not ours are
// set aside untouched, a killed writer loses only the check it was writing, and the two views add up as by hand.
#include "record/record_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

#include "record_rows.h"
#include "toolkit/errors.h"

namespace {

using record::CheckEntry;
using record::RecordStore;
using testing_support::rowsOf;

// The comparison figures (characters, edit distance, accuracy) come from trainer::checkCopy, so
// the tests hold real results; the speeds and rhythm are fixed. Two calls with the same arguments
// give equal entries, which lets a test build the expected entry anew instead of keeping the
// first.
CheckEntry entryOf(std::u32string_view sent, std::u32string_view typed, std::optional<int> lesson = std::nullopt,
                   const char* startedAt = "2024-05-01T12:00:00Z") {
    CheckEntry entry = record::entryFromCheck(trainer::checkCopy(sent, typed));
    entry.startedAt = startedAt;
    entry.lesson = lesson;
    // The drill follows the lesson: entryOf(…, 3) gives "lesson", and a call without a lesson
    // gives "typed". A test that needs another pairing sets the fields afterwards.
    entry.drill = lesson ? "lesson" : "typed";
    entry.characterWpm = 20;
    entry.effectiveWpm = 12.5;
    entry.rhythm = "own";
    return entry;
}

// Writes to the file behind the store's back, to make old or foreign files. SQLite creates a
// missing file but not a missing folder, so callers make the folder first. The connection is
// closed before the return, so no lock is left when a store opens the file.
void executeOn(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so it is released with SQLite's own function, which accepts
    // null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives each test its own temporary folder and gathers the messages of the program-wide error
// handler in m_errors. Most tests end by checking that the list is empty, so an upgrade or a
// set-aside that reports something is noticed.
class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // The handler captures this fixture, so it must not outlive it. setErrorHandler hands back
        // the one it replaces, which TearDown puts in place again.
        m_previousHandler = toolkit::setErrorHandler([this](const std::string& text) { m_errors.push_back(text); });
    }
    void TearDown() override { toolkit::setErrorHandler(std::move(m_previousHandler)); }

    // The "blinkora" folder is not made here. Tests that begin with the store leave that to the
    // store; tests that write the file themselves call mkpath first.
    std::string path() const { return m_folder.filePath(QStringLiteral("blinkora/record.sqlite")).toStdString(); }
    // Sorted by name, so "record.sqlite" comes before "record.sqlite.damaged-…". The tests that
    // index into the list rely on this order.
    QStringList filesInFolder() const {
        return QDir(m_folder.filePath(QStringLiteral("blinkora"))).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_folder;
    std::vector<std::string> m_errors;
    toolkit::ErrorHandler m_previousHandler;
};

TEST_F(RecordStoreTest, ChecksComeBackAsTheyWentIn) {
    // The start times rise in the order the checks are added, so the list read back can be
    // compared with this one as it stands.
    std::vector<CheckEntry> entries = {
        entryOf(U"paris paris", U"parks paris", 3),
        entryOf(U"äöå 1?", U"aöå 1", std::nullopt, "2024-05-02T08:00:00Z"),  // a letter of three, one missed
        entryOf(U"kmk", U"kmkx", 1, "2024-05-03T09:30:00Z"),                 // an extra one typed
    };
    // Just one character, the first "a", gets a time, so both a set and an unset recognition time
    // make the round trip.
    entries[0].characters[1].recognitionMs = 420;
    entries[1].rhythm = "standard";
    {
        // The inner scope ends this store before the next one opens, so the comparison below reads
        // from the file and not from anything held in memory.
        RecordStore store(path());
        EXPECT_TRUE(store.checks().empty());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path()))) << "a query creates nothing";
        for (const CheckEntry& entry : entries) store.add(entry);
    }
    RecordStore reopened(path());
    EXPECT_EQ(reopened.checks(), entries);
    // A file the store makes itself starts at the current version, with no step from an older one
    // left to run.
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    EXPECT_TRUE(m_errors.empty());
}

// A replaced check keeps its id and its place in the list. The list stays at two entries, and the
// first check must come through unchanged.
TEST_F(RecordStoreTest, ALaterCheckOfTheSameTextTakesTheEarliersPlace) {
    RecordStore store(path());
    const CheckEntry first = entryOf(U"abc", U"abc");
    store.add(first);
    const std::int64_t id = store.add(entryOf(U"kmk", U"k"));
    // The new check has seven characters where the old one had three. The comparison below covers
    // the characters too, so rows of the old check left behind or new ones not written would show.
    store.replace(id, entryOf(U"kmk mkm", U"kmk mkk"));
    EXPECT_EQ(store.checks(), (std::vector<CheckEntry>{first, entryOf(U"kmk mkm", U"kmk mkk")}));
}

TEST_F(RecordStoreTest, CharactersNotYetCopiedAreNotKept) {
    // With Sending::GoesOn the text is still being sent, so what lies beyond the copy is not yet a
    // miss. Of "paris london" against "parks", just "paris" is kept. The third argument is spelled
    // out because the fourth cannot be given without it.
    const CheckEntry entry = record::entryFromCheck(
        trainer::checkCopy(U"paris london", U"parks", trainer::kMaxChecked, trainer::Sending::GoesOn));
    EXPECT_EQ(entry.sentText, U"paris");
    EXPECT_EQ(entry.copiedText, U"parks");
    ASSERT_EQ(entry.characters.size(), 5u);
    // The "i" was copied as "k" and carries no time. It is the one error in five characters, which
    // gives the accuracy of 4 / 5 = 0.8 below.
    EXPECT_EQ(entry.characters[3], (record::SentCharacter{U'i', U'k', false, std::nullopt}));
    EXPECT_DOUBLE_EQ(entry.accuracy, 0.8);
}

// The tables of a version-1 file, as the first release of the record wrote them.
constexpr const char* kVersionOneTables = R"sql(
        CREATE TABLE checks(id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, lesson INTEGER, char_wpm REAL NOT NULL,
            effective_wpm REAL NOT NULL, rhythm TEXT NOT NULL, sent_text TEXT NOT NULL, copied_text TEXT NOT NULL,
            characters_sent INTEGER NOT NULL, edit_distance INTEGER NOT NULL, accuracy REAL NOT NULL);
        CREATE TABLE sent_characters(check_id INTEGER NOT NULL REFERENCES checks(id), position INTEGER NOT NULL,
            sent TEXT NOT NULL, copied TEXT, correct INTEGER NOT NULL, PRIMARY KEY(check_id, position));
)sql";

// A version-1 file made by hand: no recognition times, no views.
TEST_F(RecordStoreTest, AVersionOneFileIsBroughtUpToDate) {
    QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
    executeOn(path(), kVersionOneTables);
    // The figures agree with the rows: "km" copied as "kk" is one error in two characters, so the
    // edit distance is 1 and the accuracy 0.5. The version is set last, once the content is there.
    executeOn(path(), R"sql(
        INSERT INTO checks VALUES (7, '2024-01-02T10:00:00Z', 2, 18, 10, 'own', 'km', 'kk', 2, 1, 0.5);
        INSERT INTO sent_characters VALUES (7, 0, 'k', 'k', 1), (7, 1, 'm', 'k', 0);
        PRAGMA user_version = 1;
    )sql");
    RecordStore store(path());
    ASSERT_EQ(store.checks().size(), 1u);
    // The old table had no column for recognition times, so the upgraded characters must read as
    // untimed, not as zero milliseconds.
    EXPECT_EQ(store.checks()[0].characters, (std::vector<record::SentCharacter>{{U'k', U'k', true, std::nullopt},
                                                                                {U'm', U'k', false, std::nullopt}}));
    // Written after the upgrade, so the views below have to join an old check and a new one.
    store.add(entryOf(U"m", U"m", 2, "2024-01-03T10:00:00Z"));
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    EXPECT_EQ(rowsOf(path(), "SELECT started_at, lesson, sent_text, copied_text, accuracy FROM check_summary"),
              (std::vector<std::string>{"2024-01-02T10:00:00Z|2|km|kk|0.5", "2024-01-03T10:00:00Z|2|m|m|1.0"}));
    // "m" was sent twice: wrong in the old check and right in the new one, hence 2 sent and 1
    // correct. Neither character was timed, so both medians are null.
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM character_stats"), (std::vector<std::string>{"k|1|1|null", "m|2|1|null"}));
    EXPECT_TRUE(m_errors.empty());
}

// A version-4 file as the record wrote it before it kept the drill of each check: a check made while the drill
// builder named a lesson was kept under it, whatever was sent.
constexpr const char* kVersionFourObjects = R"sql(
        ALTER TABLE sent_characters ADD COLUMN recognition_ms INTEGER;
        CREATE INDEX checks_by_start ON checks(started_at);
        CREATE VIEW check_summary AS SELECT started_at, lesson, char_wpm, effective_wpm, sent_text, copied_text, accuracy
            FROM checks ORDER BY started_at, id;
        CREATE INDEX characters_by_sent ON sent_characters(sent, copied, correct);
        CREATE INDEX timed_characters ON sent_characters(sent, recognition_ms) WHERE recognition_ms IS NOT NULL;
        CREATE VIEW character_stats AS SELECT sent AS character, COUNT(*) AS sent, SUM(correct) AS correct,
            NULL AS median_recognition_ms FROM sent_characters GROUP BY sent;
        CREATE TABLE sending_sessions(id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, target_text TEXT,
            decoded_text TEXT NOT NULL, char_wpm REAL NOT NULL, accuracy REAL, kind TEXT NOT NULL);
        CREATE TABLE sending_elements(session_id INTEGER NOT NULL, position INTEGER NOT NULL, kind TEXT NOT NULL,
            actual_ms INTEGER NOT NULL, ideal_ms REAL NOT NULL, PRIMARY KEY(session_id, position));
        CREATE INDEX sending_by_start ON sending_sessions(started_at);
        CREATE VIEW sending_summary AS SELECT started_at, target_text, decoded_text, char_wpm, accuracy
            FROM sending_sessions ORDER BY started_at, id;
)sql";

// A check of lesson 12's drill ("kmuresnaptlwi"): 20 groups "kmiai ", 120 characters, the "i" of the first six
// groups miscopied: 95 % over 120 characters, but its new character "i" right 34 times of 40.
std::string lessonTwelveRows() {
    std::string sent;
    for (int group = 0; group < 20; ++group) sent += "kmiai ";
    // The figures match the character rows made below: 6 errors in 120 characters leave 114 right,
    // and 114 / 120 = 0.95.
    std::string rows = "INSERT INTO checks VALUES (1, '2024-01-01T10:00:00Z', 12, 18, 10, 'own', '" + sent + "', '" +
                       sent + "', 120, 6, 0.95);\nINSERT INTO sent_characters VALUES ";
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Position 2 of each group of six is its first "i"; the second, at position 4, stays
        // right. The group number i / 6 runs from 0 to 5 for the errors, so they fall at 2, 8, 14,
        // 20, 26 and 32.
        const bool wrong = i % 6 == 2 && i / 6 < 6;
        // Six values for each character, the last being recognition_ms. That column is added by
        // kVersionFourObjects, so these rows fit only after it has run.
        rows += std::string(i > 0 ? ", " : "") + "(1, " + std::to_string(i) + ", '" + sent[i] + "', '" +
                (wrong ? 'l' : sent[i]) + "', " + (wrong ? "0" : "1") + ", NULL)";
    }
    return rows + ";";
}

// The checks kept under a lesson are decided again by what they show; every figure stays.
TEST_F(RecordStoreTest, AVersionFourFilesLessonsAreDecidedAgainByWhatWasSent) {
    QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
    // The order matters: the version-4 objects alter and index the version-1 tables, and the rows
    // after them use the added column.
    executeOn(path(), kVersionOneTables);
    executeOn(path(), kVersionFourObjects);
    executeOn(path(), lessonTwelveRows().c_str());
    // Four checks that must not stay under a lesson: one kept under lesson 1 that sent an "x", a
    // single timed character without a lesson, a longer text without a lesson, and one under
    // lesson 99. The expected rows below show them as "other", "instant", "other" and "other".
    executeOn(path(), R"sql(
        INSERT INTO checks VALUES (2, '2024-01-02T10:00:00Z', 1, 18, 10, 'own', 'kx mk', 'kx mk', 5, 0, 1.0);
        INSERT INTO checks VALUES (3, '2024-01-03T10:00:00Z', NULL, 18, 10, 'own', 'k', 'k', 1, 0, 1.0);
        INSERT INTO sent_characters VALUES (3, 0, 'k', 'k', 1, 300);
        INSERT INTO checks VALUES (4, '2024-01-04T10:00:00Z', NULL, 18, 10, 'own', 'abc', 'abd', 3, 1, 0.667);
        INSERT INTO checks VALUES (5, '2024-01-05T10:00:00Z', 99, 18, 10, 'own', 'k', 'k', 1, 0, 1.0);
        PRAGMA user_version = 4;
    )sql");
    RecordStore store(path());
    // The start lies before every check in the file, so a check missing from the history was left
    // out for its lesson and not for its date.
    const std::vector<trainer::LessonCheck> lessons = store.history("2024-01-01T00:00:00Z").lessonChecks;
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    EXPECT_EQ(rowsOf(path(), "SELECT id, lesson, drill, characters_sent, edit_distance, accuracy FROM checks"),
              (std::vector<std::string>{"1|12|lesson|120|6|0.95", "2|null|other|5|0|1.0", "3|null|instant|1|0|1.0",
                                        "4|null|other|3|1|0.667", "5|null|other|1|0|1.0"}));
    // 120 characters of the first check and one of the third. Deciding the lessons again neither
    // adds nor drops a character row.
    EXPECT_EQ(rowsOf(path(), "SELECT COUNT(*) FROM sent_characters"), std::vector<std::string>{"121"});
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].lesson, 12);
    // Two "i" in each of 20 groups make 40 sent, and the six miscopied ones leave 34 correct.
    EXPECT_EQ(lessons[0].characters.at(U'i'), (trainer::CharacterCount{40, 34}));
    EXPECT_EQ(trainer::placeOf(lessons).currentLesson, 12) << "the i was copied right 85 % of the times";
    EXPECT_TRUE(m_errors.empty());
}

// The key is left at its default, and a test that needs another sets it afterwards. The ideal
// length of 300.5 shows whether a fraction survives the round trip, while the actual lengths are
// whole milliseconds.
record::SendingEntry sendingOf(const char* startedAt, std::optional<std::u32string> target, std::u32string decoded,
                               double wpm, std::optional<double> accuracy) {
    record::SendingEntry entry{startedAt, std::move(target), std::move(decoded), wpm, accuracy, "practice", {}};
    entry.elements = {{"dot", 98, 100}, {"element_gap", 104, 100}, {"dash", 310, 300.5}, {"word_gap", 690, 700}};
    return entry;
}

TEST_F(RecordStoreTest, SendingSessionsComeBackAsTheyWentIn) {
    // The second session takes the other branch wherever it can: no target, no accuracy, no
    // elements, another kind and another key. Its text also holds letters outside ASCII.
    std::vector<record::SendingEntry> sessions = {
        sendingOf("2024-05-01T12:00:00Z", U"paris paris", U"paris parks", 12.2, 0.909),
        sendingOf("2024-05-01T12:05:00Z", std::nullopt, U"äöå <SK>", 18, std::nullopt),
    };
    sessions[1].kind = "exchange";
    sessions[1].key = "iambic-a";
    sessions[1].elements.clear();
    {
        RecordStore store(path());
        EXPECT_TRUE(store.sendings().empty());
        // A check goes into the same file, so that the counts after reopening show checks and
        // sending sessions being kept apart.
        store.add(entryOf(U"km", U"km"));
        for (const auto& session : sessions) store.addSending(session);
    }
    RecordStore reopened(path());
    EXPECT_EQ(reopened.sendings(), sessions);
    EXPECT_EQ(reopened.checks().size(), 1u);
    // The speed 18 comes back as "18.0" because its column is REAL, and the target and accuracy
    // that were not given are NULL, which rowsOf writes as "null".
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM sending_summary"),
              (std::vector<std::string>{"2024-05-01T12:00:00Z|paris paris|paris parks|12.2|0.909",
                                        "2024-05-01T12:05:00Z|null|äöå <SK>|18.0|null"}));
    EXPECT_TRUE(m_errors.empty());
}

// A version-5 file's sending sessions were all keyed with the straight key; the column then takes the keyer's modes
// and nothing else.
TEST_F(RecordStoreTest, AVersionFiveFilesSendingSessionsWereKeyedStraight) {
    QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
    executeOn(path(), kVersionOneTables);
    executeOn(path(), kVersionFourObjects);
    // Version 5 differs from version 4 here by the drill column alone. The session is inserted
    // without a key, since its table has no such column yet.
    executeOn(path(), R"sql(
        ALTER TABLE checks ADD COLUMN drill TEXT NOT NULL DEFAULT 'other';
        INSERT INTO sending_sessions VALUES (1, '2024-01-03T10:00:00Z', 'km', 'km', 15, 1.0, 'practice');
        PRAGMA user_version = 5;
    )sql");
    RecordStore store(path());
    const std::vector<record::SendingEntry> sendings = store.sendings();
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].key, "straight");
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    // Adding a session with a key after the upgrade shows that the new column also takes values
    // other than the one the old rows were given.
    auto keyed = sendingOf("2024-01-04T10:00:00Z", U"km", U"km", 15, 1.0);
    keyed.key = "iambic-b";
    store.addSending(keyed);
    EXPECT_EQ(rowsOf(path(), "SELECT id, key FROM sending_sessions ORDER BY id"),
              (std::vector<std::string>{"1|straight", "2|iambic-b"}));
    EXPECT_TRUE(m_errors.empty());
    // A value outside the accepted ones must reach the caller as an exception. This comes after
    // the check of m_errors, so that check covers just the upgrade and the accepted session.
    keyed.key = "paddle";
    EXPECT_THROW(store.addSending(keyed), toolkit::Error);
}

// A version-2 file as the record wrote it before its indexes for the Progress window and before sending sessions.
TEST_F(RecordStoreTest, AVersionTwoFileIsBroughtUpToDateAndKeepsSendingSessions) {
    QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
    executeOn(path(), kVersionOneTables);
    // One character is timed and the other is not. The old character_stats view gives NULL for
    // each median, whatever the rows hold.
    executeOn(path(), R"sql(
        ALTER TABLE sent_characters ADD COLUMN recognition_ms INTEGER;
        CREATE INDEX checks_by_start ON checks(started_at);
        CREATE VIEW check_summary AS SELECT started_at, lesson, char_wpm, effective_wpm, sent_text, copied_text, accuracy
            FROM checks ORDER BY started_at, id;
        CREATE VIEW character_stats AS SELECT sent AS character, COUNT(*) AS sent, SUM(correct) AS correct,
            NULL AS median_recognition_ms FROM sent_characters GROUP BY sent;
        INSERT INTO checks VALUES (7, '2024-01-02T10:00:00Z', 2, 18, 10, 'own', 'km', 'kk', 2, 1, 0.5);
        INSERT INTO sent_characters VALUES (7, 0, 'k', 'k', 1, 350), (7, 1, 'm', 'k', 0, NULL);
        PRAGMA user_version = 2;
    )sql");
    RecordStore store(path());
    // The file had no table for sending sessions, so the upgrade has to make one before this query
    // can give an empty list.
    EXPECT_TRUE(store.sendings().empty());
    ASSERT_EQ(store.checks().size(), 1u);
    const auto session = sendingOf("2024-01-03T10:00:00Z", U"km", U"km", 15, 1.0);
    store.addSending(session);
    EXPECT_EQ(store.sendings(), std::vector<record::SendingEntry>{session});
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM sending_summary"),
              std::vector<std::string>{"2024-01-03T10:00:00Z|km|km|15.0|1.0"});
    // The median of the single time 350 is 350.0. The old view could not have given it, so this
    // also shows that the view was replaced in the upgrade.
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM character_stats"), (std::vector<std::string>{"k|1|1|350.0", "m|1|0|null"}));
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(RecordStoreTest, AFileThatIsNotOursIsSetAsideUntouched) {
    struct Case {
        const char* name;
        const char* sql;    // makes an SQLite file, or nothing for `bytes`
        const char* bytes;  // the file's content when it is not SQLite
        const char* reason;
    };
    // Each reason must appear in the reported message. The fourth case has a version number the
    // program knows but a checks table of another shape, so the number alone does not decide
    // whether a file is ours.
    const std::vector<Case> cases = {
        {"not SQLite", nullptr, "remember=true\n", "it is not an SQLite database"},
        {"another program's tables", "CREATE TABLE notes(text TEXT)", nullptr, "tables this program does not know"},
        {"a newer version", "CREATE TABLE checks(id INTEGER); PRAGMA user_version = 99", nullptr,
         "a newer version of the program (record version 99)"},
        {"an older version with other tables", "CREATE TABLE checks(id); PRAGMA user_version = 1", nullptr,
         "tables this program does not know"},
        {"a version below the first", "CREATE TABLE checks(id INTEGER); PRAGMA user_version = -1", nullptr,
         "its record version (-1) is not one this program can read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder and an empty error list; otherwise the counts of
        // one message and two files would include those of the case before.
        QDir(m_folder.filePath(QStringLiteral("blinkora"))).removeRecursively();
        QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
        m_errors.clear();
        if (c.sql) {
            executeOn(path(), c.sql);
        } else {
            QFile file(QString::fromStdString(path()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        // The content is read before any store sees the file, to compare byte for byte with the
        // file set aside.
        QFile original(QString::fromStdString(path()));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();

        RecordStore store(path());
        // The check must not be lost with the file: the old one is moved away and this one goes
        // into a new record at the same path.
        store.add(entryOf(U"abc", U"abd"));

        // One message for the whole case, although the store is both opened and written to.
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("could not be used: "), std::string::npos) << m_errors[0];
        EXPECT_NE(m_errors[0].find(c.reason), std::string::npos) << m_errors[0];
        const QStringList files = filesInFolder();
        ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(files[0], QStringLiteral("record.sqlite"));
        EXPECT_TRUE(files[1].startsWith(QStringLiteral("record.sqlite.damaged-")));
        EXPECT_NE(m_errors[0].find(files[1].toStdString()), std::string::npos) << "the message says where it went";
        QFile aside(m_folder.filePath(QStringLiteral("blinkora/") + files[1]));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        // Another store reads the check back, so it is in the new file on disk and not just in the
        // store that took it.
        EXPECT_EQ(RecordStore(path()).checks(), std::vector<CheckEntry>{entryOf(U"abc", U"abd")});
    }
}

// Every page is checked when the record is opened after a write that was not finished (a journal left beside it);
// otherwise damage is found where SQLite meets it.
TEST_F(RecordStoreTest, ADamagedPageIsFoundAndTheFileSetAside) {
    // The two cases take the two ways of finding damage: the full check when a journal is left,
    // and SQLite's own error when a query reads a bad page.
    struct Case {
        const char* name;
        bool journalLeft;
        int firstPage;  // damaged from here, three pages, or to the end
        bool toTheEnd;
    };
    // Pages count from 0 here. The first case overwrites pages 5 to 7, from byte 20480 up to
    // 32768; the second spares page 0, which holds the file header, and overwrites everything
    // after it.
    for (const Case& c : {Case{"after an unfinished write, a few pages", true, 5, false},
                          Case{"after a clean end, every table's pages", false, 1, true}}) {
        SCOPED_TRACE(c.name);
        QDir(m_folder.filePath(QStringLiteral("blinkora"))).removeRecursively();
        m_errors.clear();
        {
            RecordStore store(path());
            const std::u32string text(400, U'k');
            // 25 checks of 400 characters make 10000 character rows, enough to take the file well
            // past the pages damaged below.
            for (int i = 0; i < 25; ++i) store.add(entryOf(text, text));
        }
        QFile file(QString::fromStdString(path()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The damage of the first case ends at page 5 + 3 = 8, so a file larger than eight pages
        // is overwritten within its length and does not grow.
        ASSERT_GT(file.size(), 8 * 4096);
        file.seek(c.firstPage * 4096);  // well inside the tables' pages
        file.write(QByteArray(c.toTheEnd ? static_cast<int>(file.size()) - c.firstPage * 4096 : 3 * 4096, '\x5a'));
        file.close();
        if (c.journalLeft) {
            // Opening the file for writing and closing it leaves an empty journal. Its presence
            // beside the record is what tells of the unfinished write.
            QFile journal(QString::fromStdString(path() + "-journal"));
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        }

        RecordStore store(path());
        // The query gives an empty list instead of failing, and the damage is reported once
        // through the error handler.
        EXPECT_TRUE(store.checks().empty());
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("it is damaged"), std::string::npos) << m_errors[0];
        EXPECT_EQ(filesInFolder().size(), c.journalLeft ? 2 : 1);
        // Nothing was added after the file was set aside, so no new record exists. A plain
        // "record.sqlite" would sort first and fail this line.
        EXPECT_TRUE(filesInFolder()[0].startsWith(QStringLiteral("record.sqlite.damaged-")));
    }
}

TEST_F(RecordStoreTest, AWriterKilledBetweenChecksLosesNothingCommitted) {
    QProcess writer;
    // With the path as its one argument the writer adds checks without end, numbered from 1, and
    // prints each number once the check is added.
    writer.start(QStringLiteral(RECORD_WRITER), {QString::fromStdString(path())});
    ASSERT_TRUE(writer.waitForStarted());
    long committed = 0;
    // Waits for at least 40 numbers, and gives up when no output comes for ten seconds. The inner
    // loop reads whole lines, so a number cut in half is not taken for a smaller one.
    while (committed < 40 && writer.waitForReadyRead(10000)) {
        while (writer.canReadLine()) committed = writer.readLine().trimmed().toLong();
    }
    writer.kill();  // SIGKILL, wherever the writer stands
    // Once the process has ended no more output can come, so the lines still waiting can be read
    // to the last number printed. Without them the count could be too low, and the upper limit
    // below would fail.
    ASSERT_TRUE(writer.waitForFinished());
    while (writer.canReadLine()) committed = writer.readLine().trimmed().toLong();
    ASSERT_GE(committed, 40);

    RecordStore store(path());
    const std::vector<CheckEntry> checks = store.checks();
    EXPECT_TRUE(m_errors.empty());
    // Every committed check, whole; at most the one being written when the kill came besides.
    ASSERT_GE(static_cast<long>(checks.size()), committed);
    ASSERT_LE(static_cast<long>(checks.size()), committed + 1);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // The writer stores check n under lesson n, so the entry at index 0 must have lesson 1. A
        // gap or a changed order would show here even when the count is right.
        EXPECT_EQ(checks[i].lesson, static_cast<int>(i + 1));
        // "paris paris" has 11 characters with its space. Fewer would mean that a check was
        // written without all of its rows.
        EXPECT_EQ(checks[i].characters.size(), 11u);
    }
}

TEST_F(RecordStoreTest, TwoProgramsMakingANewRecordAtOnceBothKeepTheirCheck) {
    // Which writer comes first, and how far the other has got by then, differs from run to run, so
    // the race is tried 30 times, each on a new folder.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        QDir(m_folder.filePath(QStringLiteral("blinkora"))).removeRecursively();
        // Both wait for the same moment, a little after both have started, before opening the record.
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(
                            (std::chrono::system_clock::now() + std::chrono::milliseconds(150)).time_since_epoch())
                            .count();
        QProcess writers[2];
        for (QProcess& writer : writers) {
            // With a time as second argument the writer adds a single check and ends, and its exit
            // code tells whether that check was kept.
            writer.start(QStringLiteral(RECORD_WRITER), {QString::fromStdString(path()), QString::number(at)});
        }
        for (QProcess& writer : writers) {
            ASSERT_TRUE(writer.waitForFinished(20000));
            EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
        }
        EXPECT_EQ(RecordStore(path()).checks().size(), 2u);
        // No second file may remain: one set aside would mean that a writer took the other's
        // half-made record for a foreign or damaged one.
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("record.sqlite")});
    }
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(RecordStoreTest, TheViewsAddUpAsByHand) {
    RecordStore store(path());
    CheckEntry first = entryOf(U"paris", U"parks", 2, "2024-05-01T10:00:00Z");              // i copied as k
    first.characters[0].recognitionMs = 300;                                                // p
    first.characters[1].recognitionMs = 100;                                                // a
    CheckEntry second = entryOf(U"pa pa", U"pa  a", std::nullopt, "2024-05-01T11:00:00Z");  // the second p missed
    second.characters[0].recognitionMs = 500;                                               // p
    second.characters[1].recognitionMs = 200;                                               // a
    second.characters[4].recognitionMs = 400;                                               // a
    store.add(first);
    // Typed as "pa  a" but kept as "pa a", as the summary below shows: the missed "p" leaves no
    // mark in the copied text, just in its character row.
    store.add(second);

    std::vector<std::string> columns;
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM check_summary", &columns),
              (std::vector<std::string>{"2024-05-01T10:00:00Z|2|20.0|12.5|paris|parks|0.8",
                                        "2024-05-01T11:00:00Z|null|20.0|12.5|pa pa|pa a|0.8"}));
    EXPECT_EQ(columns, (std::vector<std::string>{"started_at", "lesson", "char_wpm", "effective_wpm", "sent_text",
                                                 "copied_text", "accuracy"}));
    // rowsOf appends the names to the list, so those of the first view have to go before the
    // second is asked for.
    columns.clear();
    // p: sent 3, right 2, times 300 and 500; a: sent 3, right 3, times 100, 200, 400; i: once wrong.
    EXPECT_EQ(rowsOf(path(), "SELECT * FROM character_stats", &columns),
              (std::vector<std::string>{"a|3|3|200.0", "i|1|0|null", "p|3|2|400.0", "r|1|1|null", "s|1|1|null"}));
    EXPECT_EQ(columns, (std::vector<std::string>{"character", "sent", "correct", "median_recognition_ms"}));
    // The store's own figures must agree with the view. The three times of "a" are 100, 200 and
    // 400, so its median is the middle one, 200.
    EXPECT_EQ(store.characterStats()[0], (record::CharacterStats{U'a', 3, 3, 200.0}));
    // Too short to pass: its characters are not counted for the lesson.
    EXPECT_EQ(store.history("2024-05-01T00:00:00Z").lessonChecks, (std::vector<trainer::LessonCheck>{{2, 5, 1, {}}}));
    // From 10:30 just the second check counts, with its missed "p". From midnight the first comes
    // in too and adds the "i" copied as "k".
    EXPECT_EQ(store.misses("2024-05-01T10:30:00Z"), (std::map<toolkit::Code, std::int64_t>{{U'p', 1}}));
    EXPECT_EQ(store.misses("2024-05-01T00:00:00Z"), (std::map<toolkit::Code, std::int64_t>{{U'i', 1}, {U'p', 1}}));
}

}  // namespace

namespace {

// A version-5 file's checks were read without sight conditions; a check kept under them keeps their description.
TEST_F(RecordStoreTest, AVersionFiveFileReadsWithoutSightConditionsAndLaterChecksKeepTheirs) {
    QDir().mkpath(m_folder.filePath(QStringLiteral("blinkora")));
    executeOn(path(), kVersionOneTables);
    executeOn(path(), kVersionFourObjects);
    // This file has the drill column but none for sight, and the check in it was kept before there
    // was one.
    executeOn(path(), R"sql(
        ALTER TABLE checks ADD COLUMN drill TEXT NOT NULL DEFAULT 'other';
        INSERT INTO checks VALUES (1, '2024-01-02T10:00:00Z', NULL, 18, 10, 'own', 'kx mk', 'kx mk', 5, 0, 1.0, 'typed');
        PRAGMA user_version = 5;
    )sql");
    CheckEntry underSwell = entryOf(U"paris", U"paris", std::nullopt, "2024-01-03T10:00:00Z");
    underSwell.sight = "heavy swell #7";
    {
        RecordStore store(path());
        ASSERT_EQ(store.checks().size(), 1u);
        // Unset, not an empty text: the old check has no description at all.
        EXPECT_EQ(store.checks()[0].sight, std::nullopt);
        store.add(underSwell);
    }
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
    // The upgrade keeps the old check's drill, and the new check takes the next id with its
    // description beside it.
    EXPECT_EQ(rowsOf(path(), "SELECT id, drill, sight FROM checks"),
              (std::vector<std::string>{"1|typed|null", "2|typed|heavy swell #7"}));
    RecordStore reopened(path());
    // The check made under sight conditions is the later one, so it is the last in the list, and
    // it must be equal in every field after reopening.
    EXPECT_EQ(reopened.checks().back(), underSwell);
    EXPECT_TRUE(m_errors.empty());
}

}  // namespace
