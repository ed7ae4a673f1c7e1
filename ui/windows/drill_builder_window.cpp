/*
 * Turns the learner's choice of characters, group length and amount into a drill text and puts it
 * in the memo through the drill target. The button's path, which reads the fields, and the path
 * for a ready-made lesson meet in one filling routine, which either refuses with a message in the
 * window or replaces the memo and then announces the drill with its kind. Weak characters are
 * handed in from outside and kept until the next call; they colour the drills built from the
 * fields, not the ready-made lessons.
 */
#include "ui/windows/drill_builder_window.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <chrono>
#include <string_view>

#include "engine/speed.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "toolkit/text_size.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/keep_on_top_box.h"

namespace ui {

using toolkit::qt::setAccessibleText;

namespace {

QString textOf(const toolkit::CodeText& codes) { return QString::fromStdU32String(toolkit::unicodeFromCodes(codes)); }

// Returns the widget with its own type, so that it can be made, named and stored in one
// expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// Keeps a reference to `target`, which must outlive the window. The random source is seeded from
// the clock, since a fixed seed would begin with the same drills in every run.
DrillBuilderWindow::DrillBuilderWindow(DrillTarget& target, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_target(target),
      m_random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName(QStringLiteral("DrillBuilderWindow"));
    setWindowTitle(tr("Custom drill"));
    setFont(ui::sansSerif(12));

    // The fields are made without a parent; the window takes ownership of them when the layouts
    // below are joined to its own.
    m_lessonOption = named(new QRadioButton(tr("Koch &lesson")), "lessonOption");
    m_lessonField = named(new QSpinBox, "lessonField");
    m_lessonField->setRange(drills::kFirstLesson, drills::lastLesson());
    setAccessibleText(m_lessonOption, tr("Koch lesson"), tr("Drills the characters of a Koch lesson"));
    setAccessibleText(m_lessonField, tr("Lesson number"), tr("The Koch lesson whose characters are drilled"));
    m_lessonSet = named(new QLabel, "lessonSet");
    m_lessonSet->setAccessibleDescription(tr("The characters of the lesson"));
    m_pickedOption = named(new QRadioButton(tr("&Characters")), "pickedOption");
    m_pickedField = named(new QLineEdit, "pickedField");
    toolkit::qt::setWholePlaceholder(*m_pickedField, tr("type the characters to drill"));
    setAccessibleText(m_pickedOption, tr("Characters"), tr("Drills the characters you type"));
    setAccessibleText(m_pickedField, tr("Characters to drill"), tr("The characters the drill is made of"));
    m_groupLengthField = named(new QSpinBox, "groupLengthField");
    m_groupLengthField->setRange(drills::kMinGroupLength, drills::kMaxGroupLength);
    m_groupLengthField->setValue(5);
    setAccessibleText(m_groupLengthField, tr("Group length"), tr("How many characters each group holds"));
    m_groupsOption = named(new QRadioButton(tr("&Groups")), "groupsOption");
    m_groupsField = named(new QSpinBox, "groupsField");
    m_groupsField->setRange(1, 5000);
    m_groupsField->setValue(50);
    setAccessibleText(m_groupsOption, tr("Groups"), tr("Fills the memo with a number of groups"));
    setAccessibleText(m_groupsField, tr("Number of groups"), tr("How many groups the memo is filled with"));
    m_minutesOption = named(new QRadioButton(tr("&Minutes")), "minutesOption");
    m_minutesField = named(new QSpinBox, "minutesField");
    m_minutesField->setRange(1, 240);
    m_minutesField->setValue(5);
    setAccessibleText(m_minutesOption, tr("Minutes"),
                      tr("Fills the memo with as many groups as take so many minutes at the timing in force"));
    setAccessibleText(m_minutesField, tr("Minutes of sending"), tr("How many minutes the drill lasts"));
    m_weakLabel = named(new QLabel, "weakCharacters");
    m_problem = named(new QLabel, "problem");
    m_weakLabel->setAccessibleDescription(tr("Which characters the drill sends more often"));
    m_problem->setWordWrap(true);
    m_problem->setAccessibleDescription(tr("Why the memo was not filled"));
    auto* fill = named(new QPushButton(tr("&Fill memo")), "fillButton");
    setAccessibleText(fill, tr("Fill memo"), tr("Puts the drill in the control panel's memo in place of its text"));

    // Radio buttons under one parent exclude each other by default. Two groups keep the choice of
    // characters apart from the choice of amount, so that picking Minutes does not untick Koch
    // lesson.
    auto* characters = new QButtonGroup(this);
    characters->addButton(m_lessonOption);
    characters->addButton(m_pickedOption);
    m_lessonOption->setChecked(true);
    auto* size = new QButtonGroup(this);
    size->addButton(m_groupsOption);
    size->addButton(m_minutesOption);
    m_groupsOption->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(m_lessonOption, m_lessonField);
    form->addRow(QString(), m_lessonSet);
    form->addRow(m_pickedOption, m_pickedField);
    form->addRow(tr("Group le&ngth"), m_groupLengthField);
    // The form made this label itself from the caption, so it has to be fetched from the form.
    form->labelForField(m_groupLengthField)->setAccessibleDescription(tr("Caption of the group length field"));
    form->addRow(m_groupsOption, m_groupsField);
    form->addRow(m_minutesOption, m_minutesField);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_weakLabel);
    layout->addWidget(m_problem);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new KeepOnTopBox(*this));
    buttons->addStretch();
    buttons->addWidget(fill);
    layout->addLayout(buttons);

