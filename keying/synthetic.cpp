/*
 * Makes artificial keying for a decoder: patternsOf() turns text into Morse patterns,
 * keyPatterns() turns those into key-down and key-up times, and replay() feeds the times in. Two
 * seeded generators supply the variation, one for the jitter and one for the human departures, so
 * the result depends on the order in which draws are made. Adding, removing or moving a draw
 * changes the presses that a given seed yields.
 */
#include "keying/synthetic.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/programmes.h"
#include "toolkit/cp1252.h"

namespace keying {

namespace {

// A uniform draw in [-1, 1] from the generator's own bits, the same with every standard library.
double symmetricDraw(std::mt19937& random) { return 2.0 * (static_cast<double>(random()) / 4294967295.0) - 1.0; }

// A uniform draw in [0, 1).
double uniformDraw(std::mt19937& random) { return static_cast<double>(random()) / 4294967296.0; }

// A standard normal draw (Box and Muller), from the generator's own bits.
double normalDraw(std::mt19937& random) {
    // Taken from 1 so that u lies in (0, 1] and the logarithm never sees zero.
    const double u = 1.0 - uniformDraw(random);
    const double v = uniformDraw(random);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

std::string_view patternOf(toolkit::Code code) {
    for (const auto& entry : engine::kPatterns) {
        if (entry.code == code) return entry.pattern;
    }
    return {};
}

}  // namespace

std::vector<KeyPress> keyPatterns(std::string_view patterns, const KeyingStyle& style) {
    std::mt19937 random(style.seed);
    // The human departures draw from a generator of their own, so a keying without them is the same as ever.
    std::mt19937 hand(style.seed ^ 0x9e3779b9u);
    double dot = dotMsAt(style.wpm);
    // Turns dots into milliseconds with the variation applied: 3 dots of 100 ms with a jitter of
    // 0.1 and no spread fall between 270 and 330 ms. The floor of 0.1 keeps a large spread from
    // making a length negative and running time backwards.
    const auto length = [&](double dots) {
        double factor = 1 + style.jitter * symmetricDraw(random);
        if (style.spread > 0) factor *= 1 + style.spread * std::clamp(normalDraw(hand), -3.0, 3.0);
        return dots * dot * std::max(factor, 0.1);
    };
    std::vector<KeyPress> presses;
    double time = static_cast<double>(style.start);
    double gapDots = 0;  // the gap owed before the next mark
    std::size_t word = 0;
    for (const char symbol : patterns) {
        if (symbol == '.' || symbol == '-') {
            // The gap is added only when another mark follows, so separators before the first mark
            // or after the last take no time.
            if (!presses.empty()) time += length(gapDots);
            const double down = time;
            const bool firstDot = presses.empty() && symbol == '.' && style.firstDotDots > 0;
            time += length(symbol == '-' ? style.dashDots : firstDot ? style.firstDotDots : style.dotDots);
            // Only the stored times are rounded; the running time stays fractional, so rounding
            // errors do not add up over a long text.
            presses.push_back({std::llround(down), std::llround(time)});
            gapDots = style.elementGapDots;
        } else if (symbol == ' ') {
            // The larger value wins so that the space after a slash keeps the word gap: with gaps
            // of 1, 3 and 7 dots, " / " moves the gap from 1 to 3, then 7, then 7 again.
            gapDots = std::max(gapDots, style.characterGapDots);
        } else if (symbol == '/') {
            gapDots = style.wordGapDots;
            // Slashes are counted, so a laterFromWord of 2 changes the speed at the second slash,
            // before the third word. The gap there is measured when the next mark starts, hence
            // already at the new speed.
            if (++word == style.laterFromWord && style.laterWpm > 0) dot = dotMsAt(style.laterWpm);
        }
    }
    if (style.splitShare <= 0 && style.bounceShare <= 0) return presses;
    std::vector<KeyPress> noisy;
    for (const KeyPress& press : presses) {
        std::vector<KeyPress> pieces{press};
        if (uniformDraw(hand) < style.splitShare && press.up - press.down >= 4) {
            // For a press from 0 to 100 the cut falls at 1 to 97 and the second piece starts at
            // most 2 ms later, so both pieces have some length. The break is shorter than
            // kBounceMs, so the decoder reads one mark.
            const Millis at =
                press.down + 1 + static_cast<Millis>(uniformDraw(hand) * double(press.up - press.down - 3));
            const Millis apart = static_cast<Millis>(uniformDraw(hand) * 2.999);
            pieces = {{press.down, at}, {at + apart, press.up}};
        }
        if (uniformDraw(hand) < style.bounceShare) {
            // Bounces after the first touch: down, up, down again, each a millisecond or two on.
            const int bounces = uniformDraw(hand) < 0.5 ? 1 : 2;
            std::vector<KeyPress> touches;
            Millis at = pieces.front().down;
            for (int i = 0; i < bounces; ++i) {
                const Millis open = at + 1 + (uniformDraw(hand) < 0.5 ? 0 : 1);
                const Millis close = open + 1 + (uniformDraw(hand) < 0.5 ? 0 : 1);
                // Leaves at least 4 ms of the first piece after the bounces; a piece too short for
                // that gets fewer bounces or none.
                if (close + 4 > pieces.front().up) break;
                touches.push_back({at, open});
                at = close;
            }
            pieces.front().down = at;
            pieces.insert(pieces.begin(), touches.begin(), touches.end());
        }
        if (uniformDraw(hand) < style.bounceShare) {
            // Bounces after the release: the contact touches again for a millisecond or two.
            const int bounces = uniformDraw(hand) < 0.5 ? 1 : 2;
            for (int i = 0; i < bounces; ++i) {
                // Each touch starts from the key-up before it and moves the final key-up 2 to 4 ms
                // later.
                const Millis touch = pieces.back().up + 1 + (uniformDraw(hand) < 0.5 ? 0 : 1);
                pieces.push_back({touch, touch + 1 + (uniformDraw(hand) < 0.5 ? 0 : 1)});
            }
        }
        noisy.insert(noisy.end(), pieces.begin(), pieces.end());
    }
    return noisy;
}

std::string patternsOf(std::u32string_view text) {
    std::string patterns;
    bool wordBreak = false;
    for (const toolkit::Code code : toolkit::lowerText(toolkit::codesFromUnicode(text))) {
        if (code == ' ' || toolkit::isLineBreak(code) || code == '\t') {
            // Blanks before the first pattern make no separator, and a run of blanks makes one: "a
            // b" gives ".- / -...".
            wordBreak = !patterns.empty();
            continue;
        }
        const std::string_view pattern = patternOf(code);
        // A character without a pattern is dropped, and a word break waiting before it is kept for
        // the next one that has a pattern.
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
    // The last mark and character are still open after the final key-up; endTime must lie far
    // enough beyond it for the decoder to end them.
    decoder.advance(endTime);
}

}  // namespace keying
