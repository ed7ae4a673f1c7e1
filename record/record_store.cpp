/*
 * Keeps the training record in one SQLite file: it opens the file, brings older layouts up step by
 * step, and turns checks, sending sessions, assessments and signal answers into rows and back. A
 * check is written in one transaction with summary tables per day, character, confusion and
 * lesson, so later reads take sums and do not go through the characters again. The connection
 * opens on first use through database(), and a file found damaged or foreign is renamed so that a
 * new one can begin. Two exceptions steer this: Unusable leads to setting the file aside, Failure
 * leaves it where it is. The store also remembers which ids it handed out, so that a check can be
 * replaced after the file was moved away.
 */
#include "record/record_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include "drills/custom_drill.h"
#include "toolkit/errors.h"
#include "toolkit/translation.h"
#include "toolkit/utf8.h"
#include "trainer/learner_place.h"

namespace record {

using toolkit::codesFromUtf8;
using toolkit::utf8FromCodes;

namespace {

namespace fs = std::filesystem;

using toolkit::filled;
using toolkit::translated;

// Step n brings a file of version n to version n + 1; step 0 lays out a new file. A new file goes through every step,
// so the migrations run on each file the program creates.
const char* const kSteps[kCurrentVersion] = {
    R"sql(
CREATE TABLE checks(
    id INTEGER PRIMARY KEY,
    started_at TEXT NOT NULL,
    lesson INTEGER,
    char_wpm REAL NOT NULL,
    effective_wpm REAL NOT NULL,
    rhythm TEXT NOT NULL,
    sent_text TEXT NOT NULL,
    copied_text TEXT NOT NULL,
    characters_sent INTEGER NOT NULL,
    edit_distance INTEGER NOT NULL,
    accuracy REAL NOT NULL);
CREATE TABLE sent_characters(
    check_id INTEGER NOT NULL REFERENCES checks(id),
    position INTEGER NOT NULL,
    sent TEXT NOT NULL,
    copied TEXT,
    correct INTEGER NOT NULL,
    PRIMARY KEY(check_id, position));
)sql",
    R"sql(
ALTER TABLE sent_characters ADD COLUMN recognition_ms INTEGER;
CREATE INDEX checks_by_start ON checks(started_at);
CREATE VIEW check_summary AS
    SELECT started_at, lesson, char_wpm, effective_wpm, sent_text, copied_text, accuracy
    FROM checks ORDER BY started_at, id;
CREATE VIEW character_stats AS
    WITH timed AS (
        SELECT sent, recognition_ms,
               ROW_NUMBER() OVER (PARTITION BY sent ORDER BY recognition_ms) AS rank,
               COUNT(*) OVER (PARTITION BY sent) AS timings
        FROM sent_characters WHERE recognition_ms IS NOT NULL AND sent <> ' '),
    medians AS (
        SELECT sent, AVG(recognition_ms) AS median FROM timed
        WHERE rank IN ((timings + 1) / 2, (timings + 2) / 2) GROUP BY sent)
    SELECT c.sent AS character, COUNT(*) AS sent, SUM(c.correct) AS correct,
           MAX(m.median) AS median_recognition_ms
    FROM sent_characters c LEFT JOIN medians m ON m.sent = c.sent
    WHERE c.sent <> ' '
    GROUP BY c.sent ORDER BY c.sent;
)sql",
    // The characters' counts and copies read from indexes, each character's timings from a partial one: the Progress
    // window opens on a year's record without reading its rows.
    R"sql(
CREATE INDEX characters_by_sent ON sent_characters(sent, copied, correct);
CREATE INDEX timed_characters ON sent_characters(sent, recognition_ms) WHERE recognition_ms IS NOT NULL;
DROP VIEW character_stats;
CREATE VIEW character_stats AS
    WITH counts AS (
        SELECT sent, COUNT(*) AS times_sent, SUM(correct) AS times_correct FROM sent_characters
        WHERE sent <> ' ' GROUP BY sent),
    timed AS (
        SELECT sent, recognition_ms,
               ROW_NUMBER() OVER (PARTITION BY sent ORDER BY recognition_ms) AS rank,
               COUNT(*) OVER (PARTITION BY sent) AS timings
        FROM sent_characters WHERE recognition_ms IS NOT NULL AND sent <> ' '),
    medians AS (
        SELECT sent, AVG(recognition_ms) AS median FROM timed
        WHERE rank IN ((timings + 1) / 2, (timings + 2) / 2) GROUP BY sent)
    SELECT c.sent AS character, c.times_sent AS sent, c.times_correct AS correct, m.median AS median_recognition_ms
    FROM counts c LEFT JOIN medians m ON m.sent = c.sent ORDER BY c.sent;
)sql",
    // The learner's own sending: each session of Sending practice or of an exchange, and each mark and gap keyed.
    R"sql(
CREATE TABLE sending_sessions(
    id INTEGER PRIMARY KEY,
    started_at TEXT NOT NULL,
    target_text TEXT,
    decoded_text TEXT NOT NULL,
    char_wpm REAL NOT NULL,
    accuracy REAL,
    kind TEXT NOT NULL CHECK(kind IN ('practice', 'exchange')));
CREATE TABLE sending_elements(
    session_id INTEGER NOT NULL REFERENCES sending_sessions(id),
    position INTEGER NOT NULL,
    kind TEXT NOT NULL,
    actual_ms INTEGER NOT NULL,
    ideal_ms REAL NOT NULL,
    PRIMARY KEY(session_id, position));
CREATE INDEX sending_by_start ON sending_sessions(started_at);
CREATE VIEW sending_summary AS
    SELECT started_at, target_text, decoded_text, char_wpm, accuracy
    FROM sending_sessions ORDER BY started_at, id;
)sql",
    // The drill each check was made on; redecideLessons then settles which of the earlier checks were a lesson's.
    R"sql(
ALTER TABLE checks ADD COLUMN drill TEXT NOT NULL DEFAULT 'other';
)sql",
    // Summaries kept beside the rows, written in the transaction of each check, so that nothing the program reads at
    // start-up or for the Progress window grows with the record: per day, per character (with each recognition time
    // counted, for the exact median), per confusion, the misses per day and character, and per lesson the checks
    // that decide the learner's place. The indexes that served the old reads go.
    R"sql(
DROP VIEW character_stats;
DROP INDEX characters_by_sent;
DROP INDEX timed_characters;
CREATE INDEX checks_by_lesson ON checks(lesson, started_at, id) WHERE lesson IS NOT NULL;
CREATE TABLE day_totals(
    day TEXT PRIMARY KEY,
    checks INTEGER NOT NULL,
    characters_sent INTEGER NOT NULL,
    edit_distance INTEGER NOT NULL,
    weighted_wpm REAL NOT NULL) WITHOUT ROWID;
CREATE TABLE character_totals(
    character TEXT PRIMARY KEY,
    sent INTEGER NOT NULL,
    correct INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE recognition_times(
    character TEXT NOT NULL,
    recognition_ms INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY(character, recognition_ms)) WITHOUT ROWID;
CREATE TABLE confusion_totals(
    sent TEXT NOT NULL,
    copied TEXT NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY(sent, copied)) WITHOUT ROWID;
CREATE TABLE day_misses(
    day TEXT NOT NULL,
    character TEXT NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY(day, character)) WITHOUT ROWID;
CREATE TABLE lesson_place(
    lesson INTEGER PRIMARY KEY,
    passed_by INTEGER REFERENCES checks(id),
    latest INTEGER NOT NULL REFERENCES checks(id));
CREATE TABLE place_counts(
    check_id INTEGER NOT NULL REFERENCES checks(id),
    character TEXT NOT NULL,
    sent INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    PRIMARY KEY(check_id, character)) WITHOUT ROWID;
INSERT INTO day_totals
    SELECT substr(started_at, 1, 10), COUNT(*), SUM(characters_sent), SUM(edit_distance),
           SUM(effective_wpm * characters_sent)
    FROM checks GROUP BY 1;
INSERT INTO character_totals
    SELECT sent, COUNT(*), SUM(correct) FROM sent_characters WHERE sent <> ' ' GROUP BY sent;
INSERT INTO recognition_times
    SELECT sent, recognition_ms, COUNT(*) FROM sent_characters
    WHERE recognition_ms IS NOT NULL AND sent <> ' ' GROUP BY sent, recognition_ms;
INSERT INTO confusion_totals
    SELECT sent, IFNULL(copied, ''), COUNT(*) FROM sent_characters WHERE sent <> ' ' GROUP BY 1, 2;
INSERT INTO day_misses
    SELECT substr(k.started_at, 1, 10), c.sent, COUNT(*) FROM sent_characters c JOIN checks k ON k.id = c.check_id
    WHERE c.correct = 0 AND c.sent <> ' ' GROUP BY 1, 2;
CREATE VIEW character_stats AS
    WITH running AS (
        SELECT character, recognition_ms, times,
               SUM(times) OVER (PARTITION BY character ORDER BY recognition_ms ROWS UNBOUNDED PRECEDING) AS upto,
               SUM(times) OVER (PARTITION BY character) AS timings
        FROM recognition_times),
    medians AS (
        SELECT character, AVG(recognition_ms) AS median FROM running
        WHERE (timings + 1) / 2 BETWEEN upto - times + 1 AND upto OR (timings + 2) / 2 BETWEEN upto - times + 1 AND upto
        GROUP BY character)
    SELECT c.character AS character, c.sent AS sent, c.correct AS correct, m.median AS median_recognition_ms
    FROM character_totals c LEFT JOIN medians m ON m.character = c.character ORDER BY c.character;
)sql",
    // The key each sending session was keyed with; every earlier session was keyed with the straight key.
    R"sql(
