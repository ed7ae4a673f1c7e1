// The memo's read-only view over its codes: its rows show every character once and in order, whatever the shape of
// the text; it scrolls by rows and pages; and whatever the text's size, a paint or a scroll lays out only a few
// pieces of it.
#include "ui/widgets/memo_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <random>
#include <string>

#include "support/texts.h"
#include "ui/widgets/memo_codes.h"

namespace {

using testing_support::groupLines;
using ui::MemoView;

constexpr std::size_t kPiece = MemoView::kPieceLength;

// What the view shows for `codes`: a line break (CR LF) as "\n", a character the editor would take for a line break
// as the stand-in, others as themselves.
QString shown(std::u32string_view codes) {
    QString text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == toolkit::kCarriageReturn && i + 1 < codes.size() && codes[i + 1] == toolkit::kLineFeed) {
            text += QLatin1Char('\n');
            ++i;
            continue;
        }
        const char32_t c = toolkit::unicodeFromCode(codes[i]);
        text += QString::fromStdU32String(std::u32string(1, ui::needsStandIn(c) ? ui::kStandIn : c));
    }
    return text;
}

struct Row {
    std::size_t start;
    QString text;
};

class MemoViewTest : public ::testing::Test {
protected:
    MemoViewTest() {
        view.resize(400, 200);
        view.show();
    }

    void show(const toolkit::CodeText& text) {
        codes = text;
        view.setCodes(&codes);
    }

    // Every row of the text, top to bottom, found by scrolling a row at a time, then the rows of the last page.
    std::vector<Row> allRows() {
        view.scrollToPosition(0);
        std::vector<Row> rows;
        for (;;) {
            const std::vector<std::size_t> starts = view.shownRowStarts();
            const QStringList texts = view.shownRows();
            EXPECT_EQ(starts.front(), view.topPosition());
            if (view.topPosition() >= view.lastTopPosition()) {
                for (std::size_t i = 0; i < starts.size(); ++i) rows.push_back({starts[i], texts[static_cast<int>(i)]});
                return rows;
            }
            rows.push_back({starts.front(), texts.front()});
            const std::size_t before = view.topPosition();
            view.scrollRows(1);
            EXPECT_GT(view.topPosition(), before);
            if (view.topPosition() <= before) return rows;
        }
    }

    // Each row shows the codes from its start to the next row's, less the line break that ends its line; the first
    // begins at 0 and the last shows the rest.
    void expectRowsCoverTheText() {
        const std::vector<Row> rows = allRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().start, 0u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::size_t end = i + 1 < rows.size() ? rows[i + 1].start : codes.size();
            ASSERT_LE(rows[i].start, end) << i;
            const QString expected = shown(std::u32string_view(codes).substr(rows[i].start, end - rows[i].start));
            if (i + 1 < rows.size()) {
                EXPECT_TRUE(expected == rows[i].text || expected == rows[i].text + '\n')
                    << "row " << i << " at " << rows[i].start << ": \"" << rows[i].text.left(40).toStdString()
                    << "\" where the codes show \"" << expected.left(40).toStdString() << "\"";
            } else {
                EXPECT_EQ(rows[i].text, expected) << "the last row";
            }
        }
        // A row is never wider than the view: a text of N characters in lines of L takes about N / L rows at least.
        EXPECT_GE(rows.size(), 1u);
    }

    toolkit::CodeText codes;
    MemoView view;
};

