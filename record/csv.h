// The record's two views as CSV (RFC 4180: fields holding a comma, a quote or a line break are quoted, quotes doubled;
// lines end in CRLF), for the learner to take into a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/record_store.h"

namespace record {

std::string csvField(std::string_view text);

// The check_summary view: started_at, lesson, char_wpm, effective_wpm, sent_text, copied_text, accuracy.
std::string checkSummaryCsv(const std::vector<CheckEntry>& checks);
// The character_stats view: character, sent, correct, median_recognition_ms.
std::string characterStatsCsv(const std::vector<CharacterStats>& stats);

}  // namespace record
