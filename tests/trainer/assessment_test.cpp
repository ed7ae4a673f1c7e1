// The flashing-light assessment: the formats' points, what each part sends, the draw, the scoring of a sheet and the
// marking of meanings against the table of signals.
#include "trainer/assessment.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using trainer::AssessmentAnswers;
using trainer::AssessmentDraw;
using trainer::AssessmentFormat;
using trainer::MeaningMark;
using trainer::Signal;

// The reference points into the table that codeSignals() returns, so it is good only as long as
// that table lives. A letter without a signal throws, which stops the test at the mistake instead
// of letting it go on with a wrong signal.
const Signal& letterSignal(char letter) {
    for (const Signal& signal : trainer::codeSignals())
        if (signal.signal == std::string(1, letter)) return signal;
    throw std::logic_error("no such signal");
}

// A sitting drawn by hand, so the sheet's cases read plainly.
AssessmentDraw handDrawn(const AssessmentFormat& format) {
    // Group i starts at letter i * groupLength, so no letter occurs twice and a misplaced one
    // cannot match by chance. The 25 letters are just enough for five groups of five; a format
    // that needs more would get a short group or an exception from substr.
    AssessmentDraw draw;
    draw.identity = "KXQB";
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    for (int i = 0; i < format.groupCount; ++i)
        draw.groups.push_back(letters.substr(std::size_t(i * format.groupLength), std::size_t(format.groupLength)));
    // substr stops at the end of the string, so a format that asks for more than five code groups
    // still gets five. D comes last, at index 4, where the learner's marking test relies on
    // finding it.
    for (const char letter : std::string("OVWGD").substr(0, std::size_t(format.codeGroupCount)))
        draw.codeGroups.push_back(letterSignal(letter));
    return draw;
}

// Builds the perfect sheet that tests then spoil in one place. Entry i of codeGroups and of
// meanings both answer code group i of the draw, so the order must be kept. The meanings are
// copied word for word and are therefore marked Right.
AssessmentAnswers allRight(const AssessmentDraw& draw) {
    AssessmentAnswers answers;
    answers.groups = draw.groups;
    for (const Signal& group : draw.codeGroups) {
        answers.codeGroups.push_back(group.signal);
        answers.meanings.push_back(group.meaning);
    }
    return answers;
}

TEST(AssessmentFormat, PublishedFormatsScoreSeventyFiveAndTwentyFiveAndPassAtSeventy) {
    for (const AssessmentFormat& format : {trainer::nmcFormat(), trainer::academyFormat()}) {
        SCOPED_TRACE(int(format.kind));
        // Both formats reach 75 by different routes: five groups of three letters at 5 points a
        // letter, or five groups of five at 3 points.
        EXPECT_EQ(format.partOneMaximum(), 75);
        EXPECT_EQ(format.partTwoMaximum(), 25);
        EXPECT_EQ(format.passPercent, 70);
        EXPECT_EQ(format.lookUpMinutes, 60);
        EXPECT_EQ(trainer::formatProblem(format), std::nullopt);
    }
    AssessmentFormat custom;
    custom.kind = AssessmentFormat::Kind::Custom;
    custom.groupCount = 0;
    EXPECT_EQ(trainer::formatProblem(custom), "The number of groups is not from 1 to 20");
    // 20 is the highest count allowed. Setting it clears the first problem, so the pass mark is
    // what formatProblem has left to report.
    custom.groupCount = 20;
    custom.passPercent = 101;
    EXPECT_EQ(trainer::formatProblem(custom), "The pass mark is not from 1 to 100 %");
}

