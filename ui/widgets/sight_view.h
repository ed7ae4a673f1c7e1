// The scene around the lamp under sight conditions: the sky, the sea below the wave line and the other lights, laid
// under the lamp over the whole client area. It keeps the look and the lamp's square and paints them; it repaints only
// what a new look changes (the strip the wave line moved over, the lights that changed).
#pragma once

#include <QRect>
#include <QWidget>

#include "engine/sight_scene.h"

namespace ui {

class SightView : public QWidget {
    Q_OBJECT
public:
    explicit SightView(QWidget* parent = nullptr);

    // The look, with the lamp's square in this widget's coordinates.
    void setLook(const engine::SightLook& look, const QRect& lampSquare);

signals:
    // Emitted when a paint of the scene has finished.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double waveLineY(const engine::SightLook& look) const;
    QRectF lightRect(const engine::OtherLightLook& light) const;

    engine::SightLook m_look;
    QRect m_lampSquare;
};

}  // namespace ui
