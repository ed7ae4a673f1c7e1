#include "engine/playback.h"

#include <algorithm>
#include <limits>

#include "toolkit/convert.h"
#include "toolkit/errors.h"
#include "toolkit/translation.h"

namespace engine {

namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

bool inRange(std::int64_t value) { return value >= kLowest && value <= kHighest; }

// The bound `value` passes where its product with `factor` (not 0) leaves the range: the highest value it may take
// when it is too large, else the lowest.
struct Bound {
    bool tooLarge = false;
    std::string bound;
};

Bound boundBeyond(std::int64_t value, std::int64_t factor) {
    // Division truncates towards zero, which rounds each bound inwards.
    const std::int64_t lowest = factor > 0 ? kLowest / factor : kHighest / factor;
    const std::int64_t highest = factor > 0 ? kHighest / factor : kLowest / factor;
    return value > highest ? Bound{true, std::to_string(highest)} : Bound{false, std::to_string(lowest)};
}

// The field's value, or the conversion's own error text ("'x' is not a valid integer value") when it does not
// convert.
struct Converted {
    std::optional<std::int32_t> value;
    std::string problem;
};

Converted convert(const std::string& text) {
    try {
        return {toolkit::strToInt(text), {}};
    } catch (const toolkit::Error& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace

std::optional<FieldTiming> timingFor(std::int32_t speed, std::int32_t space, std::int32_t slowFactor) {
    const std::int64_t unit = std::int64_t{speed} * slowFactor;
    if (!inRange(unit)) return std::nullopt;
    const std::int64_t interval = unit * space;  // two 32-bit factors: no overflow in 64 bits
    if (!inRange(interval)) return std::nullopt;
    return FieldTiming{static_cast<std::int32_t>(unit), static_cast<std::uint32_t>(interval)};
}

std::string timingBeyondRange(std::int32_t speed, std::int32_t space, std::int32_t slowFactor) {
    const std::int64_t unit = std::int64_t{speed} * slowFactor;
    if (!inRange(unit)) {
        const Bound beyond = boundBeyond(speed, slowFactor);
        return toolkit::filled(beyond.tooLarge ? toolkit::translated("engine", "Speed %1 is too large: at most %2")
                                               : toolkit::translated("engine", "Speed %1 is too small: at least %2"),
                               {std::to_string(speed), beyond.bound});
    }
    const Bound beyond = boundBeyond(space, unit);
    return toolkit::filled(beyond.tooLarge
                               ? toolkit::translated("engine", "Space %1 is too large for Speed %2: at most %3")
                               : toolkit::translated("engine", "Space %1 is too small for Speed %2: at least %3"),
                           {std::to_string(space), std::to_string(speed), beyond.bound});
}

TimingFromFields timingFromFields(const std::string& speedText, const std::string& spaceText, std::int32_t slowFactor) {
    const Converted speed = convert(speedText);
    const Converted space = convert(spaceText);
    if (speed.value) {
        // While Space does not convert, Speed's unit alone is checked: the bad Space is reported after it.
        const std::int32_t spaceValue = space.value.value_or(0);
        const auto timing = timingFor(*speed.value, spaceValue, slowFactor);
        if (!timing) return {std::nullopt, timingBeyondRange(*speed.value, spaceValue, slowFactor), true, std::nullopt};
        if (space.value) return {timing, {}, false, timing->unit};
        return {std::nullopt, space.problem, false, timing->unit};
    }
    return {std::nullopt, speed.problem, false, std::nullopt};
}

void Playback::start() { startSteps(true); }

void Playback::kick() { startSteps(m_engine.isIdle()); }

void Playback::startSteps(bool enableCharacterTimer) {
    if (m_wpmSetting) {
        // The fields are neither read nor checked.
        const auto timing = wpmTiming(*m_wpmSetting, m_rhythm, m_panel.longIsFourShort());
        if (!timing) throw toolkit::Error(wpmProblem(*m_wpmSetting).value_or(""));
        beginSending(enableCharacterTimer);
        setEngineTiming(*timing);
    } else {
        applyFieldTiming(enableCharacterTimer);
    }
    if (m_listener) m_listener->timingApplied();
}

void Playback::applyFieldTiming(bool enableCharacterTimer) {
    const TimingFromFields fields = timingFromFields(m_panel.speedText(), m_panel.spaceText(), m_slowFactor);
    // A timing beyond the 32-bit range is refused before anything changes, so such fields start nothing.
    if (fields.beyondRange) throw toolkit::Error(fields.problem);
    beginSending(enableCharacterTimer);
    // A field that does not convert throws here, after the first four steps; a bad Space once the unit is set.
    if (fields.unit) setEngineTiming(unitTiming(*fields.unit, m_engine.characterInterval(), m_rhythm));
    if (!fields.timing) throw toolkit::Error(fields.problem);
    setEngineTiming(unitTiming(fields.timing->unit, fields.timing->interval, m_rhythm));
}

// A kick while a speed chosen during sending is still to come keeps the character being flashed whole, as the choice
// did.
void Playback::setEngineTiming(const FlashTiming& timing) {
    if (m_engine.nextTiming()) {
        m_engine.setTimingFromNextCharacter(timing);
    } else {
        m_engine.setTiming(timing);
    }
}

// Start's first four steps, and the start of a sending session.
void Playback::beginSending(bool enableCharacterTimer) {
    // The memo is rewritten from its first capital on, and only when it holds one, so the caret and scroll position
    // survive a Start on lowercase text.
    if (m_panel.memoHasCapitals()) m_panel.lowercaseMemo();
    if (enableCharacterTimer) m_engine.startSending();
    m_panel.setTimingFieldsLocked(true);
    m_panel.setStartEnabled(false);
    if (!m_sending) {
        m_sending = true;
        if (m_listener) m_listener->sendingStarted();
    }
}

void Playback::setWpmSetting(std::optional<WpmSetting> setting) {
    m_wpmSetting = setting;
    if (!m_sending) return;
    const TimingInForce chosen = timingToStart();
    if (chosen.timing) m_engine.setTimingFromNextCharacter(*chosen.timing);
    if (m_listener) m_listener->timingChosen(chosen.problem);
}

TimingInForce Playback::timingInForce() const {
    if (m_sending) return {m_engine.nextTiming().value_or(m_engine.timing()), {}};
    return timingToStart();
}

TimingInForce Playback::timingToStart() const {
    if (m_wpmSetting) {
        const auto timing = wpmTiming(*m_wpmSetting, m_rhythm, m_panel.longIsFourShort());
        return {timing, timing ? std::string() : wpmProblem(*m_wpmSetting).value_or("")};
    }
    const auto fields = timingFromFields(m_panel.speedText(), m_panel.spaceText(), m_slowFactor);
    if (!fields.timing) return {std::nullopt, fields.problem};
    return {unitTiming(fields.timing->unit, fields.timing->interval, m_rhythm), {}};
}

void Playback::stop() {
    m_panel.setTimingFieldsLocked(false);
    m_panel.setStartEnabled(true);
    m_engine.stopSending();
    m_panel.setLoopChecked(false);
    if (m_sending) {
        m_sending = false;
        if (m_listener) m_listener->sendingStopped();
    }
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
