#include "engine/signal_engine.h"

#include "engine/programmes.h"
#include "toolkit/convert.h"

namespace engine {

namespace {

constexpr std::int32_t kDoneSlot = 6;
constexpr std::int32_t kUnmappedLength = 6;

bool isLineBreak(toolkit::Code c) { return c == toolkit::kCarriageReturn || c == toolkit::kLineFeed; }

// True when every character from the 1-based `position` to the end is a line break.
bool onlyLineBreaksFrom(const toolkit::CodeText& text, std::int32_t position) {
    for (auto i = static_cast<std::size_t>(position - 1); i < text.size(); ++i) {
        if (!isLineBreak(text[i])) return false;
    }
    return true;
}

}  // namespace

SignalEngine::SignalEngine(toolkit::Scheduler& scheduler, EngineHost& host)
    : pa(scheduler, [this] { paTimer(); }),
      av(scheduler, [this] { avTimer(); }),
      kjore(scheduler, [this] { kjoreTimer(); }),
      m_host(host) {
    av.setInterval(2000);
}

void SignalEngine::formCreate() {
    state.unitTime = 50;
    kjore.setInterval(500);
    resetSequence();
    textPos = 0;
    lampColorName = "clYellow";
    screenMode = false;
}

void SignalEngine::resetSequence() {
    state.flashCount = 0;
    state.groupFlashes = 0;
    pa.setEnabled(false);
    av.setEnabled(false);
    state.groupIndex = 0;
    state.groupLength.fill(0);
    state.groupCount.fill(0);
}

void SignalEngine::startGroup(std::int32_t slot) {
    if (slot >= 0 && slot < kDoneSlot) {
        pa.setInterval(static_cast<std::uint32_t>(state.unitTime));
        const std::int32_t lit = toolkit::wrappingMultiply(toolkit::wrappingMultiply(2, state.unitTime),
                                                           state.groupLength[static_cast<std::size_t>(slot)]);
        av.setInterval(static_cast<std::uint32_t>(lit));
        pa.setEnabled(true);
        state.flashCount = 0;
        state.groupFlashes = state.groupCount[static_cast<std::size_t>(slot)];
    } else if (slot == kDoneSlot) {
        kjore.setEnabled(true);
    }
}

void SignalEngine::paTimer() {
    if (state.flashCount < state.groupFlashes) {
        lampOn();
        av.setEnabled(true);
        pa.setEnabled(false);
        ++state.flashCount;
    } else {
        pa.setEnabled(false);
        ++state.groupIndex;
        startGroup(state.groupIndex);
    }
}

void SignalEngine::avTimer() {
    lampOff();
    av.setEnabled(false);
    pa.setEnabled(true);
}

void SignalEngine::kjoreTimer() {
    kjore.setEnabled(false);
    ++textPos;
    const toolkit::CodeText text = m_host.memoText();
    const auto length = static_cast<std::int32_t>(text.size());
    const toolkit::Code c = textPos <= length ? text[static_cast<std::size_t>(textPos - 1)] : 0;
    if (playedChars.size() <= static_cast<std::size_t>(textPos))
        playedChars.resize(static_cast<std::size_t>(textPos) + 1);
    playedChars[static_cast<std::size_t>(textPos)] = c;
    playCharacter();

    // The end of the text is a position past it, or a line break with nothing but line breaks after it. Reading it
    // halts; the position then stays just before that end, so text added there later is sent from its first
    // character. With loop on, sending wraps after the last character before the end.
    const bool readEnd = textPos > length || (isLineBreak(c) && onlyLineBreaksFrom(text, textPos));
    const bool lastBeforeEnd = !readEnd && onlyLineBreaksFrom(text, textPos + 1);
    if (loopOn && (readEnd || lastBeforeEnd)) {
        textPos = 0;
    } else if (readEnd) {
        textPos = std::min(textPos, length + 1) - 1;
    }
}

void SignalEngine::playCharacter() {
    const toolkit::Code c = playedChars[static_cast<std::size_t>(textPos)];
    m_host.setFeedbackCaption(c == 0 ? toolkit::CodeText() : toolkit::CodeText(1, c));
    const std::int32_t longLength = m_host.longIsFourShort() ? 4 : 3;

    if (c == ' ') {
        resetSequence();
        state.groupIndex = kDoneSlot;
        startGroup(kDoneSlot);
    } else if (const auto programme = programmeFor(toolkit::lowerCode(c))) {
        resetSequence();
        const std::int32_t first = kDoneSlot - programme->size;
        for (std::int32_t i = 0; i < programme->size; ++i) {
            const FlashGroup& group = programme->groups[static_cast<std::size_t>(i)];
            state.groupLength[static_cast<std::size_t>(first + i)] = group.isLong ? longLength : 1;
            state.groupCount[static_cast<std::size_t>(first + i)] = group.count;
        }
        state.groupIndex = first;
        startGroup(first);
    } else if (c > 33) {
        resetSequence();
        state.groupLength[5] = kUnmappedLength;
        state.groupCount[5] = 1;
        state.groupIndex = 5;
        startGroup(5);
    }
    // Codes 0 to 33 without a programme halt sending: nothing re-arms the character timer.
}

void SignalEngine::lampOn() {
    const toolkit::Rgb color = toolkit::stringToColor(lampColorName);
    m_host.setLampBrush(LampBrush{BrushStyle::Solid, color});
    if (m_host.clickSoundOn()) m_host.playClick();
    if (screenMode) m_host.setLampWindowColor(color);
}

void SignalEngine::lampOff() {
    m_host.setLampBrush(LampBrush{BrushStyle::HorizontalHatch, toolkit::Rgb{}});
    if (screenMode) m_host.setLampWindowColor(toolkit::Rgb{});
}

void SignalEngine::stopSending() {
    resetSequence();
    textPos = 0;
    kjore.setEnabled(false);
    state.groupIndex = 0;
    lampOff();
    loopOn = false;
}

}  // namespace engine
