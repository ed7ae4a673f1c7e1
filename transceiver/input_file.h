// The transceiver's input file: reading it whole and splitting it into lines.
//
// Lines end at a carriage return and line feed pair, a lone carriage return or a lone line feed (a line feed followed
// by a carriage return ends two lines, with an empty line between); a final line break adds no empty line; the first
// zero byte ends the text; an empty file has no lines.
//
// Bytes that are valid UTF-8 holding at least one multi-byte sequence, or that begin with a UTF-8 byte-order mark
// (which is skipped), are read as UTF-8; any other bytes are Windows-1252, one code per byte. A character that
// Windows-1252 cannot represent keeps a code above 255.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

namespace transceiver {

using Lines = std::vector<toolkit::CodeText>;

// The codes of the file's bytes, up to the first zero byte, decoded as described above. After a byte-order mark,
// a byte that does not form valid UTF-8 becomes U+FFFD.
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

// readInputFile() then linesFromBytes().
Lines loadInputFile(const std::string& path);

}  // namespace transceiver
