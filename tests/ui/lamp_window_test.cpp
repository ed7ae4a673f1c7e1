// The lamp window: start-up, layout, menus and message boxes.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "toolkit/errors.h"
#include "toolkit/qt/dialogs.h"
#include "windows_fixture.h"

namespace {

using ui_testing::closeBoxes;
using ui_testing::openBox;
using ui_testing::Windows;

// Compared by exact equality, both with the client area's background and with pixels read back
// from a grabbed image, so a shade one step off fails.
const QColor kNavy(0x00, 0x00, 0x80);

TEST_F(Windows, StartUpShowsOnlyTheDarkLampOnNavy) {
    EXPECT_TRUE(lampWindow.isVisible());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(lampWindow.windowTitle(), "Blinkora 2.31");
    EXPECT_EQ(lampWindow.clientArea()->size(), QSize(791, 612));
    EXPECT_EQ(ui_testing::backgroundOf(lampWindow.clientArea()), kNavy);
    EXPECT_EQ(lamp()->geometry(), QRect(34, 26, 40, 40));
    EXPECT_FALSE(lamp()->isLit());
    EXPECT_FALSE(feedbackLabel()->isVisible());

    // The dark lamp: a black ring crossed by black lines, the navy showing between them.
    const QImage client = lampWindow.clientArea()->grab().toImage();
    // Column 54 is the lamp's vertical centre line: it starts at x = 34 and is 40 wide, and 34 +
    // 20 = 54. Rows 27 to 64 leave out the first and last rows of its square, which gives 38
    // pixels.
    int black = 0;
    int navy = 0;
    for (int y = 27; y < 65; ++y) {
        const QColor pixel = client.pixelColor(54, y);
        // Each comparison adds 1 or 0. A pixel blended from black and navy counts as neither, so
        // the two sums may come to less than 38 and the checks below set minimums, not exact
        // counts.
        black += pixel == Qt::black;
        navy += pixel == kNavy;
    }
    EXPECT_GE(black, 4);
    EXPECT_GE(navy, 20);
    // From the centre (54, 46) this pixel is 18 away both ways, about 25.5 in a straight line,
    // which is beyond the radius of 20.
    EXPECT_EQ(client.pixelColor(36, 28), kNavy);  // outside the circle, inside its square

    scheduler.advance(60'000);
    EXPECT_TRUE(flashes.empty());  // nothing flashes before Start
}

// The three group boxes form one row: sizeBox ends at 87 + 145 = 232, colorBox runs from 237 to
// 307, and progressBox from 311 to 529, which is also the memo's right edge (8 + 521). Widening
// one means moving its neighbours.
TEST_F(Windows, KeyGeometriesFollowTheLayout) {
    EXPECT_EQ(panel.memo()->geometry(), QRect(8, 8, 521, 225));
    EXPECT_EQ(panelChild<QPushButton>("startButton")->geometry(), QRect(8, 248, 75, 25));
    EXPECT_EQ(panelChild<QPushButton>("stopButton")->geometry(), QRect(8, 291, 75, 25));
    EXPECT_EQ(panelChild<QPushButton>("deleteButton")->geometry(), QRect(8, 333, 75, 25));
    EXPECT_EQ(panelChild<QGroupBox>("sizeBox")->geometry(), QRect(87, 242, 145, 117));
    EXPECT_EQ(panelChild<QGroupBox>("progressBox")->geometry(), QRect(311, 242, 218, 117));
    EXPECT_EQ(panelChild<QGroupBox>("colorBox")->geometry(), QRect(237, 242, 70, 117));
    // geometry() is relative to the widget's own parent, so these numbers can't be compared with
    // those of a widget that has another parent.
    EXPECT_EQ(speedField()->geometry(), QRect(8, 87, 17, 21));
    EXPECT_EQ(speedField()->maxLength(), 1);
    EXPECT_EQ(panel.memoText(), U" \r\n");
}

TEST_F(Windows, SupportedCharactersShowsItsSixLines) {
    // trigger() has to return while the box is still open, or openBox() would have nothing to
    // find; a box run by a blocking exec() would hold the test here.
    lampWindow.findChild<QAction*>("supportedCharactersAction")->trigger();
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Blinkora"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    // split() keeps empty parts, so the blank second line counts as one of the six. Spaces at the
    // ends of lines are compared too.
    const QStringList lines = box->text().split('\n');
    const QStringList expected = {
        "Supported characters :",
        "",
        QString::fromUtf8("a b c d e f g h i j k l m n o p q r s t u v w x y z æ ø å ü ä ö ñ"),
        "1 2 3 4 5 6 7 8 9 0 ",
        " +  (end of transmission)",
        "= (break)   ,  . ? $ ( ) : - _ @ / \" ' ",
    };
    EXPECT_EQ(lines, expected);
    closeBoxes();

    lampWindow.findChild<QAction*>("aboutAction")->trigger();
    ASSERT_NE(openBox(), nullptr);
    // The space after 2.3 matters: the window title's "2.31" would not match this prefix.
    EXPECT_TRUE(openBox()->text().startsWith("Blinkora V 2.3 "));
}

TEST_F(Windows, ControlPanelMenuShowsThePanelAgainAfterItWasClosed) {
    auto* controlPanel = lampWindow.findChild<QAction*>("controlPanelAction");
    controlPanel->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    // Closing must hide the panel without destroying it, as the same object is queried next and
    // shown again by the second trigger.
    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(lampWindow.isVisible());
    controlPanel->trigger();
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(Windows, ControlPanelSitsAgainstTheRightEdgeAndTopOfTheWorkArea) {
    lampWindow.findChild<QAction*>("controlPanelAction")->trigger();
    const QRect area = panel.screen()->availableGeometry();
    const QRect frame = panel.frameGeometry();
    EXPECT_EQ(frame.right(), area.right());
    EXPECT_EQ(frame.top(), area.top());
    // The laid-out panel is at most 420 high; the status bar comes below it, and the laid-out client area keeps
    // its height.
    EXPECT_EQ(frame.height(),
              std::min(area.height(), ControlPanel::kMaxHeight + panel.statusBar()->sizeHint().height()));
    EXPECT_LE(frame.width(), ControlPanel::kMaxWidth);
    EXPECT_GE(panelChild<QWidget>("clientArea")->height(), 366);
}

TEST(ErrorBox, ShowsStopIconAndIsNotShownTwiceWhileOpen) {
    toolkit::guarded([] { throw toolkit::Error("Cannot open file \"/x\". No such file or directory"); });
    toolkit::guarded([] { throw toolkit::Error("Cannot open file \"/x\". No such file or directory"); });
    // One comparison covers two rules: the second identical error adds no box, and the text shown
    // gains a full stop that the thrown message lacks.
    EXPECT_EQ(ui_testing::openBoxTexts(), QStringList{"Cannot open file \"/x\". No such file or directory."});
    EXPECT_EQ(openBox()->icon(), QMessageBox::Critical);
    EXPECT_TRUE(openBox()->windowFlags() & Qt::WindowStaysOnTopHint);  // not hidden by the panel, which stays on top
    closeBoxes();
    toolkit::guarded([] { throw toolkit::Error("Cannot open file \"/x\". No such file or directory"); });
    EXPECT_EQ(ui_testing::openBoxTexts().size(), 1);  // shown again once the first was answered
    closeBoxes();
}

}  // namespace

namespace {

// File > Quit in the lamp window and the panel, and closing the lamp window, ask first while Check copy holds a copy
// not checked: Cancel keeps the program, Quit ends it; a checked copy ends it at once.
TEST_F(Windows, QuitAsksFirstWhileACopyIsNotChecked) {
    ui::CopyCheckWindow& copyCheck = windows.copyCheckWindow;
    auto* lampQuit = lampWindow.findChild<QAction*>("quitAction");
    auto* panelQuit = panel.findChild<QAction*>("quitAction");
    ASSERT_NE(lampQuit, nullptr);
    ASSERT_NE(panelQuit, nullptr);
    // A shortcut works in the active window by default, so each window needs its own Quit action
    // with the same keys.
    EXPECT_EQ(lampQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(panelQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    copyCheck.setCopy(QStringLiteral("kmk"));
    // The second pass also shows that Cancel leaves the copy unchecked, since the panel's Quit has
    // to ask again.
    for (QAction* quit : {lampQuit, panelQuit}) {
        SCOPED_TRACE(quit->parent()->objectName().toStdString());
        quit->trigger();
        QMessageBox* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Blinkora"));
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Quit"));
        box->escapeButton()->click();
        // Deletions put off with deleteLater() are carried out here, without an event loop, so
        // that the next openBox() can't pick up a box already answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lampWindow.isVisible()) << "Cancel keeps the program";
    }
    lampWindow.close();
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr) << "closing the lamp window asks too";
    box->defaultButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lampWindow.isVisible());

    // Quit has only hidden the window as far as this test goes; its objects live on, so it can be
    // shown again for the case of a checked copy.
    lampWindow.show();
    windows.controlPanel.setMemoText(U"k");
    // No score is asserted: that the copy was checked, not that it was right, is what lifts the
    // question.
    copyCheck.check();
    EXPECT_FALSE(copyCheck.hasUncheckedCopy());
    lampWindow.close();
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(lampWindow.isVisible());
}

}  // namespace
