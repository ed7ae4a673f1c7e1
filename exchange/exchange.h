// A flashing-light exchange between the program's station and the learner's, following the procedure of the
// International Code of Signals (docs/exchange.md): the call and its answer, the identity, the text word by word, each
// acknowledged with T, and the ending AR answered with R.
//
// The learner either receives (the program calls and sends the message; the learner answers, acknowledges each word,
// may ask for a repeat, and writes the copy down at the end) or sends (the learner calls and sends the message; the
// program answers, acknowledges each word it makes out, asks for a word it could not make out again, and answers
// an erase).
//
// The exchange knows no lamp and no key. It hands each of the program's signals to `transmit` (lowercase codes, words
// one space apart) and is told by transmitted() when the lamp has sent it; one signal is on the lamp at a time, the
// others wait their turn. The learner's keying comes in as the keying decoder reads it: characters, erases and word
// ends. Its waits run on toolkit::Timer, so a test steps them on the virtual clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/procedure.h"
#include "keying/decoder.h"
#include "toolkit/cp1252.h"
#include "toolkit/timer.h"
#include "trainer/copy_check.h"

namespace exchange {

// The learner's part.
enum class Role { Receiving, Sending };

enum class Station { Program, Learner };

// Where the exchange stands; the transmitting station is the program when the learner receives, the learner when
// they send.
enum class State {
    Idle,      // not started, or ended before its end
    Calling,   // the transmitting station calls until the other answers
    Identity,  // the transmitting station gives its identity after DE
    Text,      // the message, a word at a time
    Ending,    // AR sent, waiting for R
    Copy,      // the learner receiving writes down the message
    Done,      // over: the copy checked (receiving) or R sent (sending)
};

// How long the program waits, in milliseconds.
struct ExchangeTiming {
    std::uint32_t acknowledgementWait = 5000;  // for T (or R) after a signal of its own, before sending it again
    std::uint32_t callPause = 2000;            // between two calls that went unanswered
    std::uint32_t requestPause = 2000;         // after a lone RPT, for the part to repeat, before taking it as "all"
    std::uint32_t shipWait = 3000;             // after its own AS, before it goes on
};

// The waits for a dot of `dot` milliseconds: 50 dots for an acknowledgement, 20 between calls and after RPT, 30 after
// the ship's AS.
ExchangeTiming exchangeTimingFor(std::uint32_t dot);

// One signal as it passed: who sent it, when it began, and its text as shown (procedure.h, shownText).
//
// The learner receiving reads blind: until their copy is checked, a signal of the program's shows `covered` in place
// of its text. A word of the message is named by its place ("word 2"), a procedure signal ("AA AA AA", "AR") shows
// once its flashes have ended ("..." while it is on the lamp), and the identity after DE by name ("DE identity").
// Nothing is covered when the learner sends, nor in their own lines.
struct TranscriptLine {
    toolkit::Millis at = 0;
    Station from = Station::Program;
    toolkit::CodeText text;
    std::optional<toolkit::CodeText> covered = std::nullopt;
    // A signal of the program's that is one of the procedure signals AS, CS, YU or K, or a refusal: the table's meaning
    // or the Code's reason (trainer/signals.h), UTF-8, from the time the signal is read (receiving) or sent.
    std::string note = {};
    friend bool operator==(const TranscriptLine&, const TranscriptLine&) = default;
};

class ExchangeListener {
public:
    virtual ~ExchangeListener() = default;
    // A line was added to the transcript, or its last line grew by a word of the learner's.
    virtual void transcriptChanged() {}
    virtual void stateChanged(State state) { (void)state; }
};

struct ExchangeSetup {
    Role role = Role::Receiving;
    toolkit::CodeText message;          // lowercase, words one space apart (messages.h)
    toolkit::CodeText programIdentity;  // the program's station after DE
    ExchangeTiming timing;
    // The procedure signals beyond the call, DE, T, RPT, AR and R; all off, the exchange uses none of them.
    bool codeGroups = false;   // receiving: the message is code groups of the Code, YU sent before them
    bool askIdentity = false;  // the ship asks the learner's identity with CS: receiving, once its own is acknowledged;
                               // sending, when the learner's signal goes on without DE
    // The ship sends AS once before this word of the message and pauses: receiving, then sends the word; sending, then
    // invites the learner to go on with K.
    std::optional<std::size_t> waitBefore = std::nullopt;
};

class Exchange {
public:
    using Transmit = std::function<void(const toolkit::CodeText& signal)>;

    Exchange(toolkit::Scheduler& scheduler, Transmit transmit);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    void setListener(ExchangeListener* listener) { m_listener = listener; }

    // Begins an exchange afresh (a new transcript): receiving, the program calls at once.
    void start(const ExchangeSetup& setup);
    // Ends the exchange where it stands: no more signals, the waits off, the transcript kept.
    void stop();
    // The lamp has sent the signal last handed to `transmit`.
    void transmitted();

    // The learner's keying as the decoder reads it, each with the time it was made out.
    void keyedCharacter(toolkit::Code code, toolkit::Millis at);
    void keyedErase(toolkit::Millis at);
    void keyedWordEnd(toolkit::Millis at);
    // The same from one of the decoder's events: a character at its first key-down (a pattern that is no character,
    // or a prosign the procedure does not use, as kUnreadable), an erase, a word end; a stuck key is not read.
    void keyed(const keying::Event& event);

