/*
 * Turns the kept checks, character counts and sending sessions into the figures of a Progress.
 * Both progressOf overloads meet in progressFrom and differ in where the confusions come from:
 * counted here from the checks' characters, or by the store. Days are grouped by the date at the
 * front of each start time, and averages are weighed by characters, so a short check moves a day
 * less than a long one. The lesson logic relies on the checks coming oldest first.
 */
#include "record/progress.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "drills/custom_drill.h"

namespace record {

namespace {

// The accuracy of characters sent with so many edits, as a lesson's accuracy is counted.
double percentOf(std::int64_t sent, std::int64_t edits) {
    // Nothing sent counts as 0 %, which also keeps the division below from dividing by zero.
    if (sent <= 0) return 0;
    // 3 edits in 20 characters give 85. Edits can outnumber the characters sent: 7 in 5 would give
    // -40, so the result is held at 0.
    return std::max(0.0, 100.0 * (1.0 - static_cast<double>(edits) / static_cast<double>(sent)));
}

// The date part of an ISO time: "2024-05-01T18:30:00Z" gives "2024-05-01".
std::string dayOf(const std::string& startedAt) { return startedAt.substr(0, 10); }

std::vector<DayFigures> daysOf(const std::vector<CheckEntry>& checks) {
    struct Sums {
        std::int64_t sent = 0;
        std::int64_t edits = 0;
        double weightedWpm = 0;
    };
    // The map sorts by day, and dates written year first sort as text in time order, so the days
    // come out oldest first whatever the order of the checks.
    std::map<std::string, Sums> byDay;
    for (const CheckEntry& check : checks) {
        Sums& sums = byDay[dayOf(check.startedAt)];
        const auto sent = static_cast<std::int64_t>(check.charactersSent);
        sums.sent += sent;
        sums.edits += static_cast<std::int64_t>(check.editDistance);
        // 100 characters at 10 wpm and 50 at 16 make 1800 / 150 = 12 wpm for the day, not the
        // plain mean of 13.
        sums.weightedWpm += check.effectiveWpm * static_cast<double>(sent);
    }
    std::vector<DayFigures> days;
    for (const auto& [day, sums] : byDay) {
        const double wpm = sums.sent > 0 ? sums.weightedWpm / static_cast<double>(sums.sent) : 0;
        days.push_back({day, percentOf(sums.sent, sums.edits), wpm, sums.sent});
    }
    return days;
}

}  // namespace

std::vector<SendingDayFigures> sendingDaysOf(const std::vector<SendingEntry>& sendings) {
    struct Sums {
        double characters = 0;
        double weightedWpm = 0;
        double checkedCharacters = 0;
        double weightedAccuracy = 0;
        std::int64_t sessions = 0;
    };
    std::map<std::string, Sums> byDay;
    for (const SendingEntry& sending : sendings) {
        Sums& sums = byDay[dayOf(sending.startedAt)];
        // A session that decoded nothing still weighs as one character, so a day's divisor below
        // is at least 1.
        const auto characters = static_cast<double>(std::max<std::size_t>(sending.decodedText.size(), 1));
        sums.characters += characters;
        sums.weightedWpm += sending.characterWpm * characters;
        // Sessions without an accuracy add to the speed but not to this pair of sums: 20
        // characters at 0.9 beside 80 with no accuracy leave the day at 90 %.
        if (sending.accuracy) {
            sums.checkedCharacters += characters;
            sums.weightedAccuracy += 100.0 * *sending.accuracy * characters;
        }
        ++sums.sessions;
    }
    std::vector<SendingDayFigures> days;
    for (const auto& [day, sums] : byDay) {
        SendingDayFigures figures{day, sums.weightedWpm / sums.characters, std::nullopt, sums.sessions};
        if (sums.checkedCharacters > 0) figures.accuracyPercent = sums.weightedAccuracy / sums.checkedCharacters;
        days.push_back(figures);
    }
    return days;
}

namespace {

std::vector<CharacterFigures> charactersOf(const std::vector<CharacterStats>& stats) {
    std::vector<CharacterFigures> figures;
    for (const CharacterStats& row : stats) {
        const double percent = row.sent > 0 ? 100.0 * static_cast<double>(row.correct) / static_cast<double>(row.sent)
                                            : 0.0;
        figures.push_back({row.character, row.sent, row.correct, percent, bandOf(percent), row.medianRecognitionMs});
    }
    // Characters outside the Koch order all share the rank one past its end, so their code decides
    // between them.
    std::stable_sort(figures.begin(), figures.end(), [](const CharacterFigures& a, const CharacterFigures& b) {
        return std::tuple(kochRank(a.character), a.character) < std::tuple(kochRank(b.character), b.character);
    });
    return figures;
}

std::vector<Confusion> confusionsOf(const std::vector<CheckEntry>& checks) {
    // The copied side stays optional in the key, so misses are counted apart from wrong copies.
    // Correct copies are counted too, with both sides equal.
    std::map<std::pair<toolkit::Code, std::optional<toolkit::Code>>, std::int64_t> counts;
    for (const CheckEntry& check : checks) {
        for (const SentCharacter& character : check.characters) {
            if (character.sent != U' ') ++counts[{character.sent, character.copied}];
        }
    }
    std::vector<Confusion> confusions;
    for (const auto& [key, count] : counts) confusions.push_back({key.first, key.second, count});
    return confusions;
}

// By the sent character's Koch rank, then the copied one's; a miss after every character.
void sortConfusions(std::vector<Confusion>& confusions) {
    const auto key = [](const Confusion& c) {
        // A miss ranks one above the rank shared by copies outside the Koch order, which puts it
        // last for its sent character.
        return std::tuple(kochRank(c.sent), c.sent,
                          c.copied ? kochRank(*c.copied) : drills::kKochOrder.size() + 1, c.copied.value_or(0));
    };
    std::sort(confusions.begin(), confusions.end(),
              [&key](const Confusion& a, const Confusion& b) { return key(a) < key(b); });
}

// Each lesson's checks summed in the order they were made: the day of the first check that brings a lesson to the pass
// mark is the day it was passed.
trainer::LessonAccuracy accuracyOf(const trainer::LessonTotals& totals) {
    return {percentOf(static_cast<std::int64_t>(totals.charactersSent), static_cast<std::int64_t>(totals.editDistance)),
            totals.charactersSent};
}

std::vector<LessonPassed> lessonsPassedIn(const std::vector<CheckEntry>& checks) {
    std::map<int, trainer::LessonTotals> totals;
    std::set<int> passedAlready;  // a lesson that falls below the mark later stays passed
    std::vector<LessonPassed> passed;
    for (const CheckEntry& check : checks) {
        if (!check.lesson) continue;
        trainer::LessonTotals& lesson = totals[*check.lesson];
        // Totals run over all of a lesson's checks so far: 5 edits in 20 characters, then 5 in 80,
        // make 10 in 100, so the second check is judged at 90 %, not at its own 93.75 %.
        lesson.charactersSent += check.charactersSent;
        lesson.editDistance += check.editDistance;
        // The insert must come second: done first, it would mark a lesson at its first check and
        // the later pass would never be reported.
        if (accuracyOf(lesson).passed() && passedAlready.insert(*check.lesson).second) {
            passed.push_back({*check.lesson, dayOf(check.startedAt)});
        }
    }
    return passed;
}

std::optional<int> currentLessonOf(const std::vector<CheckEntry>& checks, const std::vector<LessonPassed>& passed) {
    // Searches from the newest check back. The predicate returns the optional itself, which is
    // tested for holding a value, not for being nonzero.
    const auto last = std::find_if(checks.rbegin(), checks.rend(), [](const CheckEntry& c) { return c.lesson; });
    if (last == checks.rend()) return std::nullopt;
    const int lesson = *last->lesson;
    const bool isPassed =
        std::any_of(passed.begin(), passed.end(), [lesson](const LessonPassed& p) { return p.lesson == lesson; });
    // Follows the lesson last drilled, not the highest passed: going back to a passed lesson 2
    // gives 3, even when lesson 5 is passed too. The last lesson has no successor, so it stays.
    return isPassed ? std::min(lesson + 1, drills::lastLesson()) : lesson;
}

}  // namespace

Band bandOf(double percent) {
    // Both limits belong to the upper band: exactly 70 is Near, 69.9 is Weak.
    if (percent >= trainer::kPassPercent) return Band::Passed;
    return percent >= kWeakBelowPercent ? Band::Near : Band::Weak;
}

std::size_t kochRank(toolkit::Code character) {
    const std::u32string_view order = drills::kKochOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The order is held as Unicode, so each letter is turned into a toolkit::Code before it is
        // compared.
        if (toolkit::codeFromUnicode(order[i]) == character) return i;
    }
    return order.size();
}

