/*
 * Lets the learner pick a key and its speed, and announces the pick only on Apply. open() fills
 * the controls from a given choice and choice() reads them back, so the controls are the dialog's
 * only state. Whatever Cancel leaves in them is overwritten by the next open().
 */
#include "ui/windows/keyer_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "engine/wpm.h"
#include "toolkit/qt/accessible.h"

namespace ui {

namespace {

// The speed field's lowest value stands for the timing in force.
constexpr int kTimingInForce = static_cast<int>(engine::kLowestWpm) - 1;

}  // namespace

// The three options share one parent, which makes Qt treat them as exclusive: checking one
// unchecks the others. open() and choice() rely on that.
KeyerDialog::KeyerDialog(QWidget* parent)
    : QDialog(parent),
      m_straightOption(new QRadioButton(tr("&Straight key: the space bar or the left mouse button on the lamp"), this)),
      m_iambicAOption(
          new QRadioButton(tr("Iambic &A: paddles; letting go of both stops after the element sent"), this)),
      m_iambicBOption(
          new QRadioButton(tr("Iambic &B: paddles; letting go of a squeeze sends one more, opposite element"), this)),
      m_wpmField(new QSpinBox(this)) {
    setObjectName(QStringLiteral("KeyerDialog"));
    setWindowTitle(tr("Keyer"));
    m_straightOption->setObjectName(QStringLiteral("straightKeyOption"));
    m_iambicAOption->setObjectName(QStringLiteral("iambicAOption"));
    m_iambicBOption->setObjectName(QStringLiteral("iambicBOption"));
    m_straightOption->setChecked(true);
    m_wpmField->setObjectName(QStringLiteral("keyerWpmField"));
    // The range starts one below the lowest real speed. A spin box shows its special text, set in
    // open(), in place of the number at its minimum.
    m_wpmField->setRange(kTimingInForce, static_cast<int>(engine::kHighestWpm));
    m_wpmField->setSuffix(tr(" WPM"));
    m_wpmField->setToolTip(
        tr("The keyer's speed: a dot lasts 1200 / WPM milliseconds; the lowest setting keys at the "
           "timing in force"));
    using toolkit::qt::setAccessibleText;
    setAccessibleText(m_straightOption, tr("Straight key"), tr("Keys with the space bar or the mouse button"));
    setAccessibleText(m_iambicAOption, tr("Iambic A"), tr("Keys from paddles through the keyer, mode A"));
    setAccessibleText(m_iambicBOption, tr("Iambic B"), tr("Keys from paddles through the keyer, mode B"));
    // Reuses the tooltip as the description, so the tooltip must be set first.
    setAccessibleText(m_wpmField, tr("Keyer speed"), m_wpmField->toolTip());

    auto* paddles = new QLabel(tr("Paddles: left Control or [ is the dot paddle, right Control or ] the dash paddle, "
                                  "in Sending practice, the flashing-light exchange and the lamp window."),
                               this);
    paddles->setWordWrap(true);
    paddles->setAccessibleDescription(tr("Which keys are the paddles"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Keyer speed:"), m_wpmField);
    // addRow() made this caption itself from the text, so it can be fetched only after that call.
    form->labelForField(m_wpmField)->setAccessibleDescription(tr("Caption of the Keyer speed field"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* apply = buttons->button(QDialogButtonBox::Ok);
    // Only the wording changes; the button keeps its accept role and still triggers accepted().
    apply->setText(tr("A&pply"));
    apply->setDefault(true);
    setAccessibleText(apply, tr("Apply"), tr("Keys with this key from the next press, and closes (Return)"));
    setAccessibleText(buttons->button(QDialogButtonBox::Cancel), tr("Cancel"),
                      tr("Closes and leaves the key as it was (Escape)"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Sent before the dialog closes, with the choice read at this moment.
        emit keyerChosen(choice());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_straightOption);
    layout->addWidget(m_iambicAOption);
    layout->addWidget(m_iambicBOption);
    layout->addWidget(paddles);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void KeyerDialog::open(const keying::KeyerChoice& choice, double timingWpm) {
    // Rounded to one decimal, so 17.26 shows as 17.3, while 'g' drops a trailing zero and 20.0
    // shows as 20. The C locale keeps the decimal point a dot in any language.
    m_wpmField->setSpecialValueText(
        tr("The timing in force (%1 WPM)").arg(QLocale::c().toString(std::round(timingWpm * 10) / 10, 'g', 4)));
    // The field holds whole numbers: a speed of 17.6 shows as 18, and choice() then returns 18. No
    // speed selects the lowest setting.
    m_wpmField->setValue(choice.wpm ? static_cast<int>(std::lround(*choice.wpm)) : kTimingInForce);
    // A mode that is neither iambic one falls to the straight key, as in choice().
    QRadioButton* option = choice.mode == keying::KeyerMode::IambicA   ? m_iambicAOption
                           : choice.mode == keying::KeyerMode::IambicB ? m_iambicBOption
                                                                       : m_straightOption;
    option->setChecked(true);
    // Does not wait for an answer; the result comes through keyerChosen. The next two calls bring
    // a dialog that is already open to the front.
    show();
    raise();
    activateWindow();
    // Focus given as if by Tab lets the style draw its focus frame, and the arrow keys then start
    // from the checked option.
    option->setFocus(Qt::TabFocusReason);
}

keying::KeyerChoice KeyerDialog::choice() const {
    keying::KeyerChoice chosen;
    chosen.mode = m_iambicAOption->isChecked()   ? keying::KeyerMode::IambicA
                  : m_iambicBOption->isChecked() ? keying::KeyerMode::IambicB
                                                 : keying::KeyerMode::Straight;
    if (m_wpmField->value() != kTimingInForce) chosen.wpm = m_wpmField->value();
    return chosen;
}

}  // namespace ui
