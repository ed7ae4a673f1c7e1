/*
 * Reads window frames and works out places by rectangle arithmetic. placeFrame() gathers the
 * obstacles on the work area and an ordered list of spots, cuts each spot's region into free
 * rectangles, and takes the largest place in the first spot with room. When no spot has room, it
 * scores a set of candidate corners by what they would cover. A QRect's right() and bottom() are
 * its last pixels, hence the + 1 and - 1 in the sums.
 */
#include "ui/session/window_placement.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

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

QRect panelPlace(const QRect& workArea, const QSize& frameSize) {
    const int height = std::min(workArea.height(), frameSize.height());
    // On a work area from x 0 to 1919, a frame 300 wide gets left 1919 + 1 - 300 = 1620, and so
    // ends on 1919.
    return {workArea.right() + 1 - frameSize.width(), workArea.top(), frameSize.width(), height};
}

namespace {

// A place the window is wished in: the region it must lie in, and the spot its top edge's right end (or centre)
// goes to as near as the region allows.
struct Spot {
    QRect region;
    QPoint anchor;
    bool centred = false;
};

// Spots come in order of preference, and every branch ends with one for the whole work area, so
// the list is never empty. `size` matters only for centring the height when there is no circle.
std::vector<Spot> spotsFor(const Surroundings& around, const QSize& size, Beside beside) {
    const QRect& area = around.workArea;
    std::vector<Spot> spots;
    if (beside == Beside::Panel) {
        const QRect& panel = around.panelFrame;
        if (panel.intersects(area)) {
            spots.push_back({QRect(QPoint(area.left(), panel.bottom() + 1), area.bottomRight()),
                             QPoint(panel.right(), panel.bottom() + 1)});
            spots.push_back(
                {QRect(area.topLeft(), QPoint(panel.left() - 1, area.bottom())), QPoint(panel.left() - 1, area.top())});
        }
        spots.push_back({area, area.topRight()});
    } else if (const QRect& circle = around.lampCircle; circle.intersects(area)) {
        constexpr int kGap = 30;  // between the circle and the card, where there is room
        // The gap is in the anchor alone: the region starts right under the circle, so where room
        // is short the card moves up into the gap.
        spots.push_back({QRect(QPoint(area.left(), circle.bottom() + 1), area.bottomRight()),
                         QPoint(circle.center().x(), circle.bottom() + kGap), true});
        spots.push_back({area, QPoint(circle.center().x(), area.bottom()), true});
    } else {
        spots.push_back({area, QPoint(area.center().x(), area.top() + (area.height() - size.height()) / 2), true});
    }
    for (Spot& spot : spots) spot.region = spot.region.intersected(area);
    return spots;
}

// The largest rectangles inside `region` that meet none of `obstacles`.
std::vector<QRect> freeRects(const QRect& region, const std::vector<QRect>& obstacles) {
    std::vector<QRect> rects;
    if (!region.isEmpty()) rects.push_back(region);
    for (const QRect& obstacle : obstacles) {
        std::vector<QRect> pieces;
        for (const QRect& r : rects) {
            if (!r.intersects(obstacle)) {
                pieces.push_back(r);
                continue;
            }
            // Up to four pieces remain around the obstacle, overlapping at the corners so that
            // each is as large as it can be. A rectangle of 0 to 99 both ways with an obstacle of
            // 40 to 59 both ways gives left and right strips 40 wide and 100 high, and top and
            // bottom strips 100 wide and 40 high.
            if (obstacle.left() > r.left()) pieces.emplace_back(r.topLeft(), QPoint(obstacle.left() - 1, r.bottom()));
            if (obstacle.right() < r.right())
                pieces.emplace_back(QPoint(obstacle.right() + 1, r.top()), r.bottomRight());
            if (obstacle.top() > r.top()) pieces.emplace_back(r.topLeft(), QPoint(r.right(), obstacle.top() - 1));
            if (obstacle.bottom() < r.bottom())
                pieces.emplace_back(QPoint(r.left(), obstacle.bottom() + 1), r.bottomRight());
        }
        rects.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            bool inAnother = false;
            // Drops a piece that lies inside another. Of two equal pieces, j < i drops just the
            // later one; by containment alone each would rule out the other and that room would be
            // lost.
            for (std::size_t j = 0; j < pieces.size() && !inAnother; ++j)
                inAnother = j != i && pieces[j].contains(pieces[i]) && (pieces[j] != pieces[i] || j < i);
            if (!inAnother) rects.push_back(pieces[i]);
        }
    }
    return rects;
}

