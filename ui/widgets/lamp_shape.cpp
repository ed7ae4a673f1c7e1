#include "ui/widgets/lamp_shape.h"

#include <QPainter>

#include "toolkit/qt/colors.h"

namespace ui {

// Nothing fills the background: the window shows through between the hatch lines and around the circle.
LampShape::LampShape(QWidget* parent) : QWidget(parent) {}

void LampShape::setLampBrush(const engine::LampBrush& brush) {
    if (brush == m_brush) return;
    const bool wasLit = isLit();
    m_brush = brush;
    update();
    if (isLit() != wasLit) emit lookChanged(isLit());
}

void LampShape::setSightLook(const engine::SightLook& look) {
    if (look.plain && m_look.plain) return;
    const bool moved = look.scale != m_look.scale || look.rise != m_look.rise || look.waveLine != m_look.waveLine ||
                       look.plain != m_look.plain || look.sky != m_look.sky;
    const bool recoloured = isLit() && look.lamp != m_look.lamp;
    m_look = look;
    if (moved || recoloured) update();
}

void LampShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_look.plain) {
        paintInScene(painter);
        painter.end();
        emit painted();
        return;
    }
    painter.setPen(QPen(Qt::black, 1));
    if (isLit()) {
        painter.setBrush(QBrush(toolkit::qt::toQColor(m_brush.color), Qt::SolidPattern));
    } else {
        painter.setBrush(QBrush(Qt::black, Qt::HorPattern));
    }
    const int diameter = std::min(width(), height());
    const int left = (width() - diameter) / 2;
    const int top = (height() - diameter) / 2;
    painter.drawEllipse(left, top, diameter - 1, diameter - 1);
    painter.end();
    emit painted();
}

// The apparent lamp centred in the square less its rise, without an outline (a light at sea has none), clipped at
// the wave line; dark, a hatch a little darker than the sky shows where it stands.
void LampShape::paintInScene(QPainter& painter) {
    const double side = std::min(width(), height());
    const QPointF square((width() - side) / 2, (height() - side) / 2);
    const double apparent = side * m_look.scale;
    const QPointF centre = square + QPointF(side / 2, side / 2 - m_look.rise * side);
    if (m_look.seaShown) painter.setClipRect(QRectF(0, 0, width(), square.y() + side / 2 + m_look.waveLine * side));
    painter.setRenderHint(QPainter::Antialiasing, apparent < 40);
    painter.setPen(Qt::NoPen);
    const QColor sky = toolkit::qt::toQColor(m_look.sky);
    if (isLit()) {
        painter.setBrush(toolkit::qt::toQColor(m_look.lamp));
    } else {
        painter.setBrush(QBrush(sky.darker(160), apparent < 12 ? Qt::SolidPattern : Qt::HorPattern));
    }
    painter.drawEllipse(centre, apparent / 2, apparent / 2);
}

}  // namespace ui
