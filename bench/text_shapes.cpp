/*
 * Makes large memo texts on demand and measures them by the memo's count. The shape table holds
 * functions, so a text is built only when its function is called, and fixed seeds make repeated
 * calls give the same text. Counting and cutting share one scan, so a text cut to a limit also
 * measures within it.
 */
#include "bench/text_shapes.h"

#include <cstdint>
#include <random>
#include <utility>

namespace bench {

namespace {

// Random words of 1 to 9 letters, the first a capital, separated by single spaces.
class Words {
public:
    explicit Words(unsigned seed) : m_random(seed) {}
    char next() {
        // The count starts at 0, so the first character of a sequence is a space, before any
        // letter.
        if (m_left == 0) {
            m_left = std::uniform_int_distribution(1, 9)(m_random);
            m_first = true;
            return ' ';
        }
        --m_left;
        const char letter = static_cast<char>('a' + std::uniform_int_distribution(0, 25)(m_random));
        return std::exchange(m_first, false) ? static_cast<char>(letter - 32) : letter;
    }

private:
    std::mt19937 m_random;
    int m_left = 0;
    bool m_first = false;
};

// `count` lines of `length` characters of words, each ended by `end`.
std::string linesOf(std::size_t count, std::size_t length, const std::string& end, unsigned seed) {
    // One word sequence runs through all the lines, so a line end can fall inside a word, which
    // goes on in the next line.
    Words words(seed);
    std::string text;
    text.reserve(count * (length + end.size()));
    for (std::size_t line = 0; line < count; ++line) {
        for (std::size_t i = 0; i < length; ++i) text += words.next();
        text += end;
    }
    return text;
}

struct Measure {
    std::size_t bytes = 0;       // of the longest start within the limit
    std::size_t characters = 0;  // it gives the memo
};

// The longest start of `text` that gives the memo at most `limit` characters; a CR LF is never split.
Measure measure(const std::string& text, std::size_t limit) {
    Measure m;
    while (m.bytes < text.size()) {
        const char c = text[m.bytes];
        const bool lineEnd = c == '\r' || c == '\n';
        const std::size_t bytes = c == '\r' && m.bytes + 1 < text.size() && text[m.bytes + 1] == '\n' ? 2 : 1;
        const std::size_t characters = lineEnd ? 2 : 1;
        // Checked before adding: "a\r\nb" with limit 2 stops after the "a", since the line end
        // would bring the count to 3.
        if (m.characters + characters > limit) break;
        m.characters += characters;
        m.bytes += bytes;
    }
    return m;
}

}  // namespace

const std::vector<Shape>& shapes() {
    // Built at the first call and kept until the program ends, so pointers from shapeNamed stay
    // valid.
    static const std::vector<Shape> all = {
        {"lines_80", "7.8 MB of 80-character lines (LF)", [] { return linesOf(98'000, 79, "\n", 1); }},
        {"one_line", "one line of 7,999,998 characters, no line break", [] { return linesOf(1, 7'999'998, "", 2); }},
        {"empty_lines", "4,000,000 empty lines", [] { return std::string(4'000'000, '\n'); }},
        {"one_char_lines", "2,666,666 lines of one character", [] { return linesOf(2'666'666, 1, "\n", 3); }},
        {"long_lines", "79 lines of 100,000 characters", [] { return linesOf(79, 100'000, "\n", 4); }},
        {"mix", "lines of 0 to 2,000 characters with tabs and \"!\", CR LF",
         [] {
             std::mt19937 random(5);
             Words words(6);
             std::string text;
             // CR LF is two bytes and counts as two, so bytes equal characters here. The last line
             // may overshoot, to at most 7,989,999 + 2,002 = 7,992,001, still within the bound.
             while (text.size() < 7'990'000) {
                 const int length = std::uniform_int_distribution(0, 9)(random) == 0
                                        ? std::uniform_int_distribution(0, 2000)(random)
                                        : std::uniform_int_distribution(0, 60)(random);
                 for (int i = 0; i < length; ++i) {
                     const int pick = std::uniform_int_distribution(0, 39)(random);
                     // A tab or "!" takes nothing from the word sequence, so it can stand inside a
                     // word.
                     text += pick == 0 ? '\t' : pick == 1 ? '!' : words.next();
                 }
                 text += "\r\n";
             }
             return text;
         }},
        {"cr_lines", "7.8 MB of 80-character lines ended by CR alone", [] { return linesOf(98'000, 79, "\r", 7); }},
    };
    return all;
}

std::string wordsOf(std::size_t length, unsigned seed) { return linesOf(1, length, "", seed); }

const Shape* shapeNamed(const std::string& name) {
    for (const Shape& shape : shapes()) {
        if (name == shape.name) return &shape;
    }
    return nullptr;
}

std::size_t memoCharacters(const std::string& text) { return measure(text, SIZE_MAX).characters; }

std::string fitMemo(const std::string& text, std::size_t limit) { return text.substr(0, measure(text, limit).bytes); }

}  // namespace bench
