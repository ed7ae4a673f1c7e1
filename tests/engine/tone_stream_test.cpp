// The tone as a sound stream plays it, on the virtual clock: a stream that asks for its samples in periods and plays
// each some latency after it is given, and the engine sending. Every heard edge of the tone is compared with the
// lamp's edge on the ideal timeline.
#include "engine/tone_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "support/recording_host.h"

namespace {

using engine::ToneStream;
using testing_support::Flash;
using testing_support::RecordingHost;

constexpr int kRate = 48'000;
constexpr double kPeriodMs = 20;  // the stream asks for this much at a time
constexpr std::size_t kPeriodSamples = 960;

// The lamp as the engine draws it, telling the stream of each edge as it comes and as it is told ahead.
class StreamHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    void lampDue(bool on, std::int64_t at) override {
        if (stream) stream->lampDue(on, static_cast<double>(at));
    }
    void setLampBrush(const engine::LampBrush& brush) override {
        const bool was = lit;
        RecordingHost::setLampBrush(brush);
        if (stream && lit != was) stream->lampChanged(lit, static_cast<double>(edges.back().at));
    }
    ToneStream* stream = nullptr;
};

// A sound device on the virtual clock: opened at `openedAt`, it keeps `bufferMs` of samples queued, asking each
// kPeriodMs, and plays the first sample `startMs` after it opened; a stall stops its playing for a while. Its readings
// of what it has played are off by a sawtooth of up to `noiseMs`.
struct Device {
    explicit Device(double buffer = 60, double start = 30, double noise = 0,
                    std::optional<std::pair<double, double>> stallFor = std::nullopt)
        : bufferMs(buffer), startMs(start), noiseMs(noise), stall(stallFor) {}

    double openedAt = 0;
    double bufferMs;
    double startMs;
    double noiseMs;
    std::optional<std::pair<double, double>> stall;  // from, for how long
    std::optional<std::pair<double, double>> jump;   // from, how far its playing jumps ahead

    // The clock time each run of samples from a given index on is heard from, as (first index, heard at).
    std::vector<std::pair<std::size_t, double>> heardFrom;
    std::vector<float> envelope;  // every sample given
    int readings = 0;

    double heardStart(double t) const {
        double start = openedAt + startMs;
        if (stall && t > stall->first) start += std::min(t - stall->first, stall->second);
        if (jump && t > jump->first) start -= jump->second;
        return start;
    }
    double givenMs() const { return static_cast<double>(envelope.size()) * 1000.0 / kRate; }
    double played(double t) const { return std::clamp(t - heardStart(t), 0.0, givenMs()); }
    // When sample `n` is heard.
    double heardAt(std::size_t n) const {
        double start = heardFrom.front().second;
        for (const auto& [from, at] : heardFrom) {
            if (n >= from) start = at;
        }
        return start + static_cast<double>(n) * 1000.0 / kRate;
    }

    // At each period of the clock after opening, fills the buffer from the stream.
    void serve(ToneStream& stream, double t) {
        if (t < openedAt || std::fmod(t - openedAt, kPeriodMs) != 0) return;
        if (heardFrom.empty() || heardFrom.back().second != heardStart(t)) {
            heardFrom.emplace_back(static_cast<std::size_t>(std::lround(played(t) * kRate / 1000.0)), heardStart(t));
        }
        while (givenMs() - played(t) < bufferMs) {
            const double saw = noiseMs * (2.0 * std::fmod(readings++ * 0.37, 1.0) - 1.0);
            const double reading = played(t) > 0 ? std::max(0.0, played(t) + saw) : 0.0;
            std::vector<float> samples;
            ASSERT_EQ(stream.render(t, reading, kPeriodSamples, samples, &envelope), kPeriodSamples);
        }
    }

    struct Heard {
        double on;
        double off;
    };
    // The tone's flashes as they are heard: from the last silent sample to the last full one.
    std::vector<Heard> heard() const {
        std::vector<Heard> result;
        for (std::size_t n = 0; n + 1 < envelope.size(); ++n) {
            if (envelope[n] == 0.0f && envelope[n + 1] > 0.0f) result.push_back({heardAt(n), -1});
            if (envelope[n] == 1.0f && envelope[n + 1] < 1.0f && !result.empty()) result.back().off = heardAt(n);
        }
        return result;
    }
};

