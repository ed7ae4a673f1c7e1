// The tone as a sound stream plays it: which samples it is given, so that the tone sounds when the lamp lights rather
// than a stream's latency later.
//
// A stream plays each sample some time after it is given (its buffer and the device's own latency). The stream's
// readings say how much of what it was given it has played by now; from them the stream keeps the clock time its first
// sample was heard (the median of its last kReadings readings, which each stand a few milliseconds off), and so when
// the next sample it is given will be heard. Each sample stands for the moment it will be heard: the samples given
// at a request start that far ahead of the clock.
//
// The lamp's edges come two ways. An edge the engine has scheduled is told ahead (lampDue) and placed at its time, so
// its samples sound with the lamp once they are rendered. An edge that comes unannounced (the learner's key, Stop)
// takes effect at the first sample not yet given: it sounds a stream's latency late. A new announcement replaces one
// whose edge has not come; an unannounced edge drops what was announced.
//
// The tone never drifts from the clock: when the next sample would be heard more than kResyncMs from the time it stands
// for (a slow start, a stall, the stream running dry), the samples it is late for are skipped, or silence comes first
// when it is early. While the tone sounds that waits for its next dark spell, so a flash's tone is never cut in two,
// unless it is off by more than kResyncAtOnceMs.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/tone.h"

namespace engine {

class ToneStream {
public:
    static constexpr double kResyncMs = 3.0;
    static constexpr double kResyncAtOnceMs = 20.0;
    static constexpr std::size_t kReadings = 16;

    // Samples at `sampleRate` a second, from `originMs` on the session's clock.
    ToneStream(int sampleRate, double originMs);

    void setPitch(int hertz) { m_tone.setPitch(hertz); }
    int sampleRate() const { return m_tone.sampleRate(); }

    // The engine has scheduled the lamp to light or darken at `atMs`.
    void lampDue(bool lit, double atMs);
    // The lamp lit or darkened now, at `nowMs`.
    void lampChanged(bool lit, double nowMs);
    // A lit edge told ahead has yet to come.
    bool litDue() const { return m_due && m_due->lit; }

    // The stream asks at `nowMs` for at most `most` samples, having played `playedMs` of those it was given so far.
    // Appends them to `samples` (and their envelope to `envelope`); returns how many: always `most`.
    std::size_t render(double nowMs, double playedMs, std::size_t most, std::vector<float>& samples,
                       std::vector<float>* envelope = nullptr);
    // When the next sample given will be heard, on the session's clock, as the readings so far put it.
    double heardAtMs() const;
    // The time the next sample given stands for.
    double nextSampleMs() const { return m_tone.nextSampleMs(); }

private:
    struct Due {
        bool lit;
        double atMs;
    };
    void dropDue();

    ToneGenerator m_tone;
    std::optional<Due> m_due;       // the edge told ahead that has yet to come
    std::size_t m_given = 0;        // samples given to the stream
    std::deque<double> m_readings;  // the clock time the stream's first sample was heard, by each reading
    bool m_synced = false;
    std::vector<float> m_skipped;
};

}  // namespace engine
