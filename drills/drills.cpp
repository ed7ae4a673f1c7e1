#include "drills/drills.h"

#include <chrono>

namespace drills {

namespace {

constexpr toolkit::Code kAring = 229;   // å
constexpr toolkit::Code kAelig = 230;   // æ
constexpr toolkit::Code kOslash = 248;  // ø

// A drill as the menu handlers draw it: a value uniform in [low, high] and the character that value appends.
struct DrillRule {
    int low;
    int high;
    toolkit::Code (*character)(int value);
    bool lowercase;  // the two "Mix of all" drills draw uppercase letters and lowercase the finished text
};

toolkit::Code letterFromOffset(int value) { return static_cast<toolkit::Code>('a' + value); }
toolkit::Code digit(int value) { return static_cast<toolkit::Code>('0' + value); }
toolkit::Code sameCode(int value) { return static_cast<toolkit::Code>(value); }

// Values past the last plain code stand for "å", "æ" and "ø", in that order.
template <int LastPlain>
toolkit::Code withNordic(int value) {
    constexpr toolkit::Code kNordic[] = {kAring, kAelig, kOslash};
    return value <= LastPlain ? static_cast<toolkit::Code>(value) : kNordic[value - LastPlain - 1];
}

toolkit::Code digitOrLetter(int value) { return value < 10 ? digit(value) : static_cast<toolkit::Code>(87 + value); }

DrillRule ruleFor(Drill kind) {
    switch (kind) {
        case Drill::CharAZ:
            return {0, 25, letterFromOffset, false};
        case Drill::CharAToAring:
            return {97, 125, withNordic<'z'>, false};
        case Drill::Numbers:
            return {0, 9, digit, false};
        case Drill::MixOfAll:
            return {43, 90, sameCode, true};
        case Drill::MixOfAllNordic:
            return {43, 93, withNordic<'Z'>, true};
        case Drill::CharAZNumbers:
            return {0, 35, digitOrLetter, false};
    }
    return {0, 25, letterFromOffset, false};
}

}  // namespace

toolkit::CodeText drillText(Drill kind, std::mt19937& random) {
    const DrillRule rule = ruleFor(kind);
    std::uniform_int_distribution<int> draw(rule.low, rule.high);
    toolkit::CodeText text;
    text.reserve(kGroupCount * (kGroupSize + 1));
    for (int group = 0; group < kGroupCount; ++group) {
        for (int i = 0; i < kGroupSize; ++i) text.push_back(rule.character(draw(random)));
        text.push_back(' ');
    }
    return rule.lowercase ? toolkit::lowerText(text) : text;
}

toolkit::CodeText drillText(Drill kind) {
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return drillText(kind, random);
}

}  // namespace drills