// The top left corner `size` would take at `spot`, were nothing in the way.
QPoint wishedCorner(const Spot& spot, const QSize& size) {
    return {spot.centred ? spot.anchor.x() - size.width() / 2 : spot.anchor.x() - size.width() + 1, spot.anchor.y()};
}

// std::clamp needs a lower bound no higher than its upper one, so `size` must fit in `room`;
// placeFrame() cuts it to the room first.
QRect nearSpot(const QRect& room, const QSize& size, const Spot& spot) {
    const QPoint wished = wishedCorner(spot, size);
    return {QPoint(std::clamp(wished.x(), room.left(), room.right() - size.width() + 1),
                   std::clamp(wished.y(), room.top(), room.bottom() - size.height() + 1)),
            size};
}

// Pixels across plus pixels down from the corner wished for a frame of this same size, so a
// shrunken frame is measured against its own ideal corner.
long long distanceFrom(const QRect& place, const Spot& spot) {
    const QPoint wished = wishedCorner(spot, place.size());
    return std::abs(place.left() - wished.x()) + std::abs(place.top() - wished.y());
}

long long overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : 1LL * common.width() * common.height();
}

// Nothing leaves room: `size` inside the work area where it covers the least of the circle, then of the panel, the
// card and the windows, and then is nearest `spot`.
QRect leastCovering(const Surroundings& around, const std::vector<QRect>& obstacles, const QSize& size,
                    const Spot& spot) {
    const QRect& area = around.workArea;
    std::vector<int> xs = {area.left(), area.right() - size.width() + 1, wishedCorner(spot, size).x()};
    std::vector<int> ys = {area.top(), area.bottom() - size.height() + 1, wishedCorner(spot, size).y()};
    for (const QRect& obstacle : obstacles) {
        // Flush against either side: for an obstacle starting at x 500 and a width of 300, left is
        // 200 and the frame ends at 499.
        xs.insert(xs.end(), {obstacle.left() - size.width(), obstacle.right() + 1});
        ys.insert(ys.end(), {obstacle.top() - size.height(), obstacle.bottom() + 1});
    }
    QRect best;
    std::array<long long, 5> bestCost{};
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect place(QPoint(std::clamp(x, area.left(), area.right() - size.width() + 1),
                                     std::clamp(y, area.top(), area.bottom() - size.height() + 1)),
                              size);
            // Arrays compare element by element, so one pixel of the circle outweighs any overlap
            // with the panel, and distance decides only between equal coverings. The fourth cost
            // is summed over the windows below.
            std::array<long long, 5> cost = {overlap(place, around.lampCircle), overlap(place, around.panelFrame),
                                             overlap(place, around.card), 0, distanceFrom(place, spot)};
            for (const QRect& window : around.windows) cost[3] += overlap(place, window);
            if (best.isNull() || cost < bestCost) {
                best = place;
                bestCost = cost;
            }
        }
    }
    return best;
}

}  // namespace

QRect placeFrame(const Surroundings& around, const QSize& wanted, const QSize& usable, Beside beside) {
    const QRect& area = around.workArea;
    if (area.isEmpty()) return {};
    // A usable size of 800 by 600 on a 640 by 480 area becomes 640 by 480, which keeps the later
    // clamps valid. `most` is then at least this size, even if `wanted` is smaller.
    const QSize least = usable.boundedTo(area.size());
    const QSize most = wanted.expandedTo(least).boundedTo(area.size());
    std::vector<QRect> obstacles;
    for (const QRect& kept : {around.panelFrame, around.lampCircle, around.card})
        if (kept.intersects(area)) obstacles.push_back(kept);
    for (const QRect& window : around.windows)
        if (window.intersects(area)) obstacles.push_back(window);

    const std::vector<Spot> spots = spotsFor(around, most, beside);
    for (const Spot& spot : spots) {
        // In the first place with room for the usable size: the largest size there, nearest the spot.
        QRect best;
        long long bestArea = -1;
        long long bestDistance = 0;
        for (const QRect& room : freeRects(spot.region, obstacles)) {
            if (room.width() < least.width() || room.height() < least.height()) continue;
            const QRect place = nearSpot(room, most.boundedTo(room.size()), spot);
            const long long size = 1LL * place.width() * place.height();
            const long long distance = distanceFrom(place, spot);
            // The larger place wins; distance only breaks ties. Starting bestArea at -1 lets the
            // first room that fits in.
            if (size > bestArea || (size == bestArea && distance < bestDistance)) {
                best = place;
                bestArea = size;
                bestDistance = distance;
            }
        }
        // The first spot with room is final, even if a later one would allow a larger size.
        if (bestArea >= 0) return best;
    }
    return leastCovering(around, obstacles, least, spots.front());
}

}  // namespace ui
