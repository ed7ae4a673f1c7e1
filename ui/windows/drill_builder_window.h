// The drill builder: a drill of a Koch lesson or of characters the learner picks, in groups of any length, as many
// groups or as many minutes of sending at the current settings as asked; "Fill memo" puts it in the control panel's
// memo as the Random items do. "Drill my mistakes" weights it towards the characters the copy checks found weak.
// Escape closes it.
#pragma once

#include <QWidget>
#include <optional>
#include <random>

#include "drills/custom_drill.h"
#include "trainer/drill_kind.h"
#include "ui/session/drill_target.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace ui {

class DrillBuilderWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrillBuilderWindow(DrillTarget& target, QWidget* parent = nullptr);

    // The generator the drills are drawn from: seeded from the clock, or fixed by tests.
    void seedRandom(std::uint32_t seed) { m_random.seed(seed); }

    // The drill as the window's fields describe it now.
    drills::CustomDrill drill() const;
    // Fills the memo with a drill of the fields' size; false, with the reason shown, when it cannot.
    bool fillMemo();
    // Fills the memo with Koch lesson `lesson` (no weak characters) lasting `minutes` at the timing in force, leaving
    // the fields as they are; false, with the reason shown, when it cannot.
    bool fillLesson(int lesson, int minutes);

    // Characters to draw more often (the copy checks' weak characters); empty for an even drill. Only those with a
    // pattern are kept, lowercased, as for picked characters.
    void setWeakCharacters(const toolkit::CodeText& characters);
    // The Koch lesson in the fields, and setting it (the copy check offers the next one).
    int lesson() const;
    // The drill is of the Koch lesson in the fields, not of picked characters.
    bool lessonChosen() const;
    void setLesson(int lesson);

signals:
    // The memo was filled with `drill`: a Koch lesson's (its lesson given), picked characters', or either weighted
    // towards the weak characters (Drill my mistakes, no lesson).
    void memoFilled(const trainer::Drill& drill);

private:
    // Fills the memo with `wanted`: `minutes` long at the timing in force, or the groups field's groups without;
    // `lesson` names the Koch lesson it is drawn from, if it is one.
    bool fill(const drills::CustomDrill& wanted, std::optional<int> minutes, std::optional<int> lesson);
    void updateLessonSet();

    DrillTarget& m_target;
    std::mt19937 m_random;
    QRadioButton* m_lessonOption;
    QSpinBox* m_lessonField;
    QLabel* m_lessonSet;
    QRadioButton* m_pickedOption;
    QLineEdit* m_pickedField;
    QSpinBox* m_groupLengthField;
    QRadioButton* m_groupsOption;
    QSpinBox* m_groupsField;
    QRadioButton* m_minutesOption;
    QSpinBox* m_minutesField;
    QLabel* m_weakLabel;
    QLabel* m_problem;
    toolkit::CodeText m_weak;
};

}  // namespace ui
