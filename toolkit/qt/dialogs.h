// The error box and the message box of the program. Neither runs a message loop of its own: each is shown modal to
// the application and returns at once, so timer events go on while it is open and boxes never nest loops. Every box
// stays on top, so the program's windows that stay on top never hide it.
#pragma once

#include <QString>

class QCheckBox;
class QMessageBox;
class QWidget;

namespace toolkit::qt {

// The application title: the program file's name without extension, every character after the first lowercased.
// It captions the error box only.
QString applicationTitle(const QString& programPath);

// The program's name as it is written, the caption of every other box.
inline QString programName() { return QStringLiteral("Blinkora"); }

// Shows the error box for `text`: stop icon, one OK button, the application title as caption. While a box with the
// same text is open, another is not shown.
QMessageBox* showErrorBox(const QString& text);

// Routes the default error handler to showErrorBox, on the window's thread whatever thread reports.
void installErrorBox();

// The simple message box: no icon, one OK button, the program's name as caption, the text word-wrapped at half
// the screen's width.
QMessageBox* showMessage(const QString& text);

// A question that does not hold up the program: question icon, `yes` (the default button) and `no` (also Escape),
// the program's name as caption, built and kept on top as the boxes above, shown non-modal and given the focus. The
// answer is the clicked button's role (AcceptRole for `yes`) when the box is finished.
QMessageBox* showQuestion(const QString& text, const QString& yes, const QString& no);

// A warning that does not hold up the program: warning icon, one OK button, the program's name as caption, the
// text word-wrapped as above, shown non-modal over `parent` and given the focus; `checkBox` (taken over, may be null)
// sits below the text.
QMessageBox* showNotice(const QString& text, QWidget* parent, QCheckBox* checkBox);

}  // namespace toolkit::qt
