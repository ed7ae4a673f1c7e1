// The copy strip: a band along the bottom of the full-screen lamp window where the learner types the copy and checks
// it without leaving full screen. What is typed is the copy check's copy (ui::Program keeps the two fields in step);
// Ctrl+Return asks for a check, and the strip shows the result's accuracy line.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace ui {

class CopyStrip : public QWidget {
    Q_OBJECT
public:
    explicit CopyStrip(QWidget* parent = nullptr);

    QString copy() const;
    // Puts `copy` in the field, unless it holds it already, with the caret at its end.
    void setCopy(const QString& copy);
    // The accuracy line of the last check.
    void showResult(const QString& accuracyLine);
    // Gives the field the keyboard focus.
    void focusCopy();

signals:
    // The learner changed the copy.
    void copyChanged(const QString& copy);
    // Ctrl+Return in the strip.
    void checkRequested();

private:
    QPlainTextEdit* m_copyField;
    QLabel* m_resultLabel;
};

// Puts `text` in `field` unless it holds it already, with the caret at its end: how one copy field follows the other.
void followCopy(QPlainTextEdit& field, const QString& text);

}  // namespace ui
