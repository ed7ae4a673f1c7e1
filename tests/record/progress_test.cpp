// The Progress window's figures, worked out by hand from a small record: per day, per character, the confusions, the
// lessons passed, and the views as CSV.
#include "record/progress.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "record/csv.h"
#include "toolkit/utf8.h"

namespace {

using record::Band;
using record::CheckEntry;
using record::SentCharacter;

// The counts and the list of characters are set apart from each other: nothing here derives `sent`
// or `edits` from `characters`. A check may claim 60 sent and list five copies, so a test can
// steer the day figures and the confusions separately. Fields not set here, such as the texts, the
// accuracy and the drill, keep what CheckEntry gives them.
CheckEntry checkOf(const char* startedAt, std::optional<int> lesson, double effectiveWpm, std::size_t sent,
                   std::size_t edits, std::vector<SentCharacter> characters = {}) {
    CheckEntry entry;
    entry.startedAt = startedAt;
    entry.lesson = lesson;
    entry.characterWpm = 20;
    entry.effectiveWpm = effectiveWpm;
    entry.rhythm = "own";
    entry.charactersSent = sent;
    entry.editDistance = edits;
    entry.characters = std::move(characters);
    return entry;
}

// A missed character is passed as nullopt, which never equals a char32_t, so it counts as wrong
// without a case of its own. The last field stays empty for every copy made here.
SentCharacter copied(char32_t sent, std::optional<char32_t> as) { return {sent, as, as == sent, std::nullopt}; }

// Lesson 1 passed on the first day (100 sent, 8 edits: 92 %), lesson 2 begun on the second (50 sent, 25 edits).
std::vector<CheckEntry> fixtureChecks() {
    // The entries run from oldest to newest and cover two days, with two checks on the first. The
    // seven copies listed hold one word break and one missed m, which the confusion test depends
    // on.
    return {
        checkOf("2024-05-01T09:00:00Z", 1, 10, 60, 6,
                {copied(U'k', U'k'), copied(U'k', U'm'), copied(U'm', std::nullopt), copied(U' ', U' '),
                 copied(U'm', U'm')}),
        checkOf("2024-05-01T18:00:00Z", 1, 13, 40, 2, {copied(U'm', U'k')}),
        checkOf("2024-05-02T08:00:00Z", 2, 15, 50, 25, {copied(U'u', U'u')}),
    };
}

// Edits and characters are summed before dividing: the first day has 6 + 2 edits in 60 + 40
// characters, so 92 %, where the mean of the two checks' 90 % and 95 % would be 92.5. The speed is
// 1120 / 100 = 11.2, not the plain mean of 11.5.
TEST(Progress, DaysSumTheirChecksAndWeighTheSpeedByCharacters) {
    const record::Progress progress = record::progressOf(fixtureChecks(), {});
    // Stops the test here if the number of days is wrong, since the lines below index into the
    // vector.
    ASSERT_EQ(progress.days.size(), 2u);
    EXPECT_EQ(progress.days[0].day, "2024-05-01");
    EXPECT_DOUBLE_EQ(progress.days[0].accuracyPercent, 92.0);
    EXPECT_DOUBLE_EQ(progress.days[0].effectiveWpm, (10.0 * 60 + 13.0 * 40) / 100);
    EXPECT_EQ(progress.days[0].charactersSent, 100);
    EXPECT_EQ(progress.days[1].day, "2024-05-02");
    EXPECT_DOUBLE_EQ(progress.days[1].accuracyPercent, 50.0);
    EXPECT_DOUBLE_EQ(progress.days[1].effectiveWpm, 15.0);
}

// The statistics go in as u, é, m, k and must come out as k, m, u, é, so the order cannot be the
// one they arrived in. A band needs no minimum count: é, sent once and copied once, is at 100 %
// and Passed.
TEST(Progress, CharactersComeInKochOrderWithTheirBand) {
    const std::vector<record::CharacterStats> stats = {
        {U'u', 10, 7, std::nullopt}, {0xE9, 1, 1, std::nullopt}, {U'm', 4, 2, std::nullopt}, {U'k', 10, 9, 350.0}};
    const record::Progress progress = record::progressOf({}, stats);
    const std::vector<record::CharacterFigures> expected = {
        {U'k', 10, 9, 90.0, Band::Passed, 350.0},
        {U'm', 4, 2, 50.0, Band::Weak, std::nullopt},
        {U'u', 10, 7, 70.0, Band::Near, std::nullopt},
        {0xE9, 1, 1, 100.0, Band::Passed, std::nullopt},
    };
    EXPECT_EQ(progress.characters, expected);
    // One character with a median is enough to set the flag, here k with 350 ms; a record whose
    // characters all lack one leaves it false.
    EXPECT_TRUE(progress.hasRecognitionTimes);
    EXPECT_FALSE(record::progressOf({}, {{U'k', 1, 1, std::nullopt}}).hasRecognitionTimes);
}

// Each limit belongs to the band above it: 69.9 is still Weak and 70.0 already Near, 89.9 is Near
// and 90.0 Passed.
TEST(Progress, BandsMeetAtSeventyAndThePassMark) {
    const std::vector<std::pair<double, Band>> cases = {
        {0.0, Band::Weak}, {69.9, Band::Weak}, {70.0, Band::Near}, {89.9, Band::Near}, {90.0, Band::Passed}};
    for (const auto& [percent, band] : cases) EXPECT_EQ(record::bandOf(percent), band) << percent;
}

// Of the fixture's seven copies the space is dropped and six remain, each a pair of its own. Right
// copies are counted as well as wrong ones, and the missed m comes after the m's that were read as
// something.
TEST(Progress, ConfusionsCountEachCopyWithoutWordBreaks) {
    const std::vector<record::Confusion> expected = {
        {U'k', U'k', 1}, {U'k', U'm', 1}, {U'm', U'k', 1}, {U'm', U'm', 1}, {U'm', std::nullopt, 1}, {U'u', U'u', 1},
    };
    EXPECT_EQ(record::progressOf(fixtureChecks(), {}).confusions, expected);
}

// A check of lesson 1 whose "k" and "m" were each sent ten times and copied right `right` times of them.
CheckEntry lessonOneCheck(const char* startedAt, std::size_t sent, std::size_t edits, int right = 10) {
    // With `right` at 8, k is read as m twice and m as k twice, so both stand at 80 % whatever
    // `sent` and `edits` say. That lets a case pass on the whole text and still fail on the new
    // characters.
    std::vector<SentCharacter> characters;
    for (int i = 0; i < 10; ++i) {
        characters.push_back(copied(U'k', i < right ? U'k' : U'm'));
        characters.push_back(copied(U'm', i < right ? U'm' : U'k'));
    }
    return checkOf(startedAt, 1, 15, sent, edits, characters);
}

// A lesson is passed by one check, on that check's day, and stays passed; the current lesson is the latest checked,
// or the one after it once passed.
TEST(Progress, ALessonIsPassedByOneCheckOnItsDayAndTheCurrentLessonFollows) {
    struct Case {
        const char* name;
        std::vector<CheckEntry> checks;
        std::vector<record::LessonPassed> passed;
        std::optional<int> current;
    };
    // The fixture's lesson 1 checks reach 90 % and 95 % alone and 92 % together, yet pass nothing.
    // In the third case the second check has 110 of 120 right, about 91.7 %, so the lesson is
    // passed on 2024-05-02. The second case ends on a check at 0 %, which neither takes the pass
    // away nor moves the learner back from lesson 2.
    const std::vector<Case> cases = {
        {"two short checks, never pooled", fixtureChecks(), {}, 2},
        {"passed, then a poor check",
         {lessonOneCheck("2024-05-01T09:00:00Z", 100, 8), lessonOneCheck("2024-05-03T09:00:00Z", 100, 100)},
         {{1, "2024-05-01"}},
         2},
        {"a poor check, then passed",
         {lessonOneCheck("2024-05-01T09:00:00Z", 100, 50), lessonOneCheck("2024-05-02T09:00:00Z", 120, 10)},
         {{1, "2024-05-02"}},
         2},
        {"92 %, but its new characters at 80 %", {lessonOneCheck("2024-05-01T09:00:00Z", 100, 8, 8)}, {}, 1},
        {"no lesson checked", {checkOf("2024-05-01T09:00:00Z", std::nullopt, 10, 5, 0)}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The statistics are empty on purpose: passing must be judged from the characters of the
        // checks themselves.
        const record::Progress progress = record::progressOf(c.checks, {});
        EXPECT_EQ(progress.passed, c.passed);
        EXPECT_EQ(progress.currentLesson, c.current);
    }
}

// The record counts the copies and leaves the characters out of the checks it reads for the window: the figures must
// be the ones worked out from every character.
TEST(Progress, TheRecordGivesTheFiguresWorkedOutFromEveryCharacter) {
    QTemporaryDir folder;
    record::RecordStore store(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    std::vector<CheckEntry> checks = fixtureChecks();
    // A missed k is a pair the fixture lacks, so it brings the distinct confusions from six to
    // seven. The lesson check added next only raises the counts of k as k and m as m.
    checks[2].characters.push_back(copied(U'k', std::nullopt));
    checks.push_back(lessonOneCheck("2024-05-03T09:00:00Z", 100, 4));
    for (const CheckEntry& check : checks) store.add(check);

    // Two ways to the same figures: one overload reads from the store, the other works on the full
    // checks held in memory.
    const record::Progress fromRecord = record::progressOf(store);
    const record::Progress fromCharacters = record::progressOf(checks, store.characterStats());
    EXPECT_EQ(fromRecord.days, fromCharacters.days);
    EXPECT_EQ(fromRecord.characters, fromCharacters.characters);
    EXPECT_EQ(fromRecord.confusions, fromCharacters.confusions);
    // Compared with a written-out value too, because two results that were both empty would also
    // be equal. The pass comes from the last check, at 96 %.
    EXPECT_EQ(fromRecord.passed, (std::vector<record::LessonPassed>{{1, "2024-05-03"}}));
    EXPECT_EQ(fromRecord.passed, fromCharacters.passed);
    EXPECT_EQ(fromRecord.currentLesson, fromCharacters.currentLesson);
    EXPECT_EQ(fromRecord.confusions.size(), 7u);
    // The first check was stored with five characters, so the empty list comes from the reading
    // mode and not from the data.
    EXPECT_TRUE(store.checks(record::RecordStore::Characters::Left)[0].characters.empty());
}

// Two days of sending: the first with a session keyed freely, so its accuracy comes from the other alone.
TEST(Progress, SendingDaysWeighSpeedAndAccuracyByTheCharactersKeyed) {
    // The weight is the length of the text keyed, spaces included, not of the text asked for:
    // "kmk" counts 3 although "km" was set. The second day's accuracy is (990 + 150) / 14, about
    // 81.4 %, and its practice and exchange sessions go into one figure.
    const std::vector<record::SendingEntry> sendings = {
        {"2024-05-01T09:00:00Z", U"paris", U"paris", 10, 1.0, "practice", {}},                   // 5 characters
        {"2024-05-01T19:00:00Z", std::nullopt, U"the quick", 16, std::nullopt, "practice", {}},  // 9
        {"2024-05-02T08:00:00Z", U"paris paris", U"paris parks", 12, 0.9, "practice", {}},       // 11
        {"2024-05-02T08:30:00Z", U"km", U"kmk", 18, 0.5, "exchange", {}},                        // 3
    };
    const std::vector<record::SendingDayFigures> expected = {
        {"2024-05-01", (10 * 5 + 16 * 9) / 14.0, 100.0, 2},
        {"2024-05-02", (12 * 11 + 18 * 3) / 14.0, (90.0 * 11 + 50.0 * 3) / 14.0, 2},
    };
    const auto days = record::sendingDaysOf(sendings);
    ASSERT_EQ(days.size(), expected.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(expected[i].day);
        EXPECT_EQ(days[i].day, expected[i].day);
        EXPECT_DOUBLE_EQ(days[i].characterWpm, expected[i].characterWpm);
        // A day with only freely keyed sessions may have no accuracy, so this has to hold before
        // the value is dereferenced.
        ASSERT_TRUE(days[i].accuracyPercent);
        EXPECT_DOUBLE_EQ(*days[i].accuracyPercent, *expected[i].accuracyPercent);
        EXPECT_EQ(days[i].sessions, expected[i].sessions);
    }

    QTemporaryDir folder;
    record::RecordStore store(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    for (const auto& sending : sendings) store.addSending(sending);
    const record::Progress progress = record::progressOf(store);
    EXPECT_EQ(progress.sendingDays, days);
    // Sending alone fills no reading days, but it is enough for the progress not to count as
    // empty.
    EXPECT_TRUE(progress.days.empty());
    EXPECT_FALSE(progress.empty());
}

// The folder is new, so no file exists at the path; opening and reading must give empty figures
// and not an error.
TEST(Progress, AMissingRecordIsEmpty) {
    QTemporaryDir folder;
    record::RecordStore store(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    EXPECT_TRUE(record::progressOf(store).empty());
}

// Commas, quotes and line breaks force quotes anywhere in a field, while a formula sign matters
// only at its start: "a=b" stays bare and "=1+2" gets an apostrophe and quotes. A leading
// apostrophe gets a second one, so that a reader can take one off and find the text unchanged.
TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "abc"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"a=b", "a=b"},
        {"=1+2", "\"'=1+2\""},
        {"+cmd|calc", "\"'+cmd|calc\""},
        {"-2+3", "\"'-2+3\""},
        {"@sum(a1:a9)", "\"'@sum(a1:a9)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=", "\"'=\""},
        {"'quoted", "\"''quoted\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""}};
    for (const auto& [text, field] : cases) EXPECT_EQ(record::csvField(text), field) << text;
}

// Every text a check can hold comes back from the CSV as it went in, the formula guard taken off, and no cell a
// spreadsheet reads begins a formula.
TEST(Csv, TextsComeBackWithTheGuardTakenOff) {
    // The empty text and those that begin with apostrophes are the edge cases: "''=x" must keep
    // both of its own when the guard is removed.
    std::vector<CheckEntry> checks;
    for (const char32_t* text : {U"=HYPERLINK(\"http://x\",\"y\")", U"=1+2", U"+cmd|calc", U"-2+3", U"@sum(a1:a9)",
                                 U"=", U"+", U"-", U"@", U"'", U"''=x", U"\tab", U"a,b \"c\"", U"plain", U""}) {
        CheckEntry check = checkOf("2024-05-01T09:00:00Z", 3, 12.5, 5, 1);
        check.sentText = text;
        check.copiedText = text;
        check.drill = "lesson";
        checks.push_back(check);
    }
    const std::string csv = record::checkSummaryCsv(checks);
    const std::vector<std::vector<std::string>> rows = record::csvRows(csv);
    // One row more than the checks, for the header. A line break in a text must not split its row,
    // nor an empty text lose it.
    ASSERT_EQ(rows.size(), checks.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"started_at", "lesson", "char_wpm", "effective_wpm", "sent_text",
                                                 "copied_text", "accuracy", "drill"}));
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i + 1].size(), 8u);
        EXPECT_EQ(rows[i + 1][4], toolkit::utf8FromCodes(checks[i].sentText));
        EXPECT_EQ(rows[i + 1][5], toolkit::utf8FromCodes(checks[i].copiedText));
        EXPECT_EQ(rows[i + 1][7], "lesson");
    }
    // A cell begins after a comma or a line's start; inside quotes, after the quote.
    for (std::size_t at = 0; at < csv.size(); ++at) {
        // Commas inside quoted texts count as starts here too, so a text added to the list above
        // with a formula sign right after a comma would trip this loop.
        if (at != 0 && csv[at - 1] != ',' && csv[at - 1] != '\n') continue;
        const std::size_t first = csv[at] == '"' ? at + 1 : at;
        EXPECT_EQ(std::string_view("=+-@").find(csv[first]), std::string_view::npos) << csv.substr(at, 20);
    }
    // Signs that are themselves the character sent are guarded and come back bare. A missing
    // median becomes an empty cell, and 300.0 is written without decimals.
    const std::vector<record::CharacterStats> stats = {{U'=', 1, 1, std::nullopt}, {U'-', 2, 1, 300.0}};
    const std::vector<std::vector<std::string>> statRows = record::csvRows(record::characterStatsCsv(stats));
    ASSERT_EQ(statRows.size(), 3u);
    EXPECT_EQ(statRows[1], (std::vector<std::string>{"=", "1", "1", ""}));
    EXPECT_EQ(statRows[2], (std::vector<std::string>{"-", "2", "1", "300"}));
}

