// The messages of an exchange: the built-in set, and a learner's file read as lines with a bound on its size.
#include "exchange/messages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/temporary_folder.h"
#include "toolkit/errors.h"

namespace {

using exchange::MessageList;
using exchange::messagesFromBytes;

// The set goes out as bytes, one message a line, and comes back through the reader used for a
// learner's file. Equality means a built-in message must already be in the reader's form: lower
// case and single spaces.
TEST(Messages, EveryBuiltInMessageIsOneTheLampCanSend) {
    std::string file;
    for (const toolkit::CodeText& message : exchange::builtInMessages())
        file += toolkit::bytesFromCodes(message) + "\n";
    const MessageList read = messagesFromBytes(file);
    EXPECT_EQ(read.messages, exchange::builtInMessages());
    EXPECT_EQ(read.skipped, 0u);
    // Without a lower bound an empty set would pass, since two empty lists are equal.
    EXPECT_GE(read.messages.size(), 10u);
}

TEST(Messages, AFileGivesOneMessageALineAndSkipsTheLinesTheLampCannotSend) {
    // Exactly at the bound, so this line is kept; the case below adds one more k and that line is
    // skipped.
    const std::string longest(exchange::kMaxMessageCharacters, 'k');
    // Blank lines do not count as skipped. The byte D8 followed by S is not valid UTF-8, so that
    // file is read as Windows-1252.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<toolkit::CodeText> messages;
        std::size_t skipped;
    } cases[] = {
        {"lowercased, spaces made one", "  Require   PILOT\t\r\n", {U"require pilot"}, 0},
        {"empty lines left out", "\n\r\n   \nWHAT IS YOUR ETA\n\n", {U"what is your eta"}, 0},
        {"a character with no pattern", "require pilot!\nok\n", {U"ok"}, 1},
        {"UTF-8", "\xc3\x98ST 12\nno \xe2\x82\xac\n", {U"\u00f8st 12"}, 1},
        {"Windows-1252", "\xd8ST\n", {U"\u00f8st"}, 0},
        {"the ending or an erase in a message", "arrived\nend ar\nover +\nsorry eeeeee\n", {U"arrived"}, 3},
        {"the longest line", longest + "\n" + longest + "k\n", {toolkit::codesFromBytes(longest)}, 1},
        {"nothing", "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageList read = messagesFromBytes(c.bytes);
        EXPECT_EQ(read.messages, c.messages);
        EXPECT_EQ(read.skipped, c.skipped);
    }
}

TEST(Messages, OnlyARegularFileWithinTheBoundIsRead) {
    testing_support::TemporaryFolder folder;
    const std::string path = (folder.path() / "messages.txt").string();
    {
        // The block closes the stream, so the bytes are on disk before the read. The sizes add up
        // to the bound itself: 14 + (bound - 15) + 1.
        std::ofstream out(path, std::ios::binary);
        out << "require pilot\n" << std::string(exchange::kMaxMessageFileBytes - 15, 'x') << "\n";
    }
    EXPECT_EQ(exchange::readMessageFile(path).messages.front(), U"require pilot");

    // One byte more puts the file over the bound.
    std::ofstream(path, std::ios::app) << "x";
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did so
    // would hang here.
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string reason;
    } refused[] = {
        {path, "It is larger than 64 KB"},
        {folder.path().string(), "It is not a regular file"},
        {fifo, "It is not a regular file"},
        {(folder.path() / "missing").string(), "No such file or directory"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path);
        try {
            exchange::readMessageFile(r.path);
            ADD_FAILURE() << "read";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read the messages in \"" + r.path + "\". " + r.reason);
        }
    }
}

}  // namespace
