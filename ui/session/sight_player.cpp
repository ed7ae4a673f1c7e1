/*
 * Each setter stores its change and calls show(), which works out the look afresh, arms the frame
 * timer for the next change and signals only a look that differs. The timer calls show() too, so
 * one frame arms the next.
 */
#include "ui/session/sight_player.h"

namespace ui {

SightPlayer::SightPlayer(toolkit::Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_frame(scheduler, [this] { show(); }) {}

void SightPlayer::setConditions(const engine::SightConditions& conditions) {
    if (conditions == m_scene.conditions()) return;
    m_scene = engine::SightScene(conditions);
    // The scene just built has not been given the lamp's circle.
    m_scene.setLampView(m_view);
    emit conditionsChanged();
    show();
}

void SightPlayer::setLampView(const engine::LampView& view) {
    if (view == m_view) return;
    m_view = view;
    m_scene.setLampView(view);
    show();
}

void SightPlayer::setLamp(bool lit, toolkit::Rgb color) {
    if (lit == m_lamp.litSince.has_value() && color == m_lamp.color) return;
    if (!lit) {
        m_lamp.litSince.reset();
    } else if (!m_lamp.litSince) {
        // A change of colour while lit keeps the first time.
        m_lamp.litSince = m_scheduler.now();
    }
    m_lamp.color = color;
    show();
}

void SightPlayer::startClock() {
    m_origin = m_scheduler.now();
    show();
}

// The look now, and the frame timer set for its next change.
void SightPlayer::show() {
    const toolkit::Millis now = m_scheduler.now() - m_origin;
    engine::LampState lamp = m_lamp;
    // Only the copy moves to the scene's time: lit at 5200 with origin 5000 gives 200, and lit
    // before startClock() gives a negative time.
    if (lamp.litSince) *lamp.litSince -= m_origin;
    engine::SightLook look = m_scene.lookAt(now, lamp);
    const std::optional<toolkit::Millis> next = m_scene.nextChange(now, lamp);
    m_frame.setEnabled(false);
    if (next) {
        m_frame.setInterval(static_cast<std::uint32_t>(*next - now));
        m_frame.setEnabled(true);
    }
    if (look == m_look) return;
    // Stored before the signal, so a slot calling look() gets the new one.
    m_look = std::move(look);
    emit lookChanged();
}

}  // namespace ui
