// An hour of a writer appending to the input file at random moments while the transceiver polls at the defaults:
// every character appended must be flashed, whole and in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <random>

#include "engine/programmes.h"
#include "support/timeline.h"
#include "transceiver_fixture.h"

namespace {

using testing_support::TransceiverFixture;
using toolkit::Millis;

constexpr Millis kHour = 3'600'000;

bool isLineBreak(toolkit::Code c) { return c == toolkit::kCarriageReturn || c == toolkit::kLineFeed; }

// Random text: letters of both cases, digits, spaces and line breaks; it often ends in the middle of a line.
std::string randomChunk(std::mt19937& random) {
    static const std::string kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<std::size_t> symbol(0, kSymbols.size() - 1);
    std::string chunk;
    for (int i = length(random); i > 0; --i) {
        const int k = kind(random);
        if (k < 4)
            chunk += "\r\n";
        else if (k < 8)
            chunk += '\n';
        else if (k < 20)
            chunk += ' ';
        else
            chunk += kSymbols[symbol(random)];
    }
    return chunk;
}

// The characters the text player took, in order: every feedback caption but line breaks and the end of the text.
toolkit::CodeText takenCharacters(const testing_support::RecordingHost& host) {
    toolkit::CodeText taken;
    for (const auto& caption : host.captions) {
        if (caption.size() == 1 && !isLineBreak(caption[0])) taken += toolkit::lowerCode(caption[0]);
    }
    return taken;
}

TEST(TransceiverSoak, EveryAppendedCharacterIsFlashedInOrder) {
    const auto wallStart = std::chrono::steady_clock::now();
    TransceiverFixture f;  // Speed 6, Space 6, Slow, Probe 5
    std::mt19937 random(20'240'611);
    std::uniform_int_distribution<Millis> pause(1, 40'000);

    toolkit::CodeText appended;  // lowercased, line breaks left out
    const auto append = [&] {
        const std::string chunk = randomChunk(random);
        f.appendInput(chunk);
        for (const char c : chunk) {
            if (!isLineBreak(static_cast<unsigned char>(c)))
                appended += toolkit::lowerCode(static_cast<unsigned char>(c));
        }
    };
    append();
    f.transceiver.start();
    for (Millis at = pause(random); at < kHour; at += pause(random)) {
        f.scheduler.advance(at - f.scheduler.now());
        append();
    }
    f.scheduler.advance(kHour - f.scheduler.now());
    while (takenCharacters(f.host).size() < appended.size() && f.scheduler.now() < 3 * kHour) {
        f.scheduler.advance(10'000);
    }
    f.scheduler.advance(10'000);  // the last character's flashes

    EXPECT_TRUE(f.errors.empty());
    EXPECT_EQ(takenCharacters(f.host), appended);

    std::map<toolkit::Code, std::string> patterns;
    for (const auto& entry : engine::kPatterns) patterns[entry.code] = entry.pattern;
    std::vector<std::string> expected;
    for (const toolkit::Code c : appended) {
        if (c != ' ') expected.push_back(patterns.at(c));
    }
    const auto flashed = testing_support::readMorse(f.host.flashes(), 120);
    EXPECT_EQ(flashed.size(), expected.size());
    const auto [wrong, _] = std::mismatch(flashed.begin(), flashed.end(), expected.begin(), expected.end());
    EXPECT_TRUE(wrong == flashed.end()) << "flashed character " << wrong - flashed.begin() + 1 << " reads \"" << *wrong
                                        << "\"";

    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart);
    std::cout << "soak: " << appended.size() << " characters appended in " << kHour / 1000 << " s, simulated "
              << f.scheduler.now() / 1000 << " s in all, wall time " << wall.count() << " ms\n";
}

}  // namespace