ALTER TABLE sending_sessions ADD COLUMN key TEXT NOT NULL DEFAULT 'straight'
    CHECK(key IN ('straight', 'iambic-a', 'iambic-b'));
)sql",
    // The flashing-light assessments: both parts' points, and every group sent beside what the learner wrote.
    R"sql(
CREATE TABLE assessments(
    id INTEGER PRIMARY KEY,
    started_at TEXT NOT NULL,
    format TEXT NOT NULL CHECK(format IN ('nmc', 'academy', 'custom')),
    char_wpm REAL NOT NULL,
    effective_wpm REAL NOT NULL,
    part_one INTEGER NOT NULL,
    part_one_maximum INTEGER NOT NULL,
    part_two INTEGER NOT NULL,
    part_two_maximum INTEGER NOT NULL,
    pass_percent INTEGER NOT NULL,
    passed INTEGER NOT NULL);
CREATE TABLE assessment_groups(
    assessment_id INTEGER NOT NULL REFERENCES assessments(id),
    part INTEGER NOT NULL CHECK(part IN (1, 2)),
    position INTEGER NOT NULL,
    sent TEXT NOT NULL,
    written TEXT NOT NULL,
    meaning_written TEXT,
    points INTEGER NOT NULL,
    maximum INTEGER NOT NULL,
    marked_by TEXT CHECK(marked_by IN ('program', 'learner')),
    PRIMARY KEY(assessment_id, part, position));
CREATE TABLE signal_answers(
    id INTEGER PRIMARY KEY,
    answered_at TEXT NOT NULL,
    signal TEXT NOT NULL,
    typed TEXT NOT NULL,
    letter_right INTEGER NOT NULL,
    meaning_right INTEGER NOT NULL,
    answer_ms INTEGER);
)sql",
    // The sight conditions each check was read in; the checks before them were read without.
    R"sql(
ALTER TABLE checks ADD COLUMN sight TEXT;
CREATE INDEX checks_by_sight ON checks(sight) WHERE sight IS NOT NULL;
)sql",
};

// Before version 5 every check made while the drill builder named a lesson was kept under it, a drill of mistakes
// and text typed after a lesson too. What a check shows decides again: one kept under a lesson whose sent text holds
// only that lesson's characters (and word breaks) stays the lesson's, drill "lesson"; any other loses its lesson and
// is drill "other". A check without a lesson whose characters have recognition times is an instant-copy run (nothing
// else times them), drill "instant"; the others stay "other". Every figure of every check stays as it was.
void redecideLessons(sqlite3* db);

// What runs after each step's SQL, or nothing.
// Decides each lesson's place summary from its checks.
void placeEveryLesson(sqlite3* db);

// Entry n runs straight after kSteps[n], in the same transaction, so it sees the layout of version
// n + 1 and no later one: redecideLessons works on version 5, placeEveryLesson on version 6. A
// function listed here must not touch a column or table that a later step adds, such as
// checks.sight.
void (*const kAfterSteps[kCurrentVersion])(sqlite3*) = {nullptr,          nullptr, nullptr, nullptr, redecideLessons,
                                                        placeEveryLesson, nullptr, nullptr, nullptr};

// What a file of each version holds, SQLite's own objects left out: "type name" pairs.
std::set<std::string> objectsOf(int version) {
    // layoutNeeded compares this set with the file's own objects for exact equality, so a step
    // that creates or drops a table, index or view has to be matched here, or the files it has
    // brought up are refused at the next opening. Version 0 gives the empty set, which is what a
    // file just created holds.
    std::set<std::string> objects;
    if (version >= 1) objects.insert({"table checks", "table sent_characters"});
    if (version >= 2) objects.insert({"index checks_by_start", "view check_summary", "view character_stats"});
    // These two exist in versions 3 to 5 alone: step 3 creates them and step 6 drops them. The
    // view character_stats is dropped and made again in both steps, so its name stays in the set
    // from version 2 on.
    if (version >= 3 && version < 6) objects.insert({"index characters_by_sent", "index timed_characters"});
    if (version >= 4) {
        objects.insert(
            {"table sending_sessions", "table sending_elements", "index sending_by_start", "view sending_summary"});
    }
    // Versions 5 and 7 have no line of their own because their steps just add columns, and columns
    // are not compared.
    if (version >= 6) {
        objects.insert({"index checks_by_lesson", "table day_totals", "table character_totals",
                        "table recognition_times", "table confusion_totals", "table day_misses", "table lesson_place",
                        "table place_counts"});
    }
    if (version >= 8) objects.insert({"table assessments", "table assessment_groups", "table signal_answers"});
    if (version >= 9) objects.insert("index checks_by_sight");
    return objects;
}

// A file that must be set aside, and why.
struct Unusable {
    // A phrase that setAside puts inside a longer sentence, so it begins in lower case and has no
    // full stop.
    std::string reason;
};

// Owns one prepared statement and turns SQLite's result codes into exceptions, so callers don't
// test results themselves. Parameters are numbered from 1 and columns from 0, as in SQLite's own
// interface.
class Statement {
public:
    // Prepares the first statement of `sql` and no more; text with several statements goes through
    // execute. When preparing fails the constructor throws, and there is nothing to finalize,
    // since SQLite leaves the pointer null on an error.
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        check(sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    // Two copies would finalize the same sqlite3_stmt twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The overloads for std::int64_t and double make a plain int argument ambiguous, which is why
    // callers cast their ints and bools to std::int64_t first. Each bind returns the statement, so
    // that binds can be chained and ended with run().
    Statement& bind(int index, std::int64_t value) { return bound(sqlite3_bind_int64(m_statement, index, value)); }
    Statement& bind(int index, double value) { return bound(sqlite3_bind_double(m_statement, index, value)); }
    Statement& bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the bytes during the call. Callers bind temporaries
        // such as utf8Of(...), which are gone before the statement runs, so a pointer kept without
        // a copy would dangle.
        return bound(
            sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    // An empty optional becomes SQL NULL. The value inside goes to the overload for its own type,
    // so std::optional<double> binds as a double and std::optional<std::string> as text.
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : bound(sqlite3_bind_null(m_statement, index));
    }
    // True while there is a row to read.
    bool step() {
        // SQLITE_DONE is the normal end and is mapped to SQLITE_OK, so that check throws for real
        // errors alone.
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) return true;
        check(result == SQLITE_DONE ? SQLITE_OK : result);
        return false;
    }
    // Runs a statement that returns no rows, ready to be bound and run again.
    void run() {
        // Stepping until no row is left finishes the statement, and the reset then lets the next
        // bind succeed: SQLite refuses to bind to a statement that has been stepped and not reset.
        // The bound values outlast the reset and stay until they are bound anew.
        while (step()) {
        }
        reset();
    }
    void reset() { sqlite3_reset(m_statement); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    // NULL and empty text both come back as an empty string, so a caller to whom the difference
    // matters asks isNull first. The text is fetched before its byte count, because fetching it
    // may convert the value and change its length.
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }

private:
    Statement& bound(int result) {
        check(result);
        return *this;
    }
    // Defined further down, since it needs throwFor, which in turn needs the failure types
    // declared after this class.
    void check(int result) const;

    // Borrowed, not owned: it serves to ask the connection for its error message and its file's
    // path.
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// What went wrong, in the learner's words, when SQLite answered `result` on the record at `path`: the real cause
// (a folder where the file should be, a folder that cannot be written, a full disk) where the file system tells it,
// SQLite's own message otherwise.
std::string causeOf(sqlite3* db, int result, const std::string& path) {
    // SQLite's extended codes carry the primary code in their low byte: SQLITE_IOERR_WRITE is 778,
    // and 778 & 0xff is 10, SQLITE_IOERR. Masking makes the comparisons below work for both kinds
    // of code.
    const int primary = result & 0xff;
    if (primary == SQLITE_FULL) return translated("record", "the disk is full");
    std::error_code error;
    const fs::path file(path);
    // A bare file name has an empty parent path, and the folder to test is then the current one.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (fs::is_directory(file, error)) return translated("record", "it is a folder, not a file");
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_IOERR ||
        primary == SQLITE_AUTH) {
        const bool exists = fs::exists(file, error);
        // The file is looked at before its folder, so a read-only file in a read-only folder is
        // reported as a read-only file.
        if (exists && ::access(path.c_str(), W_OK) != 0) return translated("record", "the file is read-only");
        if (::access(folder.c_str(), W_OK) != 0) {
            // errno is saved at once, because translating and building the message may make calls
            // that overwrite it.
            const int cause = errno;
            return filled(translated("record",
                                     "the folder \"%1\" cannot be written (%2), and the record keeps its "
                                     "journal there while it writes"),
                          {folder.string(), std::strerror(cause)});
        }
    }
    // Reached when the file system explained nothing: SQLite's message is used, with the system's
    // error added when the connection recorded one. Without a connection sqlite3_errstr still
    // gives a general text for the code.
    const int system = db ? sqlite3_system_errno(db) : 0;
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    return system != 0 ? message + " (" + std::strerror(system) + ")" : message;
}

// A failure of the record that is not a reason to set it aside: its cause, and the message for it.
class Failure : public toolkit::Error {
public:
    // The base class is built before the member, so the full sentence is put together from the
    // parameter while it still holds its text; the member initializer then moves that text away.
    Failure(const std::string& path, std::string cause)
        : toolkit::Error(filled(translated("record", "The training record \"%1\" cannot be used: %2"), {path, cause})),
          cause(std::move(cause)) {}
    // Kept apart from the full message so that written() can place the bare cause in a sentence of
    // its own.
    std::string cause;
};

