#include "ui/memo_codes.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "toolkit/memory.h"

namespace ui {

namespace {

constexpr std::size_t kAtOnce = 1 << 16;  // a text of up to this many codes goes into the document at once
constexpr int kPieceUnits = 1 << 14;      // UTF-16 units put into the document at a time while it fills
constexpr qint64 kStepBudget = 8;         // milliseconds of filling per turn of the event loop

// Calls `take(character, units)` for each character of `text`, where `units` is how many UTF-16 units (document
// positions) it spans: a surrogate pair is one character, and a surrogate without its partner reads as U+FFFD, as
// QString::toStdU32String() reads them.
template <typename Take>
void forEachCharacter(const QString& text, Take take) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar unit = text[i];
        if (!unit.isSurrogate()) {
            take(static_cast<char32_t>(unit.unicode()), 1);
            ++i;
        } else if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            take(QChar::surrogateToUcs4(unit, text[i + 1]), 2);
            i += 2;
        } else {
            take(static_cast<char32_t>(QChar::ReplacementCharacter), 1);
            ++i;
        }
    }
}

bool isCapital(toolkit::Code code) { return toolkit::lowerCode(code) != code; }

using toolkit::isLineBreak;

// What the document holds for a character of text given to it: a lone surrogate or a value beyond Unicode is U+FFFD.
char32_t storable(char32_t c) {
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? static_cast<char32_t>(QChar::ReplacementCharacter) : c;
}

}  // namespace

MemoCodes::MemoCodes(QPlainTextEdit& memo) : m_memo(memo), m_document(*memo.document()) {
    m_connection =
        QObject::connect(&m_document, &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) { contentsChanged(position, removed, added); });
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    QObject::connect(&m_fillTimer, &QTimer::timeout, [this] { fill(kStepBudget); });
}

MemoCodes::~MemoCodes() { QObject::disconnect(m_connection); }

void MemoCodes::contentsChanged(int position, int removed, int added) {
    if (m_ownEdit) return;
    // The text before `position` is as it was. A change just after the first half of a surrogate pair changes the
    // character the pair made, so its conversion starts with that half.
    if (position > 0 && m_document.characterAt(position - 1).isHighSurrogate()) --position;
    if (m_filling) {
        fillingInterrupted(position);
        return;
    }
    m_reportedGrowth += added - removed;
    m_changedFrom = std::min(m_changedFrom, position);
}

const toolkit::CodeText& MemoCodes::codes() {
    if (m_filling) return m_codes;
    // Positions count the document's characters and one for its implicit end after the last block.
    const int length = m_document.characterCount() - 1;
    if (m_changedFrom == kUnchanged && length == m_convertedLength) return m_codes;
    // A change the document did not report (one made while it was reporting another) shows as a length the reported
    // changes do not add up to: convert afresh. The counts of a change at position 0 (clearing, replacing the whole
    // text) need not add up, but then everything is converted anyway.
    const bool unreported = m_changedFrom > 0 && length != m_convertedLength + m_reportedGrowth;
    const int from = unreported ? 0 : std::min({m_changedFrom, m_convertedLength, length});
    truncate(from);
    convertFrom(from, length);
    m_convertedLength = length;
    m_changedFrom = kUnchanged;
    m_reportedGrowth = 0;
    return m_codes;
}

void MemoCodes::truncate(int position) {
    const auto kept = std::upper_bound(m_shifts.begin(), m_shifts.end(), position,
                                       [](int at, const Shift& shift) { return at < shift.position; });
    m_shifts.erase(kept, m_shifts.end());
    const std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
    const auto size = static_cast<std::size_t>(position + offset);
    m_capitals -= std::count_if(m_codes.begin() + static_cast<std::ptrdiff_t>(size), m_codes.end(), isCapital);
    m_codes.resize(size);
}

int MemoCodes::take(int position, char32_t character, int units, bool literal) {
    const std::size_t before = m_codes.size();
    if (literal) {
        m_codes.push_back(toolkit::codeFromUnicode(character));
    } else {
        appendMemoCodes(character, m_codes);
    }
    m_capitals += std::count_if(m_codes.begin() + static_cast<std::ptrdiff_t>(before), m_codes.end(), isCapital);
    position += units;
    const auto produced = static_cast<std::int32_t>(m_codes.size() - before);
    if (produced != units) {
        const std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
        m_shifts.push_back({position, offset + produced - units});
    }
    return position;
}

