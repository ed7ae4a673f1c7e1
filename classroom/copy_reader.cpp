/*
 * Feeds lamp edges to the keying decoder and gathers the events it yields into text, which grows
 * with each reading until cleared.
 */
#include "classroom/copy_reader.h"

#include "toolkit/utf8.h"

namespace classroom {

void CopyReader::edge(bool lit, toolkit::Millis at) {
    if (lit)
        m_decoder.keyDown(at);
    else
        m_decoder.keyUp(at);
}

std::string CopyReader::text(toolkit::Millis now) {
    m_decoder.advance(now);
    for (const keying::Event& event : m_decoder.takeEvents()) {
        if (event.kind == keying::EventKind::Character && event.code != 0)
            m_text += event.code;
        else if (event.kind == keying::EventKind::Character)
            m_text += U'?';
        else if (event.kind == keying::EventKind::WordEnd)
            m_text += U' ';
    }
    // Trailing spaces come off a copy; m_text keeps them, so the next word read still stands apart
    // from the last.
    std::u32string trimmed = m_text;
    while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
    return toolkit::utf8FromCodes(trimmed);
}

void CopyReader::clear(double dotMs) {
    m_decoder = keying::Decoder(dotMs);
    m_text.clear();
}

}  // namespace classroom
