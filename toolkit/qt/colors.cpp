/*
 * Recolours a widget by copying its palette, changing the roles concerned and setting the copy
 * back, so its other colours stay.
 */
#include "toolkit/qt/colors.h"

namespace toolkit::qt {

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a plain child widget does not paint its Window colour and the parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void setBaseColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace toolkit::qt
