#include "ui/session/window_placement.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>

namespace ui {

QMargins frameMarginsOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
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

namespace {

bool fits(const QRect& place, const QSize& usable) {
    return place.width() >= usable.width() && place.height() >= usable.height();
}

// `place` kept clear of `keepClear`: moved below or above it, or cut back to its right or left, whichever leaves the
// most of it, inside the work area, off the panel and at least usable; `place` itself when none does.
QRect keptClearOf(const QRect& place, const QRect& keepClear, const QRect& workArea, const QRect& panelFrame,
                  const QSize& usable) {
    if (!place.intersects(keepClear)) return place;
    QRect below = place;
    below.moveTop(keepClear.bottom() + 1);
    below.setBottom(std::min(below.bottom(), workArea.bottom()));
    QRect above = place;
    above.moveBottom(keepClear.top() - 1);
    above.setTop(std::max(above.top(), workArea.top()));
    const std::array candidates = {below, above, place.adjusted(keepClear.right() + 1 - place.left(), 0, 0, 0),
                                   place.adjusted(0, 0, keepClear.left() - 1 - place.right(), 0)};
    QRect best = place;
    long long bestArea = -1;
    for (const QRect& candidate : candidates) {
        if (!fits(candidate, usable) || !workArea.contains(candidate) || candidate.intersects(panelFrame) ||
            candidate.intersects(keepClear))
            continue;
        const long long area = 1LL * candidate.width() * candidate.height();
        if (area > bestArea) {
            best = candidate;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

QRect copyCheckPlace(const QRect& workArea, const QRect& panelFrame, const QSize& wanted, const QSize& usable,
                     const QRect& keepClear) {
    const QSize least = usable.boundedTo(workArea.size());
    const QSize most = wanted.expandedTo(least).boundedTo(workArea.size());
    const int roomBelow = workArea.bottom() - panelFrame.bottom();
    const int roomLeft = panelFrame.left() - workArea.left();
    QRect place;
    if (roomBelow >= least.height()) {
        place = QRect(0, panelFrame.bottom() + 1, most.width(), std::min(most.height(), roomBelow));
        place.moveRight(std::min(panelFrame.right(), workArea.right()));
    } else if (roomLeft >= least.width()) {
        place = QRect(0, workArea.top(), std::min(most.width(), roomLeft), most.height());
        place.moveRight(panelFrame.left() - 1);
    } else if (1LL * roomBelow * workArea.width() >= 1LL * roomLeft * workArea.height()) {
        // Neither place is large enough: the larger one, grown to the usable size from the work area's edge.
        place = QRect(0, 0, most.width(), least.height());
        place.moveBottomRight(workArea.bottomRight());
    } else {
        place = QRect(workArea.topLeft(), QSize(least.width(), most.height()));
    }
    if (place.left() < workArea.left()) place.moveLeft(workArea.left());
    return keptClearOf(place, keepClear, workArea, panelFrame, least);
}

}  // namespace ui
