// The keyer's timing in a few figures: their speed from their dots, and how long their dashes and gaps are in their
// own dots against the standard 3, 1, 3 and 7, with the one piece of advice that matters most.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keying/decoder.h"

namespace keying {

struct TimingSummary {
    std::optional<double> dotMs;  // the mean dot; nothing before the first dot
    std::optional<double> wpm;    // from the mean dot
    // Each mean in mean dots; nothing when there is none of the kind (or no dot).
    std::optional<double> dashInDots;
    std::optional<double> elementGapInDots;
    std::optional<double> characterGapInDots;
    std::optional<double> wordGapInDots;
};

TimingSummary summarise(const std::vector<TimedElement>& elements);

// The ratio furthest from its standard (by how many times it is off, if by 15 % or more), in words: "Your dashes are
// 2.4 dots; aim for 3." Nothing when every ratio is near enough, or none is known.
std::optional<std::string> timingAdvice(const TimingSummary& summary);

}  // namespace keying
