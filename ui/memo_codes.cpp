#include "ui/memo_codes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace ui {

namespace {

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

}  // namespace

MemoCodes::MemoCodes(QTextDocument& document) : m_document(document) {
    m_connection =
        QObject::connect(&document, &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) { contentsChanged(position, removed, added); });
}

MemoCodes::~MemoCodes() { QObject::disconnect(m_connection); }

void MemoCodes::contentsChanged(int position, int removed, int added) {
    m_reportedGrowth += added - removed;
    // The text before `position` is as it was. A change just after the first half of a surrogate pair changes the
    // character the pair made, so its conversion starts with that half.
    if (position > 0 && m_document.characterAt(position - 1).isHighSurrogate()) --position;
    m_changedFrom = std::min(m_changedFrom, position);
}

const toolkit::CodeText& MemoCodes::codes() {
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

void MemoCodes::convertFrom(int position, int end) {
    if (position >= end) return;
    const auto added = static_cast<std::size_t>(end - position);
    m_codes.reserve(m_codes.size() + added + added / 16);
    std::int32_t offset = m_shifts.empty() ? 0 : m_shifts.back().offset;
    // `literal`: a character a stand-in keeps, one code whatever it is.
    auto take = [&](char32_t character, int units, bool literal = false) {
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
            offset += produced - units;
            m_shifts.push_back({position, offset});
        }
    };
    // Fragment by fragment, so a long text needs no second copy of itself and each stand-in's format is at hand.
    for (QTextBlock block = m_document.findBlock(position); block.isValid(); block = block.next()) {
        const int separator = block.position() + block.length() - 1;  // after the last block: the document's end
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            if (fragment.position() + fragment.length() <= position) continue;
            const QVariant stoodInFor = fragment.charFormat().property(kStoodInForProperty);
            forEachCharacter(fragment.text().mid(std::max(0, position - fragment.position())),
                             [&](char32_t c, int units) {
                                 if (c == kStandIn && stoodInFor.isValid()) {
                                     take(static_cast<char32_t>(stoodInFor.toUInt()), units, true);
                                 } else {
                                     take(c, units);
                                 }
                             });
        }
        if (separator >= end) break;
        // Blocks are separated by a paragraph separator in the document's raw text.
        take(QChar::ParagraphSeparator, 1);
    }
}

}  // namespace ui