    // Using a field selects the option it belongs to. These connections come after the fields have
    // their first values; otherwise setting the minutes to 5 above would tick Minutes.
    connect(m_lessonField, &QSpinBox::valueChanged, this, [this] {
        m_lessonOption->setChecked(true);
        updateLessonSet();
    });
    // textEdited fires for the learner's typing only, so text set by code would leave the option
    // as it is.
    connect(m_pickedField, &QLineEdit::textEdited, this, [this] { m_pickedOption->setChecked(true); });
    connect(m_groupsField, &QSpinBox::valueChanged, this, [this] { m_groupsOption->setChecked(true); });
    connect(m_minutesField, &QSpinBox::valueChanged, this, [this] { m_minutesOption->setChecked(true); });
    toolkit::qt::connectGuarded(fill, &QPushButton::clicked, this, [this] { fillMemo(); });
    toolkit::qt::closeOnEscape(this);
    // No value has changed since the connections were made, so both labels get their first text
    // here.
    updateLessonSet();
    setWeakCharacters({});
}

// Reads the fields afresh on each call. With the lesson set "KM" and weak characters "MR", the
// drill's characters become "KMR": M is already in, R is appended.
drills::CustomDrill DrillBuilderWindow::drill() const {
    drills::CustomDrill drill;
    drill.characters =
        m_lessonOption->isChecked()
            ? drills::kochLessonSet(m_lessonField->value())
            : drills::drillableCharacters(toolkit::codesFromUnicode(m_pickedField->text().toStdU32String()));
    drill.groupLength = m_groupLengthField->value();
    drill.weakCharacters = m_weak;
    for (toolkit::Code c : m_weak) {
        if (drill.characters.find(c) == toolkit::CodeText::npos) drill.characters.push_back(c);  // weak ones always in
    }
    return drill;
}

// No minutes means that fill counts by the Groups field, and no lesson means that the characters
// were typed. Lesson 3 for 5 minutes arrives there as 5 and 3.
bool DrillBuilderWindow::fillMemo() {
    return fill(drill(), m_groupsOption->isChecked() ? std::nullopt : std::optional(m_minutesField->value()),
                m_lessonOption->isChecked() ? std::optional(m_lessonField->value()) : std::nullopt);
}

