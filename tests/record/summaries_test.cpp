// The summaries the record keeps beside its rows (per day, per character, per confusion, the misses per day, the
// lessons' deciding checks) give what every row gives: on a record of random checks, some of them replaced, and on
// the same record brought up from the version before the summaries.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>

#include "drills/custom_drill.h"
#include "record/record_store.h"
#include "toolkit/errors.h"
#include "trainer/learner_place.h"

namespace {

using record::CheckEntry;
using record::RecordStore;

// A check of `length` characters of a lesson's set (word breaks every sixth), each wrong with `miss` odds: missed or
// copied as another; some timed, on a few distinct times so that they repeat.
CheckEntry randomCheck(std::mt19937& random) {
    // Each draw comes from the generator passed in, so on one standard library a seed gives the
    // same run of checks again and a failure can be repeated.
    std::uniform_int_distribution<int> percent(0, 99);
    const int lesson = std::uniform_int_distribution<int>(1, 6)(random);
    const toolkit::CodeText set = drills::kochLessonSet(lesson);
    CheckEntry entry;
    // Twenty days for some hundreds of checks, so days hold several each. A minute of 815 becomes
    // 13:35. The fixed width makes the order of the texts the order of the times, which the date
    // comparisons below rely on.
    const int day = std::uniform_int_distribution<int>(1, 20)(random);
    const int minute = std::uniform_int_distribution<int>(0, 1439)(random);
    char startedAt[32];
    std::snprintf(startedAt, sizeof startedAt, "2024-05-%02dT%02d:%02d:%02dZ", day, minute / 60, minute % 60,
                  percent(random) % 60);
    entry.startedAt = startedAt;
    if (percent(random) < 60) {
        entry.lesson = lesson;
        entry.drill = "lesson";
    }
    entry.characterWpm = 20;
    entry.effectiveWpm = std::array{10.0, 12.5, 15.0}[percent(random) % 3];
    entry.rhythm = "own";
    // The odds are drawn once for the whole check. Two of the five choices are 0, which gives
    // enough faultless checks for lessons to be passed.
    const int miss = std::array{0, 0, 3, 10, 40}[percent(random) % 5];
    const bool timed = percent(random) < 30;
    // About half are long and half short, so that there are checks of a lesson with too few
    // characters to pass it.
    const int length = percent(random) < 50 ? std::uniform_int_distribution<int>(100, 160)(random)
                                            : std::uniform_int_distribution<int>(1, 30)(random);
    for (int i = 0; i < length; ++i) {
        record::SentCharacter character;
        character.sent = i % 6 == 5 ? U' ' : set[static_cast<std::size_t>(percent(random)) % set.size()];
        character.correct = percent(random) >= miss;
        if (character.correct) {
            character.copied = character.sent;
        } else if (percent(random) < 50) {
            character.copied = set[static_cast<std::size_t>(percent(random)) % set.size()];
            // The drawn copy can be the very character that was sent. It then counts as right, so
            // that `correct` and `copied` never disagree.
            character.correct = character.copied == character.sent;
        }
        // Seven values from 300 to 600 in steps of 50. Wrong characters can be timed too, but word
        // breaks are not.
        if (timed && character.sent != U' ') character.recognitionMs = 300 + 50 * (percent(random) % 7);
        entry.sentText += character.sent;
        if (character.copied) entry.copiedText += *character.copied;
        entry.editDistance += character.correct ? 0 : 1;
        entry.characters.push_back(character);
    }
    entry.charactersSent = entry.characters.size();
    // The length is at least 1, so this never divides by zero. With 120 sent and 6 wrong it gives
    // 114 / 120 = 0.95.
    entry.accuracy =
        static_cast<double>(entry.charactersSent - entry.editDistance) / static_cast<double>(entry.charactersSent);
    return entry;
}

// The summaries' figures, worked out again from every check's rows.
std::vector<record::CharacterStats> statsFromRows(const std::vector<CheckEntry>& checks) {
    // The map keeps its keys sorted, so the rows come out by character and can be compared with
    // the store's list as it stands.
    std::map<toolkit::Code, record::CharacterStats> stats;
    std::map<toolkit::Code, std::vector<std::int64_t>> times;
    for (const CheckEntry& check : checks) {
        for (const record::SentCharacter& character : check.characters) {
            if (character.sent == U' ') continue;
            record::CharacterStats& row = stats[character.sent];
            row.character = character.sent;
            ++row.sent;
            row.correct += character.correct ? 1 : 0;
            if (character.recognitionMs) times[character.sent].push_back(*character.recognitionMs);
        }
    }
    std::vector<record::CharacterStats> rows;
    for (auto& [character, row] : stats) {
        std::vector<std::int64_t>& timed = times[character];
        std::sort(timed.begin(), timed.end());
        if (!timed.empty()) {
            // Both indexes meet on the middle value for an odd count and take the two middle ones
            // for an even count: 300, 350, 600 gives 350, and 300, 350, 400, 600 gives (350 + 400)
            // / 2 = 375.
            row.medianRecognitionMs = static_cast<double>(timed[(timed.size() - 1) / 2] + timed[timed.size() / 2]) / 2;
        }
        rows.push_back(row);
    }
    return rows;
}

std::map<std::pair<toolkit::Code, std::optional<toolkit::Code>>, std::int64_t> confusionsFromRows(
    const std::vector<CheckEntry>& checks) {
    std::map<std::pair<toolkit::Code, std::optional<toolkit::Code>>, std::int64_t> counts;
    for (const CheckEntry& check : checks) {
        for (const record::SentCharacter& character : check.characters) {
            // Right copies are counted as well, as a pair of the same character twice. A missed
            // one is counted with an empty second half.
            if (character.sent != U' ') ++counts[{character.sent, character.copied}];
        }
    }
    return counts;
}

std::map<toolkit::Code, std::int64_t> missesFromRows(const std::vector<CheckEntry>& checks, const std::string& since) {
    std::map<toolkit::Code, std::int64_t> counts;
    for (const CheckEntry& check : checks) {
        // A check that starts exactly at `since` is counted.
        if (check.startedAt < since) continue;
        for (const record::SentCharacter& character : check.characters) {
            if (!character.correct && character.sent != U' ') ++counts[character.sent];
        }
    }
    return counts;
}

std::vector<record::DayTotals> daysFromRows(const std::vector<CheckEntry>& checks) {
    std::map<std::string, record::DayTotals> days;
    for (const CheckEntry& check : checks) {
        record::DayTotals& day = days[check.startedAt.substr(0, 10)];
        day.day = check.startedAt.substr(0, 10);
        ++day.checks;
        day.charactersSent += static_cast<std::int64_t>(check.charactersSent);
        day.editDistance += static_cast<std::int64_t>(check.editDistance);
        // A sum and not a mean: 100 characters at 12.5 add 1250. The speeds are multiples of a
        // half, so these sums are exact in a double and can be compared for equality in whatever
        // order they were added.
        day.weightedWpm += check.effectiveWpm * static_cast<double>(check.charactersSent);
    }
    std::vector<record::DayTotals> rows;
    for (const auto& [day, row] : days) rows.push_back(row);
    return rows;
}

// Holds the passing checks by their start because passedBy is an index into the list that was
// judged, and the store's list and the full one need not have the same indexes.
struct Place {
    trainer::LearnerPlace place;
    std::vector<std::string> passedOn;  // the start of each lesson's passing check, in the order passed
};

Place placeOf(const std::vector<record::LessonCheckEntry>& entries) {
    std::vector<trainer::LessonCheck> checks;
    for (const record::LessonCheckEntry& entry : entries) checks.push_back(entry.check);
    Place result{trainer::placeOf(checks), {}};
    for (const int lesson : result.place.passedInOrder) {
        result.passedOn.push_back(entries[*result.place.lessons.at(lesson).passedBy].startedAt);
    }
    return result;
}

std::vector<record::LessonCheckEntry> lessonChecksFromRows(const std::vector<CheckEntry>& checks) {
    std::vector<record::LessonCheckEntry> entries;
    for (const CheckEntry& check : checks) {
        if (!check.lesson) continue;
        trainer::LessonCheck lesson{*check.lesson, check.charactersSent, check.editDistance, {}};
        for (const record::SentCharacter& character : check.characters) {
            // Word breaks are counted here, unlike in the other figures worked out from the rows.
            ++lesson.characters[character.sent].sent;
            lesson.characters[character.sent].correct += character.correct ? 1 : 0;
        }
        entries.push_back({check.startedAt, lesson});
    }
    return entries;
}

void expectSummariesMatchRows(RecordStore& store) {
    const std::vector<CheckEntry> checks = store.checks();
    EXPECT_EQ(store.characterStats(), statsFromRows(checks));
    std::map<std::pair<toolkit::Code, std::optional<toolkit::Code>>, std::int64_t> confusions;
    for (const record::Confusion& row : store.confusions()) {
        EXPECT_GT(row.count, 0);
        // The insertion fails when the pair is already there, so a pair split over two rows is
        // caught and not merged.
        EXPECT_TRUE(confusions.insert({{row.sent, row.copied}, row.count}).second) << "each pair once";
    }
    EXPECT_EQ(confusions, confusionsFromRows(checks));
    // The limits take in the start before all checks, two points within the range, the last second
    // of the last day, and a day after all checks. Those inside a day need part of that day's
    // misses, not its whole total.
    for (const char* since : {"2024-05-01T00:00:00Z", "2024-05-07T13:30:00Z", "2024-05-14T00:00:01Z",
                              "2024-05-20T23:59:59Z", "2024-06-01T00:00:00Z"}) {
        SCOPED_TRACE(since);
        EXPECT_EQ(store.misses(since), missesFromRows(checks, since));
    }
    EXPECT_EQ(store.dayTotals(), daysFromRows(checks));

    // The store may give fewer lesson checks than there are, so the two lists are not compared.
    // What must agree is the place that placeOf works out from each.
    const Place kept = placeOf(store.lessonChecks());
    const Place everyRow = placeOf(lessonChecksFromRows(checks));
    EXPECT_EQ(kept.place.currentLesson, everyRow.place.currentLesson);
    EXPECT_EQ(kept.place.latestLesson, everyRow.place.latestLesson);
    EXPECT_EQ(kept.place.passedInOrder, everyRow.place.passedInOrder);
    EXPECT_EQ(kept.passedOn, everyRow.passedOn);
    // Stops here when the counts differ, before the loop looks up each lesson with at(), which
    // throws for a missing one.
    ASSERT_EQ(kept.place.lessons.size(), everyRow.place.lessons.size());
    for (const auto& [lesson, standing] : everyRow.place.lessons) {
        SCOPED_TRACE(lesson);
        const trainer::LessonStanding& keptStanding = kept.place.lessons.at(lesson);
        EXPECT_EQ(keptStanding.passed(), standing.passed());
        EXPECT_EQ(keptStanding.shown.charactersSent, standing.shown.charactersSent);
        EXPECT_EQ(keptStanding.shown.editDistance, standing.shown.editDistance);
        // The characters are compared for passed lessons alone, as the store can give a check that
        // does not pass without them.
        if (standing.passed()) {
            EXPECT_EQ(keptStanding.shown.characters, standing.shown.characters);
        }
    }
}

class SummariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previousHandler = toolkit::setErrorHandler([this](const std::string& text) { m_errors.push_back(text); });
    }
    void TearDown() override {
        // The handler goes back first, so it is restored even when the list of errors fails the
        // check after it.
        toolkit::setErrorHandler(std::move(m_previousHandler));
        EXPECT_TRUE(m_errors.empty());
    }
    std::string path() const { return m_folder.filePath(QStringLiteral("record.sqlite")).toStdString(); }

    // Random checks, one in eight of them put in place of an earlier one, as a later check of the same text is.
    void fill(RecordStore& store, std::uint32_t seed) {
        std::mt19937 random(seed);
        std::vector<std::int64_t> ids;
        for (int i = 0; i < 400; ++i) {
            const CheckEntry entry = randomCheck(random);
            // True for i = 7, 15 and so on up to 399, so 50 of the 400 checks replace and 350 are
            // added. One id can be drawn more than once, which replaces a replacement. The
            // summaries then have to take out what the earlier check had added.
            if (!ids.empty() && i % 8 == 7) {
                store.replace(ids[random() % ids.size()], entry);
            } else {
                ids.push_back(store.add(entry));
            }
        }
    }

    QTemporaryDir m_folder;
    std::vector<std::string> m_errors;
    toolkit::ErrorHandler m_previousHandler;
};