// The engine sending with the stream opened as it starts, the device served every millisecond.
struct Sending {
    explicit Sending(Device d = Device()) : device(std::move(d)) { host.stream = &stream; }

    // Sends `text` at `unit` until it has ended, stopping at `stopAt` if given.
    void send(const char32_t* text, std::int32_t unit, std::optional<toolkit::Millis> stopAt = std::nullopt) {
        host.memo = text;
        engine.startSending();
        engine.setUnitTime(unit);
        engine.setCharacterInterval(static_cast<std::uint32_t>(unit * 3));
        int quiet = 0;
        for (toolkit::Millis t = 0; t < 60'000 && quiet < 500; ++t) {
            scheduler.advance(t - scheduler.now());
            if (stopAt && t == *stopAt) engine.stopSending();
            device.serve(stream, static_cast<double>(t));
            if (engine.isIdle() && !host.lit) ++quiet;
        }
    }

    // Each flash of the lamp heard within `slackMs` of its edges.
    void expectInStep(double slackMs) const {
        const std::vector<Flash> flashes = host.flashes();
        const std::vector<Device::Heard> heard = device.heard();
        ASSERT_EQ(heard.size(), flashes.size());
        for (std::size_t i = 0; i < flashes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "flash " << i << " lit at " << flashes[i].on);
            EXPECT_NEAR(heard[i].on, static_cast<double>(flashes[i].on), slackMs);
            EXPECT_NEAR(heard[i].off, static_cast<double>(flashes[i].off), slackMs);
        }
    }

    toolkit::VirtualScheduler scheduler;
    StreamHost host{scheduler};
    engine::SignalEngine engine{scheduler, host, host};
    ToneStream stream{kRate, 0.0};
    Device device;
};

// With each edge told ahead by more than the stream's latency, the tone starts and ends with the lamp, to a sample,
// whatever the device's latency.
TEST(TheToneStream, SoundsTheEnginesFlashesWhenTheLampLights) {
    const struct {
        const char* name;
        double bufferMs;
        double startMs;
    } rows[] = {{"short buffer", 40, 5}, {"the program's buffer", 60, 30}, {"a slow device", 60, 90}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Sending run(Device(row.bufferMs, row.startMs));
        run.send(U"paris", 100);
        ASSERT_EQ(run.host.flashes().size(), 14u);
        run.expectInStep(1000.0 / kRate);
    }
}

// A flash the minimum spacing holds back is told at the time it will light, and its tone waits with it.
TEST(TheToneStream, WaitsWithAFlashTheSpacingHoldsBack) {
    Sending run;
    run.engine.setMinimumFlashSpacing(350);  // more than a dot and its gap at a unit of 100
    run.send(U"paris", 100);
    const std::vector<Flash> flashes = run.host.flashes();
    ASSERT_EQ(flashes.size(), 14u);
    EXPECT_GE(flashes[1].on - flashes[0].on, 350);
    run.expectInStep(1000.0 / kRate);
}

// Readings that stand a few milliseconds off still keep every edge within the tone's goal of 5 ms.
TEST(TheToneStream, ReadingsThatWanderKeepTheToneWithinFiveMilliseconds) {
    Sending run(Device(60, 30, 4.5));
    run.send(U"paris paris", 100);
    run.expectInStep(5.0);
}

// A device that starts two seconds late, and one that stalls for 300 ms while sending: the samples it was late for
// are skipped, and the tone is back in step with the lamp, not two seconds behind for the rest of the run.
TEST(TheToneStream, ComesBackInStepAfterASlowStartAndAStall) {
    Sending run(Device(60, 2000, 0, std::make_pair(6000.0, 300.0)));
    run.send(U"paris paris paris", 100);
    const std::vector<Flash> flashes = run.host.flashes();
    const std::vector<Device::Heard> heard = run.device.heard();
    ASSERT_FALSE(heard.empty());
    // Each flash heard matches the lamp's; those the device was stalled for are cut short or missing.
    std::size_t matched = 0;
    for (const Device::Heard& tone : heard) {
        const double settled = 2000 + 2 * kPeriodMs * ToneStream::kReadings;
        if (tone.on < settled || (tone.on > 6000 && tone.on < 6300 + settled - 2000)) continue;
        const auto flash = std::find_if(flashes.begin(), flashes.end(), [&](const Flash& f) {
            return std::abs(static_cast<double>(f.on) - tone.on) < 50;
        });
        ASSERT_NE(flash, flashes.end()) << "a tone heard at " << tone.on << " with no flash near";
        EXPECT_NEAR(tone.on, static_cast<double>(flash->on), 1.0) << tone.on;
        EXPECT_NEAR(tone.off, static_cast<double>(flash->off), 1.0) << tone.on;
        ++matched;
    }
    EXPECT_GT(matched, 30u);
}

