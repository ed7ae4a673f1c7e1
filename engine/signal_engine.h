// The signal engine: turns the memo's text into timed lamp flashes.
//
// The character timer takes one character of the memo per event (the text player). Its programme of flash groups is
// loaded into six right-aligned slots, and the sequencer's light timer (lights the lamp) and dark timer (darkens it)
// send the groups; the end of the character enables the character timer again. A character without a programme below
// code 34 (a control character, "!", the end of the text) re-arms nothing, so sending halts there
// (docs/behaviour.md says why "!" halts).
//
// Callers see a few verbs: start and stop sending, move the position back, set the timing, and whether the engine is
// idle. The timers and the sequencer's state stay inside.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/flash_timing.h"
#include "engine/sending_interfaces.h"
#include "toolkit/colors.h"
#include "toolkit/timer.h"

namespace engine {

class SignalEngine {
public:
    // Starts with the timing of a unit of 50 ms and a character interval of 500 ms, nothing sent, a yellow lamp, circle
    // mode.
    SignalEngine(toolkit::Scheduler& scheduler, const SendingInputs& inputs, LampOutput& lamp);

    // Enables the character timer: the next character is taken one character interval from now. Starting from the
    // stopped state (at construction, or after stopSending) also begins a new record of what is sent.
    void startSending();
    // Returns to the stopped state: sequencer cleared, position 0, character timer off, lamp dark, loop off.
    void stopSending();
    // True when none of the three timers is enabled: sending has halted, or never started. The transceiver's kick
    // resumes sending only then, so a character being flashed is never cut short.
    bool isIdle() const;

    // The lit and dark lengths sending follows. A run of flashes already begun keeps its lengths; the next run takes
    // the new ones, and a changed character interval restarts a wait for the next character under way.
    void setTiming(const FlashTiming& timing);
    const FlashTiming& timing() const { return m_timing; }
    // A timing chosen while sending, which never changes a character being flashed nor a gap under way: while the
    // engine is idle it holds at once, as setTiming(); else from the moment the last flash of the character being
    // flashed goes dark (the whole gap after it follows `timing`), or from the next character taken when the lamp is
    // in the gap before it. A later call replaces a timing still to come; setTiming() and stopSending() drop it.
    void setTimingFromNextCharacter(const FlashTiming& timing);
    // The timing setTimingFromNextCharacter() chose that the character being flashed has yet to finish before.
    const std::optional<FlashTiming>& nextTiming() const { return m_nextTiming; }

    // The timing of a unit and a character interval, one at a time, in the program's own rhythm: setUnitTime(u)
    // makes it unitTiming(u, characterInterval()), setCharacterInterval(k) unitTiming(unitTime(), k).
    void setUnitTime(std::int32_t milliseconds);
    // The unit of such a timing: its lead-in.
    std::int32_t unitTime() const { return static_cast<std::int32_t>(m_timing.leadIn); }
    void setCharacterInterval(std::uint32_t milliseconds);
    // The pause the character timer waits after a character before the next one is taken.
    std::uint32_t characterInterval() const { return m_timing.characterInterval(); }

    // The 1-based position in the memo of the character last taken; 0 before the first.
    std::int32_t position() const { return m_textPosition; }
    // Moves the position back to `position`, so that the next character taken is the one after it: used when the text
    // before the position was replaced. A position at or after the current one changes nothing. A character being
    // flashed is finished first, and a halted engine stays halted until sending is started again.
    void rewindTo(std::int32_t position);

    // The sequencer's consistency, for the fuzz target and tests: at most one of the light and dark timers enabled,
    // the group slot from 0 to 6, and no more flashes lit than the current group has.
    bool invariantsHold() const;

    // What the lamp has sent since sending began from the stopped state, in order: each character that flashed (as it
    // stood in the text) or was a word space, and a space for each line break read. Characters that halted sending
    // without a flash are not in it.
    const toolkit::CodeText& sentText() const { return m_sentText; }
    // How many times sending has begun from the stopped state: sentText() belongs to the latest.
    std::uint64_t sendings() const { return m_sendings; }

