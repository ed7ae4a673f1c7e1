// The two lines of a status bar: where sending stands, and the speed of the current settings. It only shows what it
// is given.
#pragma once

#include <QWidget>

class QLabel;

namespace ui {

class StatusBarText : public QWidget {
    Q_OBJECT
public:
    explicit StatusBarText(QWidget* parent = nullptr);

    void setSendingStatus(const QString& text);
    void setSpeedStatus(const QString& text);
    QString sendingStatus() const;
    QString speedStatus() const;

private:
    QLabel* m_sending;  // object name "sendingStatus"
    QLabel* m_speed;    // object name "speedStatus"
};

}  // namespace ui
