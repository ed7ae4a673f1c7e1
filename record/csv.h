// The record's two views as CSV (RFC 4180: fields holding a comma, a quote or a line break are quoted, quotes doubled;
// lines end in CRLF), for the learner to take into a spreadsheet. A field a spreadsheet would run as a formula (one
// beginning with "=", "+", "-", "@", a tab or a carriage return) is quoted with an apostrophe before it, as is one that
// begins with an apostrophe, so that reading it back takes exactly one apostrophe off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/record_store.h"

namespace record {

std::string csvField(std::string_view text);
// The fields of each line of `csv`, as csvField wrote them: quotes undone and the formula guard taken off.
std::vector<std::vector<std::string>> csvRows(std::string_view csv);

// The check_summary view (started_at, lesson, char_wpm, effective_wpm, sent_text, copied_text, accuracy) and the
// drill each check was made on.
std::string checkSummaryCsv(const std::vector<CheckEntry>& checks);
// The character_stats view: character, sent, correct, median_recognition_ms.
std::string characterStatsCsv(const std::vector<CharacterStats>& stats);

}  // namespace record
