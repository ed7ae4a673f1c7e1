#include "engine/playback.h"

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
}

void Playback::stop() {
    m_panel.setTimingFieldsLocked(false);
    m_panel.setStartEnabled(true);
    m_engine.stopSending();
    m_panel.setLoopChecked(false);
}

}  // namespace engine
