#include "engine/playback.h"

#include "toolkit/convert.h"

namespace engine {

void Playback::start() { startSteps(true); }

void Playback::kick() { startSteps(m_engine.isIdle()); }

void Playback::startSteps(bool enableCharacterTimer) {
    const toolkit::CodeText text = m_panel.memoText();
    const toolkit::CodeText lowered = toolkit::lowerText(text);
    if (lowered != text) m_panel.setMemoText(lowered);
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

}  // namespace engine
