// What the session needs of the window the lamp is shown in: what a flash lights there, whether it fills the screen,
// and word whenever either may have changed. The lamp window is one; the session never sees more of it.
#pragma once

#include <functional>

#include "engine/large_flash.h"

class QObject;
class QWidget;

namespace ui {

class LampSurface {
public:
    virtual ~LampSurface() = default;

    // What a flash lights now: the circle or, in screen mode, the whole client area (engine/large_flash.h).
    virtual engine::LampView lampView(bool screenMode) const = 0;
    // The lamp fills its monitor.
    virtual bool lampFullScreen() const = 0;
    // The window the lamp is in, for a notice shown over the full-screen lamp.
    virtual QWidget& lampWidget() = 0;
    // Calls `changed` whenever the lamp view or full screen may have changed, for as long as `context` lives.
    virtual void watchLamp(QObject& context, std::function<void()> changed) = 0;
};

}  // namespace ui