namespace {

Progress progressFrom(const std::vector<CheckEntry>& checks, const std::vector<CharacterStats>& stats,
                      std::vector<Confusion> confusions) {
    Progress progress;
    progress.days = daysOf(checks);
    progress.characters = charactersOf(stats);
    sortConfusions(confusions);
    progress.confusions = std::move(confusions);
    // Must come before the next line, which needs the passed lessons; likewise characters must be
    // filled before the recognition times are looked for.
    progress.passed = lessonsPassedIn(checks);
    progress.currentLesson = currentLessonOf(checks, progress.passed);
    progress.hasRecognitionTimes = std::any_of(progress.characters.begin(), progress.characters.end(),
                                               [](const CharacterFigures& c) { return c.medianRecognitionMs; });
    return progress;
}

}  // namespace

Progress progressOf(const std::vector<CheckEntry>& checks, const std::vector<CharacterStats>& stats) {
    return progressFrom(checks, stats, confusionsOf(checks));
}

Progress progressOf(RecordStore& store) {
    // These checks come without their characters, so confusionsOf would find nothing in them; the
    // store's own count takes its place.
    Progress progress =
        progressFrom(store.checks(RecordStore::Characters::Left), store.characterStats(), store.confusions());
    progress.sendingDays = sendingDaysOf(store.sendings());
    return progress;
}

}  // namespace record
