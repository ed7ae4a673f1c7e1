/*
 * Turns two typed speeds into an engine::WpmSetting. Every text change runs update(), which shows
 * either the resulting timing or what is wrong, and enables Apply only for a valid pair. Pressing
 * Apply reads the fields again through setting(), emits settingChosen and closes. update() and
 * setting() apply the same checks separately, so a change to one belongs in the other too.
 */
#include "ui/windows/wpm_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/translations.h"
#include "toolkit/qt/accessible.h"

namespace ui {

namespace {

// Takes a comma or a point as the decimal mark whatever the system's language: "17,5" gives 17.5.
// A comma is never a thousands separator, so "1,000" reads as 1. Empty or non-numeric text gives
// nullopt.
std::optional<double> numberIn(const QLineEdit& field) {
    bool ok = false;
    const double value = QLocale::c().toDouble(field.text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A speed as the fields show it: "17.5", with the decimal point of the language installed.
QString numberText(double value) { return i18n::localDecimal(QLocale::c().toString(value, 'g', 4)); }

}  // namespace

WpmDialog::WpmDialog(std::function<QString(const engine::WpmSetting&)> describe, QWidget* parent)
    : QDialog(parent),
      m_describe(std::move(describe)),
      m_characterField(new QLineEdit(this)),
      m_effectiveField(new QLineEdit(this)),
      m_result(new QLabel(this)) {
    setObjectName(QStringLiteral("WpmDialog"));
    setWindowTitle(tr("Speed in words per minute"));
    m_characterField->setObjectName(QStringLiteral("characterWpmField"));
    m_effectiveField->setObjectName(QStringLiteral("effectiveWpmField"));
    m_result->setObjectName(QStringLiteral("wpmResultLabel"));
    m_result->setWordWrap(true);
    m_result->setMinimumWidth(360);
    m_result->setAccessibleDescription(tr("The timing these speeds give and the speeds measured on it"));
    for (QLineEdit* field : {m_characterField, m_effectiveField}) {
        field->setMaxLength(6);
        // update() uses m_apply, which is assigned only further down, so no text may be put into
        // the fields before then.
        connect(field, &QLineEdit::textChanged, this, &WpmDialog::update);
    }
    m_characterField->setToolTip(tr("How fast each character is sent: a dot lasts 1200 / WPM milliseconds"));
    m_effectiveField->setToolTip(
        tr("How fast the text goes, gaps included: lower than the character speed spreads the characters "
           "(Farnsworth spacing); empty for the character speed"));
    toolkit::qt::setAccessibleText(m_characterField, tr("Character speed"), m_characterField->toolTip());
    toolkit::qt::setAccessibleText(m_effectiveField, tr("Effective speed"), m_effectiveField->toolTip());

    auto* form = new QFormLayout;
    form->addRow(tr("&Character speed (WPM, %1 to %2):").arg(engine::kLowestWpm).arg(engine::kHighestWpm),
                 m_characterField);
    form->addRow(tr("&Effective speed (WPM):"), m_effectiveField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_apply = buttons->button(QDialogButtonBox::Ok);
    m_apply->setText(tr("&Apply"));
    m_apply->setDefault(true);
    toolkit::qt::setAccessibleText(m_apply, tr("Apply"),
                                   tr("Sends at these speeds in place of Speed and Space, and closes (Return)"));
    toolkit::qt::setAccessibleText(buttons->button(QDialogButtonBox::Cancel), tr("Cancel"),
                                   tr("Closes and leaves the speed as it was (Escape)"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Checked again here, so an invalid pair neither emits nor closes. Listeners receive the
        // setting before the dialog is hidden.
        if (const auto chosen = setting()) {
            emit settingChosen(*chosen);
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* note = new QLabel(tr("Typing into Speed or Space, or changing Slow, goes back to them."), this);
    note->setWordWrap(true);
    note->setAccessibleDescription(tr("How to go back to Speed and Space"));
    // Has to follow both addRow(), which creates the labels, and setAccessibleText(), which
    // supplies the name used in the description.
    for (QLineEdit* field : {m_characterField, m_effectiveField})
        form->labelForField(field)->setAccessibleDescription(
            tr("Caption of the %1 field").arg(field->accessibleName()));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setTabOrder(m_characterField, m_effectiveField);
}

// Hides QDialog::open() and shows the dialog without making it modal. It may be called while the
// dialog is already up; it then refills the fields and brings the window forward.
void WpmDialog::open(const engine::WpmSetting& setting) {
    m_characterField->setText(numberText(setting.characterWpm));
    // An empty effective field stands for "same as the character speed". A setting of 20 and 20
    // shows "20" and nothing, while 18 and 10 shows both numbers.
    m_effectiveField->setText(setting.effectiveWpm == setting.characterWpm ? QString()
                                                                           : numberText(setting.effectiveWpm));
    // textChanged is not emitted when the new text equals the old, so the result is refreshed
    // explicitly for a dialog reopened with the same speeds.
    update();
    show();
    raise();
    activateWindow();
    m_characterField->setFocus(Qt::TabFocusReason);
    // Selected so that typing replaces the old speed, even if the field already had the focus and
    // setFocus() changed nothing.
    m_characterField->selectAll();
}

std::optional<engine::WpmSetting> WpmDialog::setting() const {
    const auto character = numberIn(*m_characterField);
    if (!character) return std::nullopt;
    // Blanks count as empty, and the character speed then serves for both: "18" with an empty
    // second field gives 18 and 18. Text that is there but is not a number gives no setting at
    // all.
    const auto effective = m_effectiveField->text().trimmed().isEmpty() ? character : numberIn(*m_effectiveField);
    if (!effective) return std::nullopt;
    const engine::WpmSetting setting{*character, *effective};
    if (engine::wpmProblem(setting)) return std::nullopt;
    return setting;
}

// Hides QWidget::update(), so a repaint of this dialog has to be requested as QWidget::update().
void WpmDialog::update() {
    const auto character = numberIn(*m_characterField);
    const auto effective = m_effectiveField->text().trimmed().isEmpty() ? character : numberIn(*m_effectiveField);
    // An empty character field ends up here too, whatever the effective field holds.
    if (!character || !effective) {
        m_result->setText(tr("Type the speeds as numbers."));
        m_apply->setEnabled(false);
        return;
    }
    const engine::WpmSetting setting{*character, *effective};
    if (const auto problem = engine::wpmProblem(setting)) {
        m_result->setText(QString::fromStdString(*problem));
        m_apply->setEnabled(false);
        return;
    }
    // m_describe is called only with a pair that wpmProblem() has accepted. It must hold a
    // callable, since calling an empty std::function throws.
    m_result->setText(m_describe(setting));
    m_apply->setEnabled(true);
}

}  // namespace ui
