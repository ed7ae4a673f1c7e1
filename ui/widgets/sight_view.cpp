/*
 * Paints a sky, a sea below a wave line and round lights, placed relative to a lamp square.
 * setLook() compares the new look with the kept one and asks for a repaint of what differs;
 * paintEvent() then draws from the kept look. Both take their geometry from waveLineY() and
 * lightRect(), so the areas repainted match what is drawn.
 */
#include "ui/widgets/sight_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/qt/colors.h"

namespace ui {

using toolkit::qt::toQColor;

SightView::SightView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sightView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt doesn't clear the background then, so paintEvent() has to fill the whole widget, which
    // the sky does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double SightView::waveLineY(const engine::SightLook& look) const {
    return m_lampSquare.top() + m_lampSquare.height() / 2.0 + look.waveLine * m_lampSquare.height();
}

// The offsets from the square's centre scale with its height; the diameter is taken as it is.
QRectF SightView::lightRect(const engine::OtherLightLook& light) const {
    const double side = m_lampSquare.height();
    const QPointF centre = QRectF(m_lampSquare).center() + QPointF(light.x * side, light.y * side);
    return {centre.x() - light.diameter / 2, centre.y() - light.diameter / 2, light.diameter, light.diameter};
}

void SightView::setLook(const engine::SightLook& look, const QRect& lampSquare) {
    // Equal light counts also let the loop below index both looks.
    if (lampSquare != m_lampSquare || look.sky != m_look.sky || look.sea != m_look.sea ||
        look.seaShown != m_look.seaShown || look.lights.size() != m_look.lights.size()) {
        m_look = look;
        m_lampSquare = lampSquare;
        update();
        return;
    }
    QRegion changed;
    if (look.seaShown && look.waveLine != m_look.waveLine) {
        const double a = waveLineY(look);
        const double b = waveLineY(m_look);
        const int top = static_cast<int>(std::floor(std::min(a, b)));
        // Covers the strip between both wave lines: for 10.4 and 12.2, rows 10 to 13.
        changed += QRect(0, top, width(), static_cast<int>(std::ceil(std::max(a, b))) - top + 1);
    }
    for (std::size_t i = 0; i < look.lights.size(); ++i)
        if (look.lights[i] != m_look.lights[i]) {
            // Both the new and the old place, with a pixel around for the smoothed edge.
            changed += lightRect(look.lights[i]).toAlignedRect().adjusted(-1, -1, 1, 1);
            changed += lightRect(m_look.lights[i]).toAlignedRect().adjusted(-1, -1, 1, 1);
        }
    m_look = look;
    if (!changed.isEmpty()) update(changed);
}

void SightView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), toQColor(m_look.sky));
    if (m_look.seaShown) {
        const double wave = waveLineY(m_look);
        painter.fillRect(QRectF(0, wave, width(), height() - wave), toQColor(m_look.sea));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const engine::OtherLightLook& light : m_look.lights) {
        if (!light.lit) continue;
        painter.setBrush(toQColor(light.color));
        painter.drawEllipse(lightRect(light));
    }
    // Ended before the signal, so a directly connected slot runs with no painter active here.
    painter.end();
    emit painted();
}

}  // namespace ui
