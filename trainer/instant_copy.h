// Instant copy: the lamp flashes one character at a time and the learner types it at once. How long they took to
// recognise it runs from the end of the character's last flash to the key press. A wrong key is answered with the
// right character, and the next character follows the answer, or a timeout the learner sets when no key comes (the
// character is then missed). Characters are drawn from a set (the lesson's), weighted towards the ones the learner
// recognises slowly or gets wrong, in the record and in this run.
//
// The flashes come from a signal engine of the run's own over a one-character text (engine::TextInputs), drawing on
// the lamp the memo's engine uses: the memo's text and position are never touched, and each character is flashed
// with the timing in force exactly as the memo's engine would flash it. The memo's engine must stay stopped while a
// run goes on. Nothing here is a widget: the run lives on a toolkit::Scheduler, so tests drive it on the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/signal_engine.h"
#include "engine/text_inputs.h"
#include "toolkit/colors.h"
#include "toolkit/cp1252.h"
#include "toolkit/timer.h"

namespace trainer {

// Maps the time stamps of input events onto the scheduler's clock. A key event carries the time the key went down on
// the window system's clock (X server milliseconds), which is not the program's: its zero is elsewhere. The program
// only sees the event later, when it handles it, so handling time minus time stamp is the offset between the clocks
// plus that event's delay. The delay is never negative and is least for the events handled soonest, so the smallest
// difference over the events seen so far is the best estimate of the offset; each event then happened at its time
// stamp plus that estimate, never after it was handled. A time stamp that puts an event more than a minute before its
// handling means the window system's clock jumped (its 32-bit milliseconds wrap every 49.7 days, or the server was
// restarted): the estimate starts afresh from that event.
class EventClock {
public:
    // When the event stamped `timestamp` (on the window system's clock; 0 for an event that carries no time stamp,
    // as a synthesised one) happened on the scheduler's clock, it being handled at `handledAt`.
    toolkit::Millis happenedAt(std::uint64_t timestamp, toolkit::Millis handledAt);

private:
    std::optional<std::int64_t> m_offset;  // the smallest handling time minus time stamp seen
};

// What the record says of a character: how often it was sent, how often copied right, and the median of its
// recognition times (nothing when it was never timed).
struct CharacterScore {
    toolkit::Code character = 0;
    std::int64_t sent = 0;
    std::int64_t correct = 0;
    std::optional<double> medianRecognitionMs;
};

// One character of a run, in the order flashed.
struct InstantAnswer {
    toolkit::Code sent = 0;
    std::optional<toolkit::Code> typed;         // nothing: no key came before the timeout (missed)
    std::optional<std::int64_t> recognitionMs;  // from the end of its last flash to the key press, when answered
    bool correct() const { return typed == sent; }
    friend bool operator==(const InstantAnswer&, const InstantAnswer&) = default;
};

// How likely each of `characters` is to be drawn next, in their order. A character weighs (1 + 4 x its miss rate) x
// its slowness. The miss rate counts the record and `run` together, with one miss and one right copy added to both
// so a character never seen weighs as one copied half the time. The slowness is the character's median recognition
// time (this run's times, with the record's median counted as one more) over the middle one of the characters' medians,
// kept within 0.5 to 4; 1 for a character not timed yet.
std::vector<double> drawWeights(const toolkit::CodeText& characters, const std::vector<CharacterScore>& record,
                                const std::vector<InstantAnswer>& run);

// What a run flashes with: the timing in force and the lamp's look, as the memo's engine has them. The flash limit is
// not among them: whoever owns the lamp holds the run's engine to it (flashEngine()).
struct InstantCopySettings {
    engine::FlashTiming timing;
    bool longIsFourShort = false;
    bool clickSound = false;
    toolkit::Rgb lampColor = toolkit::colors::yellow;
    bool screenMode = false;
    std::uint32_t timeoutMs = 5000;
};

class InstantCopy : private engine::SendingListener, private engine::LampOutput {
public:
    // Flashes on `lamp` (never its feedback caption: the learner is to read the character from the flashes) and draws
    // with `random`; both must outlive the run.
    InstantCopy(toolkit::Scheduler& scheduler, engine::LampOutput& lamp, std::mt19937& random);

    // Told of each character answered or missed, at once.
    void setAnswerHandler(std::function<void(const InstantAnswer&)> handler) { m_answered = std::move(handler); }

    // Begins a run drawing from `characters` (none: nothing begins), weighted with `record` and this run's answers.
    // The first character is taken one character interval from now, as Start takes the memo's first.
    void start(const toolkit::CodeText& characters, std::vector<CharacterScore> record,
               const InstantCopySettings& settings);
    // Ends the run: the lamp dark, nothing more flashed. A character not yet answered is left out of the answers.
    void stop();
    bool running() const { return m_running; }
    // The engine the run flashes with, for the owner of the lamp to hold to its flash limit.
    engine::SignalEngine& flashEngine() { return m_engine; }

    // The timeout from the next character's last flash on.
    void setTimeout(std::uint32_t milliseconds) { m_settings.timeoutMs = milliseconds; }

    // The learner typed `typed` (lowercased, as sent), on a key event stamped `timestamp` (EventClock) and handled
    // now. It answers the character being flashed or awaiting its answer; between an answer and the next character
    // taken it does nothing. A key pressed before the last flash ended was read at once: 0 ms.
    void keyPressed(toolkit::Code typed, std::uint64_t timestamp);

    // The characters answered or missed so far in this run, in order.
    const std::vector<InstantAnswer>& answers() const { return m_answers; }
    // The character awaiting an answer (taken, flashing or flashed), or nothing.
    std::optional<toolkit::Code> awaiting() const { return m_awaiting; }

private:
    void next();
    void finish(InstantAnswer answer);

    // engine::SendingListener
    void characterTaken(std::int32_t position, toolkit::Code code) override;
    void characterSent(toolkit::Code code) override;
    // engine::LampOutput: the lamp's, less the feedback caption.
    void setFeedbackCaption(const toolkit::CodeText& caption) override { (void)caption; }
    void setLampBrush(const engine::LampBrush& brush) override { m_lamp.setLampBrush(brush); }
    void setLampWindowColor(toolkit::Rgb color) override { m_lamp.setLampWindowColor(color); }
    void playClick() override { m_lamp.playClick(); }
    void lampDue(bool lit, std::int64_t at) override { m_lamp.lampDue(lit, at); }

    toolkit::Scheduler& m_scheduler;
    engine::LampOutput& m_lamp;
    std::mt19937& m_random;
    engine::TextInputs m_text;
    engine::SignalEngine m_engine;  // flashes m_text, one character, on this (the lamp less its caption)
    toolkit::Timer m_timeout;
    EventClock m_eventClock;
    InstantCopySettings m_settings;
    toolkit::CodeText m_characters;
    std::vector<CharacterScore> m_record;
    std::vector<InstantAnswer> m_answers;
    std::function<void(const InstantAnswer&)> m_answered;
    bool m_running = false;
    std::optional<toolkit::Code> m_awaiting;
    std::optional<toolkit::Millis> m_flashEndedAt;  // of the character awaiting its answer
};

}  // namespace trainer
