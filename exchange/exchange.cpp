/*
 * Runs a signalling exchange by lamp between the program and a learner, in either role. Keyed
 * events are gathered into words, and each word is read according to the role, m_state and
 * m_awaiting; the program's signals go through a queue, one on the lamp at a time. The owner has
 * to call transmitted() when a signal has ended: that sends the next one queued or, with none
 * left, starts the wait or step m_awaiting calls for. When a wait runs out, the signal is sent
 * again or the exchange goes on. A transcript records both sides.
 */
#include "exchange/exchange.h"

#include <algorithm>
#include <string>
#include <utility>

#include "exchange/messages.h"
#include "toolkit/translation.h"
#include "toolkit/utf8.h"
#include "trainer/signals.h"

namespace exchange {

// Every wait is a multiple of the dot, so it grows as sending slows: a dot of 60 gives 3000, 1200,
// 1200 and 1800.
ExchangeTiming exchangeTimingFor(std::uint32_t dot) { return {50 * dot, 20 * dot, 20 * dot, 30 * dot}; }

// Both timers capture `this`, so the object has to stay at one address. The request timer runs out
// when a request that could have gone on got no further word; it switches itself off to fire once
// and drops the gathered words before acting.
Exchange::Exchange(toolkit::Scheduler& scheduler, Transmit transmit)
    : m_scheduler(scheduler),
      m_transmit(std::move(transmit)),
      m_waitTimer(scheduler, [this] { waitOver(); }),
      m_requestTimer(scheduler, [this] {
          m_requestTimer.setEnabled(false);
          m_gathered.clear();
          honour(RepeatRequest{});
      }) {}

void Exchange::start(const ExchangeSetup& setup) {
    // Stopping first leaves the state at Idle or Done, so setting Calling below is a change the
    // listener hears of, even when an exchange is restarted while calling.
    stop();
    m_setup = setup;
    m_words = wordsOf(setup.message);
    m_transcript.clear();
    m_check.reset();
    m_next = 0;
    m_current = 0;
    m_repeats.clear();
    m_answered = false;
    m_codeGroupsAnnounced = false;
    m_shipWaited = false;
    m_learnerWaits = false;
    m_received.clear();
    m_lastAccepted.clear();
    m_learnerIdentity.clear();
    m_identityNext = false;
    m_lineOpen = false;
    if (m_listener) m_listener->transcriptChanged();
    setState(State::Calling);
    if (setup.role == Role::Receiving) sendCall();
}

void Exchange::stop() {
    stopWaiting();
    m_outbox.clear();
    m_onLamp.reset();
    // A transmitted() that comes after this is ignored because the flag is down. The transcript
    // and the check stay until start() clears them, and a state of Done is kept as well.
    m_transmitting = false;
    m_awaiting = Awaiting::Nothing;
    m_keyed.clear();
    m_gathered.clear();
    if (m_state != State::Done) setState(State::Idle);
}

void Exchange::send(std::u32string_view signal) { send(signal, {Cover::Procedure, 0}); }

void Exchange::send(std::u32string_view signal, Cover cover, std::string note) {
    // A signal sent while another is on the lamp waits its turn, so callers may send several in a
    // row.
    m_outbox.push_back({toolkit::CodeText(signal), cover, std::move(note)});
    if (!m_transmitting) transmitNext();
}

void Exchange::sendExplained(std::u32string_view signal) { send(signal, {Cover::Procedure, 0}, meaningOf(signal)); }

void Exchange::transmitNext() {
    m_onLamp = std::move(m_outbox.front());
    m_outbox.pop_front();
    m_transmitting = true;
    m_lineOpen = false;
    m_transcript.push_back({m_scheduler.now(), Station::Program, shownText(m_onLamp->signal)});
    if (m_setup.role == Role::Receiving) {
        m_transcript.back().covered = coveredText(*m_onLamp, false);
    } else {
        m_transcript.back().note = m_onLamp->note;
    }
    // The learner's words may add lines while the signal is on the lamp, so its line is remembered
    // by index rather than taken as the last.
    m_onLampLine = m_transcript.size() - 1;
    if (m_listener) m_listener->transcriptChanged();
    m_transmit(m_onLamp->signal);
}

toolkit::CodeText Exchange::coveredText(const Outgoing& outgoing, bool read) const {
    // A word shows its number, counted from one, whether read or not, so index 0 is "word 1";
    // identity and procedure signals stay "..." until their transmission has ended.
    switch (outgoing.cover.kind) {
        case Cover::Word:
            return toolkit::codesFromUtf8(toolkit::filled(m_setup.codeGroups
                                                              ? toolkit::translated("exchange", "group %1")
                                                              : toolkit::translated("exchange", "word %1"),
                                                          {std::to_string(outgoing.cover.word + 1)}));
        case Cover::Identity:
            if (!read) break;
            return shownText(kIdentityPrefix) + U' ' +
                   toolkit::codesFromUtf8(toolkit::translated("exchange", "identity"));
        case Cover::Procedure:
            if (!read) break;
            return shownText(outgoing.signal);
    }
    return U"...";
}

void Exchange::transmitted() {
    if (!m_transmitting) return;
    m_transmitting = false;
    if (m_onLamp && m_setup.role == Role::Receiving) {
        // Read: the procedure's signal may show.
        m_transcript[m_onLampLine].covered = coveredText(*m_onLamp, true);
        m_transcript[m_onLampLine].note = m_onLamp->note;
        if (m_listener) m_listener->transcriptChanged();
    }
    m_onLamp.reset();
    if (!m_outbox.empty()) {
        transmitNext();
    } else {
        afterTransmission();
    }
}

void Exchange::afterTransmission() {
    if (m_setup.role == Role::Sending) {
        if (m_awaiting == Awaiting::ShipWait) {
            wait(m_setup.timing.shipWait);
        } else if (m_state == State::Ending) {
            // The check is stored before Done is announced, so a listener told of Done finds it
            // there.
            m_check = trainer::checkCopy(m_setup.message, receivedText());
            setState(State::Done);
        }
        return;
    }
    switch (m_awaiting) {
        case Awaiting::Call:
            // The learner may answer while the call is still on the lamp; readReply() then just
            // sets this flag, and the identity follows here.
            if (m_answered) {
                sendIdentity();
            } else {
                wait(m_setup.timing.callPause);
            }
            break;
        case Awaiting::Identity:
        case Awaiting::LearnerIdentity:
        case Awaiting::CodeGroups:
        case Awaiting::Word:
        case Awaiting::Ending:
            wait(m_setup.timing.acknowledgementWait);
            break;
        case Awaiting::ShipWait:
            wait(m_setup.timing.shipWait);
            break;
        case Awaiting::Nothing:
            break;
    }
}

void Exchange::setState(State state) {
    if (state == m_state) return;
    m_state = state;
    if (m_listener) m_listener->stateChanged(state);
}

void Exchange::addLine(Station from, std::u32string_view text, toolkit::Millis at) {
    // m_lineOpen holds only while the last line is the learner's, as transmitNext() closes it;
    // words keyed in a row share that line and its first time.
    if (from == Station::Learner && m_lineOpen) {
        m_transcript.back().text.push_back(' ');
        m_transcript.back().text += text;
    } else {
        m_transcript.push_back({at, from, toolkit::CodeText(text)});
    }
    m_lineOpen = from == Station::Learner;
    if (m_listener) m_listener->transcriptChanged();
}

// The wait after a signal of the program's: for the answer to a call, or for T or R.
void Exchange::wait(std::uint32_t interval) {
    m_waitHeld = false;
    m_waitTimer.setEnabled(false);
    m_waitTimer.setInterval(interval);
    m_waitTimer.setEnabled(true);
}

// While the learner keys, the wait stands still; it starts afresh when their word has ended and asked for nothing.
void Exchange::holdWait() {
    // Later characters of the same word find the timer off and return here, leaving m_waitHeld set
    // for resumeWait().
    if (!m_waitTimer.enabled()) return;
    m_waitTimer.setEnabled(false);
    m_waitHeld = true;
}

void Exchange::resumeWait() {
    if (!m_waitHeld) return;
    m_waitHeld = false;
    m_waitTimer.setEnabled(true);
}

void Exchange::stopWaiting() {
    m_waitTimer.setEnabled(false);
    m_waitHeld = false;
    m_requestTimer.setEnabled(false);
}

void Exchange::waitOver() {
    m_waitTimer.setEnabled(false);
    // An unfinished request lapses with the wait, so its words cannot join the reply to the signal
    // sent next.
    m_gathered.clear();
    if (m_awaiting == Awaiting::Call) {
        sendCall();
    } else {
        sendAgain();
    }
}

void Exchange::sendAgain() {
    switch (m_awaiting) {
        case Awaiting::Call:
            sendCall();
            break;
        case Awaiting::Identity:
            sendIdentity();
            break;
        case Awaiting::LearnerIdentity:
            sendExplained(kIdentityQuestion);
            break;
        case Awaiting::CodeGroups:
            sendExplained(kCodeGroupsSignal);
            break;
        case Awaiting::ShipWait:
            if (m_setup.role == Role::Receiving) {
                sendNextWord();
            } else {
                // The pause over, the ship invites the learner to go on.
                m_awaiting = Awaiting::Nothing;
                // m_awaiting is cleared first: left at ShipWait, it would start another pause
                // after K and keep the learner's words refused.
                sendExplained(kInvitationSignal);
            }
            break;
        case Awaiting::Word:
            sendWord(m_current);
            break;
        case Awaiting::Ending:
            send(kEndingSignal);
            break;
        case Awaiting::Nothing:
            break;
    }
}

void Exchange::sendCall() {
    m_awaiting = Awaiting::Call;
    send(kCallSignal);
}

void Exchange::sendIdentity() {
    setState(State::Identity);
    m_awaiting = Awaiting::Identity;
    send(toolkit::CodeText(kIdentityPrefix) + U' ' + m_setup.programIdentity, {Cover::Identity, 0});
}

void Exchange::sendNextWord() {
    // Repeats go before new text and leave m_next alone. With m_next at 5 and repeats 1 and 2, the
    // order is 1, 2, 5, each after the T for the one before.
    if (!m_repeats.empty()) {
        const std::size_t index = m_repeats.front();
        m_repeats.pop_front();
        sendWord(index);
    } else if (m_next < m_words.size()) {
        if (m_setup.waitBefore == m_next && !m_shipWaited) {
            // The ship's own AS: it waits, then goes on with the word.
            m_shipWaited = true;
            m_awaiting = Awaiting::ShipWait;
            sendExplained(kWaitSignal);
            return;
        }
        sendWord(m_next);
    } else {
        // A request to repeat can bring the state back to Text; once its words are acknowledged,
        // the empty queue leads here again.
        setState(State::Ending);
        m_awaiting = Awaiting::Ending;
        send(kEndingSignal);
    }
}

// After the ship's identity is acknowledged: CS when the ship asks the learner's identity, YU before code groups, then
// the text.
void Exchange::goOnAfterIdentity() {
    // Each step is passed over once done, so the function can be entered again after the learner's
    // identity and finds the next one.
    if (m_setup.askIdentity && m_learnerIdentity.empty()) {
        m_awaiting = Awaiting::LearnerIdentity;
        sendExplained(kIdentityQuestion);
    } else if (m_setup.codeGroups && !m_codeGroupsAnnounced) {
        setState(State::Text);
        m_awaiting = Awaiting::CodeGroups;
        sendExplained(kCodeGroupsSignal);
    } else {
        sendNextWord();
    }
}

// The answer to CS: DE and the learner's identity, acknowledged with T; anything else is answered with CS again. True
// when `word` was taken as part of the answer.
bool Exchange::readLearnerIdentity(const toolkit::CodeText& word) {
    // Expects `word` to be the last of m_gathered already. A request to repeat is left to
    // readReply().
    if (m_gathered.front() == kRepeatWord) return false;
    if (m_gathered.size() == 1 && word == kIdentityPrefix) {
        resumeWait();
        return true;
    }
    const bool identity = m_gathered.size() == 2 && m_gathered.front() == kIdentityPrefix && readable(word) &&
                          kindOfWord(word) == WordKind::Other && meaningOf(word).empty();
    m_gathered.clear();
    stopWaiting();
    if (!identity) {
        sendExplained(kIdentityQuestion);
        return true;
    }
    m_learnerIdentity = word;
    // T and the next signal are queued together. m_awaiting already stands for the second while T
    // is on the lamp, and no wait starts between them because the queue is not empty.
    send(kReceivedSignal);
    goOnAfterIdentity();
    return true;
}

void Exchange::sendWord(std::size_t index) {
    setState(State::Text);
    m_current = index;
    m_awaiting = Awaiting::Word;
    send(m_words[index], {Cover::Word, index});
}

void Exchange::keyedCharacter(toolkit::Code code, toolkit::Millis at) {
    if (m_keyed.empty()) m_keyedAt = at;
    m_keyed.push_back(toolkit::lowerCode(code));
    holdWait();
    // More keying may lengthen the request, so its pause must not run out in the middle of a word.
    m_requestTimer.setEnabled(false);
}

void Exchange::keyedErase(toolkit::Millis at) {
    const bool midWord = !m_keyed.empty();
    const toolkit::CodeText shown = midWord ? shownText(m_keyed) + U' ' : toolkit::CodeText();
    addLine(Station::Learner, shown + shownText(kEraseSignal), midWord ? m_keyedAt : at);
    // Nothing of a cancelled word reaches learnerWord(): with m_keyed empty, a word end that
    // follows does nothing.
    m_keyed.clear();
    if (m_setup.role == Role::Sending) {
        eraseReceived(midWord);
    } else {
        resumeWait();
    }
}

void Exchange::keyedWordEnd(toolkit::Millis at) {
    (void)at;
    if (m_keyed.empty()) return;
    const toolkit::CodeText word = std::move(m_keyed);
    m_keyed.clear();
    addLine(Station::Learner, shownText(word), m_keyedAt);
    learnerWord(word);
}

void Exchange::keyed(const keying::Event& event) {
    switch (event.kind) {
        case keying::EventKind::Character:
            if (event.sign == keying::Sign::Erase) {
                keyedErase(event.start);
            } else {
                // A sign that is neither a character nor an erase enters the word as kUnreadable,
                // so the word keeps a mark of it instead of coming out shorter.
                keyedCharacter(event.sign == keying::Sign::Character ? event.code : kUnreadable, event.start);
            }
            break;
        case keying::EventKind::WordEnd:
            keyedWordEnd(event.time);
            break;
        case keying::EventKind::StuckKey:
            break;
    }
}

void Exchange::learnerWord(const toolkit::CodeText& word) {
    if (m_setup.role == Role::Receiving) {
        readReply(word);
    } else {
        receive(word);
    }
}

// The learner receiving: the answer to the call, T, R, or a request to repeat.
void Exchange::readReply(const toolkit::CodeText& word) {
    if (m_state == State::Calling) {
        if (kindOfWord(word) == WordKind::Answer) {
            m_answered = true;
            if (!m_transmitting) {
                stopWaiting();
                sendIdentity();
            }
        } else {
            resumeWait();
        }
        return;
    }
    if (m_state != State::Identity && m_state != State::Text && m_state != State::Ending) return;
    if (m_transmitting) {
        // Keyed over the program's own signal: not read.
        m_gathered.clear();
        return;
    }
    // This has to come before the reading below: AS stopped the timer, so without it a reply that
    // asks for nothing would leave resumeWait() no wait to restart.
    if (std::exchange(m_learnerWaits, false) && !m_waitTimer.enabled()) {
        // The learner's signal after their AS: the ship's wait starts again from it.
        wait(m_setup.timing.acknowledgementWait);
    }
    // The tests for a size of one keep the single signals from being read inside a request, where
    // a word spelt the same is part of it.
    m_gathered.push_back(word);
    if (m_gathered.size() == 1 && word == kWaitSignal) {
        // AS: the ship waits for the learner's next signal, however long it takes.
        m_gathered.clear();
        stopWaiting();
        m_learnerWaits = true;
        return;
    }
    if (m_gathered.size() == 1 && word == kInvitationSignal) {
        // K: the ship transmits at once what is waiting for its answer, or goes on after its own AS.
        m_gathered.clear();
        stopWaiting();
        sendAgain();
        return;
    }
    if (m_awaiting == Awaiting::LearnerIdentity && readLearnerIdentity(word)) return;
    if (m_gathered.size() == 1 && kindOfWord(word) == WordKind::Received) {
        m_gathered.clear();
        acknowledged();
        return;
    }
    if (m_gathered.size() == 1 && m_state == State::Ending && word == kEndingAnswerSignal) {
        m_gathered.clear();
        stopWaiting();
        m_awaiting = Awaiting::Nothing;
        setState(State::Copy);
        return;
    }
    const RequestReading reading = readRequest(m_gathered);
    switch (reading.status) {
        case RequestReading::Status::Complete:
            m_gathered.clear();
            honour(reading.request);
            break;
        case RequestReading::Status::UnlessMore:
            m_requestTimer.setInterval(m_setup.timing.requestPause);
            m_requestTimer.setEnabled(true);
            resumeWait();
            break;
        case RequestReading::Status::Incomplete:
            resumeWait();
            break;
        case RequestReading::Status::NotRequest:
            if (m_gathered.size() > 1) {
                // The words before did not make a request: the last one may stand on its own.
                m_gathered.clear();
                // The emptied list makes this word the first, so the second reading goes no
                // deeper. `word` must not refer into m_gathered, which has just been cleared.
                readReply(word);
            } else {
                m_gathered.clear();
                resumeWait();
            }
            break;
    }
}

void Exchange::acknowledged() {
    switch (m_awaiting) {
        case Awaiting::Identity:
            stopWaiting();
            goOnAfterIdentity();
            break;
        case Awaiting::CodeGroups:
            stopWaiting();
            m_codeGroupsAnnounced = true;
            sendNextWord();
            break;
        case Awaiting::Word:
            stopWaiting();
            // A repeated earlier word does not move the text on. With word 3 awaiting T and words
            // 1 to 3 asked for again, m_next stays 3 through 1 and 2 and becomes 4 at the T for 3.
            if (m_current == m_next) ++m_next;
            sendNextWord();
            break;
        case Awaiting::Call:
        case Awaiting::LearnerIdentity:
        case Awaiting::ShipWait:
        case Awaiting::Ending:
        case Awaiting::Nothing:
            resumeWait();
            break;
    }
}

void Exchange::honour(const RepeatRequest& request) {
    stopWaiting();
    if (request.part == RepeatRequest::Part::Last) {
        sendAgain();
        return;
    }
    const std::vector<std::size_t> words = wordsAskedFor(request);
    if (words.empty()) {
        // Nothing the request names was sent: the wait for T starts again.
        wait(m_setup.timing.acknowledgementWait);
        return;
    }
    // Replaces repeats still pending from an earlier request. A new word that was awaiting T is
    // not lost: m_next has not passed it, so it follows the repeats.
    m_repeats.assign(words.begin(), words.end());
    sendNextWord();
}

std::optional<std::ptrdiff_t> Exchange::positionOf(const toolkit::CodeText& word) const {
    // Counts the words a request may name: with m_next and m_current at 3 it is 4, and at the end
    // of ten words min() cuts 11 to 10.
    const std::size_t sent =
        m_awaiting == Awaiting::Identity ? 0 : std::min(m_words.size(), std::max(m_next, m_current) + 1);
    // Searching backwards picks the latest occurrence of a word that comes more than once.
    for (std::size_t i = sent; i > 0; --i) {
        if (m_words[i - 1] == word) return static_cast<std::ptrdiff_t>(i - 1);
    }
    // -1 puts the identity just before word 0, so that the word after the identity comes out as 0.
    if (word == m_setup.programIdentity) return -1;
    return std::nullopt;
}

// The words a request names, in the message's order, among those sent so far.
std::vector<std::size_t> Exchange::wordsAskedFor(const RepeatRequest& request) const {
    using Part = RepeatRequest::Part;
    const std::optional<std::ptrdiff_t> first = positionOf(request.first);
    if (!first) return {};
    const auto sent = static_cast<std::ptrdiff_t>(
        m_awaiting == Awaiting::Identity ? 0 : std::min(m_words.size(), std::max(m_next, m_current) + 1));
    std::ptrdiff_t from = 0;
    std::ptrdiff_t to = 0;  // one past the last
    switch (request.part) {
        case Part::WordAfter:
            from = *first + 1;
            to = from + 1;
            break;
        case Part::WordBefore:
            from = *first - 1;
            to = *first;
            break;
        case Part::AllAfter:
            from = *first + 1;
            to = sent;
            break;
        case Part::AllBefore:
            from = 0;
            to = *first;
            break;
        case Part::Between: {
            const std::optional<std::ptrdiff_t> second = positionOf(request.second);
            if (!second) return {};
            from = *first + 1;
            to = *second;
            break;
        }
        case Part::Last:
            break;
    }
    std::vector<std::size_t> words;
    // The range is cut to the words counted. The word before the first gives -1 to 0 and so none,
    // as does Between with its words in reverse; a named word at 1 with WordAfter gives 2 to 3,
    // which is word 2.
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0); i < std::min(to, sent); ++i) {
        words.push_back(static_cast<std::size_t>(i));
    }
    return words;
}

