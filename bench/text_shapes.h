// Texts of every shape the memo's bound allows, for the benchmarks and the soak: long and short lines, empty ones,
// tabs and "!", line ends of every kind.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Shape {
    const char* name;
    const char* description;
    std::function<std::string()> text;
};

// Every shape, each a text within the bound (8,000,000 characters, a line break counted as two).
const std::vector<Shape>& shapes();
// The shape called `name`, or null.
const Shape* shapeNamed(const std::string& name);

// One line of `length` characters of random words of 1 to 9 letters, each begun by a capital and a space.
std::string wordsOf(std::size_t length, unsigned seed);

// The characters `text` gives the memo, as its bound counts them: CR LF, a CR or an LF alone each two.
std::size_t memoCharacters(const std::string& text);
// The longest start of `text` that gives the memo at most `limit` characters.
std::string fitMemo(const std::string& text, std::size_t limit);

}  // namespace bench
