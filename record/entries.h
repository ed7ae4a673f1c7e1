// The record's entries made from what the trainer and the keying decoder give: a copy check, an instant-copy run and
// a session of the learner's own sending, each with the time it began and, for the checks, the speed and rhythm it
// was sent at. The lesson is the caller's to fill in.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/flash_timing.h"
#include "keying/sending_session.h"
#include "record/record_store.h"
#include "trainer/copy_check.h"
#include "trainer/instant_copy.h"

namespace record {

// How the text checked was sent: the rhythm in force and the timing, when there was one.
struct SentWith {
    bool standardRhythm = false;
    std::optional<engine::FlashTiming> timing;
    bool longIsFourShort = false;
};

// `entry.rhythm` ("standard" or "own") and, when there was a timing, its character and effective speeds as the engine
// sends them (engine::measureSpeed); without a timing, or for one that sends nothing, the speeds stay 0.
void describeSending(CheckEntry& entry, const SentWith& sent);

// A copy check as kept: entryFromCheck()'s texts, counts and characters, begun at `startedAt` (a start never set,
// the clock's epoch, is taken as `now`), sent as `sent` says.
CheckEntry checkEntry(const trainer::CopyCheck& check, std::chrono::system_clock::time_point startedAt,
                      std::chrono::system_clock::time_point now, const SentWith& sent);

// An instant-copy run as kept: entryFromInstantCopy()'s check, begun at `startedAt`, sent as `sent` says.
CheckEntry instantCopyEntry(const std::vector<trainer::InstantAnswer>& answers,
                            std::chrono::system_clock::time_point startedAt, const SentWith& sent);

// A session of sending as kept, of `kind` "practice" or "exchange": its texts, its speed, its accuracy as a fraction
// and each element by name (keying::nameOf) with its actual and ideal lengths.
SendingEntry sendingEntry(const keying::SendingSession& session, const std::string& kind);

}  // namespace record
