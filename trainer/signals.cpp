/*
 * Parses the built-in signal table once and answers lookups from it, and reads a learner's file of
 * code groups against it. The accessors go through table(), which does the parsing on the first
 * call and then hands out references to the same data. The two readers treat bad input
 * differently: a malformed row of the built-in table throws, while a bad line in a learner's file
 * becomes a message and reading goes on. readCodeGroups also consults the table, to refuse groups
 * that are already single-letter signals.
 */
#include "trainer/signals.h"

#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/programmes.h"
#include "toolkit/translation.h"
#include "toolkit/utf8.h"

namespace trainer {

// A const at namespace scope is otherwise local to its source file, so extern is what lets the
// definition be linked in from elsewhere.
extern const std::string_view kSignalTableText;  // trainer/signals.tsv, written in by the build

namespace {

struct Table {
    std::vector<Signal> signals;
    std::vector<std::string> notes;
};

// The table's rows: "letter", "procedure" or "note", the signal and its meaning, a tab between each; "#" begins a
// comment.
Table readTable(std::string_view text) {
    Table table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline consumes all that is left, which ends the loop. Only the
        // view moves, so the line taken above stays valid.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t first = line.find('\t');
        // With no tab at all, first + 1 wraps round to 0 and the search simply runs again from the
        // start; the check below then throws.
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            throw std::logic_error("a row of the signal table without its three columns");
        const std::string_view section = line.substr(0, first);
        if (section == "note") {
            // Only the third column of a note is kept, but the row still needs both tabs.
            table.notes.emplace_back(line.substr(second + 1));
            continue;
        }
        Signal signal;
        signal.kind = section == "letter" ? SignalKind::Letter : SignalKind::Procedure;
        signal.signal = std::string(line.substr(first + 1, second - first - 1));
        signal.meaning = std::string(line.substr(second + 1));
        table.signals.push_back(std::move(signal));
    }
    return table;
}

const Table& table() {
    // Built on the first call, and by one thread only if several arrive together. If readTable
    // throws, nothing is stored and the next call tries again.
    static const Table read = readTable(kSignalTableText);
    return read;
}

}  // namespace

const std::vector<Signal>& codeSignals() { return table().signals; }

const std::vector<std::string>& procedureNotes() { return table().notes; }

std::string procedureMeaning(std::string_view signal) {
    for (const Signal& row : codeSignals()) {
        if (row.kind != SignalKind::Procedure || !row.signal.starts_with(signal)) continue;
        // The character after the match must be a space, so "A" does not find "AR" while "N" finds
        // "N (or NO)". The index is in range because the row is longer than the signal once the
        // sizes differ.
        if (row.signal.size() == signal.size() || row.signal[signal.size()] == ' ') return row.meaning;
    }
    return {};
}

std::vector<Signal> singleLetterSignals() {
    std::vector<Signal> letters;
    for (const Signal& signal : codeSignals())
        if (signal.kind == SignalKind::Letter) letters.push_back(signal);
    return letters;
}

CodeGroupFile readCodeGroups(std::string_view bytes) {
    using toolkit::filled;
    using toolkit::translated;
    CodeGroupFile file;
    std::set<std::string> known;
    for (const Signal& signal : codeSignals())
        if (signal.kind == SignalKind::Letter) known.insert(signal.signal);
    std::set<std::string> given;
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Counted before any line is skipped, so the numbers in the messages agree with what a
        // text editor shows.
        ++number;
        // Files with Windows line ends leave a carriage return here, which would otherwise end up
        // in the meaning.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // An empty line already satisfies the first test, so front() is never called on one.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
        const std::string lineNumber = std::to_string(number);
        // The line number fills %1 and the argument %2; messages without a %2 leave the argument
        // empty.
        const auto problem = [&](const char* text, std::string_view argument = {}) {
            file.problems.push_back(filled(translated("trainer", text), {lineNumber, argument}));
        };
        const toolkit::CodeText codes = toolkit::codesFromUtf8(line);
        if (codes.find(toolkit::kReplacementCharacter) != toolkit::CodeText::npos) {
            problem(toolkit::translatable("trainer", "Line %1: not UTF-8"));
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            problem(toolkit::translatable("trainer", "Line %1: not one group and one meaning with a tab between"));
            continue;
        }
        const auto trimmed = [](std::string_view text) {
            const std::size_t first = text.find_first_not_of(' ');
            // Text of spaces alone gives an empty view, which is reported below as a missing group
            // or meaning. Otherwise "  AB " has first 2 and last 3, so 2 characters are kept.
            if (first == std::string_view::npos) return std::string_view();
            return text.substr(first, text.find_last_not_of(' ') - first + 1);
        };
        std::string group(trimmed(line.substr(0, tab)));
        const std::string meaning(trimmed(line.substr(tab + 1)));
        if (group.empty() || meaning.empty()) {
            problem(toolkit::translatable("trainer", "Line %1: a group and its meaning must both be given"));
            continue;
        }
        // Done before the lookups below, so "ab" and "AB" count as the same group. Bytes outside a
        // to z, including those of multi-byte characters, are left as they are.
        for (char& c : group)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        // Spaces at the ends are gone by now, so the space test refuses groups with a space
        // inside. A single unsendable character is enough to reject the whole group.
        bool sendable = true;
        for (const toolkit::Code code : toolkit::codesFromUtf8(group))
            sendable = sendable && code != U' ' && engine::programmeFor(toolkit::lowerCode(code)).has_value();
        if (!sendable) {
            problem(toolkit::translatable("trainer", "Line %1: the lamp cannot send the group %2"), group);
        } else if (known.count(group)) {
            // The insertion happens inside the test, so only groups that passed the earlier tests
            // are remembered. Of two "AB" lines, the first loads and the second is reported.
            problem(toolkit::translatable("trainer", "Line %1: %2 is a single-letter signal of the Code"), group);
        } else if (!given.insert(group).second) {
            problem(toolkit::translatable("trainer", "Line %1: the group %2 is given twice"), group);
        } else {
            file.groups.push_back({SignalKind::Group, group, meaning});
        }
    }
    return file;
}

}  // namespace trainer
