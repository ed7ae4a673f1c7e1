// What sending practice needs of the rest of the program: the lamp to light while the learner holds the key (a press
// takes the lamp from whatever sends on it), the lesson being drilled for a target text, the speed set and the keyer
// chosen.
#pragma once

#include <optional>

#include "keying/keyer.h"
#include "toolkit/timer.h"

namespace ui {

class KeyingHost {
public:
    virtual ~KeyingHost() = default;
    // Lights the lamp as a flash lights it (the lamp colour; the whole window in screen mode), or darkens it; a press
    // takes the lamp (ui::LampChannel).
    virtual void setKeyLit(bool lit) = 0;
    // The Koch lesson being drilled, or nothing.
    virtual std::optional<int> lesson() const = 0;
    // The paddles' keyer: its mode (straight key: the paddles key nothing) and its dot in milliseconds.
    virtual keying::KeyerMode keyerMode() const = 0;
    virtual toolkit::Millis keyerDotMs() const = 0;
    // The dot of the timing in force (ms), which the learner's first marks are read at; nothing for the decoder's
    // own prior.
    virtual std::optional<double> keyingDotMs() const { return std::nullopt; }
};

}  // namespace ui
