// The memo's text shown straight from its codes, read-only, laying out only the rows it shows: what the memo shows
// in place of its editor while it holds a text the editor would be slow with (see ui/memo_codes.h).
//
// The editor (QPlainTextEdit) keeps a block of about 125 bytes for every line, and lays a line out whole whenever it
// changes or comes into sight, which takes seconds for a line of millions of characters. The view keeps the codes
// where they are and, beside them, the start of the line at every 4,096th code (4 bytes each). A line is cut into
// pieces of kPieceLength characters, each cut moved back to just after a space or tab when one stands in the
// kSnapLength characters before it; a piece is wrapped to the view's width as the editor wraps a line (at word
// boundaries, else anywhere), and laid out only when a row of it is painted or scrolled past, so whatever the text,
// a paint or a scroll lays out a few pieces at most. An empty line is one empty row; a text that ends with a line
// break ends with an empty row, as in the editor.
//
// The scroll bar counts codes: its value is the code where the top row begins (a position between two rows shows
// the row holding it), so a line of a million characters moves the bar as far as a million empty lines' worth of
// line breaks. The arrows, the wheel, the keys and a click beside the handle move by rows and pages of rows.
#pragma once

#include <QAbstractScrollArea>
#include <QTextLayout>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/cp1252.h"

class QKeyEvent;

namespace ui {

class MemoView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The longest piece of a line laid out at once, and how far back from a cut a space or tab is looked for.
    static constexpr std::size_t kPieceLength = 4096;
    static constexpr std::size_t kSnapLength = 256;
    // The margin around the text, as the editor's document has.
    static constexpr int kMargin = 4;

    explicit MemoView(QWidget* parent = nullptr);
    ~MemoView() override;

    // Shows `codes` from their start; they stay the caller's and must outlive the view or the next call. Nothing
    // (an empty view) when null.
    void setCodes(const toolkit::CodeText* codes);
    // The codes changed from index `from` on; those before it are as they were. The view keeps its top position.
    // `linesKept`: changed in place, with the line breaks where they were (lowercasing), so the index stands.
    void codesChanged(std::size_t from, bool linesKept = false);

    // The code where the top row begins.
    std::size_t topPosition() const { return m_top; }
    // The highest top position: the one that shows the last row at the bottom.
    std::size_t lastTopPosition() const { return m_lastTop; }
    // Scrolls to show the row holding code `position` at the top, as far as the last row allows.
    void scrollToPosition(std::size_t position);
    // Scrolls `rows` rows down (up when negative), as far as there are rows.
    void scrollRows(int rows);
    // Scrolls `pages` pages down (up when negative): a page is the rows shown less one.
    void scrollPages(int pages);
    // Up, Down, Page Up, Page Down, Home and End (with or without Ctrl) scroll; true when `event` was one of them.
    bool scrollByKey(const QKeyEvent& event);

    // The rows shown from the top, each as the text it shows, and the code where each begins.
    QStringList shownRows();
    std::vector<std::size_t> shownRowStarts();
    // The characters laid out since the last call: the view's work, which stays small whatever the text.
    std::size_t takeLaidOutCharacters() { return std::exchange(m_laidOut, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A piece of a line, laid out: codes [start, end) of the line beginning at lineStart; `next` is where the piece
    // after it begins (the next line's start after the line break), or npos when it ends the text.
    struct Piece {
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        QTextLayout layout;
        std::vector<std::size_t> codeOfUnit;  // the code offset of each UTF-16 unit; empty when they are one to one
    };
    // A row: line `line` of a piece's layout.
    struct Row {
        const Piece* piece = nullptr;
        int line = 0;
    };
    struct Bounds {
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t next = 0;
    };

    std::size_t size() const { return m_codes ? m_codes->size() : 0; }
    // The start of the line holding code `position` (at most the codes' size).
    std::size_t lineStartOf(std::size_t position) const;
    // Where piece `index` of the line beginning at `lineStart` begins.
    std::size_t pieceStart(std::size_t lineStart, std::size_t index) const;
    Bounds boundsOf(std::size_t position) const;
    const Piece& pieceAt(std::size_t position);
    Row rowAt(std::size_t position);
    std::optional<Row> below(const Row& row);
    std::optional<Row> above(const Row& row);
    std::size_t startOf(const Row& row) const;
    qreal heightOf(const Row& row) const;
    QString textOf(const Row& row) const;
    // Rows from `row` on that fit the viewport's height.
    std::vector<Row> rowsFrom(Row row);

    void indexFrom(std::size_t from);
    void forgetLayouts();
    void trimLayouts();
    void updateRange();
    void setTop(std::size_t position);
    void actionTriggered(int action);
    void valueChanged(int value);
    qreal textWidth() const;
    qreal pageHeight() const;

    const toolkit::CodeText* m_codes = nullptr;
    std::vector<std::size_t> m_lineStarts;        // the start of the line holding code k x kIndexStep, for each k
    std::deque<std::unique_ptr<Piece>> m_pieces;  // laid out lately, the latest last
    std::size_t m_piecesLength = 0;               // the characters they hold
    std::size_t m_top = 0;
    std::size_t m_lastTop = 0;
    std::size_t m_laidOut = 0;
    int m_wheelRemainder = 0;
    bool m_settingValue = false;
};

}  // namespace ui
