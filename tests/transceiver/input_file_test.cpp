// Reading the input file: line splitting, the choice between UTF-8 and Windows-1252, and files that cannot be read.
#include "transceiver/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "transceiver_fixture.h"

namespace {

using testing_support::TransceiverFixture;
using transceiver::Lines;

TEST(InputFile, BytesToLines) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"no line break", "abc", {U"abc"}},
        {"a final break adds no line", "abc\r\n", {U"abc"}},
        {"CR LF, lone CR and lone LF each end a line", "a\r\nb\rc\nd", {U"a", U"b", U"c", U"d"}},
        {"LF CR ends two lines", "a\n\rb", {U"a", U"", U"b"}},
        {"empty lines", "\r\n\n\r", {U"", U"", U""}},
        {"the first zero byte ends the text", "ab\0cd\ne\0f"s, {U"ab"}},
        {"zero byte first", "\0abc"s, {}},
        {"Windows-1252", "\xC6\xD8\xC5 \xE6\xF8\xE5 \x80", {U"\u00C6\u00D8\u00C5 \u00E6\u00F8\u00E5 \x80"}},
        {"UTF-8", "\xC3\xA6\xC3\xB8\xC3\xA5\r\n\xE2\x82\xAC", {U"\u00E6\u00F8\u00E5", U"\x80"}},
        {"UTF-8 outside the code page keeps its code", "\xC5\x82 \xF0\x9F\x98\x80", {U"\u0142 \U0001F600"}},
        {"UTF-8 before a zero byte, garbage after it", "\xC3\xA6\0\xFF"s, {U"\u00E6"}},
        {"byte-order mark skipped", "\xEF\xBB\xBFhi\r\n", {U"hi"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"byte-order mark, then a broken sequence", "\xEF\xBB\xBF\xE6x", {U"\uFFFDx"}},
        {"broken UTF-8 is Windows-1252", "\xC3\xA6\xE6x", {U"\u00C3\u00A6\u00E6x"}},
        {"overlong UTF-8 is Windows-1252", "\xC0\xAF\xE0\x80\xAF", {U"\u00C0\u00AF\u00E0\x80\u00AF"}},
        {"a surrogate is Windows-1252", "\xED\xA0\x80", {U"\u00ED\u00A0\x80"}},
        {"a sequence cut off by the end waits for the rest", "\xC3\xA6\r\n\xE2\x82", {U"\u00E6"}},
        {"a lead byte ending plain text waits for the rest", "caf\xE9", {U"caf"}},
        {"a cut-off sequence before more text is Windows-1252", "\xC3\xA6\xE2\x82x", {U"\u00C3\u00A6\u00E2\x82x"}},
        {"a byte-order mark cut off", "\xEF\xBB", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transceiver::linesFromBytes(c.bytes), c.lines);
    }
}

TEST(InputFile, MemoTextEndsEveryLine) {
    EXPECT_EQ(transceiver::memoTextFromLines({}), U"");
    EXPECT_EQ(transceiver::memoTextFromLines({U"ab", U"", U"c"}), U"ab\r\n\r\nc\r\n");
}

