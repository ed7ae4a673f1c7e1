#include "keying/decoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "engine/programmes.h"

namespace keying {

namespace {

// How many of the last marks the estimate follows: few enough to follow a change of speed within a word or two.
constexpr std::size_t kRecentMarks = 8;
// Two clusters whose means are nearer than this ratio are one: a run of dots (or dashes) jittered.
constexpr double kLeastDashToDot = 1.6;
// The dash-to-dot ratio kept when only one cluster is seen, within what keyers do.
constexpr double kMostDashToDot = 5.0;

constexpr Millis kStuckKeyAtLeast = 1000;
constexpr Millis kStuckKeyAtMost = 3000;

struct PatternSign {
    toolkit::Code code;
    std::string_view prosign;
};

// The pattern table turned round. Where the engine sends two characters alike, the pattern reads as the standard
// one: "-.--.-" as ")" rather than "(", ".-.-" as "ä" rather than the 132 key.
const std::map<std::string_view, PatternSign>& signsByPattern() {
    static const std::map<std::string_view, PatternSign> table = [] {
        std::map<std::string_view, PatternSign> byPattern;
        for (const auto& entry : engine::kPatterns) {
            if (entry.pattern.empty() || entry.code == '(' || entry.code == 132) continue;
            byPattern.emplace(entry.pattern, PatternSign{entry.code, {}});
        }
        byPattern[".-.-."].prosign = "AR";
        byPattern.emplace("...-.-", PatternSign{0, "SK"});
        return byPattern;
    }();
    return table;
}

// The split of sorted values into a low and a high cluster with the least squared deviation, as the two means.
std::pair<double, double> twoMeans(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    const double totalSquares = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
    double best = INFINITY;
    std::pair<double, double> means{total / values.size(), total / values.size()};
    double low = 0;
    double lowSquares = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        low += values[i - 1];
        lowSquares += values[i - 1] * values[i - 1];
        const double lowCount = static_cast<double>(i);
        const double highCount = static_cast<double>(values.size() - i);
        const double high = total - low;
        const double deviation =
            lowSquares - low * low / lowCount + (totalSquares - lowSquares) - high * high / highCount;
        if (deviation < best) {
            best = deviation;
            means = {low / lowCount, high / highCount};
        }
    }
    return means;
}

// The estimates are kept to the microsecond, so a keyer exact to the millisecond has a dot of whole milliseconds and
// every gap reads against thresholds of whole milliseconds.
double toMicroseconds(double ms) { return std::round(ms * 1000) / 1000; }

Event eventAt(EventKind kind, Millis time) {
    Event event;
    event.kind = kind;
    event.time = time;
    event.start = time;
    return event;
}

}  // namespace

double idealDots(ElementKind kind) {
    switch (kind) {
        case ElementKind::Dot:
        case ElementKind::ElementGap:
            return 1;
        case ElementKind::Dash:
        case ElementKind::CharacterGap:
            return 3;
        case ElementKind::WordGap:
            return 7;
    }
    return 0;
}

std::string_view nameOf(ElementKind kind) {
    static constexpr std::string_view names[] = {"dot", "dash", "element_gap", "character_gap", "word_gap"};
    return names[static_cast<int>(kind)];
}

Event decodePattern(std::string_view pattern) {
    Event event;
    event.pattern = std::string(pattern);
    if (pattern.size() >= 6 && pattern.find_first_not_of('.') == std::string_view::npos) {
        event.sign = Sign::Erase;
        return event;
    }
    const auto& table = signsByPattern();
    const auto found = table.find(pattern);
    if (found == table.end()) return event;
    event.code = found->second.code;
    event.prosign = found->second.prosign;
    event.sign = event.code != 0 ? Sign::Character : Sign::Prosign;
    return event;
}

Decoder::Decoder() = default;

void Decoder::advance(Millis now) {
    m_now = std::max(now, m_now);
    if (m_down) {
        if (!m_stuck && m_now - m_downAt > stuckKeyAfter()) stick();
        return;
    }
    if (!m_marks.empty() && m_now - m_upAt >= kCharacterGapFrom * m_dotMs) endCharacter();
    if (m_wordOpen && m_now - m_upAt >= kWordGapFrom * m_dotMs) endWord(m_upAt);
}

ElementKind Decoder::gapKind(Millis gap) const {
    if (gap < kCharacterGapFrom * m_dotMs) return ElementKind::ElementGap;
    return gap < kWordGapFrom * m_dotMs ? ElementKind::CharacterGap : ElementKind::WordGap;
}

void Decoder::keyDown(Millis time) {
    advance(time);
    if (m_down) return;
    const Millis gap = m_now - m_upAt;
    // A gap inside a character waits with the character's marks; one after it follows them.
    const ElementKind kind = gapKind(gap);
    if (m_afterMark && gap < kPauseFrom * m_dotMs && kind != ElementKind::ElementGap) {
        m_elements.push_back({kind, m_upAt, gap, idealDots(kind) * m_dotMs});
    }
    m_down = true;
    m_downAt = m_now;
}

