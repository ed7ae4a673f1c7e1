// The memo's text as the engine reads it, kept beside the memo's document.
//
// The codes are brought up to date when they are read, from the first document position any change touched since
// the last read: the document's change notifications only lower that mark. So reading an unchanged memo costs
// nothing, text added at the end costs what was added, and any other edit costs the text from the edit to the end,
// once, at the next read.
//
// Text the program puts into the memo (a poll, a drill, Start's lowercasing) goes the other way: replaceFrom() sets
// the codes at once, and the document takes the text from the first changed character on. A long text goes into the
// document a piece at a time from the event loop, so the window keeps answering while it fills; the memo is read-only
// meanwhile, and codes() already gives the whole new text.
//
// The document is kept only for texts it handles well (fitsEditor): its cost grows with the lines (a block of about
// 125 bytes each, and a fraction of a microsecond each to remove), with the characters (converted again after an
// edit near the start) and, faster than linearly, with the length of a line (laid out whole at every change). Text the
// program puts into the memo, or a paste, that makes it hold more goes to the memo's read-only view instead
// (ui::MemoView, shown by MemoEdit over the editor), which lays out only the rows it shows: the document is emptied,
// the codes are the memo's text, and changes go straight to them. The view stays until the program puts in a text
// that fits the editor again (Delete puts in an empty one), or the document is changed from outside: then the
// document is the memo's text again.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QTextFormat>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

class QTextDocument;

namespace ui {

class MemoEdit;

// The most the memo's editor is given by the program: characters (a line break counts as one), lines, and the
// characters of one line. A text beyond any of them is shown by the read-only view.
inline constexpr std::size_t kEditorCharacters = 1'000'000;
inline constexpr std::size_t kEditorLines = 20'000;
inline constexpr std::size_t kEditorLineLength = 10'000;

// The characters, lines and longest line of memo codes (a CR LF is one character and ends a line), counted piece by
// piece as add() is given them in order.
struct TextShape {
    std::size_t characters = 0;
    std::size_t lines = 1;
    std::size_t longestLine = 0;
    std::size_t lineLength = 0;  // of the last line so far

    void add(std::u32string_view codes);
    bool fitsEditor() const {
        return characters <= kEditorCharacters && lines <= kEditorLines && longestLine <= kEditorLineLength;
    }
};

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
    explicit MemoCodes(MemoEdit& memo);
    ~MemoCodes();
    MemoCodes(const MemoCodes&) = delete;
    MemoCodes& operator=(const MemoCodes&) = delete;

    // The document's text as codes, brought up to date first; while the document fills, the text it is taking. The
    // reference holds until the text next changes.
    const toolkit::CodeText& codes();
    // True when lowercasing would change the codes (toolkit::lowerCode), brought up to date first.
    bool hasCapitals() {
        codes();
        return m_capitals > 0;
    }

    // The memo's text becomes its first `index` codes followed by `tail`. A CR LF pair, a lone CR and a lone LF each
    // become one line break (CR LF in the codes); a character the document cannot hold becomes a stand-in. The
    // document keeps what comes before the first changed character, with the caret and the undo history; a text that
    // replaces the whole memo leaves the caret at its start and no history, as a new text would.
    void replaceFrom(std::size_t index, toolkit::CodeText tail);
    // Lowercases the text (toolkit::lowerCode) from its first capital on, as replaceFrom() would with the lowercased
    // text, without a copy of it.
    void lowercase();
    // The document is still taking text that replaceFrom() or lowercase() gave it.
    bool filling() const { return m_filling; }
    // The index just after the last code that is not a line break (0 when there is none), brought up to date first;
    // found once after each change, so a text of millions of line breaks is read through once, not at every step.
    std::size_t contentEnd();
    // The memo shows its codes in the read-only view; the document is empty.
    bool viewing() const { return m_viewing; }
    // Called with the memo's text as it stands just before a paste goes into the view in its place: the document's
    // undo history goes with the editor, so only the caller can bring that text back.
    void setViewPasteListener(std::function<void(const toolkit::CodeText& replaced)> listener) {
        m_viewPasteListener = std::move(listener);
    }

private:
    static constexpr int kUnchanged = std::numeric_limits<int>::max();

