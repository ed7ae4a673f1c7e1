// The keying decoder: Morse keyed by hand, as a list of key-down and key-up times, read back as characters and words,
// with the timing of every element measured against the keyer's own speed.
//
// Times are milliseconds on the scheduler's clock. The caller feeds keyDown() and keyUp() in time order, and
// advance() with the time now, so a gap long enough ends a character or a word without waiting for the next key
// press (the window calls it from a timer, tests from the virtual clock). A time earlier than one already fed counts
// as that time.
//
// The key's own noise goes first: a key-up followed by a key-down less than kBounceMs later (contact bounce, or the
// window system's auto-repeat cutting a long hold into pieces) is no gap, and the mark goes on from its first
// key-down. A key-up is only taken as the end of a mark once kBounceMs have passed without a key-down.
//
// Marks are read by their own distribution. The decoder starts from the dot of the speed the caller gives (the timing
// in force; 12 WPM, a dot of 100 ms, without one) and follows the last marks: their lengths split into two clusters,
// dots and dashes, by the split that best separates their logarithms; marks that do not split (all dots, or all
// dashes) go to the cluster they are nearer. Until 8 marks have been keyed, two clusters count only when the longer
// looks like the dashes so far or the shorter lies far below the dots so far, so a first dot held a little long is
// no dash; after, any two at least 1.6 times apart do. When a character ends, each of its marks shorter than the
// harmonic mean of the dot and the dash (1.5 dots in standard timing: a hand's timing errors grow with the length
// held) is a dot, a longer one a dash.
//
// Gaps are read in three classes, each learned from the keyer's own gaps: inside a character, between characters and
// between words. Each class is a ratio to the keyer's unit (the geometric mean of their dot and a third of their dash,
// so a heavy dot or a short dash moves it only half as far), found afresh after every mark and gap from the last 24
// gaps: from the standard 1, 3 and 7, each gap goes to the class it is nearest and each class moves to the mean of its
// gaps and two gaps of its standard length, three times over, every class within 1.8 times its standard and 1.4 times
// from its neighbours. Since the gaps
// are kept in milliseconds and read against the unit now, a change of speed moves every class at once, and a unit
// corrected corrects them. A character ends at the geometric mean of the classes inside and between characters (1.73
// units in standard timing, so a character gap of 2 units is never taken for one inside a character), a word a little
// short of the geometric mean of the next two (4.5 units). A gap longer than kPauseFrom units is a pause, which ends
// the word like a word gap but is no part of the timing and teaches nothing. A mark held longer than the stuck-key
// limit (stuckKeyAfter()) is a stuck key: reported once, while still held, and neither decoded nor counted in the
// speed; the character before it ends there.
//
// A character's reading is revised once its end is known: its marks are read as dots and dashes against the clusters
// as they stand then, its gaps against the gap classes as they stand then (a gap the first marks took for one inside
// a character may turn out to end it), and a pattern that is not Morse is read again: with the mark nearest the line
// between dots and dashes read the other way, if that makes a character, or else split at its longest gap when that
// gap is a fifth longer than any other and both halves are characters. Until a dash has been seen, a run of dots
// shorter than the speed set's reads its gaps against a unit halfway between the two, since light dots and a fast
// hand look alike.
//
// The decoder never looks at the wall clock and holds no timer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

