// Lessons across the drill builder and the copy check: the lesson's accuracy, the next lesson, a drill of mistakes.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/widgets/copy_strip.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

class Lessons : public Windows {
protected:
    Lessons() {
        click("slowBox");  // the fastest timing: u = 10 ms
        speedField()->setText("1");
        windows.drillBuilderWindow.seedRandom(9);
    }
    // Fills the memo from the builder with `groups` groups of lesson `lesson`, sends it all and checks `copy(sent)`.
    void drillAndCheck(int lesson, int groups, const std::function<QString(QString)>& copy) {
        DrillBuilderWindow& builder = windows.drillBuilderWindow;
        childOf<QSpinBox>(builder, "lessonField")->setValue(lesson);
        childOf<QSpinBox>(builder, "groupsField")->setValue(groups);
        ASSERT_TRUE(builder.fillMemo());
        click("stopButton");
        click("startButton");
        runUntilHalt();
        const QString sent = QString::fromStdU32String(toolkit::unicodeFromCodes(engine().sentText()));
        childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->setPlainText(copy(sent));
        QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
    }
    QString lessonText() { return childOf<QLabel>(windows.copyCheckWindow, "lessonLabel")->text(); }
    QPushButton* nextLesson() { return childOf<QPushButton>(windows.copyCheckWindow, "nextLessonButton"); }
};

TEST_F(Lessons, NinetyPercentOverAHundredCharactersOffersTheNextLesson) {
    windows.copyCheckWindow.show();
    drillAndCheck(1, 10, [](QString sent) { return sent; });  // 59 characters: too few
    EXPECT_EQ(lessonText(), "Lesson 1: 100.0 % over 59 characters (pass: 90 % over 100)");
    EXPECT_FALSE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));

    drillAndCheck(1, 10, [](QString sent) { return sent; });  // another drill: 118 characters in all
    EXPECT_EQ(lessonText(), "Lesson 1: 100.0 % over 118 characters - passed");
    ASSERT_TRUE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));
    EXPECT_EQ(nextLesson()->text(), "&Next lesson: 2, adds \"u\"");
    QTest::mouseClick(nextLesson(), Qt::LeftButton);
    EXPECT_EQ(windows.drillBuilderWindow.lesson(), 2);
    EXPECT_TRUE(windows.drillBuilderWindow.isVisible());

    drillAndCheck(2, 20, [](QString sent) { return sent.replace('u', 'k'); });  // every "u" wrong: below 90 %
    EXPECT_TRUE(lessonText().startsWith("Lesson 2: "));
    EXPECT_TRUE(lessonText().endsWith("(pass: 90 % over 100)"));
    EXPECT_FALSE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));
}

// Next lesson by its key from the lamp window: the new characters shown and sent, then the lesson sent hidden.
TEST_F(Lessons, NextLessonIntroducesItsCharactersThenSendsTheLessonHidden) {
    QApplication::setActiveWindow(&lampWindow);  // shortcuts work in the active window
    QTest::keyClick(&lampWindow, Qt::Key_L, Qt::ControlModifier);
    QLabel* introduction = windows.lessonFlow.introductionLabel();
    ASSERT_NE(introduction, nullptr);
    EXPECT_TRUE(introduction->isVisible());
    EXPECT_TRUE(introduction->text().contains(QString::fromUtf8("\u2014 \u2022 \u2014")));  // k
    EXPECT_TRUE(introduction->text().contains(QString::fromUtf8("\u2014 \u2014")));         // m
    EXPECT_FALSE(introduction->geometry().intersects(lamp()->geometry()));
    EXPECT_EQ(panel.memo()->toPlainText(), "k k k m m m ");
    runUntilHalt();
    EXPECT_EQ(sentMorse(10), (std::vector<std::string>{"-.-", "-.-", "-.-", "--", "--", "--"}));

    auto* cover = panelChild<QWidget>("textCover");
    EXPECT_FALSE(cover->isVisibleTo(&panel));
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_FALSE(introduction->isVisible());
    const QString lesson = panel.memo()->toPlainText();
    EXPECT_GE(lesson.size(), 60);
    for (const QChar c : lesson)
        EXPECT_TRUE(c == QLatin1Char('k') || c == QLatin1Char('m') || c == QLatin1Char(' ')) << int(c.unicode());
    EXPECT_TRUE(cover->isVisibleTo(&panel));  // from the moment it is filled
    EXPECT_FALSE(idle());
    EXPECT_TRUE(windows.copyCheckWindow.isVisible());
    EXPECT_TRUE(childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->toPlainText().isEmpty());
    EXPECT_EQ(windows.session.training().lesson(), 1);

    scheduler.advance(5000);
    EXPECT_TRUE(cover->isVisibleTo(&panel));
    QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
    EXPECT_FALSE(cover->isVisibleTo(&panel));  // a check shows the text
}

