#include "trainer/copy_check.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/programmes.h"

namespace trainer {

namespace {

constexpr toolkit::Code kWordBreak = ' ';

// Spaces, tabs, line breaks and the other control characters all read as a word break.
bool isBreak(toolkit::Code c) { return c <= kWordBreak; }

// Each code below 256 with a pattern, keyed by the first code in the table with that pattern; every other code is
// the unknown flash.
constexpr toolkit::Code kUnknownSign = 0xFFFFFFFF;

struct Signs {
    std::array<toolkit::Code, 256> byCode{};
    Signs() {
        byCode.fill(kUnknownSign);
        for (const auto& entry : engine::kPatterns) {
            const auto first = std::find_if(engine::kPatterns.begin(), engine::kPatterns.end(),
                                            [&](const auto& other) { return other.pattern == entry.pattern; });
            byCode[entry.code] = first->code;
        }
    }
};

toolkit::Code signOf(toolkit::Code c) {
    static const Signs signs;
    return c < signs.byCode.size() ? signs.byCode[c] : kUnknownSign;
}

// The last `limit` characters of `text`, without a word break at their start; `skipped` counts what is left out.
std::u32string_view lastChecked(std::u32string_view text, std::size_t limit, std::size_t& skipped) {
    skipped = text.size() > limit ? text.size() - limit : 0;
    if (skipped > 0 && skipped < text.size() && text[skipped] == kWordBreak) ++skipped;
    return text.substr(skipped);
}

// A step through the alignment grid: along both texts (a character matched or wrong), along the sent text only (a
// character missed) or along the typed text only (an extra one).
enum class Step : std::uint8_t { Paired, Missed, Extra };

// Two bits per cell of a (rows x columns) grid, all Paired at first.
class StepGrid {
public:
    StepGrid(std::size_t rows, std::size_t columns) : m_columns(columns), m_bits((rows * columns + 3) / 4) {}
    void set(std::size_t row, std::size_t column, Step step) {
        const std::size_t cell = row * m_columns + column;
        m_bits[cell / 4] |= static_cast<std::uint8_t>(static_cast<unsigned>(step) << (2 * (cell % 4)));
    }
    Step at(std::size_t row, std::size_t column) const {
        const std::size_t cell = row * m_columns + column;
        return static_cast<Step>((m_bits[cell / 4] >> (2 * (cell % 4))) & 3u);
    }

private:
    std::size_t m_columns;
    std::vector<std::uint8_t> m_bits;
};

// Levenshtein's grid filled from the ends of the texts: cell (i, j) costs the alignment of sent[i:] with typed[j:],
// and keeps the step taken from it. Walking the steps from the start, on equal costs a character is paired first
// (matched or wrong), then missed, then extra, so a copy that lags behind the lamp shows its missed characters at the
// end. Returns the edit distance.
std::size_t fillGrid(std::u32string_view sent, std::u32string_view typed, StepGrid& steps) {
    const std::size_t n = sent.size();
    const std::size_t m = typed.size();
    std::vector<std::size_t> below(m + 1);  // row i + 1
    std::vector<std::size_t> row(m + 1);    // row i
    std::vector<toolkit::Code> typedSigns(m);
    std::transform(typed.begin(), typed.end(), typedSigns.begin(), signOf);
    for (std::size_t j = m + 1; j-- > 0;) {
        below[j] = m - j;
        if (j < m) steps.set(n, j, Step::Extra);
    }
    for (std::size_t i = n; i-- > 0;) {
        row[m] = n - i;
        steps.set(i, m, Step::Missed);
        const toolkit::Code sentSign = signOf(sent[i]);
        for (std::size_t j = m; j-- > 0;) {
            const std::size_t paired = below[j + 1] + (sentSign == typedSigns[j] ? 0 : 1);
            const std::size_t missed = below[j] + 1;
            const std::size_t extra = row[j + 1] + 1;
            if (paired <= missed && paired <= extra) {
                row[j] = paired;
            } else if (missed <= extra) {
                row[j] = missed;
                steps.set(i, j, Step::Missed);
            } else {
                row[j] = extra;
                steps.set(i, j, Step::Extra);
            }
        }
        std::swap(below, row);
    }
    return below[0];
}

std::vector<AlignedPair> followSteps(std::u32string_view sent, std::u32string_view typed, const StepGrid& steps) {
    std::vector<AlignedPair> pairs;
    pairs.reserve(std::max(sent.size(), typed.size()));
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < sent.size() || j < typed.size()) {
        switch (steps.at(i, j)) {
            case Step::Paired:
                pairs.push_back({sent[i], typed[j], sameSign(sent[i], typed[j]) ? Mark::Correct : Mark::Wrong});
                ++i;
                ++j;
                break;
            case Step::Missed:
                pairs.push_back({sent[i++], 0, Mark::Missed});
                break;
            case Step::Extra:
                pairs.push_back({0, typed[j++], Mark::Extra});
                break;
        }
    }
    return pairs;
}

// How much of `sent` the learner has copied so far: the length of the prefix of `sent` closest to `typed` by edit
// distance, the longest of equally close ones. One column of Levenshtein's grid is kept, over the prefixes of `sent`.
std::size_t copiedSoFar(std::u32string_view sent, std::u32string_view typed) {
    const std::size_t n = sent.size();
    std::vector<std::size_t> previous(n + 1);  // distance of each prefix of `sent` from typed[0:j - 1]
    std::vector<std::size_t> column(n + 1);    // ... from typed[0:j]
    for (std::size_t k = 0; k <= n; ++k) previous[k] = k;
    std::vector<toolkit::Code> sentSigns(n);
    std::transform(sent.begin(), sent.end(), sentSigns.begin(), signOf);
    for (std::size_t j = 1; j <= typed.size(); ++j) {
        const toolkit::Code typedSign = signOf(typed[j - 1]);
        column[0] = j;
        for (std::size_t k = 1; k <= n; ++k) {
            column[k] = std::min({previous[k] + 1, column[k - 1] + 1,
                                  previous[k - 1] + (sentSigns[k - 1] == typedSign ? 0 : 1)});
        }
        std::swap(previous, column);
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        if (previous[k] <= previous[best]) best = k;
    }
    return best;
}

std::vector<Mistake> countMistakes(const std::vector<AlignedPair>& pairs) {
    std::vector<Mistake> mistakes;
    std::unordered_map<std::uint64_t, std::size_t> indexOf;
    for (const AlignedPair& pair : pairs) {
        if (pair.mark == Mark::Correct || pair.mark == Mark::NotYet) continue;
        // Codes stay below 2^24 (toolkit/cp1252.h).
        const std::uint64_t key = (std::uint64_t{static_cast<unsigned>(pair.mark)} << 48) |
                                  (std::uint64_t{pair.sent} << 24) | std::uint64_t{pair.typed};
        const auto [found, added] = indexOf.try_emplace(key, mistakes.size());
        if (added) mistakes.push_back({pair.mark, pair.sent, pair.typed, 0});
        ++mistakes[found->second].count;
    }
    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [](const Mistake& a, const Mistake& b) { return a.count > b.count; });
    return mistakes;
}

}  // namespace