TEST(AssessmentText, EachPartSendsDeIdentityTheGroupsEachAsOftenAsTheFormatSaysAndAr) {
    AssessmentFormat format = trainer::nmcFormat();
    const AssessmentDraw draw = handDrawn(format);
    // lampText gives the words in small letters and turns the closing AR into "+".
    EXPECT_EQ(trainer::lampText(trainer::partOneWords(format, draw)),
              U"de kxqb abc abc def def ghi ghi jkl jkl mno mno +");
    // The "yu" goes out once ahead of the code groups; the repeats apply to the groups alone.
    EXPECT_EQ(trainer::lampText(trainer::partTwoWords(format, draw)), U"de kxqb yu o o v v w w g g d d +");

    // The two repeat counts differ, 3 and 1, so using one in place of the other would show.
    // Turning on call puts AA three times before DE in both parts.
    format.kind = AssessmentFormat::Kind::Custom;
    format.call = true;
    format.groupCount = 2;
    format.groupRepeats = 3;
    format.codeGroupCount = 1;
    format.codeGroupRepeats = 1;
    const AssessmentDraw small = handDrawn(format);
    // Compares the words before lampText has changed them, so AR is still spelt out here.
    EXPECT_EQ(
        trainer::partOneWords(format, small),
        (std::vector<std::string>{"AA", "AA", "AA", "DE", "KXQB", "ABC", "ABC", "ABC", "DEF", "DEF", "DEF", "AR"}));
    EXPECT_EQ(trainer::lampText(trainer::partTwoWords(format, small)), U"aa aa aa de kxqb yu o +");
}

TEST(AssessmentDraw, SeededDrawIsRepeatableWithLettersOfTheFormatAndDifferentCodeGroups) {
    const AssessmentFormat format = trainer::academyFormat();
    const std::vector<Signal> table = trainer::singleLetterSignals();
    // Equal seeds must give equal draws, which needs drawAssessment to take its randomness from
    // the generator it is handed. Each call gets its own generator because drawing moves the
    // generator on.
    std::mt19937 first(34);
    std::mt19937 again(34);
    std::mt19937 other(35);
    const AssessmentDraw draw = trainer::drawAssessment(format, table, first);
    EXPECT_EQ(trainer::drawAssessment(format, table, again), draw);
    EXPECT_NE(trainer::drawAssessment(format, table, other), draw);

    EXPECT_EQ(draw.identity.size(), 4u);
    ASSERT_EQ(draw.groups.size(), 5u);
    for (const std::string& group : draw.groups) {
        EXPECT_EQ(group.size(), 5u);
        for (const char letter : draw.identity + group) EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << group;
    }
    // The table holds no code groups of three: the single-letter signals stand in, five different ones.
    ASSERT_EQ(draw.codeGroups.size(), 5u);
    // A set keeps one copy of each signal, so a size of five proves that none was drawn twice.
    std::set<std::string> drawn;
    for (const Signal& group : draw.codeGroups) {
        EXPECT_EQ(group.kind, trainer::SignalKind::Letter);
        drawn.insert(group.signal);
    }
    EXPECT_EQ(drawn.size(), 5u);

    // With enough groups of the format's length, only they are drawn.
    std::vector<Signal> withGroups = table;
    // Six groups for five places: enough to fill the draw without single letters, with one left
    // over so there is still a choice.
    for (const char* group : {"AB1", "AC2", "AD3", "AE4", "AF5", "AG6"})
        withGroups.push_back({trainer::SignalKind::Group, group, std::string("meaning of ") + group});
    std::mt19937 random(7);
    for (const Signal& group : trainer::drawAssessment(format, withGroups, random).codeGroups)
        EXPECT_EQ(group.kind, trainer::SignalKind::Group) << group.signal;
}

