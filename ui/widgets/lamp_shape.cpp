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

void LampShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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

}  // namespace ui
