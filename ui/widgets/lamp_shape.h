// The lamp circle: keeps its brush (lit colour or dark hatch) and paints the largest circle that fits its square,
// with a one-pixel black pen. It never decides timing.
#pragma once

#include <QColor>
#include <QWidget>

#include "engine/sending_interfaces.h"

namespace ui {

class LampShape : public QWidget {
    Q_OBJECT
public:
    explicit LampShape(QWidget* parent = nullptr);

    void setLampBrush(const engine::LampBrush& brush);
    const engine::LampBrush& lampBrush() const { return m_brush; }
    bool isLit() const { return m_brush.style == engine::BrushStyle::Solid; }

signals:
    // Emitted when the lamp changes between lit and dark (before it is painted).
    void lookChanged(bool lit);
    // Emitted when a paint of the lamp has finished.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::LampBrush m_brush;  // dark at start: black horizontal hatch
};

}  // namespace ui
