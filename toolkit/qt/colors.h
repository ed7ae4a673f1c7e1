// The program's colours as Qt colours, and the palette roles the windows colour.
#pragma once

#include <QColor>
#include <QWidget>

#include "toolkit/colors.h"

namespace toolkit::qt {

inline QColor toQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Fills the widget's background with `color` (its Window role).
void setBackground(QWidget* widget, const QColor& color);
// Sets the background of an edit or memo (its Base role).
void setBaseColor(QWidget* widget, const QColor& color);
// Sets the text colour of a widget (its WindowText and Text roles).
void setTextColor(QWidget* widget, const QColor& color);

}  // namespace toolkit::qt
