/*
 * Turns a copy check into counts per character, judges a single lesson check against the pass
 * mark, and folds a list of such checks into the learner's place. newCharactersBelowMark reads the
 * counts that characterCountsOf builds, passes relies on it, and placeOf applies passes to the
 * checks in the order given, so that list must run from oldest to newest. Nothing is kept between
 * calls.
 */
#include "trainer/learner_place.h"

#include <algorithm>

#include "drills/custom_drill.h"

namespace trainer {

std::map<toolkit::Code, CharacterCount> characterCountsOf(const CopyCheck& check) {
    std::map<toolkit::Code, CharacterCount> counts;
    for (const AlignedPair& pair : check.alignment) {
        if (pair.mark == Mark::NotYet || pair.sent == 0) continue;
        CharacterCount& count = counts[pair.sent];
        ++count.sent;
        if (pair.mark == Mark::Correct) ++count.correct;
    }
    return counts;
}

toolkit::CodeText newCharactersBelowMark(const LessonCheck& check) {
    toolkit::CodeText below;
    for (const toolkit::Code c : drills::newCharacters(check.lesson)) {
        const auto found = check.characters.find(c);
        // A character absent from the counts, or sent 0 times, is below the mark without any
        // percentage being worked out. Sent 10 and correct 9 go in as 10 characters with 1 error.
        const bool atMark =
            found != check.characters.end() && found->second.sent > 0 &&
            accuracyPercent(static_cast<std::size_t>(found->second.sent),
                            static_cast<std::size_t>(found->second.sent - found->second.correct)) >= kPassPercent;
        if (!atMark) below += c;
    }
    return below;
}

bool passes(const LessonCheck& check) {
    return check.charactersSent >= kPassCharacters && check.percent() >= kPassPercent &&
           newCharactersBelowMark(check).empty();
}

bool LearnerPlace::passed(int lesson) const {
    const auto found = lessons.find(lesson);
    return found != lessons.end() && found->second.passed();
}

std::optional<int> LearnerPlace::nextLessonOffered() const {
    if (!latestLesson || !passed(*latestLesson) || *latestLesson >= drills::lastLesson()) return std::nullopt;
    return *latestLesson + 1;
}

LearnerPlace placeOf(const std::vector<LessonCheck>& checks) {
    LearnerPlace place;
    place.currentLesson = drills::kFirstLesson;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const LessonCheck& check = checks[i];
        LessonStanding& standing = place.lessons[check.lesson];
        // For one lesson checked three times as fail, pass, fail, the standing ends with index 1
        // both shown and in passedBy. The third check no longer gets in here, which also keeps a
        // lesson from entering passedInOrder twice.
        if (!standing.passed()) {
            standing.shownIndex = i;
            standing.shown = check;
            if (passes(check)) {
                standing.passedBy = i;
                place.passedInOrder.push_back(check.lesson);
            }
        }
        place.latestLesson = check.lesson;
    }
    if (place.latestLesson) {
        // The last check decides even when it goes back: failing a never passed lesson 2 after
        // passing lesson 5 gives 2, not 6.
        place.currentLesson = place.passed(*place.latestLesson)
                                  ? std::min(*place.latestLesson + 1, drills::lastLesson())
                                  : *place.latestLesson;
    }
    return place;
}

}  // namespace trainer