void MemoCodes::convertFrom(int position, int end) {
    if (position >= end) return;
    const auto added = static_cast<std::size_t>(end - position);
    m_codes.reserve(m_codes.size() + added + added / 16);
    // Fragment by fragment, so a long text needs no second copy of itself and each stand-in's format is at hand.
    // `at` follows the characters taken; `position` stays where conversion began.
    int at = position;
    for (QTextBlock block = m_document.findBlock(position); block.isValid(); block = block.next()) {
        const int separator = block.position() + block.length() - 1;  // after the last block: the document's end
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            if (fragment.position() + fragment.length() <= position) continue;
            const QVariant stoodInFor = fragment.charFormat().property(kStoodInForProperty);
            forEachCharacter(fragment.text().mid(std::max(0, position - fragment.position())),
                             [&](char32_t c, int units) {
                                 if (c == kStandIn && stoodInFor.isValid()) {
                                     at = take(at, static_cast<char32_t>(stoodInFor.toUInt()), units, true);
                                 } else {
                                     at = take(at, c, units, false);
                                 }
                             });
        }
        if (separator >= end) break;
        // Blocks are separated by a paragraph separator in the document's raw text.
        at = take(at, QChar::ParagraphSeparator, 1, false);
    }
}

int MemoCodes::appendAsRead(int position, std::u32string_view text) {
    m_codes.reserve(m_codes.size() + text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The common case, a run of ASCII without line breaks: one code, one position each, as given.
        std::size_t end = i;
        while (end < text.size() && text[end] < 0x80 && !isLineBreak(text[end])) ++end;
        if (end > i) {
            const std::u32string_view run = text.substr(i, end - i);
            m_codes.append(run);
            m_capitals += std::count_if(run.begin(), run.end(), [](toolkit::Code c) { return c - 'A' < 26u; });
            position += static_cast<int>(run.size());
            i = end;
            if (i == text.size()) break;
        }
        const toolkit::Code code = text[i];
        const char32_t c = storable(toolkit::unicodeFromCode(code));
        if (isLineBreak(c)) {
            if (c == U'\r' && i + 1 < text.size() && toolkit::unicodeFromCode(text[i + 1]) == U'\n') ++i;
            position = take(position, QChar::ParagraphSeparator, 1, false);
        } else if (needsStandIn(c)) {
            position = take(position, c, 1, true);
        } else {
            position = take(position, c, c > 0xFFFF ? 2 : 1, false);
        }
    }
    return position;
}

bool MemoCodes::adoptAsRead(toolkit::CodeText& text) {
    std::vector<Shift> shifts;
    std::ptrdiff_t capitals = 0;
    int position = 0;
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++position) {
        const toolkit::Code code = text[i];
        if (code < 0x80 && !isLineBreak(code)) {
            capitals += code - 'A' < 26u;
            continue;
        }
        if (code == toolkit::kCarriageReturn && i + 1 < text.size() && text[i + 1] == toolkit::kLineFeed) {
            ++i;
            shifts.push_back({position + 1, ++offset});
            continue;
        }
        const char32_t c = storable(toolkit::unicodeFromCode(code));
        if (isLineBreak(c) || toolkit::codeFromUnicode(c) != code) return false;
        capitals += isCapital(code);
        if (c > 0xFFFF) shifts.push_back({++position + 1, --offset});
    }
    m_codes = std::move(text);
    m_shifts = std::move(shifts);
    m_capitals = capitals;
    return true;
}

MemoCodes::Place MemoCodes::placeOf(std::size_t index) const {
    // An index between the CR and the LF of a line break falls in the line break.
    const auto next = std::upper_bound(m_shifts.begin(), m_shifts.end(), index, [](std::size_t at, const Shift& shift) {
        return static_cast<std::ptrdiff_t>(at) < shift.position + shift.offset;
    });
    const std::int32_t offset = next == m_shifts.begin() ? 0 : std::prev(next)->offset;
    int position = static_cast<int>(static_cast<std::ptrdiff_t>(index) - offset);
    if (next != m_shifts.end() && position >= next->position) position = next->position - 1;
    return {position, static_cast<std::size_t>(position + offset)};
}

void MemoCodes::dropDocumentFrom(Place place) {
    if (m_filling && place.start >= m_filledCodes) return;  // the document has not taken that far yet
    m_ownEdit = true;
    if (place.position == 0) {
        m_memo.clear();  // as a new text: no history, the caret at the start
        m_caretToStart = true;
    } else {
        QTextCursor cursor(&m_document);
        cursor.setPosition(place.position);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const bool undoRedo = m_document.isUndoRedoEnabled();
        m_document.setUndoRedoEnabled(false);
        cursor.removeSelectedText();
        m_document.setUndoRedoEnabled(undoRedo);
    }
    m_ownEdit = false;
    m_filledCodes = place.start;
}

