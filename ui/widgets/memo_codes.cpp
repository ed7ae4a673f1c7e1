#include "ui/widgets/memo_codes.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "toolkit/memory.h"
#include "ui/widgets/memo_edit.h"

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

// The codes a paste of `text` makes in the editor: each of CR LF, a lone CR, a lone LF, U+2028, U+2029 and the
// frame markers U+FDD0 and U+FDD1 is a line break, as the document makes them.
toolkit::CodeText pastedCodes(const QString& text) {
    toolkit::CodeText codes;
    codes.reserve(static_cast<std::size_t>(text.size()));
    bool afterReturn = false;
    forEachCharacter(text, [&](char32_t c, int) {
        const bool pairedFeed = c == U'\n' && afterReturn;
        afterReturn = c == U'\r';
        if (pairedFeed) return;
        if (c == U'\r' || c == U'\n' || needsStandIn(c)) {
            codes.push_back(toolkit::kCarriageReturn);
            codes.push_back(toolkit::kLineFeed);
        } else {
            codes.push_back(toolkit::codeFromUnicode(c));
        }
    });
    return codes;
}

// The capitals and line breaks of `text` when it is plain ASCII with every line break a CR LF pair, as the document
// reads it back; nothing otherwise. Most texts are: the loop has no branch per code, so the compiler vectorizes it.
struct AsciiCounts {
    std::ptrdiff_t capitals = 0;
    std::ptrdiff_t breaks = 0;
};
std::optional<AsciiCounts> asciiAsRead(std::u32string_view text) {
    if (text.empty()) return AsciiCounts{};
    const toolkit::Code* codes = text.data();
    const std::size_t last = text.size() - 1;
    unsigned wide = 0;
    unsigned unpaired = codes[0] == toolkit::kLineFeed || codes[last] == toolkit::kCarriageReturn;
    std::ptrdiff_t capitals = 0;
    std::ptrdiff_t breaks = 0;
    for (std::size_t i = 0; i < last; ++i) {
        wide |= codes[i] >= 0x80;
        unpaired |= (codes[i] == toolkit::kCarriageReturn) != (codes[i + 1] == toolkit::kLineFeed);
        capitals += codes[i] - U'A' < 26u;
        breaks += codes[i + 1] == toolkit::kLineFeed;
    }
    wide |= codes[last] >= 0x80;
    capitals += codes[last] - U'A' < 26u;
    if (wide || unpaired) return std::nullopt;
    return AsciiCounts{capitals, breaks};
}

// True when every code of `codes` is below 0x80, without a branch per code.
bool allAscii(std::u32string_view codes) {
    unsigned wide = 0;
    for (const toolkit::Code code : codes) wide |= code >= 0x80;
    return wide == 0;
}

}  // namespace

void TextShape::add(std::u32string_view codes) {
    for (const toolkit::Code code : codes) {
        if (code == toolkit::kCarriageReturn) continue;  // the first half of a line break
        ++characters;
        if (code == toolkit::kLineFeed) {
            ++lines;
            lineLength = 0;
        } else {
            longestLine = std::max(longestLine, ++lineLength);
        }
    }
}

MemoCodes::MemoCodes(MemoEdit& memo) : m_memo(memo), m_document(*memo.document()) {
    m_connection =
        QObject::connect(&m_document, &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) { contentsChanged(position, removed, added); });
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    QObject::connect(&m_fillTimer, &QTimer::timeout, [this] { fill(kStepBudget); });
    m_memo.setPasteHandler([this](const QString& text) { return pasteIntoView(text); });
}

MemoCodes::~MemoCodes() {
    QObject::disconnect(m_connection);
    m_memo.setPasteHandler({});
    m_memo.showCodes(nullptr);
}