// Each row starts from a perfect sheet and spoils it. A letter counts only in its own place: "GH"
// for GHI keeps 10 of 15 points, while "HI" has nothing in place and keeps none. The right letters
// in another order also lose the whole group, even where one stands correctly, as the A in "ACB"
// does: 75 - 15 = 60.
TEST(AssessmentScore, SheetsScoreAsTheFormatCounts) {
    struct Case {
        const char* name;
        AssessmentFormat format;
        std::function<void(AssessmentAnswers&)> change;
        int partOne;
        int partTwo;
        bool passed;
    };
    const auto nothing = [](AssessmentAnswers&) {};
    const Case cases[] = {
        {"every answer right, NMC", trainer::nmcFormat(), nothing, 75, 25, true},
        {"every answer right, academy", trainer::academyFormat(), nothing, 75, 25, true},
        {"one letter wrong in part 1, NMC", trainer::nmcFormat(), [](AssessmentAnswers& a) { a.groups[1] = "DXF"; }, 70,
         25, true},
        {"one letter wrong in part 1, academy", trainer::academyFormat(),
         [](AssessmentAnswers& a) { a.groups[1] = "FGHXJ"; }, 72, 25, true},
        {"two letters swapped lose the whole group, NMC", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.groups[0] = "ACB"; }, 60, 25, true},
        {"two letters swapped lose the whole group, academy", trainer::academyFormat(),
         [](AssessmentAnswers& a) { a.groups[4] = "UVXWY"; }, 60, 25, true},
        {"letters apart swapped lose the group too", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.groups[0] = "CBA"; }, 60, 25, true},
        {"a letter missed at the end counts the others", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.groups[2] = "GH"; }, 70, 25, true},
        {"a letter missed at the start shifts the rest to wrong places", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.groups[2] = "HI"; }, 60, 25, true},
        {"case and spaces do not count", trainer::nmcFormat(), [](AssessmentAnswers& a) { a.groups[3] = " j K l "; },
         75, 25, true},
        {"one meaning wrong", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.meanings[0] = letterSignal('V').meaning; }, 75, 20, true},
        {"no meanings at all still passes on part 1", trainer::nmcFormat(),
         [](AssessmentAnswers& a) { a.meanings.clear(); }, 75, 0, true},
        {"69 % fails", trainer::nmcFormat(),
         [](AssessmentAnswers& a) {
             // Without meanings part 2 gives nothing, although the code groups themselves are
             // still right.
             a.meanings.clear();
             // Only the A is in place, worth 5 of the group's 15 points, so part 1 comes to 65,
             // below the pass mark of 70.
             a.groups[0] = "AXX";
         },
         65, 0, false},
        {"an empty sheet", trainer::nmcFormat(), [](AssessmentAnswers& a) { a = {}; }, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn anew for each row, since the length of the groups depends on the row's format.
        const AssessmentDraw draw = handDrawn(c.format);
        AssessmentAnswers answers = allRight(draw);
        c.change(answers);
        const trainer::AssessmentResult result =
            trainer::scoreAssessment(c.format, draw, answers, trainer::codeSignals());
        EXPECT_EQ(result.partOne(), c.partOne);
        EXPECT_EQ(result.partTwo(), c.partTwo);
        EXPECT_EQ(result.total(), c.partOne + c.partTwo);
        EXPECT_EQ(result.maximum(), 100);
        // The maximum is 100, so the percentage equals the points.
        EXPECT_EQ(result.percent(), c.partOne + c.partTwo);
        EXPECT_EQ(result.passed(), c.passed);
        // The wrong meaning used above belongs to another signal and the missing ones are blank.
        // Both are marked Wrong outright, so nothing waits for the learner.
        EXPECT_FALSE(result.undecided());
    }
}

TEST(AssessmentScore, SwappedGroupIsMarkedOutOfOrder) {
    const AssessmentFormat format = trainer::nmcFormat();
    const AssessmentDraw draw = handDrawn(format);
    AssessmentAnswers answers = allRight(draw);
    // C is still in its place and would earn 5 points if letters were counted singly; the swap
    // takes the group to 0 and outOfOrder gives the reason.
    answers.groups[0] = "BAC";
    const trainer::AssessmentResult result = trainer::scoreAssessment(format, draw, answers, trainer::codeSignals());
    EXPECT_TRUE(result.groups[0].outOfOrder);
    EXPECT_EQ(result.groups[0].points, 0);
    EXPECT_EQ(result.groups[0].maximum, 15);
    EXPECT_FALSE(result.groups[1].outOfOrder);
    EXPECT_EQ(result.groups[1].points, 15);
}