// An edge that comes unannounced (the learner's key) sounds from the first sample not yet given: no sooner than the
// lamp and no later than the stream's latency after it.
TEST(TheToneStream, AnUnannouncedEdgeSoundsWithinTheStreamsLatency) {
    ToneStream stream(kRate, 0.0);
    Device device;
    const std::pair<double, double> presses[] = {{500, 620}, {700, 760}, {1003, 1450}};
    std::size_t next = 0;
    bool down = false;
    for (toolkit::Millis t = 0; t < 2000; ++t) {
        const double now = static_cast<double>(t);
        if (next < std::size(presses) && now == (down ? presses[next].second : presses[next].first)) {
            stream.lampChanged(!down, now);
            if (down) ++next;
            down = !down;
        }
        device.serve(stream, now);
    }
    const std::vector<Device::Heard> heard = device.heard();
    ASSERT_EQ(heard.size(), std::size(presses));
    const double latency = device.bufferMs + kPeriodMs;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(heard[i].on, presses[i].first);
        EXPECT_LE(heard[i].on, presses[i].first + latency);
        // Both edges wait as long, so the tone is as long as the press, to a period.
        EXPECT_NEAR(heard[i].off - heard[i].on, presses[i].second - presses[i].first, kPeriodMs);
    }
}

// A device that jumps ahead by 6 ms in the middle of a dash: the silence that puts the tone back in step waits for the
// dash's end, so no flash's tone is cut in two, and the flashes after it are in step again.
TEST(TheToneStream, PutsTheToneBackInStepInTheDark) {
    Device device;
    device.jump = std::make_pair(1300.0, 6.0);  // "m" at a unit of 100: dashes lit 400 to 1000 and 1100 to 1700
    Sending run(device);
    run.send(U"mm", 100);
    const std::vector<Flash> flashes = run.host.flashes();
    ASSERT_EQ(flashes.size(), 4u);
    const std::vector<Device::Heard> heard = run.device.heard();
    ASSERT_EQ(heard.size(), flashes.size()) << "every flash one tone";
    EXPECT_NEAR(heard[1].on, 1100.0, 1000.0 / kRate);
    EXPECT_NEAR(heard[1].off, 1694.0, 1.0) << "the samples given before the jump are heard 6 ms early";
    for (std::size_t i = 2; i < flashes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(heard[i].on, static_cast<double>(flashes[i].on), 1000.0 / kRate);
        EXPECT_NEAR(heard[i].off, static_cast<double>(flashes[i].off), 1000.0 / kRate);
    }
}

// Stop in a gap withdraws the flash that was due; Stop while lit ends the tone within the stream's latency.
TEST(TheToneStream, StopWithdrawsTheFlashThatWasDue) {
    Sending whileLit;
    whileLit.send(U"ee", 100, 450);  // "e" lit 400 to 500 (character interval 300, lead-in 100): stopped while lit
    ASSERT_EQ(whileLit.host.flashes().size(), 1u);
    const std::vector<Device::Heard> heard = whileLit.device.heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].on, 400.0, 0.1);
    EXPECT_LE(heard[0].off, 450.0 + whileLit.device.bufferMs + kPeriodMs);

    Sending inGap;
    inGap.send(U"ee", 100, 750);  // the second "e" due at 900: stopped in the gap before it
    ASSERT_EQ(inGap.host.flashes().size(), 1u);
    EXPECT_EQ(inGap.device.heard().size(), 1u);
}

}  // namespace
