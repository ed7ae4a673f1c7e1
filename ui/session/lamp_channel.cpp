#include "ui/session/lamp_channel.h"

namespace ui {

LampChannel::LampChannel(engine::LampOutput& lamp, LampSurface& surface, QWidget& noticeParent)
    : m_lamp(lamp), m_withoutCaption(lamp), m_flashSafety(surface, noticeParent) {}

void LampChannel::setScreenMode(bool on) {
    m_screenMode = on;
    m_flashSafety.setScreenMode(on);
}

void LampChannel::setKeyLit(bool lit, toolkit::Rgb color) { engine::showLamp(m_lamp, lit, color, m_screenMode); }

}  // namespace ui
