// Training > Speed in words per minute: the character speed and the effective speed (Farnsworth spacing when it is
// the lower), typed as numbers. The dialog shows the timing they give and the speeds the engine measures for it.
// Return applies, Escape leaves everything as it was.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/wpm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class WpmDialog : public QDialog {
    Q_OBJECT
public:
    // `describe` says what a setting gives, in words ("Dot 67 ms, ... : 17.9 WPM characters, 10.0 WPM effective"),
    // or why it gives nothing.
    WpmDialog(std::function<QString(const engine::WpmSetting&)> describe, QWidget* parent = nullptr);

    // Opens with `setting` in the fields (the one in force, or a suggestion), the character speed selected.
    void open(const engine::WpmSetting& setting);
    // The setting the fields hold, or nothing while they hold no valid one.
    std::optional<engine::WpmSetting> setting() const;

signals:
    void settingChosen(const engine::WpmSetting& setting);

private:
    void update();

    std::function<QString(const engine::WpmSetting&)> m_describe;
    QLineEdit* m_characterField;
    QLineEdit* m_effectiveField;
    QLabel* m_result;
    QPushButton* m_apply;
};

}  // namespace ui
