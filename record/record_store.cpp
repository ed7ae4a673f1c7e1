#include "record/record_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <utility>

#include "drills/custom_drill.h"
#include "toolkit/utf8.h"
#include "toolkit/errors.h"
#include "toolkit/translation.h"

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
    // The sight conditions each check was read in; the checks before them were read without.
    R"sql(
ALTER TABLE checks ADD COLUMN sight TEXT;
)sql",
};

// Before version 5 every check made while the drill builder named a lesson was kept under it, a drill of mistakes
// and text typed after a lesson too. What a check shows decides again: one kept under a lesson whose sent text holds
// only that lesson's characters (and word breaks) stays the lesson's, drill "lesson"; any other loses its lesson and
// is drill "other". A check without a lesson whose characters have recognition times is an instant-copy run (nothing
// else times them), drill "instant"; the others stay "other". Every figure of every check stays as it was.
void redecideLessons(sqlite3* db);

// What runs after each step's SQL, or nothing.
void (*const kAfterSteps[kCurrentVersion])(sqlite3*) = {nullptr, nullptr, nullptr, nullptr, redecideLessons, nullptr};

// What a file of each version holds, SQLite's own objects left out: "type name" pairs.
std::set<std::string> objectsOf(int version) {
    std::set<std::string> objects;
    if (version >= 1) objects.insert({"table checks", "table sent_characters"});
    if (version >= 2) objects.insert({"index checks_by_start", "view check_summary", "view character_stats"});
    if (version >= 3) objects.insert({"index characters_by_sent", "index timed_characters"});
    if (version >= 4) {
        objects.insert(
            {"table sending_sessions", "table sending_elements", "index sending_by_start", "view sending_summary"});
    }
    return objects;
}

// A file that must be set aside, and why.
struct Unusable {
    std::string reason;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        check(sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) { return bound(sqlite3_bind_int64(m_statement, index, value)); }
    Statement& bind(int index, double value) { return bound(sqlite3_bind_double(m_statement, index, value)); }
    Statement& bind(int index, const std::string& text) {
        return bound(
            sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : bound(sqlite3_bind_null(m_statement, index));
    }
    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) return true;
        check(result == SQLITE_DONE ? SQLITE_OK : result);
        return false;
    }
    // Runs a statement that returns no rows, ready to be bound and run again.
    void run() {
        while (step()) {
        }
        reset();
    }
    void reset() { sqlite3_reset(m_statement); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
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
    void check(int result) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// Damage is a reason to set the file aside; any other failure (a full disk, a file another program holds) is an
// error the learner sees, and the file stays as it is.
void throwFor(sqlite3* db, int result) {
    const int primary = result & 0xff;
    if (primary == SQLITE_NOTADB) throw Unusable{translated("record", "it is not an SQLite database")};
    if (primary == SQLITE_CORRUPT) throw Unusable{translated("record", "it is damaged")};
    throw toolkit::Error(filled(translated("record", "The training record cannot be used: %1"),
                                {db ? sqlite3_errmsg(db) : sqlite3_errstr(result)}));
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) throwFor(m_db, result);
}

void execute(sqlite3* db, const char* sql) {
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) throwFor(db, result);
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) { execute(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (m_db) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        execute(m_db, "COMMIT");
        m_db = nullptr;
    }

private:
    sqlite3* m_db;
};

