// The record keeps its texts as UTF-8: these convert between it and the program's character codes.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/cp1252.h"

namespace record {

std::string utf8FromCodes(std::u32string_view codes);
// Bytes that do not form valid UTF-8 become U+FFFD.
toolkit::CodeText codesFromUtf8(std::string_view bytes);

}  // namespace record