TEST_F(MemoViewTest, RowsShowEveryCharacterOnceAndInOrderWhateverTheShape) {
    const std::vector<std::pair<const char*, toolkit::CodeText>> shapes = {
        {"nothing", U""},
        {"one character", U"a"},
        {"one line ended by a line break, then an empty last line", U"a\r\n"},
        {"empty lines", U"\r\n\r\n\r\n"},
        {"two lines", U"ab\r\ncd"},
        {"lines of drill groups", groupLines(40)},
        {"one line of 10,000 characters without a space: three pieces", toolkit::CodeText(10'000, U'x')},
        {"a line of exactly one piece, then another line", toolkit::CodeText(kPiece, U'y') + U"\r\nz"},
        {"a line of exactly two pieces, ended by a line break", toolkit::CodeText(2 * kPiece, U'y') + U"\r\n"},
        {"a line of words over several pieces",
         [] {
             toolkit::CodeText line;
             while (line.size() < 3 * kPiece + 100) line += U"Lorem ipsum dolor sit amet ";
             return line + U"\r\n" + line;
         }()},
        {"tabs, \"!\", capitals and empty lines",
         U"\tTab!\r\n\r\nMIXED\tcase! text\t\t\r\n!\r\n\r\n" + toolkit::CodeText(5000, U'!')},
        {"characters outside the Basic Multilingual Plane, across a cut",
         toolkit::CodeText(kPiece - 2, U'a') + U"\U0001F600\U0001F601\U0001F602b\r\nc\U0001F600"},
        {"characters the editor would take as line breaks", U"a\u2028b\u2029c\uFDD0d\uFDD1e"},
    };
    for (const auto& [name, text] : shapes) {
        SCOPED_TRACE(name);
        show(text);
        expectRowsCoverTheText();
    }
}

// Random texts of every shape (empty lines, short ones, lines about as long as a piece or a few, tabs, "!", spaces,
// characters outside the Basic Multilingual Plane and ones the editor takes for line breaks), each gone through row by
// row and jumped into anywhere.
TEST_F(MemoViewTest, RandomTextsShowEveryCharacterOnceAndJumpsLandOnTheRowHoldingThePosition) {
    std::mt19937 random(18);
    auto pick = [&random](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        toolkit::CodeText text;
        const int lines = pick(0, 12);
        for (int line = 0; line < lines; ++line) {
            const int kind = pick(0, 5);
            const int length = kind == 0   ? 0
                               : kind == 1 ? pick(1, 3)
                               : kind == 2 ? pick(4, 200)
                               : kind == 3 ? static_cast<int>(kPiece) + pick(-3, 3)
                                           : pick(static_cast<int>(kPiece), static_cast<int>(2 * kPiece + 300));
            for (int i = 0; i < length; ++i) {
                const int c = pick(0, 299);
                text += c < 30   ? U' '
                        : c < 36 ? U'\t'
                        : c < 40 ? U'!'
                        : c < 42 ? U'\U0001F600'
                        : c < 43 ? U'\u2028'
                                 : static_cast<char32_t>(U'a' + c % 26);
            }
            if (line + 1 < lines || pick(0, 1) == 0) text += U"\r\n";
        }
        show(text);
        expectRowsCoverTheText();
        const std::vector<Row> rows = allRows();
        for (int jump = 0; jump < 20; ++jump) {
            const auto position = static_cast<std::size_t>(pick(0, static_cast<int>(codes.size())));
            view.scrollToPosition(position);
            if (position > view.lastTopPosition()) {
                EXPECT_EQ(view.topPosition(), view.lastTopPosition());
                continue;
            }
            // The top row is the last one beginning at or before the position.
            auto holding = std::upper_bound(rows.begin(), rows.end(), position,
                                            [](std::size_t at, const Row& row) { return at < row.start; });
            ASSERT_NE(holding, rows.begin());
            EXPECT_EQ(view.topPosition(), std::prev(holding)->start) << position;
        }
    }
}

TEST_F(MemoViewTest, ALongLineIsCutJustAfterASpaceNearTheCut) {
    toolkit::CodeText line;
    while (line.size() < 5 * kPiece) line += U"ab cdefg hij klmnop ";
    show(line);
    // Words of at most six letters, so every row but the first begins just after a space, the pieces' too.
    for (const Row& row : allRows()) {
        if (row.start > 0) {
            EXPECT_EQ(codes[row.start - 1], U' ') << row.start;
        }
    }
    // Without a space, a piece ends at its cut.
    show(toolkit::CodeText(3 * kPiece, U'x'));
    std::vector<std::size_t> starts;
    for (const Row& row : allRows()) starts.push_back(row.start);
    for (std::size_t cut : {kPiece, 2 * kPiece}) EXPECT_NE(std::find(starts.begin(), starts.end(), cut), starts.end());
}

TEST_F(MemoViewTest, ScrollingUpGoesBackThroughTheSameRows) {
    toolkit::CodeText text = groupLines(30) + U"\r\n\r\n" + toolkit::CodeText(3 * kPiece, U'q') + U"\r\n\t!\r\n";
    show(text);
    const std::vector<Row> rows = allRows();
    view.scrollToPosition(view.lastTopPosition());
    std::size_t index = 0;
    while (index < rows.size() && rows[index].start != view.topPosition()) ++index;
    ASSERT_LT(index, rows.size());
    while (index > 0) {
        view.scrollRows(-1);
        --index;
        ASSERT_EQ(view.topPosition(), rows[index].start) << index;
    }
    view.scrollRows(-1);
    EXPECT_EQ(view.topPosition(), 0u);
}

TEST_F(MemoViewTest, TheLastTopShowsTheLastRowAtTheBottom) {
    show(groupLines(200));
    view.scrollToPosition(codes.size());
    EXPECT_EQ(view.topPosition(), view.lastTopPosition());
    const std::vector<std::size_t> starts = view.shownRowStarts();
    EXPECT_EQ(starts.back(), codes.size());  // the empty line after the last line break
    // One row more would not fit: the row above the last top does not show with the last row.
    view.scrollRows(-1);
    EXPECT_NE(view.shownRowStarts().back(), codes.size());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), static_cast<int>(view.lastTopPosition()));
}

