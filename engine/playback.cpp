#include "engine/playback.h"

#include <algorithm>

#include "toolkit/convert.h"

namespace engine {

void Playback::start() { startSteps(true); }

void Playback::kick() { startSteps(m_engine.isIdle()); }

void Playback::startSteps(bool enableCharacterTimer) {
    // The memo is rewritten from its first capital on, and only when it holds one, so the caret and scroll position
    // survive a Start on lowercase text.
    if (m_panel.memoHasCapitals()) m_panel.lowercaseMemo();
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

void Playback::update(std::size_t keep, toolkit::CodeText tail) {
    // Compared as sent: a capital is sent as its lowercase letter, and the kick lowercases the memo anyway.
    const std::u32string_view memo = m_panel.memoText();
    keep = std::min(keep, memo.size());
    const std::u32string_view kept = memo.substr(keep);
    const auto [changed, _] = std::mismatch(
        kept.begin(), kept.end(), tail.begin(), tail.end(),
        [](toolkit::Code a, toolkit::Code b) { return a == b || toolkit::lowerCode(a) == toolkit::lowerCode(b); });
    const auto same = static_cast<std::size_t>(changed - kept.begin());
    if (same == kept.size() && same == tail.size()) return;
    if (same < kept.size()) m_engine.rewindTo(static_cast<std::int32_t>(keep + same));
    tail.erase(0, same);
    m_panel.replaceMemoText(keep + same, std::move(tail));
}

}  // namespace engine
