// Reading the input file: line splitting, the choice between UTF-8 and Windows-1252, and files that cannot be read.
#include "transceiver/input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "support/marked_translation.h"
#include "toolkit/text_size.h"
#include "transceiver_fixture.h"

namespace {

using testing_support::TransceiverFixture;
using transceiver::Lines;
using transceiver::MemoUpdate;

// The memo's text after `update`, applied as the transceiver does.
toolkit::CodeText applied(toolkit::CodeText memo, const MemoUpdate& update) {
    if (update.kind == MemoUpdate::Whole) return update.codes;
    if (update.kind == MemoUpdate::Append) {
        EXPECT_LE(update.keep, memo.size());
        memo.resize(update.keep);
        memo += update.codes;
    }
    return memo;
}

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
        toolkit::CodeText memo;
        for (const auto& step : c.steps) {
            f.writeInput(step.bytes);
            memo = applied(memo, reader.read(f.inputPath().string()));
            EXPECT_EQ(memo, transceiver::memoTextFromLines(step.lines));
        }
    }
}

// A file read as plain ASCII so far whose last bytes may begin a UTF-8 character waits for the rest of it; when two
// polls in a row find the file unchanged, those bytes are Windows-1252, and the file stays Windows-1252 as it grows. A
// file already read as UTF-8 goes on waiting. Each step appends its bytes ("" polls the file unchanged).
TEST(InputFile, ReaderReadsACutOffEndAsWindows1252WhenTheFileStaysUnchanged) {
    struct Step {
        std::string appended;
        Lines lines;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"a final \"\u00E9\"", {{"caf\xE9", {U"caf"}}, {"", {U"caf"}}, {"", {U"caf\u00E9"}}, {"", {U"caf\u00E9"}}}},
        {"a final \"\u00F4\" on the second line",
         {{"ok\nh\xF4", {U"ok", U"h"}}, {"", {U"ok", U"h"}}, {"", {U"ok", U"h\u00F4"}}}},
        {"a final \"\u00C2\", then more Windows-1252",
         {{"\xC2", {}}, {"", {}}, {"", {U"\u00C2"}}, {"\xC3\xA9\n", {U"\u00C2\u00C3\u00A9"}}}},
        {"two bytes that may begin a character", {{"x\xE2\x82", {U"x"}}, {"", {U"x"}}, {"", {U"x\u00E2\x82"}}}},
        {"completed after one unchanged poll: UTF-8", {{"ab\xC3", {U"ab"}}, {"", {U"ab"}}, {"\xA9\n", {U"ab\u00E9"}}}},
        {"grown after one unchanged poll, still cut off: the count starts again",
         {{"ab\xE2", {U"ab"}}, {"", {U"ab"}}, {"\x82", {U"ab"}}, {"", {U"ab"}}, {"", {U"ab\u00E2\x82"}}}},
        {"a UTF-8 file goes on waiting",
         {{"\xC3\xA9\n\xE2\x82", {U"\u00E9"}}, {"", {U"\u00E9"}}, {"", {U"\u00E9"}}, {"", {U"\u00E9"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransceiverFixture f;
        transceiver::InputFileReader reader;
        toolkit::CodeText memo;
        f.writeInput("");
        for (const auto& step : c.steps) {
            SCOPED_TRACE(testing::PrintToString(step.appended));
            f.appendInput(step.appended);
            memo = applied(memo, reader.read(f.inputPath().string()));
            EXPECT_EQ(memo, transceiver::memoTextFromLines(step.lines));
        }
    }
}

TEST(InputFile, ReaderJudgesAnotherFileAfresh) {
    TransceiverFixture f;
    transceiver::InputFileReader reader;
    f.writeInput("\xC3\xA9\n");
    const MemoUpdate first = reader.read(f.inputPath().string());
    EXPECT_EQ(first.kind, MemoUpdate::Whole);
    EXPECT_EQ(first.codes, U"\u00E9\r\n");
    const std::string other = (f.folder.path() / "other.bk").string();
    std::ofstream(other, std::ios::binary) << "\xC3\xA9\n\xE9\n";  // grown from the first file's bytes
    const MemoUpdate second = reader.read(other);
    EXPECT_EQ(second.kind, MemoUpdate::Whole);
    EXPECT_EQ(second.codes, U"\u00C3\u00A9\r\n\u00E9\r\n");
}

// Appending to the file, piece by piece, gives the memo the text that reading the whole file gives: lines continued
// across reads, a carriage return and its line feed split between two reads, a character cut off, a byte-order mark
// cut off, a zero byte.
TEST(InputFile, ReaderAppendsWhatReadingWholeGives) {
    using namespace std::string_literals;
    const std::vector<std::vector<std::string>> cases = {
        {"ab", "c", "\r\nde", "f\n"},
        {"a\r", "\nb\r", "\r", "\n", "\n\r", "c"},
        {"\xC3", "\xA9t\xE2", "\x82", "\xAC\n"},
        {"\xEF\xBB", "\xBF", "h\xC3\xA9", "\n"},
        {"plain", " \xEF\xBB\xBF", "x"},
        {"caf\xE9", "\n\xC3\xA9"},
        {"ab\r", "\0c"s, "d\n"},
        {"", "", "a", ""},
    };
    for (const auto& pieces : cases) {
        TransceiverFixture f;
        transceiver::InputFileReader reader;
        toolkit::CodeText memo;
        std::string bytes;
        f.writeInput("");
        EXPECT_EQ(reader.read(f.inputPath().string()).kind, MemoUpdate::Whole);
        for (const auto& piece : pieces) {
            SCOPED_TRACE(testing::PrintToString(bytes + piece));
            f.appendInput(piece);
            bytes += piece;
            const MemoUpdate update = reader.read(f.inputPath().string());
            EXPECT_NE(update.kind, MemoUpdate::Whole) << "only the first read is whole";
            memo = applied(memo, update);
            EXPECT_EQ(memo, transceiver::memoTextFromLines(transceiver::linesFromBytes(bytes)));
            EXPECT_EQ(reader.bytesRead(), std::min<std::size_t>(bytes.size() - piece.size(), 64) + piece.size());
        }
    }
}

// A poll of a file that did not change reads only its last 64 bytes back; one that grew reads them and what was
// appended; a rewritten or replaced one is read whole.
TEST(InputFile, ReaderReadsOnlyWhatChanged) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    const std::string start(100'000, 'e');
    f.writeInput(start);
    transceiver::InputFileReader reader;
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Whole);
    EXPECT_EQ(reader.bytesRead(), start.size());
    struct Step {
        const char* name;
        std::function<void()> change;
        MemoUpdate::Kind kind;
        std::uint64_t bytesRead;
        toolkit::CodeText codes;
    };
    const auto sameSize = [&](std::string bytes) {
        return [&f, bytes] {
            const auto modified = std::filesystem::last_write_time(f.inputPath());
            f.writeInput(bytes);
            std::filesystem::last_write_time(f.inputPath(), modified + std::chrono::seconds(1));
        };
    };
    // Rewritten in place at the same size with its modification time set back, as `cp -p` or `rsync -t` leave it. The
    // change time comes from the kernel's clock, which may tick only every few milliseconds: the rewrite is repeated
    // until the change time has moved, as it has for a writer a poll after the last read.
    const auto sameSizeTimeRestored = [&](std::string bytes) {
        return [&f, bytes] {
            struct stat before {};
            struct stat after {};
            ASSERT_EQ(::stat(f.inputPath().c_str(), &before), 0);
            do {
                f.writeInput(bytes);
                const timespec times[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, f.inputPath().c_str(), times, 0), 0);
                ASSERT_EQ(::stat(f.inputPath().c_str(), &after), 0);
            } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
            ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            ASSERT_EQ(after.st_size, before.st_size);
        };
    };
    const std::vector<Step> steps = {
        {"unchanged", [] {}, MemoUpdate::Unchanged, 64, U""},
        {"1000 bytes appended", [&] { f.appendInput(std::string(1000, 't')); }, MemoUpdate::Append, 64 + 1000,
         std::u32string(1000, U't') + U"\r\n"},
        {"unchanged again", [] {}, MemoUpdate::Unchanged, 64, U""},
        {"the same size, the last byte rewritten", sameSize(start + std::string(999, 't') + "a"), MemoUpdate::Whole,
         101'000, U""},
        {"the same size, the first byte rewritten", sameSize("t" + start.substr(1) + std::string(999, 't') + "a"),
         MemoUpdate::Whole, 101'000, U""},
        {"the same size, the last byte rewritten, the time restored",
         sameSizeTimeRestored("t" + start.substr(1) + std::string(999, 't') + "b"), MemoUpdate::Whole, 101'000, U""},
        {"unchanged after that", [] {}, MemoUpdate::Unchanged, 64, U""},
        {"the same size, only the first byte rewritten, the time restored",
         sameSizeTimeRestored(start + std::string(999, 't') + "b"), MemoUpdate::Whole, 101'000, U""},
        {"grown, with its end rewritten", [&] { f.writeInput(start + "x" + std::string(1000, 't')); },
         MemoUpdate::Whole, 64 + 101'001, U""},
        {"replaced by rename, grown", [&] { f.renameOverInput(start + "x" + std::string(1010, 't')); },
         MemoUpdate::Whole, 101'011, U""},
        {"truncated", [&] { f.writeInput("ab"); }, MemoUpdate::Whole, 2, U"ab\r\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const MemoUpdate update = reader.read(path);
        EXPECT_EQ(update.kind, step.kind);
        EXPECT_EQ(reader.bytesRead(), step.bytesRead);
        if (!step.codes.empty()) {
            EXPECT_EQ(update.codes, step.codes);
        }
    }
}

// The message for a file that would give the memo `count` codes.
std::string tooBigMessage(const std::string& path, const char* count) {
    return "The file \"" + path + "\" would give the memo " + count +
           " characters (a line break is two); it holds at most 8,000,000";
}

// A file that would give the memo more than the bound is refused, once while it only grows; the reader keeps what it
// read.
TEST(InputFile, ReaderRefusesATooBigFileOnce) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    f.writeInput("abc\n");
    transceiver::InputFileReader reader;
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Whole);
    f.appendInput(std::string(12'300'000 - 4, 'e'));
    try {
        reader.read(path);
        ADD_FAILURE() << "read";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(error.what(), tooBigMessage(path, "12,300,003"));
    }
    f.appendInput("more");
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Unchanged) << "still too big and only grown: refused already";
    EXPECT_EQ(reader.bytesRead(), 0u);
    f.renameOverInput(std::string(9'000'000, 'e'));
    EXPECT_THROW(reader.read(path), toolkit::Error) << "another file, too big as well";
    f.writeInput("abc\nde");
    const MemoUpdate update = reader.read(path);
    EXPECT_EQ(update.kind, MemoUpdate::Whole);
    EXPECT_EQ(update.codes, U"abc\r\nde\r\n");
    f.appendInput(std::string(toolkit::kMaxMemoCharacters - 9, 'e'));
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Append) << "the bound itself is allowed";
}

// Just over the bound, the two figures of the message differ: it never says the file holds what the memo can hold.
TEST(InputFile, TooBigMessageNamesTwoDifferentFigures) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    f.writeInput(std::string(8'000'001, 'e'));
    transceiver::InputFileReader reader;
    try {
        reader.read(path);
        ADD_FAILURE() << "read";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(error.what(), tooBigMessage(path, "8,000,003"));
    }
}

// The bound counts the codes the memo will hold, not the file's bytes: every line break is two (CR LF), the line the
// file leaves open gets one, and a character of several UTF-8 bytes is one. A growing file is counted whole.
TEST(InputFile, BoundCountsTheCodesTheMemoWillHold) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    struct Case {
        const char* name;
        std::string bytes;
        const char* refused;  // the count the message names; none when the file is taken
    };
    const std::vector<Case> cases = {
        {"7,990,000 line feeds", std::string(7'990'000, '\n'), "15,980,000"},
        {"4,000,001 CR LF pairs, each one break",
         [] {
             std::string text;
             for (int i = 0; i < 4'000'001; ++i) text += "\r\n";
             return text;
         }(),
         "8,000,002"},
        {"the bound, with the break the open line gets", std::string(7'999'998, 'e'), nullptr},
        {"one over", std::string(7'999'999, 'e'), "8,000,001"},
        {"9 MB of two-byte UTF-8 characters",
         [] {
             std::string text;
             for (int i = 0; i < 4'500'000; ++i) text += "\xC3\xA9";
             return text;
         }(),
         nullptr},
        {"text before a zero byte", "e\n" + std::string(1, '\0') + std::string(9'000'000, '\n'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.writeInput(c.bytes);
        transceiver::InputFileReader reader;
        if (c.refused != nullptr) {
            try {
                reader.read(path);
                ADD_FAILURE() << "read";
            } catch (const toolkit::Error& error) {
                EXPECT_EQ(error.what(), tooBigMessage(path, c.refused));
            }
        } else {
            const MemoUpdate update = reader.read(path);
            EXPECT_EQ(update.kind, MemoUpdate::Whole);
            EXPECT_LE(update.codes.size(), toolkit::kMaxMemoCharacters);
        }
    }

    // Grown past the bound: refused, counted whole; the reader keeps what it read, so a rewrite is read afresh.
    f.writeInput(std::string(7'999'990, 'e') + "\n");
    transceiver::InputFileReader reader;
    EXPECT_EQ(reader.read(path).codes.size(), 7'999'992u);
    f.appendInput("eeeeee\n");
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Append) << "the bound exactly";
    f.appendInput("e");
    try {
        reader.read(path);
        ADD_FAILURE() << "read";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(error.what(), tooBigMessage(path, "8,000,003"));
    }
    f.appendInput("\n");
    EXPECT_EQ(reader.read(path).kind, MemoUpdate::Unchanged) << "refused already";
    f.writeInput("ab");
    EXPECT_EQ(reader.read(path).codes, U"ab\r\n");
}

// A file too big for any text it holds to fit is refused unread: 4 bytes make at least one code.
TEST(InputFile, FileOfMoreThanFourBytesACodeIsRefusedUnread) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    f.writeInput("e");
    std::filesystem::resize_file(f.inputPath(), 4 * toolkit::kMaxMemoCharacters + 1);
    transceiver::InputFileReader reader;
    try {
        reader.read(path);
        ADD_FAILURE() << "read";
    } catch (const toolkit::Error& error) {
        EXPECT_EQ(error.what(),
                  "The file \"" + path + "\" is 32 MB, too big for a memo of at most 8,000,000 characters");
    }
    EXPECT_EQ(reader.bytesRead(), 0u);
}

// In another language each refusal is one text to translate, the path and the system's reason filled in, the sizes
// written as the language writes numbers.
TEST(InputFile, RefusalsAreTranslatedWhole) {
    TransceiverFixture f;
    const std::string path = f.inputPath().string();
    std::vector<std::string> asked;
    const auto refusal = [&](const std::function<void()>& read) -> std::string {
        testing_support::MarkedTranslation translation;
        try {
            read();
        } catch (const toolkit::Error& error) {
            asked.insert(asked.end(), translation.asked.begin(), translation.asked.end());
            return error.what();
        }
        return "read";
    };
    EXPECT_EQ(refusal([&] { transceiver::readInputFile(path); }),
              "<Cannot open file \"" + path + "\". No such file or directory>");

    f.writeInput(std::string(toolkit::kMaxMemoCharacters + 1, 'e'));
    transceiver::InputFileReader reader;
    EXPECT_EQ(refusal([&] { reader.read(path); }),
              "<<The file \"" + path +
                  "\"> would give the memo 8.000.003 characters (a line break is two); it holds at most 8.000.000>");

    std::filesystem::resize_file(f.inputPath(), 4 * toolkit::kMaxMemoCharacters + 1);
    EXPECT_EQ(refusal([&] { transceiver::InputFileReader().read(path); }),
              "<The file \"" + path + "\" is 32 MB, too big for a memo of at most 8.000.000 characters>");
    for (const std::string& context : asked)
        EXPECT_TRUE(context.starts_with("transceiver|") || context.starts_with("toolkit|")) << context;
}

class UnreadableFile : public ::testing::Test, public TransceiverFixture {};

// A poll that cannot read the file reports it, once for the same cause and path, and every poll tries again; the memo
// and the kick timer are left alone, and a new file name takes effect at the next poll.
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
        EXPECT_EQ(errors.size(), 1u) << "not told again";
        EXPECT_TRUE(transceiver.pollTimer().enabled());

        view.fileName = inputPath().string();
        scheduler.advance(5000);
        EXPECT_EQ(host.memo, U"e\r\n");
        EXPECT_EQ(errors.size(), 1u);
        transceiver.stop();
        host.memo = U" \r\n";
    }
}

}  // namespace
