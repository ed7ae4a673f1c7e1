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

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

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

// Reads the input file poll after poll, remembering what it read: a file that only grew since keeps the encoding it
// was read in (a UTF-8 file stays UTF-8 while it grows, a Windows-1252 one Windows-1252), while a rewritten file, or a
// file of another name, is judged afresh. So a poll in the middle of a write never changes the reading of what came
// before.
class InputFileReader {
public:
    // The lines of the file at `path`, read with readInputFile() (which may throw; the reader is then unchanged).
    Lines read(const std::string& path);

private:
    std::string m_path;
    std::string m_bytes;  // the text's bytes at the last read, up to the first zero byte
    FileEncoding m_encoding = FileEncoding::Undecided;
};

}  // namespace transceiver
