/*
 * Turns the record's checks and sendings into the figures the learner's progress is shown by:
 * days, characters, confusions, lessons passed, viewing conditions and days of sending. The
 * figures can come from entries in memory or from totals the store has already summed; both ways
 * meet in one common step, so they are worked out alike. Averages are weighted, and sums are kept
 * until the last division. Days are handled as year-month-day text, whose alphabetical order is
 * also date order. A long record is then thinned for charting, its older days joined into weeks.
 */
#include "record/progress.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

#include "drills/custom_drill.h"
#include "engine/sight_scene.h"
#include "toolkit/memory.h"

namespace record {

namespace {

// The accuracy of characters sent with so many edits, as a check's accuracy is counted.
double percentOf(std::int64_t sent, std::int64_t edits) {
    // Nothing sent counts as 0 percent. Edits below 0 are raised to 0 first, since the cast to an
    // unsigned type would turn them into a huge number.
    if (sent <= 0) return 0;
    return trainer::accuracyPercent(static_cast<std::size_t>(sent),
                                    static_cast<std::size_t>(std::max<std::int64_t>(0, edits)));
}

// The first ten characters of an ISO-8601 time are its date, so days here are UTC days.
std::string dayOf(const std::string& startedAt) { return startedAt.substr(0, 10); }

std::vector<DayFigures> daysOf(const std::vector<DayTotals>& totals) {
    std::vector<DayFigures> days;
    for (const DayTotals& day : totals) {
        // The weighted sum holds speed times characters: 100 characters at 10 wpm and 300 at 14
        // give 5200 / 400 = 13 wpm.
        const double wpm = day.charactersSent > 0 ? day.weightedWpm / static_cast<double>(day.charactersSent) : 0;
        days.push_back({day.day, percentOf(day.charactersSent, day.editDistance), wpm, day.charactersSent});
    }
    return days;
}

// The days' totals of `checks`, as the record keeps them.
std::vector<DayTotals> dayTotalsOf(const std::vector<CheckEntry>& checks) {
    // The map keeps its days in order, so the result runs oldest first, as the charting further
    // down needs.
    std::map<std::string, DayTotals> byDay;
    for (const CheckEntry& check : checks) {
        DayTotals& totals = byDay[dayOf(check.startedAt)];
        const auto sent = static_cast<std::int64_t>(check.charactersSent);
        ++totals.checks;
        totals.charactersSent += sent;
        totals.editDistance += static_cast<std::int64_t>(check.editDistance);
        totals.weightedWpm += check.effectiveWpm * static_cast<double>(sent);
    }
    std::vector<DayTotals> days;
    for (auto& [day, totals] : byDay) {
        totals.day = day;
        days.push_back(totals);
    }
    return days;
}

}  // namespace

// The day totals must cover the checks in `sighted` too: the plain checks are what is left once
// those are taken away. Five checks in all, two of them under conditions, leave three plain.
std::vector<SightFigures> sightsFrom(const std::vector<DayTotals>& days, const std::vector<SightTotals>& sighted) {
    struct Sums {
        std::int64_t sent = 0;
        std::int64_t edits = 0;
        std::int64_t checks = 0;
    };
    std::map<std::string, Sums> bySight;  // "" sorts first: the checks read with no conditions
    // This reference stays good while other sights are added, because a std::map does not move its
    // elements.
    Sums& plain = bySight[std::string()];
    for (const DayTotals& day : days) {
        plain.sent += day.charactersSent;
        plain.edits += day.editDistance;
        plain.checks += day.checks;
    }
    for (const SightTotals& kept : sighted) {
        // Sights that differ only in what this call removes are summed together. Should it give an
        // empty text, the same sums are added to and taken from, and the checks stay among the
        // plain ones.
        Sums& sums = bySight[engine::sightWithoutSeed(kept.sight)];
        sums.sent += kept.charactersSent;
        sums.edits += kept.editDistance;
        sums.checks += kept.checks;
        plain.sent -= kept.charactersSent;
        plain.edits -= kept.editDistance;
        plain.checks -= kept.checks;
    }
    if (plain.checks <= 0) bySight.erase(std::string());
    std::vector<SightFigures> sights;
    for (const auto& [sight, sums] : bySight) sights.push_back({sight, percentOf(sums.sent, sums.edits), sums.checks});
    return sights;
}

// Each sighted check is passed on as a total of one check, while the day totals take in all of
// them, as the subtraction in sightsFrom expects.
std::vector<SightFigures> sightsOf(const std::vector<CheckEntry>& checks) {
    std::vector<SightTotals> sighted;
    for (const CheckEntry& check : checks) {
        if (!check.sight) continue;
        sighted.push_back({*check.sight, 1, static_cast<std::int64_t>(check.charactersSent),
                           static_cast<std::int64_t>(check.editDistance)});
    }
    return sightsFrom(dayTotalsOf(checks), sighted);
}

// Speed and accuracy are weighted by the characters decoded but divided by different sums, so a
// session without an accuracy counts towards the speed and leaves the accuracy alone: 20
// characters at 90 percent beside 60 unchecked ones still give 90.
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
        // A session that decoded nothing weighs as one character, which also keeps the division
        // below from being by zero.
        const auto characters = static_cast<double>(std::max<std::size_t>(sending.decodedText.size(), 1));
        sums.characters += characters;
        sums.weightedWpm += sending.characterWpm * characters;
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

// The characters not copied right serve as the edits, so 20 sent and 18 correct are two edits.
// Characters outside the Koch order share the last rank and fall in order of their code.
std::vector<CharacterFigures> charactersOf(const std::vector<CharacterStats>& stats) {
    std::vector<CharacterFigures> figures;
    for (const CharacterStats& row : stats) {
        const double percent = percentOf(row.sent, row.sent - row.correct);
        figures.push_back({row.character, row.sent, row.correct, percent, bandOf(percent), row.medianRecognitionMs});
    }
    std::stable_sort(figures.begin(), figures.end(), [](const CharacterFigures& a, const CharacterFigures& b) {
        return std::tuple(kochRank(a.character), a.character) < std::tuple(kochRank(b.character), b.character);
    });
    return figures;
}

// Counts each pair of sent and copied, a right copy included as a character paired with itself. A
// miss is a pair with nothing copied, and spaces sent are passed over.
std::vector<Confusion> confusionsOf(const std::vector<CheckEntry>& checks) {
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
    // With n characters in the Koch order, known ones rank 0 to n - 1, others n and a miss n + 1,
    // so a miss follows even a copied character that has no rank. The characters themselves break
    // ties.
    const auto key = [](const Confusion& c) {
        return std::tuple(kochRank(c.sent), c.sent, c.copied ? kochRank(*c.copied) : drills::kKochOrder.size() + 1,
                          c.copied.value_or(0));
    };
    std::sort(confusions.begin(), confusions.end(),
              [&key](const Confusion& a, const Confusion& b) { return key(a) < key(b); });
}

// The lessons passed, each with the day of the check that passed it, and the lesson the learner is on, as
// trainer::placeOf decides from the record's lesson checks.
void placeIn(Progress& progress, const std::vector<LessonCheckEntry>& checks) {
    // The copy must keep the order and length of `checks`: placeOf's passedBy is an index used on
    // `checks` below to find the day of the pass.
    std::vector<trainer::LessonCheck> lessonChecks;
    for (const LessonCheckEntry& entry : checks) lessonChecks.push_back(entry.check);
    const trainer::LearnerPlace place = trainer::placeOf(lessonChecks);
    for (const int lesson : place.passedInOrder) {
        progress.passed.push_back({lesson, dayOf(checks[*place.lessons.at(lesson).passedBy].startedAt)});
    }
    // Without a latest lesson the progress keeps its default current lesson.
    if (place.latestLesson) progress.currentLesson = place.currentLesson;
}

// Checks made outside a lesson are left out. The counts per character take in every character of
// the check, spaces too if it holds them.
std::vector<LessonCheckEntry> lessonChecksOf(const std::vector<CheckEntry>& checks) {
    std::vector<LessonCheckEntry> lessonChecks;
    for (const CheckEntry& check : checks) {
        if (!check.lesson) continue;
        trainer::LessonCheck lesson{*check.lesson, check.charactersSent, check.editDistance, {}};
        for (const SentCharacter& character : check.characters) {
            trainer::CharacterCount& count = lesson.characters[character.sent];
            ++count.sent;
            if (character.correct) ++count.correct;
        }
        lessonChecks.push_back({check.startedAt, std::move(lesson)});
    }
    return lessonChecks;
}

}  // namespace

