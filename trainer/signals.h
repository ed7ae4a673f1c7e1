// The signals of the International Code of Signals the program knows: the single-letter signals and the procedure
// signals for flashing light, each with its meaning word for word as the Code gives it. The table is the program's own
// data (trainer/signals.tsv, carried in the program by the build); nothing here is made up or shortened. The meanings
// are the Code's English and are shown as they stand, never translated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trainer {

enum class SignalKind {
    Letter,     // a single-letter signal
    Procedure,  // a procedure signal for flashing light
    Group,      // a code group from a file of the learner's
};

struct Signal {
    SignalKind kind = SignalKind::Letter;
    std::string signal;   // as the Code writes it, UTF-8: "A", "AR", "AA AA AA ..."
    std::string meaning;  // UTF-8, word for word
    friend bool operator==(const Signal&, const Signal&) = default;
};

// Every signal of the table, in the Code's order: the single-letter signals (A to Z, there is no R), then the
// procedure signals.
const std::vector<Signal>& codeSignals();

// The notes the Code gives under the procedure signals, word for word: "C, N and RQ cannot be used together with
// single-letter signals."
const std::vector<std::string>& procedureNotes();

// The meaning of the procedure signal written `signal` ("AS", "CS", "N"), as the table gives it: the row whose signal
// is `signal` or begins with it and a space ("N (or NO)"); empty when there is none.
std::string procedureMeaning(std::string_view signal);

// The single-letter signals alone: the code groups an assessment draws from when no file adds any.
std::vector<Signal> singleLetterSignals();

// Code groups from a learner's or an instructor's own copy of the Code: a file of lines "group<TAB>meaning", UTF-8.
// Blank lines and lines starting with "#" are skipped; the group is written in capitals, spaces around it left out.
// A line that does not hold one group and one meaning, a tab between them, is reported by its number and left out,
// and so is a group with a character the lamp cannot send, one the file already gave, and one of the Code's own
// single-letter signals (the program's table keeps the Code's meaning); the other lines load.
struct CodeGroupFile {
    std::vector<Signal> groups;         // kind Group, in the file's order
    std::vector<std::string> problems;  // "Line 3: no tab between the group and its meaning"
};
CodeGroupFile readCodeGroups(std::string_view bytes);

}  // namespace trainer
