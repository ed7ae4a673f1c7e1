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
// - A file of an older version is brought up to the current one when it is first opened. The version is read, and the
//   layout made or brought up, inside one write transaction, so two programs opening a new record at once both keep
//   every check.
// - Every page is checked (PRAGMA quick_check) only when the file is opened with a journal beside it (a write not
//   finished); otherwise damage is found where SQLite meets it, and the file is set aside as above.
// - Each write first looks whether the file at the path is still the one open: one moved, replaced or deleted is
//   closed and the path opened again (a new record begun there when there is none, and the learner told so).
// - A write that fails throws toolkit::Error naming the path and the cause (a folder at the path, a folder or file
//   that cannot be written, a full disk); the transaction is rolled back, so the file is as it was.
// - The summaries (per day, character, confusion, the misses per day, each lesson's deciding checks) are written in
//   the transaction of each check; every query but checks() and sendings() reads them, never every row.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "record/assessment_entry.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"
#include "trainer/copy_check.h"
#include "trainer/signal_drill.h"
#include "trainer/training_record.h"

struct sqlite3;

namespace record {

// The version this program writes (PRAGMA user_version).
inline constexpr int kCurrentVersion = 9;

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
    std::string key = "straight";  // the key: "straight", or the keyer's "iambic-a" or "iambic-b" (keying::nameOf)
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

// The checks of one day (UTC), summed.
struct DayTotals {
    std::string day;  // "2024-05-01"
    std::int64_t checks = 0;
    std::int64_t charactersSent = 0;
    std::int64_t editDistance = 0;
    double weightedWpm = 0;  // each check's effective speed times the characters it sent, summed
    friend bool operator==(const DayTotals&, const DayTotals&) = default;
};

// The checks read under one set of sight conditions (as kept, with its seed).
struct SightTotals {
    std::string sight;
    std::int64_t checks = 0;
    std::int64_t charactersSent = 0;
    std::int64_t editDistance = 0;
};

// How often `sent` was copied as `copied` (itself when right; nothing when missed).
struct Confusion {
    toolkit::Code sent = 0;
    std::optional<toolkit::Code> copied;
    std::int64_t count = 0;
    friend bool operator==(const Confusion&, const Confusion&) = default;
};

// Another program held the record's lock for longer than the busy wait: nothing was written, and the same call may be
// made again later.
class RecordBusy : public toolkit::Error {
public:
    using toolkit::Error::Error;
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

    // How long a call waits for a lock another program holds before it throws RecordBusy: 5 s unless set.
    void setBusyWait(std::chrono::milliseconds wait);

    // Adds a check in one transaction and returns its id. Throws toolkit::Error when the file cannot be written.
    std::int64_t add(const CheckEntry& entry);
    // Adds the checks in one transaction (all or none) and returns their ids.
    std::vector<std::int64_t> addAll(const std::vector<CheckEntry>& entries);
    // Puts `entry` in place of the check `id` (a later check of the same text), in one transaction.
    void replace(std::int64_t id, const CheckEntry& entry);

    enum class Characters { Included, Left };
    // Adds a sending session with its elements in one transaction and returns its id.
    std::int64_t addSending(const SendingEntry& entry);
    enum class Elements { Included, Left };
    // Every sending session with its elements (or, with `Elements::Left`, without them), oldest first.
    std::vector<SendingEntry> sendings(Elements elements = Elements::Included);
    // Adds a flashing-light assessment with its groups in one transaction and returns its id.
    std::int64_t addAssessment(const AssessmentEntry& entry);
    // Every assessment with its groups, oldest first.
    std::vector<AssessmentEntry> assessments();
    // Adds the answers of a run of the signal meanings drill, answered at `answeredAt`, in one transaction.
    void addSignalAnswers(const std::string& answeredAt, const std::vector<trainer::SignalAnswer>& answers);
    // What the drill's answers say of each signal's letter: asked, right (letter and meaning), the median time.
    std::vector<trainer::CharacterScore> signalScores();

    // Every check, oldest first; with `Characters::Left`, without their characters (the figures a summary needs).
    std::vector<CheckEntry> checks(Characters characters = Characters::Included);
    // Every day with a check, oldest first.
    std::vector<DayTotals> dayTotals();
    // The checks read under sight conditions, by the conditions as kept; reads only those checks.
    std::vector<SightTotals> sightTotals();
    // How often each character was copied as what, over the whole record; word breaks left out. In no set order.
    std::vector<Confusion> confusions();
    // The character_stats view.
    std::vector<CharacterStats> characterStats();
    // The checks made on a lesson's drill that decide where the learner stands, oldest first: of each lesson the
    // first check that passed it and the latest. trainer::placeOf gives the same place from them as from every one.
    std::vector<LessonCheckEntry> lessonChecks();
    // How often each character was sent and not copied right in the checks started at or after `since` (ISO-8601
    // UTC); word breaks are left out.
    std::map<toolkit::Code, std::int64_t> misses(const std::string& since);

    // Hands back the pages of the file kept in memory since they were read: after the Progress window's read of a
    // record of ten years some 450 kB of them stayed until the record closed.
    void releaseCache();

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
    // Writes `entry`, as the check `id` when given, with its summaries, inside the caller's transaction; returns its
    // id.
    std::int64_t writeEntry(const CheckEntry& entry, std::optional<std::int64_t> id);
    std::optional<CheckEntry> checkWithId(std::int64_t id);
    std::int64_t writeSending(const SendingEntry& entry);
    // What `read` answers; a file found damaged is set aside, and the answer is empty.
    template <typename Result>
    Result answered(const std::function<Result()>& read);
    // What `write` gives, on a file reopened if it was moved, replaced or deleted since it was opened; a file found
    // damaged is set aside and the write goes to the new record. Throws toolkit::Error naming the path and the cause.
    template <typename Result>
    Result written(const std::function<Result()>& write);
    void noticeMoved();

    std::string m_path;
    sqlite3* m_db = nullptr;
    std::chrono::milliseconds m_busyWait{5000};
    std::optional<std::pair<std::uint64_t, std::uint64_t>> m_identity;  // the open file's device and inode
    std::vector<std::int64_t> m_added;                                  // the checks added to the open file
    std::set<std::int64_t> m_idsOfOtherFile;          // checks added to a file since moved away from the path
    std::map<std::int64_t, std::int64_t> m_movedIds;  // such a check: the one added in its place to the new file
};

}  // namespace record
