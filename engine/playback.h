// What the control panel's Start and Stop do to the engine and to the panel's controls, independent of the widgets,
// so that the transceiver's kick and Stop do exactly the same; and the transceiver's reload of the memo under a
// running player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/signal_engine.h"
#include "toolkit/cp1252.h"

namespace engine {

// The control panel as Start and Stop see it.
class PanelView {
public:
    virtual ~PanelView() = default;

    // The memo's whole text, as SendingInputs reads it; the reference holds until the memo next changes.
    virtual const toolkit::CodeText& memoText() const = 0;
    // True when lowercasing would change the memo's text (it holds a code toolkit::lowerCode changes).
    virtual bool memoHasCapitals() const = 0;
    // Replaces the memo's text. Callers skip a text equal to the memo's, so the caret and scroll position survive.
    // memoText() then gives back `text` as it was given, every line break as CR LF.
    virtual void setMemoText(const toolkit::CodeText& text) = 0;
    // The Speed and Space fields as typed (UTF-8).
    virtual std::string speedText() const = 0;
    virtual std::string spaceText() const = 0;
    // Locked: read-only on clInactiveCaption; unlocked: editable on clWhite.
    virtual void setTimingFieldsLocked(bool locked) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setLoopChecked(bool checked) = 0;
    // Start or a kick has set the engine's unit and character interval from the fields.
    virtual void timingApplied() {}
};

class Playback {
public:
    Playback(SignalEngine& engine, PanelView& panel) : m_engine(engine), m_panel(panel) {}

    // Start: lowercase the memo (rewritten only when it holds a capital), enable the character timer, lock Speed and
    // Space, disable Start, then set the unit and the character interval from the fields. A field that does not convert
    // throws after the first four steps.
    void start();
    // The transceiver's kick: as start(), but the character timer is enabled only when the engine is idle, so a
    // character being flashed is never cut short.
    void kick();
    // Stop: unlock the fields, enable Start, return the engine to its stopped state with the lamp dark, loop off.
    void stop();
    // The transceiver's reload: puts `text` in the memo unless the two are equal once lowercased, so that the caret
    // and scroll position survive polling. When `text` does not extend the memo's text, sending continues from the
    // first position where the two differ: what was sent and is unchanged is not sent again.
    void reload(const toolkit::CodeText& text);

    // Slow: 20 milliseconds per Speed step when on (as at start-up), 10 when off.
    void setSlow(bool on) { m_slowFactor = on ? 20 : 10; }
    std::int32_t slowFactor() const { return m_slowFactor; }

private:
    void startSteps(bool enableCharacterTimer);

    SignalEngine& m_engine;
    PanelView& m_panel;
    std::int32_t m_slowFactor = 20;
};

}  // namespace engine
