#include "engine/signal_engine.h"

#include <algorithm>

#include "engine/programmes.h"

namespace engine {

namespace {

constexpr std::int32_t kDoneSlot = 6;
constexpr std::int32_t kUnmappedLength = 6;

using toolkit::isLineBreak;

// True when every character after the 1-based `position` of the memo is a line break. The scan stops at the first
// other character, which in any text but a run of line breaks is the next one or the one after a CR LF; past two line
// breaks the memo is asked where its text ends instead, so a run of millions of them is not read at every step.
bool onlyLineBreaksAfter(const SendingInputs& memo, std::int32_t position, std::int32_t length) {
    constexpr std::int32_t kScanned = 4;
    for (std::int32_t i = position; i < length; ++i) {
        if (!isLineBreak(memo.memoCode(i))) return false;
        if (i - position + 1 == kScanned) return memo.memoContentEnd() <= position;
    }
    return true;
}

}  // namespace

SignalEngine::SignalEngine(toolkit::Scheduler& scheduler, const SendingInputs& inputs, LampOutput& lamp)
    : m_scheduler(scheduler),
      m_inputs(inputs),
      m_lamp(lamp),
      m_lightTimer(scheduler, [this] { onLightTimer(); }),
      m_darkTimer(scheduler, [this] { onDarkTimer(); }),
      m_characterTimer(scheduler, [this] { takeNextCharacter(); }) {
    m_darkTimer.setInterval(2000);
    m_characterTimer.setInterval(500);
}

void SignalEngine::startSending() {
    if (m_stopped) {
        m_sentText.clear();
        ++m_sendings;
    }
    m_stopped = false;
    if (!m_characterTimer.enabled()) {
        m_afterWordSpace = false;
        armCharacterTimer();
    }
}

// The next character is taken one character interval from now, or one word space interval after a word space.
void SignalEngine::armCharacterTimer() {
    m_characterTimer.setInterval(m_afterWordSpace ? m_timing.wordSpaceInterval() : m_timing.characterInterval());
    m_characterTimer.setEnabled(true);
}

void SignalEngine::stopSending() {
    clearSequence();
    m_nextTiming.reset();
    m_textPosition = 0;
    m_characterTimer.setEnabled(false);
    m_state.groupIndex = 0;
    lampOff();
    m_lamp.lampDue(false, m_scheduler.now());  // a flash that was due will not come
    m_loop = false;
    m_stopped = true;
    m_afterWordSpace = false;
}

void SignalEngine::rewindTo(std::int32_t position) {
    if (position >= 0 && position < m_textPosition) m_textPosition = position;
}

bool SignalEngine::isIdle() const {
    return !m_lightTimer.enabled() && !m_darkTimer.enabled() && !m_characterTimer.enabled();
}

bool SignalEngine::invariantsHold() const {
    return !(m_lightTimer.enabled() && m_darkTimer.enabled()) && m_state.groupIndex >= 0 &&
           m_state.groupIndex <= kDoneSlot && m_state.flashCount >= 0 && m_state.flashCount <= m_state.groupFlashes;
}

void SignalEngine::setTiming(const FlashTiming& timing) {
    m_nextTiming.reset();
    m_timing = timing;
    // A wait under way restarts only when its length changes (toolkit::Timer).
    m_characterTimer.setInterval(m_afterWordSpace ? timing.wordSpaceInterval() : timing.characterInterval());
}

void SignalEngine::setTimingFromNextCharacter(const FlashTiming& timing) {
    if (isIdle()) {
        setTiming(timing);
    } else {
        m_nextTiming = timing;
    }
}

// The timing chosen while sending holds from here: from the character's last flash going dark (its run end included),
// or from the next character taken when it was chosen in the gap before it.
void SignalEngine::applyNextTiming() {
    if (!m_nextTiming) return;
    m_timing = *m_nextTiming;
    m_nextTiming.reset();
    m_state.runEnd = m_timing.runEnd();
}

void SignalEngine::setUnitTime(std::int32_t milliseconds) { setTiming(unitTiming(milliseconds, characterInterval())); }

void SignalEngine::setCharacterInterval(std::uint32_t milliseconds) { setTiming(unitTiming(unitTime(), milliseconds)); }

void SignalEngine::clearSequence() {
    m_state.flashCount = 0;
    m_state.groupFlashes = 0;
    m_lightTimer.setEnabled(false);
    m_darkTimer.setEnabled(false);
    m_state.groupIndex = 0;
    m_state.groupLength.fill(0);
    m_state.groupCount.fill(0);
}

void SignalEngine::startGroup(std::int32_t slot) {
    if (slot >= 0 && slot < kDoneSlot) {
        // The group's lengths are read as it begins.
        m_lightTimer.setInterval(m_timing.leadIn);
        m_darkTimer.setInterval(
            m_timing.lit(static_cast<std::uint32_t>(m_state.groupLength[static_cast<std::size_t>(slot)])));
        m_state.elementGap = m_timing.elementGap;
        m_state.runEnd = m_timing.runEnd();
        m_lightTimer.setEnabled(true);
        m_state.flashCount = 0;
        m_state.groupFlashes = m_state.groupCount[static_cast<std::size_t>(slot)];
        if (m_state.groupFlashes > 0) announceLit(m_scheduler.now() + m_timing.leadIn);
    } else if (slot == kDoneSlot) {
        armCharacterTimer();
    }
}

void SignalEngine::onLightTimer() {
    if (m_state.flashCount < m_state.groupFlashes) {
        if (holdForFlashSpacing()) return;
        lampOn();
        m_darkTimer.setEnabled(true);
        m_lamp.lampDue(false, m_scheduler.now() + m_darkTimer.interval());
        m_lightTimer.setEnabled(false);
        ++m_state.flashCount;
    } else {
        m_lightTimer.setEnabled(false);
        ++m_state.groupIndex;
        startGroup(m_state.groupIndex);
    }
}

// A flash due before the minimum spacing since the last one has passed waits in the dark: the light timer fires
// again when it has. Returns true when the flash was held back.
bool SignalEngine::holdForFlashSpacing() {
    if (m_minimumFlashSpacing == 0 || !m_lastLitAt) return false;
    const toolkit::Millis allowedAt = *m_lastLitAt + m_minimumFlashSpacing;
    const toolkit::Millis now = m_scheduler.now();
    if (now >= allowedAt) return false;
    m_lightTimer.setEnabled(false);
    m_lightTimer.setInterval(static_cast<std::uint32_t>(allowedAt - now));
    m_lightTimer.setEnabled(true);
    announceLit(allowedAt);
    return true;
}

void SignalEngine::announceLit(toolkit::Millis at) {
    if (m_minimumFlashSpacing != 0 && m_lastLitAt) at = std::max(at, *m_lastLitAt + m_minimumFlashSpacing);
    m_lamp.lampDue(true, at);
}

void SignalEngine::onDarkTimer() {
    lampOff();
    m_darkTimer.setEnabled(false);
    // The last group always sits in the last slot.
    const bool characterDone = m_state.groupIndex == kDoneSlot - 1 && m_state.flashCount == m_state.groupFlashes;
    if (characterDone) applyNextTiming();
    // The gaps are the group's own, also after a flash held back for the spacing.
    m_lightTimer.setInterval(m_state.flashCount < m_state.groupFlashes ? m_state.elementGap : m_state.runEnd);
    m_lightTimer.setEnabled(true);
    if (m_state.flashCount < m_state.groupFlashes) announceLit(m_scheduler.now() + m_state.elementGap);
    if (characterDone) {
        for (SendingListener* listener : m_listeners) listener->characterSent(m_characterInFlight);
    }
}

void SignalEngine::takeNextCharacter() {
    m_characterTimer.setEnabled(false);
    applyNextTiming();
    ++m_textPosition;
    // Only the character at the position is read, and the ones after it up to the first that is not a line break.
    const std::int32_t length = m_inputs.memoLength();
    const bool inText = m_textPosition <= length;
    const toolkit::Code c = inText ? m_inputs.memoCode(m_textPosition - 1) : 0;
    const std::int32_t takenAt = inText ? m_textPosition : 0;

    // The end of the text is a position past it, or a line break with nothing but line breaks after it. Reading it
    // halts; the position then stays just before that end, so text added there later is sent from its first
    // character. With loop on, sending wraps after the last character before the end. Both are decided on the text
    // as it was read, before the listeners and the lamp hear of the character.
    const bool onlyBreaksAfter = inText && onlyLineBreaksAfter(m_inputs, m_textPosition, length);
    const bool readEnd = !inText || (isLineBreak(c) && onlyBreaksAfter);
    const bool lastBeforeEnd = !readEnd && onlyBreaksAfter;

    for (SendingListener* listener : m_listeners) listener->characterTaken(takenAt, c);
    playCharacter(c);

    if (m_loop && (readEnd || lastBeforeEnd)) {
        m_textPosition = 0;
    } else if (readEnd) {
        m_textPosition = std::min(m_textPosition, length + 1) - 1;
    }
}

void SignalEngine::playCharacter(toolkit::Code c) {
    m_lamp.setFeedbackCaption(c == 0 ? toolkit::CodeText() : toolkit::CodeText(1, c));
    m_characterInFlight = c;
    const CodeKind kind = kindOf(c);
    m_afterWordSpace = kind == CodeKind::WordSpace;
    if (kind != CodeKind::Halt) {
        m_sentText.push_back(c);
    } else if (isLineBreak(c) && !m_sentText.empty() && m_sentText.back() != ' ') {
        m_sentText.push_back(' ');  // a line break reads as a word break
    }
    const std::int32_t longLength = m_inputs.longIsFourShort() ? 4 : 3;

    if (kind == CodeKind::WordSpace) {
        clearSequence();
        m_state.groupIndex = kDoneSlot;
        startGroup(kDoneSlot);
        for (SendingListener* listener : m_listeners) listener->characterSent(c);
    } else if (kind == CodeKind::Letter) {
        // Looked up by its lowercase form, so a capital typed after Start is still sent as its letter.
        const Programme programme = *programmeFor(toolkit::lowerCode(c));
        clearSequence();
        const std::int32_t first = kDoneSlot - programme.size;
        for (std::int32_t i = 0; i < programme.size; ++i) {
            const FlashGroup& group = programme.groups[static_cast<std::size_t>(i)];
            m_state.groupLength[static_cast<std::size_t>(first + i)] = group.isLong ? longLength : 1;
            m_state.groupCount[static_cast<std::size_t>(first + i)] = group.count;
        }
        m_state.groupIndex = first;
        startGroup(first);
    } else if (kind == CodeKind::Unmapped) {
        clearSequence();
        m_state.groupLength[5] = kUnmappedLength;
        m_state.groupCount[5] = 1;
        m_state.groupIndex = 5;
        startGroup(5);
    }
    // Codes 0 to 33 without a programme halt sending: nothing re-arms the character timer.
}

void SignalEngine::lampOn() {
    m_lastLitAt = m_scheduler.now();
    m_lamp.setLampBrush(LampBrush{BrushStyle::Solid, m_lampColor});
    if (m_inputs.clickSoundOn()) m_lamp.playClick();
    if (m_screenMode) m_lamp.setLampWindowColor(m_lampColor);
}

void SignalEngine::lampOff() { showLamp(m_lamp, false, m_lampColor, m_screenMode); }

void showLamp(LampOutput& lamp, bool lit, toolkit::Rgb color, bool screenMode) {
    lamp.setLampBrush(lit ? LampBrush{BrushStyle::Solid, color}
                          : LampBrush{BrushStyle::HorizontalHatch, toolkit::colors::black});
    if (screenMode) lamp.setLampWindowColor(lit ? color : toolkit::colors::black);
}

}  // namespace engine
