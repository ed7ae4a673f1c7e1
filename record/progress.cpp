#include "record/progress.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "drills/custom_drill.h"
#include "engine/sight_scene.h"

namespace record {

namespace {

// The accuracy of characters sent with so many edits, as a check's accuracy is counted.
double percentOf(std::int64_t sent, std::int64_t edits) {
    if (sent <= 0) return 0;
    return trainer::accuracyPercent(static_cast<std::size_t>(sent),
                                    static_cast<std::size_t>(std::max<std::int64_t>(0, edits)));
}

std::string dayOf(const std::string& startedAt) { return startedAt.substr(0, 10); }

std::vector<DayFigures> daysOf(const std::vector<CheckEntry>& checks) {
    struct Sums {
        std::int64_t sent = 0;
        std::int64_t edits = 0;
        double weightedWpm = 0;
    };
    std::map<std::string, Sums> byDay;
    for (const CheckEntry& check : checks) {
        Sums& sums = byDay[dayOf(check.startedAt)];
        const auto sent = static_cast<std::int64_t>(check.charactersSent);
        sums.sent += sent;
        sums.edits += static_cast<std::int64_t>(check.editDistance);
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

std::vector<SightFigures> sightsOf(const std::vector<CheckEntry>& checks) {
    struct Sums {
        std::int64_t sent = 0;
        std::int64_t edits = 0;
        std::int64_t checks = 0;
    };
    std::map<std::string, Sums> bySight;  // "" sorts first
    for (const CheckEntry& check : checks) {
        Sums& sums = bySight[check.sight ? engine::sightWithoutSeed(*check.sight) : std::string()];
        sums.sent += static_cast<std::int64_t>(check.charactersSent);
        sums.edits += static_cast<std::int64_t>(check.editDistance);
        ++sums.checks;
    }
    std::vector<SightFigures> sights;
    for (const auto& [sight, sums] : bySight) sights.push_back({sight, percentOf(sums.sent, sums.edits), sums.checks});
    return sights;
}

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
    const auto key = [](const Confusion& c) {
        return std::tuple(kochRank(c.sent), c.sent,
                          c.copied ? kochRank(*c.copied) : drills::kKochOrder.size() + 1, c.copied.value_or(0));
    };
    std::sort(confusions.begin(), confusions.end(),
              [&key](const Confusion& a, const Confusion& b) { return key(a) < key(b); });
}

// The lessons passed, each with the day of the check that passed it, and the lesson the learner is on, as
// trainer::placeOf decides from the record's lesson checks.
void placeIn(Progress& progress, const std::vector<LessonCheckEntry>& checks) {
    std::vector<trainer::LessonCheck> lessonChecks;
    for (const LessonCheckEntry& entry : checks) lessonChecks.push_back(entry.check);
    const trainer::LearnerPlace place = trainer::placeOf(lessonChecks);
    for (const int lesson : place.passedInOrder) {
        progress.passed.push_back({lesson, dayOf(checks[*place.lessons.at(lesson).passedBy].startedAt)});
    }
    if (place.latestLesson) progress.currentLesson = place.currentLesson;
}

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

Band bandOf(double percent) {
    if (percent >= trainer::kPassPercent) return Band::Passed;
    return percent >= kWeakBelowPercent ? Band::Near : Band::Weak;
}

std::size_t kochRank(toolkit::Code character) {
    const std::u32string_view order = drills::kKochOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (toolkit::codeFromUnicode(order[i]) == character) return i;
    }
    return order.size();
}

namespace {

Progress progressFrom(const std::vector<CheckEntry>& checks, const std::vector<LessonCheckEntry>& lessonChecks,
                      const std::vector<CharacterStats>& stats, std::vector<Confusion> confusions) {
    Progress progress;
    progress.days = daysOf(checks);
    progress.sights = sightsOf(checks);
    progress.characters = charactersOf(stats);
    sortConfusions(confusions);
    progress.confusions = std::move(confusions);
    placeIn(progress, lessonChecks);
    progress.hasRecognitionTimes = std::any_of(progress.characters.begin(), progress.characters.end(),
                                               [](const CharacterFigures& c) { return c.medianRecognitionMs; });
    return progress;
}

}  // namespace

Progress progressOf(const std::vector<CheckEntry>& checks, const std::vector<CharacterStats>& stats) {
    return progressFrom(checks, lessonChecksOf(checks), stats, confusionsOf(checks));
}

Progress progressOf(RecordStore& store) {
    Progress progress = progressFrom(store.checks(RecordStore::Characters::Left), store.lessonChecks(),
                                     store.characterStats(), store.confusions());
    progress.sendingDays = sendingDaysOf(store.sendings());
    return progress;
}

}  // namespace record
