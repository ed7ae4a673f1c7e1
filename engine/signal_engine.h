// The signal engine: turns the memo's text into timed lamp flashes.
//
// The character timer `kjore` takes one character per event (the text player); `playCharacter` loads its programme
// of flash groups into six right-aligned slots; the sequencer's timers `pa` (lights the lamp) and `av` (darkens it)
// then send the groups, and the end of the character enables `kjore` again. A character without a programme below
// code 34 (a control character, "!", the end of the text) re-arms nothing, so sending halts there.
//
// The state is public: the control panel and the transceiver read and write it directly, as they always have.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/host.h"
#include "toolkit/timer.h"

namespace engine {

// The engine state record of the flash sequencer.
struct EngineState {
    std::int32_t unitTime = 0;                  // base time unit, milliseconds
    std::int32_t flashCount = 0;                // flashes already lit in the current group
    std::int32_t groupFlashes = 0;              // flashes of the current group
    std::int32_t groupIndex = 0;                // slot being sent, 0 to 5; 6 when the character is done
    std::array<std::int32_t, 6> groupLength{};  // 1 short, 3 or 4 long, 6 unmapped, 0 empty
    std::array<std::int32_t, 6> groupCount{};
};

class SignalEngine {
public:
    SignalEngine(toolkit::Scheduler& scheduler, EngineHost& host);

    // The lamp window's start-up values: unit 50 ms, character interval 500 ms, sequencer cleared, position 0,
    // yellow lamp, circle mode.
    void formCreate();

    // Flash sequencer.
    void resetSequence();
    void startGroup(std::int32_t slot);
    void paTimer();
    void avTimer();

    // Text player: one step per event of `kjore`.
    void kjoreTimer();
    void playCharacter();

    // Lamp output.
    void lampOn();
    void lampOff();

    // Returns the engine to its stopped state, the lamp dark and loop off: what both Stop buttons do to it.
    void stopSending();

    EngineState state;
    std::int32_t textPos = 0;                // 1-based position of the character last taken; 0 before the first
    std::vector<toolkit::Code> playedChars;  // the code taken at each position, indexed by position
    bool loopOn = false;
    std::string lampColorName = "clYellow";
    bool screenMode = false;

    toolkit::Timer pa;
    toolkit::Timer av;
    toolkit::Timer kjore;

private:
    EngineHost& m_host;
};

}  // namespace engine
