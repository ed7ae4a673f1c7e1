/*
 * Marks the learner's answers to signals and turns a run of them into draw weights. answerSignal
 * judges letter and meaning separately, and signalWeights recasts the finished answers as
 * InstantAnswer values so that drawWeights can weigh the letters.
 */
#include "trainer/signal_drill.h"

namespace trainer {

namespace {

toolkit::Code codeOf(const std::string& letter) {
    return letter.size() == 1 ? toolkit::lowerCode(toolkit::Code(static_cast<unsigned char>(letter[0]))) : 0;
}

}  // namespace

SignalAnswer answerSignal(const Signal& sent, const std::string& typed, const std::string& chosenMeaning,
                          std::optional<std::int64_t> answerMs) {
    SignalAnswer answer;
    // Spaces are dropped and a to z capitalised before comparing, so " b" matches "B"; the meaning
    // gets no such allowance.
    answer.signal = sent.signal;
    for (const char c : typed)
        if (c != ' ') answer.typed += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    answer.letterRight = answer.typed == sent.signal;
    answer.meaningRight = chosenMeaning == sent.meaning;
    answer.answerMs = answerMs;
    return answer;
}

std::vector<double> signalWeights(const std::vector<Signal>& letters, const std::vector<CharacterScore>& record,
                                  const std::vector<SignalAnswer>& run) {
    toolkit::CodeText codes;
    for (const Signal& signal : letters) codes += codeOf(signal.signal);
    std::vector<InstantAnswer> answers;
    for (const SignalAnswer& answer : run) {
        const toolkit::Code sent = codeOf(answer.signal);
        // An answer wrong in either half goes in with nothing typed, which makes it a miss; its
        // time is handed on all the same.
        answers.push_back({sent, answer.right() ? std::optional<toolkit::Code>(sent) : std::nullopt, answer.answerMs});
    }
    return drawWeights(codes, record, answers);
}

}  // namespace trainer
