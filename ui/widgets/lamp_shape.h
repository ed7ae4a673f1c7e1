// The lamp circle: keeps its brush (lit colour or dark hatch) and paints the largest circle that fits its square,
// with a one-pixel black pen. It never decides timing. Under sight conditions it paints the lamp as the scene shows
// it instead: smaller, moved by the swell, its lower part behind the wave line, its lit colour as seen against the sky.
#pragma once

#include <QColor>
#include <QWidget>

#include "engine/sending_interfaces.h"
#include "engine/sight_scene.h"

namespace ui {

class LampShape : public QWidget {
    Q_OBJECT
public:
    explicit LampShape(QWidget* parent = nullptr);

    void setLampBrush(const engine::LampBrush& brush);
    const engine::LampBrush& lampBrush() const { return m_brush; }
    bool isLit() const { return m_brush.style == engine::BrushStyle::Solid; }
    // The scene's look; a plain look paints the lamp exactly as without one.
    void setSightLook(const engine::SightLook& look);
    // The engine drawing on the lamp will light or darken it at `at` on its clock (engine::LampOutput::lampDue).
    void tellLookDue(bool lit, qint64 at) { emit lookDue(lit, at); }

signals:
    // Emitted when the lamp changes between lit and dark (before it is painted).
    void lookChanged(bool lit);
    // An edge the engine has scheduled, told ahead of it.
    void lookDue(bool lit, qint64 at);
    // Emitted when a paint of the lamp has finished.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintInScene(QPainter& painter);

    engine::LampBrush m_brush;  // dark at start: black horizontal hatch
    engine::SightLook m_look;
};

}  // namespace ui
