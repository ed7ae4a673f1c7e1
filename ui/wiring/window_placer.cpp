#include "ui/wiring/window_placer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

WindowPlacer::WindowPlacer(std::function<Sizing(const QWidget&)> sizing,
                           std::function<Surroundings(const QWidget&)> surroundings)
    : m_sizing(std::move(sizing)), m_surroundings(std::move(surroundings)) {
    // On the application: the help windows are made only when first asked for.
    QCoreApplication::instance()->installEventFilter(this);
}

WindowPlacer::~WindowPlacer() { QCoreApplication::instance()->removeEventFilter(this); }

bool WindowPlacer::learnerPlaced(const QWidget& window) const {
    const auto it = m_placings.constFind(&window);
    return it != m_placings.constEnd() && it->byLearner;
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && m_placings.contains(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isVisible()) return false;
        keepInside(*window);
        // A size the window gave itself is not the learner's: the window manager's resizes come spontaneous.
        auto it = m_placings.find(window);
        if (!event->spontaneous() && !it->byLearner) it->given = window->geometry();
        return false;
    }
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    const Sizing sizing = window->isWindow() ? m_sizing(*window) : Sizing::NotPlaced;
    if (sizing == Sizing::NotPlaced) return false;
    if (type == QEvent::Hide) {
        // Where the learner left it, if not where it was put.
        const auto it = m_placings.find(window);
        if (it != m_placings.end() && window->geometry() != it->given) it->byLearner = true;
    } else if (!learnerPlaced(*window)) {
        // Before the window manager maps it: it is framed where it is put.
        place(*window);
    }
    return false;
}

void WindowPlacer::place(QWidget& window) {
    auto it = m_placings.find(&window);
    if (it == m_placings.end()) {
        it = m_placings.insert(&window, {window.size(), {}, false});
        connect(&window, &QObject::destroyed, this, [this, key = &window] { m_placings.remove(key); });
    }
    const QMargins frame = expectedFrameOf(window);
    // A window without a layout (the transceiver's controls have fixed places) has no smaller size that shows them.
    const QSize laidOut = window.minimumSizeHint();
    const QSize usable =
        !laidOut.isValid() ? it->wanted : laidOut.expandedTo(window.minimumSize()).boundedTo(it->wanted);
    const QRect place = placeFrame(m_surroundings(window), it->wanted.grownBy(frame), usable.grownBy(frame));
    if (place.isEmpty()) return;
    // The window's own geometry, inside the frame: the window manager keeps it there and frames it around.
    window.setGeometry(place.marginsRemoved(frame));
    it->given = window.geometry();
}

void WindowPlacer::keepInside(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrameOf(window);
    const QRect placed = window.geometry().marginsAdded(frame);
    if (area.contains(placed)) return;
    // Up and left as far as it lies outside, never past the work area's top-left corner.
    QPoint corner = placed.topLeft();
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - placed.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - placed.height())));
    window.move(corner);
    const auto it = m_placings.find(&window);
    if (it != m_placings.end() && !it->byLearner) it->given = window.geometry();
}

}  // namespace ui