    // `listener` is told of every character taken and sent until the engine is destroyed.
    void addListener(SendingListener& listener) { m_listeners.push_back(&listener); }

    // Loop: at the end of the text, sending wraps to its first character.
    void setLoop(bool on) { m_loop = on; }
    bool loop() const { return m_loop; }
    // The colour of the next flash.
    void setLampColor(toolkit::Rgb color) { m_lampColor = color; }
    toolkit::Rgb lampColor() const { return m_lampColor; }
    // Screen mode: every flash also colours the whole lamp window.
    void setScreenMode(bool on) { m_screenMode = on; }
    bool screenMode() const { return m_screenMode; }

    // The shortest time in milliseconds from one flash lighting to the next; 0 (the default) for no minimum. A flash
    // due sooner waits in the dark until the spacing has passed, so only the gap before it lengthens: every flash is
    // lit for exactly its length. The spacing counts from the last flash lit, across Stop and Start.
    void setMinimumFlashSpacing(std::uint32_t milliseconds) { m_minimumFlashSpacing = milliseconds; }
    std::uint32_t minimumFlashSpacing() const { return m_minimumFlashSpacing; }
    // When this engine's last flash lit; nothing before its first.
    std::optional<toolkit::Millis> lastLitAt() const { return m_lastLitAt; }
    // Another engine lit the same lamp at `at`: the spacing counts from that flash too, when it is the later one.
    void lampLitAt(toolkit::Millis at) {
        if (!m_lastLitAt || *m_lastLitAt < at) m_lastLitAt = at;
    }

private:
    // The flash sequencer's state.
    struct SequencerState {
        std::uint32_t elementGap = 0;               // the current group's dark between two of its flashes
        std::uint32_t runEnd = 0;                   // the current group's dark after its last flash
        std::int32_t flashCount = 0;                // flashes already lit in the current group
        std::int32_t groupFlashes = 0;              // flashes of the current group
        std::int32_t groupIndex = 0;                // slot being sent, 0 to 5; 6 when the character is done
        std::array<std::int32_t, 6> groupLength{};  // 1 short, 3 or 4 long, 6 unmapped, 0 empty
        std::array<std::int32_t, 6> groupCount{};
    };

    void clearSequence();
    void applyNextTiming();
    void armCharacterTimer();
    void startGroup(std::int32_t slot);
    void onLightTimer();
    bool holdForFlashSpacing();
    // Tells the lamp the light timer will light it at `at`, or later when the spacing holds the flash back.
    void announceLit(toolkit::Millis at);
    void onDarkTimer();
    void takeNextCharacter();
    void playCharacter(toolkit::Code code);
    void lampOn();
    void lampOff();

    toolkit::Scheduler& m_scheduler;
    const SendingInputs& m_inputs;
    LampOutput& m_lamp;
    FlashTiming m_timing = unitTiming(50, 500);
    std::optional<FlashTiming> m_nextTiming;  // from the end of the character being flashed
    SequencerState m_state;
    bool m_afterWordSpace = false;  // the character timer's wait follows a word space
    std::int32_t m_textPosition = 0;
    bool m_loop = false;
    toolkit::Rgb m_lampColor = toolkit::colors::yellow;
    bool m_screenMode = false;
    toolkit::CodeText m_sentText;
    bool m_stopped = true;                  // nothing started since construction or the last stopSending()
    toolkit::Code m_characterInFlight = 0;  // the character whose groups are being flashed
    std::vector<SendingListener*> m_listeners;
    std::uint32_t m_minimumFlashSpacing = 0;
    std::optional<toolkit::Millis> m_lastLitAt;  // when the last flash lit
    std::uint64_t m_sendings = 0;

    toolkit::Timer m_lightTimer;
    toolkit::Timer m_darkTimer;
    toolkit::Timer m_characterTimer;
};

// The lamp as every flash shows it: lit in `color` (in screen mode the whole window too), or dark. The engine's
// flashes and the learner's own keying light it alike.
void showLamp(LampOutput& lamp, bool lit, toolkit::Rgb color, bool screenMode);

}  // namespace engine
