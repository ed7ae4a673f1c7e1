// The command line as a user types it: help and version end the program at once, anything unknown ends it with
// status 2, and Qt's own options pass through to the windows.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Calls handleCommandLine on argument lists built in memory and checks what it gives back: the
// returned status, the text on the two streams and, where one is passed, the ClassroomStation it
// fills. A table covers the lists that end the program or let it go on, a second test reads two
// stations in turn, and a third searches the help text. Each test owns its argument strings and
// passes pointers into them, so the strings must stay unchanged from the taking of the pointers
// until the call returns.
struct Case {
    std::vector<std::string> arguments;  // after the program's path
    // Nothing when the arguments are accepted and the program is to go on; 0 after help or
    // version, 2 after a wrong argument.
    std::optional<int> status;
    std::string outStart;     // standard output begins with this ("" when it must be empty)
    std::string errContains;  // standard error contains this ("" when it must be empty)
};

const std::string kVersionLine = std::string("blinkora ") + BLINKORA_VERSION + "\n";

TEST(CommandLine, HelpVersionAndWrongArguments) {
    // A wrong argument wins over help: "--help --frobnicate" must give 2 and leave standard output
    // empty, so no help may be printed before the whole list is judged.
    const std::vector<Case> cases = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, "Usage: blinkora [options]\nTrains reading Morse code sent by a signal lamp.\n", ""},
        {{"-h"}, 0, "Usage: blinkora [options]\n", ""},
        {{"--version"}, 0, kVersionLine, ""},
        {{"-v"}, 0, kVersionLine, ""},
        {{"--frobnicate"}, 2, "", "blinkora: Unknown option 'frobnicate'.\nTry 'blinkora --help' for the options.\n"},
        {{"-x"}, 2, "", "blinkora: Unknown option 'x'."},
        {{"--help", "--frobnicate"}, 2, "", "Unknown option 'frobnicate'."},
        {{"lesson.txt"}, 2, "", "blinkora: Unexpected argument 'lesson.txt'."},
        {{"-platform"}, 2, "", "Missing value after '-platform'."},
        {{"-platform", "offscreen"}, std::nullopt, "", ""},
        {{"-style=fusion", "-reverse"}, std::nullopt, "", ""},
        {{"--geometry", "300x200+10+10"}, std::nullopt, "", ""},
        {{"--classroom-student", "ws://127.0.0.1:5000"}, 2, "", "A student's station needs --code and --name."},
        {{"--classroom-instructor", "--classroom-student", "ws://h:1"}, 2, "", "not both."},
        {{"--classroom-instructor", "--delay", "-5"}, 2, "", "out of range."},
        {{"--classroom-instructor", "--port", "70000"}, 2, "", "out of range."},
        {{"--classroom-student"}, 2, "", "Missing value after '--classroom-student'."},
    };
    for (const Case& c : cases) {
        // The usage line is expected to begin "Usage: blinkora", so the folder in this path must
        // not show there.
        std::vector<std::string> strings = {"/usr/bin/blinkora"};
        strings.insert(strings.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(::testing::PrintToString(strings));
        std::vector<char*> argv;
        // Taken only once the list is complete: a later insertion could move the strings and leave
        // these pointers dangling.
        for (std::string& s : strings) argv.push_back(s.data());
        // Ends the array as main's argv ends, and is not counted: "--help" alone gives a count of
        // 2 and three pointers.
        argv.push_back(nullptr);
        std::ostringstream out;
        std::ostringstream err;

        EXPECT_EQ(handleCommandLine(static_cast<int>(strings.size()), argv.data(), out, err), c.status);

        // Empty needs its own check, since every output begins with "" and the prefix comparison
        // would pass whatever was printed.
        if (c.outStart.empty()) {
            EXPECT_EQ(out.str(), "");
        } else {
            EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart);
        }
        // Searching for "" finds it at position 0 in any text, so silence is compared outright.
        if (c.errContains.empty()) {
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_NE(err.str().find(c.errContains), std::string::npos) << err.str();
        }
    }
}

TEST(CommandLine, AClassroomStationIsReadIntoItsRequest) {
    std::vector<std::string> strings = {
        "blinkora", "--classroom-student", "ws://10.0.0.2:5000", "--code", "K7QMXR4TZW", "--name", "Ada", "--wpm",
        "18"};
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    std::optional<ClassroomStation> station;
    EXPECT_EQ(handleCommandLine(static_cast<int>(strings.size()), argv.data(), out, err, &station), std::nullopt);
    ASSERT_TRUE(station);
    EXPECT_FALSE(station->instructor);
    EXPECT_EQ(station->url, QStringLiteral("ws://10.0.0.2:5000"));
    EXPECT_EQ(station->code, QStringLiteral("K7QMXR4TZW"));
    EXPECT_EQ(station->name, QStringLiteral("Ada"));
    EXPECT_EQ(station->wpm, 18);
    // No --delay was given, so this is the default.
    EXPECT_EQ(station->delayMs, 250);

    strings = {"blinkora", "--classroom-instructor", "--listen", "127.0.0.1", "--port", "5000", "--delay", "400"};
    // The assignment above replaced the strings, so the old pointers can no longer be used.
    argv.clear();
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    // Emptied so that the first call's request cannot pass for the second's.
    station.reset();
    EXPECT_EQ(handleCommandLine(static_cast<int>(strings.size()), argv.data(), out, err, &station), std::nullopt);
    ASSERT_TRUE(station);
    EXPECT_TRUE(station->instructor);
    EXPECT_EQ(station->listen, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(station->port, 5000);
    EXPECT_EQ(station->delayMs, 400);
    // The stream is shared by both calls, so this covers the student's as well.
    EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, HelpNamesOurOptionsOnly) {
    std::string program = "blinkora";
    std::string help = "--help";
    char* argv[] = {program.data(), help.data(), nullptr};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(handleCommandLine(2, argv, out, err), 0);
    const std::string text = out.str();
    for (const char* option : {"-h, --help", "-v, --version"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option << " missing from:\n" << text;
    }
    // The whole text is searched, so these words may not appear even in another option's
    // description.
    for (const char* qtOption : {"platform", "style", "geometry"}) {
        EXPECT_EQ(text.find(qtOption), std::string::npos) << qtOption << " listed in:\n" << text;
    }
}

}  // namespace
