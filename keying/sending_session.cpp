/*
 * Builds the record of one sending session from a decoder's timing and the decoded text, scoring
 * it through the trainer's copy check.
 */
#include "keying/sending_session.h"

#include "keying/timing.h"
#include "trainer/copy_check.h"

namespace keying {

std::optional<double> accuracyAgainst(std::u32string_view target, std::u32string_view decoded, Keying keying) {
    if (trainer::normalise(target).empty()) return std::nullopt;
    return trainer::checkCopy(target, decoded, trainer::kMaxChecked,
                              keying == Keying::GoesOn ? trainer::Sending::GoesOn : trainer::Sending::Done)
        .accuracyPercent;
}

SendingSession summariseSession(const Decoder& decoder, std::chrono::system_clock::time_point startedAt,
                                std::optional<toolkit::CodeText> target, toolkit::CodeText decoded, Keying keying) {
    SendingSession session;
    session.startedAt = startedAt;
    if (target && !trainer::normalise(*target).empty()) {
        // Scored before the target is moved into the session, since the move may leave it empty.
        session.accuracyPercent = accuracyAgainst(*target, decoded, keying);
        session.target = std::move(target);
    }
    session.decoded = std::move(decoded);
    // The decoder's own estimate is used only when summarise() gives no speed. The session's key
    // is not set here and keeps its default.
    session.characterWpm = summarise(decoder.elements()).wpm.value_or(decoder.wpm());
    session.elements = decoder.elements();
    return session;
}

}  // namespace keying