toolkit::CodeText normalise(std::u32string_view text) {
    toolkit::CodeText result;
    result.reserve(text.size());
    bool breakPending = false;
    for (const toolkit::Code c : text) {
        if (isBreak(c)) {
            breakPending = !result.empty();
            continue;
        }
        if (breakPending) result.push_back(kWordBreak);
        breakPending = false;
        result.push_back(toolkit::lowerCode(c));
    }
    return result;
}

bool sameSign(toolkit::Code a, toolkit::Code b) { return signOf(a) == signOf(b); }

double accuracyPercent(std::size_t charactersSent, std::size_t editDistance) {
    if (charactersSent == 0) return 0;
    const double right = static_cast<double>(charactersSent) - static_cast<double>(editDistance);
    return std::max(0.0, 100.0 * right / static_cast<double>(charactersSent));
}

CopyCheck checkCopy(std::u32string_view sentText, std::u32string_view typedText, std::size_t limit, Sending sending) {
    CopyCheck check;
    const toolkit::CodeText sentAll = normalise(sentText);
    const toolkit::CodeText typedAll = normalise(typedText);
    const std::u32string_view sentChecked = lastChecked(sentAll, limit, check.sentSkipped);
    const std::u32string_view typed = lastChecked(typedAll, limit, check.typedSkipped);
    const std::u32string_view sent =
        sending == Sending::GoesOn ? sentChecked.substr(0, copiedSoFar(sentChecked, typed)) : sentChecked;

    StepGrid steps(sent.size() + 1, typed.size() + 1);
    check.editDistance = fillGrid(sent, typed, steps);
    check.alignment = followSteps(sent, typed, steps);
    check.notYetCopied = sentChecked.size() - sent.size();
    for (const toolkit::Code code : sentChecked.substr(sent.size())) check.alignment.push_back({code, 0, Mark::NotYet});
    check.charactersSent = sent.size();
    if (!sent.empty()) check.accuracyPercent = accuracyPercent(sent.size(), check.editDistance);
    check.mistakes = countMistakes(check.alignment);
    return check;
}

}  // namespace trainer
