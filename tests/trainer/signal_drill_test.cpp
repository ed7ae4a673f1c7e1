// The signal meanings drill: an answer is right only with its letter and its meaning, and the draw leans towards the
// signals the record and the run say are missed or slow.
#include "trainer/signal_drill.h"

#include <gtest/gtest.h>

namespace {

using trainer::Signal;

const Signal& letter(char c) {
    for (const Signal& signal : trainer::codeSignals())
        if (signal.signal == std::string(1, c)) return signal;
    throw std::logic_error("no such signal");
}

TEST(SignalDrill, AnAnswerIsRightWithItsLetterAndItsMeaning) {
    struct Case {
        const char* name;
        std::string typed;
        char meaningOf;
        bool letterRight;
        bool meaningRight;
    };
    const Case cases[] = {
        {"both", "k", 'K', true, true},
        {"the letter only", "K", 'L', true, false},
        {"the meaning only", "X", 'K', false, true},
        {"nothing typed", "", 'A', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trainer::SignalAnswer answer =
            trainer::answerSignal(letter('K'), c.typed, letter(c.meaningOf).meaning, 700);
        EXPECT_EQ(answer.letterRight, c.letterRight);
        EXPECT_EQ(answer.meaningRight, c.meaningRight);
        EXPECT_EQ(answer.right(), c.letterRight && c.meaningRight);
        EXPECT_EQ(answer.answerMs, 700);
    }
}

TEST(SignalDrill, SignalsMissedOrSlowWeighMore) {
    const std::vector<Signal> signals = {letter('A'), letter('B'), letter('C'), letter('D')};
    // A: always right and quick; B: missed half the time; C: right but slow; D: never asked.
    const std::vector<trainer::CharacterScore> record = {
        {U'a', 20, 20, 800.0}, {U'b', 20, 10, 800.0}, {U'c', 20, 20, 3200.0}};
    const std::vector<double> weights = trainer::signalWeights(signals, record, {});
    ASSERT_EQ(weights.size(), 4u);
    EXPECT_GT(weights[1], weights[0]) << "missed";
    EXPECT_GT(weights[2], weights[0]) << "slow";
    EXPECT_GT(weights[3], weights[0]) << "never asked weighs as half missed";

    // In this run, A's meaning was chosen wrong twice: it counts as missed, and weighs more than before.
    const trainer::SignalAnswer wrongMeaning = trainer::answerSignal(letter('A'), "A", letter('B').meaning, 800);
    const std::vector<double> after = trainer::signalWeights(signals, record, {wrongMeaning, wrongMeaning});
    EXPECT_GT(after[0], weights[0]);
    EXPECT_EQ(after[1], weights[1]);
}

}  // namespace
