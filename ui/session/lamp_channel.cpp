/*
 * Hands the lamp from one registered sender to the next: take records the new holder, then calls
 * the old one's stop. The key is registered in the constructor as a sender like the others.
 */
#include "ui/session/lamp_channel.h"

#include <utility>

namespace ui {

LampChannel::LampChannel(engine::LampOutput& lamp, LampSurface& surface, QWidget& noticeParent)
    : m_lamp(lamp), m_withoutCaption(lamp), m_flashSafety(surface, noticeParent) {
    // Another source took the lamp from the key: a key held goes dark at once, as a stopped engine's lamp does.
    m_key = addSender([this] {
        if (!m_keyLit) return;
        m_keyLit = false;
        engine::showLamp(m_lamp, false, toolkit::colors::black, m_flashSafety.screenMode());
    });
}

LampChannel::Sender LampChannel::addSender(std::function<void()> stop, QObject* owner) {
    m_senders.push_back({std::move(stop), owner, owner != nullptr});
    return m_senders.size() - 1;
}

void LampChannel::take(Sender sender) {
    if (m_holder == sender) return;
    const std::optional<Sender> previous = std::exchange(m_holder, sender);
    if (!previous) return;
    const Registered& had = m_senders[*previous];
    // A sender without an owner has a null pointer too, so the flag tells it from one whose owner
    // is gone.
    if (had.owned && !had.owner) return;
    // Copied because stop may register a sender, and a growing m_senders would leave the reference
    // dangling.
    const std::function<void()> stop = had.stop;
    stop();
}

void LampChannel::setKeyLit(bool lit, toolkit::Rgb color) {
    if (lit)
        take(m_key);
    else if (m_holder != m_key)
        return;
    m_keyLit = lit;
    engine::showLamp(m_lamp, lit, color, m_flashSafety.screenMode());
}

}  // namespace ui