TEST(Csv, TheViewsHaveAHeaderAndOneLinePerRow) {
    CheckEntry check = checkOf("2024-05-01T09:00:00Z", std::nullopt, 12.5, 5, 1);
    check.sentText = U"ab,\"c";
    check.copiedText = U"ab";
    check.accuracy = 0.8;
    // A check without a lesson leaves its cell empty, and the accuracy is written as the fraction
    // 0.8, not as a percentage. The drill is taken from the check because this test never sets it.
    EXPECT_EQ(record::checkSummaryCsv({check}),
              "started_at,lesson,char_wpm,effective_wpm,sent_text,copied_text,accuracy,drill\r\n"
              "2024-05-01T09:00:00Z,,20,12.5,\"ab,\"\"c\",ab,0.8," +
                  check.drill + "\r\n");
    // The comma as a character has to be quoted, and é is written as its two UTF-8 bytes. Lines
    // end in CR LF, the last one included.
    EXPECT_EQ(record::characterStatsCsv({{U',', 3, 2, std::nullopt}, {0xE9, 1, 1, 412.5}}),
              "character,sent,correct,median_recognition_ms\r\n\",\",3,2,\r\n\xC3\xA9,1,1,412.5\r\n");
}

// Accuracy per sight condition: the seed left out, the checks read without any first.
TEST(Progress, AccuracyIsSummedPerSightConditionWhateverTheSeed) {
    std::vector<CheckEntry> checks = {
        checkOf("2024-05-01T09:00:00Z", 1, 10, 100, 8),  // no conditions: 92 %
        checkOf("2024-05-01T10:00:00Z", 1, 10, 60, 30),  // heavy swell #1
        checkOf("2024-05-01T11:00:00Z", 1, 10, 40, 0),   // heavy swell #2: with #1, 100 sent, 30 edits
        checkOf("2024-05-02T11:00:00Z", 1, 10, 50, 5),   // a custom mix
    };
    checks[1].sight = "heavy swell #1";
    checks[2].sight = "heavy swell #2";
    checks[3].sight = "distance 50 haze 20 #3";
    // The part from " #" on is cut before grouping, so both swells become one row: 30 edits in 100
    // characters give 70 %, where the mean of their 50 % and 100 % would be 75. Rows are ordered
    // by text, not by first use, and the last figure counts the checks.
    const std::vector<record::SightFigures> expected = {
        {"", 92, 1}, {"distance 50 haze 20", 90, 1}, {"heavy swell", 70, 2}};
    EXPECT_EQ(record::sightsOf(checks), expected);
    EXPECT_EQ(record::progressOf(checks, {}).sights, expected);
}


