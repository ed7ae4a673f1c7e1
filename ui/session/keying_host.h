// What sending practice needs of the rest of the program: the lamp to light while the learner holds the key, the
// memo's sending out of the way, and the lesson being drilled for a target text.
#pragma once

#include <optional>

namespace ui {

class KeyingHost {
public:
    virtual ~KeyingHost() = default;
    // Stops the memo's sending, if it is on, so the lamp is the learner's.
    virtual void stopSending() = 0;
    // Lights the lamp as a flash lights it (the lamp colour; the whole window in screen mode), or darkens it.
    virtual void setKeyLit(bool lit) = 0;
    // The Koch lesson being drilled, or nothing.
    virtual std::optional<int> lesson() const = 0;
};

}  // namespace ui
