/*
 * Classifies keyed words, reads requests to repeat and turns signals into display text, with no
 * state kept between calls. kindOfWord judges one word by patterns tried in a fixed order, while
 * readRequest matches a run of words against kIndicators without asking kindOfWord. shownText also
 * supplies the key under which meaningOf looks a signal up.
 */
#include "exchange/procedure.h"

#include <algorithm>
#include <array>

#include "toolkit/utf8.h"
#include "trainer/signals.h"

namespace exchange {

namespace {

// The characters sharing the pattern .-.- (AA run together).
constexpr bool isRunTogetherA(toolkit::Code code) { return code == 132 || code == 228 || code == 230; }

// all_of is true for an empty range, so without the first test an empty word would count as an
// answer.
bool allOf(std::u32string_view word, toolkit::Code code) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [code](toolkit::Code c) { return c == code; });
}

bool isCall(std::u32string_view word) {
    std::size_t count = 0;
    for (const toolkit::Code c : word) {
        if (c == 'a') {
            count += 1;
        } else if (isRunTogetherA(c)) {
            count += 2;
        } else {
            return false;
        }
    }
    return count >= 2;
}

struct Indicator {
    std::u32string_view word;
    RepeatRequest::Part part;
    std::size_t references;
};

constexpr std::array<Indicator, 5> kIndicators = {{
    {U"wa", RepeatRequest::Part::WordAfter, 1},
    {U"wb", RepeatRequest::Part::WordBefore, 1},
    {U"aa", RepeatRequest::Part::AllAfter, 1},
    {U"ab", RepeatRequest::Part::AllBefore, 1},
    {U"bn", RepeatRequest::Part::Between, 2},
}};

// Lowercase Latin-1 letters lie 32 above their capitals, so 228 becomes 196. The division sign 247
// stays as it is, since 32 less is the multiplication sign.
toolkit::Code upperCode(toolkit::Code code) {
    if ((code >= 'a' && code <= 'z') || (code >= 224 && code <= 254 && code != 247)) return code - 32;
    return code;
}

}  // namespace

WordKind kindOfWord(std::u32string_view word) {
    if (isCall(word)) return WordKind::Call;
    // Has to come before the run of "t", which would accept a single one too and make it an
    // answer.
    if (word == kReceivedSignal) return WordKind::Received;
    if (allOf(word, 't')) return WordKind::Answer;
    if (word == kEndingSignal || word == U"ar") return WordKind::Ending;
    if (word.size() >= 6 && allOf(word, 'e')) return WordKind::Erase;
    return WordKind::Other;
}

bool isAnswerOrQuestion(std::u32string_view word) {
    return word == kAffirmativeSignal || word == kNegativeSignal || word == U"no" || word == kInterrogativeSignal;
}

// Also true for "c" and "n", which isAnswerOrQuestion accepts as well.
bool isSingleLetterSignal(std::u32string_view word) {
    return word.size() == 1 && word[0] >= 'a' && word[0] <= 'z' && word[0] != 'r';
}

std::string meaningOf(std::u32string_view signal) {
    return trainer::procedureMeaning(toolkit::utf8FromCodes(shownText(signal)));
}

bool readable(std::u32string_view word) { return word.find(kUnreadable) == std::u32string_view::npos; }

RequestReading readRequest(const std::vector<toolkit::CodeText>& words) {
    using Status = RequestReading::Status;
    std::size_t at = 0;
    if (!words.empty() && words[0] == kRepeatWord) at = 1;
    // Covers no words (0 of 0) and RPT alone (1 of 1), and keeps words[at] below in range.
    if (at == words.size()) {
        return at == 1 ? RequestReading{Status::UnlessMore, {}} : RequestReading{};
    }
    const auto indicator =
        std::find_if(kIndicators.begin(), kIndicators.end(), [&](const Indicator& i) { return words[at] == i.word; });
    if (indicator == kIndicators.end()) return {};
    // For "rpt bn fog ahead", at is 1 and given is 4 - 1 - 1 = 2, as BN needs; one word fewer is
    // incomplete, one more no request.
    const std::size_t given = words.size() - at - 1;
    if (given > indicator->references) return {};
    if (given < indicator->references) return {Status::Incomplete, {}};
    RepeatRequest request{indicator->part, words[at + 1], {}};
    if (indicator->references == 2) request.second = words[at + 2];
    return {Status::Complete, request};
}

toolkit::CodeText shownText(std::u32string_view signal) {
    toolkit::CodeText shown;
    std::size_t wordStart = 0;
    // Runs one step past the end so that the last word is written too.
    for (std::size_t i = 0; i <= signal.size(); ++i) {
        if (i < signal.size() && signal[i] != ' ') continue;
        const std::u32string_view word = signal.substr(wordStart, i - wordStart);
        if (!shown.empty()) shown.push_back(' ');
        if (word == kEndingSignal) {
            shown += U"AR";
        } else {
            for (const toolkit::Code c : word) shown.push_back(c == kUnreadable ? U'*' : upperCode(c));
        }
        wordStart = i + 1;
    }
    return shown;
}

}  // namespace exchange
