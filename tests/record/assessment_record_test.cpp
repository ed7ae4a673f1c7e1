// Flashing-light assessments in the record: a marked sitting comes back as it went in, each group in its part and
// place with who marked it; a file of version 5 gains the assessments' tables and keeps its checks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "record/assessment_entry.h"
#include "record/record_store.h"
#include "record_rows.h"
#include "trainer/copy_check.h"

namespace {

using testing_support::rowsOf;

// Writes assessments and signal answers to a record file in a temporary folder, closes the store
// and reads them back. What comes back is checked twice: through a newly opened store, and as raw
// rows by SQL, which pins the stored columns as well as the round trip. One test takes a file back
// to an older schema by hand, to see the store bring it up to date. Each store is closed by the
// end of its block before the file is opened again.
class AssessmentRecord : public ::testing::Test {
protected:
    // The subfolder isn't made here, so the first store opened has to create it along with the
    // file.
    std::string path() const { return m_folder.filePath(QStringLiteral("blinkora/record.sqlite")).toStdString(); }

    // A sitting of the NMC format: group 1 written out of order, code group 2 marked by the learner.
    static record::AssessmentEntry marked() {
        // Each group of part one is worth 15 points and each of part two 5. "ACB" for "ABC" loses
        // its whole 15, which leaves 60 of 75, and part two reaches 25 of 25.
        const trainer::AssessmentFormat format = trainer::nmcFormat();
        trainer::AssessmentDraw draw;
        draw.identity = "KXQB";
        draw.groups = {"ABC", "DEF", "GHI", "JKL", "MNO"};
        const std::vector<trainer::Signal> letters = trainer::singleLetterSignals();
        draw.codeGroups = {letters[14], letters[5], letters[20], letters[21], letters[22]};  // O F V W X
        trainer::AssessmentAnswers answers;
        answers.groups = {"ACB", "DEF", "GHI", "JKL", "MNO"};
        // Starts from answers that are right throughout, so that the one meaning changed below is
        // the only difference in part two.
        for (const trainer::Signal& group : draw.codeGroups) {
            answers.codeGroups.push_back(group.signal);
            answers.meanings.push_back(group.meaning);
        }
        answers.meanings[1] = "disabled; talk to me";
        trainer::AssessmentResult result = trainer::scoreAssessment(format, draw, answers, trainer::codeSignals());
        // Index 1 is the second code group, F, whose meaning was written in other words. The
        // learner's mark gives it the full 5 points and is stored as such.
        trainer::markByLearner(result, 1, true);
        return record::assessmentEntry(format, result, {4, 4}, std::chrono::system_clock::from_time_t(1'767'225'600));
    }

    // Removed with the fixture. Google Test builds a new fixture for each test, so no test sees
    // another's record.
    QTemporaryDir m_folder;
};

TEST_F(AssessmentRecord, AMarkedSittingComesBackAsItWentIn) {
    const record::AssessmentEntry entry = marked();
    EXPECT_EQ(entry.startedAt, "2026-01-01T00:00:00Z");
    EXPECT_EQ(entry.format, "nmc");
    EXPECT_EQ(entry.partOne, 60);
    EXPECT_EQ(entry.partTwo, 25);
    EXPECT_TRUE(entry.passed);
    ASSERT_EQ(entry.groups.size(), 10u);
    {
        record::RecordStore store(path());
        EXPECT_TRUE(store.assessments().empty());
        // The same entry is added twice on purpose: equal sittings are kept as two, with ids 1 and
        // 2, which the queries below ask for.
        store.addAssessment(entry);
        store.addAssessment(entry);
    }
    record::RecordStore reopened(path());
    EXPECT_EQ(reopened.assessments(), (std::vector<record::AssessmentEntry>{entry, entry}));
    // Positions count from 0 within each part. Part one has neither a meaning nor a marker, so
    // both columns are null there, while part two names who marked each group.
    EXPECT_EQ(
        rowsOf(path(),
               "SELECT part, position, sent, written, meaning_written, points, maximum, marked_by "
               "FROM assessment_groups WHERE assessment_id = 1 AND position < 2 ORDER BY part, position"),
        (std::vector<std::string>{"1|0|ABC|ACB|null|0|15|null", "1|1|DEF|DEF|null|15|15|null",
                                  "2|0|O|O|Man overboard.|5|5|program", "2|1|F|F|disabled; talk to me|5|5|learner"}));
    EXPECT_EQ(rowsOf(path(),
                     "SELECT format, char_wpm, part_one, part_one_maximum, part_two, pass_percent, passed "
                     "FROM assessments WHERE id = 2"),
              std::vector<std::string>{"nmc|4.0|60|75|25|70|1"});
}

TEST_F(AssessmentRecord, AVersionSevenFileGainsTheAssessmentsAndKeepsItsChecks) {
    {
        record::RecordStore store(path());
        record::CheckEntry check = record::entryFromCheck(trainer::checkCopy(U"paris", U"parks"));
        check.startedAt = "2026-01-01T10:00:00Z";
        check.rhythm = "own";
        store.add(check);
    }
    // As version 7 left it: no assessments.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    // The index goes before the column, because SQLite refuses to drop a column that an index
    // still uses. Setting user_version is what makes the store take the file for an older one when
    // it next opens it.
    ASSERT_EQ(sqlite3_exec(db,
                           "DROP TABLE signal_answers; DROP TABLE assessment_groups; DROP TABLE assessments; "
                           "DROP INDEX checks_by_sight; ALTER TABLE checks DROP COLUMN sight; "
                           "PRAGMA user_version = 7",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    record::RecordStore store(path());
    EXPECT_TRUE(store.assessments().empty());
    // Adding a sitting shows that the new tables can be written, not just that the version number
    // has moved. The check from before must still be there beside it.
    store.addAssessment(marked());
    EXPECT_EQ(store.checks().size(), 1u);
    EXPECT_EQ(store.assessments().size(), 1u);
    EXPECT_EQ(rowsOf(path(), "PRAGMA user_version"), std::vector<std::string>{std::to_string(record::kCurrentVersion)});
}

// The signal drill's answers, kept run by run, come back as each letter's figures across the runs.
TEST_F(AssessmentRecord, SignalAnswersAddUpToEachLettersFigures) {
    // An answer counts as correct only if both letter and meaning are right. A has three answers
    // with one wrong letter, so 2 of 3. B has its letter right twice but one wrong meaning, so 1
    // of 2.
    const std::vector<trainer::Signal> letters = trainer::singleLetterSignals();
    const trainer::Signal& a = letters[0];
    const trainer::Signal& b = letters[1];
    {
        record::RecordStore store(path());
        EXPECT_TRUE(store.signalScores().empty());
        store.addSignalAnswers("2026-01-01T10:00:00Z", {trainer::answerSignal(a, "a", a.meaning, 900),
                                                        trainer::answerSignal(b, "b", a.meaning, 1500),
                                                        trainer::answerSignal(a, "a", a.meaning, 700)});
        store.addSignalAnswers("2026-01-02T10:00:00Z", {trainer::answerSignal(a, "x", a.meaning, 2000),
                                                        trainer::answerSignal(b, "b", b.meaning, std::nullopt)});
    }
    record::RecordStore reopened(path());
    const std::vector<trainer::CharacterScore> scores = reopened.signalScores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].character, U'a');
    EXPECT_EQ(scores[0].sent, 3);
    EXPECT_EQ(scores[0].correct, 2);
    // The median of 700, 900 and 2000: the time of the wrong answer counts too, since without it
    // the median would be 800.
    EXPECT_EQ(scores[0].medianRecognitionMs, 900.0);
    EXPECT_EQ(scores[1].character, U'b');
    EXPECT_EQ(scores[1].sent, 2);
    EXPECT_EQ(scores[1].correct, 1) << "the meaning chosen wrong once";
    // B's second answer has no time and is left out of the median, though it still counts as sent
    // and correct.
    EXPECT_EQ(scores[1].medianRecognitionMs, 1500.0);
    // Ids run on across runs, so 4 is the first answer of the second run. The typed letter is
    // stored as a capital.
    EXPECT_EQ(rowsOf(path(), "SELECT signal, typed, letter_right, meaning_right FROM signal_answers WHERE id = 4"),
              std::vector<std::string>{"A|X|0|1"});
}

}  // namespace
