/*
 * Translates drill kinds to the names kept in the training record and back, with both directions
 * searching one shared table so that they cannot disagree.
 */
#include "trainer/drill_kind.h"

#include <array>
#include <utility>

namespace trainer {

namespace {

// Each kind and each name occurs once, so a kind survives the round trip. Changing a name here
// makes records kept under the old one read back as Other.
constexpr std::array<std::pair<DrillKind, std::string_view>, 10> kNames = {{
    {DrillKind::Lesson, "lesson"},
    {DrillKind::Mistakes, "mistakes"},
    {DrillKind::Picked, "picked"},
    {DrillKind::Random, "random"},
    {DrillKind::Typed, "typed"},
    {DrillKind::Introduction, "introduction"},
    {DrillKind::Transceiver, "transceiver"},
    {DrillKind::Exchange, "exchange"},
    {DrillKind::Instant, "instant"},
    {DrillKind::Other, "other"},
}};

}  // namespace

std::string_view nameOf(DrillKind kind) {
    for (const auto& [each, name] : kNames) {
        if (each == kind) return name;
    }
    return "other";
}

DrillKind drillKindNamed(std::string_view name) {
    for (const auto& [kind, each] : kNames) {
        if (each == name) return kind;
    }
    return DrillKind::Other;
}

}  // namespace trainer
