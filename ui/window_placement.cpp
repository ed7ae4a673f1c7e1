/*
 * Works out the widths of window frames from the difference between a window's outer and inner
 * rectangles.
 */
#include "ui/window_placement.h"

#include <QApplication>
#include <QWidget>

namespace ui {

QMargins frameMarginsOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    // An outer left of 100 and an inner one of 108 give 8; right and bottom subtract the other way
    // round, to stay positive.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins expectedFrameOf(const QWidget& window) {
    QMargins frame = frameMarginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull()) break;
        if (other != &window && other->isVisible() && other->isWindow()) frame = frameMarginsOf(*other);
    }
    return frame;
}

}  // namespace ui
