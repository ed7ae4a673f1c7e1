// The learner's key, for every window the learner keys in (sending practice, the flashing-light exchange).
//
// While it is on, holding the space bar in its window or in the lamp window, or the left mouse button on the lamp,
// lights the lamp exactly as long as it is held; auto-repeated keys are ignored, and a field that takes typed text
// keeps its space. A key-down or key-up lights or darkens the lamp and has it painted before anything else is done
// with it; then, from a timer due a millisecond later, it is timed by the input event's own timestamp, brought onto the
// scheduler's clock by keying::EventClock, and read by a keying::Decoder (with the charts and status its handler
// updates), which a timer advances so a pause ends a character or a word without a next press; the decoder of each
// session reads its first marks at the speed set (the host's timing in force at the session's first key-down). The
// timer ticks every kAdvanceEveryMs from setOn, but only while the decoder awaits time: once a word has ended it rests,
// and a key press takes up the same ticks again. The decoder's events go to the handler as they come.
//
// With a keyer chosen (KeyingHost::keyerMode, iambic A or B), the paddles key too: left Control or "[" the dot paddle,
// right Control or "]" the dash paddle, in the same windows, through a keying::Keyer at the host's dot. The lamp,
// the decoder and so the chart and the record take the keyer's elements, timed on the scheduler's clock. While the
// keyer sends, the space bar and the button key nothing, and while they are held the paddles key nothing. With the
// straight key chosen the paddle keys are left to the window (Control stays a modifier).
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "keying/decoder.h"
#include "keying/event_clock.h"
#include "keying/keyer.h"
#include "toolkit/timer.h"

class QWidget;

namespace ui {

class KeyingHost;

class LearnerKey : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const std::vector<keying::Event>& events)>;

    // Keys in `window`; lights the lamp through `host`, whose lamp a press takes.
    LearnerKey(toolkit::Scheduler& scheduler, KeyingHost& host, QWidget& window, Handler handler);
    ~LearnerKey() override;

    // The lamp window and the lamp: the space bar keys in `lampWindow` too, the left button on `lamp`.
    void keyFrom(QWidget* lampWindow, QWidget* lamp);
    // On while its window shows: key events pass through the key, and the decoder is told the time.
    void setOn(bool on);

    const keying::Decoder& decoder() const { return *m_decoder; }
    // The first key-down since the last reset, if any.
    const std::optional<std::chrono::system_clock::time_point>& firstPressAt() const { return m_firstPressAt; }
    // The key of the first key-down since the last reset: the keyer's mode for the paddles, else the straight key.
    keying::KeyerMode keyUsed() const { return m_keyUsed.value_or(keying::KeyerMode::Straight); }

    // A key held is let go now, and whatever waits for its gap ends; the events go to the handler.
    void finish();
    // A fresh decoder, its speed estimate from the start.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press or a release: the lamp at once, the rest queued.
    void keyed(bool down, quint64 timestamp);
    // The presses and releases queued, read in order.
    void readKeyed();
    void advance();
    // Before a key event handled at `handledAt`: the ticks let go while the decoder awaited nothing are taken up again.
    void wakeAdvance(toolkit::Millis handledAt);
    void handOn();
    // A paddle closed or opened, and the keyer's key-down or key-up at `time` on the scheduler's clock.
    void paddleMoved(keying::Paddle paddle, bool closed);
    void keyerKeyed(bool down, keying::Millis time);
    void beginSession(std::chrono::system_clock::time_point at, keying::KeyerMode key);

    toolkit::Scheduler& m_scheduler;
    KeyingHost& m_host;
    QWidget& m_window;
    Handler m_handler;
    keying::EventClock m_clock;
    std::unique_ptr<keying::Decoder> m_decoder;
    std::optional<std::chrono::system_clock::time_point> m_firstPressAt;
    toolkit::Timer m_advanceTimer;
    struct Keyed {
        bool down;
        keying::Millis at;          // on the scheduler's clock, from the event's timestamp
        toolkit::Millis handledAt;  // when the program had it
        std::chrono::system_clock::time_point wallAt;
    };
    std::vector<Keyed> m_keyed;  // presses and releases the lamp has shown, for the decoder
    toolkit::Timer m_readTimer;  // armed while m_keyed holds any
    bool m_on = false;
    toolkit::Millis m_onAt = 0;  // the ticks fall kAdvanceEveryMs apart from here
    QWidget* m_lampWindow = nullptr;
    QWidget* m_lamp = nullptr;
    bool m_spaceDown = false;
    bool m_buttonDown = false;
    keying::Keyer m_keyer;
    std::optional<keying::KeyerMode> m_keyUsed;  // set when the first key-down of a session came from the keyer
};

}  // namespace ui
