// The copy check: what the learner typed while reading the lamp, compared with what the lamp sent.
//
// Both texts are first normalised: case is ignored (Windows-1252 lowercasing), every run of spaces, tabs and line
// breaks is one word break, and breaks at either end are dropped. The engine's record already sends a line break as a
// word break and leaves out the characters that halted sending, so the learner copies exactly what they saw.
//
// Two characters match when the lamp shows them the same way, which is all a reader can go by:
// - characters that share a pattern are one sign: "(" and ")", "u" and "ü", "ä", "æ" and the 132 key, "ö" and "ø";
// - every character the table has no pattern for (such as "#", "*" or "€") is the same long unknown flash, so an
//   unknown flash is copied right by any character without a pattern; "*" is the natural one to type. A character
//   with its own pattern ("?" included) is a different sign and is wrong there.
//
// The texts are aligned by edit distance (substitutions, insertions and deletions each cost one). The characters sent
// are the normalised sent text, word breaks included: a word break is a sign the learner must copy like any other,
// and the alignment counts it the same way. Accuracy is 100 x (1 - edit distance / characters sent), at least 0.
//
// A check made while the lamp is still sending scores only what the learner has copied so far: the sent text is cut
// after the prefix the copy is closest to (the longest of equally close ones), and the rest is shown as not yet
// copied, counted neither right nor wrong.
//
// Only the last kMaxChecked characters of each normalised text are checked (a 500-group drill is about 3,000), which
// bounds the work: the alignment keeps two rows of costs and two bits of backtrace per cell, at most 25 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

namespace trainer {

inline constexpr std::size_t kMaxChecked = 10'000;

// Lowercased, each run of whitespace one space, none at the ends.
toolkit::CodeText normalise(std::u32string_view text);

// True when the lamp shows `a` and `b` the same way (both lowercase, as normalise leaves them).
bool sameSign(toolkit::Code a, toolkit::Code b);

enum class Mark {
    Correct,  // copied right
    Wrong,    // another character typed in its place
    Missed,   // sent, not typed
    Extra,    // typed, not sent
    NotYet,   // sent after the last character copied, in a check made while the lamp is still sending
};

// One column of the aligned texts; the side that has no character holds 0.
struct AlignedPair {
    toolkit::Code sent = 0;
    toolkit::Code typed = 0;
    Mark mark = Mark::Correct;
    friend bool operator==(const AlignedPair&, const AlignedPair&) = default;
};

// A mistake and how often it was made: Wrong (sent -> typed), Missed (sent) or Extra (typed).
struct Mistake {
    Mark mark = Mark::Wrong;
    toolkit::Code sent = 0;
    toolkit::Code typed = 0;
    std::int32_t count = 0;
    friend bool operator==(const Mistake&, const Mistake&) = default;
};

struct CopyCheck {
    std::vector<AlignedPair> alignment;
    std::size_t charactersSent = 0;  // normalised and checked, word breaks included, not yet copied ones left out
    std::size_t notYetCopied = 0;    // sent after the last character copied (NotYet at the end of the alignment)
    std::size_t editDistance = 0;
    // Nothing when nothing was sent.
    std::optional<double> accuracyPercent;
    // The most frequent first; equal counts in the order they first occur.
    std::vector<Mistake> mistakes;
    // Characters before the checked ones, left out by the kMaxChecked bound.
    std::size_t sentSkipped = 0;
    std::size_t typedSkipped = 0;
};

// The accuracy of so many characters sent with so many edits, the one formula every check, lesson and day is counted
// with: 100 x (sent - edits) / sent, at least 0, and 0 when nothing was sent. One rounding, so whole and exact shares
// come out exact (90 right of 100 is 90 %, never a hair below).
double accuracyPercent(std::size_t charactersSent, std::size_t editDistance);

// Whether the lamp has finished sending what is checked, or is still sending.
enum class Sending { Done, GoesOn };

// Checks `typed` against `sent`, both as they stand (they are normalised here). `limit` is the bound on each side.
CopyCheck checkCopy(std::u32string_view sent, std::u32string_view typed, std::size_t limit = kMaxChecked,
                    Sending sending = Sending::Done);

}  // namespace trainer