    // Where a character that is not one code ends, and from there on the code index minus the document position.
    struct Shift {
        int position;
        std::int32_t offset;
    };

    // A document position and the code where the character there begins.
    struct Place {
        int position;
        std::size_t start;
    };

    void contentsChanged(int position, int removed, int added);
    // Where the character that code `index` belongs to begins.
    Place placeOf(std::size_t index) const;
    // The document drops what it holds from `place` on.
    void dropDocumentFrom(Place place);
    // The document takes the codes it does not hold yet: at once when they are few, else from the event loop.
    void fillDocument();
    // Drops the codes of the document positions from `position` on.
    void truncate(int position);
    // Drops the codes from index `index` on.
    void truncateCodes(std::size_t index);
    // The code index of document position `position`.
    std::size_t codeIndexOf(int position) const;
    void convertFrom(int position, int end);
    // The codes `text` reads as once the document holds it, appended from document position `position`; returns the
    // position after them.
    int appendAsRead(int position, std::u32string_view text);
    // Takes `text` after the codes held, without a copy of it, when the document will read it back as it stands
    // (every line break CR LF, every character the code it reads as) and it has room for the codes held in front of
    // it (a text a kept start was erased from has); otherwise returns false and leaves everything as it was.
    bool adoptAsRead(toolkit::CodeText& text);
    // The shifts of the codes from index `index` on, which the document holds from position `position` on; the shifts
    // before are kept.
    void shiftsFrom(std::size_t index, int position);
    // The codes that one character of the document reads as, appended from document position `position` where it
    // spans `units` positions; returns the position after it.
    int take(int position, char32_t character, int units, bool literal);

    // Puts the codes from m_filledCodes on into the document, a piece at a time, for at most `budget` milliseconds.
    void fill(qint64 budget);
    void endFilling();
    // A change made to the document by anything else while it fills: the codes keep what the document holds before
    // the change, and the text it did not take yet is dropped.
    void fillingInterrupted(int position);

    // The whole of the codes fits the memo's editor (kEditorCharacters and the others).
    bool fitsEditor() const;
    // The document is emptied and the view shows the codes.
    void enterView();
    // The view ends and the document takes the codes.
    void leaveView();
    // replaceFrom() while the view shows the codes.
    void replaceInView(std::size_t index, toolkit::CodeText tail);
    // A change made to the document by anything else while the view shows: the document's text is the memo's again.
    void viewInterrupted();
    // A paste or drop of `text` into the editor: true when the memo would not fit the editor with it, in which case
    // the text went in as replaceFrom() puts text in, and the view shows it.
    bool pasteIntoView(const QString& text);

    MemoEdit& m_memo;
    QTextDocument& m_document;
    QMetaObject::Connection m_connection;
    toolkit::CodeText m_codes;
    std::vector<Shift> m_shifts;    // in order of position: line breaks (one position, two codes), surrogate pairs;
                                    // none while viewing
    int m_convertedLength = 0;      // the document's length, in positions, when the codes were last brought up to date
    int m_changedFrom = 0;          // the first position changed since then, kUnchanged when none
    int m_reportedGrowth = 0;       // characters added less those removed, by the changes reported since then
    std::ptrdiff_t m_capitals = 0;  // codes that lowercasing changes
    std::ptrdiff_t m_breaks = 0;    // line breaks (CR LF) in the codes
    std::optional<std::size_t> m_contentEnd;  // contentEnd(), until the codes next change
    std::function<void(const toolkit::CodeText&)> m_viewPasteListener;

    bool m_ownEdit = false;         // the document is changing at replaceFrom()'s hand
    bool m_filling = false;         // the document has not taken all the codes yet
    bool m_viewing = false;         // the view shows the codes; the document is empty
    bool m_trackShifts = true;      // take() records shifts (not for the view, nor before the editor is chosen)
    bool m_wasReadOnly = false;     // the memo before it filled or the view showed
    bool m_caretToStart = false;    // the fill replaces the whole text: the caret goes to its start at the end
    std::size_t m_filledCodes = 0;  // while filling: the codes the document holds
    QTimer m_fillTimer;             // the next piece, from the event loop
};

}  // namespace ui
