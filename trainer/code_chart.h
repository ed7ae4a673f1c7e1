// The code chart: every character the lamp sends, with its dots and dashes as the engine's table gives them, in the
// sections a learner looks for, and a short note where the lamp sends a character otherwise than standard Morse
// (ITU-R M.1677-1, with the usual extensions for "$", "_" and the Nordic and accented letters). The flashes are drawn
// to the engine's own timing, and the rules for every character outside the chart (capitals, the space, the unmapped
// flash, the halt) are read from engine::kindOf, so the chart cannot say what the lamp does not do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/programmes.h"
#include "toolkit/cp1252.h"

namespace trainer {

enum class ChartSection { Letters, Digits, Punctuation, AccentedLetters };

// One flash as the lamp shows it, in the engine's units of time from the character's first flash.
struct ChartFlash {
    int start = 0;
    int length = 0;
    friend bool operator==(const ChartFlash&, const ChartFlash&) = default;
};

// One character of the chart.
struct ChartRow {
    toolkit::Code code = 0;    // as the engine's table keys it
    std::u32string character;  // for display
    std::string_view pattern;  // dots and dashes
    std::vector<ChartFlash> flashes;
    ChartSection section = ChartSection::Letters;
    std::u32string note;  // "sent as )" where standard Morse sends the character otherwise; empty when it agrees
};

// Every character with a pattern in the engine's table (the space aside), in table order within each section.
std::vector<ChartRow> codeChart();

// What the lamp does with a kind of character the chart does not list, shown with a few examples.
struct ChartRule {
    toolkit::CodeText examples;  // each of the same kind
    std::u32string shown;        // the examples for display: "space", "line break" and "tab" by name
    engine::CodeKind kind = engine::CodeKind::Letter;  // engine::kindOf of the examples
    std::vector<ChartFlash> flashes;  // what an example lights: a capital its letter's flashes, the unmapped flash
    std::u32string says;              // the rule in a few words
};

// Capitals, the space, the unmapped flash and the characters that halt sending.
std::vector<ChartRule> chartRules();

// The flashes of a pattern: a dot is lit 2 units, a dash 2 x `longFactor` (3, or 4 with "Long = 4 x short"); a run of
// equal elements is 1 unit apart, the next run 2 units after it.
std::vector<ChartFlash> flashesOf(std::string_view pattern, int longFactor = 3);

// The unmapped flash: one flash of 12 units, twice a dash.
std::vector<ChartFlash> unmappedFlash();

}  // namespace trainer