// Both limits belong to the band above them, and the passing one has to be tried first.
Band bandOf(double percent) {
    if (percent >= trainer::kPassPercent) return Band::Passed;
    return percent >= kWeakBelowPercent ? Band::Near : Band::Weak;
}

// The place in the Koch order, from 0; a character not in it gets the order's length, which sorts
// it after the rest.
std::size_t kochRank(toolkit::Code character) {
    const std::u32string_view order = drills::kKochOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The order is held in Unicode, so each of its characters is converted before it is
        // compared.
        if (toolkit::codeFromUnicode(order[i]) == character) return i;
    }
    return order.size();
}

namespace {

// The part both progressOf functions share. Sights and days of sending are not filled in here;
// each caller adds what it has. The confusions come by value because they are sorted in place and
// then moved into the result.
Progress progressFrom(const std::vector<DayTotals>& days, const std::vector<LessonCheckEntry>& lessonChecks,
                      const std::vector<CharacterStats>& stats, std::vector<Confusion> confusions) {
    Progress progress;
    progress.days = daysOf(days);
    progress.characters = charactersOf(stats);
    sortConfusions(confusions);
    progress.confusions = std::move(confusions);
    placeIn(progress, lessonChecks);
    progress.hasRecognitionTimes = std::any_of(progress.characters.begin(), progress.characters.end(),
                                               [](const CharacterFigures& c) { return c.medianRecognitionMs; });
    return progress;
}

}  // namespace

