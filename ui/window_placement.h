// Where the program's windows go on the screen. A window's place is its frame's, title bar included, as the window
// manager draws it; the frame is known only once the window manager has framed the window.
#pragma once

#include <QMargins>

class QWidget;

namespace ui {

// The frame the window manager draws around `window`: nothing before it is known.
QMargins frameMarginsOf(const QWidget& window);
// The frame `window` has or will have: its own once known, else the frame of another of the program's visible
// windows (one window manager frames them alike), else nothing.
QMargins expectedFrameOf(const QWidget& window);

}  // namespace ui
