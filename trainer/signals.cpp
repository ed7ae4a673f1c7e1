#include "trainer/signals.h"

#include <stdexcept>
#include <string_view>

namespace trainer {

extern const std::string_view kSignalTableText;  // trainer/signals.tsv, written in by the build

namespace {

// The table's rows: "letter" or "procedure", the signal and its meaning, a tab between each; "#" begins a comment.
std::vector<Signal> readTable(std::string_view text) {
    std::vector<Signal> signals;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            throw std::logic_error("a row of the signal table without its three columns");
        const std::string_view section = line.substr(0, first);
        Signal signal;
        signal.kind = section == "letter" ? SignalKind::Letter : SignalKind::Procedure;
        signal.signal = std::string(line.substr(first + 1, second - first - 1));
        signal.meaning = std::string(line.substr(second + 1));
        signals.push_back(std::move(signal));
    }
    return signals;
}

}  // namespace

const std::vector<Signal>& codeSignals() {
    static const std::vector<Signal> signals = readTable(kSignalTableText);
    return signals;
}

std::vector<Signal> singleLetterSignals() {
    std::vector<Signal> letters;
    for (const Signal& signal : codeSignals())
        if (signal.kind == SignalKind::Letter) letters.push_back(signal);
    return letters;
}

}  // namespace trainer
