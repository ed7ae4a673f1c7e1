#include "keying/decoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "engine/programmes.h"
#include "keying/timing.h"

namespace keying {

namespace {

// How many of the last marks the estimate follows: few enough to follow a change of speed within a word or two.
constexpr std::size_t kRecentMarks = 8;
// Two clusters whose means are nearer than this ratio are one: a run of dots (or dashes) jittered.
constexpr double kLeastDashToDot = 1.6;
// Marks this many times shorter than the dots so far are dots, and the dots so far dashes.
constexpr double kFarBelowTheDots = 2.0;
// The dash-to-dot ratio kept when only one cluster is seen, within what keyers do.
constexpr double kMostDashToDot = 5.0;

// Where between the character gaps' class and the word gaps' a gap ends a word, on the logarithmic scale: at 4.5
// units in standard timing, a little short of the geometric mean (4.58), since a word gap cut short is the commoner
// fault and a word run into the next costs more than one broken in two.
const double kWordGapFrom = std::log(1.5) / std::log(7.0 / 3.0);
// How many of the last gaps the gap classes are learned from: enough to hold a word gap or two.
constexpr std::size_t kRecentGaps = 24;
constexpr int kGapRounds = 3;
// Each class's mean counts this many gaps of its standard length beside the keyer's, so a class of one or two gaps
// (word gaps, mostly) is not thrown about by each.
constexpr double kStandardGapsCount = 2;
// Each gap class stays within this ratio of its standard length, and neighbouring classes at least kLeastGapApart
// apart.
constexpr double kGapClassRange = 1.8;
constexpr double kLeastGapApart = 1.4;
// A pattern that is not Morse is split at a gap at least this many times the next longest.
constexpr double kSplitGapStandsOut = 1.2;
// A mark is read the other way only when it lies within this ratio of the line between dots and dashes.
constexpr double kFlipWithin = 1.25;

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

Decoder::Decoder() : Decoder(kPriorDotMs) {}

Decoder::Decoder(double startDotMs)
    : m_startDotMs(toMicroseconds(std::max(startDotMs, 1.0))),
      m_dotMs(toMicroseconds(std::max(startDotMs, 1.0))),
      m_dashMs(toMicroseconds(3 * std::max(startDotMs, 1.0))),
      m_gapRatios{0, std::log(3.0), std::log(7.0)} {}

void Decoder::advance(Millis now) {
    m_now = std::max(now, m_now);
    if (m_down) {
        if (!m_stuck && m_now - m_downAt > stuckKeyAfter()) stick();
        return;
    }
    if (m_released && m_now - m_upAt >= kBounceMs) commitMark();
    if (!m_marks.empty() && static_cast<double>(m_now - m_upAt) >= characterGapFromMs()) endCharacter();
    if (m_wordOpen && static_cast<double>(m_now - m_upAt) >= wordGapFromMs()) endWord(m_upAt);
}

double Decoder::unitMs() const {
    const double own = std::sqrt(m_dotMs * m_dashMs / 3);
    // Until dots and dashes have both been seen, a run of dots shorter than the speed set's cannot tell light dots
    // from a fast hand: the unit lies halfway (on the logarithmic scale) between the speed set's and the run's.
    const bool lightRun = !m_bothSeen && m_runOfDots && own < m_startDotMs;
    return toMicroseconds(lightRun ? std::sqrt(own * m_startDotMs) : own);
}

double Decoder::characterGapFromMs() const { return unitMs() * std::exp((m_gapRatios[0] + m_gapRatios[1]) / 2); }

double Decoder::wordGapFromMs() const {
    return unitMs() * std::exp(m_gapRatios[1] + kWordGapFrom * (m_gapRatios[2] - m_gapRatios[1]));
}

// A timing error grows with the length held, so a dash strays further from its length than a dot: the line lies where
// both are off by the same share, at the harmonic mean (1.5 dots in standard timing).
double Decoder::dashFromMs() const { return 2 * m_dotMs * m_dashMs / (m_dotMs + m_dashMs); }

ElementKind Decoder::gapKind(Millis gap) const {
    const double length = static_cast<double>(gap);
    if (length < characterGapFromMs()) return ElementKind::ElementGap;
    return length < wordGapFromMs() ? ElementKind::CharacterGap : ElementKind::WordGap;
}

void Decoder::keyDown(Millis time) {
    advance(time);
    if (m_down) return;
    m_down = true;
    if (m_released) {
        // Too soon after the key-up to be a gap: the mark goes on.
        m_released = false;
        return;
    }
    const Millis gap = m_now - m_upAt;
    // A gap inside a character waits with the character's marks; one after it follows them.
    const ElementKind kind = gapKind(gap);
    if (m_afterMark && static_cast<double>(gap) < kPauseFrom * unitMs()) {
        if (kind != ElementKind::ElementGap) m_elements.push_back({kind, m_upAt, gap, idealDots(kind) * unitMs()});
        learnGap(gap);
    }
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
    m_released = true;
}

void Decoder::commitMark() {
    m_released = false;
    const Millis length = m_upAt - m_downAt;
    learnMark(length);
    readGapClasses();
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
    // The gaps between the marks are read again against the gap classes now: the first marks of a keyer much faster
    // than the estimate was may hold a character gap read as a gap inside a character.
    std::size_t first = 0;
    for (std::size_t i = 1; i < m_marks.size(); ++i) {
        const Millis gapStart = m_marks[i - 1].start + m_marks[i - 1].length;
        const Millis gap = m_marks[i].start - gapStart;
        const ElementKind kind = gapKind(gap);
        if (kind == ElementKind::ElementGap) continue;
        readCharacter(first, i);
        m_elements.push_back({kind, gapStart, gap, idealDots(kind) * unitMs()});
        if (kind == ElementKind::WordGap) endWord(gapStart);
        first = i;
    }
    readCharacter(first, m_marks.size());
    m_marks.clear();
}

std::string Decoder::patternOf(std::size_t first, std::size_t end) const {
    const double dashFrom = dashFromMs();
    std::string pattern;
    for (std::size_t i = first; i < end; ++i) pattern += static_cast<double>(m_marks[i].length) < dashFrom ? '.' : '-';
    return pattern;
}

void Decoder::readCharacter(std::size_t first, std::size_t end) {
    const std::string pattern = patternOf(first, end);
    Event event = decodePattern(pattern);
    if (event.sign == Sign::Unknown) {
        // Not Morse: the mark nearest the line between dots and dashes read the other way, if that makes a character.
        const double dashFrom = std::log(dashFromMs());
        std::size_t nearest = first;
        for (std::size_t i = first; i < end; ++i) {
            const auto distance = [&](std::size_t k) {
                return std::abs(std::log(static_cast<double>(std::max<Millis>(m_marks[k].length, 1))) - dashFrom);
            };
            if (distance(i) < distance(nearest)) nearest = i;
        }
        std::string flipped = pattern;
        flipped[nearest - first] = flipped[nearest - first] == '.' ? '-' : '.';
        if (std::abs(std::log(static_cast<double>(std::max<Millis>(m_marks[nearest].length, 1))) - dashFrom) <
                std::log(kFlipWithin) &&
            decodePattern(flipped).sign != Sign::Unknown) {
            emitCharacter(first, end, flipped);
            return;
        }
    }
    if (event.sign == Sign::Unknown && end - first >= 2) {
        // Not Morse: two characters, if its longest gap stands out from the others and both halves read.
        std::size_t split = 0;
        Millis longest = 0;
        Millis next = 0;
        for (std::size_t i = first + 1; i < end; ++i) {
            const Millis gap = m_marks[i].start - (m_marks[i - 1].start + m_marks[i - 1].length);
            if (gap > longest) {
                next = longest;
                longest = gap;
                split = i;
            } else {
                next = std::max(next, gap);
            }
        }
        const bool standsOut = static_cast<double>(longest) >= kSplitGapStandsOut * static_cast<double>(next) &&
                               static_cast<double>(longest) >= std::sqrt(characterGapFromMs() * unitMs());
        if (standsOut && decodePattern(pattern.substr(0, split - first)).sign != Sign::Unknown &&
            decodePattern(pattern.substr(split - first)).sign != Sign::Unknown) {
            emitCharacter(first, split, pattern.substr(0, split - first));
            const Millis gapStart = m_marks[split - 1].start + m_marks[split - 1].length;
            m_elements.push_back({ElementKind::CharacterGap, gapStart, m_marks[split].start - gapStart,
                                  idealDots(ElementKind::CharacterGap) * unitMs()});
            emitCharacter(split, end, pattern.substr(split - first));
            return;
        }
    }
    emitCharacter(first, end, pattern);
}

void Decoder::emitCharacter(std::size_t first, std::size_t end, const std::string& pattern) {
    for (std::size_t i = first; i < end; ++i) {
        const auto [start, length] = m_marks[i];
        if (i > first) {
            const Millis gapStart = m_marks[i - 1].start + m_marks[i - 1].length;
            m_elements.push_back({ElementKind::ElementGap, gapStart, start - gapStart, unitMs()});
        }
        const ElementKind kind = pattern[i - first] == '.' ? ElementKind::Dot : ElementKind::Dash;
        m_elements.push_back({kind, start, length, idealDots(kind) * unitMs()});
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
    // Two clusters far enough apart are dots and dashes. While the first few marks are all there is, only when the
    // longer looks like the dashes so far, or the shorter is far below the dots so far: a first dot held a little long
    // is no dash.
    const double dot = std::log(m_dotMs);
    const double dash = std::log(m_dashMs);
    const bool split = high - low >= std::log(kLeastDashToDot) &&
                       (m_recentMarks.size() >= kRecentMarks || std::abs(high - dash) <= std::abs(high - dot) ||
                        low <= dot - std::log(kFarBelowTheDots));
    if (split) {
        m_bothSeen = true;
        m_dotMs = toMicroseconds(std::exp(low));
        m_dashMs = toMicroseconds(std::exp(std::min(high, low + std::log(kMostDashToDot))));
        return;
    }
    // One cluster: dots or dashes, whichever it is nearer, the other kept at the ratio seen last.
    const double mean =
        std::accumulate(m_recentMarks.begin(), m_recentMarks.end(), 0.0) / static_cast<double>(m_recentMarks.size());
    const double ratio = m_dashMs / m_dotMs;
    m_runOfDots = std::abs(mean - dot) <= std::abs(mean - dash);
    if (m_runOfDots) {
        m_dotMs = toMicroseconds(std::exp(mean));
        m_dashMs = toMicroseconds(m_dotMs * ratio);
    } else {
        m_dashMs = toMicroseconds(std::exp(mean));
        m_dotMs = toMicroseconds(m_dashMs / ratio);
    }
}

void Decoder::learnGap(Millis gap) {
    m_recentGaps.push_back(std::log(static_cast<double>(std::max<Millis>(gap, 1))));
    if (m_recentGaps.size() > kRecentGaps) m_recentGaps.erase(m_recentGaps.begin());
    readGapClasses();
}

// The gap classes from the last gaps, against the unit now: from the standard 1, 3 and 7, each gap goes to the class
// it is nearest and each class moves to the mean of its gaps, a few times over; a class with no gap keeps its place.
// Starting afresh each time, the classes depend only on the last gaps and the unit, never on how they were read
// before, so a unit corrected corrects them too.
void Decoder::readGapClasses() {
    const double standard[3] = {0, std::log(3.0), std::log(7.0)};
    std::copy(std::begin(standard), std::end(standard), m_gapRatios);
    if (m_recentGaps.empty()) return;
    const double unit = std::log(unitMs());
    for (int round = 0; round < kGapRounds; ++round) {
        double sums[3] = {0, 0, 0};
        int counts[3] = {0, 0, 0};
        for (const double gap : m_recentGaps) {
            const double ratio = gap - unit;
            const std::size_t k = ratio < (m_gapRatios[0] + m_gapRatios[1]) / 2                               ? 0
                                  : ratio < m_gapRatios[1] + kWordGapFrom * (m_gapRatios[2] - m_gapRatios[1]) ? 1
                                                                                                              : 2;
            sums[k] += ratio;
            ++counts[k];
        }
        for (std::size_t k = 0; k < 3; ++k) {
            if (counts[k] == 0) continue;
            const double mean = (sums[k] + kStandardGapsCount * standard[k]) / (counts[k] + kStandardGapsCount);
            m_gapRatios[k] =
                std::clamp(mean, standard[k] - std::log(kGapClassRange), standard[k] + std::log(kGapClassRange));
        }
        // Neighbouring classes stay apart.
        m_gapRatios[1] = std::max(m_gapRatios[1], m_gapRatios[0] + std::log(kLeastGapApart));
        m_gapRatios[2] = std::max(m_gapRatios[2], m_gapRatios[1] + std::log(kLeastGapApart));
    }
}

std::vector<Event> Decoder::takeEvents() { return std::exchange(m_events, {}); }

const std::vector<TimedElement>& Decoder::elements() const { return m_elements; }

double Decoder::dotMs() const { return m_dotMs; }

double Decoder::wpm() const { return summarise(m_elements).wpm.value_or(wpmOfDot(unitMs())); }

Millis Decoder::stuckKeyAfter() const {
    return std::clamp(static_cast<Millis>(std::llround(10 * m_dotMs)), kStuckKeyAtLeast, kStuckKeyAtMost);
}

bool Decoder::keyIsDown() const { return m_down; }

bool Decoder::awaitsTime() const { return (m_down && !m_stuck) || m_released || !m_marks.empty() || m_wordOpen; }

}  // namespace keying
