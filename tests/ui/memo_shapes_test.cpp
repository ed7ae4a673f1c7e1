// Texts of every shape the memo's bound allows: the memo keeps in its editor only what the editor handles well and
// shows the rest in its read-only view, while the engine reads the same codes either way.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "support/texts.h"
#include "ui/widgets/memo_codes.h"
#include "ui/widgets/memo_edit.h"
#include "ui/widgets/memo_view.h"
#include "windows_fixture.h"

namespace {

using testing_support::groupLines;
using testing_support::readMorse;
using ui::MemoEdit;
using ui_testing::Windows;
using Morse = std::vector<std::string>;

// The codes a text given to the memo reads as: CR LF, a lone CR and a lone LF each one line break (CR LF).
toolkit::CodeText asRead(std::u32string_view text) {
    toolkit::CodeText codes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (toolkit::isLineBreak(text[i])) {
            if (text[i] == toolkit::kCarriageReturn && i + 1 < text.size() && text[i + 1] == toolkit::kLineFeed) ++i;
            codes += U"\r\n";
        } else {
            codes += text[i];
        }
    }
    return codes;
}

toolkit::CodeText repeated(std::u32string_view piece, std::size_t times) {
    toolkit::CodeText text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class MemoShapes : public Windows {
protected:
    MemoEdit& memo() { return *static_cast<MemoEdit*>(panel.memo()); }
    ui::MemoView& view() { return memo().view(); }
    bool viewing() { return memo().showingCodes(); }
    void typeAtEnd(const QString& keys) {
        memo().moveCursor(QTextCursor::End);
        QTest::keyClicks(&memo(), keys);
    }
    // What the memo shows is its codes, through the view, with the document empty and read-only; or the document,
    // whose text the codes follow.
    void expectViewing(const toolkit::CodeText& codes) {
        EXPECT_TRUE(viewing());
        EXPECT_TRUE(memo().isReadOnly());
        EXPECT_EQ(memo().document()->characterCount(), 1);
        EXPECT_EQ(memo().document()->blockCount(), 1);
        EXPECT_EQ(panel.memoText(), codes);
        EXPECT_EQ(panel.memoLength(), static_cast<std::int32_t>(codes.size()));
    }
    void expectEditing(const toolkit::CodeText& codes) {
        waitForMemo();
        EXPECT_FALSE(viewing());
        EXPECT_FALSE(memo().isReadOnly());
        EXPECT_EQ(panel.memoText(), codes);
        toolkit::CodeText fromDocument;
        for (char32_t c : memo().document()->toRawText().toStdU32String()) ui::appendMemoCodes(c, fromDocument);
        EXPECT_EQ(fromDocument, codes);
    }
};

TEST(TextShape, CountsCharactersLinesAndTheLongestLine) {
    ui::TextShape shape;
    shape.add(U"ab\r\n\r\ncde");
    shape.add(U"fg\r\nh");
    EXPECT_EQ(shape.characters, 11u);  // each line break one
    EXPECT_EQ(shape.lines, 4u);
    EXPECT_EQ(shape.longestLine, 5u);  // "cdefg", over two pieces
    EXPECT_EQ(shape.lineLength, 1u);
    EXPECT_TRUE(shape.fitsEditor());
}

// The editor takes a text up to each of its limits; one beyond any of them goes to the view, codes unchanged.
TEST_F(MemoShapes, TextsBeyondTheEditorsLimitsGoToTheView) {
    const std::size_t length = ui::kEditorLineLength;
    struct Case {
        const char* name;
        toolkit::CodeText text;
        bool editor;
    };
    const std::vector<Case> cases = {
        {"a drill", groupLines(3), true},
        {"a line of the longest length", toolkit::CodeText(length, U'x'), true},
        {"a line one character longer", toolkit::CodeText(length + 1, U'x'), false},
        {"as many lines as the editor takes", repeated(U"a\n", ui::kEditorLines - 1) + U"a", true},
        {"one line more", repeated(U"a\n", ui::kEditorLines), false},
        {"as many characters as the editor takes, in lines of 100",
         repeated(toolkit::CodeText(99, U'a') + U"\r", ui::kEditorCharacters / 100 - 1) + toolkit::CodeText(100, U'z'),
         true},
        {"one character more",
         repeated(toolkit::CodeText(99, U'a') + U"\r", ui::kEditorCharacters / 100 - 1) + toolkit::CodeText(101, U'z'),
         false},
        {"one line of 8,000,000 characters", toolkit::CodeText(8'000'000, U'y'), false},
        {"2,666,666 lines of one character, CR alone", repeated(U"Q\r", 2'666'666), false},
        {"lines of 100,000 characters", repeated(toolkit::CodeText(100'000, U'w') + U"\r\n", 5), false},
        {"empty", U"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.setMemoText(c.text);
        if (c.editor) {
            expectEditing(asRead(c.text));
        } else {
            expectViewing(asRead(c.text));
        }
    }
}

// As many empty lines as the bound allows, each two codes.
TEST_F(MemoShapes, FourMillionEmptyLinesAreHeldAsTheirCodesAlone) {
    const toolkit::CodeText text(4'000'000, U'\n');
    panel.setMemoText(text);
    expectViewing(repeated(U"\r\n", 4'000'000));
    view().scrollToPosition(panel.memoText().size() / 2);
    EXPECT_EQ(view().shownRows().front(), QString());
    QTest::keyClick(&memo(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view().topPosition(), view().lastTopPosition());
    click("deleteButton");
    expectEditing(U"");
}

// The view shows each change the program makes, keeps its place when text is added, and hands the memo back to the
// editor when a text that fits it comes, or when the document is changed from outside.
TEST_F(MemoShapes, TheViewFollowsEveryChangeAndHandsBackToTheEditor) {
    const toolkit::CodeText longLine = toolkit::CodeText(30'000, U'L') + U"\r\n";
    toolkit::CodeText codes = U"Start\r\n" + longLine + groupLines(10);
    panel.setMemoText(codes);
    expectViewing(codes);
    view().scrollRows(5);
    const std::size_t top = view().topPosition();
    ASSERT_GT(top, 0u);

    // A poll's append: the place stays.
    panel.replaceMemoText(codes.size(), U"Appended\rline\n");
    codes += U"Appended\r\nline\r\n";
    expectViewing(codes);
    EXPECT_EQ(view().topPosition(), top);

    // A reload from between the CR and the LF of a line break: the break is written again.
    panel.replaceMemoText(6, U"\nNext" + longLine);
    codes = U"Start\r\nNext" + longLine;
    expectViewing(codes);

    // Start lowercases the codes in place; the view shows them.
    click("startButton");
    codes = toolkit::lowerText(codes);
    expectViewing(codes);
    view().scrollToPosition(0);
    EXPECT_EQ(view().shownRows().front(), "start");
    click("stopButton");

    // A drill fits the editor: the memo is the editor again, writable, its text the drill's.
    panel.findChild<QAction*>("mixOfAllAction")->trigger();
    const toolkit::CodeText drill = panel.memoText();
    expectEditing(drill);
    typeAtEnd("x");
    EXPECT_EQ(panel.memoText(), drill + U"x");

    // From outside: the document is the memo's text again.
    panel.setMemoText(longLine);
    expectViewing(longLine);
    memo().setPlainText("typed");
    expectEditing(U"typed");
    panel.setMemoText(longLine);
    click("deleteButton");
    expectEditing(U"");
    typeAtEnd("Abc");
    EXPECT_EQ(panel.memoText(), U"Abc");
}

// The engine reads the view's codes as it reads the editor's: the same flashes, the same halts at line breaks.
TEST_F(MemoShapes, SendingFromTheViewIsSendingFromTheEditor) {
    click("slowBox");  // Speed 1, Space 6: u = 10 ms
    speedField()->setText("1");
    spaceField()->setText("6");
    const toolkit::CodeText lines = U"Paris\r\n\r\nab!cd\tef\r\nGH";
    const Sent inEditor = sendWithKicks(lines, 3);
    EXPECT_FALSE(viewing());
    const Sent inView = sendWithKicks(lines + U"\r\n" + toolkit::CodeText(ui::kEditorLineLength + 1, U'e'), 3);
    EXPECT_TRUE(viewing());
    EXPECT_EQ(inView.flashes, inEditor.flashes);
    EXPECT_EQ(inView.halts, inEditor.halts);
    EXPECT_EQ(readMorse(inView.flashes, 10).front(), ".--.");  // "p", lowercased
}

TEST_F(MemoShapes, APasteTheEditorWouldBeSlowWithGoesToTheView) {
    panel.setMemoText(U"abcdef");
    waitForMemo();
    // A paste of a few lines goes into the editor, as always.
    QGuiApplication::clipboard()->setText("x\ny");
    QTextCursor cursor(memo().document());
    cursor.setPosition(3);
    memo().setTextCursor(cursor);
    memo().paste();
    expectEditing(U"abcx\r\nydef");
    EXPECT_TRUE(memo().document()->isUndoAvailable());

    // A line too long for the editor, with every kind of line break: the view, with the codes the editor would have.
    const QString line(static_cast<qsizetype>(ui::kEditorLineLength) + 1, 'p');
    QGuiApplication::clipboard()->setText(line + "\r\n1\r2\n3" + QChar(0x2028) + "4" + QChar(0x2029) + "5");
    cursor.setPosition(4);
    cursor.setPosition(6, QTextCursor::KeepAnchor);  // the line break and the "y"
    memo().setTextCursor(cursor);
    memo().paste();
    expectViewing(U"abcx" + toolkit::CodeText(ui::kEditorLineLength + 1, U'p') + U"\r\n1\r\n2\r\n3\r\n4\r\n5def");

    // Too many lines: the view too.
    click("deleteButton");
    typeAtEnd("start ");
    QGuiApplication::clipboard()->setText(QString("\n").repeated(static_cast<qsizetype>(ui::kEditorLines)));
    memo().paste();
    expectViewing(U"start " + repeated(U"\r\n", ui::kEditorLines));
}

// The editor's own undo cannot bring back what stood before a paste that went to the view: Ctrl+Z does, as it brings
// back the text a drill replaced, and the memo is the editor again.
TEST_F(MemoShapes, UndoBringsBackTheTextAPasteIntoTheViewReplaced) {
    panel.setMemoText(U"Drill");
    waitForMemo();
    typeAtEnd(" typed");
    QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(ui::kEditorLineLength) + 1, 'p'));
    memo().paste();
    expectViewing(U"Drill typed" + toolkit::CodeText(ui::kEditorLineLength + 1, U'p'));
    const auto undo = [this] { QTest::keyClick(&memo(), Qt::Key_Z, Qt::ControlModifier); };
    undo();
    expectEditing(U"Drill typed");
    undo();  // then what the drill replaced: the memo's first text
    expectEditing(U" \r\n");
}

TEST_F(MemoShapes, AnAppendBeyondTheLimitsWhileTheEditorFillsGoesToTheView) {
    const toolkit::CodeText text = groupLines(5000);
    panel.setMemoText(text);
    ASSERT_TRUE(panel.memoFilling());
    ASSERT_TRUE(memo().isReadOnly());
    panel.replaceMemoText(text.size(), toolkit::CodeText(ui::kEditorLineLength + 1, U'z'));
    EXPECT_FALSE(panel.memoFilling());
    expectViewing(text + toolkit::CodeText(ui::kEditorLineLength + 1, U'z'));
    // Back to a text the editor takes: writable again.
    panel.setMemoText(U"small");
    expectEditing(U"small");
}

// The training's text cover lies over the view as over the editor.
TEST_F(MemoShapes, TheTextCoverHidesTheView) {
    panel.findChild<QAction*>("hideTextAction")->setChecked(true);
    panel.setMemoText(toolkit::CodeText(ui::kEditorLineLength + 1, U'e'));
    click("startButton");
    auto* cover = panel.findChild<QLabel*>("textCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisibleTo(&panel));
    EXPECT_EQ(cover->geometry(), memo().viewport()->rect());
    EXPECT_EQ(view().geometry(), memo().viewport()->rect());
    const QObjectList stack = memo().viewport()->children();
    EXPECT_GT(stack.indexOf(cover), stack.indexOf(&view()));  // later children lie above
    click("stopButton");
    EXPECT_FALSE(cover->isVisibleTo(&panel));
}

// The view takes the place of the editor's page and scroll bar, and gives them back.
TEST_F(MemoShapes, TheViewStandsInTheEditorsPlace) {
    panel.show();
    const QRect page = memo().viewport()->geometry();
    const Qt::ScrollBarPolicy bar = memo().verticalScrollBarPolicy();
    panel.setMemoText(toolkit::CodeText(ui::kEditorLineLength + 1, U'e'));
    EXPECT_TRUE(view().isVisible());
    EXPECT_EQ(view().viewport()->width(), page.width());  // the text as wide as the editor's
    EXPECT_TRUE(view().verticalScrollBar()->isVisible());
    EXPECT_FALSE(memo().verticalScrollBar()->isVisible());
    // In the editor's colours and font: its page's background, the text in its colour.
    EXPECT_EQ(view().palette().color(QPalette::Base), memo().palette().color(QPalette::Base));
    EXPECT_EQ(view().palette().color(QPalette::Text), memo().palette().color(QPalette::Text));
    EXPECT_EQ(view().font(), memo().font());
    const QImage shown = view().viewport()->grab().toImage();
    const QColor corner = shown.pixelColor(shown.width() - 2, shown.height() - 2);
    EXPECT_EQ(corner, memo().palette().color(QPalette::Base));
    EXPECT_NE(corner, QColor(Qt::white));
    panel.setMemoText(U"small");
    EXPECT_FALSE(view().isVisible());
    EXPECT_EQ(memo().viewport()->geometry(), page);
    EXPECT_EQ(memo().verticalScrollBarPolicy(), bar);
    panel.hide();
}

}  // namespace
