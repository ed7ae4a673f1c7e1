// Training > Sight conditions: the scene the lamp is seen in. A preset or a custom strength for each condition (0 %,
// off, to 100 %) and the seed that makes the scene repeatable. Every change applies at once; Close keeps it. With
// every strength at 0 the lamp is as without conditions.
#pragma once

#include <QDialog>
#include <array>

#include "engine/sight_scene.h"

class QComboBox;
class QSpinBox;

namespace ui {

class SightWindow : public QDialog {
    Q_OBJECT
public:
    explicit SightWindow(QWidget* parent = nullptr);

    // Shows `conditions` without announcing them.
    void showConditions(const engine::SightConditions& conditions);
    engine::SightConditions conditions() const;

signals:
    // The learner changed the conditions.
    void conditionsChosen(const engine::SightConditions& conditions);

private:
    void presetChosen(int index);
    void strengthChanged();

    QComboBox* m_presetBox;
    std::array<QSpinBox*, engine::kSightConditionCount> m_strengths{};
    QSpinBox* m_seedField;
    bool m_showing = false;
};

}  // namespace ui
