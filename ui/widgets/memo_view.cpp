#include "ui/widgets/memo_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLine>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "ui/widgets/memo_codes.h"

namespace ui {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kIndexStep = 4096;          // codes between two entries of the line-start index
constexpr std::size_t kKeptCharacters = 1 << 16;  // the laid-out pieces kept for the next paint, in characters
constexpr std::size_t kKeptPieces = 8;            // kept whatever their size: those of the rows just painted

const toolkit::CodeText& emptyCodes() {
    static const toolkit::CodeText empty;
    return empty;
}

bool breaksAfter(toolkit::Code code) { return code == U' ' || code == U'\t'; }

// What the view shows for a code: the character it stands for; a stand-in for what the editor would take as a line
// break, as the editor shows it; U+FFFD for what is not a character.
char32_t shownCharacter(toolkit::Code code) {
    const char32_t c = toolkit::unicodeFromCode(code);
    if (needsStandIn(c)) return kStandIn;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

}  // namespace

MemoView::MemoView(QWidget* parent) : QAbstractScrollArea(parent), m_codes(&emptyCodes()) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    connect(bar, &QScrollBar::actionTriggered, this, [this](int action) { actionTriggered(action); });
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) { valueChanged(value); });
    indexFrom(0);
}

MemoView::~MemoView() = default;

void MemoView::setCodes(const toolkit::CodeText* codes) {
    m_codes = codes ? codes : &emptyCodes();
    m_lineStarts.clear();
    indexFrom(0);
    forgetLayouts();
    m_top = 0;
    updateRange();
    setTop(0);
}

void MemoView::codesChanged(std::size_t from, bool linesKept) {
    if (!linesKept) indexFrom(std::min(from, size()));
    forgetLayouts();
    updateRange();
    setTop(m_top);
}

// The line-start index: the start of the line holding code k x kIndexStep, for k up to the codes' size / kIndexStep.
// The entries up to `from` depend only on the codes before `from`, so they are kept.
void MemoView::indexFrom(std::size_t from) {
    const toolkit::CodeText& codes = *m_codes;
    const std::size_t entries = codes.size() / kIndexStep + 1;
    std::size_t valid = std::min(m_lineStarts.size(), from / kIndexStep + 1);
    m_lineStarts.resize(entries);
    if (valid == 0) {
        m_lineStarts[0] = 0;
        valid = 1;
    }
    std::size_t lineStart = m_lineStarts[valid - 1];
    for (std::size_t entry = valid; entry < entries; ++entry) {
        const toolkit::Code* step = codes.data() + (entry - 1) * kIndexStep;
        // Whether the step holds a line feed at all, without a branch per code (the compiler vectorizes it): a long
        // line is gone through at the speed of memory.
        unsigned feeds = 0;
        for (std::size_t i = 0; i < kIndexStep; ++i) feeds |= step[i] == toolkit::kLineFeed;
        if (feeds == 0) {
            m_lineStarts[entry] = lineStart;
            continue;
        }
        for (std::size_t i = kIndexStep; i > 0; --i) {
            if (step[i - 1] == toolkit::kLineFeed) {
                lineStart = (entry - 1) * kIndexStep + i;
                break;
            }
        }
        m_lineStarts[entry] = lineStart;
    }
}

std::size_t MemoView::lineStartOf(std::size_t position) const {
    const toolkit::CodeText& codes = *m_codes;
    const std::size_t entry = position / kIndexStep;
    for (std::size_t i = position; i > entry * kIndexStep; --i) {
        if (codes[i - 1] == toolkit::kLineFeed) return i;
    }
    return m_lineStarts[entry];
}

std::size_t MemoView::pieceStart(std::size_t lineStart, std::size_t index) const {
    if (index == 0) return lineStart;
    const std::size_t cut = lineStart + index * kPieceLength;
    for (std::size_t i = cut; i > cut - kSnapLength; --i) {
        if (breaksAfter((*m_codes)[i - 1])) return i;
    }
    return cut;
}

