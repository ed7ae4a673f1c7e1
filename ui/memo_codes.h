// The memo's text as the engine reads it, kept beside the memo's document.
//
// The codes are brought up to date when they are read, from the first document position any change touched since
// the last read: the document's change notifications only lower that mark. So reading an unchanged memo costs
// nothing, text added at the end costs what was added, and any other edit costs the text from the edit to the end,
// once, at the next read.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QTextFormat>
#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/cp1252.h"

class QTextDocument;

namespace ui {

// Characters that the memo's document cannot hold as themselves: it makes paragraph breaks of U+2029 and of its frame
// markers U+FDD0 and U+FDD1, and U+2028 is what Shift+Enter types, a line break. Text given to the memo (a loaded
// file) holds them as characters, so the memo shows each as a stand-in whose format keeps the character.
inline constexpr char32_t kStandIn = 0xFFFD;
inline constexpr int kStoodInForProperty = QTextFormat::UserProperty;

inline bool needsStandIn(char32_t c) {
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1;
}

// The codes one character of the memo's document reads as, appended to `codes`. The document keeps its line breaks
// as paragraph separators (between blocks) and line separators (Shift+Enter); the engine sees CR LF. A no-break
// space stays as typed (the document's raw text keeps it, where its plain text would make it a space).
inline void appendMemoCodes(char32_t character, toolkit::CodeText& codes) {
    if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator || character == U'\n') {
        codes.push_back(toolkit::kCarriageReturn);
        codes.push_back(toolkit::kLineFeed);
    } else {
        codes.push_back(toolkit::codeFromUnicode(character));
    }
}

class MemoCodes {
public:
    explicit MemoCodes(QTextDocument& document);
    ~MemoCodes();
    MemoCodes(const MemoCodes&) = delete;
    MemoCodes& operator=(const MemoCodes&) = delete;

    // The document's text as codes, brought up to date first. The reference holds until the document next changes.
    const toolkit::CodeText& codes();
    // True when lowercasing would change the codes (toolkit::lowerCode), brought up to date first.
    bool hasCapitals() {
        codes();
        return m_capitals > 0;
    }

private:
    static constexpr int kUnchanged = std::numeric_limits<int>::max();

    // Where a character that is not one code ends, and from there on the code index minus the document position.
    struct Shift {
        int position;
        std::int32_t offset;
    };

    void contentsChanged(int position, int removed, int added);
    // Drops the codes of the document positions from `position` on.
    void truncate(int position);
    void convertFrom(int position, int end);

    QTextDocument& m_document;
    QMetaObject::Connection m_connection;
    toolkit::CodeText m_codes;
    std::vector<Shift> m_shifts;    // in order of position: line breaks (one position, two codes), surrogate pairs
    int m_convertedLength = 0;      // the document's length, in positions, when the codes were last brought up to date
    int m_changedFrom = 0;          // the first position changed since then, kUnchanged when none
    int m_reportedGrowth = 0;       // characters added less those removed, by the changes reported since then
    std::ptrdiff_t m_capitals = 0;  // codes that lowercasing changes
};

}  // namespace ui
