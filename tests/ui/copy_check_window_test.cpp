// The copy check window opened from the control panel's File menu, checking a copy against what the lamp flashed.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

#include "windows_fixture.h"

namespace {

class CopyCheck : public ui_testing::Windows {
protected:
    CopyCheckWindow& window = windows.copyCheckWindow;

    void openFromTheFileMenu() {
        QAction* item = panelChild<QAction>("checkCopyAction");
        ASSERT_TRUE(panelChild<QMenu>("fileMenu")->actions().contains(item));
        item->trigger();
        ASSERT_TRUE(window.isVisible());
    }
    // Types `text` into the copy box, each "\n" as the Return key.
    void typeCopy(const QString& text) {
        QPlainTextEdit* field = ui_testing::childOf<QPlainTextEdit>(window, "copyField");
        field->clear();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, lines[i]);
        }
    }
    void pressCheck() { QTest::mouseClick(ui_testing::childOf<QPushButton>(window, "checkButton"), Qt::LeftButton); }
    // The accuracy and the counts behind it, on one line.
    QString accuracy() {
        return ui_testing::childOf<QLabel>(window, "accuracyLabel")->text() + QStringLiteral(" | ") +
               ui_testing::childOf<QLabel>(window, "countsLabel")->text();
    }
    QString mistakes() { return ui_testing::childOf<QLabel>(window, "mistakesLabel")->text(); }
    QTextEdit* alignmentView() { return ui_testing::childOf<QTextEdit>(window, "alignmentView"); }
    // Runs until `count` flashes have begun.
    void runUntilFlash(std::size_t count) {
        while (flashes.size() < count && scheduler.advanceToNext(10'000'000)) {
        }
    }
};

TEST_F(CopyCheck, OpensFromTheFileMenuAndScoresTheCopy) {
    openFromTheFileMenu();
    EXPECT_EQ(window.windowTitle(), "Check copy");

    typeInMemo("paris paris");
    click("startButton");
    runUntilHalt();
    typeCopy("PARIS\n  paros\n");
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(), "Accuracy 90.9 % | 1 error in 11 characters sent, word breaks included");
    EXPECT_EQ(mistakes().toStdString(), "Most often: i -> o once.");

    // The two texts aligned, the wrong character in the wrong colour.
    EXPECT_EQ(alignmentView()->toPlainText().toStdString(), "sent  paris paris\ntyped paris paros");
    QTextCursor cursor(alignmentView()->document());
    cursor.setPosition(static_cast<int>(QStringLiteral("sent  paris paris\ntyped paris paro").size()));
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0xcf, 0x22, 0x2e));
}

TEST_F(CopyCheck, PartWayThroughSendingOnlyFinishedCharactersCount) {
    openFromTheFileMenu();
    typeInMemo("paris paris");
    click("startButton");
    runUntilFlash(4 + 2 + 3 + 2 + 3 + 1);  // "paris " sent, the first flash of the second "p" lit
    ASSERT_TRUE(lamp()->isLit());
    ASSERT_EQ(engine().sentText(), U"paris p");

    typeCopy("paris");
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(), "Accuracy 100.0 % | 0 errors in 5 characters sent, word breaks included");
    EXPECT_EQ(mistakes().toStdString(), "No mistakes.");

    // What is sent but not yet copied is neither right nor wrong while the lamp goes on.
    typeCopy("pz");
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(),
              "Accuracy 50.0 % | 1 error in 2 characters sent, word breaks included; 3 sent but not yet copied");
    EXPECT_EQ(mistakes().toStdString(), "Most often: a -> z once.");
    EXPECT_EQ(alignmentView()->toPlainText().toStdString(), "sent  paris\ntyped pz   ");

    click("stopButton");  // the "p" cut short is not counted
    typeCopy("pa");
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(), "Accuracy 40.0 % | 3 errors in 5 characters sent, word breaks included");
    EXPECT_EQ(mistakes().toStdString(), "Most often: missed r once, missed i once, missed s once.");
    ASSERT_TRUE(window.lastCheck().has_value());
    EXPECT_EQ(window.lastCheck()->charactersSent, 5u);
}

// An ordinary window, which other windows (a message box among them) can cover, unless the learner pins it on top.
TEST_F(CopyCheck, StaysOnTopOnlyWhileKeepOnTopIsTicked) {
    openFromTheFileMenu();
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QCheckBox* pin = ui_testing::childOf<QCheckBox>(window, "keepOnTopBox");
    ASSERT_FALSE(pin->isChecked());
    window.move(100, 80);  // where the learner put it, which it keeps
    const QRect frame = window.frameGeometry();
    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry(), frame);
    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry(), frame);
}

// Before anything is sent it says to press Start; while the lamp's first character is still on, to wait for it.
TEST_F(CopyCheck, BeforeAnythingIsSentItSaysSo) {
    openFromTheFileMenu();
    typeCopy("abc");
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(), "Nothing sent yet | Press Start on the control panel, then Check.");
    EXPECT_EQ(mistakes().toStdString(), "");

    typeInMemo("paris");
    click("startButton");
    runUntilFlash(1);
    pressCheck();
    EXPECT_EQ(accuracy().toStdString(),
              "Nothing sent yet | The lamp is sending its first character: check once you have read it.");
}

}  // namespace
