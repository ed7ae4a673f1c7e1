// The transceiver's input file: reading it whole and splitting it into lines.
//
// Lines end at a carriage return and line feed pair, a lone carriage return or a lone line feed (a line feed followed
// by a carriage return ends two lines, with an empty line between); a final line break adds no empty line; the first
// zero byte ends the text; an empty file has no lines.
//
// Bytes that are valid UTF-8 holding at least one multi-byte sequence, or that begin with a UTF-8 byte-order mark
// (which is skipped), are read as UTF-8; any other bytes are Windows-1252, one code per byte. A character that
// Windows-1252 cannot represent keeps a code above 255. A UTF-8 sequence cut off by the end of the file is text not
// yet written: it is left out, and the bytes before it decide.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/cp1252.h"
#include "toolkit/text_size.h"

namespace transceiver {

using Lines = std::vector<toolkit::CodeText>;

// The codes of the file's bytes read for the first time, up to the first zero byte, decoded as described above. In a
// file read as UTF-8, a byte that does not form valid UTF-8 becomes U+FFFD.
toolkit::CodeText decodeFileText(std::string_view bytes);

// The file's bytes as lines.
Lines linesFromBytes(std::string_view bytes);

// The memo's text for `lines`: every line followed by a carriage return and line feed; empty when there are none.
toolkit::CodeText memoTextFromLines(const Lines& lines);

// Reads the file at `path`, used exactly as typed (UTF-8). Only a regular file is read, and opening never blocks.
// Throws toolkit::Error("Cannot open file \"<absolute path>\". <system error text>") when it cannot be read: the
// system's own text for a missing file or a failed read, "Is a directory" (EISDIR) for a directory, and
// "Operation not supported" (ENOTSUP) for a FIFO, socket or device.
std::string readInputFile(const std::string& path);

enum class FileEncoding {
    Undecided,  // plain ASCII so far, perhaps followed by a cut-off sequence: both readings agree
    Utf8,
    Windows1252,
};

// The most bytes the transceiver reads: a bigger input file is refused unread, as its text could not fit the memo
// (a character takes at most 4 bytes). A file that is read is refused whole when it would give the memo more than
// toolkit::kMaxMemoCharacters codes.
inline constexpr std::uint64_t kMaxFileBytes = 4 * toolkit::kMaxMemoCharacters;

// What a poll changes in the memo's text, as the reader gave it so far.
struct MemoUpdate {
    enum Kind {
        Unchanged,  // the file holds nothing new
        Whole,      // the file is read afresh: `codes` is the memo's whole text
        Append,     // the file only grew: the first `keep` codes stay and `codes` follow them
    };
    Kind kind = Unchanged;
    std::size_t keep = 0;
    toolkit::CodeText codes;
};

// Reads the input file poll after poll, reading only what was appended since the last read. It remembers the file's
// identity (device and inode), size, modification and change times, and its last bytes: the file only grew when it is
// the same file at the same name, not shorter, and its old last bytes read back the same (and, at an unchanged size,
// both its times are unchanged). A file that only grew keeps the encoding it was read in (a UTF-8 file stays UTF-8
// while it grows, a Windows-1252 one Windows-1252) and a UTF-8 sequence cut off at its end waits for its last byte
// (in a file read as plain ASCII so far, only until two reads in a row find the file unchanged: it is then
// Windows-1252); a rewritten file, or a file of another name, is read whole and judged afresh. So a poll in the middle
// of a write never changes the reading of what came before. The file's bytes are not kept: only its last few.
//
// A file whose text would give the memo more than toolkit::kMaxMemoCharacters codes (every line break two, the line
// it leaves open ended by one, a file that grew counted whole) is refused with toolkit::Error("The file
// \"<absolute path>\" would give the memo 12,300,002 characters (a line break is two); it holds at most 8,000,000"),
// and the reader is left as it was; one bigger than kMaxFileBytes is refused before anything is read, with
// toolkit::Error("The file \"<absolute path>\" is 40.1 MB, too big for a memo of at most 8,000,000 characters").
// While the same file stays too big and only grows, later reads report nothing new instead of refusing it again.
class InputFileReader {
public:
    // The change to the memo's text for the file at `path`. Throws as readInputFile() does when the file cannot be
    // read; the reader is then unchanged.
    MemoUpdate read(const std::string& path);

    // The bytes the last read() took from the file, refused or not.
    std::uint64_t bytesRead() const { return m_bytesRead; }

private:
    struct Identity {
        std::string path;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    // The codes of `bytes`, which follow those read before, as memo text after the first `keep` codes. `count` is
    // set to how many they are; when that is more than `room`, the codes given are not all of them.
    toolkit::CodeText memoCodes(std::string bytes, bool atStart, std::uint64_t room, std::uint64_t& count);
    // Counts a read that found the file unchanged. True when a sequence cut off at the end of a file read as plain
    // ASCII so far has now waited two such reads: the file is then Windows-1252, those bytes too (docs/behaviour.md).
    bool cutOffEndSettled();

    std::optional<Identity> m_identity;  // of the file read last; none before the first read
    std::uint64_t m_size = 0;            // the bytes read so far
    std::int64_t m_modified = 0;         // nanoseconds
    std::int64_t m_changed = 0;          // the inode's change time, nanoseconds
    std::string m_lastBytes;             // the last bytes read, at most 64
    FileEncoding m_encoding = FileEncoding::Undecided;
    std::string m_pending;                                        // a UTF-8 sequence cut off at the end so far
    int m_unchangedPolls = 0;                                     // reads in a row that found the file unchanged
    bool m_ended = false;                                         // a zero byte ended the text
    bool m_lineOpen = false;                                      // the text read so far ends inside a line
    bool m_afterReturn = false;                                   // the text read so far ends with a carriage return
    std::size_t m_delivered = 0;                                  // the codes of the memo's text as read so far
    std::optional<std::pair<Identity, std::uint64_t>> m_refused;  // a file refused as too big, and its size then
    std::uint64_t m_bytesRead = 0;
};

}  // namespace transceiver
