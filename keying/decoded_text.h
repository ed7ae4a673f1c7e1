// The text a keying reads as, built from the decoder's events as they come: each character, a space at each word
// end, and the erase signal taking back the word being keyed, or the last word when none is.
#pragma once

#include <vector>

#include "keying/decoder.h"
#include "toolkit/cp1252.h"

namespace keying {

// A pattern that is not Morse, shown and checked as the copy check's unknown sign.
inline constexpr toolkit::Code kUnknownShownAs = '*';

class DecodedText {
public:
    void apply(const Event& event);
    void apply(const std::vector<Event>& events);

    // Codes, as the engine's table keys them; a prosign without a character of its own is its name in angle brackets
    // ("<SK>"). No space at either end.
    toolkit::CodeText text() const;

private:
    toolkit::CodeText m_text;  // with the space of the last word end, if one came
};

// What `event` adds to the text: its character, "<SK>", or kUnknownShownAs; nothing for an erase or a word end.
toolkit::CodeText shownAs(const Event& event);

}  // namespace keying
