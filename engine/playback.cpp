#include "engine/playback.h"

#include <algorithm>

#include "toolkit/convert.h"

namespace engine {

void Playback::start() { startSteps(true); }

void Playback::kick() { startSteps(m_engine.isIdle()); }

void Playback::startSteps(bool enableCharacterTimer) {
    // The memo is rewritten only when lowercasing changes it, so the caret and scroll position survive a Start on
    // lowercase text.
    if (m_panel.memoHasCapitals()) m_panel.setMemoText(toolkit::lowerText(m_panel.memoText()));
    if (enableCharacterTimer) m_engine.startSending();
    m_panel.setTimingFieldsLocked(true);
    m_panel.setStartEnabled(false);
    const std::int32_t speed = toolkit::strToInt(m_panel.speedText());
    m_engine.setUnitTime(toolkit::wrappingMultiply(speed, m_slowFactor));
    const std::int32_t space = toolkit::strToInt(m_panel.spaceText());
    m_engine.setCharacterInterval(static_cast<std::uint32_t>(toolkit::wrappingMultiply(m_engine.unitTime(), space)));
    m_panel.timingApplied();
}

void Playback::stop() {
    m_panel.setTimingFieldsLocked(false);
    m_panel.setStartEnabled(true);
    m_engine.stopSending();
    m_panel.setLoopChecked(false);
}

void Playback::reload(const toolkit::CodeText& text) {
    // Compared as sent: a capital is sent as its lowercase letter, and the kick lowercases the memo anyway.
    const toolkit::CodeText sent = toolkit::lowerText(m_panel.memoText());
    const toolkit::CodeText next = toolkit::lowerText(text);
    if (next == sent) return;
    const auto [changed, _] = std::mismatch(sent.begin(), sent.end(), next.begin(), next.end());
    if (changed != sent.end()) m_engine.rewindTo(static_cast<std::int32_t>(changed - sent.begin()));
    m_panel.setMemoText(text);
}

}  // namespace engine
