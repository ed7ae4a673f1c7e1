/*
 * Turns text into patterns, patterns into timed key presses, and feeds those to a decoder. Each
 * step takes the result of the one before, and the same patterns and style give the same presses.
 */
#include "keying/synthetic.h"

#include <cmath>
#include <random>

#include "engine/programmes.h"
#include "toolkit/cp1252.h"

namespace keying {

namespace {

// A uniform draw in [-1, 1] from the generator's own bits, the same with every standard library.
double symmetricDraw(std::mt19937& random) { return 2.0 * (static_cast<double>(random()) / 4294967295.0) - 1.0; }

std::string_view patternOf(toolkit::Code code) {
    for (const auto& entry : engine::kPatterns) {
        if (entry.code == code) return entry.pattern;
    }
    return {};
}

}  // namespace

std::vector<KeyPress> keyPatterns(std::string_view patterns, const KeyingStyle& style) {
    std::mt19937 random(style.seed);
    const double dot = dotMsAt(style.wpm);
    // Each call takes one draw, even without jitter. At 12 WPM with jitter 0.1, a dash of 3 dots
    // lasts 270 to 330 ms.
    const auto length = [&](double dots) { return dots * dot * (1 + style.jitter * symmetricDraw(random)); };
    std::vector<KeyPress> presses;
    double time = static_cast<double>(style.start);
    double gapDots = 0;  // the gap owed before the next mark
    for (const char symbol : patterns) {
        if (symbol == '.' || symbol == '-') {
            // Separators before the first mark add no time, so that mark starts at style.start.
            if (!presses.empty()) time += length(gapDots);
            const double down = time;
            time += length(symbol == '.' ? 1 : style.dashDots);
            presses.push_back({std::llround(down), std::llround(time)});
            gapDots = 1;
        } else if (symbol == ' ') {
            // The larger gap wins: in " / " the owed gap goes 3, 7, 7, so the last space doesn't
            // shorten the word gap.
            gapDots = std::max(gapDots, style.characterGapDots);
        } else if (symbol == '/') {
            gapDots = style.wordGapDots;
        }
    }
    return presses;
}

std::string patternsOf(std::u32string_view text) {
    std::string patterns;
    bool wordBreak = false;
    for (const toolkit::Code code : toolkit::lowerText(toolkit::codesFromUnicode(text))) {
        if (code == ' ' || toolkit::isLineBreak(code) || code == '\t') {
            // Leading white space sets no break, and a trailing one is never written.
            wordBreak = !patterns.empty();
            continue;
        }
        const std::string_view pattern = patternOf(code);
        // A break already seen stays pending past a character without a pattern.
        if (pattern.empty()) continue;
        if (!patterns.empty()) patterns += wordBreak ? " / " : " ";
        patterns += pattern;
        wordBreak = false;
    }
    return patterns;
}

void replay(Decoder& decoder, const std::vector<KeyPress>& presses, Millis endTime) {
    for (const KeyPress& press : presses) {
        decoder.keyDown(press.down);
        decoder.keyUp(press.up);
    }
    // No key press follows the last mark, so only this call can end its character and word, if
    // endTime is late enough.
    decoder.advance(endTime);
}

}  // namespace keying
