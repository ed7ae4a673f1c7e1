#include "engine/playback.h"

#include "toolkit/convert.h"

namespace engine {

void Playback::start() { startSteps(true); }

void Playback::kick() {
    const bool halted = !m_engine.pa.enabled() && !m_engine.av.enabled() && !m_engine.kjore.enabled();
    startSteps(halted);
}

void Playback::startSteps(bool enableCharacterTimer) {
    const toolkit::CodeText text = m_panel.memoText();
    const toolkit::CodeText lowered = toolkit::lowerText(text);
    if (lowered != text) m_panel.setMemoText(lowered);
    if (enableCharacterTimer) m_engine.kjore.setEnabled(true);
    m_panel.setTimingFieldsLocked(true);
    m_panel.setStartEnabled(false);
    const std::int32_t speed = toolkit::strToInt(m_panel.speedText());
    m_engine.state.unitTime = toolkit::wrappingMultiply(speed, slowFactor);
    const std::int32_t space = toolkit::strToInt(m_panel.spaceText());
    m_engine.kjore.setInterval(static_cast<std::uint32_t>(toolkit::wrappingMultiply(m_engine.state.unitTime, space)));
}

void Playback::stop() {
    m_panel.setTimingFieldsLocked(false);
    m_panel.setStartEnabled(true);
    m_engine.stopSending();
    m_panel.setLoopChecked(false);
}

}  // namespace engine
