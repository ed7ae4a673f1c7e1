// The Random menu's drill texts: 500 groups of five characters drawn uniformly from a drill's set, each group
// followed by one space, so every text is 3000 characters long and ends with a space.
#pragma once

#include <random>

#include "toolkit/cp1252.h"

namespace drills {

// The six drills, in the order of the Random menu.
enum class Drill {
    CharAZ,          // "Char A-Z": "a" to "z"
    CharAToAring,    // "Char A-Å": "a" to "z", "å", "æ", "ø"
    Numbers,         // "Numbers": "0" to "9"
    MixOfAll,        // "Mix of all": codes 43 "+" to 90 "Z", lowercased
    MixOfAllNordic,  // "Mix of all + æøå": the same and "å", "æ", "ø", lowercased
    CharAZNumbers,   // "Char A-Z + Numbers": "0" to "9" and "a" to "z"
};

inline constexpr int kGroupCount = 500;
inline constexpr int kGroupSize = 5;

// The drill text of `kind`, with every character drawn from `random`: the same generator state gives the same text.
toolkit::CodeText drillText(Drill kind, std::mt19937& random);

// The drill text of `kind` from a generator seeded afresh from the clock, as each menu click does.
toolkit::CodeText drillText(Drill kind);

}  // namespace drills