// Right needs the full meaning or a lead that belongs to this signal alone. Text that fits a
// different signal, or no text, is Wrong. Undecided is for what the table cannot settle, such as a
// shared lead or free wording.
TEST(MeaningMark, MeaningsAreMarkedAgainstTheTable) {
    struct Case {
        const char* name;
        char letter;
        std::string written;
        MeaningMark mark;
    };
    const Case cases[] = {
        {"word for word", 'O', "Man overboard.", MeaningMark::Right},
        {"case, punctuation and spaces aside", 'C',
         "yes  affirmative or the significance of the previous group should be read in the affirmative",
         MeaningMark::Right},
        {"the lead of a meaning no other shares", 'G', "I require a pilot", MeaningMark::Right},
        {"the lead before a semicolon", 'A', "i have a diver down", MeaningMark::Right},
        {"the lead before a bracket", 'C', "Yes", MeaningMark::Right},
        {"a lead D and T share", 'D', "Keep clear of me", MeaningMark::Undecided},
        {"another signal's meaning", 'V', "I require medical assistance.", MeaningMark::Wrong},
        {"another signal's unshared lead", 'Z', "I require a pilot", MeaningMark::Wrong},
        {"the same signal's sense as a procedure signal", 'C', "affirmative", MeaningMark::Undecided},
        {"nothing written", 'F', "  ", MeaningMark::Wrong},
        {"words of one's own", 'F', "disabled, talk to me", MeaningMark::Undecided},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole table is passed, not just the expected signal, because a shared lead or
        // another signal's meaning can be recognised only by comparing with the others.
        EXPECT_EQ(trainer::markMeaning(c.written, letterSignal(c.letter), trainer::codeSignals()), c.mark);
    }
}

TEST(MeaningMark, TheLearnerMarksWhatTheProgramCouldNotDecideAndTheResultSaysSo) {
    const AssessmentFormat format = trainer::nmcFormat();
    const AssessmentDraw draw = handDrawn(format);  // code groups O V W G D
    AssessmentAnswers answers = allRight(draw);
    // D shares this lead with T, so the program cannot tell which was meant and leaves the mark
    // open.
    answers.meanings[4] = "Keep clear of me";
    trainer::AssessmentResult result = trainer::scoreAssessment(format, draw, answers, trainer::codeSignals());
    EXPECT_TRUE(result.undecided());
    EXPECT_FALSE(result.passed());  // not until every mark is in
    // Four meanings at 5 points each; the open one earns nothing yet. With part 1 that is already
    // 95, so passed() is held back by the open mark and not by the points.
    EXPECT_EQ(result.partTwo(), 20);

    // Changes the result in place; 4 is the index into codeGroups.
    trainer::markByLearner(result, 4, true);
    EXPECT_FALSE(result.undecided());
    EXPECT_TRUE(result.codeGroups[4].markedByLearner);
    EXPECT_EQ(result.codeGroups[4].mark, MeaningMark::Right);
    EXPECT_EQ(result.total(), 100);
    EXPECT_TRUE(result.passed());

    // markedByLearner stays set after the first decision, which tells this mark from the program's
    // own and lets it be changed again. D's 5 points go: 100 becomes 95.
    trainer::markByLearner(result, 4, false);  // the learner may change their mind
    EXPECT_EQ(result.total(), 95);
    trainer::markByLearner(result, 0, false);  // but not the program's own marks
    EXPECT_EQ(result.codeGroups[0].mark, MeaningMark::Right);
    EXPECT_FALSE(result.codeGroups[0].markedByLearner);
    EXPECT_EQ(result.total(), 95);
}

}  // namespace
