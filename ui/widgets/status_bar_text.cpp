/*
 * Shows two lines of text in two stacked labels, with the explanation of each in its tooltip; the
 * labels hold the only copy of the text.
 */
#include "ui/widgets/status_bar_text.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

// The labels are made without a parent; rows, being this widget's layout, gives them one in
// addWidget(), and the widget then deletes them with itself.
StatusBarText::StatusBarText(QWidget* parent) : QWidget(parent), m_sending(new QLabel), m_speed(new QLabel) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 1, 4, 1);
    rows->setSpacing(0);
    m_sending->setObjectName(QStringLiteral("sendingStatus"));
    m_sending->setAccessibleDescription(tr("Where sending stands"));
    m_sending->setToolTip(
        tr("Sending halts at a line break, a tab, \"!\" and the end of the text; Stop, then Start, sends again"));
    m_speed->setObjectName(QStringLiteral("speedStatus"));
    m_speed->setAccessibleDescription(tr("How fast the lamp sends at these settings"));
    m_speed->setToolTip(
        tr("Effective speed: the standard word \"paris \" at these settings, word space "
           "included. Character speed: a dot's lit time as one unit. \"3 flashes a second at most\": large "
           "flashes are held apart by longer gaps, which the effective speed counts"));
    rows->addWidget(m_sending);
    rows->addWidget(m_speed);
}

void StatusBarText::setSendingStatus(const QString& text) { m_sending->setText(text); }

void StatusBarText::setSpeedStatus(const QString& text) { m_speed->setText(text); }

// Read back from the label, so it is empty until the first setSendingStatus().
QString StatusBarText::sendingStatus() const { return m_sending->text(); }

QString StatusBarText::speedStatus() const { return m_speed->text(); }

}  // namespace ui
