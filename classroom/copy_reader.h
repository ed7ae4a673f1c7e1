// A station that copies by itself: the lamp's edges as it showed them read as Morse by the keying decoder, as a
// learner reads the lamp. The headless stations copy with it, so a class on one machine checks the whole way from the
// instructor's text to each student's copy.
#pragma once

#include <string>

#include "keying/decoder.h"
#include "toolkit/timer.h"

namespace classroom {

class CopyReader {
public:
    // Reads from a dot of `dotMs` (the instructor's speed).
    explicit CopyReader(double dotMs) : m_decoder(dotMs) {}

    void edge(bool lit, toolkit::Millis at);
    // Everything read up to `now`, a word ended when the lamp has been dark long enough; UTF-8, lowercase.
    std::string text(toolkit::Millis now);
    void clear(double dotMs);

private:
    keying::Decoder m_decoder;
    std::u32string m_text;
};

}  // namespace classroom
