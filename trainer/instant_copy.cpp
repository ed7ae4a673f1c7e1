#include "trainer/instant_copy.h"

#include <algorithm>

namespace trainer {

namespace {

// No event waits this long to be handled: a time stamp that says so belongs to a clock that has jumped.
constexpr toolkit::Millis kLongestDelay = 60'000;
// Time stamps beyond this are no clock's milliseconds (the window system's are 32-bit).
constexpr std::uint64_t kLargestStamp = std::uint64_t{1} << 62;

// A miss weighs this much more than a right copy, and slowness counts within these bounds.
constexpr double kMissWeight = 4.0;
constexpr double kLeastSlowness = 0.5;
constexpr double kMostSlowness = 4.0;

std::optional<double> medianOf(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

toolkit::Millis EventClock::happenedAt(std::uint64_t timestamp, toolkit::Millis handledAt) {
    if (timestamp == 0 || timestamp > kLargestStamp) return handledAt;
    const toolkit::Millis stamped = static_cast<toolkit::Millis>(timestamp);
    const std::int64_t difference = handledAt - stamped;
    if (!m_offset || difference < *m_offset || difference - *m_offset > kLongestDelay) m_offset = difference;
    return stamped + *m_offset;
}

std::vector<double> drawWeights(const toolkit::CodeText& characters, const std::vector<CharacterScore>& record,
                                const std::vector<InstantAnswer>& run) {
    struct Figures {
        double missRate = 0;
        std::optional<double> medianMs;
    };
    std::vector<Figures> figures;
    std::vector<double> medians;
    for (const toolkit::Code c : characters) {
        std::int64_t sent = 0;
        std::int64_t correct = 0;
        std::vector<double> times;
        const auto kept = std::find_if(record.begin(), record.end(),
                                       [c](const CharacterScore& score) { return score.character == c; });
        if (kept != record.end()) {
            sent = kept->sent;
            correct = kept->correct;
            if (kept->medianRecognitionMs) times.push_back(*kept->medianRecognitionMs);
        }
        for (const InstantAnswer& answer : run) {
            if (answer.sent != c) continue;
            ++sent;
            correct += answer.correct() ? 1 : 0;
            if (answer.recognitionMs) times.push_back(static_cast<double>(*answer.recognitionMs));
        }
        const double missRate = static_cast<double>(sent - correct + 1) / static_cast<double>(sent + 2);
        figures.push_back({missRate, medianOf(times)});
        if (figures.back().medianMs) medians.push_back(*figures.back().medianMs);
    }
    const double middle = medianOf(medians).value_or(0);
    std::vector<double> weights;
    for (const Figures& f : figures) {
        const double slowness =
            f.medianMs && middle > 0 ? std::clamp(*f.medianMs / middle, kLeastSlowness, kMostSlowness) : 1.0;
        weights.push_back((1.0 + kMissWeight * f.missRate) * slowness);
    }
    return weights;
}

InstantCopy::InstantCopy(toolkit::Scheduler& scheduler, engine::LampOutput& lamp, std::mt19937& random)
    : m_scheduler(scheduler),
      m_lamp(lamp),
      m_random(random),
      m_engine(scheduler, m_text, *this),
      m_timeout(scheduler, [this] {
          if (m_awaiting) finish({*m_awaiting, std::nullopt, std::nullopt});
      }) {
    m_engine.addListener(*this);
}

void InstantCopy::start(const toolkit::CodeText& characters, std::vector<CharacterScore> record,
                        const InstantCopySettings& settings) {
    stop();
    m_answers.clear();
    if (characters.empty()) return;
    m_characters = characters;
    m_record = std::move(record);
    m_settings = settings;
    m_text.setLongIsFourShort(settings.longIsFourShort);
    m_text.setClickSound(settings.clickSound);
    m_engine.setTiming(settings.timing);
    m_engine.setLampColor(settings.lampColor);
    m_engine.setScreenMode(settings.screenMode);
    m_running = true;
    next();
}

void InstantCopy::stop() {
    m_running = false;
    m_awaiting.reset();
    m_timeout.setEnabled(false);
    m_engine.stopSending();
}

// Draws the next character and has the engine take it one character interval from now. Each character is a text of
// its own sent from the stopped state, so the engine's timeline for it is exactly that of the memo's first character
// after Start.
void InstantCopy::next() {
    m_awaiting.reset();
    m_flashEndedAt.reset();
    m_timeout.setEnabled(false);
    const std::vector<double> weights = drawWeights(m_characters, m_record, m_answers);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    m_text.setText(toolkit::CodeText(1, m_characters[pick(m_random)]));
    m_engine.stopSending();
    m_engine.startSending();
}

void InstantCopy::keyPressed(toolkit::Code typed, std::uint64_t timestamp) {
    const toolkit::Millis pressedAt = m_eventClock.happenedAt(timestamp, m_scheduler.now());
    if (!m_running || !m_awaiting) return;
    const std::int64_t recognition = m_flashEndedAt ? std::max<std::int64_t>(0, pressedAt - *m_flashEndedAt) : 0;
    finish({*m_awaiting, typed, recognition});
}

void InstantCopy::finish(InstantAnswer answer) {
    m_awaiting.reset();
    m_timeout.setEnabled(false);
    m_answers.push_back(answer);
    if (m_answered) m_answered(answer);
    if (m_running) next();
}

void InstantCopy::characterTaken(std::int32_t position, toolkit::Code code) {
    // Position 0 is the end of the one-character text, read after the character: sending halts there.
    if (m_running && position == 1) m_awaiting = code;
}

void InstantCopy::characterSent(toolkit::Code code) {
    (void)code;
    if (!m_awaiting) return;
    m_flashEndedAt = m_scheduler.now();
    m_timeout.setInterval(m_settings.timeoutMs);
    m_timeout.setEnabled(true);
}

}  // namespace trainer
