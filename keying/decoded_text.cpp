/*
 * Folds events, in the order they came, into one running text. Word ends and erases are handled in
 * apply() because their effect depends on what the text already holds.
 */
#include "keying/decoded_text.h"

namespace keying {

toolkit::CodeText shownAs(const Event& event) {
    // A stuck key's event keeps the default sign Unknown, so without this check it would add a
    // "*".
    if (event.kind != EventKind::Character) return {};
    switch (event.sign) {
        case Sign::Character:
            return toolkit::CodeText(1, event.code);
        case Sign::Prosign: {
            toolkit::CodeText name(1, U'<');
            name += toolkit::codesFromBytes(event.prosign);
            name += U'>';
            return name;
        }
        case Sign::Unknown:
            return toolkit::CodeText(1, kUnknownShownAs);
        case Sign::Erase:
            break;
    }
    return {};
}

void DecodedText::apply(const Event& event) {
    if (event.kind == EventKind::WordEnd) {
        // After an erase the text may already end in a space, or be empty; neither gets another.
        if (!m_text.empty() && m_text.back() != ' ') m_text += ' ';
    } else if (event.kind == EventKind::Character && event.sign == Sign::Erase) {
        // The word being keyed, or else the last one, and the space that ended it.
        if (!m_text.empty() && m_text.back() == ' ') m_text.pop_back();
        // "cq de " is now "cq de" and becomes "cq ", ready for the word keyed again.
        const auto space = m_text.find_last_of(U' ');
        m_text.erase(space == toolkit::CodeText::npos ? 0 : space + 1);
    } else {
        m_text += shownAs(event);
    }
}

void DecodedText::apply(const std::vector<Event>& events) {
    for (const Event& event : events) apply(event);
}

toolkit::CodeText DecodedText::text() const {
    if (!m_text.empty() && m_text.back() == ' ') return m_text.substr(0, m_text.size() - 1);
    return m_text;
}

}  // namespace keying
