// The messages an exchange sends: a built-in set of ship-to-ship texts, or the learner's own file, one message a line.
//
// A message is kept as the lamp sends it: lowercase, words one space apart. A line is used when it is not empty, holds
// at most kMaxMessageCharacters characters, every one of which the lamp has a pattern for, and none of its words is a
// procedure signal that would end or erase (AR, "+", EEEEEE...); other lines are counted as skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

namespace exchange {

inline constexpr std::size_t kMaxMessageFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxMessageCharacters = 160;

// Ten texts or so, each a few words: requests, courses, positions, weather.
const std::vector<toolkit::CodeText>& builtInMessages();

struct MessageList {
    std::vector<toolkit::CodeText> messages;
    std::size_t skipped = 0;  // lines with text that could not be used
};

// The messages of a file's bytes, read as the transceiver reads its file (UTF-8 or Windows-1252, any line break).
MessageList messagesFromBytes(std::string_view bytes);

// Reads the file at `path` (UTF-8, as typed). Only a regular file of at most kMaxMessageFileBytes is read, and opening
// never blocks; otherwise throws toolkit::Error with the reason.
MessageList readMessageFile(const std::string& path);

// The words of a message, in order.
std::vector<toolkit::CodeText> wordsOf(std::u32string_view message);

}  // namespace exchange