void Decoder::keyUp(Millis time) {
    advance(time);
    if (!m_down) return;
    m_down = false;
    m_upAt = m_now;
    if (m_stuck) {
        m_stuck = false;
        m_afterMark = false;
        return;
    }
    const Millis length = m_now - m_downAt;
    learnMark(length);
    m_marks.push_back({m_downAt, length});
    m_afterMark = true;
}

void Decoder::stick() {
    m_stuck = true;
    // The marks before it are a character of their own, read as if its gap had come.
    const Millis stuckAt = m_downAt;
    if (!m_marks.empty()) endCharacter();
    if (m_wordOpen) endWord(m_upAt);
    m_events.push_back(eventAt(EventKind::StuckKey, stuckAt));
}

void Decoder::endCharacter() {
    // The gaps between the marks are read again against the estimate now: the first marks of a keyer much faster
    // than the estimate was may hold a character gap read as a gap inside a character.
    std::size_t first = 0;
    for (std::size_t i = 1; i < m_marks.size(); ++i) {
        const Millis gapStart = m_marks[i - 1].start + m_marks[i - 1].length;
        const Millis gap = m_marks[i].start - gapStart;
        const ElementKind kind = gapKind(gap);
        if (kind == ElementKind::ElementGap) continue;
        readCharacter(first, i);
        m_elements.push_back({kind, gapStart, gap, idealDots(kind) * m_dotMs});
        if (kind == ElementKind::WordGap) endWord(gapStart);
        first = i;
    }
    readCharacter(first, m_marks.size());
    m_marks.clear();
}

void Decoder::readCharacter(std::size_t first, std::size_t end) {
    const double dashFrom = std::sqrt(m_dotMs * m_dashMs);
    std::string pattern;
    for (std::size_t i = first; i < end; ++i) {
        const auto [start, length] = m_marks[i];
        if (i > first) {
            const Millis gapStart = m_marks[i - 1].start + m_marks[i - 1].length;
            m_elements.push_back({ElementKind::ElementGap, gapStart, start - gapStart, m_dotMs});
        }
        const ElementKind kind = length < dashFrom ? ElementKind::Dot : ElementKind::Dash;
        pattern += kind == ElementKind::Dot ? '.' : '-';
        m_elements.push_back({kind, start, length, idealDots(kind) * m_dotMs});
    }
    Event event = decodePattern(pattern);
    event.kind = EventKind::Character;
    event.start = m_marks[first].start;
    event.time = m_marks[end - 1].start + m_marks[end - 1].length;
    m_events.push_back(std::move(event));
    m_wordOpen = true;
}

void Decoder::endWord(Millis lastUp) {
    m_events.push_back(eventAt(EventKind::WordEnd, lastUp));
    m_wordOpen = false;
}

void Decoder::learnMark(Millis length) {
    m_recentMarks.push_back(std::log(static_cast<double>(std::max<Millis>(length, 1))));
    if (m_recentMarks.size() > kRecentMarks) m_recentMarks.erase(m_recentMarks.begin());
    const auto [low, high] = twoMeans(m_recentMarks);
    if (high - low >= std::log(kLeastDashToDot)) {
        m_dotMs = toMicroseconds(std::exp(low));
        m_dashMs = toMicroseconds(std::exp(std::min(high, low + std::log(kMostDashToDot))));
        return;
    }
    // One cluster: dots or dashes, whichever it is nearer, the other kept at the ratio seen last.
    const double mean =
        std::accumulate(m_recentMarks.begin(), m_recentMarks.end(), 0.0) / static_cast<double>(m_recentMarks.size());
    const double ratio = m_dashMs / m_dotMs;
    if (std::abs(mean - std::log(m_dotMs)) <= std::abs(mean - std::log(m_dashMs))) {
        m_dotMs = toMicroseconds(std::exp(mean));
        m_dashMs = toMicroseconds(m_dotMs * ratio);
    } else {
        m_dashMs = toMicroseconds(std::exp(mean));
        m_dotMs = toMicroseconds(m_dashMs / ratio);
    }
}

std::vector<Event> Decoder::takeEvents() { return std::exchange(m_events, {}); }

const std::vector<TimedElement>& Decoder::elements() const { return m_elements; }

double Decoder::dotMs() const { return m_dotMs; }

double Decoder::wpm() const { return wpmOfDot(m_dotMs); }

Millis Decoder::stuckKeyAfter() const {
    return std::clamp(static_cast<Millis>(std::llround(10 * m_dotMs)), kStuckKeyAtLeast, kStuckKeyAtMost);
}

bool Decoder::keyIsDown() const { return m_down; }

bool Decoder::awaitsTime() const { return (m_down && !m_stuck) || !m_marks.empty() || m_wordOpen; }

}  // namespace keying
