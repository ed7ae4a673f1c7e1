// The tone while lit, from its samples on the virtual clock: it follows the engine's flashes, its edges are raised
// cosines of 5 ms, and no sample jumps, however short the flash or whatever the pitch does.
#include "engine/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/recording_host.h"

namespace {

using engine::ToneGenerator;
using testing_support::EngineFixture;

constexpr int kRate = 48'000;
constexpr double kSamplesPerMs = kRate / 1000.0;

class Tone : public ::testing::Test, public EngineFixture {};

TEST_F(Tone, TheEnvelopeRisesAndFallsAtEachFlashOfTheEngine) {
    host.memo = U"paris";
    start(50, 150);
    runUntilHalt();
    ToneGenerator tone(kRate);
    for (const auto& edge : host.edges) tone.lampChanged(edge.lit, static_cast<double>(edge.at));
    std::vector<float> samples;
    std::vector<float> envelope;
    tone.renderUntil(static_cast<double>(scheduler.now()) + 20, samples, static_cast<std::size_t>(-1), &envelope);

    const auto at = [&](double ms) { return envelope.at(static_cast<std::size_t>(std::lround(ms * kSamplesPerMs))); };
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 14u);  // .--. .- .-. .. ...
    for (const auto& flash : flashes) {
        SCOPED_TRACE(flash.on);
        const auto on = static_cast<double>(flash.on);
        const auto off = static_cast<double>(flash.off);
        EXPECT_EQ(at(on), 0.0f);
        EXPECT_GT(at(on + 1 / kSamplesPerMs), 0.0f);  // the very next sample
        EXPECT_NEAR(at(on + 1.25), (1 - std::cos(std::numbers::pi / 4)) / 2, 1e-6);
        EXPECT_NEAR(at(on + 2.5), 0.5, 1e-6);
        EXPECT_EQ(at(on + 5), 1.0f);
        EXPECT_EQ(at(off), 1.0f);
        EXPECT_NEAR(at(off + 2.5), 0.5, 1e-6);
        EXPECT_EQ(at(off + 5), 0.0f);
    }
    // Silent before the first flash, and the sine is the envelope times a sine of the pitch.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(flashes[0].on * 48),
                            [](float s) { return s == 0.0f; }));
    const std::size_t full = static_cast<std::size_t>((flashes[0].on + 10) * 48);
    float peak = 0;
    for (std::size_t i = full; i < full + 80; ++i) peak = std::max(peak, std::abs(samples[i]));  // one cycle at 600 Hz
    EXPECT_NEAR(peak, ToneGenerator::kAmplitude, 0.01);
}

// A hard switch would jump by up to the amplitude; the ramps and the running phase keep every step within what the
// sine itself and the steepest ramp can move in one sample.
TEST(ToneGenerator, NoSampleJumps) {
    ToneGenerator tone(kRate);
    const double bound = ToneGenerator::kAmplitude *
                         (2 * std::numbers::pi * ToneGenerator::kHighestPitch / kRate +
                          std::numbers::pi / (2 * ToneGenerator::kEdgeMs * kSamplesPerMs)) *
                         1.001;
    std::vector<float> samples;
    tone.lampChanged(true, 10);
    tone.lampChanged(false, 12);  // 2 ms: off before the ramp is up
    tone.lampChanged(true, 13);
    tone.lampChanged(false, 60);
    tone.lampChanged(true, 61.3);
    tone.renderUntil(30, samples);
    tone.setPitch(1000);  // during the tone
    tone.renderUntil(45, samples);
    tone.setPitch(5000);  // clamped
    EXPECT_EQ(tone.pitch(), ToneGenerator::kHighestPitch);
    tone.renderUntil(100, samples);
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    EXPECT_LE(largest, bound);
    EXPECT_GT(largest, bound / 2);  // the check is near the tone's own steepest step, not loose
}

// An edge that comes after the samples of its moment were rendered (the sound card asked early) sounds from the next
// sample, not never.
TEST(ToneGenerator, ALateEdgeSoundsFromTheNextSample) {
    ToneGenerator tone(kRate);
    std::vector<float> samples;
    std::vector<float> envelope;
    tone.renderUntil(100, samples, static_cast<std::size_t>(-1), &envelope);
    tone.lampChanged(true, 90);
    EXPECT_EQ(tone.renderUntil(200, samples, 48, &envelope), 48u);  // at most as many as asked
    EXPECT_EQ(envelope[4800], 0.0f);
    EXPECT_GT(envelope[4801], 0.0f);
    EXPECT_DOUBLE_EQ(tone.nextSampleMs(), 101.0);
}

}  // namespace
