// The training record: every copy check the learner chose to keep, in one SQLite file (docs/record.md holds its
// schema, its versions and the reasons for its choices).
//
// The store uses the SQLite C library directly, not Qt SQL: it sits below the windows with the rest of the trainer
// and knows no Qt, and it needs SQLite's own result codes (a file that is not a database, a damaged page) to tell a
// damaged file from a busy one.
//
// Promises:
// - Nothing touches the disk until the first call that needs the file (add, replace or a query). A store whose file
//   does not exist only creates it, and its folder, when a check is added; a query on a missing file answers empty.
// - Each check is written in one transaction on a rollback journal with synchronous writes: a process killed at any
//   moment loses at most the check it was writing, and the next open rolls the journal back.
// - A file that is not SQLite, is damaged, or is SQLite holding something else (other tables, a version this program
//   does not know) is never written to: it is renamed aside as "<name>.damaged-<UTC time>" (its journal with it),
//   the default error handler (toolkit/errors.h) says so and where it went, and a new record begins.
// - A file of an older version is brought up to the current one, in one transaction, when it is first opened.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/cp1252.h"
#include "trainer/copy_check.h"
#include "trainer/training_record.h"

struct sqlite3;

namespace record {

// The version this program writes (PRAGMA user_version).
inline constexpr int kCurrentVersion = 6;

// One character sent in a check, in the order sent. Word breaks are kept too: they count in the accuracy.
struct SentCharacter {
    toolkit::Code sent = 0;
    std::optional<toolkit::Code> copied;  // nothing when it was missed
    bool correct = false;
    std::optional<std::int64_t> recognitionMs;  // how long the learner took to copy it, when measured
    friend bool operator==(const SentCharacter&, const SentCharacter&) = default;
};

struct CheckEntry {
    std::string startedAt;        // ISO-8601 UTC, "2024-05-01T12:34:56Z"
    std::optional<int> lesson;    // only on a lesson's drill as the lesson made it (drill "lesson")
    std::string drill = "other";  // the drill checked: trainer::nameOf(trainer::DrillKind)
    double characterWpm = 0;
    double effectiveWpm = 0;
    std::string rhythm;            // "own" or "standard"
    toolkit::CodeText sentText;    // as checked: normalised, without the characters not yet copied
    toolkit::CodeText copiedText;  // normalised
    std::size_t charactersSent = 0;
    std::size_t editDistance = 0;
    double accuracy = 0;  // 0..1
    std::vector<SentCharacter> characters;
    std::optional<std::string> sight;  // the sight conditions it was read in (engine::describeSight); nothing without
    friend bool operator==(const CheckEntry&, const CheckEntry&) = default;
};

// One mark or gap of a sending session, in the order keyed.
struct SendingElement {
    std::string kind;  // "dot", "dash", "element_gap", "character_gap" or "word_gap"
    std::int64_t actualMs = 0;
    double idealMs = 0;  // at the keyer's speed as estimated when it was read
    friend bool operator==(const SendingElement&, const SendingElement&) = default;
};

// A session of the learner's own sending: what they keyed, as the keying decoder read it.
struct SendingEntry {
    std::string startedAt;                        // ISO-8601 UTC, the first key-down
    std::optional<toolkit::CodeText> targetText;  // nothing when they keyed freely
    toolkit::CodeText decodedText;
    double characterWpm = 0;         // from the keyer's dot
    std::optional<double> accuracy;  // 0..1 against the target, as the copy check aligns them; nothing without one
    std::string kind;                // "practice" (Sending practice) or "exchange"
    std::vector<SendingElement> elements;
    friend bool operator==(const SendingEntry&, const SendingEntry&) = default;
};

// The entry for `check` (its texts, its counts and its characters from the alignment; the characters not yet copied
// are left out). The time, the lesson and the speed are the caller's to fill in.
CheckEntry entryFromCheck(const trainer::CopyCheck& check);

// `time` as ISO-8601 UTC to the second: "2024-05-01T12:34:56Z".
std::string isoUtc(std::chrono::system_clock::time_point time);

// A check made on a lesson's drill, as the learner's place is decided from it, and when it was made.
struct LessonCheckEntry {
    std::string startedAt;
    trainer::LessonCheck check;  // its characters counted only when it could pass a lesson not passed before it
};

// One row of the character_stats view.
struct CharacterStats {
    toolkit::Code character = 0;
    std::int64_t sent = 0;
    std::int64_t correct = 0;
    std::optional<double> medianRecognitionMs;
    friend bool operator==(const CharacterStats&, const CharacterStats&) = default;
};

// How often `sent` was copied as `copied` (itself when right; nothing when missed).
struct Confusion {
    toolkit::Code sent = 0;
    std::optional<toolkit::Code> copied;
    std::int64_t count = 0;
    friend bool operator==(const Confusion&, const Confusion&) = default;
};

class RecordStore {
public:
    // The record kept in `path` (UTF-8).
    explicit RecordStore(std::string path);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The user's record: $XDG_DATA_HOME/blinkora/record.sqlite, ~/.local/share/blinkora/record.sqlite by default.
    static std::string userFilePath();

    const std::string& path() const { return m_path; }

    // Adds a check in one transaction and returns its id. Throws toolkit::Error when the file cannot be written.
    std::int64_t add(const CheckEntry& entry);
    // Puts `entry` in place of the check `id` (a later check of the same text), in one transaction.
    void replace(std::int64_t id, const CheckEntry& entry);

    enum class Characters { Included, Left };
    // Adds a sending session with its elements in one transaction and returns its id.
    std::int64_t addSending(const SendingEntry& entry);
    // Every sending session with its elements, oldest first.
    std::vector<SendingEntry> sendings();

    // Every check, oldest first; with `Characters::Left`, without their characters (the figures a summary needs).
    std::vector<CheckEntry> checks(Characters characters = Characters::Included);
    // How often each character was copied as what, over the whole record; word breaks left out. In no set order.
    std::vector<Confusion> confusions();
    // The character_stats view.
    std::vector<CharacterStats> characterStats();
    // Every check made on a lesson's drill, oldest first.
    std::vector<LessonCheckEntry> lessonChecks();
    // How often each character was sent and not copied right in the checks started at or after `since` (ISO-8601
    // UTC); word breaks are left out.
    std::map<toolkit::Code, std::int64_t> misses(const std::string& since);

    // What the trainer counts from the record: every check made on a lesson's drill, and the misses of the checks
    // started at or after `since`.
    trainer::History history(const std::string& since);

    // Closes the file and deletes it with its journal. The folder stays.
    void erase();

private:
    // The open database, or nothing when the file does not exist and `create` is false.
    sqlite3* database(bool create);
    void open(bool create);
    void close();
    void setAside(const std::string& reason);
    // Writes `entry` in one transaction, as the check `id` when given; returns its id.
    std::int64_t writeEntry(const CheckEntry& entry, std::optional<std::int64_t> id);

    std::string m_path;
    sqlite3* m_db = nullptr;
};

}  // namespace record
