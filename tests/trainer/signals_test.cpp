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
    // Opened as binary so that no line break is translated; a carriage return in the file would
    // stay in its row and show up as a difference.
    std::ifstream file(BLINKORA_SOURCE_DIR "/trainer/signals.tsv", std::ios::binary);
    ASSERT_TRUE(file) << "trainer/signals.tsv";
    std::vector<std::string> rows;
    std::vector<std::string> notes;
    for (std::string line; std::getline(file, line);) {
        // Notes have to be picked out first, since the next branch would take them as signal rows.
        // Blank lines and lines starting with # belong to neither list.
        if (line.starts_with("note\t")) {
            notes.push_back(line);
        } else if (!line.empty() && line.front() != '#') {
            rows.push_back(line);
        }
    }

    const std::vector<trainer::Signal>& signals = trainer::codeSignals();
    // The loop indexes both lists by row, so a difference in length must end the test here.
    ASSERT_EQ(signals.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        // Each row is rebuilt as section, signal and meaning with tabs between, so a change to the
        // order of the rows or to one character of a meaning fails.
        const char* section = signals[i].kind == SignalKind::Letter ? "letter" : "procedure";
        EXPECT_EQ(std::string(section) + '\t' + signals[i].signal + '\t' + signals[i].meaning, rows[i]);
    }
    ASSERT_EQ(trainer::procedureNotes().size(), notes.size());
    // A note's row leaves the signal field empty, hence the two tabs in a row.
    for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ("note\t\t" + trainer::procedureNotes()[i], notes[i]);
}

TEST(SignalTable, AProcedureSignalsMeaningIsFoundByItsWrittenSignal) {
    EXPECT_EQ(trainer::procedureMeaning("AS"), "waiting signal or period");
    // N and T are also single-letter signals, so the lookup has to go by kind as well as by the
    // written signal.
    EXPECT_EQ(trainer::procedureMeaning("N"), "negative");
    EXPECT_EQ(trainer::procedureMeaning("T"), "receipt of a word or group");
    // The quotation marks are part of the meaning itself.
    EXPECT_EQ(trainer::procedureMeaning("CS"), "\"What is the name or identity signal of your vessel (or station)?\"");
    EXPECT_EQ(trainer::procedureMeaning("Q"), "") << "a single-letter signal is no procedure signal";
    EXPECT_EQ(trainer::procedureMeaning("ZZ"), "");
}

TEST(SignalTable, HoldsTheSingleLetterSignalsWithoutRThenTheProcedureSignals) {
    const std::vector<trainer::Signal> letters = trainer::singleLetterSignals();
    std::string alphabet;
    for (const trainer::Signal& signal : letters) {
        // Ends the test on an empty signal, before its first character is read below.
        ASSERT_EQ(signal.signal.size(), 1u);
        alphabet += signal.signal;
        // Signals are written in capitals, but the lamp's programmes are looked up by the
        // lower-case code.
        EXPECT_TRUE(engine::programmeFor(toolkit::lowerCode(char32_t(signal.signal[0])))) << signal.signal;
        EXPECT_FALSE(signal.meaning.empty()) << signal.signal;
    }
    // One comparison covers the order, the missing R and the absence of duplicates.
    EXPECT_EQ(alphabet, "ABCDEFGHIJKLMNOPQSTUVWXYZ");

    const std::vector<trainer::Signal>& all = trainer::codeSignals();
    // A procedure signal added to or removed from the table changes this 19. The check also guards
    // the index on the next line, which expects the procedure signals to start right after the
    // letters.
    ASSERT_EQ(all.size(), letters.size() + 19);
    EXPECT_EQ(all[letters.size()].signal, "AA AA AA ...");
    EXPECT_EQ(all.back().signal, "ZL");
    EXPECT_EQ(all.back().kind, SignalKind::Procedure);
}

}  // namespace

namespace {

TEST(CodeGroupFile, GoodLinesLoadAndEachMalformedOneIsReportedByItsNumber) {
    const std::string file =
        "# my copy of the Code\n"                        // 1: a comment
        "AC1\tI am abandoning my vessel.\r\n"            // 2: loads, its line break of Windows aside
        "\n"                                             // 3: blank
        "no tab here\n"                                  // 4
        "ae2 \t  I must abandon my vessel.  \n"          // 5: loads as AE2, the spaces around left out
        "AF3\tone\ttwo\n"                                // 6: two tabs
        "\tno group\n"                                   // 7
        "AG4\t\n"                                        // 8: no meaning
        "A€\tthe lamp has no pattern for the euro\n"     // 9
        "K\tanother meaning for a letter of the Code\n"  // 10
        "AC1\tonce more\n"                               // 11
        "\xff\xfe\tnot UTF-8\n"                          // 12
        "ÄÖ\tgroups of the lamp's accented letters";     // 13: loads, no line break at the end
    // A bad line does not stop the reading: the last line still loads after eight problems.
    const trainer::CodeGroupFile read = trainer::readCodeGroups(file);
    // Groups keep the order of the file, and the repeated AC1 leaves the first meaning in place.
    EXPECT_EQ(read.groups, (std::vector<trainer::Signal>{
                               {SignalKind::Group, "AC1", "I am abandoning my vessel."},
                               {SignalKind::Group, "AE2", "I must abandon my vessel."},
                               {SignalKind::Group, "ÄÖ", "groups of the lamp's accented letters"},
                           }));
    EXPECT_EQ(read.problems, (std::vector<std::string>{
                                 "Line 4: not one group and one meaning with a tab between",
                                 "Line 6: not one group and one meaning with a tab between",
                                 "Line 7: a group and its meaning must both be given",
                                 "Line 8: a group and its meaning must both be given",
                                 "Line 9: the lamp cannot send the group A€",
                                 "Line 10: K is a single-letter signal of the Code",
                                 "Line 11: the group AC1 is given twice",
                                 "Line 12: not UTF-8",
                             }));
    EXPECT_TRUE(trainer::readCodeGroups("").groups.empty());
}

}  // namespace
