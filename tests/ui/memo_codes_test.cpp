// The memo's codes as the control panel keeps them beside its document: equal to a conversion of the whole text
// after every kind of edit, and read by the engine at the fastest timing from a memo of 8 MB.
#include "ui/widgets/memo_codes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <sstream>

#include "support/texts.h"
#include "windows_fixture.h"

namespace {

using testing_support::Flash;
using testing_support::groupLines;
using testing_support::readMorse;
using ui_testing::Windows;
using Morse = std::vector<std::string>;

// The memo's codes converted afresh from the document's whole raw text.
toolkit::CodeText codesFromScratch(const QPlainTextEdit& memo) {
    toolkit::CodeText codes;
    for (char32_t c : memo.document()->toRawText().toStdU32String()) ui::appendMemoCodes(c, codes);
    return codes;
}

// Empty when the texts are equal; else where they first differ.
std::string difference(const toolkit::CodeText& actual, const toolkit::CodeText& expected) {
    if (actual == expected) return {};
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    std::ostringstream out;
    out << "sizes " << actual.size() << " and " << expected.size() << ", first difference at " << at;
    if (at < actual.size()) out << ": " << static_cast<std::uint32_t>(actual[at]);
    if (at < expected.size()) out << " where the document has " << static_cast<std::uint32_t>(expected[at]);
    return out.str();
}

class MemoCodes : public Windows {
protected:
    QPlainTextEdit& memo() { return *panel.memo(); }
    QTextCursor cursorAt(int position) {
        QTextCursor cursor(memo().document());
        cursor.setPosition(position);
        return cursor;
    }
    // The document position just after the first character outside the Basic Multilingual Plane.
    int afterFirstHalfOfAPair() { return memo().document()->toRawText().indexOf(QChar(0xD83D)) + 1; }
    void typeAt(int position, const QString& keys) {
        memo().setTextCursor(cursorAt(position));
        QTest::keyClicks(&memo(), keys);
    }
    void typeAtEnd(const QString& keys) {
        memo().moveCursor(QTextCursor::End);
        QTest::keyClicks(&memo(), keys);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&memo(), key, modifiers);
    }

