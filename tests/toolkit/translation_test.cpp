/*
 * Checks that numbered places in a pattern are filled from a list, and that translated() and
 * localDecimal() follow a translator while it is installed. The installed translator outlasts the
 * call that installs it, so the second test starts with none and removes its own.
 */
#include "toolkit/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Filled, ReplacesNumberedArgumentsInOnePass) {
    struct Case {
        std::string pattern;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Sending character %1 of %2 (%3 %)", "Sending character a of %2b (c %)"},
        {"%3%2%1", "c%2ba"},           // order is the pattern's; a replaced "%2" is not replaced again
        {"%0 %4 100%", "%0 %4 100%"},  // no argument of that number: left as it stands
        {"ends in %", "ends in %"},
    };
    // The second argument contains "%2" itself, so filling the text again after a replacement
    // would change the result and fail the row.
    for (const Case& c : cases) EXPECT_EQ(toolkit::filled(c.pattern, {"a", "%2b", "c"}), c.text) << c.pattern;
}

TEST(Translation, SourceUntilInstalledThenTheTranslatorsText) {
    EXPECT_EQ(toolkit::translated("engine", "Idle"), "Idle");
    EXPECT_EQ(toolkit::localDecimal("4.8"), "4.8");

    std::vector<std::string> asked;
    toolkit::installTranslation(
        [&](const char* context, const char* source) {
            asked.push_back(std::string(context) + "|" + source);
            return std::string(source) == "Idle" ? std::string("Bereit") : std::string(source);
        },
        ",");
    EXPECT_EQ(toolkit::translated("engine", "Idle"), "Bereit");
    EXPECT_EQ(toolkit::translated("engine", "Stop"), "Stop");
    EXPECT_EQ(asked, (std::vector<std::string>{"engine|Idle", "engine|Stop"}));
    EXPECT_EQ(toolkit::localDecimal("4.8 and 1.5"), "4,8 and 1.5");  // one number: its one point

    // The installed function refers to the local "asked", so it has to go before this test
    // returns.
    toolkit::removeTranslation();
    EXPECT_EQ(toolkit::translated("engine", "Idle"), "Idle");
    EXPECT_EQ(toolkit::localDecimal("4.8"), "4.8");
}

}  // namespace
