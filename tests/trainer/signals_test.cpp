// The program's table of signals: what the build carries in is the data file, row for row, and every single-letter
// signal is one the lamp can send.
#include "trainer/signals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/programmes.h"

namespace {

using trainer::SignalKind;

TEST(SignalTable, CarriesTheDataFileRowForRow) {
    std::ifstream file(BLINKORA_SOURCE_DIR "/trainer/signals.tsv", std::ios::binary);
    ASSERT_TRUE(file) << "trainer/signals.tsv";
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line.front() != '#') rows.push_back(line);

    const std::vector<trainer::Signal>& signals = trainer::codeSignals();
    ASSERT_EQ(signals.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        const char* section = signals[i].kind == SignalKind::Letter ? "letter" : "procedure";
        EXPECT_EQ(std::string(section) + '\t' + signals[i].signal + '\t' + signals[i].meaning, rows[i]);
    }
}

TEST(SignalTable, HoldsTheSingleLetterSignalsWithoutRThenTheProcedureSignals) {
    const std::vector<trainer::Signal> letters = trainer::singleLetterSignals();
    std::string alphabet;
    for (const trainer::Signal& signal : letters) {
        ASSERT_EQ(signal.signal.size(), 1u);
        alphabet += signal.signal;
        EXPECT_TRUE(engine::programmeFor(toolkit::lowerCode(char32_t(signal.signal[0])))) << signal.signal;
        EXPECT_FALSE(signal.meaning.empty()) << signal.signal;
    }
    EXPECT_EQ(alphabet, "ABCDEFGHIJKLMNOPQSTUVWXYZ");

    const std::vector<trainer::Signal>& all = trainer::codeSignals();
    ASSERT_EQ(all.size(), letters.size() + 19);
    EXPECT_EQ(all[letters.size()].signal, "AA AA AA ...");
    EXPECT_EQ(all.back().signal, "ZL");
    EXPECT_EQ(all.back().kind, SignalKind::Procedure);
}

}  // namespace