void redecideLessons(sqlite3* db) {
    std::vector<std::int64_t> lessons;
    std::vector<std::int64_t> others;
    {
        Statement rows(db, "SELECT id, lesson, sent_text FROM checks WHERE lesson IS NOT NULL");
        while (rows.step()) {
            const auto lesson = rows.integer(1);
            bool fromLesson = lesson >= drills::kFirstLesson && lesson <= drills::lastLesson();
            if (fromLesson) {
                const toolkit::CodeText set = drills::kochLessonSet(static_cast<int>(lesson));
                for (const toolkit::Code c : codesFromUtf8(rows.text(2))) {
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
    execute(db,
            "UPDATE checks SET drill = 'instant' WHERE lesson IS NULL AND id IN "
            "(SELECT check_id FROM sent_characters WHERE recognition_ms IS NOT NULL)");
}

std::string utf8Of(toolkit::Code code) { return utf8FromCodes(toolkit::CodeText(1, code)); }

toolkit::Code codeOf(const std::string& utf8) {
    const toolkit::CodeText codes = codesFromUtf8(utf8);
    return codes.empty() ? 0 : codes.front();
}

std::string formatUtc(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

}  // namespace

CheckEntry entryFromCheck(const trainer::CopyCheck& check) {
    CheckEntry entry;
    for (const trainer::AlignedPair& pair : check.alignment) {
        if (pair.mark == trainer::Mark::NotYet) continue;
        if (pair.typed != 0) entry.copiedText += pair.typed;
        if (pair.sent == 0) continue;
        entry.sentText += pair.sent;
        SentCharacter character{pair.sent, std::nullopt, pair.mark == trainer::Mark::Correct, std::nullopt};
        if (pair.typed != 0) character.copied = pair.typed;
        entry.characters.push_back(character);
    }
    entry.charactersSent = check.charactersSent;
    entry.editDistance = check.editDistance;
    entry.accuracy = check.accuracyPercent.value_or(0) / 100.0;
    return entry;
}

std::string isoUtc(std::chrono::system_clock::time_point time) { return formatUtc(time, "%Y-%m-%dT%H:%M:%SZ"); }

RecordStore::RecordStore(std::string path) : m_path(std::move(path)) {}

RecordStore::~RecordStore() { close(); }

std::string RecordStore::userFilePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path folder;
    if (dataHome && fs::path(dataHome).is_absolute()) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = fs::path(home ? home : "") / ".local" / "share";
    }
    return (folder / "blinkora" / "record.sqlite").string();
}

void RecordStore::close() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3* RecordStore::database(bool create) {
    if (m_db) return m_db;
    std::error_code error;
    if (!create && !fs::exists(m_path, error)) return nullptr;
    try {
        open(create);
    } catch (const Unusable& unusable) {
        close();
        setAside(unusable.reason);
        open(create);
    } catch (...) {
        close();
        throw;
    }
    return m_db;
}

void RecordStore::open(bool create) {
    std::error_code error;
    if (!fs::exists(m_path, error)) {
        if (!create) return;
        fs::create_directories(fs::path(m_path).parent_path(), error);
    }
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (opened != SQLITE_OK) throwFor(m_db, opened);
    sqlite3_busy_timeout(m_db, 5000);
    execute(m_db, "PRAGMA synchronous = FULL");

    // Read before anything is written: a file that is not ours stays as it was.
    std::set<std::string> objects;
    {
        Statement list(m_db,
                       "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        while (list.step()) objects.insert(list.text(0));
    }
    {
        Statement quickCheck(m_db, "PRAGMA quick_check(1)");
        if (quickCheck.step() && quickCheck.text(0) != "ok") throw Unusable{translated("record", "it is damaged")};
    }
    int version = 0;
    {
        Statement versionQuery(m_db, "PRAGMA user_version");
        if (versionQuery.step()) version = static_cast<int>(versionQuery.integer(0));
    }
    if (version > kCurrentVersion) {
        throw Unusable{filled(translated("record", "it was written by a newer version of the program (record version %1)"),
                              {std::to_string(version)})};
    }
    if (version < 0 || objects != objectsOf(version)) {
        throw Unusable{translated("record", "it holds tables this program does not know")};
    }
    if (version == kCurrentVersion) return;

    Transaction transaction(m_db);
    for (int step = version; step < kCurrentVersion; ++step) {
        execute(m_db, kSteps[step]);
        if (kAfterSteps[step]) kAfterSteps[step](m_db);
    }
    execute(m_db, ("PRAGMA user_version = " + std::to_string(kCurrentVersion)).c_str());
    transaction.commit();
}

void RecordStore::setAside(const std::string& reason) {
    const std::string suffix = ".damaged-" + formatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string aside = m_path + suffix;
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) aside = m_path + suffix + "-" + std::to_string(n);
    fs::rename(m_path, aside, error);
    if (error) {
        throw toolkit::Error(
            filled(translated("record", "The training record \"%1\" cannot be used (%2) and could not be renamed: %3"),
                   {m_path, reason, error.message()}));
    }
    // Its journal goes with it, so that it is never played back into the new record.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(m_path + companion, error)) fs::rename(m_path + companion, aside + companion, error);
    }
    toolkit::reportError(filled(
        translated("record", "The training record \"%1\" could not be used: %2. It was renamed \"%3\" and a new record begins"),
        {m_path, reason, fs::path(aside).filename().string()}));
}

std::int64_t RecordStore::add(const CheckEntry& entry) {
    database(true);
    return writeEntry(entry, std::nullopt);
}

void RecordStore::replace(std::int64_t id, const CheckEntry& entry) {
    database(true);
    writeEntry(entry, id);
}

std::int64_t RecordStore::writeEntry(const CheckEntry& entry, std::optional<std::int64_t> id) {
    Transaction transaction(m_db);
    if (id) {
        Statement(m_db, "DELETE FROM sent_characters WHERE check_id = ?").bind(1, *id).run();
        Statement(m_db, "DELETE FROM checks WHERE id = ?").bind(1, *id).run();
    }
    Statement check(
        m_db,
        "INSERT INTO checks(id, started_at, lesson, char_wpm, effective_wpm, rhythm, sent_text, copied_text,"
        " characters_sent, edit_distance, accuracy, drill, sight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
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
    transaction.commit();
    return checkId;
}

std::int64_t RecordStore::addSending(const SendingEntry& entry) {
    database(true);
    Transaction transaction(m_db);
    Statement session(m_db,
                      "INSERT INTO sending_sessions(started_at, target_text, decoded_text, char_wpm, accuracy, kind)"
                      " VALUES (?, ?, ?, ?, ?, ?)");
    session.bind(1, entry.startedAt)
        .bind(2, entry.targetText ? std::optional<std::string>(utf8FromCodes(*entry.targetText)) : std::nullopt)
        .bind(3, utf8FromCodes(entry.decodedText))
        .bind(4, entry.characterWpm)
        .bind(5, entry.accuracy)
        .bind(6, entry.kind)
        .run();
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

std::vector<SendingEntry> RecordStore::sendings() {
    std::vector<SendingEntry> entries;
    if (!database(false)) return entries;
    Statement sessions(m_db,
                       "SELECT id, started_at, target_text, decoded_text, char_wpm, accuracy, kind "
                       "FROM sending_sessions ORDER BY started_at, id");
    Statement elements(m_db,
                       "SELECT kind, actual_ms, ideal_ms FROM sending_elements WHERE session_id = ? ORDER BY position");
    while (sessions.step()) {
        SendingEntry entry;
        entry.startedAt = sessions.text(1);
        if (!sessions.isNull(2)) entry.targetText = codesFromUtf8(sessions.text(2));
        entry.decodedText = codesFromUtf8(sessions.text(3));
        entry.characterWpm = sessions.real(4);
        if (!sessions.isNull(5)) entry.accuracy = sessions.real(5);
        entry.kind = sessions.text(6);
        elements.bind(1, sessions.integer(0));
        while (elements.step()) entry.elements.push_back({elements.text(0), elements.integer(1), elements.real(2)});
        elements.reset();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<CheckEntry> RecordStore::checks(Characters withCharacters) {
    std::vector<CheckEntry> entries;
    if (!database(false)) return entries;
    Statement checks(m_db,
                     "SELECT id, started_at, lesson, char_wpm, effective_wpm, rhythm, sent_text, copied_text, "
                     "characters_sent, edit_distance, accuracy, drill, sight FROM checks ORDER BY started_at, id");
    Statement characters(m_db,
                         "SELECT sent, copied, correct, recognition_ms FROM sent_characters WHERE check_id = ? "
                         "ORDER BY position");
    while (checks.step()) {
        CheckEntry entry;
        entry.startedAt = checks.text(1);
        if (!checks.isNull(2)) entry.lesson = static_cast<int>(checks.integer(2));
        entry.characterWpm = checks.real(3);
        entry.effectiveWpm = checks.real(4);
        entry.rhythm = checks.text(5);
        entry.sentText = codesFromUtf8(checks.text(6));
        entry.copiedText = codesFromUtf8(checks.text(7));
        entry.charactersSent = static_cast<std::size_t>(checks.integer(8));
        entry.editDistance = static_cast<std::size_t>(checks.integer(9));
        entry.accuracy = checks.real(10);
        entry.drill = checks.text(11);
        if (!checks.isNull(12)) entry.sight = checks.text(12);
        if (withCharacters == Characters::Left) {
            entries.push_back(std::move(entry));
            continue;
        }
        characters.bind(1, checks.integer(0));
        while (characters.step()) {
            SentCharacter character{codeOf(characters.text(0)), std::nullopt, characters.integer(2) != 0, std::nullopt};
            if (!characters.isNull(1)) character.copied = codeOf(characters.text(1));
            if (!characters.isNull(3)) character.recognitionMs = characters.integer(3);
            entry.characters.push_back(character);
        }
        characters.reset();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<CharacterStats> RecordStore::characterStats() {
    std::vector<CharacterStats> stats;
    if (!database(false)) return stats;
    Statement query(m_db, "SELECT character, sent, correct, median_recognition_ms FROM character_stats");
    while (query.step()) {
        CharacterStats row{codeOf(query.text(0)), query.integer(1), query.integer(2), std::nullopt};
        if (!query.isNull(3)) row.medianRecognitionMs = query.real(3);
        stats.push_back(row);
    }
    return stats;
}

std::vector<Confusion> RecordStore::confusions() {
    std::vector<Confusion> counts;
    if (!database(false)) return counts;
    Statement query(m_db, "SELECT sent, copied, COUNT(*) FROM sent_characters WHERE sent <> ' ' GROUP BY sent, copied");
    while (query.step()) {
        Confusion row{codeOf(query.text(0)), std::nullopt, query.integer(2)};
        if (!query.isNull(1)) row.copied = codeOf(query.text(1));
        counts.push_back(row);
    }
    return counts;
}

std::vector<LessonCheckEntry> RecordStore::lessonChecks() {
    std::vector<LessonCheckEntry> entries;
    if (!database(false)) return entries;
    Statement checks(m_db,
                     "SELECT id, started_at, lesson, characters_sent, edit_distance FROM checks "
                     "WHERE lesson IS NOT NULL ORDER BY started_at, id");
    Statement characters(m_db,
                         "SELECT sent, COUNT(*), SUM(correct) FROM sent_characters WHERE check_id = ? GROUP BY sent");
    std::set<int> passed;
    while (checks.step()) {
        LessonCheckEntry entry{checks.text(1),
                               {static_cast<int>(checks.integer(2)),
                                static_cast<std::size_t>(checks.integer(3)),
                                static_cast<std::size_t>(checks.integer(4)),
                                {}}};
        // Only a check that could pass a lesson not passed before it needs its characters counted: a passed lesson
        // stays passed (trainer::placeOf), and reading every check's characters would double the Progress window's
        // opening on a year's record.
        if (entry.check.charactersSent >= trainer::kPassCharacters && entry.check.percent() >= trainer::kPassPercent &&
            !passed.contains(entry.check.lesson)) {
            characters.bind(1, checks.integer(0));
            while (characters.step()) {
                entry.check.characters[codeOf(characters.text(0))] = {characters.integer(1), characters.integer(2)};
            }
            characters.reset();
            if (trainer::passes(entry.check)) passed.insert(entry.check.lesson);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::map<toolkit::Code, std::int64_t> RecordStore::misses(const std::string& since) {
    std::map<toolkit::Code, std::int64_t> counts;
    if (!database(false)) return counts;
    Statement query(m_db,
                    "SELECT c.sent, COUNT(*) FROM sent_characters c JOIN checks k ON k.id = c.check_id "
                    "WHERE k.started_at >= ? AND c.correct = 0 AND c.sent <> ' ' GROUP BY c.sent");
    query.bind(1, since);
    while (query.step()) counts[codeOf(query.text(0))] += query.integer(1);
    return counts;
}

trainer::History RecordStore::history(const std::string& since) {
    trainer::History history;
    for (LessonCheckEntry& entry : lessonChecks()) history.lessonChecks.push_back(std::move(entry.check));
    history.recentMisses = misses(since);
    return history;
}

void RecordStore::erase() {
    close();
    std::error_code error;
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) fs::remove(m_path + companion, error);
}

}  // namespace record