void MemoCodes::fillDocument() {
    if (m_filledCodes >= m_codes.size()) {
        endFilling();
    } else if (!m_filling && m_codes.size() - m_filledCodes <= kAtOnce) {
        fill(std::numeric_limits<qint64>::max());
    } else {
        if (!m_filling) {
            m_filling = true;
            m_wasReadOnly = m_memo.isReadOnly();
            m_memo.setReadOnly(true);
        }
        m_fillTimer.start();
    }
}

void MemoCodes::replaceFrom(std::size_t index, toolkit::CodeText tail) {
    codes();
    index = std::min(index, m_codes.size());
    const Place place = placeOf(index);
    const toolkit::CodeText begun(m_codes.begin() + static_cast<std::ptrdiff_t>(place.start),
                                  m_codes.begin() + static_cast<std::ptrdiff_t>(index));
    // The document drops what it holds from the place on; the codes take the new text at once.
    dropDocumentFrom(place);
    truncate(place.position);
    if (!begun.empty()) {
        appendAsRead(place.position, begun + tail);
    } else if (!m_codes.empty() || !adoptAsRead(tail)) {
        appendAsRead(place.position, tail);
    }
    fillDocument();
}

void MemoCodes::lowercase() {
    codes();
    if (m_capitals == 0) return;
    // In place: a capital and its lowercase letter are one code and one position each.
    const auto first = std::find_if(m_codes.begin(), m_codes.end(), isCapital);
    const Place place = placeOf(static_cast<std::size_t>(first - m_codes.begin()));
    std::transform(first, m_codes.end(), first, [](toolkit::Code c) -> toolkit::Code {
        if (c < 0x80) return c - 'A' < 26u ? c + 32 : c;  // ASCII, most of any text, without a call
        return toolkit::lowerCode(c);
    });
    m_capitals = 0;
    dropDocumentFrom(place);
    fillDocument();
}

void MemoCodes::fill(qint64 budget) {
    QElapsedTimer clock;
    clock.start();
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat plainFormat;
    const bool undoRedo = m_document.isUndoRedoEnabled();
    m_document.setUndoRedoEnabled(false);  // text the program puts in is not the user's to undo
    m_ownEdit = true;
    QString piece;
    piece.reserve(kPieceUnits + 2);
    while (m_filledCodes < m_codes.size() && clock.elapsed() < budget) {
        piece.clear();
        std::size_t at = m_filledCodes;
        for (; at < m_codes.size() && piece.size() < kPieceUnits; ++at) {
            const char32_t c = toolkit::unicodeFromCode(m_codes[at]);
            if (c == U'\r') {
                piece += QLatin1Char('\n');
                ++at;  // the LF that follows every CR in the codes
            } else if (needsStandIn(c)) {
                if (!piece.isEmpty()) cursor.insertText(piece, plainFormat);
                piece.clear();
                QTextCharFormat standIn;
                standIn.setProperty(kStoodInForProperty, static_cast<uint>(c));
                cursor.insertText(QString(QChar(kStandIn)), standIn);
            } else if (c > 0xFFFF) {
                piece += QChar(QChar::highSurrogate(c));
                piece += QChar(QChar::lowSurrogate(c));
            } else {
                piece += QChar(static_cast<char16_t>(c));
            }
        }
        if (!piece.isEmpty()) cursor.insertText(piece, plainFormat);
        m_filledCodes = at;
    }
    m_ownEdit = false;
    m_document.setUndoRedoEnabled(undoRedo);
    if (m_filledCodes < m_codes.size()) {
        m_fillTimer.start();
    } else {
        endFilling();
    }
}

void MemoCodes::endFilling() {
    m_fillTimer.stop();
    if (std::exchange(m_filling, false)) {
        m_memo.setReadOnly(m_wasReadOnly);
        // A long text leaves the allocator holding the memory of the copies it went through.
        toolkit::releaseFreeMemory();
    }
    m_filledCodes = m_codes.size();
    m_convertedLength = m_document.characterCount() - 1;
    m_changedFrom = kUnchanged;
    m_reportedGrowth = 0;
    if (std::exchange(m_caretToStart, false)) m_memo.moveCursor(QTextCursor::Start);
}

void MemoCodes::fillingInterrupted(int position) {
    m_fillTimer.stop();
    m_filling = false;
    m_caretToStart = false;
    m_memo.setReadOnly(m_wasReadOnly);
    // The codes hold the document's text before the change up to `position`; from there it is converted at the next
    // read, as after any edit.
    truncate(position);
    m_convertedLength = position;
    m_changedFrom = position;
    m_reportedGrowth = m_document.characterCount() - 1 - position;
}

}  // namespace ui