MemoView::Bounds MemoView::boundsOf(std::size_t position) const {
    const toolkit::CodeText& codes = *m_codes;
    const std::size_t size = codes.size();
    position = std::min(position, size);
    const std::size_t lineStart = lineStartOf(position);
    // The line's end, when it comes within two pieces of the position: far enough to tell which pieces exist.
    const std::size_t reach =
        std::min(size, lineStart + ((position - lineStart) / kPieceLength + 2) * kPieceLength + 2);
    const auto feed = std::find(codes.begin() + static_cast<std::ptrdiff_t>(position),
                                codes.begin() + static_cast<std::ptrdiff_t>(reach), toolkit::kLineFeed);
    std::size_t contentEnd = kNone;  // unknown: beyond the reach, with more pieces to come
    std::size_t afterLine = kNone;
    if (feed != codes.begin() + static_cast<std::ptrdiff_t>(reach)) {
        const auto lineFeed = static_cast<std::size_t>(feed - codes.begin());
        contentEnd = lineFeed > lineStart && codes[lineFeed - 1] == toolkit::kCarriageReturn ? lineFeed - 1 : lineFeed;
        afterLine = lineFeed + 1;
    } else if (reach == size) {
        contentEnd = size;
    }
    // A piece after the first begins at a cut inside the line's characters, never at their end.
    auto exists = [&](std::size_t index) { return index == 0 || lineStart + index * kPieceLength < contentEnd; };
    const std::size_t at = std::min(position, contentEnd);
    std::size_t index = (at - lineStart) / kPieceLength;
    if (!exists(index)) --index;
    if (exists(index + 1) && at >= pieceStart(lineStart, index + 1)) ++index;
    Bounds bounds;
    bounds.start = pieceStart(lineStart, index);
    if (exists(index + 1)) {
        bounds.end = pieceStart(lineStart, index + 1);
        bounds.next = bounds.end;
    } else {
        bounds.end = contentEnd;
        bounds.next = afterLine;
    }
    return bounds;
}

const MemoView::Piece& MemoView::pieceAt(std::size_t position) {
    const Bounds bounds = boundsOf(position);
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        if ((*it)->start == bounds.start && (*it)->end == bounds.end) {
            if (it != m_pieces.rbegin()) {
                std::unique_ptr<Piece> piece = std::move(*it);
                m_pieces.erase(std::next(it).base());
                m_pieces.push_back(std::move(piece));
            }
            return *m_pieces.back();
        }
    }
    auto piece = std::make_unique<Piece>();
    piece->start = bounds.start;
    piece->end = bounds.end;
    piece->next = bounds.next;
    QString text;
    text.reserve(static_cast<qsizetype>(bounds.end - bounds.start));
    for (std::size_t i = bounds.start; i < bounds.end; ++i) {
        const char32_t c = shownCharacter((*m_codes)[i]);
        if (c > 0xFFFF) {
            if (piece->codeOfUnit.empty()) {
                for (qsizetype unit = 0; unit < text.size(); ++unit) {
                    piece->codeOfUnit.push_back(static_cast<std::size_t>(unit));
                }
            }
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
            piece->codeOfUnit.push_back(i - bounds.start);
            piece->codeOfUnit.push_back(i - bounds.start);
        } else {
            text += QChar(static_cast<char16_t>(c));
            if (!piece->codeOfUnit.empty()) piece->codeOfUnit.push_back(i - bounds.start);
        }
    }
    if (!piece->codeOfUnit.empty()) piece->codeOfUnit.push_back(bounds.end - bounds.start);

    // Wrapped as the editor wraps its lines: at word boundaries, else anywhere, tabs every 80 pixels.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    piece->layout.setText(text);
    piece->layout.setFont(font());
    piece->layout.setTextOption(option);
    piece->layout.setCacheEnabled(true);
    piece->layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = piece->layout.createLine(); line.isValid(); line = piece->layout.createLine()) {
        line.setLineWidth(textWidth());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    piece->layout.endLayout();
    m_laidOut += bounds.end - bounds.start;
    m_piecesLength += bounds.end - bounds.start + 1;
    m_pieces.push_back(std::move(piece));
    return *m_pieces.back();
}