// The path as the connection knows it, or an empty string when there is no connection or it has no
// file name to give.
std::string pathOf(sqlite3* db) {
    const char* name = db ? sqlite3_db_filename(db, "main") : nullptr;
    return name ? name : std::string();
}

// Damage is a reason to set the file aside; any other failure (a full disk, a file another program holds) is an
// error the learner sees, and the file stays as it is.
void throwFor(sqlite3* db, int result, const std::string& path) {
    // The order decides the outcome: the two damage codes leave as Unusable before a Failure is
    // even built, and a held lock leaves as RecordBusy with the Failure's text. written() catches
    // Failure, a type private to this file, so RecordBusy passes through it unchanged and a caller
    // can tell "try again later" from a lasting failure.
    const int primary = result & 0xff;
    if (primary == SQLITE_NOTADB) throw Unusable{translated("record", "it is not an SQLite database")};
    if (primary == SQLITE_CORRUPT) throw Unusable{translated("record", "it is damaged")};
    const Failure failure(path, causeOf(db, result, path));
    // Another program holds the lock: nothing was written, and the same call may be made again later.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw RecordBusy(failure.what());
    throw failure;
}

// For calls on a connection that is already open, which can tell its own path; open() passes the
// path itself, since a connection that failed to open may not know it.
void throwFor(sqlite3* db, int result) { throwFor(db, result, pathOf(db)); }

// The bridge from each Statement call to the exceptions above. SQLITE_ROW and SQLITE_DONE must not
// be passed here, as anything but SQLITE_OK throws; step() deals with both beforehand.
void Statement::check(int result) const {
    if (result != SQLITE_OK) throwFor(m_db, result);
}

// sqlite3_exec runs every statement in the text in turn and stops at the first that fails, which
// the multi-statement migration steps need. Undoing the statements that did run is left to the
// transaction around the call.
void execute(sqlite3* db, const char* sql) {
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) throwFor(db, result);
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so another program holding it shows up here,
    // before any work is done, and not at the first write halfway through. If BEGIN throws, the
    // destructor does not run and nothing is rolled back.
    explicit Transaction(sqlite3* db) : m_db(db) { execute(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        // The result is ignored because a destructor must not throw, and this one often runs while
        // another exception is already on its way.
        if (m_db) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        // m_db is cleared after COMMIT has succeeded. If COMMIT throws, the pointer is still set
        // and the destructor rolls back.
        execute(m_db, "COMMIT");
        m_db = nullptr;
    }

private:
    // Null once committed, which tells the destructor there is nothing to undo.
    sqlite3* m_db;
};

void redecideLessons(sqlite3* db) {
    // The ids are gathered first and the rows changed afterwards, so the SELECT is finished and
    // finalized before the UPDATEs touch the column it filters on.
    std::vector<std::int64_t> lessons;
    std::vector<std::int64_t> others;
    {
        Statement rows(db, "SELECT id, lesson, sent_text FROM checks WHERE lesson IS NOT NULL");
        while (rows.step()) {
            const auto lesson = rows.integer(1);
            // A lesson number outside the known range is settled before kochLessonSet is asked, so
            // that function sees valid numbers only. Such a check goes to `others` and loses its
            // lesson.
            bool fromLesson = lesson >= drills::kFirstLesson && lesson <= drills::lastLesson();
            if (fromLesson) {
                const toolkit::CodeText set = drills::kochLessonSet(static_cast<int>(lesson));
                for (const toolkit::Code c : codesFromUtf8(rows.text(2))) {
                    // One character outside the lesson's set is enough to take the check from the
                    // lesson. Spaces are word breaks and are not in question; a check with empty
                    // text keeps its lesson, as nothing speaks against it.
                    if (c != ' ' && set.find(c) == toolkit::CodeText::npos) fromLesson = false;
                }
            }
            (fromLesson ? lessons : others).push_back(rows.integer(0));
        }
    }
    Statement lesson(db, "UPDATE checks SET drill = 'lesson' WHERE id = ?");
    for (const std::int64_t id : lessons) lesson.bind(1, id).run();
    Statement other(db, "UPDATE checks SET lesson = NULL, drill = 'other' WHERE id = ?");
    for (const std::int64_t id : others) other.bind(1, id).run();
    // Must come last: it looks for checks whose lesson is NULL, which includes those that lost
    // their lesson in the loop just above. Such a check with timed characters thus goes from
    // 'other' to 'instant'.
    execute(db,
            "UPDATE checks SET drill = 'instant' WHERE lesson IS NULL AND id IN "
            "(SELECT check_id FROM sent_characters WHERE recognition_ms IS NOT NULL)");
}

std::string utf8Of(toolkit::Code code) { return utf8FromCodes(toolkit::CodeText(1, code)); }

// Takes the first code of the text and gives 0 for empty text, the value this file uses elsewhere
// for "no character".
toolkit::Code codeOf(const std::string& utf8) {
    const toolkit::CodeText codes = codesFromUtf8(utf8);
    return codes.empty() ? 0 : codes.front();
}

// The day of a check's start, as the summaries keep it: "2024-05-01" (UTC).
std::string dayOf(const std::string& startedAt) { return startedAt.substr(0, 10); }

// A summary table's counts: added to the row of a key (made when missing), and the row dropped once its count is
// back to nothing (a check taken away by replace), so that the summary holds exactly the rows the checks give.
class Counter {
public:
    // Both statements are prepared once and run for many keys. `add` has to be an upsert taking
    // the key and the counts, `dropEmpty` a DELETE that names the key and tests the count for
    // zero, so that it leaves other rows alone.
    Counter(sqlite3* db, const char* add, const char* dropEmpty) : m_add(db, add), m_dropEmpty(db, dropEmpty) {}
    // Binds the key's values, then the counts to add, in the order of the table's columns.
    template <typename... Values>
    void add(const Values&... values) {
        // The fold over the comma operator binds from left to right, so the arguments take
        // parameters 1, 2, 3 in the order they are written. Swapping two arguments of the same
        // type would compile and store them in each other's column.
        int index = 1;
        (m_add.bind(index++, values), ...);
        m_add.run();
    }
    template <typename... Keys>
    void dropEmpty(const Keys&... keys) {
        // Takes the key alone, without counts, and does nothing while the key's count is above
        // zero.
        int index = 1;
        (m_dropEmpty.bind(index++, keys), ...);
        m_dropEmpty.run();
    }

private:
    Statement m_add;
    Statement m_dropEmpty;
};

// Adds `entry`'s figures to the summaries (sign 1), or takes them away (sign -1).
void countIn(sqlite3* db, const CheckEntry& entry, std::int64_t sign) {
    // Signed, because it is multiplied by `sign`: with the unsigned type of charactersSent a
    // product with -1 would wrap round.
    const auto sent = static_cast<std::int64_t>(entry.charactersSent);
    const std::string day = dayOf(entry.startedAt);
    // The speed is stored multiplied by the characters, so that days can be added up and divided
    // later. A check of 100 characters at 12 wpm adds 1200 and one of 50 at 18 wpm adds 900; 2100
    // over 150 characters is 14 wpm. Taking a check away adds the same figures negated.
    Statement(db,
              "INSERT INTO day_totals VALUES (?, ?, ?, ?, ?) ON CONFLICT(day) DO UPDATE SET "
              "checks = checks + excluded.checks, characters_sent = characters_sent + excluded.characters_sent, "
              "edit_distance = edit_distance + excluded.edit_distance, "
              "weighted_wpm = weighted_wpm + excluded.weighted_wpm")
        .bind(1, day)
        .bind(2, sign)
        .bind(3, sign * sent)
        .bind(4, sign * static_cast<std::int64_t>(entry.editDistance))
        .bind(5, static_cast<double>(sign) * entry.effectiveWpm * static_cast<double>(sent))
        .run();
    // The number of checks decides whether the day goes, not weighted_wpm: that is a
    // floating-point sum and may not come back to exactly zero.
    if (sign < 0) Statement(db, "DELETE FROM day_totals WHERE day = ? AND checks = 0").bind(1, day).run();

    // The characters are grouped in memory first, so that each key costs one upsert per check
    // however often it was sent. For "kmk" with one k right and the m missed, `totals` holds k {2,
    // 1} and m {1, 0}, and `misses` holds k 1 and m 1.
    std::map<toolkit::Code, std::pair<std::int64_t, std::int64_t>> totals;
    std::map<std::pair<toolkit::Code, std::int64_t>, std::int64_t> times;
    std::map<std::pair<toolkit::Code, toolkit::Code>, std::int64_t> confusions;  // 0 copied: missed
    std::map<toolkit::Code, std::int64_t> misses;
    for (const SentCharacter& character : entry.characters) {
        // Word breaks are left out of these summaries, just as the step to version 6 filled them
        // with sent <> ' '. The two must agree, or a replaced old check would take away counts
        // that were never added.
        if (character.sent == U' ') continue;
        ++totals[character.sent].first;
        if (character.correct) ++totals[character.sent].second;
        if (character.recognitionMs) ++times[{character.sent, *character.recognitionMs}];
        // Right copies are counted too, as k copied k, so confusion_totals covers each sent
        // character and not the mistakes alone.
        ++confusions[{character.sent, character.copied.value_or(0)}];
        if (!character.correct) ++misses[character.sent];
    }
    Counter characterTotals(db,
                            "INSERT INTO character_totals VALUES (?, ?, ?) ON CONFLICT(character) DO UPDATE SET "
                            "sent = sent + excluded.sent, correct = correct + excluded.correct",
                            "DELETE FROM character_totals WHERE character = ? AND sent = 0");
    for (const auto& [character, counts] : totals) {
        characterTotals.add(utf8Of(character), sign * counts.first, sign * counts.second);
        if (sign < 0) characterTotals.dropEmpty(utf8Of(character));
    }
    Counter recognitionTimes(db,
                             "INSERT INTO recognition_times VALUES (?, ?, ?) ON CONFLICT(character, recognition_ms) "
                             "DO UPDATE SET times = times + excluded.times",
                             "DELETE FROM recognition_times WHERE character = ? AND recognition_ms = ? AND times = 0");
    for (const auto& [key, count] : times) {
        // One row per character and time in milliseconds, with how often it came up. That keeps
        // the exact median within reach of character_stats without a row for each character ever
        // sent.
        recognitionTimes.add(utf8Of(key.first), key.second, sign * count);
        if (sign < 0) recognitionTimes.dropEmpty(utf8Of(key.first), key.second);
    }
    Counter confusionTotals(db,
                            "INSERT INTO confusion_totals VALUES (?, ?, ?) ON CONFLICT(sent, copied) "
                            "DO UPDATE SET times = times + excluded.times",
                            "DELETE FROM confusion_totals WHERE sent = ? AND copied = ? AND times = 0");
    for (const auto& [key, count] : confusions) {
        // A missed character is stored as empty text, since the column is part of the primary key
        // and declared NOT NULL. confusions() turns it back into nothing on reading.
        const std::string copied = key.second ? utf8Of(key.second) : std::string();
        confusionTotals.add(utf8Of(key.first), copied, sign * count);
        if (sign < 0) confusionTotals.dropEmpty(utf8Of(key.first), copied);
    }
    Counter dayMisses(db,
                      "INSERT INTO day_misses VALUES (?, ?, ?) ON CONFLICT(day, character) "
                      "DO UPDATE SET times = times + excluded.times",
                      "DELETE FROM day_misses WHERE day = ? AND character = ? AND times = 0");
    for (const auto& [character, count] : misses) {
        // Keyed by day, so that misses() can sum whole days from here without reading their
        // checks.
        dayMisses.add(day, utf8Of(character), sign * count);
        if (sign < 0) dayMisses.dropEmpty(day, utf8Of(character));
    }
}

