/*
 * Edits a set of sight conditions through widgets that are also its only store: conditions() reads
 * the strengths and seed back from the fields. A preset picked in the box goes through
 * presetChosen(), and an edited strength or seed through strengthChanged(). Both build a complete
 * SightConditions, hand it to showConditions() so that box and fields agree, then emit
 * conditionsChosen(). The m_showing flag marks fields being written by the code, so those writes
 * are not announced as the learner's edits.
 */
#include "ui/windows/sight_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "toolkit/qt/accessible.h"
#include "ui/widgets/sight_names.h"

namespace ui {

namespace {

// The preset box's rows: no conditions, the presets, then a custom mix.
constexpr int kNoConditionsRow = 0;
// A preset's row is this plus its place in kSightPresets. showConditions() uses the preset's enum
// value for that place, so enum values and array order must agree.
constexpr int kFirstPresetRow = 1;
constexpr int kCustomRow = kFirstPresetRow + int(engine::kSightPresets.size());

}  // namespace

SightWindow::SightWindow(QWidget* parent)
    : QDialog(parent), m_presetBox(new QComboBox(this)), m_seedField(new QSpinBox(this)) {
    setObjectName(QStringLiteral("SightWindow"));
    setWindowTitle(tr("Sight conditions"));
    m_presetBox->setObjectName(QStringLiteral("sightPresetBox"));
    m_presetBox->addItem(tr("No conditions"));
    for (engine::SightPreset preset : engine::kSightPresets) m_presetBox->addItem(SightNames::presetName(preset));
    m_presetBox->addItem(tr("Custom"));
    toolkit::qt::setAccessibleText(m_presetBox, tr("Conditions"),
                                   tr("A preset of the conditions, or Custom for the strengths below"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Conditions:"), m_presetBox);
    // Looked up by the condition's enum value, so the order here must follow the enum; a missing
    // entry would leave an empty tip.
    const std::array<QString, engine::kSightConditionCount> tips = {
        tr("The lamp smaller and dimmer, down to a few pixels"),
        tr("The lamp's contrast against a hazy sky lowered, towards the threshold of seeing it"),
        tr("The lit lamp's brightness varies at random a few times a second"),
        tr("The lamp rises and falls, and the wave line hides part of some flashes"),
        tr("A bright sky behind the lamp"),
        tr("Steady and flashing lights near the lamp, each with a lighthouse's or a harbour's characteristic"),
    };
    // Fills the slots of m_strengths, which start null and are later used without a null check, so
    // kSightConditions has to cover every slot.
    for (engine::SightCondition condition : engine::kSightConditions) {
        const auto index = static_cast<std::size_t>(condition);
        auto* field = new QSpinBox(this);
        // The condition's key without its hyphens names the field: a key "a-b" would give
        // "abStrength".
        field->setObjectName(QString::fromLatin1(engine::sightConditionKey(condition)).remove(QLatin1Char('-')) +
                             QStringLiteral("Strength"));
        field->setRange(0, 100);
        field->setSuffix(QStringLiteral(" %"));
        field->setToolTip(tips[index]);
        toolkit::qt::setAccessibleText(field, SightNames::conditionName(condition), tips[index]);
        connect(field, &QSpinBox::valueChanged, this, &SightWindow::strengthChanged);
        form->addRow(SightNames::conditionName(condition) + QLatin1Char(':'), field);
        m_strengths[index] = field;
    }
    m_seedField->setObjectName(QStringLiteral("sightSeedField"));
    m_seedField->setRange(1, 999999);
    m_seedField->setToolTip(tr("The same seed shows the same scene again, flash for flash"));
    toolkit::qt::setAccessibleText(m_seedField, tr("Seed"), m_seedField->toolTip());
    connect(m_seedField, &QSpinBox::valueChanged, this, &SightWindow::strengthChanged);
    form->addRow(tr("&Seed:"), m_seedField);
    // The captions given as strings became labels inside addRow(), so they are fetched from the
    // finished form to be described.
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole))
            if (auto* caption = qobject_cast<QLabel*>(label->widget()))
                caption->setAccessibleDescription(tr("Caption of the field beside it"));

    // activated fires only when the user picks a row, not on setCurrentIndex(), so
    // showConditions() can move the box without coming back through presetChosen().
    connect(m_presetBox, &QComboBox::activated, this, &SightWindow::presetChosen);
    auto* note = new QLabel(tr("The flashes keep their timing: only what you see of them changes."), this);
    note->setWordWrap(true);
    note->setAccessibleDescription(tr("What the conditions change"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    toolkit::qt::setAccessibleText(buttons->button(QDialogButtonBox::Close), tr("Close"),
                                   tr("Closes; the conditions stay as set"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // Comes last because it writes to every field created above; m_showing keeps it from emitting
    // anything.
    showConditions({});
}

void SightWindow::showConditions(const engine::SightConditions& conditions) {
    // setValue() emits valueChanged at once. Without the flag, the first changed field would run
    // strengthChanged() and announce a mix of new and old strengths.
    m_showing = true;
    // Strengths are fractions and the fields hold whole percents. Rounding matters: 0.29 * 100 is
    // slightly under 29 in floating point, and a plain cast would show 28.
    for (engine::SightCondition condition : engine::kSightConditions)
        m_strengths[static_cast<std::size_t>(condition)]->setValue(
            static_cast<int>(std::lround(conditions.strength(condition) * 100)));
    // A seed outside the field's range is pulled into it, so 0 shows as 1 and conditions() then
    // returns 1.
    m_seedField->setValue(static_cast<int>(std::clamp<std::uint32_t>(conditions.seed, 1, 999999)));
    const auto preset = engine::presetOf(conditions);
    // Nothing switched on is tested first and wins over a preset match. A preset with enum value 2
    // selects row 3, and a mix matching no preset selects Custom.
    m_presetBox->setCurrentIndex(!conditions.anyOn() ? kNoConditionsRow
                                 : preset            ? kFirstPresetRow + int(*preset)
                                                     : kCustomRow);
    m_showing = false;
}

// Returns what the fields show, in steps of a hundredth: a strength of 0.333 passed to
// showConditions() comes back as 0.33.
engine::SightConditions SightWindow::conditions() const {
    engine::SightConditions conditions;
    conditions.seed = static_cast<std::uint32_t>(m_seedField->value());
    for (engine::SightCondition condition : engine::kSightConditions)
        conditions.setStrength(condition, m_strengths[static_cast<std::size_t>(condition)]->value() / 100.0);
    return conditions;
}

void SightWindow::presetChosen(int index) {
    engine::SightConditions chosen;
    // Nothing is emitted, since no strength has changed. The box stays on Custom until the next
    // edit, when showConditions() picks the row again from the values.
    if (index == kCustomRow) return;  // the strengths stay for the learner to change
    if (index != kNoConditionsRow)
        chosen = engine::sightPreset(engine::kSightPresets[std::size_t(index - kFirstPresetRow)], conditions().seed);
    // The "No conditions" row leaves a default-made set, so the seed is copied from the field
    // here; otherwise showConditions() would overwrite the learner's seed.
    chosen.seed = conditions().seed;
    showConditions(chosen);
    emit conditionsChosen(chosen);
}

// Shared by the strength fields and the seed field. It needs no argument because it reads all of
// them again.
void SightWindow::strengthChanged() {
    if (m_showing) return;
    const engine::SightConditions chosen = conditions();
    // Setting the last strength above zero back to 0, for example, moves the box to "No
    // conditions".
    showConditions(chosen);  // the preset box names what the strengths now are
    emit conditionsChosen(chosen);
}

}  // namespace ui
