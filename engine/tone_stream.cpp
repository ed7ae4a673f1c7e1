/*
 * Feeds a sound stream from a tone generator and keeps it aligned with the clock. Lamp edges go
 * into the generator, either ahead of time or as they happen. Each request for samples compares
 * when the next sample will be heard with the time it stands for, and skips or pads before
 * rendering. At most one announced edge is pending at a time.
 */
#include "engine/tone_stream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kSameMomentMs = 0.5;

}  // namespace

ToneStream::ToneStream(int sampleRate, double originMs) : m_tone(sampleRate, originMs) {}

void ToneStream::dropDue() {
    if (m_due) m_tone.dropEdgesFrom(m_due->atMs);
    m_due.reset();
}

void ToneStream::lampDue(bool lit, double atMs) {
    dropDue();
    m_due = Due{lit, atMs};
    m_tone.lampChanged(lit, atMs);
}

void ToneStream::lampChanged(bool lit, double nowMs) {
    // An announced edge of the same kind within half a millisecond is already in the generator;
    // adding it again would queue it twice.
    if (m_due && m_due->lit == lit && std::abs(m_due->atMs - nowMs) < kSameMomentMs) {
        m_due.reset();  // placed when it was told
        return;
    }
    dropDue();
    m_tone.lampChanged(lit, nowMs);
}

double ToneStream::heardAtMs() const {
    if (m_readings.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> sorted(m_readings.begin(), m_readings.end());
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    // 4800 samples given at 48000 a second put the next one 100 ms after the first.
    return *middle + static_cast<double>(m_given) * 1000.0 / sampleRate();
}

std::size_t ToneStream::render(double nowMs, double playedMs, std::size_t most, std::vector<float>& samples,
                               std::vector<float>* envelope) {
    // Until the stream has played something, its next sample is taken to be heard at once.
    if (playedMs > 0) m_readings.push_back(nowMs - playedMs);
    if (m_readings.size() > kReadings) m_readings.pop_front();
    const double heard = m_readings.empty() ? nowMs : heardAtMs();
    const double early = m_tone.nextSampleMs() - heard;  // the next sample would be heard this much before its time
    std::size_t given = 0;
    const bool sounding = m_tone.lastLevel() > 0;
    if (!m_synced || std::abs(early) > kResyncAtOnceMs || (std::abs(early) > kResyncMs && !sounding)) {
        m_synced = true;
        if (early < 0) {
            m_skipped.clear();
            m_tone.renderUntil(heard, m_skipped);
        } else {
            // The silence counts in m_given but leaves the generator's time alone, so the two
            // meet: 10 ms early at 48000 a second is 480 zeros.
            given = std::min(most, static_cast<std::size_t>(std::lround(early * sampleRate() / 1000.0)));
            samples.insert(samples.end(), given, 0.0f);
            if (envelope) envelope->insert(envelope->end(), given, 0.0f);
        }
    }
    given += m_tone.renderUntil(std::numeric_limits<double>::infinity(), samples, most - given, envelope);
    m_given += given;
    return given;
}

}  // namespace engine