    // Receiving, once R is in: checks the learner's copy against the message (trainer::checkCopy) and ends.
    const trainer::CopyCheck& checkCopy(std::u32string_view copy);

    State state() const { return m_state; }
    Role role() const { return m_setup.role; }
    const ExchangeSetup& setup() const { return m_setup; }
    const std::vector<TranscriptLine>& transcript() const { return m_transcript; }
    // True while the program's signals show covered: receiving, until the copy is checked.
    bool covering() const { return m_setup.role == Role::Receiving && !m_check; }
    // What `line` shows now: covered or in full.
    const toolkit::CodeText& shown(const TranscriptLine& line) const {
        return covering() && line.covered ? *line.covered : line.text;
    }
    // True while the ship's CS waits for the learner's DE and identity.
    bool askingIdentity() const { return m_awaiting == Awaiting::LearnerIdentity; }
    // True from the ship's AS until it goes on (receiving) or sends K (sending).
    bool shipWaiting() const { return m_awaiting == Awaiting::ShipWait; }
    // True while a signal of the program's is on the lamp.
    bool transmitting() const { return m_transmitting; }
    // Sending: the words the program acknowledged, in order, one space apart (an erased word left out).
    toolkit::CodeText receivedText() const;
    // When Done: the copy's check (receiving) or the received text's against the message (sending).
    const std::optional<trainer::CopyCheck>& check() const { return m_check; }

private:
    // What a signal of the program's stands for, so its wait knows what to send again.
    enum class Awaiting { Nothing, Call, Identity, LearnerIdentity, CodeGroups, ShipWait, Word, Ending };

    // What a signal of the program's shows before the copy is checked: the signal itself once read (a procedure
    // signal), the identity by name, or the word at `word` by its place.
    struct Cover {
        enum Kind { Procedure, Identity, Word };
        Kind kind = Procedure;
        std::size_t word = 0;
    };
    struct Outgoing {
        toolkit::CodeText signal;
        Cover cover;
        std::string note;
    };

    void send(std::u32string_view signal);
    void send(std::u32string_view signal, Cover cover, std::string note = {});
    // A procedure signal sent with its meaning as the note.
    void sendExplained(std::u32string_view signal);
    toolkit::CodeText coveredText(const Outgoing& outgoing, bool read) const;
    void transmitNext();
    void setState(State state);
    void addLine(Station from, std::u32string_view text, toolkit::Millis at);
    void wait(std::uint32_t interval);
    void waitOver();
    void learnerWord(const toolkit::CodeText& word);

    // The learner receiving.
    void sendCall();
    void sendIdentity();
    void sendNextWord();
    void goOnAfterIdentity();
    bool readLearnerIdentity(const toolkit::CodeText& word);
    void sendWord(std::size_t index);
    void afterTransmission();
    void readReply(const toolkit::CodeText& word);
    void acknowledged();
    void honour(const RepeatRequest& request);
    void sendAgain();
    void holdWait();
    void resumeWait();
    void stopWaiting();
    // Where `word` stands among the words sent so far (the last of equal ones): -1 for the identity.
    std::optional<std::ptrdiff_t> positionOf(const toolkit::CodeText& word) const;
    std::vector<std::size_t> wordsAskedFor(const RepeatRequest& request) const;

    // The learner sending.
    void receive(const toolkit::CodeText& word);
    void receiveText(const toolkit::CodeText& word);
    void askAgainAfterLastAccepted(std::string note);
    void waitIfDue();
    void eraseReceived(bool midWord);

    toolkit::Scheduler& m_scheduler;
    Transmit m_transmit;
    ExchangeListener* m_listener = nullptr;
    ExchangeSetup m_setup;
    State m_state = State::Idle;
    std::vector<TranscriptLine> m_transcript;
    std::optional<trainer::CopyCheck> m_check;

    std::deque<Outgoing> m_outbox;     // signals waiting for the lamp
    std::optional<Outgoing> m_onLamp;  // the signal on the lamp, its line the transcript's last of the program's
    std::size_t m_onLampLine = 0;
    bool m_transmitting = false;
    bool m_lineOpen = false;  // the transcript's last line is the learner's and may grow

    // The learner's keying.
    toolkit::CodeText m_keyed;                  // the characters of the word being keyed
    toolkit::Millis m_keyedAt = 0;              // when its first character was made out
    std::vector<toolkit::CodeText> m_gathered;  // the words of a request so far
    bool m_waitHeld = false;                    // the wait was held while the learner keyed

    // The learner receiving.
    std::vector<toolkit::CodeText> m_words;  // the message
    std::size_t m_next = 0;                  // the first word not yet acknowledged
    std::deque<std::size_t> m_repeats;       // words asked for again, sent before m_next
    std::size_t m_current = 0;               // the word last sent
    Awaiting m_awaiting = Awaiting::Nothing;
    bool m_answered = false;
    bool m_codeGroupsAnnounced = false;  // YU acknowledged
    bool m_shipWaited = false;           // the ship's AS sent
    bool m_learnerWaits = false;         // the learner keyed AS: the ship waits for their next signal

    // The learner sending.
    std::vector<toolkit::CodeText> m_received;
    toolkit::CodeText m_lastAccepted;     // the last word acknowledged: DE, the identity or a word of the text
    toolkit::CodeText m_learnerIdentity;  // sending, and receiving once CS is answered
    bool m_identityNext = false;          // DE is in: the next word is the identity

    toolkit::Timer m_waitTimer;
    toolkit::Timer m_requestTimer;
};

}  // namespace exchange
