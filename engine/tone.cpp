#include "engine/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ToneGenerator::ToneGenerator(int sampleRate, double originMs) : m_rate(std::max(1, sampleRate)), m_originMs(originMs) {}

void ToneGenerator::setPitch(int hertz) { m_pitch = std::clamp(hertz, kLowestPitch, kHighestPitch); }

void ToneGenerator::lampChanged(bool lit, double atMs) {
    // Raised to the last queued time, so the queue stays sorted and rendering need only check its
    // front.
    const double at = m_edges.empty() ? atMs : std::max(atMs, m_edges.back().atMs);
    m_edges.push_back({lit, at});
}

double ToneGenerator::nextSampleMs() const {
    // Computed from the count, so rounding does not build up: at 48000 a second, sample 480 is 10
    // ms after the origin.
    return m_originMs + static_cast<double>(m_rendered) * 1000.0 / static_cast<double>(m_rate);
}

double ToneGenerator::envelopeAt(double ms) const {
    const double into = ms - m_rampStart;
    if (into >= kEdgeMs) return m_to;
    if (into <= 0) return m_from;
    return m_from + (m_to - m_from) * (1.0 - std::cos(std::numbers::pi * into / kEdgeMs)) / 2.0;
}

std::size_t ToneGenerator::renderUntil(double untilMs, std::vector<float>& samples, std::size_t most,
                                       std::vector<float>* envelope) {
    std::size_t appended = 0;
    for (; appended < most; ++appended) {
        const double at = nextSampleMs();
        if (at >= untilMs) break;
        // An edge due by now starts a ramp from wherever the envelope stood when it came.
        while (!m_edges.empty() && m_edges.front().atMs <= at) {
            const Edge edge = m_edges.front();
            m_edges.pop_front();
            // An edge whose moment was already rendered without it starts its ramp now: no jump.
            const double start = std::max(edge.atMs > m_lastSampleMs ? edge.atMs : at, m_rampStart);
            m_from = envelopeAt(start);
            m_to = edge.lit ? 1.0 : 0.0;
            m_rampStart = start;
        }
        const double level = envelopeAt(at);
        m_lastLevel = level;
        // The samples of a dark spell need no sine.
        samples.push_back(level == 0 ? 0.0f : static_cast<float>(kAmplitude * level * std::sin(m_phase)));
        if (envelope) envelope->push_back(static_cast<float>(level));
        m_phase += 2.0 * std::numbers::pi * m_pitch / m_rate;
        if (m_phase >= 2.0 * std::numbers::pi) m_phase -= 2.0 * std::numbers::pi;
        m_lastSampleMs = at;
        ++m_rendered;
    }
    return appended;
}

}  // namespace engine
