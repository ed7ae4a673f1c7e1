/*
 * Draws a sitting at random, spells out the words each part sends, and scores the answer sheet
 * against the same draw. One AssessmentDraw must serve both the sending and the scoring, since
 * answers are matched to it by index alone. The figures of a format are used here unchecked, so a
 * custom format goes through formatProblem() before anything is drawn. Scoring leaves some
 * meanings undecided; markByLearner() settles them in the result, whose totals are summed anew
 * from the scores at each call and so follow at once.
 */
#include "trainer/assessment.h"

#include <algorithm>
#include <numeric>

#include "toolkit/translation.h"
#include "toolkit/utf8.h"

namespace trainer {

namespace {

char randomLetter(std::mt19937& random) {
    return static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(random));
}

std::string randomLetters(int count, std::mt19937& random) {
    std::string letters;
    for (int i = 0; i < count; ++i) letters += randomLetter(random);
    return letters;
}

// Lowercase codes with every whitespace character left out: a group as it is compared letter by letter.
toolkit::CodeText lettersOf(const std::string& text) {
    toolkit::CodeText letters;
    // Other characters stay and take up a place: "A-BC" against "ABC" has just its A in place,
    // while "a b c" matches in full.
    for (const toolkit::Code code : toolkit::lowerText(toolkit::codesFromUtf8(text)))
        if (code != U' ' && code != U'\t' && code != U'\n' && code != U'\r') letters += code;
    return letters;
}

bool wordCharacter(toolkit::Code code) {
    // Codes from 0x80 up count as word characters, so accented letters do not split a word. An
    // apostrophe does: "ship's" becomes "ship s", on both sides of a comparison alike.
    return (code >= U'a' && code <= U'z') || (code >= U'0' && code <= U'9') || code >= 0x80;
}

// Lowercase words one space apart, punctuation and quotes left out: "Yes (affirmative" -> "yes affirmative".
toolkit::CodeText wordsOf(const std::string& text) {
    toolkit::CodeText words;
    bool pendingBreak = false;
    for (const toolkit::Code code : toolkit::lowerText(toolkit::codesFromUtf8(text))) {
        if (!wordCharacter(code)) {
            // The break is held back until another word character comes, so a run of separators
            // gives one space, and none stands at the start or the end.
            pendingBreak = !words.empty();
            continue;
        }
        if (pendingBreak) words += U' ';
        pendingBreak = false;
        words += code;
    }
    return words;
}

// The meaning's words before its first ".", ";" or "(".
toolkit::CodeText leadOf(const std::string& meaning) {
    // Without any of the three marks find_first_of() gives npos, and the lead is the whole
    // meaning.
    return wordsOf(meaning.substr(0, meaning.find_first_of(".;(")));
}

// True when two of `written`'s letters stand each at the other's place in `sent`.
bool outOfOrder(const toolkit::CodeText& sent, const toolkit::CodeText& written) {
    const std::size_t length = std::min(sent.size(), written.size());
    // Sent "ABC", written "BAC" is out of order; "BCA" is not, as no two letters have changed
    // places with each other, though it scores nothing anyway. The test that the sent letters
    // differ keeps a rightly written "AAB" from counting its two A's as exchanged.
    for (std::size_t i = 0; i < length; ++i)
        for (std::size_t j = i + 1; j < length; ++j)
            if (sent[i] != sent[j] && written[i] == sent[j] && written[j] == sent[i]) return true;
    return false;
}

// A sheet with fewer fields than the draw has groups reads as empty answers there, which score
// nothing.
std::string at(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

std::vector<std::string> opening(const AssessmentFormat& format, const AssessmentDraw& draw) {
    std::vector<std::string> words;
    if (format.call) words.insert(words.end(), {"AA", "AA", "AA"});
    words.insert(words.end(), {"DE", draw.identity});
    return words;
}

}  // namespace

AssessmentFormat nmcFormat() { return AssessmentFormat{}; }

AssessmentFormat academyFormat() {
    // The figures not set here keep the defaults, so the maximum is 5 * 5 * 3 + 5 * 5 = 100, as it
    // is for nmcFormat() with 5 * 3 * 5 + 5 * 5.
    AssessmentFormat format;
    format.kind = AssessmentFormat::Kind::Academy;
    format.groupLength = 5;
    format.pointsPerLetter = 3;
    format.codeGroupLength = 3;
    return format;
}

std::optional<std::string> formatProblem(const AssessmentFormat& format) {
    struct Figure {
        int value;
        int most;
        const char* text;
    };
    // The texts are merely marked here and are looked up when a figure fails, so the language
    // installed at that moment counts. The first failing figure in this order is the one reported.
    const Figure figures[] = {
        {format.identityLength, kMostGroupLength,
         toolkit::translatable("trainer", "The identity's length is not from 1 to %1")},
        {format.groupCount, kMostGroups, toolkit::translatable("trainer", "The number of groups is not from 1 to %1")},
        {format.groupLength, kMostGroupLength,
         toolkit::translatable("trainer", "The groups' length is not from 1 to %1")},
        {format.groupRepeats, kMostRepeats,
         toolkit::translatable("trainer", "The times each group is sent is not from 1 to %1")},
        {format.pointsPerLetter, kMostPoints,
         toolkit::translatable("trainer", "The points for a letter are not from 1 to %1")},
        {format.codeGroupCount, kMostGroups,
         toolkit::translatable("trainer", "The number of code groups is not from 1 to %1")},
        {format.codeGroupRepeats, kMostRepeats,
         toolkit::translatable("trainer", "The times each code group is sent is not from 1 to %1")},
        {format.pointsPerCodeGroup, kMostPoints,
         toolkit::translatable("trainer", "The points for a code group are not from 1 to %1")},
        {format.passPercent, 100, toolkit::translatable("trainer", "The pass mark is not from 1 to %1 %")},
        {format.lookUpMinutes, kMostLookUpMinutes,
         toolkit::translatable("trainer", "The minutes to look up are not from 1 to %1")},
    };
    for (const Figure& figure : figures) {
        if (figure.value < 1 || figure.value > figure.most)
            return toolkit::filled(toolkit::translated("trainer", figure.text), {std::to_string(figure.most)});
    }
    // Checked apart from the table because 0 is allowed here, where the other figures start at 1.
    if (format.codeGroupLength < 0 || format.codeGroupLength > kMostGroupLength)
        return toolkit::filled(toolkit::translated("trainer", "The code groups' length is not from 0 (any) to %1"),
                               {std::to_string(kMostGroupLength)});
    return std::nullopt;
}

AssessmentDraw drawAssessment(const AssessmentFormat& format, const std::vector<Signal>& codeTable,
                              std::mt19937& random) {
    AssessmentDraw draw;
    // Identity, groups and code groups take from the generator in this order; changing it changes
    // what a given seed draws.
    draw.identity = randomLetters(format.identityLength, random);
    for (int i = 0; i < format.groupCount; ++i) draw.groups.push_back(randomLetters(format.groupLength, random));

    std::vector<Signal> pool;
    if (format.codeGroupLength > 0) {
        for (const Signal& signal : codeTable)
            if (lettersOf(signal.signal).size() == std::size_t(format.codeGroupLength)) pool.push_back(signal);
    }
    // A format length of 0 leaves the pool empty, so this also serves "any length". A short pool
    // is replaced, not topped up: with four groups of three letters for five to send, all lengths
    // are drawn from.
    if (pool.size() < std::size_t(format.codeGroupCount)) pool = codeTable;
    // A shuffled deck, dealt again when it runs out.
    std::vector<std::size_t> deck;
    // An empty table ends the loop at once and leaves no code groups. With three entries and five
    // to draw, the first three differ, then a new shuffle gives two more, the first of which may
    // repeat the one just dealt.
    for (int i = 0; i < format.codeGroupCount && !pool.empty(); ++i) {
        if (deck.empty()) {
            deck.resize(pool.size());
            std::iota(deck.begin(), deck.end(), std::size_t(0));
            std::shuffle(deck.begin(), deck.end(), random);
        }
        draw.codeGroups.push_back(pool[deck.back()]);
        deck.pop_back();
    }
    return draw;
}

std::vector<std::string> partOneWords(const AssessmentFormat& format, const AssessmentDraw& draw) {
    std::vector<std::string> words = opening(format, draw);
    // The repeat count must not be negative, as the cast would turn it into an enormous one.
    for (const std::string& group : draw.groups) words.insert(words.end(), std::size_t(format.groupRepeats), group);
    words.push_back("AR");
    return words;
}

std::vector<std::string> partTwoWords(const AssessmentFormat& format, const AssessmentDraw& draw) {
    std::vector<std::string> words = opening(format, draw);
    words.push_back("YU");
    for (const Signal& group : draw.codeGroups)
        words.insert(words.end(), std::size_t(format.codeGroupRepeats), group.signal);
    words.push_back("AR");
    return words;
}

toolkit::CodeText lampText(const std::vector<std::string>& words) {
    toolkit::CodeText text;
    for (const std::string& word : words) {
        if (!text.empty()) text += U' ';
        // "DE", "KXQB", "ABC", "AR" become "de kxqb abc +".
        text += word == "AR" ? toolkit::CodeText(U"+") : toolkit::lowerText(toolkit::codesFromUtf8(word));
    }
    return text;
}

MeaningMark markMeaning(const std::string& written, const Signal& sent, const std::vector<Signal>& table) {
    const toolkit::CodeText words = wordsOf(written);
    // Also catches an answer of nothing but punctuation, which must not match a meaning whose lead
    // is empty.
    if (words.empty()) return MeaningMark::Wrong;
    // Tested before the table is searched, so the full meaning is right even if another signal
    // shares it.
    if (words == wordsOf(sent.meaning)) return MeaningMark::Right;
    // The lead alone is the meaning only when no other signal's meaning begins the same way.
    const toolkit::CodeText lead = leadOf(sent.meaning);
    bool leadShared = false;
    bool anotherMeaning = false;
    for (const Signal& other : table) {
        // The same signal's other sense (C, N and K are procedure signals too) is not another signal's meaning.
        if (other.signal == sent.signal) continue;
        if (leadOf(other.meaning) == lead) leadShared = true;
        // Another signal's lead counts against the answer only if it differs from this one's. For
        // "Stop. At once", the answer "stop" is undecided beside "Stop; later", but wrong beside a
        // signal that means just "Stop".
        if (words == wordsOf(other.meaning) || (words == leadOf(other.meaning) && words != lead)) anotherMeaning = true;
    }
    if (words == lead && !leadShared) return MeaningMark::Right;
    if (anotherMeaning) return MeaningMark::Wrong;
    return MeaningMark::Undecided;
}

int AssessmentResult::partOne() const {
    int points = 0;
    for (const GroupScore& group : groups) points += group.points;
    return points;
}

// Summed from the scores, not worked out from the format, so a result can be read without the
// format it was scored by.
int AssessmentResult::partOneMaximum() const {
    int points = 0;
    for (const GroupScore& group : groups) points += group.maximum;
    return points;
}

int AssessmentResult::partTwo() const {
    int points = 0;
    for (const CodeGroupScore& group : codeGroups) points += group.points;
    return points;
}

int AssessmentResult::partTwoMaximum() const {
    int points = 0;
    for (const CodeGroupScore& group : codeGroups) points += group.maximum;
    return points;
}

int AssessmentResult::percent() const {
    const int most = maximum();
    // Adding half the divisor rounds halves up: 5 of 8 is (1000 + 8) / 16 = 63. Within
    // formatProblem()'s bounds the maximum is at most 22,000, so the products fit an int.
    return most == 0 ? 0 : (200 * total() + most) / (2 * most);
}

// Compares the exact total, not the rounded percentage: at a pass mark of 70, 139 of 200 shows as
// 70 % but fails, 13,900 being below 14,000. An undecided meaning holds back the pass even when
// the points already suffice.
bool AssessmentResult::passed() const { return !undecided() && 100 * total() >= passPercent * maximum(); }

bool AssessmentResult::undecided() const {
    return std::any_of(codeGroups.begin(), codeGroups.end(),
                       [](const CodeGroupScore& group) { return group.mark == MeaningMark::Undecided; });
}

AssessmentResult scoreAssessment(const AssessmentFormat& format, const AssessmentDraw& draw,
                                 const AssessmentAnswers& answers, const std::vector<Signal>& table) {
    AssessmentResult result;
    result.passPercent = format.passPercent;
    for (std::size_t i = 0; i < draw.groups.size(); ++i) {
        GroupScore score;
        score.sent = draw.groups[i];
        score.written = at(answers.groups, i);
        score.maximum = int(score.sent.size()) * format.pointsPerLetter;
        const toolkit::CodeText sent = lettersOf(score.sent);
        const toolkit::CodeText written = lettersOf(score.written);
        score.outOfOrder = outOfOrder(sent, written);
        // For "ABC" at 5 points a letter, "ABX" earns 10, "AC" 5 and "ABCD" 15, while "BAC" earns
        // 0 although its C is in place.
        if (!score.outOfOrder) {
            for (std::size_t at = 0; at < std::min(sent.size(), written.size()); ++at)
                if (sent[at] == written[at]) score.points += format.pointsPerLetter;
        }
        result.groups.push_back(std::move(score));
    }
    for (std::size_t i = 0; i < draw.codeGroups.size(); ++i) {
        CodeGroupScore score;
        score.sent = draw.codeGroups[i];
        // Kept for the record; the points depend on the meaning alone.
        score.writtenGroup = at(answers.codeGroups, i);
        score.writtenMeaning = at(answers.meanings, i);
        score.maximum = format.pointsPerCodeGroup;
        score.mark = markMeaning(score.writtenMeaning, score.sent, table);
        // An undecided meaning counts 0 until the learner marks it, so the total can still rise.
        score.points = score.mark == MeaningMark::Right ? score.maximum : 0;
        result.codeGroups.push_back(std::move(score));
    }
    return result;
}

void markByLearner(AssessmentResult& result, std::size_t index, bool right) {
    // at() throws std::out_of_range for an index beyond the code groups.
    CodeGroupScore& group = result.codeGroups.at(index);
    // The program's own verdict stands, but learners may change a mark they gave themselves. The
    // points are set, not added, so marking again does not pile them up.
    if (group.mark != MeaningMark::Undecided && !group.markedByLearner) return;
    group.mark = right ? MeaningMark::Right : MeaningMark::Wrong;
    group.markedByLearner = true;
    group.points = right ? group.maximum : 0;
}

}  // namespace trainer