// How often each character of a check was sent and copied right, word breaks included, as a lesson's check counts
// them.
std::map<toolkit::Code, trainer::CharacterCount> lessonCountsOf(sqlite3* db, std::int64_t id) {
    std::map<toolkit::Code, trainer::CharacterCount> counts;
    Statement characters(db,
                         "SELECT sent, COUNT(*), SUM(correct) FROM sent_characters WHERE check_id = ? GROUP BY sent");
    characters.bind(1, id);
    while (characters.step()) counts[codeOf(characters.text(0))] = {characters.integer(1), characters.integer(2)};
    return counts;
}

// True when a check of so many characters and edits is long and accurate enough to pass, its characters aside.
bool couldPass(std::size_t sent, std::size_t edits) {
    // A cheap first test on two numbers already in the checks row. The characters are fetched and
    // counted only when it holds, because trainer::passes also looks at them.
    return sent >= trainer::kPassCharacters && trainer::accuracyPercent(sent, edits) >= trainer::kPassPercent;
}

using Counts = std::map<toolkit::Code, trainer::CharacterCount>;

// Keeps the counts of a check lesson_place names that could pass, so that reading the place reads no characters.
void keepCounts(sqlite3* db, std::int64_t id, const Counts& counts) {
    // OR REPLACE lets the counts of one check be written twice without a key conflict, and the
    // second writing wins.
    Statement row(db, "INSERT OR REPLACE INTO place_counts VALUES (?, ?, ?, ?)");
    for (const auto& [character, count] : counts) {
        row.bind(1, id).bind(2, utf8Of(character)).bind(3, count.sent).bind(4, count.correct).run();
    }
}

// Called when lesson_place stops naming a check, and before a lesson is decided again, so that
// place_counts does not gather rows of checks no longer needed. An id without rows is no error.
void forgetCounts(sqlite3* db, std::int64_t id) {
    Statement(db, "DELETE FROM place_counts WHERE check_id = ?").bind(1, id).run();
}

// Decides `lesson`'s place summary again from all its checks: the first check that passed it and the latest.
void placeLesson(sqlite3* db, std::int64_t lesson) {
    {
        // The counts of the checks named so far are dropped first, while lesson_place still tells
        // which they are. A check just deleted by a replacement may be among them. When one check
        // is both the first pass and the latest, its id is listed twice, which does no harm.
        Statement named(db, "SELECT passed_by, latest FROM lesson_place WHERE lesson = ?");
        named.bind(1, lesson);
        std::vector<std::int64_t> ids;
        while (named.step()) {
            if (!named.isNull(0)) ids.push_back(named.integer(0));
            ids.push_back(named.integer(1));
        }
        for (const std::int64_t id : ids) forgetCounts(db, id);
    }
    // Ordered by start and then id, the same order placeAdded compares by; the two ways of
    // deciding a lesson would disagree if one were changed alone.
    Statement checks(db,
                     "SELECT id, characters_sent, edit_distance FROM checks WHERE lesson = ? ORDER BY started_at, id");
    checks.bind(1, lesson);
    std::optional<std::int64_t> passedBy;
    std::optional<std::int64_t> latest;
    Counts passedCounts;
    bool latestCouldPass = false;
    while (checks.step()) {
        latest = checks.integer(0);
        trainer::LessonCheck check{static_cast<int>(lesson),
                                   static_cast<std::size_t>(checks.integer(1)),
                                   static_cast<std::size_t>(checks.integer(2)),
                                   {}};
        latestCouldPass = couldPass(check.charactersSent, check.editDistance);
        // Once a pass is found, later checks change just `latest` and latestCouldPass, so their
        // characters are not read. With checks 4 (too short), 7 (passes) and 9 (long and
        // accurate), the loop ends with passedBy 7, latest 9 and latestCouldPass true.
        if (passedBy || !latestCouldPass) continue;
        check.characters = lessonCountsOf(db, *latest);
        if (trainer::passes(check)) {
            passedBy = latest;
            passedCounts = std::move(check.characters);
        }
    }
    // The lesson has no check left, as after a replacement that moved its last one to another
    // lesson. Its row must go, because `latest` cannot be NULL.
    if (!latest) {
        Statement(db, "DELETE FROM lesson_place WHERE lesson = ?").bind(1, lesson).run();
        return;
    }
    Statement(db, "INSERT OR REPLACE INTO lesson_place VALUES (?, ?, ?)")
        .bind(1, lesson)
        .bind(2, passedBy)
        .bind(3, *latest)
        .run();
    if (passedBy) keepCounts(db, *passedBy, passedCounts);
    // Ids begin at 1, so value_or(0) matches no check when there is no pass. When the latest check
    // is itself the first pass, its counts were kept by the line before.
    if (latestCouldPass && *latest != passedBy.value_or(0)) keepCounts(db, *latest, lessonCountsOf(db, *latest));
}

void placeEveryLesson(sqlite3* db) {
    // The lesson numbers are collected and the query closed before placeLesson starts writing.
    std::vector<std::int64_t> lessons;
    {
        Statement rows(db, "SELECT DISTINCT lesson FROM checks WHERE lesson IS NOT NULL");
        while (rows.step()) lessons.push_back(rows.integer(0));
    }
    for (const std::int64_t lesson : lessons) placeLesson(db, lesson);
}

// Brings the place summary of a newly added check's lesson up to date without reading the lesson's other checks.
void placeAdded(sqlite3* db, std::int64_t id, const CheckEntry& entry) {
    // A check without a lesson has no place to decide.
    if (!entry.lesson) return;
    const bool mayPass = couldPass(entry.charactersSent, entry.editDistance);
    trainer::LessonCheck check{*entry.lesson, entry.charactersSent, entry.editDistance, {}};
    if (mayPass) {
        for (const SentCharacter& character : entry.characters) {
            // Word breaks are counted here as well, unlike in countIn, so that the counts match
            // those lessonCountsOf reads from the table.
            trainer::CharacterCount& count = check.characters[character.sent];
            ++count.sent;
            if (character.correct) ++count.correct;
        }
    }
    const bool passes = mayPass && trainer::passes(check);
    // passed_by may be NULL, hence the LEFT JOIN for its start time; `latest` is NOT NULL and
    // takes a plain join. No row comes back when this is the lesson's first check, and the values
    // set below then stand as they are.
    Statement place(db,
                    "SELECT p.passed_by, b.started_at, p.latest, l.started_at FROM lesson_place p "
                    "LEFT JOIN checks b ON b.id = p.passed_by JOIN checks l ON l.id = p.latest WHERE p.lesson = ?");
    place.bind(1, std::int64_t{*entry.lesson});
    std::int64_t passedBy = passes ? id : 0;  // 0: none (ids begin at 1)
    std::int64_t latest = id;
    std::vector<std::int64_t> namedBefore;
    if (place.step()) {
        // Start time first, id for equal times: the order placeLesson reads in. The times are
        // text, and as isoUtc writes them with fixed widths, text order is time order.
        const auto isBefore = [&](const std::string& startedAt, std::int64_t other) {
            return std::tie(entry.startedAt, id) < std::tie(startedAt, other);
        };
        // Checks need not arrive in order of time, so an added one may be older than the latest
        // known, which then stays.
        if (isBefore(place.text(3), place.integer(2))) latest = place.integer(2);
        // The earlier pass is kept unless the new check passes and began before it. If the known
        // pass began at 11:00 and the added check passes with a start at 10:00, the new one takes
        // over; a pass at 12:00 changes nothing.
        if (!place.isNull(0) && !(passes && isBefore(place.text(1), place.integer(0)))) passedBy = place.integer(0);
        if (!place.isNull(0)) namedBefore.push_back(place.integer(0));
        namedBefore.push_back(place.integer(2));
    }
    Statement(db, "INSERT OR REPLACE INTO lesson_place VALUES (?, ?, ?)")
        .bind(1, std::int64_t{*entry.lesson})
        .bind(2, passedBy != 0 ? std::optional<std::int64_t>(passedBy) : std::nullopt)
        .bind(3, latest)
        .run();
    for (const std::int64_t before : namedBefore) {
        // Counts go only for checks that lesson_place named before and does not name now.
        if (before != latest && before != passedBy) forgetCounts(db, before);
    }
    // The counts come from the entry in memory, so the characters just written are not read back.
    if (mayPass && (latest == id || passedBy == id)) keepCounts(db, id, check.characters);
}

