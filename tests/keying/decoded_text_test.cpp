// The decoded text: characters as the copy check reads them, a space at each word end, the erase signal.
#include "keying/decoded_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Events from words of patterns: "/" is a word end, anything else a character's pattern.
std::string textOf(const std::string& tokens) {
    keying::DecodedText text;
    std::istringstream words(tokens);
    for (std::string token; words >> token;) {
        if (token == "/") {
            keying::Event end;
            end.kind = keying::EventKind::WordEnd;
            text.apply(end);
        } else {
            text.apply(keying::decodePattern(token));
        }
    }
    return toolkit::bytesFromCodes(text.text());
}

TEST(DecodedText, ShowsEachSignAndTakesBackAWordAtTheEraseSignal) {
    struct Case {
        const char* name;
        std::string tokens;
        std::string text;
    };
    const Case cases[] = {
        {"words", ".... .. / .--. .- / ", "hi pa"},
        {"prosigns and what is not Morse", ".-.-. / ...-.- / -.-.-.-.", "+ <SK> *"},
        {"erase in a word", ".... .. / .--. .- ........", "hi"},
        {"erase after a word", ".... .. / .--. .- / ........ .-", "hi a"},
        {"erase of the only word", ".--. .- / ......", ""},
        {"erase before anything", "........ / .-", "a"},
        {"word ends without characters", "/ / .- / /", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOf(c.tokens), c.text);
    }
}

}  // namespace