// The learner sending: the program reads each word as the procedure's step stands.
void Exchange::receive(const toolkit::CodeText& word) {
    if (m_awaiting == Awaiting::ShipWait) {
        // Keyed while the ship asked to wait: not taken; AS again, and the pause starts afresh.
        sendExplained(kWaitSignal);
        return;
    }
    const WordKind kind = kindOfWord(word);
    if (kind == WordKind::Erase) {
        // An erase signal read as a word of its own comes after a word's end, so it takes back the
        // previous word.
        eraseReceived(false);
        return;
    }
    switch (m_state) {
        case State::Calling:
            if (kind == WordKind::Call) {
                send(kAnswerSignal);
                setState(State::Identity);
            }
            break;
        case State::Identity:
            if (kind == WordKind::Call) break;  // still calling
            if (word == kIdentityPrefix) {
                m_identityNext = true;
                // Makes DE the word to name if the identity after it is unreadable: the program
                // then asks for the word after DE.
                m_lastAccepted = word;
            } else if (m_identityNext && kind != WordKind::Ending) {
                if (readable(word)) {
                    m_identityNext = false;
                    m_learnerIdentity = word;
                    m_lastAccepted = word;
                    setState(State::Text);
                    send(kReceivedSignal);
                    waitIfDue();
                } else {
                    send(toolkit::CodeText(kRepeatWord) + U" wa " + m_lastAccepted);
                }
            } else if (m_setup.askIdentity) {
                // No identity: the ship asks for it, and the word is not taken.
                sendExplained(kIdentityQuestion);
            } else {
                // No identity: the text begins at once.
                setState(State::Text);
                receiveText(word);
            }
            break;
        case State::Text:
            receiveText(word);
            break;
        default:
            break;
    }
}

