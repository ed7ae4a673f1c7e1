// Training > Signal meanings: the lamp flashes a single-letter signal and the learner types its letter and chooses
// its meaning. The signals come weighted towards those the learner misses or is slow on, the record's days and this
// run together, as instant copy weighs its characters (trainer::drawWeights): a signal counts as right only when both
// its letter and its meaning are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trainer/instant_copy.h"
#include "trainer/signals.h"

namespace trainer {

// One signal of a run, in the order flashed.
struct SignalAnswer {
    std::string signal;  // the letter, as the table writes it
    std::string typed;   // the letter typed, in capitals
    bool letterRight = false;
    bool meaningRight = false;
    std::optional<std::int64_t> answerMs;  // from the end of its flash to the answer
    bool right() const { return letterRight && meaningRight; }
    friend bool operator==(const SignalAnswer&, const SignalAnswer&) = default;
};

// The answer `typed` (a letter, any case) and `chosenMeaning` (one of the table's meanings, word for word) to `sent`.
SignalAnswer answerSignal(const Signal& sent, const std::string& typed, const std::string& chosenMeaning,
                          std::optional<std::int64_t> answerMs);

// How likely each of `letters` (single-letter signals) is to be drawn next, in their order: the record's figures for
// each letter and `run` weighed as drawWeights weighs characters, an answer wrong in its letter or its meaning
// counting as a miss.
std::vector<double> signalWeights(const std::vector<Signal>& letters, const std::vector<CharacterScore>& record,
                                  const std::vector<SignalAnswer>& run);

}  // namespace trainer
