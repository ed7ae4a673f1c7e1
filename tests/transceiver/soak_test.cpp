// An hour of a writer changing the input file at random moments while the transceiver polls at the defaults: it
// appends (in the middle of a line or of a character, too), rewrites the file in place, renames another file over it,
// deletes and recreates it, or truncates it and writes again later. Every character written after what was sent must
// be flashed whole, in order, none lost and none repeated.
//
// The writer's text is a run of pieces, each opened by a marker character no other piece uses. A rewrite keeps the
// first pieces and replaces the rest by a new one, so the lamp may leave a replaced piece unfinished, but it must
// never send a marker twice, nor a piece's characters other than from its start, nor miss any of the final file.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <iostream>
#include <random>

#include "support/timeline.h"
#include "transceiver_fixture.h"

namespace {

using testing_support::TransceiverFixture;
using toolkit::Code;
using toolkit::CodeText;
using toolkit::Millis;

constexpr Millis kHour = 3'600'000;
// Cyrillic letters, from "Ѐ" on: outside Windows-1252, so each keeps its own code and is sent as the unmapped flash;
// two bytes each in UTF-8.
constexpr Code kFirstMarker = 0x400;

std::string utf8Of(Code c) { return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}; }

// A piece of the writer's text: what it wrote to the file, and the characters the lamp flashes for it, in lowercase.
struct Piece {
    Code marker;
    std::string bytes;
    CodeText flashed;
};

class RandomWriter {
public:
    enum Action { Append, AppendPiece, Rewrite, RenameOver, DeleteAndRecreate, TruncateThenWrite, kActions };

    RandomWriter(TransceiverFixture& fixture, std::uint32_t seed) : m_fixture(fixture), m_random(seed) {
        m_inFile.push_back(newPiece());
        m_fixture.writeInput(m_pieces.back().bytes);
    }

    // One change to the file, chosen at random.
    void act() {
        const int choice = std::uniform_int_distribution<int>(0, 99)(m_random);
        const Action action = choice < 55   ? Append
                              : choice < 70 ? AppendPiece
                                            : static_cast<Action>(Rewrite + choice % 4);
        ++m_counts[action];
        if (action == Append) {
            appendToFile(addText(m_pieces[m_inFile.back()]));
        } else if (action == AppendPiece) {
            m_inFile.push_back(newPiece());
            appendToFile(m_pieces.back().bytes);
        } else {
            replaceTail(action);
        }
    }

    // Writes what an append or a truncation left for later.
    void finish() {
        m_fixture.appendInput(m_pending);
        m_pending.clear();
    }

    const std::vector<Piece>& pieces() const { return m_pieces; }
    // The pieces the file holds, as indices into pieces().
    const std::vector<std::size_t>& inFile() const { return m_inFile; }
    const std::array<int, kActions>& counts() const { return m_counts; }

private:
    std::size_t newPiece() {
        const Code marker = kFirstMarker + static_cast<Code>(m_pieces.size());
        m_pieces.push_back({marker, utf8Of(marker), CodeText(1, marker)});
        addText(m_pieces.back());
        return m_pieces.size() - 1;
    }

    // Adds random text to `piece` and returns its bytes: letters of both cases, digits, "é", spaces and line breaks.
    std::string addText(Piece& piece) {
        static const std::string kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::uniform_int_distribution<int> kind(0, 99);
        std::string text;
        for (int i = std::uniform_int_distribution<int>(1, 12)(m_random); i > 0; --i) {
            const int k = kind(m_random);
            if (k < 4) {
                text += "\r\n";
            } else if (k < 8) {
                text += '\n';
            } else if (k < 20) {
                text += ' ';
            } else if (k < 24) {
                text += "\xC3\xA9";
                piece.flashed += U'\u00E9';
            } else {
                const char c = kSymbols[std::uniform_int_distribution<std::size_t>(0, kSymbols.size() - 1)(m_random)];
                text += c;
                piece.flashed += toolkit::lowerCode(static_cast<unsigned char>(c));
            }
        }
        piece.bytes += text;
        return text;
    }

    // Appends `bytes` after what is still pending; a third of the time only a part is written now, cut anywhere.
    void appendToFile(const std::string& bytes) {
        m_pending += bytes;
        std::size_t written = m_pending.size();
        if (std::uniform_int_distribution<int>(0, 2)(m_random) == 0) {
            written = std::uniform_int_distribution<std::size_t>(0, m_pending.size())(m_random);
        }
        m_fixture.appendInput(std::string_view(m_pending).substr(0, written));
        m_pending.erase(0, written);
    }

