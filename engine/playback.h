// What the control panel's Start and Stop do to the engine and to the panel's controls, independent of the widgets,
// so that the transceiver's kick and Stop do exactly the same; and the transceiver's reload of the memo under a
// running player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/signal_engine.h"
#include "engine/wpm.h"
#include "toolkit/cp1252.h"

namespace engine {

// The timing Start sets from the Speed and Space fields' values at `slowFactor` milliseconds per Speed step: a unit of
// Speed x slowFactor and a character interval of unit x Space, a negative interval taken as an unsigned 32-bit number
// (a wait too long to end).
struct FieldTiming {
    std::int32_t unit = 0;
    std::uint32_t interval = 0;
};
// Nothing when a product is beyond the signed 32-bit range: it would wrap to another timing, so Start refuses such
// fields as it refuses one that does not convert (docs/behaviour.md).
std::optional<FieldTiming> timingFor(std::int32_t speed, std::int32_t space, std::int32_t slowFactor);
// Why timingFor() refuses `speed` and `space`, for the status bar and the error box: "Space 35791395 is too large for
// Speed 6: at most 17895697", or "Speed ... is too large: at most ..." when the unit alone is beyond the range.
std::string timingBeyondRange(std::int32_t speed, std::int32_t space, std::int32_t slowFactor);

// The timing the Speed and Space fields give as typed, at `slowFactor`: the one place it is worked out, for Start
// and the kick, the status bar and the drill builder. `problem` says in words why there is none: the conversion's
// own text for a field that does not convert ("'x' is not a valid integer value"), Speed's before Space's, or
// timingBeyondRange()'s. While Space does not convert, only Speed's unit is checked against the range.
struct TimingFromFields {
    std::optional<FieldTiming> timing;
    std::string problem;
    // The timing is beyond the 32-bit range: Start refuses it before it changes anything.
    bool beyondRange = false;
    // Speed's unit when Speed converts and its unit is in range: Start sets it before it reports a bad Space.
    std::optional<std::int32_t> unit;
};
TimingFromFields timingFromFields(const std::string& speedText, const std::string& spaceText, std::int32_t slowFactor);

// The timing sending follows or would follow, or the problem in words when there is none.
struct TimingInForce {
    std::optional<FlashTiming> timing;
    std::string problem;
};

// The control panel as Start and Stop see it.
class PanelView {
public:
    virtual ~PanelView() = default;

    // The memo's whole text, as SendingInputs reads it; the reference holds until the memo next changes.
    virtual const toolkit::CodeText& memoText() const = 0;
    // True when lowercasing would change the memo's text (it holds a code toolkit::lowerCode changes).
    virtual bool memoHasCapitals() const = 0;
    // Replaces the memo's text from code `from` (at most its length) on with `tail`: memoText() then gives back its
    // first `from` codes followed by `tail`, every line break as CR LF. What comes before `from` stays as it is in
    // the memo, with the caret and the scroll position, so callers replace as little as they can.
    virtual void replaceMemoText(std::size_t from, toolkit::CodeText tail) = 0;
    // Lowercases the memo's text (toolkit::lowerCode) from its first capital on, as replaceMemoText() would.
    virtual void lowercaseMemo() = 0;
    // The Speed and Space fields as typed (UTF-8).
    virtual std::string speedText() const = 0;
    virtual std::string spaceText() const = 0;
    // "Long = 4 x short": a WPM setting's gaps are measured with it.
    virtual bool longIsFourShort() const = 0;
    // Locked: read-only on clInactiveCaption; unlocked: editable on clWhite.
    virtual void setTimingFieldsLocked(bool locked) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setLoopChecked(bool checked) = 0;
};

// Told when sending starts, when the timing is applied and when it stops; every method does nothing unless
// overridden.
class PlaybackListener {
public:
    virtual ~PlaybackListener() = default;

    // Start or a kick has set the engine's timing, from the fields or from a WPM setting.
    virtual void timingApplied() {}
    // A speed chosen while sending: sending follows it from the next character, or, with a `problem` in words, keeps
    // the timing it follows.
    virtual void timingChosen(const std::string& problem) { (void)problem; }
    // Start or a kick began a sending session, which lasts until Stop (Start stays disabled meanwhile).
    virtual void sendingStarted() {}
    virtual void sendingStopped() {}
};

class Playback {
public:
    Playback(SignalEngine& engine, PanelView& panel) : m_engine(engine), m_panel(panel) {}