void MemoCodes::contentsChanged(int position, int removed, int added) {
    if (m_ownEdit) return;
    if (m_viewing) {
        viewInterrupted();
        position = 0;
    }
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
    if (m_filling || m_viewing) return m_codes;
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

std::size_t MemoCodes::contentEnd() {
    codes();
    if (!m_contentEnd) {
        const auto last =
            std::find_if(m_codes.rbegin(), m_codes.rend(), [](toolkit::Code c) { return !isLineBreak(c); });
        m_contentEnd = static_cast<std::size_t>(m_codes.rend() - last);
    }
    return *m_contentEnd;
}

void MemoCodes::truncate(int position) {
    const auto kept = std::upper_bound(m_shifts.begin(), m_shifts.end(), position,
                                       [](int at, const Shift& shift) { return at < shift.position; });
    m_shifts.erase(kept, m_shifts.end());
    const std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
    truncateCodes(static_cast<std::size_t>(position + offset));
}

void MemoCodes::truncateCodes(std::size_t index) {
    m_contentEnd.reset();  // every change of the codes comes through here
    const auto from = m_codes.begin() + static_cast<std::ptrdiff_t>(index);
    m_capitals -= std::count_if(from, m_codes.end(), isCapital);
    m_breaks -= std::count(from, m_codes.end(), toolkit::kLineFeed);
    m_codes.resize(index);
}

std::size_t MemoCodes::codeIndexOf(int position) const {
    const auto next = std::upper_bound(m_shifts.begin(), m_shifts.end(), position,
                                       [](int at, const Shift& shift) { return at < shift.position; });
    const std::int32_t offset = next == m_shifts.begin() ? 0 : std::prev(next)->offset;
    return static_cast<std::size_t>(position + offset);
}

int MemoCodes::take(int position, char32_t character, int units, bool literal) {
    const std::size_t before = m_codes.size();
    if (literal) {
        m_codes.push_back(toolkit::codeFromUnicode(character));
    } else {
        appendMemoCodes(character, m_codes);
    }
    m_capitals += std::count_if(m_codes.begin() + static_cast<std::ptrdiff_t>(before), m_codes.end(), isCapital);
    m_breaks += std::count(m_codes.begin() + static_cast<std::ptrdiff_t>(before), m_codes.end(), toolkit::kLineFeed);
    position += units;
    const auto produced = static_cast<std::int32_t>(m_codes.size() - before);
    if (produced != units && m_trackShifts) {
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
        if (isLineBreak(code)) {
            // A line break, the next most common: CR LF, one position (as take() would put it, without the call).
            if (code == toolkit::kCarriageReturn && i + 1 < text.size() && text[i + 1] == toolkit::kLineFeed) ++i;
            m_codes.push_back(toolkit::kCarriageReturn);
            m_codes.push_back(toolkit::kLineFeed);
            ++m_breaks;
            if (m_trackShifts) {
                const std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
                m_shifts.push_back({position + 1, offset + 1});
            }
            ++position;
            continue;
        }
        const char32_t c = storable(toolkit::unicodeFromCode(code));
        if (needsStandIn(c)) {
            position = take(position, c, 1, true);
        } else {
            position = take(position, c, c > 0xFFFF ? 2 : 1, false);
        }
    }
    return position;
}

bool MemoCodes::adoptAsRead(toolkit::CodeText& text) {
    if (text.capacity() - text.size() < m_codes.size()) return false;
    std::ptrdiff_t capitals = 0;
    std::ptrdiff_t breaks = 0;
    if (const auto ascii = asciiAsRead(text)) {
        capitals = ascii->capitals;
        breaks = ascii->breaks;
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const toolkit::Code code = text[i];
            if (code < 0x80 && !isLineBreak(code)) {
                capitals += code - 'A' < 26u;
                continue;
            }
            if (code == toolkit::kCarriageReturn && i + 1 < text.size() && text[i + 1] == toolkit::kLineFeed) {
                ++i;
                ++breaks;
                continue;
            }
            const char32_t c = storable(toolkit::unicodeFromCode(code));
            if (isLineBreak(c) || toolkit::codeFromUnicode(c) != code) return false;
            capitals += isCapital(code);
        }
    }
    // The codes held go in front, within the text's room: moved along, not copied to new memory.
    text.insert(0, m_codes);
    m_codes = std::move(text);
    m_capitals += capitals;
    m_breaks += breaks;
    return true;
}

