// Drills built by the learner: a Koch lesson or a picked set of characters, groups of any length, as many groups as
// asked or as fill a number of minutes, and a weighting towards characters the learner gets wrong.
//
// The text has the Random menu's form: groups separated by one space, the last one followed by a space too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include "engine/flash_timing.h"
#include "toolkit/cp1252.h"

namespace drills {

// The Koch order: the letters, digits and punctuation of the trainer's code in the order lessons add them.
extern const std::u32string_view kKochOrder;

inline constexpr int kFirstLesson = 1;
// The lesson that holds every character of the Koch order.
int lastLesson();

// The characters of Koch lesson `lesson` (clamped to 1 .. lastLesson()): the first lesson + 1 of the order.
toolkit::CodeText kochLessonSet(int lesson);

// The characters lesson `lesson` brings in: both of the first lesson's, then the one each later lesson adds.
toolkit::CodeText newCharacters(int lesson);
// The text that introduces them on the lamp: each new character `times` times in a row, a space after each.
toolkit::CodeText introductionText(int lesson, int times);

// The lesson whose set is exactly the first characters of the Koch order equal to `set`, if any.
std::optional<int> lessonOf(const toolkit::CodeText& set);

struct CustomDrill {
    toolkit::CodeText characters;  // drawn from; each character once (repeats count as extra weight)
    int groupLength = 5;           // 1 to 10
    // Characters drawn this many times as often as the others (weak characters weigh at least 2).
    toolkit::CodeText weakCharacters;
    double weakWeight = 3.0;
};

inline constexpr int kMinGroupLength = 1;
inline constexpr int kMaxGroupLength = 10;

// `count` groups drawn from `random`.
toolkit::CodeText drillGroups(const CustomDrill& drill, int count, std::mt19937& random);

// As many groups as fill `milliseconds` of sending, given the time one character takes (`characterTime(c)`: from
// taking it to taking the next one, the space between groups included as ' '): groups are added until the text
// lasts at least that long.
toolkit::CodeText drillForDuration(const CustomDrill& drill, std::int64_t milliseconds,
                                   const std::function<std::int64_t(toolkit::Code)>& characterTime,
                                   std::mt19937& random);

// The characters of `codes` a drill may hold: those with a pattern (engine::kindOf gives Letter), lowercased, each
// once, in their order; never one sent as the unmapped flash, a word space or a halt.
toolkit::CodeText drillableCharacters(std::u32string_view codes);

// A drill of `drill`'s characters lasting about `minutes` at the given timing (engine::sendingTime per character):
// nothing when that timing sends nothing.
std::optional<toolkit::CodeText> drillForMinutes(const CustomDrill& drill, int minutes,
                                                 const engine::FlashTiming& timing, bool longIsFourShort,
                                                 std::mt19937& random);

}  // namespace drills
