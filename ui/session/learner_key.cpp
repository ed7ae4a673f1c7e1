#include "ui/session/learner_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/qt/guard.h"
#include "ui/session/keying_host.h"

namespace ui {

namespace {

// How often the decoder is told the time while the key is on: a pause ends a character within this of its length.
constexpr std::uint32_t kAdvanceEveryMs = 20;
// The decoder reads a press or release this long after the lamp has shown it (a scheduler's timer is never due at
// once): its events keep their own times, so nothing it reads changes.
constexpr std::uint32_t kReadAfterMs = 1;
// An input event may reach the program this late: the decoder is told the time less this, so a key-down still on its
// way is not taken for the end of a character.
constexpr keying::Millis kEventLatency = 30;

// The window system's names of the two Control keys (X keysyms), and their key codes where it gives no name.
constexpr quint32 kControlLeftSym = 0xffe3;
constexpr quint32 kControlRightSym = 0xffe4;
constexpr quint32 kControlLeftCode = 37;
constexpr quint32 kControlRightCode = 105;

// The paddle a key is: left Control or "[" the dot paddle, right Control or "]" the dash paddle.
std::optional<keying::Paddle> paddleOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_BracketLeft) return keying::Paddle::Dot;
    if (key.key() == Qt::Key_BracketRight) return keying::Paddle::Dash;
    if (key.key() != Qt::Key_Control) return std::nullopt;
    const quint32 sym = key.nativeVirtualKey();
    if (sym == kControlLeftSym || (sym == 0 && key.nativeScanCode() == kControlLeftCode)) return keying::Paddle::Dot;
    if (sym == kControlRightSym || (sym == 0 && key.nativeScanCode() == kControlRightCode)) return keying::Paddle::Dash;
    return std::nullopt;
}

}  // namespace

LearnerKey::LearnerKey(toolkit::Scheduler& scheduler, KeyingHost& host, QWidget& window, Handler handler)
    : QObject(nullptr),
      m_scheduler(scheduler),
      m_host(host),
      m_window(window),
      m_handler(std::move(handler)),
      m_decoder(std::make_unique<keying::Decoder>()),
      m_advanceTimer(scheduler, [this] { advance(); }),
      m_readTimer(scheduler, [this] { readKeyed(); }),
      m_keyer(scheduler, [this](bool down, toolkit::Millis time) { keyerKeyed(down, time); }) {
    m_advanceTimer.setInterval(kAdvanceEveryMs);
    m_readTimer.setInterval(kReadAfterMs);
}

LearnerKey::~LearnerKey() { qApp->removeEventFilter(this); }

void LearnerKey::keyFrom(QWidget* lampWindow, QWidget* lamp) {
    m_lampWindow = lampWindow;
    m_lamp = lamp;
}

void LearnerKey::setOn(bool on) {
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    if (on && !m_on) m_onAt = m_scheduler.now();
    // Paddles let go while the window is away are never heard: the keyer stops rather than repeat.
    if (!on) m_keyer.stop();
    m_on = on;
    m_advanceTimer.setEnabled(on && m_decoder->awaitsTime());
}

// Key events come to the application's filter while the key is on, so the space bar keys in the lamp window too,
// whichever of its widgets has the focus.
bool LearnerKey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto paddle = paddleOf(*key);
        // A paddle let go while the keyer runs is heard wherever the keyboard went meanwhile, and whatever key was
        // chosen since, so the keyer never repeats on.
        if (paddle && m_keyer.busy() && type == QEvent::KeyRelease && !key->isAutoRepeat()) {
            toolkit::guarded([&] { paddleMoved(*paddle, false); });
            return true;
        }
        // The paddles key with a keyer chosen.
        const bool paddles = paddle && m_host.keyerMode() != keying::KeyerMode::Straight;
        if ((key->key() != Qt::Key_Space && !paddles) || !widget) return false;
        if (widget->window() != &m_window && widget->window() != m_lampWindow) return false;
        // A field that takes typed text keeps its space and brackets.
        if (widget->testAttribute(Qt::WA_InputMethodEnabled)) return false;
        if (key->isAutoRepeat()) return true;
        if (paddles) {
            toolkit::guarded([&] { paddleMoved(*paddle, type == QEvent::KeyPress); });
            return true;
        }
        if (m_keyer.busy()) return true;  // the keyer has the lamp
        const bool wasDown = m_spaceDown || m_buttonDown;
        m_spaceDown = type == QEvent::KeyPress;
        if (wasDown != (m_spaceDown || m_buttonDown)) {
            toolkit::guarded([&] { keyed(m_spaceDown, key->timestamp()); });
        }
        return true;
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched == m_lamp) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (m_keyer.busy()) return true;  // the keyer has the lamp
        const bool wasDown = m_spaceDown || m_buttonDown;
        m_buttonDown = type == QEvent::MouseButtonPress;
        if (wasDown != (m_spaceDown || m_buttonDown)) {
            toolkit::guarded([&] { keyed(m_buttonDown, mouse->timestamp()); });
        }
        return true;
    }
    return false;
}