// There are no sendings among the arguments, so the result's days of sending are not set here.
Progress progressOf(const std::vector<CheckEntry>& checks, const std::vector<CharacterStats>& stats) {
    Progress progress = progressFrom(dayTotalsOf(checks), lessonChecksOf(checks), stats, confusionsOf(checks));
    progress.sights = sightsOf(checks);
    return progress;
}

Progress progressOf(RecordStore& store) {
    // Read once and used twice, for the days and for the plain checks among the sights.
    const std::vector<DayTotals> days = store.dayTotals();
    Progress progress = progressFrom(days, store.lessonChecks(), store.characterStats(), store.confusions());
    // The sending figures use no single elements, only each session's text, speed and accuracy.
    progress.sendingDays = sendingDaysOf(store.sendings(RecordStore::Elements::Left));
    progress.sights = sightsFrom(days, store.sightTotals());
    // The pages and the passing rows a record of years took, handed back.
    store.releaseCache();
    toolkit::releaseFreeMemory();
    return progress;
}

namespace {

// Reads fixed positions, so the text must have a four-digit year and two-digit month and day with
// one character between them; std::stoi throws where it finds no number.
std::chrono::sys_days dateOf(const std::string& day) {
    return std::chrono::year_month_day(std::chrono::year(std::stoi(day.substr(0, 4))),
                                       std::chrono::month(static_cast<unsigned>(std::stoi(day.substr(5, 2)))),
                                       std::chrono::day(static_cast<unsigned>(std::stoi(day.substr(8, 2)))));
}

std::string textOf(std::chrono::sys_days date) {
    const std::chrono::year_month_day ymd(date);
    // Ten characters and the closing zero fit in this. The zero padding matters: it keeps text
    // order the same as date order and lets dateOf read the result.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

// The difference of two weekdays is 0 to 6 days, counted round the week, so a Monday stays put and
// a Sunday goes back six days.
std::chrono::sys_days mondayOf(std::chrono::sys_days date) {
    return date - (std::chrono::weekday(date) - std::chrono::Monday);
}

// The points of `days` (oldest first): each week before `dailyFrom` as one, at its Monday, each day from then on
// as one; `first` and `end` index the days a point takes.
struct Point {
    std::string day;
    std::size_t first = 0;
    // One past the last day taken.
    std::size_t end = 0;
};

// `days` must be oldest first, since a day is compared with the last point alone. Days of one week
// then follow each other and extend that point: with three days in an old week and one in the
// next, the points take 0 to 3 and 3 to 4.
template <typename Figures>
std::vector<Point> pointsOf(const std::vector<Figures>& days, std::chrono::sys_days dailyFrom) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::chrono::sys_days date = dateOf(days[i].day);
        const std::string day = date >= dailyFrom ? days[i].day : textOf(mondayOf(date));
        // From `dailyFrom` on, a day always gets a point of its own. That date must be a Monday,
        // or the week around it would be split between the two kinds of point.
        if (date < dailyFrom && !points.empty() && points.back().day == day)
            points.back().end = i + 1;
        else
            points.push_back({day, i, i + 1});
    }
    return points;
}

}  // namespace