// The reader remembers what it read: a file that only grew keeps its encoding, and a character cut off by the end of
// the file is loaded when its last byte has been written; a rewritten file, or another one, is judged afresh.
TEST(InputFile, ReaderKeepsTheEncodingWhileTheFileGrows) {
    struct Step {
        std::string bytes;
        Lines lines;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"a character completed",
         {{"\xC3\xA9\n\xE2\x82", {U"\u00E9"}}, {"\xC3\xA9\n\xE2\x82\xAC", {U"\u00E9", U"\x80"}}}},
        {"the first character beyond ASCII completed", {{"ab\xC3", {U"ab"}}, {"ab\xC3\xA9", {U"ab\u00E9"}}}},
        {"a Windows-1252 letter ending plain text, then a line break",
         {{"caf\xE9", {U"caf"}}, {"caf\xE9\n", {U"caf\u00E9"}}}},
        {"UTF-8 stays UTF-8 while the file grows",
         {{"\xC3\xA9\n", {U"\u00E9"}}, {"\xC3\xA9\n\xE9t\xE9\n", {U"\u00E9", U"\uFFFDt\uFFFD"}}}},
        {"Windows-1252 stays Windows-1252 while the file grows",
         {{"caf\xE9\n", {U"caf\u00E9"}}, {"caf\xE9\n\xC3\xA9\n", {U"caf\u00E9", U"\u00C3\u00A9"}}}},
        {"a rewritten file is judged afresh",
         {{"caf\xE9\n", {U"caf\u00E9"}}, {"\xC3\xA9t\xC3\xA9\n", {U"\u00E9t\u00E9"}}, {"caf\xE9\n", {U"caf\u00E9"}}}},
        {"an emptied file is judged afresh", {{"\xC3\xA9\n", {U"\u00E9"}}, {"", {}}, {"\xE9\n", {U"\u00E9"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransceiverFixture f;
        transceiver::InputFileReader reader;
        for (const auto& step : c.steps) {
            f.writeInput(step.bytes);
            EXPECT_EQ(reader.read(f.inputPath().string()), step.lines);
        }
    }
}

TEST(InputFile, ReaderJudgesAnotherFileAfresh) {
    TransceiverFixture f;
    transceiver::InputFileReader reader;
    f.writeInput("\xC3\xA9\n");
    EXPECT_EQ(reader.read(f.inputPath().string()), Lines{U"\u00E9"});
    const std::string other = (f.folder.path() / "other.bk").string();
    std::ofstream(other, std::ios::binary) << "\xC3\xA9\n\xE9\n";  // grown from the first file's bytes
    EXPECT_EQ(reader.read(other), (Lines{U"\u00C3\u00A9", U"\u00E9"}));
}

class UnreadableFile : public ::testing::Test, public TransceiverFixture {};

// Every poll that cannot read the file reports it and tries again; the memo and the kick timer are left alone, and a
// new file name takes effect at the next poll.
TEST_F(UnreadableFile, IsReportedAndRetried) {
    const auto folderPath = folder.path() / "folder";
    const auto fifoPath = folder.path() / "pipe";
    std::filesystem::create_directory(folderPath);
    ASSERT_EQ(::mkfifo(fifoPath.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        std::string shownPath;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", (folder.path() / "missing.bk").string(), (folder.path() / "missing.bk").string(),
         "No such file or directory"},
        {"the default name, relative", "c:\\bk\\input.bk",
         (std::filesystem::current_path() / "c:\\bk\\input.bk").string(), "No such file or directory"},
        {"empty name", "", "", "No such file or directory"},
        {"directory", folderPath.string(), folderPath.string(), "Is a directory"},
        {"FIFO without a writer", fifoPath.string(), fifoPath.string(), "Operation not supported"},
        {"device", "/dev/null", "/dev/null", "Operation not supported"},
    };
    writeInput("e\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = "Cannot open file \"" + c.shownPath + "\". " + c.reason;
        try {
            transceiver::readInputFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(error.what(), message);
        }

        view.fileName = c.path;
        errors.clear();
        transceiver.start();
        scheduler.advance(5000);
        EXPECT_EQ(errors, std::vector<std::string>{message + "."});
        EXPECT_EQ(host.memo, U" \r\n");
        EXPECT_TRUE(transceiver.pollTimer().enabled());
        EXPECT_FALSE(transceiver.kickTimer().enabled());
        scheduler.advance(5000);
        EXPECT_EQ(errors.size(), 2u);

        view.fileName = inputPath().string();
        scheduler.advance(5000);
        EXPECT_EQ(host.memo, U"e\r\n");
        EXPECT_EQ(errors.size(), 2u);
        transceiver.stop();
        host.memo = U" \r\n";
    }
}

}  // namespace
