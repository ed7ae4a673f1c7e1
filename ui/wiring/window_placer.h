// Applies ui::placeFrame to the program's windows: each is placed as it shows, until the learner moves or resizes
// it; from then on it opens where the learner left it.
#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

#include "ui/session/window_placement.h"

class QWidget;

namespace ui {

class WindowPlacer : public QObject {
public:
    // Which windows it places, and how far.
    enum class Sizing {
        NotPlaced,  // left to the window manager or to its own code
        MayShrink,  // down to its smallest laid-out size where there is no room for its own (none without a layout)
    };
    // `sizing` says how each window is placed; `surroundings` what it is placed among at that moment.
    WindowPlacer(std::function<Sizing(const QWidget&)> sizing,
                 std::function<Surroundings(const QWidget&)> surroundings);
    ~WindowPlacer() override;

    // Whether the learner has moved or resized `window` since it was placed, so that it stays where they put it.
    bool learnerPlaced(const QWidget& window) const;

private:
    struct Placing {
        QSize wanted;    // the window's own size, as it first showed
        QRect given;     // the geometry the last placing gave it
        bool byLearner;  // moved or resized since
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void place(QWidget& window);
    // A placed window that grows (a result that needs more lines) moves back inside the work area.
    void keepInside(QWidget& window);

    std::function<Sizing(const QWidget&)> m_sizing;
    std::function<Surroundings(const QWidget&)> m_surroundings;
    QHash<const QObject*, Placing> m_placings;
};

}  // namespace ui