void MemoCodes::shiftsFrom(std::size_t index, int position) {
    // Where the document holds a character of the codes in other than one position: a line break (CR LF) is one
    // position, a character outside the Basic Multilingual Plane two.
    std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
    for (std::size_t i = index; i < m_codes.size(); ++i, ++position) {
        const toolkit::Code code = m_codes[i];
        if (code < 0x80 && !isLineBreak(code)) continue;
        if (code == toolkit::kCarriageReturn && i + 1 < m_codes.size() && m_codes[i + 1] == toolkit::kLineFeed) {
            ++i;
            m_shifts.push_back({position + 1, ++offset});
        } else if (storable(toolkit::unicodeFromCode(code)) > 0xFFFF) {
            m_shifts.push_back({++position + 1, --offset});
        }
    }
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
    if (m_viewing) {
        replaceInView(index, std::move(tail));
        return;
    }
    const Place place = placeOf(index);
    const toolkit::CodeText begun(m_codes.begin() + static_cast<std::ptrdiff_t>(place.start),
                                  m_codes.begin() + static_cast<std::ptrdiff_t>(index));
    // The codes take the new text at once; the document drops what it holds from the place on and takes the rest,
    // or, when the text would not fit it, is emptied for the view. The document positions of the new codes are
    // found once that is known, as the view needs none.
    truncate(place.position);
    m_trackShifts = false;
    if (!begun.empty()) {
        appendAsRead(place.position, begun + tail);
    } else if (!adoptAsRead(tail)) {
        appendAsRead(place.position, tail);
    }
    m_trackShifts = true;
    if (!fitsEditor()) {
        enterView();
        return;
    }
    shiftsFrom(place.start, place.position);
    dropDocumentFrom(place);
    fillDocument();
}

void MemoCodes::replaceInView(std::size_t index, toolkit::CodeText tail) {
    // An index between the CR and the LF of a line break falls in the line break, as in the document.
    std::size_t start = index;
    if (start > 0 && start < m_codes.size() && m_codes[start - 1] == toolkit::kCarriageReturn &&
        m_codes[start] == toolkit::kLineFeed) {
        --start;
    }
    const toolkit::CodeText begun(m_codes.begin() + static_cast<std::ptrdiff_t>(start),
                                  m_codes.begin() + static_cast<std::ptrdiff_t>(index));
    truncateCodes(start);
    if (!begun.empty()) {
        appendAsRead(0, begun + tail);
    } else if (!adoptAsRead(tail)) {
        appendAsRead(0, tail);
    }
    if (fitsEditor()) {
        leaveView();
    } else {
        m_memo.codesChanged(start);
    }
}

bool MemoCodes::fitsEditor() const {
    // The counts first: a long text is told at once.
    const auto breaks = static_cast<std::size_t>(m_breaks);
    if (m_codes.size() - breaks > kEditorCharacters || breaks + 1 > kEditorLines) return false;
    TextShape shape;
    shape.add(m_codes);
    return shape.fitsEditor();
}

void MemoCodes::enterView() {
    if (std::exchange(m_filling, false)) {
        m_fillTimer.stop();  // the memo is read-only already, m_wasReadOnly kept
    } else {
        m_wasReadOnly = m_memo.isReadOnly();
    }
    m_caretToStart = false;
    m_viewing = true;
    m_trackShifts = false;
    std::vector<Shift>().swap(m_shifts);
    m_ownEdit = true;
    m_memo.clear();  // as a new text: no history
    m_ownEdit = false;
    m_memo.setReadOnly(true);
    m_filledCodes = m_codes.size();
    m_convertedLength = 0;
    m_changedFrom = kUnchanged;
    m_reportedGrowth = 0;
    m_memo.showCodes(&m_codes);
    // A long text leaves the allocator holding the memory of the copies it went through.
    toolkit::releaseFreeMemory();
}

