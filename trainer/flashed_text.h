// What the learner has seen of the lamp so far: the engine's record of what it sent, without a character whose
// flashes have not all ended yet (nobody can copy half a character). A character cut short by Stop is left out too.
#pragma once

#include "engine/signal_engine.h"
#include "toolkit/cp1252.h"

namespace trainer {

class FlashedText : public engine::SendingListener {
public:
    // Listens to `engine` from now on; the engine must send nothing once this is destroyed.
    explicit FlashedText(engine::SignalEngine& engine);

    // The engine's sentText() as it stands now, less a character still being flashed.
    toolkit::CodeText text() const;

    void characterTaken(std::int32_t position, toolkit::Code code) override;
    void characterSent(toolkit::Code code) override;

private:
    const engine::SignalEngine& m_engine;
    bool m_characterUnfinished = false;  // the last character taken flashes and its last flash has not ended
};

}  // namespace trainer