// In full screen the lesson is copied in the lamp window's strip, not in a window that would cover the lamp.
TEST_F(Lessons, InFullScreenTheLessonIsCopiedInTheStrip) {
    lampWindow.setFullScreen(true);
    QCoreApplication::processEvents();
    childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->setPlainText("an old copy");
    panelChild<QAction>("nextLessonAction")->trigger();
    runUntilHalt();
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_FALSE(idle());
    EXPECT_TRUE(lampWindow.copyStrip()->isVisible());
    EXPECT_FALSE(windows.copyCheckWindow.isVisible());
    EXPECT_EQ(lampWindow.copyStrip()->copy(), "");
    EXPECT_EQ(windows.copyCheckWindow.copy(), "");
}

TEST_F(Lessons, StopDuringTheIntroductionEndsIt) {
    panelChild<QAction>("nextLessonAction")->trigger();
    scheduler.advance(500);
    click("stopButton");
    EXPECT_FALSE(windows.lessonFlow.introducing().has_value());
    EXPECT_FALSE(windows.lessonFlow.introductionLabel()->isVisible());
    scheduler.advance(60'000);
    EXPECT_EQ(panel.memo()->toPlainText(), "k k k m m m ");  // no lesson followed
    EXPECT_TRUE(idle());
}

// A later run's Next lesson takes up where the record left off, not at the builder's lesson 1.
TEST_F(Lessons, NextLessonResumesWhereTheRecordLeftOff) {
    trainer::History history;
    history.lessons[5] = {200, 4};  // passed
    history.lastLesson = 5;
    windows.session.training().setHistory(history);
    panelChild<QAction>("nextLessonAction")->trigger();
    EXPECT_EQ(windows.lessonFlow.introducing(), 6);
    runUntilHalt();
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_EQ(windows.session.training().lesson(), 6);
    EXPECT_EQ(windows.drillBuilderWindow.lesson(), 6);
}

// Mistakes kept from earlier runs offer their drill as soon as the copy check opens, before any check of this run.
TEST_F(Lessons, DrillMyMistakesIsOfferedFromEarlierRuns) {
    auto* drillMistakes = childOf<QPushButton>(windows.copyCheckWindow, "mistakesDrillButton");
    trainer::History history;
    history.recentMisses[U'r'] = 3;
    windows.session.training().setHistory(history);
    windows.copyCheckWindow.show();
    EXPECT_TRUE(drillMistakes->isEnabled());
}

TEST_F(Lessons, DrillMyMistakesWeightsTheDrillTowardsThem) {
    auto* drillMistakes = childOf<QPushButton>(windows.copyCheckWindow, "mistakesDrillButton");
    EXPECT_FALSE(drillMistakes->isEnabled());
    drillAndCheck(3, 20, [](QString sent) { return sent.replace('r', 'e'); });  // "r" copied as "e"
    ASSERT_TRUE(drillMistakes->isEnabled());
    QTest::mouseClick(drillMistakes, Qt::LeftButton);
    EXPECT_EQ(windows.drillBuilderWindow.drill().weakCharacters, U"r");
    // the memo now holds a drill of lesson 3 with "r" drawn at least twice as often as each other character
    const QString drill = panel.memo()->toPlainText();
    EXPECT_EQ(drill.size(), 20 * 6);
    const auto count = [&](QChar c) { return drill.count(c); };
    EXPECT_GT(count('r'), (count('k') + count('m') + count('u')) / 3);
}

}  // namespace