    // The one listener, or none.
    void setListener(PlaybackListener* listener) { m_listener = listener; }
    // From Start or a kick until Stop.
    bool sending() const { return m_sending; }

    // Start: lowercase the memo (rewritten from its first capital, when it holds one), enable the character timer, lock
    // Speed and Space, disable Start, then set the timing: the unit and the character interval from the fields (in the
    // rhythm chosen), or a WPM setting's. A field that does not convert throws after the first four steps; fields
    // whose timing is beyond the 32-bit range (timingFor()) and a WPM setting out of range (wpmProblem()) throw before
    // the first, so they start nothing.
    void start();
    // The transceiver's kick: as start(), but the character timer is enabled only when the engine is idle, so a
    // character being flashed is never cut short.
    void kick();
    // Stop: unlock the fields, enable Start, return the engine to its stopped state with the lamp dark, loop off.
    void stop();
    // The transceiver's reload: the memo's text becomes `text`, from the first character where the two differ once
    // lowercased (so an unchanged start keeps its case until the next Start or kick, and a text equal to the memo's
    // leaves the memo alone). When `text` does not extend the memo's text, sending continues from that first
    // difference: what was sent and is unchanged is not sent again.
    void reload(toolkit::CodeText text) { update(0, std::move(text)); }
    // The transceiver's append: as reload() with the memo's first `keep` codes followed by `codes`, at the cost of
    // what follows `keep` alone.
    void append(std::size_t keep, toolkit::CodeText codes) { update(keep, std::move(codes)); }

    // Slow: 20 milliseconds per Speed step when on (as at start-up), 10 when off.
    void setSlow(bool on) { m_slowFactor = on ? 20 : 10; }
    std::int32_t slowFactor() const { return m_slowFactor; }

    // Sending at a speed in words per minute instead of Speed and Space: while a setting is in force, Start and the
    // kick apply its timing (wpmTiming(), with "Long = 4 x short" as it stands then) and neither read nor check the
    // fields, which they still lock, and Stop unlocks. Nothing returns to the fields. Chosen while sending, the
    // setting's timing (or, for no setting, the fields') holds from the next character the engine takes, never
    // cutting the character being flashed short: the gap before that character is already the new timing's
    // (SignalEngine::setTimingFromNextCharacter()). The listener hears timingChosen() at once. A timing that cannot
    // be had (a setting out of range, fields that do not convert) leaves sending at the timing it follows.
    void setWpmSetting(std::optional<WpmSetting> setting);
    const std::optional<WpmSetting>& wpmSetting() const { return m_wpmSetting; }
    // Standard rhythm: every gap inside a character lasts one dot, with the fields and with a WPM setting alike; off,
    // the program's own rhythm (half a dot inside a run of equal elements). From the next Start or kick.
    void setStandardRhythm(bool on) { m_rhythm = on ? Rhythm::Standard : Rhythm::Own; }
    bool standardRhythm() const { return m_rhythm == Rhythm::Standard; }

    // While sending, the timing Start or the kick set last, or the one chosen since that holds from the next
    // character; else the one Start would set now, or why there is none
    // (a field that does not convert, a timing beyond the range, a WPM setting out of range). For the status bar's
    // speed and the drill builder's minutes.
    TimingInForce timingInForce() const;

private:
    void startSteps(bool enableCharacterTimer);
    void beginSending(bool enableCharacterTimer);
    void applyFieldTiming(bool enableCharacterTimer);
    void setEngineTiming(const FlashTiming& timing);
    void update(std::size_t keep, toolkit::CodeText tail);
    // The timing Start would set now, or why there is none.
    TimingInForce timingToStart() const;

    SignalEngine& m_engine;
    PanelView& m_panel;
    PlaybackListener* m_listener = nullptr;
    bool m_sending = false;
    std::int32_t m_slowFactor = 20;
    std::optional<WpmSetting> m_wpmSetting;
    Rhythm m_rhythm = Rhythm::Own;
};

}  // namespace engine
