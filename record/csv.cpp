/*
 * Builds each CSV text in memory, the header first and then one row per entry in the order given.
 * Texts go through csvField, numbers through numberText or std::to_string, and an empty optional
 * becomes an empty field.
 */
#include "record/csv.h"

#include <sstream>

#include "toolkit/utf8.h"

namespace record {

using toolkit::codesFromUtf8;
using toolkit::utf8FromCodes;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string numberText(double value) {
    std::ostringstream out;
    // The classic locale keeps the decimal point: under a global locale with decimal commas 12.5
    // would come out as 12,5 and split into two fields.
    out.imbue(std::locale::classic());
    // Fifteen significant digits print 0.1 as 0.1, where seventeen would give 0.10000000000000001.
    out.precision(15);
    out << value;
    return out.str();
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // Each quote goes in twice: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string checkSummaryCsv(const std::vector<CheckEntry>& checks) {
    std::string csv = "started_at,lesson,char_wpm,effective_wpm,sent_text,copied_text,accuracy";
    csv += kLineEnd;
    for (const CheckEntry& check : checks) {
        csv += csvField(check.startedAt) + ',' + (check.lesson ? std::to_string(*check.lesson) : std::string()) + ',' +
               numberText(check.characterWpm) + ',' + numberText(check.effectiveWpm) + ',' +
               csvField(utf8FromCodes(check.sentText)) + ',' + csvField(utf8FromCodes(check.copiedText)) + ',' +
               numberText(check.accuracy);
        csv += kLineEnd;
    }
    return csv;
}

std::string characterStatsCsv(const std::vector<CharacterStats>& stats) {
    std::string csv = "character,sent,correct,median_recognition_ms";
    csv += kLineEnd;
    for (const CharacterStats& row : stats) {
        csv += csvField(utf8FromCodes(toolkit::CodeText(1, row.character))) + ',' + std::to_string(row.sent) + ',' +
               std::to_string(row.correct) + ',' +
               (row.medianRecognitionMs ? numberText(*row.medianRecognitionMs) : std::string());
        csv += kLineEnd;
    }
    return csv;
}

}  // namespace record
