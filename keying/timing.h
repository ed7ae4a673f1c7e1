// The keyer's timing in a few figures: their speed by the PARIS standard from every mark and gap they keyed, and how
// long their dots, dashes and gaps are in their own dots against the standard 1, 3, 1, 3 and 7, with the one piece
// of advice that matters most.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keying/decoder.h"

namespace keying {

struct TimingSummary {
    // The dot of the speed below: the keyer's own dot (unitMs) where it is known, else the time of every mark and gap
    // over the dots they stand for (a dot and a gap inside a character 1, a dash and a gap between characters 3, a gap
    // between words 7). Nothing before the first element.
    std::optional<double> dotMs;
    std::optional<double> wpm;  // from dotMs: PARIS, 50 dots a word
    // The keyer's own dot that the ratios below are read against: of the figures each kind gives (its mean over its
    // standard length), the middle one, so one kind keyed too long or too short is named rather than moving the rest.
    std::optional<double> unitMs;
    // Each mean in the keyer's own dots; nothing when there is none of the kind.
    std::optional<double> dotInDots;
    std::optional<double> dashInDots;
    std::optional<double> elementGapInDots;
    std::optional<double> characterGapInDots;
    std::optional<double> wordGapInDots;
};

TimingSummary summarise(const std::vector<TimedElement>& elements);

// The ratio furthest from its standard (by how many times it is off, if by 15 % or more), in words: "Your dashes are
// 2.4 dots; aim for 3.", "Your dots are 1.6 dots long; aim for 1." Nothing when every ratio is near enough, or none
// is known.
std::optional<std::string> timingAdvice(const TimingSummary& summary);

}  // namespace keying
