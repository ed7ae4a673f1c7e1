// The sending the benchmark measures on the real windows: a "Char A-Z" drill from a fixed seed at Speed 1 without
// Slow and Space 6 (u = 10 ms, K = 60 ms), the fastest the fields send with the program's own rhythm of five-character
// groups.
#pragma once

#include <cstddef>

#include "toolkit/cp1252.h"

namespace ui {
class ControlPanel;
}

namespace bench {

// The whole five-character groups of the drill that together give about `edges` lamp edges.
toolkit::CodeText benchText(std::size_t edges);

// Sets the control panel as a learner would before pressing Start: Slow off, Speed 1, Space 6, `text` in the memo.
void setUpSending(ui::ControlPanel& panel, const toolkit::CodeText& text);

}  // namespace bench