    void expectCodesFollowTheDocument() {
        const toolkit::CodeText expected = codesFromScratch(memo());
        EXPECT_EQ(difference(panel.memoText(), expected), "");
        ASSERT_EQ(panel.memoLength(), static_cast<std::int32_t>(expected.size()));
        for (std::size_t at : {std::size_t{0}, expected.size() / 2, expected.size() - 1}) {
            if (at < expected.size()) {
                EXPECT_EQ(panel.memoCode(static_cast<std::int32_t>(at)), expected[at]) << at;
            }
        }
        EXPECT_EQ(panel.memoHasCapitals(), toolkit::lowerText(expected) != expected);
        std::size_t contentEnd = expected.size();
        while (contentEnd > 0 && toolkit::isLineBreak(expected[contentEnd - 1])) --contentEnd;
        EXPECT_EQ(panel.memoContentEnd(), static_cast<std::int32_t>(contentEnd));
    }

    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    // Every way the memo's text changes: typing, deleting, pasting, replacing, undoing, and changes that alter only
    // formats. Several touch characters outside the Basic Multilingual Plane, which the document holds as two
    // positions and the memo as one code.
    std::vector<Edit> edits() {
        return {
            {"type at the end", [&] { typeAtEnd("Hello World"); }},
            {"Return at the end", [&] { key(Qt::Key_Return), typeAtEnd("second"); }},
            {"Shift+Return: a line separator", [&] { key(Qt::Key_Return, Qt::ShiftModifier), typeAtEnd("third"); }},
            {"type in the middle", [&] { typeAt(3, "xyz"); }},
            {"delete in the middle",
             [&] {
                 QTextCursor cursor = cursorAt(2);
                 cursor.setPosition(6, QTextCursor::KeepAnchor);
                 cursor.removeSelectedText();
             }},
            {"Backspace at the end",
             [&] { memo().moveCursor(QTextCursor::End), key(Qt::Key_Backspace), key(Qt::Key_Backspace); }},
            {"join the first two lines",
             [&] {
                 const QTextBlock first = memo().document()->firstBlock();
                 cursorAt(first.position() + first.length() - 1).deleteChar();
             }},
            {"paste lines in the middle",
             [&] {
                 QGuiApplication::clipboard()->setText(QString::fromUtf8("pasted\nlines\r\nand\rCR\u2029end"));
                 memo().setTextCursor(cursorAt(4));
                 memo().paste();
             }},
            {"no-break space, capitals, tab, \"!\", a code above 255",
             [&] {
                 memo().moveCursor(QTextCursor::End);
                 QTest::sendKeyEvent(QTest::Click, &memo(), Qt::Key_unknown,
                                     QString::fromUtf8("\u00A0\u00C6\u00D8\t!\u0142"), Qt::NoModifier);
             }},
            {"a character outside the Basic Multilingual Plane",
             [&] { cursorAt(5).insertText(QString::fromUtf8("\U0001F600z")); }},
            {"type at the end after a pair", [&] { typeAtEnd("w"); }},
            {"an insert between the halves of a pair", [&] { cursorAt(afterFirstHalfOfAPair()).insertText("q"); }},
            {"the low half typed back after the lone high half",
             [&] { cursorAt(afterFirstHalfOfAPair()).insertText(QChar(0xDE00)); }},
            {"type at the end after the pair made again", [&] { typeAtEnd("v"); }},
            {"delete the high half of a pair",
             [&] {
                 QTextCursor cursor = cursorAt(afterFirstHalfOfAPair() - 1);
                 cursor.setPosition(afterFirstHalfOfAPair(), QTextCursor::KeepAnchor);
                 cursor.removeSelectedText();
             }},
            {"a lone high half at the end",
             [&] {
                 QTextCursor cursor(memo().document());
                 cursor.movePosition(QTextCursor::End);
                 cursor.insertText(QChar(0xD83D));
             }},
            {"bold on a range: a change of format only",
             [&] {
                 QTextCursor cursor = cursorAt(1);
                 cursor.setPosition(9, QTextCursor::KeepAnchor);
                 QTextCharFormat bold;
                 bold.setFontWeight(QFont::Bold);
                 cursor.mergeCharFormat(bold);
             }},
            {"several edits in one edit block",
             [&] {
                 QTextCursor cursor = cursorAt(1);
                 cursor.beginEditBlock();
                 cursor.insertText("a");
                 cursor.movePosition(QTextCursor::End);
                 cursor.insertText("b\nc");
                 cursor.setPosition(5);
                 cursor.deleteChar();
                 cursor.endEditBlock();
             }},
            {"an edit made while the document reports another, which it does not report",
             [&] {
                 QTextDocument* document = memo().document();
                 auto nested = std::make_shared<QMetaObject::Connection>();
                 *nested = QObject::connect(document, &QTextDocument::contentsChange, [document, nested] {
                     QObject::disconnect(*nested);
                     QTextCursor(document).insertText("nested");  // at the start, before the reported change
                 });
                 typeAtEnd("x");
             }},
            {"undo", [&] { memo().undo(); }},
            {"undo again", [&] { memo().undo(); }},
            {"redo", [&] { memo().redo(); }},
            {"append a line", [&] { memo().appendPlainText("Appended line"); }},
            {"append 100,000 characters at the end",
             [&] {
                 QTextCursor cursor(memo().document());
                 cursor.movePosition(QTextCursor::End);
                 cursor.insertText(QString::fromStdU32String(toolkit::unicodeFromCodes(groupLines(1700))));
             }},
            {"select all and type", [&] { memo().selectAll(), QTest::keyClicks(&memo(), "Abc"); }},
            {"a drill from the Random menu", [&] { panel.findChild<QAction*>("mixOfAllAction")->trigger(); }},
            {"the text a poll puts, with CR LF and a lone CR", [&] { panel.setMemoText(U"Poll\r\nline\rtwo\n"); }},
            {"Start lowercases", [&] { click("startButton"), click("stopButton"); }},
            {"Delete", [&] { click("deleteButton"); }},
            {"type into the empty memo", [&] { typeAtEnd("e"); }},
            {"Return into a memo of one line", [&] { key(Qt::Key_Return); }},
        };
    }
};