void Exchange::receiveText(const toolkit::CodeText& word) {
    if (kindOfWord(word) == WordKind::Ending) {
        setState(State::Ending);
        send(kEndingAnswerSignal);
    } else if (!readable(word)) {
        // No T: the word after the last one acknowledged is asked for again.
        askAgainAfterLastAccepted({});
    } else if (isAnswerOrQuestion(word) && !m_received.empty() && isSingleLetterSignal(m_received.back())) {
        // C, N or RQ after a single-letter signal: refused with the Code's reason, the letter taken back and asked for
        // again.
        m_received.pop_back();
        // With no word left, the identity becomes the last one accepted, so the request names the
        // word after it.
        m_lastAccepted = m_received.empty() ? m_learnerIdentity : m_received.back();
        // The reason is the first of procedureNotes(), so that list must not be empty and its
        // order matters here.
        askAgainAfterLastAccepted(trainer::procedureNotes().front());
    } else {
        m_received.push_back(word);
        m_lastAccepted = word;
        send(kReceivedSignal);
        waitIfDue();
    }
}

// Sending: once the words before `waitBefore` are acknowledged, the ship sends AS, pauses, and invites the learner
// to go on with K.
void Exchange::waitIfDue() {
    // The count has to match exactly, and once: with waitBefore at 3 the AS follows the third T,
    // and an erase that makes the learner key a third word again brings no second AS.
    if (m_setup.waitBefore != m_received.size() || m_shipWaited) return;
    m_shipWaited = true;
    m_awaiting = Awaiting::ShipWait;
    sendExplained(kWaitSignal);
}