namespace keying {

using Millis = std::int64_t;

// A gap longer than this, in the keyer's units, is a pause.
inline constexpr double kPauseFrom = 21.0;

// The prior without a timing in force: 12 WPM.
inline constexpr double kPriorDotMs = 100.0;

// A key-up followed by a key-down sooner than this is no gap (contact bounce, auto-repeat).
inline constexpr Millis kBounceMs = 6;

// A dot at `wpm` words per minute by the PARIS standard, and the speed of a dot.
constexpr double dotMsAt(double wpm) { return 1200.0 / wpm; }
constexpr double wpmOfDot(double dotMs) { return 1200.0 / dotMs; }

// What a decoded character is.
enum class Sign {
    Character,  // a character of the engine's table (code); ".-.-." is "+", also the prosign AR (prosign)
    Prosign,    // a procedural sign with no character of its own: SK ("...-.-"); code is 0, prosign names it
    Erase,      // six dots or more: the erase signal ("EEEEEEEE"), the word before it was wrong
    Unknown,    // a pattern that is not Morse
};

enum class EventKind {
    Character,  // a character ended: its last mark is followed by a gap of a character gap or more
    WordEnd,    // the gap after the word's last character reached a word gap (or it ended at a stuck key)
    StuckKey,   // the key has been held down longer than the stuck-key limit
};

struct Event {
    EventKind kind = EventKind::Character;
    // Character: the key-up of its last mark; word end: the key-up that ended the word; stuck key: the key-down.
    Millis time = 0;
    // Character: the key-down of its first mark; otherwise equal to time.
    Millis start = 0;
    std::string pattern;  // dots and dashes ("." and "-"), for a character
    Sign sign = Sign::Unknown;
    toolkit::Code code = 0;    // the character (lowercase as the table keys it); 0 when it has none
    std::string_view prosign;  // "AR", "SK" where the pattern is one; empty otherwise
    friend bool operator==(const Event&, const Event&) = default;
};

// One mark or gap of the keying, as the timing analysis shows it.
enum class ElementKind { Dot, Dash, ElementGap, CharacterGap, WordGap };

struct TimedElement {
    ElementKind kind = ElementKind::Dot;
    Millis start = 0;
    Millis actualMs = 0;
    double idealMs = 0;  // 1, 3, 1, 3 or 7 of the keyer's dot as estimated when the element was read
    friend bool operator==(const TimedElement&, const TimedElement&) = default;
};

// The length of `kind` in dots in standard Morse timing.
double idealDots(ElementKind kind);
// Its name as the record keeps it: "dot", "dash", "element_gap", "character_gap", "word_gap".
std::string_view nameOf(ElementKind kind);

class Decoder {
public:
    // The first marks are read at a dot of `startDotMs` (the timing in force: dotMsAt(wpm) of the speed set).
    Decoder();
    explicit Decoder(double startDotMs);

    void keyDown(Millis time);
    void keyUp(Millis time);
    void advance(Millis now);

    // The events since the last call, in the order they happened.
    std::vector<Event> takeEvents();

    // Every mark and gap read so far, in order (pauses and stuck marks left out; the gap after the last mark is read
    // when the next mark starts).
    const std::vector<TimedElement>& elements() const;

    // The keyer's dot as estimated now (the centre of the dots' cluster).
    double dotMs() const;
    // The keyer's unit now: the geometric mean of their dot and a third of their dash, which the gaps are read against.
    double unitMs() const;
    // The keyer's speed by the PARIS standard: the time of every mark and gap read, over the dots they stand for
    // (keying::summarise); before any, the speed of the unit.
    double wpm() const;
    // Where a gap ends a character, and where a word, as the gap classes stand now (ms).
    double characterGapFromMs() const;
    double wordGapFromMs() const;

    // How long a mark may be held before it is a stuck key: ten dots, within 1 to 3 seconds.
    Millis stuckKeyAfter() const;

    bool keyIsDown() const;
    // True while advance() may still end something: a key held and not yet stuck, a character's marks, an open word.
    // Otherwise advance() changes nothing but the time it counts gaps from.
    bool awaitsTime() const;

private:
    ElementKind gapKind(Millis gap) const;
    void commitMark();
    void endCharacter();
    double dashFromMs() const;
    std::string patternOf(std::size_t first, std::size_t end) const;
    void readCharacter(std::size_t first, std::size_t end);
    void emitCharacter(std::size_t first, std::size_t end, const std::string& pattern);
    void endWord(Millis lastUp);
    void learnMark(Millis length);
    void learnGap(Millis gap);
    void readGapClasses();
    void stick();

    std::vector<Event> m_events;
    std::vector<TimedElement> m_elements;
    std::vector<double> m_recentMarks;  // logarithms of the last marks, oldest first
    std::vector<double> m_recentGaps;   // logarithms of the last gaps (pauses left out), oldest first
    double m_startDotMs = kPriorDotMs;
    double m_dotMs = kPriorDotMs;
    double m_dashMs = 3 * kPriorDotMs;
    bool m_bothSeen = false;   // the marks have split into dots and dashes
    bool m_runOfDots = false;  // the last marks were one cluster, read as dots
    // The gap classes (inside a character, between characters, between words) in units, as logarithms.
    double m_gapRatios[3];
    struct Mark {
        Millis start = 0;
        Millis length = 0;
    };
    std::vector<Mark> m_marks;  // of the character being keyed, read as dots or dashes when it ends
    Millis m_now = 0;
    Millis m_downAt = 0;
    Millis m_upAt = 0;
    bool m_down = false;
    bool m_released = false;   // the key went up at m_upAt, and no key-down has come within kBounceMs yet
    bool m_stuck = false;      // the mark being held was reported stuck
    bool m_wordOpen = false;   // a character was decoded since the last word end
    bool m_afterMark = false;  // a mark was read since the last pause or stuck key: the next gap counts
};

// The sign a pattern of dots and dashes decodes as: its sign, its code and its prosign's name.
Event decodePattern(std::string_view pattern);

}  // namespace keying
