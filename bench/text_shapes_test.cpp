// The memo's count of a text, which the shapes and the soak use to stay within the bound.
#include "bench/text_shapes.h"

#include <gtest/gtest.h>

namespace {

TEST(TextShapes, LineEndsCountTwiceAndACrLfIsNeverSplit) {
    struct Case {
        std::string text;
        std::size_t characters;
        std::size_t limit;
        std::string fits;
    };
    const Case cases[] = {
        {"abc", 3, 2, "ab"},
        {"a\nb", 4, 2, "a"},          // the LF would be the third and fourth
        {"a\r\nb", 4, 3, "a\r\n"},    // CR LF is one line end, two characters, taken whole
        {"a\r\nb", 4, 4, "a\r\nb"},
        {"\r\r\n\n", 6, 5, "\r\r\n"},  // a CR alone, a CR LF, an LF alone
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bench::memoCharacters(c.text), c.characters) << c.text;
        EXPECT_EQ(bench::fitMemo(c.text, c.limit), c.fits) << c.text;
    }
}

}  // namespace
