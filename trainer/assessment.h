// The flashing-light assessment, as deck officers sit it: two parts sent on the lamp, the learner's answer sheet,
// and the score.
//
// - Part 1: DE and the station's identity, sent once; random groups of letters, each sent so many times; AR. Points
//   for each letter written at its place in its group.
// - Part 2: DE and the identity, sent once; YU ("code groups of the International Code of Signals follow"), sent
//   once; code groups drawn from the table of signals, each sent so many times; AR. Points for each code group whose
//   meaning the learner gives, looked up in the Code after the lamp has ended.
//
// A group whose letters are out of order is wrong as a whole: when two of its letters are written each at the
// other's place, the group scores nothing, whatever else in it is right. Otherwise each letter counts at its place:
// a letter missed or added shifts nothing, and a letter written beyond the group's length counts for nothing.
//
// A meaning is marked against the table's: both are compared with case, punctuation and spacing left aside. It is
// right when it is the whole meaning, or the meaning's lead (the words before its first ".", ";" or "(") where no
// other signal's meaning has the same lead; wrong when it is empty, or is another signal's meaning and not this
// one's (the same signal's other sense, as procedure signal, is not another's); undecided otherwise, and then the
// learner marks it, beside the Code's words, and the result says so.
#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "toolkit/cp1252.h"
#include "trainer/signals.h"

namespace trainer {

// The slowest the assessment may send at: the test is sent at 4 WPM.
inline constexpr double kAssessmentWpm = 4;

struct AssessmentFormat {
    enum class Kind {
        Nmc,      // the US National Maritime Center's: groups of three letters at 5 points a letter
        Academy,  // a maritime academy's: groups of five letters at 3 points a letter, code groups of three
        Custom,
    };
    Kind kind = Kind::Nmc;
    bool call = false;  // the call AA AA AA before DE in each part
    int identityLength = 4;
    int groupCount = 5;
    int groupLength = 3;
    int groupRepeats = 2;
    int pointsPerLetter = 5;
    int codeGroupCount = 5;
    int codeGroupLength = 0;  // the code groups' length the format asks for; 0 for any
    int codeGroupRepeats = 2;
    int pointsPerCodeGroup = 5;
    int passPercent = 70;
    int lookUpMinutes = 60;  // after the lamp has ended, to look the code groups up

    int partOneMaximum() const { return groupCount * groupLength * pointsPerLetter; }
    int partTwoMaximum() const { return codeGroupCount * pointsPerCodeGroup; }
    int maximum() const { return partOneMaximum() + partTwoMaximum(); }
    friend bool operator==(const AssessmentFormat&, const AssessmentFormat&) = default;
};

AssessmentFormat nmcFormat();
AssessmentFormat academyFormat();

// The most a custom format's figures may be; each is at least 1.
inline constexpr int kMostGroups = 20;
inline constexpr int kMostGroupLength = 10;
inline constexpr int kMostRepeats = 5;
inline constexpr int kMostPoints = 100;
inline constexpr int kMostLookUpMinutes = 180;

// Why `format` cannot be sat ("The groups' length is not from 1 to 10"), in words; nothing when it can.
std::optional<std::string> formatProblem(const AssessmentFormat& format);

// What the program drew for one sitting. Letters are capitals A to Z.
struct AssessmentDraw {
    std::string identity;
    std::vector<std::string> groups;
    std::vector<Signal> codeGroups;
    friend bool operator==(const AssessmentDraw&, const AssessmentDraw&) = default;
};

// Draws the identity and the groups from the letters A to Z, and the code groups, each a different one, from
// `codeTable`: from those of the format's length when the table has enough of them, else from all of it (a group
// may come twice only when the table has fewer than the format sends).
AssessmentDraw drawAssessment(const AssessmentFormat& format, const std::vector<Signal>& codeTable,
                              std::mt19937& random);

// What each part sends, word by word as a watcher writes it: "DE", "KXQB", "ABC", "ABC", ..., "AR".
std::vector<std::string> partOneWords(const AssessmentFormat& format, const AssessmentDraw& draw);
std::vector<std::string> partTwoWords(const AssessmentFormat& format, const AssessmentDraw& draw);
// The words ready for the lamp: lowercase codes one space apart, AR run together as one sign ("+", .-.-.).
toolkit::CodeText lampText(const std::vector<std::string>& words);

// What the learner wrote: one field a group in order, one a code group and its meaning.
struct AssessmentAnswers {
    std::vector<std::string> groups;
    std::vector<std::string> codeGroups;
    std::vector<std::string> meanings;
};

enum class MeaningMark { Right, Wrong, Undecided };

// `written` against `sent`'s meaning in `table` (see above).
MeaningMark markMeaning(const std::string& written, const Signal& sent, const std::vector<Signal>& table);

struct GroupScore {
    std::string sent;
    std::string written;
    int points = 0;
    int maximum = 0;
    bool outOfOrder = false;  // two letters each at the other's place: the group scores nothing
};

struct CodeGroupScore {
    Signal sent;
    std::string writtenGroup;
    std::string writtenMeaning;
    MeaningMark mark = MeaningMark::Undecided;
    bool markedByLearner = false;  // the program could not decide; the learner marked it
    int points = 0;
    int maximum = 0;
};

struct AssessmentResult {
    std::vector<GroupScore> groups;
    std::vector<CodeGroupScore> codeGroups;
    int passPercent = 70;

    int partOne() const;
    int partOneMaximum() const;
    int partTwo() const;
    int partTwoMaximum() const;
    int total() const { return partOne() + partTwo(); }
    int maximum() const { return partOneMaximum() + partTwoMaximum(); }
    // The total as a percentage of the maximum, to the nearest whole.
    int percent() const;
    bool passed() const;
    // True while a meaning waits for the learner's mark.
    bool undecided() const;
};

// Scores `answers` to `draw` as `format` counts; meanings are marked against `table`.
AssessmentResult scoreAssessment(const AssessmentFormat& format, const AssessmentDraw& draw,
                                 const AssessmentAnswers& answers, const std::vector<Signal>& table);

// The learner marks code group `index`, which the program could not decide: right or wrong, and the result says the
// learner marked it.
void markByLearner(AssessmentResult& result, std::size_t index, bool right);

}  // namespace trainer
