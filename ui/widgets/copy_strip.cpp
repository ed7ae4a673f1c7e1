/*
 * Builds the strip's field, result line and hint, and turns typing and Ctrl+Return into signals.
 * The strip does no checking itself: a listener reads the copy and hands back the accuracy line
 * through showResult(). Text set from outside goes through followCopy(), whose equality test keeps
 * two fields that follow each other from looping.
 */
#include "ui/widgets/copy_strip.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

#include "toolkit/qt/accessible.h"
#include "toolkit/qt/colors.h"
#include "ui/widgets/fonts.h"

namespace ui {

namespace {

constexpr int kCopyLines = 2;  // lines of the copy the field shows at once

}  // namespace

CopyStrip::CopyStrip(QWidget* parent)
    : QWidget(parent), m_copyField(new QPlainTextEdit(this)), m_resultLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("copyStrip"));
    // Set before the result label's bold font is derived from font() below.
    setFont(ui::sansSerif(14));
    // Dark, so the strip draws the eye from the lamp no more than it must.
    setAutoFillBackground(true);
    toolkit::qt::setBackground(this, QColor(0x20, 0x20, 0x20));
    toolkit::qt::setTextColor(this, QColor(0xd8, 0xd8, 0xd8));

    QFont monospace = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospace.setPixelSize(18);
    m_copyField->setObjectName(QStringLiteral("copyStripField"));
    m_copyField->setFont(monospace);
    toolkit::qt::setAccessibleText(m_copyField, tr("Copy"),
                                   tr("What you read from the lamp; Ctrl+Return checks it, Escape goes back"));
    toolkit::qt::leaveByControlTab(*m_copyField);
    toolkit::qt::setBaseColor(m_copyField, QColor(0x30, 0x30, 0x30));
    toolkit::qt::setTextColor(m_copyField, QColor(0xff, 0xff, 0xff));
    const int frame = 2 * m_copyField->frameWidth();
    const int margins = static_cast<int>(2 * m_copyField->document()->documentMargin());
    // The height depends on the font set above. With a line spacing of 22, a frame of 1 and a
    // document margin of 4, it is 2 * 22 + 2 + 8 = 54.
    m_copyField->setFixedHeight(kCopyLines * m_copyField->fontMetrics().lineSpacing() + frame + margins);

    m_resultLabel->setObjectName(QStringLiteral("copyStripResult"));
    QFont bold = font();
    bold.setBold(true);
    m_resultLabel->setFont(bold);
    m_resultLabel->setAccessibleDescription(tr("The last check's accuracy"));
    auto* hint = new QLabel(tr("Your copy. Ctrl+Return checks it; Escape goes back to the lamp."), this);
    hint->setObjectName(QStringLiteral("copyStripHint"));
    hint->setAccessibleDescription(tr("How to check the copy"));

    // The strip takes the screen's width; its texts never widen the lamp window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* bottomRow = new QHBoxLayout;
    // The stretch gives the result all the spare width, which keeps the hint at the right edge.
    bottomRow->addWidget(m_resultLabel, 1);
    bottomRow->addWidget(hint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    layout->addWidget(m_copyField);
    layout->addLayout(bottomRow);

    // Fires for text set by setCopy() too, not just for typing.
    connect(m_copyField, &QPlainTextEdit::textChanged, this, [this] { emit copyChanged(copy()); });
    auto* check = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    // Limits the shortcut to when the focus is on the strip or a child such as the field; the
    // default context would take it anywhere in the window.
    check->setContext(Qt::WidgetWithChildrenShortcut);
    connect(check, &QShortcut::activated, this, &CopyStrip::checkRequested);
}

QString CopyStrip::copy() const { return m_copyField->toPlainText(); }

void CopyStrip::setCopy(const QString& copy) { followCopy(*m_copyField, copy); }

void CopyStrip::showResult(const QString& accuracyLine) { m_resultLabel->setText(accuracyLine); }

void CopyStrip::focusCopy() { m_copyField->setFocus(Qt::ShortcutFocusReason); }

void followCopy(QPlainTextEdit& field, const QString& text) {
    // Setting equal text would still emit textChanged, clear the undo history and move the caret
    // while the learner types.
    if (field.toPlainText() == text) return;
    field.setPlainText(text);
    // setPlainText() leaves the caret at the start, where further typing would go in front of the
    // copy.
    field.moveCursor(QTextCursor::End);
}

}  // namespace ui
