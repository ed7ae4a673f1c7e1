// Writes the click the lamp plays at every flash: a short decaying 2 kHz tick, 16-bit mono PCM at 44.1 kHz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Appends the lowest byte first, as WAV needs: 44100 is 0xAC44 and becomes 44 AC 00 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_click OUTPUT.wav\n");
        return 2;
    }
    constexpr std::uint32_t kRate = 44100;
    // Integer arithmetic, so the product comes first: 661500 / 1000 gives 661 samples.
    constexpr std::uint32_t kSamples = kRate * 15 / 1000;  // 15 ms
    constexpr double kPi = 3.14159265358979323846;
    std::vector<std::uint8_t> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The size of what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples: 36 + 1322 = 1358.
    put32(wav, 36 + kSamples * 2);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The factor 0.8 keeps the peak within 16 bits; by 15 ms the decay has reached exp(-6),
        // about 0.0025, so the tick ends close to silence.
        const double sample = std::sin(2 * kPi * 2000 * t) * std::exp(-t * 400) * 0.8;
        put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)));
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(wav.data(), 1, wav.size(), file) == wav.size();
    // fclose runs even after a short write, and its result counts because buffered bytes may fail
    // to be written only then.
    return std::fclose(file) == 0 && written ? 0 : 1;
}