    // Keeps the first pieces of the file (none when truncating: a poll may find the file empty, and what is written
    // after it is all new) and writes a new piece after them.
    void replaceTail(Action action) {
        const std::size_t kept =
            action == TruncateThenWrite ? 0 : std::uniform_int_distribution<std::size_t>(0, m_inFile.size())(m_random);
        m_inFile.resize(kept);
        m_inFile.push_back(newPiece());
        std::string content;
        for (const std::size_t i : m_inFile) content += m_pieces[i].bytes;
        m_pending.clear();
        switch (action) {
            case RenameOver:
                m_fixture.renameOverInput(content);
                break;
            case DeleteAndRecreate:
                m_fixture.deleteAndRecreateInput(content);
                break;
            case TruncateThenWrite:
                m_fixture.writeInput("");
                m_pending = content;  // written at the next change
                break;
            default:
                m_fixture.writeInput(content);
        }
    }

    TransceiverFixture& m_fixture;
    std::mt19937 m_random;
    std::vector<Piece> m_pieces;
    std::vector<std::size_t> m_inFile;
    std::string m_pending;  // bytes not written yet, to follow what the file holds
    std::array<int, kActions> m_counts{};
};

// What the lamp flashed, split at the markers: each marker with the characters flashed after it, in lowercase.
struct FlashedPiece {
    Code marker;
    CodeText flashed;
};
std::vector<FlashedPiece> flashedPieces(const CodeText& sent) {
    std::vector<FlashedPiece> pieces;
    for (const Code c : sent) {
        if (c >= kFirstMarker) {
            pieces.push_back({c, CodeText(1, c)});
        } else if (c != ' ') {
            if (pieces.empty()) pieces.push_back({0, {}});  // flashed before any marker: never expected
            pieces.back().flashed += toolkit::lowerCode(c);
        }
    }
    return pieces;
}

TEST(TransceiverSoak, EveryCharacterWrittenAfterWhatWasSentIsFlashedOnceInOrder) {
    const auto wallStart = std::chrono::steady_clock::now();
    TransceiverFixture f;  // Speed 6, Space 6, Slow, Probe 5
    RandomWriter writer(f, 20'240'611);
    std::mt19937 random(7);
    std::uniform_int_distribution<Millis> pause(1, 40'000);

    f.transceiver.start();
    for (Millis at = pause(random); at < kHour; at += pause(random)) {
        f.scheduler.advance(at - f.scheduler.now());
        writer.act();
    }
    f.scheduler.advance(kHour - f.scheduler.now());
    writer.finish();
    const Piece& last = writer.pieces()[writer.inFile().back()];
    const auto lastSent = [&] {
        const auto pieces = flashedPieces(f.engine.sentText());
        return !pieces.empty() && pieces.back().marker == last.marker && pieces.back().flashed == last.flashed;
    };
    while (!lastSent() && f.scheduler.now() < 3 * kHour) f.scheduler.advance(10'000);
    f.scheduler.advance(10'000);  // the last character's flashes

    EXPECT_TRUE(f.errors.empty());
    const auto flashed = flashedPieces(f.engine.sentText());
    std::vector<bool> sentWhole(writer.pieces().size());
    for (std::size_t i = 0; i < flashed.size(); ++i) {
        SCOPED_TRACE("flashed piece " + std::to_string(i + 1));
        ASSERT_GE(flashed[i].marker, kFirstMarker) << "characters flashed before the first marker";
        if (i > 0) {
            ASSERT_GT(flashed[i].marker, flashed[i - 1].marker) << "a piece repeated or out of order";
        }
        const std::size_t index = flashed[i].marker - kFirstMarker;
        ASSERT_LT(index, writer.pieces().size());
        const CodeText& written = writer.pieces()[index].flashed;
        EXPECT_TRUE(written.starts_with(flashed[i].flashed)) << "not flashed from its start, or a character lost";
        sentWhole[index] = flashed[i].flashed == written;
    }
    for (const std::size_t i : writer.inFile()) {
        EXPECT_TRUE(sentWhole[i]) << "piece " << i + 1 << " of the final file not flashed whole";
    }
    // every character the engine sent was flashed whole
    EXPECT_EQ(testing_support::readMorse(f.host.flashes(), 120), testing_support::morseOf(f.engine.sentText()));

    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart);
    const auto& counts = writer.counts();
    std::cout << "soak: " << writer.pieces().size() << " pieces, " << counts[RandomWriter::Append] << " appends, "
              << counts[RandomWriter::Rewrite] << " rewrites, " << counts[RandomWriter::RenameOver] << " renames, "
              << counts[RandomWriter::DeleteAndRecreate] << " deletions, " << counts[RandomWriter::TruncateThenWrite]
              << " truncations in " << kHour / 1000 << " s; " << f.engine.sentText().size()
              << " characters sent, simulated " << f.scheduler.now() / 1000 << " s in all, wall time " << wall.count()
              << " ms\n";
}

}  // namespace