void MemoView::forgetLayouts() {
    m_pieces.clear();
    m_piecesLength = 0;
}

// Called before anything that takes rows, never while rows are held: they point into the pieces.
void MemoView::trimLayouts() {
    while (m_pieces.size() > kKeptPieces && m_piecesLength > kKeptCharacters) {
        m_piecesLength -= m_pieces.front()->end - m_pieces.front()->start + 1;
        m_pieces.pop_front();
    }
}

MemoView::Row MemoView::rowAt(std::size_t position) {
    const Piece& piece = pieceAt(position);
    const std::size_t offset = std::min(std::max(position, piece.start), piece.end) - piece.start;
    const auto unit =
        piece.codeOfUnit.empty()
            ? static_cast<int>(offset)
            : static_cast<int>(std::lower_bound(piece.codeOfUnit.begin(), piece.codeOfUnit.end(), offset) -
                               piece.codeOfUnit.begin());
    int line = 0;
    while (line + 1 < piece.layout.lineCount() && piece.layout.lineAt(line + 1).textStart() <= unit) ++line;
    return {&piece, line};
}

std::optional<MemoView::Row> MemoView::below(const Row& row) {
    if (row.line + 1 < row.piece->layout.lineCount()) return Row{row.piece, row.line + 1};
    if (row.piece->next == kNone) return std::nullopt;
    const Piece& next = pieceAt(row.piece->next);
    return Row{&next, 0};
}

std::optional<MemoView::Row> MemoView::above(const Row& row) {
    if (row.line > 0) return Row{row.piece, row.line - 1};
    if (row.piece->start == 0) return std::nullopt;
    // The code before a piece is the last of the piece before it, or the line feed ending the line before.
    const Piece& previous = pieceAt(row.piece->start - 1);
    return Row{&previous, std::max(previous.layout.lineCount() - 1, 0)};
}

std::size_t MemoView::startOf(const Row& row) const {
    const Piece& piece = *row.piece;
    if (piece.layout.lineCount() == 0) return piece.start;
    const auto unit = static_cast<std::size_t>(piece.layout.lineAt(row.line).textStart());
    return piece.start + (piece.codeOfUnit.empty() ? unit : piece.codeOfUnit[unit]);
}

qreal MemoView::heightOf(const Row& row) const {
    if (row.piece->layout.lineCount() == 0) return QFontMetricsF(font()).height();
    return row.piece->layout.lineAt(row.line).height();
}

QString MemoView::textOf(const Row& row) const {
    if (row.piece->layout.lineCount() == 0) return {};
    const QTextLine line = row.piece->layout.lineAt(row.line);
    return row.piece->layout.text().mid(line.textStart(), line.textLength());
}

std::vector<MemoView::Row> MemoView::rowsFrom(Row row) {
    std::vector<Row> rows;
    for (qreal y = kMargin; y < viewport()->height();) {
        rows.push_back(row);
        y += heightOf(row);
        const auto next = below(row);
        if (!next) break;
        row = *next;
    }
    return rows;
}

qreal MemoView::textWidth() const { return std::max(1, viewport()->width() - 2 * kMargin); }

qreal MemoView::pageHeight() const { return std::max(1, viewport()->height() - kMargin); }

void MemoView::updateRange() {
    trimLayouts();
    // The last top: rows from the last one up, as many as fill a page.
    Row row = rowAt(size());
    qreal height = heightOf(row);
    while (const auto previous = above(row)) {
        if (height + heightOf(*previous) > pageHeight()) break;
        row = *previous;
        height += heightOf(row);
    }
    m_lastTop = startOf(row);
    QScrollBar* bar = verticalScrollBar();
    m_settingValue = true;
    bar->setRange(0, static_cast<int>(m_lastTop));
    // The handle's length: the codes the last page shows against all of them.
    bar->setPageStep(static_cast<int>(std::max<std::size_t>(size() - m_lastTop, 1)));
    m_settingValue = false;
}