// The percentage comes before the speed, and both are doubles, so swapping them would compile
// without complaint.
record::DayFigures dayOf(const char* day, double percent, double wpm, std::int64_t characters) {
    return {day, percent, wpm, characters};
}

// Up to a year the chart draws every day; a day before the Monday 52 weeks before the last day turns the days before
// that Monday into weeks, whichever kind of day is the last.
TEST(ChartedDays, EveryDayIsAPointUntilTheDaysRunOverAYear) {
    struct Case {
        const char* name;
        const char* first;
        bool sendingLast;
        std::optional<std::string> dailyFrom;
    };
    // 2026-06-30 is a Tuesday; its week's Monday less 52 weeks is 2025-06-30. In the last case
    // reading ends on 2026-06-01, which alone would put the limit at 2025-06-02 and keep every
    // day, so only the later sending day can cause the weeks.
    const Case cases[] = {
        {"from that Monday", "2025-06-30", false, std::nullopt},
        {"from the Sunday before", "2025-06-29", false, "2025-06-30"},
        {"the last day a sending one", "2025-06-29", true, "2025-06-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record::Progress progress;
        progress.days = {dayOf(c.first, 90, 10, 100), dayOf(c.sendingLast ? "2026-06-01" : "2026-06-30", 80, 12, 50)};
        if (c.sendingLast) progress.sendingDays = {{"2026-06-30", 11, std::nullopt, 1}};
        const record::ChartedDays charted = record::chartedDays(progress);
        EXPECT_EQ(charted.dailyFrom, c.dailyFrom);
        ASSERT_EQ(charted.days.size(), 2u);
        // The Sunday 2025-06-29 moves to the Monday of its week, 2025-06-23. As the only day in
        // that week it keeps its figures unchanged.
        EXPECT_EQ(charted.days[0], c.dailyFrom ? dayOf("2025-06-23", 90, 10, 100) : progress.days[0]);
        EXPECT_EQ(charted.days[1], progress.days[1]);
        EXPECT_EQ(charted.sendingDays, progress.sendingDays);
    }
}

// Before the last year each week, Monday to Sunday, is one point at its Monday: reading weighed by the characters
// each day sent, sending by each day's sessions, its accuracy over the days that had one.
TEST(ChartedDays, BeforeTheLastYearEachWeekIsOnePointWeighedByItsDays) {
    record::Progress progress;
    // The first day is a Sunday and closes the week of 2025-06-16; the next two are the Monday and
    // Sunday of one week. They merge to (90 × 100 + 70 × 300) / 400 = 75 % and (10 × 100 + 14 ×
    // 300) / 400 = 13 wpm. The long gap before 2026-06-30 gets no points of its own.
    progress.days = {dayOf("2025-06-22", 60, 8, 10), dayOf("2025-06-23", 90, 10, 100), dayOf("2025-06-29", 70, 14, 300),
                     dayOf("2025-06-30", 95, 15, 20), dayOf("2026-06-30", 97, 16, 30)};
    progress.sendingDays = {
        {"2025-06-24", 10, 80.0, 2}, {"2025-06-26", 16, std::nullopt, 1}, {"2025-07-01", 18, 90.0, 1}};
    const record::ChartedDays charted = record::chartedDays(progress);
    EXPECT_EQ(charted.dailyFrom, "2025-06-30");
    const std::vector<record::DayFigures> days = {dayOf("2025-06-16", 60, 8, 10), dayOf("2025-06-23", 75, 13, 400),
                                                  progress.days[3], progress.days[4]};
    ASSERT_EQ(charted.days.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i].day);
        EXPECT_EQ(charted.days[i].day, days[i].day);
        EXPECT_DOUBLE_EQ(charted.days[i].accuracyPercent, days[i].accuracyPercent);
        EXPECT_DOUBLE_EQ(charted.days[i].effectiveWpm, days[i].effectiveWpm);
        EXPECT_EQ(charted.days[i].charactersSent, days[i].charactersSent);
    }
    // The speed is (10 × 2 + 16 × 1) / 3 = 12 over all three sessions. The accuracy stays at 80
    // because the day without one is left out of its weight too, not counted as zero.
    const std::vector<record::SendingDayFigures> sending = {{"2025-06-23", 12, 80.0, 3}, progress.sendingDays[2]};
    EXPECT_EQ(charted.sendingDays, sending);
}

}  // namespace
