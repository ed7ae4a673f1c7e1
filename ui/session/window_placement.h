// Where the program's windows go on the screen. A window's place is its frame's, title bar included, as the window
// manager draws it; the frame is known only once the window manager has framed the window.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The frame the window manager draws around `window`: nothing before it is known.
QMargins frameMarginsOf(const QWidget& window);
// The frame `window` has or will have: its own once known, else the frame of another of the program's visible
// windows (one window manager frames them alike), else nothing.
QMargins expectedFrameOf(const QWidget& window);

// The copy check's frame beside the control panel's, inside the work area and never over the panel: below the panel
// when the work area leaves at least `usable` height there, else to the left of the panel, top-aligned; at most
// `wanted`, at least `usable` where there is room for it. Where it would cover `keepClear` (the lamp's circle) it is
// cut back to one side of it, when what is left is still usable. Where neither place leaves the usable size, it takes
// the larger place, grown to the usable size from the work area's edge, and covers the panel as little as it can.
QRect copyCheckPlace(const QRect& workArea, const QRect& panelFrame, const QSize& wanted, const QSize& usable,
                     const QRect& keepClear);

}  // namespace ui