TEST_F(MemoCodes, FollowTheDocumentThroughEveryKindOfEdit) {
    // Read after every edit, then only after every third, so changes also pile up between two reads.
    for (const int readEvery : {1, 3}) {
        SCOPED_TRACE(readEvery);
        panel.setMemoText(U" \r\n");
        expectCodesFollowTheDocument();
        int count = 0;
        for (const Edit& edit : edits()) {
            SCOPED_TRACE(edit.name);
            edit.apply();
            if (++count % readEvery == 0) expectCodesFollowTheDocument();
        }
        expectCodesFollowTheDocument();
    }
}

TEST_F(MemoCodes, SettingTheTextMakesEachKindOfLineBreakOneBlockBreak) {
    // CR ends the first 64 K, LF begins the next, in lines no longer than the editor takes (ui::kEditorLineLength).
    toolkit::CodeText pieceBoundary;
    QString pairAtAPieceBoundary;
    while (pieceBoundary.size() + 10'002 < 65'535) {
        pieceBoundary += toolkit::CodeText(10'000, U'e') + U"\r\n";
        pairAtAPieceBoundary += QString(10'000, 'e') + QChar::ParagraphSeparator;
    }
    const std::size_t rest = 65'535 - pieceBoundary.size();
    pieceBoundary += toolkit::CodeText(rest, U'e') + U"\r\nt";
    pairAtAPieceBoundary += QString(static_cast<qsizetype>(rest), 'e') + QChar::ParagraphSeparator + "t";
    const std::vector<std::pair<toolkit::CodeText, QString>> cases = {
        {U"a\r\nb\rc\nd", QString::fromUtf8("a\u2029b\u2029c\u2029d")},
        {U"\n\r\r\n\r", QString::fromUtf8("\u2029\u2029\u2029\u2029")},
        {U"\u00A0\u0142\U0001F600", QString::fromUtf8("\u00A0\u0142\U0001F600")},
        {pieceBoundary, pairAtAPieceBoundary},
        {U"", QString()},
    };
    for (const auto& [codes, raw] : cases) {
        SCOPED_TRACE(raw.left(20).toStdString());
        panel.setMemoText(codes);
        waitForMemo();
        EXPECT_EQ(memo().document()->toRawText(), raw);
        expectCodesFollowTheDocument();
    }
}

// A text longer than the memo takes at once goes into its document from the event loop, a piece at a time, while
// the codes hold the whole text from the start; whatever happens to the memo meanwhile, the two agree in the end.
TEST_F(MemoCodes, LongTextFillsTheDocumentPieceByPieceWithItsCodesWholeAtOnce) {
    const toolkit::CodeText start = U"Start\rof\nit\u2028x\U0001F600\r\n";
    const toolkit::CodeText text = start + groupLines(5000);
    const toolkit::CodeText codes = U"Start\r\nof\r\nit\u2028x\U0001F600\r\n" + groupLines(5000);
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        toolkit::CodeText expected;
        const toolkit::CodeText* given = nullptr;  // `text` when none
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, codes},
        {"nothing, the text given as the memo reads it (taken without a copy)", [] {}, codes, &codes},
        {"more text arrives", [&] { panel.replaceMemoText(codes.size(), U"Appended\rline"); },
         codes + U"Appended\r\nline"},
        {"a reload changes the text near its start", [&] { panel.replaceMemoText(3, U"RT"); }, U"StaRT"},
        {"the text is replaced between the CR and LF of a line break", [&] { panel.replaceMemoText(6, U"\nnext"); },
         U"Start\r\nnext"},
        {"Start lowercases it", [&] { click("startButton"), click("stopButton"); }, toolkit::lowerText(codes)},
        {"Delete", [&] { click("deleteButton"); }, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeAtEnd("typed");
        panel.setMemoText(c.given ? *c.given : text);
        EXPECT_EQ(panel.memoText(), codes);
        EXPECT_TRUE(panel.memoFilling());
        EXPECT_TRUE(memo().isReadOnly());
        EXPECT_LT(memo().document()->characterCount(), static_cast<int>(codes.size()) / 2);

        QCoreApplication::processEvents();  // a piece or more goes in
        c.meanwhile();
        waitForMemo();
        EXPECT_EQ(difference(panel.memoText(), c.expected), "");
        EXPECT_FALSE(memo().isReadOnly());
        EXPECT_FALSE(memo().document()->isUndoAvailable());
        // Typing at the end converts only what was typed, from where the codes say the end is; an edit at the start
        // converts the whole document afresh, stand-ins and all.
        typeAtEnd("e");
        EXPECT_EQ(difference(panel.memoText(), c.expected + U"e"), "");
        cursorAt(0).insertText("q");
        EXPECT_EQ(difference(panel.memoText(), U"q" + c.expected + U"e"), "");
    }
    // The memo is the user's again: after Delete, what was typed.
    typeAtEnd("Z");
    EXPECT_EQ(panel.memoText(), U"qeZ");
}

// Text added at the end leaves what the memo held as it was: the caret stays, and the document keeps its start.
TEST_F(MemoCodes, TextAddedAtTheEndKeepsTheCaret) {
    panel.setMemoText(U"first\r\n");
    memo().setTextCursor(cursorAt(2));
    const QTextBlock first = memo().document()->firstBlock();
    panel.replaceMemoText(7, U"second\r\n");
    EXPECT_EQ(memo().textCursor().position(), 2);
    EXPECT_EQ(memo().document()->firstBlock(), first);
    EXPECT_EQ(memo().document()->toRawText(), QString::fromUtf8("first\u2029second\u2029"));
    expectCodesFollowTheDocument();
}

TEST_F(MemoCodes, FastestTimingDecodesExactlyWithAnEightMegabyteMemo) {
    click("slowBox");  // Slow off, Speed 1, Space 6: u = 10 ms, K = 60 ms
    speedField()->setText("1");
    spaceField()->setText("6");
    // Sends the first line, which halts at its line break, then kicks the halted engine past the line break and
    // through the second line. The flashes are counted from Start.
    auto sendTwoLines = [this](const toolkit::CodeText& text) { return sendWithKicks(text, 2).flashes; };
    const toolkit::CodeText twoLines = U"paris paris\r\n" + groupLines(1);
    const std::vector<Flash> reference = sendTwoLines(twoLines);

    toolkit::CodeText large = twoLines + groupLines((8u << 20) / 61 + 1);
    large.resize(8u << 20);
    const std::vector<Flash> sent = sendTwoLines(large);
    ASSERT_EQ(panel.memoLength(), 8 << 20);
    EXPECT_EQ(sent, reference);
    const Morse paris{".--.", ".-", ".-.", "..", "..."};
    Morse first = readMorse(sent, 10);
    ASSERT_EQ(first.size(), 10u + 50u);  // "paris paris", then ten groups of five
    first.resize(10);
    Morse expected = paris;
    expected.insert(expected.end(), paris.begin(), paris.end());
    EXPECT_EQ(first, expected);
    EXPECT_EQ(engine().position(), 12 + 2 + 59);
}

}  // namespace