std::string formatUtc(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The two formats used here give 20 characters ("2024-05-01T09:30:00Z") and 16
    // ("20240501T093000Z"), well within 32. A longer format needs a larger array, since strftime
    // leaves the contents undefined when the text does not fit.
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

int versionOf(sqlite3* db) {
    // SQLite gives 0 for a file whose user_version was never set, so a new file counts as version
    // 0 and starts at the first step.
    Statement versionQuery(db, "PRAGMA user_version");
    return versionQuery.step() ? static_cast<int>(versionQuery.integer(0)) : 0;
}

// True when the file must be laid out or brought up to this version; throws Unusable for a file that is not ours.
bool layoutNeeded(sqlite3* db) {
    std::set<std::string> objects;
    {
        // The names SQLite makes for itself, such as the automatic indexes of primary keys, begin
        // with sqlite_ and are skipped. The underscore is escaped because LIKE would otherwise
        // take it for any one character.
        Statement list(db,
                       "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        while (list.step()) objects.insert(list.text(0));
    }
    const int version = versionOf(db);
    // The version is tested before the objects, so that a file of a newer program gets its own
    // message and not the one about unknown tables.
    if (version > kCurrentVersion) {
        throw Unusable{
            filled(translated("record", "it was written by a newer version of the program (record version %1)"),
                   {std::to_string(version)})};
    }
    if (version < 0) {
        throw Unusable{filled(translated("record", "its record version (%1) is not one this program can read"),
                              {std::to_string(version)})};
    }
    // An empty file of version 0 matches the empty set and is laid out. A version 0 file that
    // already has tables belongs to something else and is refused before anything is written to
    // it.
    if (objects != objectsOf(version))
        throw Unusable{translated("record", "it holds tables this program does not know")};
    return version != kCurrentVersion;
}

// The device and inode of the file at `path`, or nothing when there is none.
std::optional<std::pair<std::uint64_t, std::uint64_t>> identityOf(const std::string& path) {
    // A file moved away and another put in its place has the same path but a different inode,
    // which is how noticeMoved tells them apart.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

}  // namespace

// Fills in the texts, the characters and the figures of a finished or partly finished check. Start
// time, lesson, speeds, rhythm, drill and sight are not in the alignment and are left for the
// caller to set.
CheckEntry entryFromCheck(const trainer::CopyCheck& check) {
    CheckEntry entry;
    for (const trainer::AlignedPair& pair : check.alignment) {
        // Characters the copy has not reached yet appear in neither text.
        if (pair.mark == trainer::Mark::NotYet) continue;
        if (pair.typed != 0) entry.copiedText += pair.typed;
        // A pair with nothing sent is an extra character typed: it belongs to the copied text but
        // has no row among the sent characters. The pairs k/k, nothing/x and m/m give the sent
        // text "km", the copied text "kxm" and two characters.
        if (pair.sent == 0) continue;
        entry.sentText += pair.sent;
        SentCharacter character{pair.sent, std::nullopt, pair.mark == trainer::Mark::Correct, std::nullopt};
        // `copied` stays empty for a missed character, which is stored as NULL and counted as a
        // miss.
        if (pair.typed != 0) character.copied = pair.typed;
        entry.characters.push_back(character);
    }
    entry.charactersSent = check.charactersSent;
    entry.editDistance = check.editDistance;
    // The record keeps accuracy as a fraction, so 92.5 percent becomes 0.925; a check with no
    // accuracy yet is kept as 0.
    entry.accuracy = check.accuracyPercent.value_or(0) / 100.0;
    return entry;
}

// Other code leans on this exact form: dayOf cuts off the first ten characters as the day, and the
// queries compare and sort these texts as times.
std::string isoUtc(std::chrono::system_clock::time_point time) { return formatUtc(time, "%Y-%m-%dT%H:%M:%SZ"); }

// Touches no file. The record is opened by the first call that needs it, through database().
RecordStore::RecordStore(std::string path) : m_path(std::move(path)) {}

RecordStore::~RecordStore() { close(); }

std::string RecordStore::userFilePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path folder;
    // Follows the XDG rule that a relative XDG_DATA_HOME is ignored; the usual .local/share under
    // the home folder is used then, as it is when the variable is missing.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = fs::path(home ? home : "") / ".local" / "share";
    }
    return (folder / "blinkora" / "record.sqlite").string();
}

void RecordStore::setBusyWait(std::chrono::milliseconds wait) {
    // Remembered as well as applied, so that a connection opened later, or opened again after
    // close(), gets the same wait.
    m_busyWait = wait;
    if (m_db) sqlite3_busy_timeout(m_db, static_cast<int>(wait.count()));
}

void RecordStore::close() {
    // May be called more than once or before anything was opened. The _v2 form accepts statements
    // not yet finalized and lets go of the connection when the last of them is. The null pointer
    // set next makes the following call to database() open the file afresh.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Gives the open connection, opening it when needed. With `create` false a missing file yields
// null, so that merely reading does not make a record; readers test for that and answer with
// nothing.
sqlite3* RecordStore::database(bool create) {
    if (m_db) return m_db;
    std::error_code error;
    if (!create && !fs::exists(m_path, error)) return nullptr;
    try {
        open(create);
    } catch (const Unusable& unusable) {
        // The connection is closed before the rename, so that it does not go on working on the
        // file set aside. The second open() finds the path free: with `create` it makes a new
        // record, without it it returns at once and the result is null.
        close();
        setAside(unusable.reason);
        open(create);
    } catch (...) {
        // A failed sqlite3_open_v2 usually still hands back a connection, which has to be closed;
        // left in m_db it would pass for a working one at the next call.
        close();
        throw;
    }
    return m_db;
}

void RecordStore::open(bool create) {
    std::error_code error;
    if (!fs::exists(m_path, error)) {
        // The file was there when database() looked, or was just set aside; either way a reader
        // gets no connection and no new file.
        if (!create) return;
        const fs::path folder = fs::path(m_path).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error)) {
            // SQLite creates the file but not the folders above it.
            fs::create_directories(folder, error);
            if (error) {
                throw Failure(m_path, filled(translated("record", "the folder \"%1\" cannot be made (%2)"),
                                             {folder.string(), error.message()}));
            }
        }
    }
    // A journal beside the file means a write was not finished (the program that made it ended before it, or is
    // still at it): only then is every page checked before the file is used, which takes a while on a record of years.
    const bool unfinished = fs::exists(m_path + "-journal", error);
    // The journal has to be looked for before this, because SQLite plays a leftover journal back
    // when it first reads the file and then removes it. Without the CREATE flag, a file that
    // disappears in between gives an error and not an empty record.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (opened != SQLITE_OK) throwFor(m_db, opened, m_path);
    sqlite3_busy_timeout(m_db, static_cast<int>(m_busyWait.count()));
    // FULL makes SQLite wait until its data has been handed through to the disk at the critical
    // points, so that a committed check outlasts a power cut.
    execute(m_db, "PRAGMA synchronous = FULL");
    if (unfinished) {
        // The argument 1 stops at the first problem, which is all that is needed to decide; an
        // intact file answers with the single row "ok". This comes before layoutNeeded, so that no
        // migration runs on a damaged file.
        Statement quickCheck(m_db, "PRAGMA quick_check(1)");
        if (quickCheck.step() && quickCheck.text(0) != "ok") throw Unusable{translated("record", "it is damaged")};
    }

    // Read before anything is written: a file that is not ours stays as it was. A file already of this version needs
    // nothing written; any other is read again inside the transaction that lays it out or brings it up, since another
    // program may have done so in between (two programs making a new record at once).
    if (layoutNeeded(m_db)) {
        Transaction transaction(m_db);
        if (layoutNeeded(m_db)) {
            // A file of version 5 runs kSteps[5] to kSteps[8], with placeEveryLesson after the
            // first of them; a new file starts at kSteps[0]. Since one transaction holds them all,
            // a failure in a late step takes the file back to the version it had.
            const int version = versionOf(m_db);
            for (int step = version; step < kCurrentVersion; ++step) {
                execute(m_db, kSteps[step]);
                if (kAfterSteps[step]) kAfterSteps[step](m_db);
            }
            execute(m_db, ("PRAGMA user_version = " + std::to_string(kCurrentVersion)).c_str());
        }
        // Also reached when another program had finished the work meanwhile; the transaction is
        // then empty and committing it just releases the lock.
        transaction.commit();
    }
    // Taken last, when a new file surely exists, for noticeMoved to compare with before later
    // writes.
    m_identity = identityOf(m_path);
}

