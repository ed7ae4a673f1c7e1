// The tone that sounds while the lamp is lit: a sine at the learner's pitch, its edges shaped by a raised cosine of
// 5 ms so it never clicks, generated sample by sample from the lamp's edges on the session's clock.
//
// Sample n stands for the time origin + n / rate. An edge starts a ramp from the envelope's value at that moment to
// 1 (lit) or 0 (dark), so the envelope is continuous even when an edge comes before the last ramp has ended, and the
// sine's phase runs on through silence and through a change of pitch: no sample jumps.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

class ToneGenerator {
public:
    static constexpr double kEdgeMs = 5.0;
    static constexpr double kAmplitude = 0.5;  // full scale at 1
    static constexpr int kLowestPitch = 400;
    static constexpr int kHighestPitch = 1000;
    static constexpr int kDefaultPitch = 600;

    // Samples at `sampleRate` a second, the first standing for `originMs` on the session's clock.
    explicit ToneGenerator(int sampleRate, double originMs = 0);

    // Clamped to kLowestPitch .. kHighestPitch; the phase runs on.
    void setPitch(int hertz);
    int pitch() const { return m_pitch; }
    int sampleRate() const { return m_rate; }

    // The lamp lit or darkened at `atMs`. Edges come in the order of their times; one before the samples already
    // rendered takes effect at the next sample.
    void lampChanged(bool lit, double atMs);

    // Appends to `samples` (from -1 to 1) the samples standing for the times before `untilMs` not yet rendered, at
    // most `most` of them; with `envelope`, each sample's envelope (0 to 1) too. Returns how many were appended.
    std::size_t renderUntil(double untilMs, std::vector<float>& samples,
                            std::size_t most = static_cast<std::size_t>(-1), std::vector<float>* envelope = nullptr);
    // The time the next sample stands for.
    double nextSampleMs() const;
    // The envelope of the last sample rendered, 0 to 1.
    double lastLevel() const { return m_lastLevel; }
    // Forgets the edges at or after `atMs` that are not yet rendered: edges told ahead that will not come.
    void dropEdgesFrom(double atMs) {
        while (!m_edges.empty() && m_edges.back().atMs >= atMs) m_edges.pop_back();
    }

private:
    struct Edge {
        bool lit;
        double atMs;
    };
    double envelopeAt(double ms) const;

    int m_rate;
    double m_originMs;
    int m_pitch = kDefaultPitch;
    std::size_t m_rendered = 0;
    double m_phase = 0;
    std::deque<Edge> m_edges;
    // The ramp under way: from `m_from` at `m_rampStart` to `m_to` kEdgeMs later.
    double m_from = 0;
    double m_to = 0;
    double m_rampStart = -1e18;
    double m_lastSampleMs = -1e18;  // the time of the last sample rendered
    double m_lastLevel = 0;         // its envelope
};

}  // namespace engine
