// Which drill a check was made on, as the training record keeps it beside each check: only a Koch lesson's drill, sent
// as the lesson made it, counts towards the lesson (trainer/learner_place.h).
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/cp1252.h"

namespace trainer {

enum class DrillKind {
    Lesson,        // a Koch lesson's drill as Next lesson or the drill builder's Koch lesson made it, unchanged
    Mistakes,      // Drill my mistakes: the drill builder weighted towards the weak characters
    Picked,        // the drill builder's picked characters
    Random,        // one of the Random menu's drills
    Typed,         // text the learner typed or pasted, or a drill they changed
    Introduction,  // Next lesson's introduction of the new characters
    Transceiver,   // text the transceiver loaded
    Exchange,      // a copy checked in the flashing-light exchange
    Instant,       // an instant-copy run
    Other,         // kept before the record knew the drill, and not a lesson's drill as far as it shows
};

// The name the record keeps: "lesson", "mistakes", "picked", "random", "typed", "introduction", "transceiver",
// "exchange", "instant" or "other".
std::string_view nameOf(DrillKind kind);
// The kind a kept name stands for; Other for a name this program does not know.
DrillKind drillKindNamed(std::string_view name);

// What the program put in the memo: its kind, the lesson when it is a lesson's drill, and the text it put there.
struct Drill {
    DrillKind kind = DrillKind::Typed;
    std::optional<int> lesson;  // only with DrillKind::Lesson
    toolkit::CodeText text;
};

}  // namespace trainer