// Renames the file beside itself, so nothing in it is lost. The caller must have closed the
// connection first.
void RecordStore::setAside(const std::string& reason) {
    const std::string suffix = ".damaged-" + formatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string aside = m_path + suffix;
    std::error_code error;
    // Two files set aside within one second would get the same name, and a rename would replace
    // the first of them. A free name is looked for: "...Z", then "...Z-2", "...Z-3" and so on.
    for (int n = 2; fs::exists(aside, error); ++n) aside = m_path + suffix + "-" + std::to_string(n);
    fs::rename(m_path, aside, error);
    if (error) {
        throw toolkit::Error(
            filled(translated("record", "The training record \"%1\" cannot be used (%2) and could not be renamed: %3"),
                   {m_path, reason, error.message()}));
    }
    // Its journal goes with it, so that it is never played back into the new record.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        // The companions are named after the new file name, so that SQLite still finds the journal
        // that belongs to the renamed file. A failure here is not reported.
        if (fs::exists(m_path + companion, error)) fs::rename(m_path + companion, aside + companion, error);
    }
    toolkit::reportError(filled(
        translated("record",
                   "The training record \"%1\" could not be used: %2. It was renamed \"%3\" and a new record begins"),
        {m_path, reason, fs::path(aside).filename().string()}));
}

// Runs a read and gives an empty Result when the file turns out to be unusable, after setting it
// aside. What the read had gathered so far is dropped with it, so callers don't get half a list.
// Other failures, such as a held lock, go on to the caller.
template <typename Result>
Result RecordStore::answered(const std::function<Result()>& read) {
    try {
        return read();
    } catch (const Unusable& unusable) {
        // Damage found while reading (the file is checked through when opened only after an unfinished write).
        close();
        setAside(unusable.reason);
    }
    return Result();
}

// Runs a write, and once more on a new file if the first attempt finds the old one unusable.
// `write` must therefore do its work in a transaction and change the store's own members after the
// commit, so that an attempt given up leaves no trace.
template <typename Result>
Result RecordStore::written(const std::function<Result()>& write) {
    // Comes first, because an open connection would go on writing into a file that was deleted or
    // moved, and the new entry would go with it.
    noticeMoved();
    try {
        try {
            database(true);
            return write();
        } catch (const Unusable& unusable) {
            close();
            setAside(unusable.reason);
        }
        database(true);
        return write();
    } catch (const Failure& failure) {
        // Nothing of a file that is there was changed; where there is none, there is nothing to keep as it was.
        std::error_code error;
        // The bare cause is used and not failure.what(), which is already a full sentence about
        // the record.
        const std::string text =
            fs::is_regular_file(m_path, error)
                ? translated("record", "The training record \"%1\" could not be written: %2. It is as it was before")
                : translated("record", "The training record \"%1\" could not be written: %2");
        throw toolkit::Error(filled(text, {m_path, failure.cause}));
    }
}

void RecordStore::noticeMoved() {
    if (!m_db) return;
    // Nothing when no file is at the path, which differs from the stored identity just as another
    // file's does.
    const auto identity = identityOf(m_path);
    if (identity == m_identity) return;
    // The checks added so far went with the file that was there: one of them replaced is added to this one.
    close();
    // From here on these ids mean rows in a file no longer at the path. replace() looks them up so
    // that it does not overwrite a check that has the same id in the present file.
    m_idsOfOtherFile.insert(m_added.begin(), m_added.end());
    m_added.clear();
    // A different file found at the path is taken up without a message; the learner is told only
    // when the place is empty and a new record will begin.
    if (!identity) {
        toolkit::reportError(filled(
            translated(
                "record",
                "The training record \"%1\" was moved or deleted while the program ran; a new record begins there"),
            {m_path}));
    }
}

// addAll gives one id per entry, so front() exists for this list of one.
std::int64_t RecordStore::add(const CheckEntry& entry) { return addAll({entry}).front(); }

std::vector<std::int64_t> RecordStore::addAll(const std::vector<CheckEntry>& entries) {
    // One transaction for the whole list: either every entry is kept or none. The ids come back in
    // the order of the entries, and an empty list gives an empty result.
    return written<std::vector<std::int64_t>>([&] {
        Transaction transaction(m_db);
        std::vector<std::int64_t> ids;
        for (const CheckEntry& entry : entries) ids.push_back(writeEntry(entry, std::nullopt));
        transaction.commit();
        // After the commit, so that ids of a write that was rolled back are not remembered.
        m_added.insert(m_added.end(), ids.begin(), ids.end());
        // An id the new file hands out again means its check here from now on.
        for (const std::int64_t id : ids) m_idsOfOtherFile.erase(id);
        return ids;
    });
}

void RecordStore::replace(std::int64_t id, const CheckEntry& entry) {
    written<std::int64_t>([&] {
        Transaction transaction(m_db);
        // The caller goes on using the id it was first given, and m_movedIds leads from that to
        // the row now holding the check. Say id 5 went with the old file: the first replace(5)
        // inserts a row, perhaps 1, and notes 5 to 1; the next replace(5) then replaces row 1.
        const auto moved = m_movedIds.find(id);
        const bool wentWithOtherFile = moved == m_movedIds.end() && m_idsOfOtherFile.contains(id);
        const std::int64_t written = wentWithOtherFile
                                         ? writeEntry(entry, std::nullopt)
                                         : writeEntry(entry, moved != m_movedIds.end() ? moved->second : id);
        transaction.commit();
        // Noted after the commit. The new row's id joins m_added too, so that it is treated like
        // any added check if this file is moved away in turn.
        if (wentWithOtherFile) {
            m_movedIds[id] = written;
            m_added.push_back(written);
        }
        return written;
    });
}

