// Keyboard and screen reader access to the windows.
//
// What assistive technology says of a control: its accessible name, short, saying what the control is ("Memo",
// "Start sending"), and its description, saying what it does. Both are texts the caller has translated. A label whose
// text is what it shows (a status, a score, a prompt) keeps its text as its name, so a screen reader reads it and
// hears it change; it gets a description only.
#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace toolkit::qt {

inline void setAccessibleText(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// Escape closes `window` (a tool window of the program's own) from any of its controls.
inline void closeOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// Tab types a tab into `edit`, as in any text; Ctrl+Tab and Ctrl+Shift+Tab move the focus on and back, so the
// keyboard can leave it.
void leaveByControlTab(QPlainTextEdit& edit);

// Shows `text` in the empty `field` as its placeholder, never cut: the field is kept at least as wide as the text in
// the field's own font, whatever the language makes of it.
void setWholePlaceholder(QLineEdit& field, const QString& text);

}  // namespace toolkit::qt