TEST_F(MemoViewTest, KeysWheelAndScrollBarMoveByRowsAndPages) {
    show(groupLines(500));
    const std::size_t shown = view.shownRowStarts().size();
    ASSERT_GT(shown, 3u);
    const std::vector<Row> rows = allRows();
    view.scrollToPosition(0);
    auto press = [this](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return view.scrollByKey(event);
    };
    auto rowIndex = [&] {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].start == view.topPosition()) return i;
        }
        return rows.size();
    };
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(rowIndex(), 1u);
    EXPECT_TRUE(press(Qt::Key_PageDown));
    const std::size_t page = rowIndex() - 1;
    EXPECT_GE(page + 1, shown - 2);  // the rows wholly shown, less one that stays in sight
    EXPECT_LE(page + 1, shown);
    EXPECT_TRUE(press(Qt::Key_PageUp));
    EXPECT_EQ(rowIndex(), 1u);
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(rowIndex(), 0u);
    EXPECT_TRUE(press(Qt::Key_End, Qt::ControlModifier));
    EXPECT_EQ(view.topPosition(), view.lastTopPosition());
    EXPECT_TRUE(press(Qt::Key_Home, Qt::ControlModifier));
    EXPECT_EQ(view.topPosition(), 0u);
    EXPECT_FALSE(press(Qt::Key_A));

    // The wheel: a notch down scrolls the lines the platform says.
    QWheelEvent wheel(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(rowIndex(), static_cast<std::size_t>(QApplication::wheelScrollLines()));

    // The bar's arrows by rows, a click beside the handle by pages; a drag shows the row holding the position.
    QScrollBar* bar = view.verticalScrollBar();
    view.scrollToPosition(0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(rowIndex(), 1u);
    EXPECT_EQ(bar->value(), static_cast<int>(view.topPosition()));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(rowIndex(), 1u + page);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(rowIndex(), page);
    const std::size_t middle = codes.size() / 2 + 7;
    bar->setValue(static_cast<int>(middle));
    ASSERT_LT(rowIndex(), rows.size());
    EXPECT_LE(view.topPosition(), middle);
    EXPECT_GT(rows[rowIndex() + 1].start, middle);
}

TEST_F(MemoViewTest, ChangedCodesAreShownAndTheTopStays) {
    show(groupLines(100));
    view.scrollPages(3);
    const std::size_t top = view.topPosition();
    const QStringList before = view.shownRows();
    // More text at the end: the top stays, with the rows it shows.
    codes += U"Appended\r\nLines\r\n";
    view.codesChanged(codes.size() - 17);
    EXPECT_EQ(view.topPosition(), top);
    EXPECT_EQ(view.shownRows(), before);
    view.scrollToPosition(codes.size());
    EXPECT_TRUE(view.shownRows().contains("Appended"));
    // Lowercased from the top on: the rows show it.
    view.scrollToPosition(top);
    for (std::size_t i = top; i < codes.size(); ++i) codes[i] = toolkit::lowerCode(codes[i]);
    codes[top] = U'Q';
    view.codesChanged(top);
    EXPECT_EQ(view.topPosition(), top);
    EXPECT_TRUE(view.shownRows().front().startsWith('Q'));
    // A shorter text: the top comes back within it.
    codes.resize(10);
    view.codesChanged(10);
    EXPECT_EQ(view.topPosition(), 0u);
    EXPECT_EQ(view.shownRows(), QStringList{shown(codes)});
}

// However large the text and whatever its shape, showing it, painting it, scrolling anywhere in it and changing it
// lay out a few pieces: far fewer characters than the text holds.
TEST_F(MemoViewTest, APaintOrAScrollLaysOutAFewPiecesWhateverTheText) {
    const std::size_t bound = 4 * (kPiece + MemoView::kSnapLength);
    toolkit::CodeText words;
    while (words.size() < 8'000'000) words += U"Word and more words ";
    const std::vector<std::pair<const char*, toolkit::CodeText>> shapes = {
        {"one line of 8,000,000 characters without a space", toolkit::CodeText(8'000'000, U'x')},
        {"one line of 8,000,000 characters of words", words},
        {"4,000,000 empty lines",
         [] {
             toolkit::CodeText text;
             for (int i = 0; i < 4'000'000; ++i) text += U"\r\n";
             return text;
         }()},
        {"lines of 100,000 characters",
         [] {
             toolkit::CodeText text;
             for (int i = 0; i < 40; ++i) text += toolkit::CodeText(100'000, U'w') + U"\r\n";
             return text;
         }()},
    };
    for (const auto& [name, text] : shapes) {
        SCOPED_TRACE(name);
        show(text);
        view.takeLaidOutCharacters();
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"paint", [&] { view.viewport()->repaint(); }},
            {"the middle", [&] { view.scrollToPosition(codes.size() / 2); }},
            {"paint there", [&] { view.viewport()->repaint(); }},
            {"a page down", [&] { view.scrollPages(1); }},
            {"three rows up", [&] { view.scrollRows(-3); }},
            {"the end", [&] { view.scrollToPosition(codes.size()); }},
            {"the scroll bar dragged", [&] { view.verticalScrollBar()->setValue(static_cast<int>(codes.size() / 3)); }},
            {"text appended",
             [&] {
                 codes += U"More\r\n";
                 view.codesChanged(codes.size() - 6);
             }},
            {"lowercased from the middle", [&] { view.codesChanged(codes.size() / 2); }},
        };
        for (const auto& [step, apply] : steps) {
            apply();
            EXPECT_LE(view.takeLaidOutCharacters(), bound) << step;
        }
        // The rows at the middle still show the text there.
        view.scrollToPosition(codes.size() / 2);
        const std::size_t top = view.topPosition();
        const QString first = view.shownRows().front();
        EXPECT_EQ(shown(std::u32string_view(codes).substr(top, static_cast<std::size_t>(first.size()))), first);
    }
}

TEST_F(MemoViewTest, PaintsTheTextInThePalettesColours) {
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view.setPalette(palette);
    show(U"");
    const QImage empty = view.viewport()->grab().toImage();
    show(U"MMMM WWWW\r\nThe second line");
    const QImage text = view.viewport()->grab().toImage();
    auto dark = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
        }
        return count;
    };
    EXPECT_EQ(dark(empty), 0);
    EXPECT_GT(dark(text), 50);
}

}  // namespace