// Goes by its arguments, not by the options ticked, and takes only the group length from the
// window. It leaves the weak characters out, so the result is announced as a plain lesson, and
// being measured in minutes it needs a timing that sends.
bool DrillBuilderWindow::fillLesson(int lesson, int minutes) {
    drills::CustomDrill wanted;
    wanted.characters = drills::kochLessonSet(lesson);
    wanted.groupLength = m_groupLengthField->value();
    return fill(wanted, minutes, lesson);
}

// Whatever can refuse comes before the memo is touched, so a failed fill leaves the old text
// there. False means that the reason stands in the problem label.
bool DrillBuilderWindow::fill(const drills::CustomDrill& wanted, std::optional<int> minutes,
                              std::optional<int> lesson) {
    if (wanted.characters.empty()) {
        m_problem->setText(tr("Type the characters to drill, or choose a lesson."));
        return false;
    }
    toolkit::CodeText text;
    if (!minutes) {
        text = drills::drillGroups(wanted, m_groupsField->value(), m_random);
    } else {
        QString problem;
        const auto timing = m_target.timing(&problem);
        const auto drill =
            timing ? drills::drillForMinutes(wanted, *minutes, timing->timing, timing->longIsFourShort, m_random)
                   : std::nullopt;
        // Reached both when the target has no timing and when no drill could be made with the one
        // it has. In the second case `problem` may be empty, and the message then points to Speed
        // and Space.
        if (!drill) {
            m_problem->setText(tr("Minutes need a timing that sends: %1")
                                   .arg(problem.isEmpty() ? tr("check Speed and Space") : problem));
            return false;
        }
        text = *drill;
    }
    // There is a text now, so the message of an earlier refusal no longer applies.
    m_problem->clear();
    // Counted as files and pastes are.
    toolkit::checkMemoRoom(tr("The drill").toStdString(), toolkit::memoCodeCount(text));
    // The room check above returns nothing that is used here, so it can stop the filling only by
    // throwing, and then the memo keeps its text.
    m_target.fillMemo(text);
    // `text` is moved from here, so the memo must have been given it before this line.
    trainer::Drill filled{trainer::DrillKind::Picked, std::nullopt, std::move(text)};
    // Weak characters outrank the lesson: lesson 5 drilled with weak characters is announced as
    // Mistakes and without a lesson number. Typed characters with no weak ones stay Picked.
    if (!wanted.weakCharacters.empty()) {
        filled.kind = trainer::DrillKind::Mistakes;
    } else if (lesson) {
        filled.kind = trainer::DrillKind::Lesson;
        filled.lesson = lesson;
    }
    // Sent once the memo holds the text, so a receiver may go by the memo as well as by the drill.
    emit memoFilled(filled);
    return true;
}

// Takes effect at the next fill and does not touch the memo. If none of the characters can be
// drilled, the list ends up empty and the drill draws evenly.
void DrillBuilderWindow::setWeakCharacters(const toolkit::CodeText& characters) {
    m_weak = drills::drillableCharacters(characters);
    m_weakLabel->setText(m_weak.empty() ? tr("Every character equally often")
                                        : tr("Drawn more often: %1").arg(textOf(m_weak)));
}

int DrillBuilderWindow::lesson() const { return m_lessonField->value(); }

bool DrillBuilderWindow::lessonChosen() const { return m_lessonOption->isChecked(); }

// The option is ticked here as well because the field reports only a changed value: setting lesson
// 7 where 7 already stands would leave Characters chosen. The field also holds the number within
// its range of lessons.
void DrillBuilderWindow::setLesson(int lesson) {
    m_lessonField->setValue(lesson);
    m_lessonOption->setChecked(true);
}

void DrillBuilderWindow::updateLessonSet() {
    m_lessonSet->setText(textOf(drills::kochLessonSet(m_lessonField->value())));
}

}  // namespace ui
