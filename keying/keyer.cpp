/*
 * Runs a three-phase machine, Resting, Mark and Gap, that turns paddle changes into timed calls of
 * the output. startElement() opens a mark; the timer then calls elementEnded() once to close the
 * mark and once more after its gap, where the next element starts or the keyer rests. With the
 * straight key no element is started, and followPaddles() passes on changes of the held paddles
 * directly. m_held says which paddles are closed now, m_remembered which elements are still owed.
 */
#include "keying/keyer.h"

#include <algorithm>
#include <cmath>

namespace keying {

namespace {

std::size_t indexOf(Paddle paddle) { return paddle == Paddle::Dot ? 0 : 1; }
Paddle other(Paddle paddle) { return paddle == Paddle::Dot ? Paddle::Dash : Paddle::Dot; }

}  // namespace

std::string_view nameOf(KeyerMode mode) {
    switch (mode) {
        case KeyerMode::Straight:
            return "straight";
        case KeyerMode::IambicA:
            return "iambic-a";
        case KeyerMode::IambicB:
            return "iambic-b";
    }
    return "straight";
}

std::optional<KeyerMode> keyerModeNamed(std::string_view name) {
    for (const KeyerMode mode : {KeyerMode::Straight, KeyerMode::IambicA, KeyerMode::IambicB}) {
        if (nameOf(mode) == name) return mode;
    }
    return std::nullopt;
}

toolkit::Millis keyerDotMs(double wpm) {
    // The negated test also catches NaN, so zero, negative and NaN speeds all take the default: 20
    // WPM gives 60 ms.
    if (!(wpm > 0)) wpm = kDefaultKeyerWpm;
    return std::max<toolkit::Millis>(1, std::lround(1200.0 / wpm));
}

Keyer::Keyer(toolkit::Scheduler& scheduler, Output output)
    : m_scheduler(scheduler), m_output(std::move(output)), m_timer(scheduler, [this] { elementEnded(); }) {}

void Keyer::setMode(KeyerMode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    // Only a straight key-down is ended here. An element already being sent keeps its timer, and
    // the new mode is consulted when its gap ends.
    if (m_straightDown) {
        m_straightDown = false;
        m_output(false, m_scheduler.now());
    }
    m_remembered = {};
}

void Keyer::setDotMs(toolkit::Millis dotMs) { m_dotMs = std::max<toolkit::Millis>(1, dotMs); }

void Keyer::press(Paddle paddle) {
    m_held[indexOf(paddle)] = true;
    if (m_mode == KeyerMode::Straight) {
        followPaddles();
    } else if (m_phase == Phase::Resting) {
        startElement(paddle);
    } else {
        m_remembered[indexOf(paddle)] = true;
    }
}

void Keyer::release(Paddle paddle) {
    m_held[indexOf(paddle)] = false;
    if (m_mode == KeyerMode::Straight) followPaddles();
}

void Keyer::stop() {
    // Read before the reset below, because keyIsDown() depends on m_phase and m_straightDown. The
    // output is called last, when the keyer is already at rest.
    const bool wasDown = keyIsDown();
    if (!busy() && !wasDown) return;
    m_timer.setEnabled(false);
    m_phase = Phase::Resting;
    m_held = {};
    m_remembered = {};
    m_straightDown = false;
    if (wasDown) m_output(false, m_scheduler.now());
}

void Keyer::followPaddles() {
    const bool down = m_held[0] || m_held[1];
    // Closing the second paddle, or opening one of two, leaves the key as it is and must not send
    // a second key-down or an early key-up.
    if (down == m_straightDown) return;
    m_straightDown = down;
    m_output(down, m_scheduler.now());
}

void Keyer::startElement(Paddle paddle) {
    m_last = paddle;
    m_remembered[indexOf(paddle)] = false;
    // Iambic B: the other paddle held as this element starts is remembered, so letting go of a squeeze sends one more.
    if (m_mode == KeyerMode::IambicB && m_held[indexOf(other(paddle))]) m_remembered[indexOf(other(paddle))] = true;
    m_phase = Phase::Mark;
    // Copied so that a setDotMs() during the mark cannot give the following gap a different dot.
    m_elementDotMs = m_dotMs;
    m_timer.setInterval(static_cast<std::uint32_t>(paddle == Paddle::Dot ? m_elementDotMs : 3 * m_elementDotMs));
    m_timer.setEnabled(true);
    // Last: the output may stop the keyer.
    m_output(true, m_scheduler.now());
}

// The timer ends a mark (the gap follows) or a gap (the next element, or rest). Inside the handler "now" is the time
// the end was due, so every element and gap is exactly its length.
void Keyer::elementEnded() {
    if (m_phase == Phase::Mark) {
        m_phase = Phase::Gap;
        m_timer.setInterval(static_cast<std::uint32_t>(m_elementDotMs));
        m_output(false, m_scheduler.now());
        return;
    }
    const auto wanted = [this](Paddle paddle) {
        return m_mode != KeyerMode::Straight && (m_held[indexOf(paddle)] || m_remembered[indexOf(paddle)]);
    };
    // The opposite paddle is asked first; asking m_last first would make a squeeze repeat one
    // element instead of alternating.
    if (wanted(other(m_last))) {
        m_remembered[indexOf(other(m_last))] = false;
        startElement(other(m_last));
    } else if (wanted(m_last)) {
        startElement(m_last);
    } else {
        m_phase = Phase::Resting;
        m_timer.setEnabled(false);
    }
}

}  // namespace keying
