// Where the program's windows go on the screen. A window's place is its frame's, title bar included, as the window
// manager draws it; the frame is known only once the window manager has framed the window.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace ui {

// The frame the window manager draws around `window`: nothing before it is known.
QMargins frameMarginsOf(const QWidget& window);
// The frame `window` has or will have: its own once known, else the frame of another of the program's visible
// windows (one window manager frames them alike), else nothing.
QMargins expectedFrameOf(const QWidget& window);

// The control panel's frame: flush with the work area's top and right edges, `frameSize` as far as the work area's
// height allows.
QRect panelPlace(const QRect& workArea, const QSize& frameSize);

// What a window is placed among, in screen coordinates. Each rectangle may be null (not shown).
struct Surroundings {
    QRect workArea;    // where it may go: the screen's work area, or for the card the lamp window's inside on it
    QRect panelFrame;  // the control panel's frame, always on top: where it is, or where it will open
    QRect lampCircle;  // the lamp's lit area
    QRect card;        // the lesson's introduction card
    std::vector<QRect> windows;  // other windows to keep clear of (the card keeps clear of the open windows)
};

// What a window's first place is beside.
enum class Beside {
    Panel,   // below the panel, right-aligned with it; else to its left, top-aligned; else anywhere
    Circle,  // below the lamp's circle, centred on it (the card); else anywhere
};

// The one rule every window and the card are placed by: the frame of at most `wanted`, at least `usable`, inside the
// work area and clear of the panel, the circle, the card and `windows`. The places beside `beside` are tried in turn,
// then the whole work area; in the first with room for `usable`, the window takes the largest size it can there, as
// near the preferred spot as it can. Where nothing leaves room for `usable` (a small screen), the window takes its
// usable size, inside the work area where it covers the least: of the circle first, then of the panel, the card and
// the windows, in that order.
QRect placeFrame(const Surroundings& around, const QSize& wanted, const QSize& usable, Beside beside = Beside::Panel);

}  // namespace ui