// One boundary is worked out for reading and sending together, so both change from weeks to days
// at the same Monday. If the whole span is recent enough, the days come back as they are and
// `dailyFrom` stays empty.
ChartedDays chartedDays(const Progress& progress) {
    ChartedDays charted{progress.days, progress.sendingDays, std::nullopt};
    // The first and last days of either kind.
    std::vector<std::chrono::sys_days> ends;
    // The front and back are taken as the earliest and latest, which relies on the days being in
    // order.
    if (!progress.days.empty())
        ends.insert(ends.end(), {dateOf(progress.days.front().day), dateOf(progress.days.back().day)});
    if (!progress.sendingDays.empty()) {
        ends.insert(ends.end(), {dateOf(progress.sendingDays.front().day), dateOf(progress.sendingDays.back().day)});
    }
    if (ends.empty()) return charted;
    // 364 days are exactly 52 weeks, so this lands on the weekday of the latest day and then goes
    // back to its Monday. With a latest day that is a Wednesday, daily points cover 364 + 2 + 1 =
    // 367 days.
    const std::chrono::sys_days dailyFrom =
        mondayOf(*std::max_element(ends.begin(), ends.end()) - std::chrono::days(364));
    if (*std::min_element(ends.begin(), ends.end()) >= dailyFrom) return charted;
    charted.dailyFrom = textOf(dailyFrom);

    // Reading: each day's accuracy and speed weighed by the characters it sent.
    charted.days.clear();
    // A day with a point to itself takes the same path: it is multiplied and then divided by its
    // own characters. For a week, 100 characters at 80 percent and 300 at 96 give 36800 / 400 =
    // 92.
    for (const Point& point : pointsOf(progress.days, dailyFrom)) {
        DayFigures week{point.day, 0, 0, 0};
        for (std::size_t i = point.first; i < point.end; ++i) {
            const DayFigures& day = progress.days[i];
            const auto characters = static_cast<double>(day.charactersSent);
            week.accuracyPercent += day.accuracyPercent * characters;
            week.effectiveWpm += day.effectiveWpm * characters;
            week.charactersSent += day.charactersSent;
        }
        // A week with no characters keeps its zeros instead of dividing by zero.
        if (week.charactersSent > 0) {
            week.accuracyPercent /= static_cast<double>(week.charactersSent);
            week.effectiveWpm /= static_cast<double>(week.charactersSent);
        }
        charted.days.push_back(week);
    }
    // Sending: each day's speed weighed by its sessions, its accuracy too over the days that had one.
    charted.sendingDays.clear();
    for (const Point& point : pointsOf(progress.sendingDays, dailyFrom)) {
        SendingDayFigures week{point.day, 0, std::nullopt, 0};
        double accuracy = 0;
        // Sessions of the days that had an accuracy, counted apart from all the sessions. Two
        // sessions at 90 percent and one on a day without any give 180 / 2 = 90, not 60.
        std::int64_t withAccuracy = 0;
        for (std::size_t i = point.first; i < point.end; ++i) {
            const SendingDayFigures& day = progress.sendingDays[i];
            week.characterWpm += day.characterWpm * static_cast<double>(day.sessions);
            week.sessions += day.sessions;
            if (day.accuracyPercent) {
                accuracy += *day.accuracyPercent * static_cast<double>(day.sessions);
                withAccuracy += day.sessions;
            }
        }
        if (week.sessions > 0) week.characterWpm /= static_cast<double>(week.sessions);
        // Left empty when none of the days had an accuracy, so that a missing figure is not taken
        // for 0 percent.
        if (withAccuracy > 0) week.accuracyPercent = accuracy / static_cast<double>(withAccuracy);
        charted.sendingDays.push_back(week);
    }
    return charted;
}

}  // namespace record