void Exchange::askAgainAfterLastAccepted(std::string note) {
    // m_lastAccepted is empty when the text began without an identity and no word has been taken
    // yet; the repeat word then goes out alone.
    send(m_lastAccepted.empty() ? toolkit::CodeText(kRepeatWord)
                                : toolkit::CodeText(kRepeatWord) + U" wa " + m_lastAccepted,
         {Cover::Procedure, 0}, std::move(note));
}

// An erase in the middle of a word cancels that word; one after a word's end, the word before it. The program answers
// with the erase signal.
void Exchange::eraseReceived(bool midWord) {
    if (m_state != State::Identity && m_state != State::Text) return;
    // A word cancelled midway was never added to m_received, so nothing is taken back; in the
    // Identity state the erase is just answered.
    if (!midWord && m_state == State::Text && !m_received.empty()) {
        m_received.pop_back();
        m_lastAccepted = m_received.empty() ? m_learnerIdentity : m_received.back();
    }
    send(kEraseSignal);
}

toolkit::CodeText Exchange::receivedText() const {
    toolkit::CodeText text;
    for (const toolkit::CodeText& word : m_received) {
        if (!text.empty()) text.push_back(' ');
        text += word;
    }
    return text;
}

const trainer::CopyCheck& Exchange::checkCopy(std::u32string_view copy) {
    // A copy can be checked in any state, but just Copy moves on to Done. The returned reference
    // is to m_check, so it ends when start() clears that, and a new check changes what it shows.
    m_check = trainer::checkCopy(m_setup.message, copy);
    // Checked: the transcript shows the program's signals in full.
    if (m_listener) m_listener->transcriptChanged();
    if (m_state == State::Copy) setState(State::Done);
    return *m_check;
}

}  // namespace exchange
