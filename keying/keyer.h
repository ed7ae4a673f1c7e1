// The learner's keyer: two paddles in, perfect elements out, on the scheduler's clock.
//
// Straight key: the key is down while either paddle is held, exactly as long as it is held. Iambic A and B: a
// paddle pressed while the keyer rests starts its element at once: a dot one dot long, a dash three, each followed
// by a gap of one dot. At the end of that gap the keyer decides what follows: the other element when the other
// paddle is held or remembered, else the same element when its paddle is held or remembered, else it rests. A paddle
// pressed while an element or its gap is being sent is remembered (dot memory, dash memory), so a tap shorter than
// the element it falls in is still sent; holding both paddles (a squeeze) therefore alternates dot and dash. Iambic B
// also remembers the other paddle when it is held as an element starts: letting go of a squeeze sends one more
// element, the opposite of the one being sent (Curtis mode B); iambic A stops after the element being sent.
//
// The dot is a whole number of milliseconds (keyerDotMs: 1200 / WPM, rounded); a change of mode or dot takes hold
// from the next element. The key-down and key-up go to the output with their time on the scheduler's clock. The
// keyer holds one timer and never looks at the wall clock.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "toolkit/timer.h"

namespace keying {

enum class KeyerMode { Straight, IambicA, IambicB };
enum class Paddle { Dot, Dash };

// The mode as the record keeps it: "straight", "iambic-a", "iambic-b"; and back (nothing for any other text).
std::string_view nameOf(KeyerMode mode);
std::optional<KeyerMode> keyerModeNamed(std::string_view name);

// The learner's choice of key: the mode, and the keyer's own speed in words per minute (nothing: the timing in force).
struct KeyerChoice {
    KeyerMode mode = KeyerMode::Straight;
    std::optional<double> wpm;
    friend bool operator==(const KeyerChoice&, const KeyerChoice&) = default;
};

// The keyer's speed when neither the learner nor the timing in force gives one.
inline constexpr double kDefaultKeyerWpm = 20;

// The keyer's dot at `wpm` words per minute by the PARIS standard, to the millisecond (at least 1 ms).
toolkit::Millis keyerDotMs(double wpm);

class Keyer {
public:
    // Called at each key-down (true) and key-up (false), with its time.
    using Output = std::function<void(bool down, toolkit::Millis time)>;

    Keyer(toolkit::Scheduler& scheduler, Output output);

    void setMode(KeyerMode mode);
    KeyerMode mode() const { return m_mode; }
    void setDotMs(toolkit::Millis dotMs);
    toolkit::Millis dotMs() const { return m_dotMs; }

    // A paddle closed or opened now.
    void press(Paddle paddle);
    void release(Paddle paddle);

    // Lets go of everything at once: the key up now if it was down, the paddles open, the memories cleared, at rest.
    void stop();

    bool keyIsDown() const { return m_phase == Phase::Mark || m_straightDown; }
    // True while an element or its gap is being sent, or a paddle is held.
    bool busy() const { return m_phase != Phase::Resting || m_held[0] || m_held[1]; }

private:
    enum class Phase { Resting, Mark, Gap };

    void startElement(Paddle paddle);
    void elementEnded();
    void followPaddles();  // straight key

    toolkit::Scheduler& m_scheduler;
    Output m_output;
    toolkit::Timer m_timer;
    KeyerMode m_mode = KeyerMode::Straight;
    toolkit::Millis m_dotMs = 60;
    toolkit::Millis m_elementDotMs = 60;  // the dot of the element being sent, and of its gap
    Phase m_phase = Phase::Resting;
    Paddle m_last = Paddle::Dot;
    std::array<bool, 2> m_held{};
    std::array<bool, 2> m_remembered{};
    bool m_straightDown = false;
};

}  // namespace keying