// The lamp first: lit or dark, and painted now rather than when the event loop comes to the window's update request,
// which it posts at low priority. The decoder, and whatever its events change, come from a timer kReadAfterMs later.
void LearnerKey::keyed(bool down, quint64 timestamp) {
    m_host.setKeyLit(down);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const toolkit::Millis handledAt = m_scheduler.now();
    m_keyed.push_back({down, m_clock.map(timestamp, handledAt), handledAt, std::chrono::system_clock::now()});
    m_readTimer.setEnabled(true);
}

void LearnerKey::readKeyed() {
    m_readTimer.setEnabled(false);
    const std::vector<Keyed> keyed = std::exchange(m_keyed, {});
    for (const Keyed& key : keyed) {
        wakeAdvance(key.handledAt);
        if (key.down) {
            if (!m_firstPressAt) beginSession(key.wallAt, keying::KeyerMode::Straight);
            m_decoder->keyDown(key.at);
        } else {
            m_decoder->keyUp(key.at);
        }
    }
    handOn();
}

void LearnerKey::paddleMoved(keying::Paddle paddle, bool closed) {
    if (!closed) {
        m_keyer.release(paddle);
        return;
    }
    if (m_spaceDown || m_buttonDown) return;  // the straight key has the lamp
    if (!m_keyer.busy()) m_keyer.setMode(m_host.keyerMode());
    m_keyer.setDotMs(m_host.keyerDotMs());
    m_keyer.press(paddle);
}

// The keyer's elements light the lamp and go to the decoder as a straight key's would, at the keyer's own times.
void LearnerKey::keyerKeyed(bool down, keying::Millis time) {
    m_host.setKeyLit(down);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    wakeAdvance(m_scheduler.now());
    if (down) {
        if (!m_firstPressAt) beginSession(std::chrono::system_clock::now(), m_keyer.mode());
        m_decoder->keyDown(time);
    } else {
        m_decoder->keyUp(time);
    }
    handOn();
}

// The session's first press: its marks are read at the speed set now, and it is keyed with `key`.
void LearnerKey::beginSession(std::chrono::system_clock::time_point at, keying::KeyerMode key) {
    m_firstPressAt = at;
    m_keyUsed = key;
    if (const auto dot = m_host.keyingDotMs()) m_decoder = std::make_unique<keying::Decoder>(*dot);
}

void LearnerKey::advance() {
    m_decoder->advance(m_scheduler.now() - kEventLatency);
    handOn();
    if (m_advanceTimer.interval() != kAdvanceEveryMs) m_advanceTimer.setInterval(kAdvanceEveryMs);
    if (!m_decoder->awaitsTime()) m_advanceTimer.setEnabled(false);
}

// A resting decoder's ticks would only have moved its time on: the last of them is given to it at once, and the
// timer is armed for the next, so the decoder sees the same times as if the timer had never rested.
void LearnerKey::wakeAdvance(toolkit::Millis handledAt) {
    if (!m_on || m_advanceTimer.enabled()) return;
    const toolkit::Millis now = m_scheduler.now();
    const toolkit::Millis into = (handledAt - m_onAt) % kAdvanceEveryMs;
    if (handledAt - into > m_onAt) m_decoder->advance(handledAt - into - kEventLatency);
    // The next tick as if the timer had never rested, however late this is read: a tick already passed is given now.
    toolkit::Millis next = handledAt - into + kAdvanceEveryMs;
    for (; next <= now; next += kAdvanceEveryMs) m_decoder->advance(next - kEventLatency);
    m_advanceTimer.setInterval(static_cast<std::uint32_t>(next - now));
    m_advanceTimer.setEnabled(true);
}

void LearnerKey::handOn() {
    const std::vector<keying::Event> events = m_decoder->takeEvents();
    if (!events.empty()) m_handler(events);
}

void LearnerKey::finish() {
    readKeyed();
    if (m_spaceDown || m_buttonDown) {
        m_spaceDown = m_buttonDown = false;
        m_host.setKeyLit(false);
        m_decoder->keyUp(m_scheduler.now());
    }
    m_keyer.stop();
    m_decoder->advance(m_scheduler.now() + 60'000);
    handOn();
}

void LearnerKey::reset() {
    m_keyed.clear();
    m_readTimer.setEnabled(false);
    m_decoder = std::make_unique<keying::Decoder>();
    m_firstPressAt.reset();
    m_keyUsed.reset();
}

}  // namespace ui