// Needs an open connection and a transaction held by the caller, since rows and summaries must
// change together. Without an id it inserts a new check; with one it takes the old check out and
// puts the entry in under the same id, whether or not such a row existed.
std::int64_t RecordStore::writeEntry(const CheckEntry& entry, std::optional<std::int64_t> id) {
    std::optional<int> replacedLesson;
    if (id) {
        // The old check is read with its characters before its rows are deleted, because countIn
        // needs exactly the figures that were once added in order to take them away again.
        if (const std::optional<CheckEntry> replaced = checkWithId(*id)) {
            countIn(m_db, *replaced, -1);
            replacedLesson = replaced->lesson;
        }
        Statement(m_db, "DELETE FROM sent_characters WHERE check_id = ?").bind(1, *id).run();
        Statement(m_db, "DELETE FROM checks WHERE id = ?").bind(1, *id).run();
    }
    Statement check(
        m_db,
        "INSERT INTO checks(id, started_at, lesson, char_wpm, effective_wpm, rhythm, sent_text, copied_text,"
        " characters_sent, edit_distance, accuracy, drill, sight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A NULL bound to the INTEGER PRIMARY KEY has SQLite choose the id.
    check.bind(1, id)
        .bind(2, entry.startedAt)
        .bind(3, entry.lesson ? std::optional<std::int64_t>(*entry.lesson) : std::nullopt)
        .bind(4, entry.characterWpm)
        .bind(5, entry.effectiveWpm)
        .bind(6, entry.rhythm)
        .bind(7, utf8FromCodes(entry.sentText))
        .bind(8, utf8FromCodes(entry.copiedText))
        .bind(9, static_cast<std::int64_t>(entry.charactersSent))
        .bind(10, static_cast<std::int64_t>(entry.editDistance))
        .bind(11, entry.accuracy)
        .bind(12, entry.drill)
        .bind(13, entry.sight)
        .run();
    // Read before the characters are inserted, since each of those inserts changes the last row id
    // as well.
    const std::int64_t checkId = sqlite3_last_insert_rowid(m_db);
    Statement character(m_db,
                        "INSERT INTO sent_characters(check_id, position, sent, copied, correct, recognition_ms) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < entry.characters.size(); ++i) {
        const SentCharacter& sent = entry.characters[i];
        character.bind(1, checkId)
            .bind(2, static_cast<std::int64_t>(i))
            .bind(3, utf8Of(sent.sent))
            .bind(4, sent.copied ? std::optional<std::string>(utf8Of(*sent.copied)) : std::nullopt)
            .bind(5, std::int64_t{sent.correct})
            .bind(6, sent.recognitionMs)
            .run();
    }
    // Comes after the old figures were taken away, so replacing a check by an equal one leaves the
    // counts as they were.
    countIn(m_db, entry, 1);
    if (id) {
        // The check taken away may have been its lesson's first pass: the lessons it touches are decided again.
        if (replacedLesson) placeLesson(m_db, *replacedLesson);
        // A check moved from lesson 3 to lesson 4 has both decided again; one that stays in its
        // lesson has it decided once. The new characters are already in the table here, which
        // placeLesson needs, as it reads them from there.
        if (entry.lesson && entry.lesson != replacedLesson) placeLesson(m_db, *entry.lesson);
    } else {
        // A plain addition can only compete with the checks already named, so the quicker way is
        // enough.
        placeAdded(m_db, checkId, entry);
    }
    return checkId;
}

std::int64_t RecordStore::addSending(const SendingEntry& entry) {
    return written<std::int64_t>([&] { return writeSending(entry); });
}

std::int64_t RecordStore::writeSending(const SendingEntry& entry) {
    // Unlike writeEntry this begins its own transaction, so it must not be called inside another
    // one: SQLite does not nest BEGIN.
    Transaction transaction(m_db);
    Statement session(
        m_db,
        "INSERT INTO sending_sessions(started_at, target_text, decoded_text, char_wpm, accuracy, kind, key)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    // target_text and accuracy become NULL for sending without a target, and reading gives them
    // back as nothing.
    session.bind(1, entry.startedAt)
        .bind(2, entry.targetText ? std::optional<std::string>(utf8FromCodes(*entry.targetText)) : std::nullopt)
        .bind(3, utf8FromCodes(entry.decodedText))
        .bind(4, entry.characterWpm)
        .bind(5, entry.accuracy)
        .bind(6, entry.kind)
        .bind(7, entry.key)
        .run();
    // Taken before the elements are inserted, which would change the last row id.
    const std::int64_t sessionId = sqlite3_last_insert_rowid(m_db);
    Statement element(m_db,
                      "INSERT INTO sending_elements(session_id, position, kind, actual_ms, ideal_ms) "
                      "VALUES (?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < entry.elements.size(); ++i) {
        element.bind(1, sessionId)
            .bind(2, static_cast<std::int64_t>(i))
            .bind(3, entry.elements[i].kind)
            .bind(4, entry.elements[i].actualMs)
            .bind(5, entry.elements[i].idealMs)
            .run();
    }
    transaction.commit();
    return sessionId;
}

std::int64_t RecordStore::addAssessment(const AssessmentEntry& entry) {
    database(true);
    // The assessment and its groups are written together, so no result is kept without the groups
    // behind it.
    Transaction transaction(m_db);
    Statement assessment(m_db,
                         "INSERT INTO assessments(started_at, format, char_wpm, effective_wpm, part_one, "
                         "part_one_maximum, part_two, part_two_maximum, pass_percent, passed) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    assessment.bind(1, entry.startedAt)
        .bind(2, entry.format)
        .bind(3, entry.characterWpm)
        .bind(4, entry.effectiveWpm)
        .bind(5, std::int64_t(entry.partOne))
        .bind(6, std::int64_t(entry.partOneMaximum))
        .bind(7, std::int64_t(entry.partTwo))
        .bind(8, std::int64_t(entry.partTwoMaximum))
        .bind(9, std::int64_t(entry.passPercent))
        .bind(10, std::int64_t(entry.passed))
        .run();
    const std::int64_t id = sqlite3_last_insert_rowid(m_db);
    Statement group(m_db,
                    "INSERT INTO assessment_groups(assessment_id, part, position, sent, written, meaning_written, "
                    "points, maximum, marked_by) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Positions run from 0 within each part, as the primary key is assessment, part and position.
    // Groups of the two parts may be mixed in the list: parts 1, 2, 1 get the positions 0, 0, 1. A
    // part other than 1 or 2 breaks the table's CHECK, and the whole assessment is rolled back.
    std::int64_t position[2] = {0, 0};
    for (const AssessmentGroupEntry& kept : entry.groups) {
        group.bind(1, id)
            .bind(2, std::int64_t(kept.part))
            .bind(3, position[kept.part == 1 ? 0 : 1]++)
            .bind(4, kept.sent)
            .bind(5, kept.written)
            .bind(6, kept.meaningWritten)
            .bind(7, std::int64_t(kept.points))
            .bind(8, std::int64_t(kept.maximum))
            .bind(9, kept.markedBy)
            .run();
    }
    transaction.commit();
    return id;
}

std::vector<AssessmentEntry> RecordStore::assessments() {
    std::vector<AssessmentEntry> entries;
    if (!database(false)) return entries;
    Statement assessments(m_db,
                          "SELECT id, started_at, format, char_wpm, effective_wpm, part_one, part_one_maximum, "
                          "part_two, part_two_maximum, pass_percent, passed FROM assessments ORDER BY started_at, id");
    // Prepared once and bound again for each assessment.
    Statement groups(m_db,
                     "SELECT part, sent, written, meaning_written, points, maximum, marked_by FROM assessment_groups "
                     "WHERE assessment_id = ? ORDER BY part, position");
    while (assessments.step()) {
        AssessmentEntry entry;
        entry.startedAt = assessments.text(1);
        entry.format = assessments.text(2);
        entry.characterWpm = assessments.real(3);
        entry.effectiveWpm = assessments.real(4);
        entry.partOne = int(assessments.integer(5));
        entry.partOneMaximum = int(assessments.integer(6));
        entry.partTwo = int(assessments.integer(7));
        entry.partTwoMaximum = int(assessments.integer(8));
        entry.passPercent = int(assessments.integer(9));
        entry.passed = assessments.integer(10) != 0;
        groups.bind(1, assessments.integer(0));
        while (groups.step()) {
            AssessmentGroupEntry group;
            group.part = int(groups.integer(0));
            group.sent = groups.text(1);
            group.written = groups.text(2);
            // Nothing and empty text differ here: NULL is a group for which no meaning was kept,
            // empty text a meaning left blank.
            if (!groups.isNull(3)) group.meaningWritten = groups.text(3);
            group.points = int(groups.integer(4));
            group.maximum = int(groups.integer(5));
            if (!groups.isNull(6)) group.markedBy = groups.text(6);
            entry.groups.push_back(std::move(group));
        }
        // A statement that has been stepped must be reset before it can be bound for the next
        // assessment.
        groups.reset();
        entries.push_back(std::move(entry));
    }
    return entries;
}

void RecordStore::addSignalAnswers(const std::string& answeredAt, const std::vector<trainer::SignalAnswer>& answers) {
    database(true);
    // The answers of one call share the time `answeredAt` and are kept together or not at all.
    Transaction transaction(m_db);
    Statement row(m_db,
                  "INSERT INTO signal_answers(answered_at, signal, typed, letter_right, meaning_right, answer_ms) "
                  "VALUES (?, ?, ?, ?, ?, ?)");
    for (const trainer::SignalAnswer& answer : answers) {
        row.bind(1, answeredAt)
            .bind(2, answer.signal)
            .bind(3, answer.typed)
            .bind(4, std::int64_t(answer.letterRight))
            .bind(5, std::int64_t(answer.meaningRight))
            .bind(6, answer.answerMs)
            .run();
    }
    transaction.commit();
}

std::vector<trainer::CharacterScore> RecordStore::signalScores() {
    std::vector<trainer::CharacterScore> scores;
    if (!database(false)) return scores;
    // The order does the work: rows of one signal come together, so a change of letter ends a
    // group, and its times arrive sorted, so the median can be read off by position. An answer
    // counts as right when both letter and meaning were.
    Statement rows(m_db,
                   "SELECT signal, letter_right AND meaning_right, answer_ms FROM signal_answers "
                   "ORDER BY signal, answer_ms");
    std::vector<double> times;
    const auto finish = [&] {
        if (scores.empty()) return;
        if (!times.empty()) {
            // Times of 900, 1100 and 1500 ms give the middle one, 1100; 900 and 1100 give their
            // mean, 1000. Without a time the median stays empty.
            const std::size_t half = times.size() / 2;
            scores.back().medianRecognitionMs = times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
        }
        times.clear();
    };
    while (rows.step()) {
        const std::string signal = rows.text(0);
        // Signals are compared as lower-case codes; one that is not a single byte long becomes 0.
        const toolkit::Code letter = signal.size() == 1 ? toolkit::lowerCode(toolkit::Code(signal[0])) : 0;
        if (scores.empty() || scores.back().character != letter) {
            // Closes the letter before, so it must run before the new score is added, as it writes
            // to scores.back().
            finish();
            scores.push_back({letter, 0, 0, std::nullopt});
        }
        ++scores.back().sent;
        scores.back().correct += rows.integer(1);
        // Answers without a time still count as sent and right or wrong; they are just left out of
        // the median.
        if (!rows.isNull(2)) times.push_back(double(rows.integer(2)));
    }
    // No change of letter follows the last group, so it is closed here.
    finish();
    return scores;
}

std::vector<SendingEntry> RecordStore::sendings(Elements withElements) {
    return answered<std::vector<SendingEntry>>([&]() -> std::vector<SendingEntry> {
        std::vector<SendingEntry> entries;
        if (!database(false)) return entries;
        Statement sessions(m_db,
                           "SELECT id, started_at, target_text, decoded_text, char_wpm, accuracy, kind, key "
                           "FROM sending_sessions ORDER BY started_at, id");
        Statement elements(
            m_db, "SELECT kind, actual_ms, ideal_ms FROM sending_elements WHERE session_id = ? ORDER BY position");
        while (sessions.step()) {
            SendingEntry entry;
            entry.startedAt = sessions.text(1);
            if (!sessions.isNull(2)) entry.targetText = codesFromUtf8(sessions.text(2));
            entry.decodedText = codesFromUtf8(sessions.text(3));
            entry.characterWpm = sessions.real(4);
            if (!sessions.isNull(5)) entry.accuracy = sessions.real(5);
            entry.kind = sessions.text(6);
            entry.key = sessions.text(7);
            // The elements are by far the larger part of a session; a caller who asks for them to
            // be left gets an empty list and saves a query per session.
            if (withElements == Elements::Left) {
                entries.push_back(std::move(entry));
                continue;
            }
            elements.bind(1, sessions.integer(0));
            while (elements.step()) entry.elements.push_back({elements.text(0), elements.integer(1), elements.real(2)});
            // Needed before the next session's id can be bound.
            elements.reset();
            entries.push_back(std::move(entry));
        }
        return entries;
    });
}

namespace {

// checkOf reads these columns by number, 0 to 12, so a new column goes at the end and the order
// must not change. The text ends in a space because callers append a WHERE or ORDER BY to it.
constexpr const char* kCheckColumns =
    "SELECT id, started_at, lesson, char_wpm, effective_wpm, rhythm, sent_text, copied_text, characters_sent, "
    "edit_distance, accuracy, drill, sight FROM checks ";

// The check of a row of kCheckColumns, with its characters read by `characters` (bound to the check's id) unless
// they are left.
CheckEntry checkOf(const Statement& row, Statement* characters) {
    CheckEntry entry;
    entry.startedAt = row.text(1);
    if (!row.isNull(2)) entry.lesson = static_cast<int>(row.integer(2));
    entry.characterWpm = row.real(3);
    entry.effectiveWpm = row.real(4);
    entry.rhythm = row.text(5);
    entry.sentText = codesFromUtf8(row.text(6));
    entry.copiedText = codesFromUtf8(row.text(7));
    entry.charactersSent = static_cast<std::size_t>(row.integer(8));
    entry.editDistance = static_cast<std::size_t>(row.integer(9));
    entry.accuracy = row.real(10);
    entry.drill = row.text(11);
    if (!row.isNull(12)) entry.sight = row.text(12);
    if (!characters) return entry;
    // The caller's statement is shared between rows, bound here and reset below, so that a long
    // list of checks prepares it once.
    characters->bind(1, row.integer(0));
    while (characters->step()) {
        SentCharacter character{codeOf(characters->text(0)), std::nullopt, characters->integer(2) != 0, std::nullopt};
        if (!characters->isNull(1)) character.copied = codeOf(characters->text(1));
        if (!characters->isNull(3)) character.recognitionMs = characters->integer(3);
        entry.characters.push_back(character);
    }
    characters->reset();
    return entry;
}

// Columns 0 to 3 are read by number in checkOf.
constexpr const char* kCharacterColumns =
    "SELECT sent, copied, correct, recognition_ms FROM sent_characters WHERE check_id = ? ORDER BY position";

}  // namespace

std::optional<CheckEntry> RecordStore::checkWithId(std::int64_t id) {
    // Uses m_db directly and lets Unusable escape: it is called by writeEntry inside written(),
    // which sets the file aside and tries again. Wrapping it in answered() would swallow the
    // damage and pass for a check that does not exist.
    Statement row(m_db, (std::string(kCheckColumns) + "WHERE id = ?").c_str());
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    Statement characters(m_db, kCharacterColumns);
    return checkOf(row, &characters);
}

std::vector<CheckEntry> RecordStore::checks(Characters withCharacters) {
    return answered<std::vector<CheckEntry>>([&]() -> std::vector<CheckEntry> {
        std::vector<CheckEntry> entries;
        if (!database(false)) return entries;
        // The id settles the order of checks that began in the same second.
        Statement checks(m_db, (std::string(kCheckColumns) + "ORDER BY started_at, id").c_str());
        Statement characters(m_db, kCharacterColumns);
        while (checks.step())
            entries.push_back(checkOf(checks, withCharacters == Characters::Left ? nullptr : &characters));
        return entries;
    });
}

std::vector<DayTotals> RecordStore::dayTotals() {
    return answered<std::vector<DayTotals>>([&]() -> std::vector<DayTotals> {
        std::vector<DayTotals> days;
        if (!database(false)) return days;
        // Gives sums and not figures per day; accuracy and speed come from dividing edit_distance
        // and weighted_wpm by the characters.
        Statement query(
            m_db, "SELECT day, checks, characters_sent, edit_distance, weighted_wpm FROM day_totals ORDER BY day");
        while (query.step()) {
            days.push_back({query.text(0), query.integer(1), query.integer(2), query.integer(3), query.real(4)});
        }
        return days;
    });
}

std::vector<SightTotals> RecordStore::sightTotals() {
    return answered<std::vector<SightTotals>>([&]() -> std::vector<SightTotals> {
        std::vector<SightTotals> sights;
        if (!database(false)) return sights;
        // Through the partial index: the checks read under conditions only, none for a learner who never chose one.
        Statement query(m_db,
                        "SELECT sight, COUNT(*), SUM(characters_sent), SUM(edit_distance) FROM checks "
                        "WHERE sight IS NOT NULL GROUP BY sight ORDER BY sight");
        while (query.step()) sights.push_back({query.text(0), query.integer(1), query.integer(2), query.integer(3)});
        return sights;
    });
}

std::vector<CharacterStats> RecordStore::characterStats() {
    return answered<std::vector<CharacterStats>>([&]() -> std::vector<CharacterStats> {
        std::vector<CharacterStats> stats;
        if (!database(false)) return stats;
        // The view finds the median by running totals over recognition_times. With 300 ms twice
        // and 500 ms twice there are 4 timings, the middle ones being the 2nd and 3rd: 300 covers
        // places 1 to 2 and 500 covers 3 to 4, so the median is 400. A character without timings
        // gets NULL.
        Statement query(m_db, "SELECT character, sent, correct, median_recognition_ms FROM character_stats");
        while (query.step()) {
            CharacterStats row{codeOf(query.text(0)), query.integer(1), query.integer(2), std::nullopt};
            if (!query.isNull(3)) row.medianRecognitionMs = query.real(3);
            stats.push_back(row);
        }
        return stats;
    });
}

std::vector<Confusion> RecordStore::confusions() {
    return answered<std::vector<Confusion>>([&]() -> std::vector<Confusion> {
        std::vector<Confusion> counts;
        if (!database(false)) return counts;
        // NULLIF turns the stored empty text back into "missed". The query asks for no order, so a
        // caller that needs one must sort, and right copies are among the rows.
        Statement query(m_db, "SELECT sent, NULLIF(copied, ''), times FROM confusion_totals");
        while (query.step()) {
            Confusion row{codeOf(query.text(0)), std::nullopt, query.integer(2)};
            if (!query.isNull(1)) row.copied = codeOf(query.text(1));
            counts.push_back(row);
        }
        return counts;
    });
}

void RecordStore::releaseCache() {
    // Gives back memory SQLite can spare, mainly cached pages, while the connection stays open;
    // the next read may have to fetch them from disk again.
    if (m_db) sqlite3_db_release_memory(m_db);
}

std::vector<LessonCheckEntry> RecordStore::lessonChecks() {
    return answered<std::vector<LessonCheckEntry>>([&]() -> std::vector<LessonCheckEntry> {
        std::vector<LessonCheckEntry> entries;
        if (!database(false)) return entries;
        // Of each lesson, only the checks that decide the learner's place (trainer::placeOf): the first that passed it
        // and the latest. The others change nothing placeOf gives.
        Statement checks(m_db,
                         "SELECT id, started_at, lesson, characters_sent, edit_distance FROM checks WHERE id IN "
                         "(SELECT passed_by FROM lesson_place UNION SELECT latest FROM lesson_place) "
                         "ORDER BY started_at, id");
        // Holds the counts kept by keepCounts, so the lesson's sent_characters need not be read
        // here.
        Statement counts(m_db, "SELECT character, sent, correct FROM place_counts WHERE check_id = ?");
        // Works because the checks come in order of time: a lesson's first pass is seen before its
        // latest check. With pass 7 and latest 9, the counts of 7 are read and found to pass, and
        // check 9 goes out with no characters.
        std::set<int> passed;
        while (checks.step()) {
            LessonCheckEntry entry{checks.text(1),
                                   {static_cast<int>(checks.integer(2)),
                                    static_cast<std::size_t>(checks.integer(3)),
                                    static_cast<std::size_t>(checks.integer(4)),
                                    {}}};
            // Only a check that could pass a lesson not passed before it needs its characters counted: a passed lesson
            // stays passed (trainer::placeOf).
            if (couldPass(entry.check.charactersSent, entry.check.editDistance) &&
                !passed.contains(entry.check.lesson)) {
                counts.bind(1, checks.integer(0));
                while (counts.step())
                    entry.check.characters[codeOf(counts.text(0))] = {counts.integer(1), counts.integer(2)};
                counts.reset();
                if (trainer::passes(entry.check)) passed.insert(entry.check.lesson);
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    });
}

std::map<toolkit::Code, std::int64_t> RecordStore::misses(const std::string& since) {
    return answered<std::map<toolkit::Code, std::int64_t>>([&]() -> std::map<toolkit::Code, std::int64_t> {
        std::map<toolkit::Code, std::int64_t> counts;
        if (!database(false)) return counts;
        // The whole days after the one `since` falls on from the summary; that day's checks from `since` on, one by
        // one.
        const std::string day = dayOf(since);
        Statement days(m_db, "SELECT character, SUM(times) FROM day_misses WHERE day > ? GROUP BY character");
        days.bind(1, day);
        while (days.step()) counts[codeOf(days.text(0))] += days.integer(1);
        Statement firstDay(m_db,
                           "SELECT c.sent, COUNT(*) FROM checks k JOIN sent_characters c ON c.check_id = k.id "
                           "WHERE k.started_at >= ? AND k.started_at < ? AND c.correct = 0 AND c.sent <> ' ' "
                           "GROUP BY c.sent");
        // "~" sorts after the "T" that follows the day in each start time, so "2024-05-01~" is
        // above every time of that day and below the next day.
        firstDay.bind(1, since).bind(2, day + "~");
        while (firstDay.step()) counts[codeOf(firstDay.text(0))] += firstDay.integer(1);
        return counts;
    });
}

trainer::History RecordStore::history(const std::string& since) {
    // `since` limits the misses alone; the lesson checks reach back over the whole record, as a
    // lesson may have been passed long ago.
    trainer::History history;
    for (LessonCheckEntry& entry : lessonChecks()) history.lessonChecks.push_back(std::move(entry.check));
    history.recentMisses = misses(since);
    return history;
}

void RecordStore::erase() {
    // Closing first also means the next write finds no open connection, so noticeMoved does not
    // report the record as moved or deleted.
    close();
    std::error_code error;
    // The journal goes as well, or SQLite could take it for one belonging to a new record at the
    // same path. A file that is not there is no error, and failures are not reported.
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) fs::remove(m_path + companion, error);
}

}  // namespace record