void MemoView::setTop(std::size_t position) {
    trimLayouts();
    m_top = startOf(rowAt(std::min(position, m_lastTop)));
    m_settingValue = true;
    verticalScrollBar()->setValue(static_cast<int>(m_top));
    m_settingValue = false;
    viewport()->update();
}

void MemoView::scrollToPosition(std::size_t position) { setTop(position); }

void MemoView::scrollRows(int rows) {
    trimLayouts();
    Row row = rowAt(m_top);
    for (int i = 0; i < std::abs(rows); ++i) {
        const auto next = rows > 0 ? below(row) : above(row);
        if (!next || (rows > 0 && startOf(row) >= m_lastTop)) break;
        row = *next;
    }
    setTop(startOf(row));
}

void MemoView::scrollPages(int pages) {
    trimLayouts();
    // The rows wholly shown, less one that stays in sight.
    int rows = 0;
    qreal height = 0;
    for (const Row& row : rowsFrom(rowAt(m_top))) {
        height += heightOf(row);
        if (height > pageHeight()) break;
        ++rows;
    }
    scrollRows(pages * std::max(rows - 1, 1));
}

bool MemoView::scrollByKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
            scrollRows(-1);
            return true;
        case Qt::Key_Down:
            scrollRows(1);
            return true;
        case Qt::Key_PageUp:
            scrollPages(-1);
            return true;
        case Qt::Key_PageDown:
            scrollPages(1);
            return true;
        case Qt::Key_Home:
            setTop(0);
            return true;
        case Qt::Key_End:
            setTop(m_lastTop);
            return true;
        default:
            return false;
    }
}

QStringList MemoView::shownRows() {
    trimLayouts();
    QStringList texts;
    for (const Row& row : rowsFrom(rowAt(m_top))) texts << textOf(row);
    return texts;
}

std::vector<std::size_t> MemoView::shownRowStarts() {
    trimLayouts();
    std::vector<std::size_t> starts;
    for (const Row& row : rowsFrom(rowAt(m_top))) starts.push_back(startOf(row));
    return starts;
}

void MemoView::paintEvent(QPaintEvent*) {
    trimLayouts();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    qreal y = kMargin;
    for (const Row& row : rowsFrom(rowAt(m_top))) {
        if (row.piece->layout.lineCount() == 0) continue;
        const QTextLine line = row.piece->layout.lineAt(row.line);
        line.draw(&painter, QPointF(kMargin, y - line.y()));
        y += line.height();
    }
}

void MemoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Every piece is wrapped to the width again, the rows found again from the top position.
    forgetLayouts();
    updateRange();
    setTop(m_top);
}

void MemoView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        updateRange();
        setTop(m_top);
    }
}

void MemoView::wheelEvent(QWheelEvent* event) {
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) scrollRows(-notches * QApplication::wheelScrollLines());
    event->accept();
}

void MemoView::keyPressEvent(QKeyEvent* event) {
    if (scrollByKey(*event)) {
        event->accept();
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// The scroll bar's value is a code, not pixels: the rows are painted afresh from the top position.
void MemoView::scrollContentsBy(int, int) { viewport()->update(); }

void MemoView::actionTriggered(int action) {
    // The bar's own steps count codes; by rows and pages instead, set before the bar takes its new value.
    const std::size_t before = m_top;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            scrollRows(1);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            scrollRows(-1);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            scrollPages(1);
            break;
        case QAbstractSlider::SliderPageStepSub:
            scrollPages(-1);
            break;
        default:
            return;
    }
    verticalScrollBar()->setSliderPosition(static_cast<int>(m_top));
    if (m_top == before) viewport()->update();
}

void MemoView::valueChanged(int value) {
    if (m_settingValue) return;
    // A drag, or a value set from outside: the row holding that code goes to the top.
    const auto position = static_cast<std::size_t>(std::max(value, 0));
    if (position == m_top) return;
    trimLayouts();
    m_top = startOf(rowAt(std::min(position, m_lastTop)));
    viewport()->update();
}

}  // namespace ui