void MemoCodes::leaveView() {
    m_viewing = false;
    m_trackShifts = true;
    m_memo.showCodes(nullptr);
    m_memo.setReadOnly(m_wasReadOnly);
    m_shifts.clear();
    shiftsFrom(0, 0);
    // The document, empty since the view began, takes the text as a new one: the caret at its start.
    m_filledCodes = 0;
    m_caretToStart = true;
    fillDocument();
}

void MemoCodes::viewInterrupted() {
    m_viewing = false;
    m_trackShifts = true;
    m_memo.showCodes(nullptr);
    m_memo.setReadOnly(m_wasReadOnly);
    // The document's text is converted afresh at the next read.
    toolkit::CodeText().swap(m_codes);
    m_contentEnd.reset();
    m_shifts.clear();
    m_capitals = 0;
    m_breaks = 0;
    m_convertedLength = 0;
    m_changedFrom = 0;
    m_reportedGrowth = 0;
    m_filledCodes = 0;
}

bool MemoCodes::pasteIntoView(const QString& text) {
    if (m_viewing || m_filling) return false;  // the memo is read-only then
    codes();
    const QTextCursor cursor = m_memo.textCursor();
    const std::size_t from = codeIndexOf(cursor.selectionStart());
    const std::size_t to = codeIndexOf(cursor.selectionEnd());
    toolkit::CodeText pasted = pastedCodes(text);
    // The memo's shape with the paste: the counts of the whole, and the lines the paste makes or joins.
    const std::u32string_view all = m_codes;
    const std::u32string_view replaced = all.substr(from, to - from);
    const auto replacedBreaks =
        static_cast<std::size_t>(std::count(replaced.begin(), replaced.end(), toolkit::kLineFeed));
    const auto pastedBreaks = static_cast<std::size_t>(std::count(pasted.begin(), pasted.end(), toolkit::kLineFeed));
    const std::size_t breaks = static_cast<std::size_t>(m_breaks) - replacedBreaks + pastedBreaks;
    const std::size_t characters = all.size() - static_cast<std::size_t>(m_breaks) -
                                   (replaced.size() - replacedBreaks) + (pasted.size() - pastedBreaks);
    TextShape joined;
    const std::size_t lineStart = all.substr(0, from).rfind(toolkit::kLineFeed);
    const std::size_t lineEnd = all.find(toolkit::kLineFeed, to);
    joined.add(all.substr(lineStart == std::u32string_view::npos ? 0 : lineStart + 1,
                          from - (lineStart == std::u32string_view::npos ? 0 : lineStart + 1)));
    joined.add(pasted);
    joined.add(all.substr(to, lineEnd == std::u32string_view::npos ? std::u32string_view::npos : lineEnd - to));
    if (characters <= kEditorCharacters && breaks + 1 <= kEditorLines && joined.longestLine <= kEditorLineLength) {
        return false;  // the editor takes it
    }
    if (m_viewPasteListener) m_viewPasteListener(m_codes);
    pasted.append(all.substr(to));
    replaceFrom(from, std::move(pasted));
    return true;
}

void MemoCodes::lowercase() {
    codes();
    if (m_capitals == 0) return;
    // In place: a capital and its lowercase letter are one code and one position each.
    const auto first = std::find_if(m_codes.begin(), m_codes.end(), isCapital);
    const auto firstIndex = static_cast<std::size_t>(first - m_codes.begin());
    if (allAscii(std::u32string_view(m_codes).substr(firstIndex))) {
        // Most texts: without a branch per code, which the compiler vectorizes.
        std::transform(first, m_codes.end(), first,
                       [](toolkit::Code c) -> toolkit::Code { return c + (c - U'A' < 26u ? 32 : 0); });
    } else {
        std::transform(first, m_codes.end(), first, [](toolkit::Code c) -> toolkit::Code {
            if (c < 0x80) return c - 'A' < 26u ? c + 32 : c;  // ASCII, most of any text, without a call
            return toolkit::lowerCode(c);
        });
    }
    m_capitals = 0;
    if (m_viewing) {
        m_memo.codesChanged(firstIndex, true);
        return;
    }
    const Place place = placeOf(firstIndex);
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