TEST_F(SummariesTest, TheSummariesGiveWhatEveryRowGives) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RecordStore store(path());
        // The three rounds share one file, so the checks of the round before are removed here;
        // summaries left over from them would show as differences.
        store.erase();
        fill(store, seed);
        // Makes sure the random checks reach the lessons at all. With none kept or none passed,
        // the comparison of places would hold without showing anything.
        ASSERT_FALSE(store.lessonChecks().empty());
        ASSERT_FALSE(placeOf(store.lessonChecks()).place.passedInOrder.empty()) << "some lesson is passed";
        expectSummariesMatchRows(store);
    }
}

TEST_F(SummariesTest, AFileFromBeforeTheSummariesGetsThemBuiltFromItsRows) {
    {
        RecordStore store(path());
        fill(store, 4);
    }
    // The same file as the version before the summaries held it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // Takes the later tables, columns and indexes away and leaves the checks and their characters,
    // so the summaries can come from nowhere else. The sight index goes before its column, as
    // SQLite does not drop an indexed column. The version number makes the store run the upgrade.
    EXPECT_EQ(sqlite3_exec(db, R"sql(
DROP VIEW character_stats;
DROP INDEX checks_by_lesson;
DROP TABLE day_totals; DROP TABLE character_totals; DROP TABLE recognition_times; DROP TABLE confusion_totals;
DROP TABLE day_misses; DROP TABLE lesson_place; DROP TABLE place_counts;
CREATE INDEX characters_by_sent ON sent_characters(sent, copied, correct);
CREATE INDEX timed_characters ON sent_characters(sent, recognition_ms) WHERE recognition_ms IS NOT NULL;
CREATE VIEW character_stats AS SELECT sent AS character FROM sent_characters;
ALTER TABLE sending_sessions DROP COLUMN key;
DROP TABLE signal_answers; DROP TABLE assessment_groups; DROP TABLE assessments;
DROP INDEX checks_by_sight; ALTER TABLE checks DROP COLUMN sight;
PRAGMA user_version = 5;
)sql",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);

    RecordStore store(path());
    // The figures are worked out from the rows again, so the summaries built in one go must meet
    // the same test as those kept up check by check.
    expectSummariesMatchRows(store);
}

}  // namespace
