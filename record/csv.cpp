/*
 * Writes the record's tables as CSV text and reads such text back into fields. Text cells pass
 * through one quoting function on the way out, while numbers are written bare. The reader is its
 * mirror: a single pass over the bytes that undoes the quotes and the apostrophe guard, so a
 * change to either side needs the same change in the other.
 */
#include "record/csv.h"

#include <sstream>

#include "toolkit/utf8.h"

namespace record {

using toolkit::codesFromUtf8;
using toolkit::utf8FromCodes;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The classic locale keeps the decimal point a point; a decimal comma would split the number into
// two cells. Fifteen significant digits let 0.1 come out as 0.1.
std::string numberText(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << value;
    return out.str();
}

}  // namespace

namespace {

// A cell a spreadsheet would take for a formula (or for its guard) begins with one of these.
bool needsGuard(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string csvField(std::string_view text) {
    const bool guarded = needsGuard(text);
    if (!guarded && text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    // The guard goes inside the quotes, so =A1 becomes "'=A1" and the reader can tell it from an
    // apostrophe in an unquoted field.
    std::string quoted = guarded ? "\"'" : "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::vector<std::vector<std::string>> csvRows(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;    // the field began with a quote
    bool inQuotes = false;  // inside that field's quotes
    const auto endField = [&] {
        // Only a quoted field loses an apostrophe, and only one: ''tis inside quotes reads back as
        // 'tis.
        if (quoted && !field.empty() && field.front() == '\'') field.erase(0, 1);
        row.push_back(std::move(field));
        field.clear();
        quoted = false;
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (inQuotes) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == '"' && field.empty()) {
            quoted = inQuotes = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            // Only the pair CR LF ends a row. Outside quotes, either one alone is taken as text of
            // the field.
            endField();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Takes in a last line that has no line end. After a closing CR LF nothing is pending, so no
    // empty row is added; the quoted flag is what notices a lone "" at the end.
    if (!field.empty() || quoted || !row.empty()) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string checkSummaryCsv(const std::vector<CheckEntry>& checks) {
    std::string csv = "started_at,lesson,char_wpm,effective_wpm,sent_text,copied_text,accuracy,drill";
    csv += kLineEnd;
    for (const CheckEntry& check : checks) {
        // A check made outside a lesson leaves the cell empty, which keeps the later columns in
        // place.
        csv += csvField(check.startedAt) + ',' + (check.lesson ? std::to_string(*check.lesson) : std::string()) + ',' +
               numberText(check.characterWpm) + ',' + numberText(check.effectiveWpm) + ',' +
               csvField(utf8FromCodes(check.sentText)) + ',' + csvField(utf8FromCodes(check.copiedText)) + ',' +
               numberText(check.accuracy) + ',' + csvField(check.drill);
        csv += kLineEnd;
    }
    return csv;
}

std::string characterStatsCsv(const std::vector<CharacterStats>& stats) {
    std::string csv = "character,sent,correct,median_recognition_ms";
    csv += kLineEnd;
    for (const CharacterStats& row : stats) {
        // A character may itself be a comma, a quote or an equals sign, so it is quoted like other
        // text.
        csv += csvField(utf8FromCodes(toolkit::CodeText(1, row.character))) + ',' + std::to_string(row.sent) + ',' +
               std::to_string(row.correct) + ',' +
               (row.medianRecognitionMs ? numberText(*row.medianRecognitionMs) : std::string());
        csv += kLineEnd;
    }
    return csv;
}

}  // namespace record
