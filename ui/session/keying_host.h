// What sending practice needs of the rest of the program: the lamp to light while the learner holds the key, the
// lamp taken for the key, and the lesson being drilled for a target text.
#pragma once

#include <optional>

namespace ui {

class KeyingHost {
public:
    virtual ~KeyingHost() = default;
    // The lamp is the learner's: whatever sends on it stops (ui::LampChannel).
    virtual void takeLamp() = 0;
    // Lights the lamp as a flash lights it (the lamp colour; the whole window in screen mode), or darkens it; a press
    // takes the lamp as takeLamp does.
    virtual void setKeyLit(bool lit) = 0;
    // The Koch lesson being drilled, or nothing.
    virtual std::optional<int> lesson() const = 0;
};

}  // namespace ui
