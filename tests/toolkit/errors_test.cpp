/*
 * Checks the two steps that bring an exception to the user: guarded() catches what escapes a
 * callable and passes a text to the installed handler, and errorBoxText() decides whether a
 * message gets a closing full stop.
 */
#include "toolkit/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The last byte of "café", 0xA9, counts as above the full stop although it would be negative as a
// signed char.
TEST(ErrorBoxText, FullStopOnlyWhenLastCharacterSortsAboveFullStop) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},
        {"Why?", "Why?."},   // "?" sorts above "."
        {"Wait!", "Wait!"},  // "!" sorts below "."
        {"a-", "a-"},
        {"path/", "path/."},
        {"", ""},
        {"caf\xC3\xA9", "caf\xC3\xA9."},
    };
    for (const auto& [message, expected] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(toolkit::errorBoxText(message), expected);
    }
}

TEST(Guarded, ReportsEscapingExceptionsAndSwallowsThem) {
    std::vector<std::string> texts;
    auto previous = toolkit::setErrorHandler([&](const std::string& text) { texts.push_back(text); });
    toolkit::guarded([] { throw std::runtime_error("Bad thing"); });
    // A thrown int carries no message, so the fixed text stands in.
    toolkit::guarded([] { throw 42; });
    toolkit::guarded([] {});
    toolkit::setErrorHandler(std::move(previous));
    EXPECT_EQ(texts, (std::vector<std::string>{"Bad thing.", "Unknown error."}));
}

}  // namespace
