// A session of the learner's own sending, summed up as the record keeps it: what was keyed and decoded, the target it
// was keyed against, the accuracy against that target, the keyer's speed, and each mark and gap against its ideal.
// Sending practice and the exchange's sending both sum their sessions up here.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "keying/decoder.h"
#include "keying/keyer.h"
#include "toolkit/cp1252.h"

namespace keying {

struct SendingSession {
    std::chrono::system_clock::time_point startedAt;  // the first key-down
    std::optional<toolkit::CodeText> target;          // nothing when there was no target
    toolkit::CodeText decoded;
    double characterWpm = 0;                // from the mean dot, or the decoder's estimate when no dot was keyed
    std::optional<double> accuracyPercent;  // against the target, when there is one
    std::vector<TimedElement> elements;
    KeyerMode key = KeyerMode::Straight;  // the straight key, or the paddles through the keyer in this mode
};

// Whether the keyer may still be keying the target: the accuracy then scores what has been keyed so far (the copy
// check's Sending::GoesOn), else the whole target (Sending::Done).
enum class Keying { Done, GoesOn };

// The accuracy of `decoded` against `target` as the copy check scores a copy (trainer::checkCopy), or nothing when
// the target is empty once normalised.
std::optional<double> accuracyAgainst(std::u32string_view target, std::u32string_view decoded, Keying keying);

// The session keyed through `decoder`, begun at `startedAt`, decoded as `decoded`, against `target`: a target empty
// once normalised is none, and gives no accuracy.
SendingSession summariseSession(const Decoder& decoder, std::chrono::system_clock::time_point startedAt,
                                std::optional<toolkit::CodeText> target, toolkit::CodeText decoded, Keying keying);

}  // namespace keying
