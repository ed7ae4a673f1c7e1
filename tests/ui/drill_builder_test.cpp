// The drill builder window, opened from the Random menu, filling the memo.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "engine/speed.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

TEST_F(Windows, DrillBuilderFillsTheMemoWithALessonOrPickedCharacters) {
    DrillBuilderWindow& builder = windows.drillBuilderWindow;
    panelChild<QAction>("customDrillAction")->trigger();
    ASSERT_TRUE(builder.isVisible());
    EXPECT_FALSE(builder.windowFlags() & Qt::WindowStaysOnTopHint);  // unless Keep on top is ticked
    QTest::mouseClick(childOf<QCheckBox>(builder, "keepOnTopBox"), Qt::LeftButton);
    EXPECT_TRUE(builder.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(builder.isVisible());
    EXPECT_EQ(childOf<QSpinBox>(builder, "groupLengthField")->value(), 5);

    childOf<QSpinBox>(builder, "lessonField")->setValue(2);
    EXPECT_EQ(childOf<QLabel>(builder, "lessonSet")->text(), "kmu");
    childOf<QSpinBox>(builder, "groupLengthField")->setValue(3);
    childOf<QSpinBox>(builder, "groupsField")->setValue(4);
    builder.seedRandom(5);
    QTest::mouseClick(childOf<QAbstractButton>(builder, "fillButton"), Qt::LeftButton);
    std::mt19937 random(5);
    const toolkit::CodeText expected = drills::drillGroups({U"kmu", 3, {}, 3.0}, 4, random);
    EXPECT_EQ(panel.memoText(), expected);
    EXPECT_EQ(panel.memo()->toPlainText().size(), 16);

    // picked characters, lowercased, each once; Start is not touched
    QTest::keyClicks(childOf<QLineEdit>(builder, "pickedField"), "AB!a");
    EXPECT_TRUE(childOf<QRadioButton>(builder, "pickedOption")->isChecked());
    EXPECT_EQ(builder.drill().characters, U"ab");
    QTest::mouseClick(childOf<QAbstractButton>(builder, "fillButton"), Qt::LeftButton);
    for (QChar c : panel.memo()->toPlainText()) EXPECT_TRUE(c == 'a' || c == 'b' || c == ' ');
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_TRUE(idle());
}

// Picked characters are drilled only when the lamp flashes a pattern for them: never the unmapped flash, a word space
// or a character that halts sending.
TEST_F(Windows, DrillBuilderKeepsOnlyCharactersThatHaveAPattern) {
    DrillBuilderWindow& builder = windows.drillBuilderWindow;
    childOf<QRadioButton>(builder, "pickedOption")->setChecked(true);
    struct Case {
        const char* name;
        QString typed;
        toolkit::CodeText characters;
    };
    const std::vector<Case> cases = {
        {"unmapped signs left out", QStringLiteral("a#*\u20AC"), U"a"},
        {"a space, a tab, a line break and \"!\" left out", QStringLiteral("e \tt\n!"), U"et"},
        {"every sign with a pattern", QStringLiteral("\"$'()+,-./:=?@_"), U"\"$'()+,-./:=?@_"},
        {"letters beyond ASCII with a pattern, lowercased",
         QStringLiteral("\u00C4\u00C5\u00C6\u00D1\u00D6\u00D8\u00DC"), U"\u00E4\u00E5\u00E6\u00F1\u00F6\u00F8\u00FC"},
        {"letters beyond ASCII without one", QStringLiteral("\u00DF\u00E9\u00E7\u00B4%~"), U""},
        {"outside the code page", QStringLiteral("\u0436\u0142"), U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        childOf<QLineEdit>(builder, "pickedField")->setText(c.typed);
        EXPECT_EQ(builder.drill().characters, c.characters);
    }

    // the copy checks' weak characters as well: a "#" sent as the unmapped flash and missed is not drilled
    childOf<QLineEdit>(builder, "pickedField")->setText("ab");
    builder.setWeakCharacters(U"#B\u00DFc");
    EXPECT_EQ(builder.drill().characters, U"abc");
    EXPECT_EQ(builder.drill().weakCharacters, U"bc");
    EXPECT_EQ(childOf<QLabel>(builder, "weakCharacters")->text(), "Drawn more often: bc");
}

TEST_F(Windows, DrillBuilderMinutesFollowTheCurrentSettings) {
    DrillBuilderWindow& builder = windows.drillBuilderWindow;
    childOf<QSpinBox>(builder, "minutesField")->setValue(2);
    ASSERT_TRUE(childOf<QRadioButton>(builder, "minutesOption")->isChecked());
    ASSERT_TRUE(builder.fillMemo());
    const auto at = [&] { return engine::sendingTime(panel.memoText(), 120, 720, false).value_or(0); };
    EXPECT_GE(at(), 120'000);
    EXPECT_LT(at(), 120'000 + 6 * 23 * 120 + 6 * 720);  // within one group of the longest characters

    click("slowBox");  // twice as fast: about twice as many characters for the same minutes
    const auto slowSize = panel.memoText().size();
    ASSERT_TRUE(builder.fillMemo());
    EXPECT_GT(panel.memoText().size(), slowSize * 3 / 2);

    speedField()->setText("0");  // a timing that sends nothing cannot fill minutes
    EXPECT_FALSE(builder.fillMemo());
    EXPECT_FALSE(childOf<QLabel>(builder, "problem")->text().isEmpty());
}

}  // namespace
