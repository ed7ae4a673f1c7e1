// What the windows that send on the session's timing need of it: the timing in force, and (the drill builder) the
// memo to fill. They take this, never the session itself.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "engine/flash_timing.h"

namespace ui {

// The timing sending uses: the engine's own while sending, else what Start would set (engine::Playback::timingInForce).
struct SendingTiming {
    engine::FlashTiming timing;
    bool longIsFourShort = false;
};

// What the drill builder needs of the session: the timing a drill's minutes are counted at, and the memo to fill.
class DrillTarget {
public:
    virtual ~DrillTarget() = default;
    // Nothing, with the problem in words, when there is no timing (the fields give none).
    virtual std::optional<SendingTiming> timing(QString* problem = nullptr) const = 0;
    // Replaces the memo's text, changing nothing else: sending goes on where it was.
    virtual void fillMemo(std::u32string_view text) = 0;
};

}  // namespace ui
