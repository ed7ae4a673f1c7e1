// The keying decoder's accuracy over keyings made to order.
//
// The jitter table: for each speed and jitter, groups of every character of the Koch order keyed in standard timing,
// each keying read by a fresh decoder from its 12 WPM prior. The human hands: for each hand (keying::KeyingStyle's
// departures from the standard, over a uniform jitter of 5 % unless the hand is a jitter of its own) and each speed,
// the same groups read by a fresh decoder given that speed as the timing in force.
//
//   keying_bench    prints keying_<wpm>_<jitter>=PERCENT for each cell of the jitter table: the characters read right
//                   (word breaks included) per hundred sent, aligned as the copy check aligns a copy; keying_hands=the
//                   hands' names apart by commas, and keying_hand_<index>_<wpm>=PERCENT for each hand and speed: the
//                   copy check's accuracy, 100 x (1 - edit distance / characters sent), which counts a character
//                   read that was never sent (a word broken in two) against the keying too
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "drills/custom_drill.h"
#include "keying/decoded_text.h"
#include "keying/synthetic.h"
#include "trainer/copy_check.h"

namespace {

constexpr int kKeyingsACell = 20;
// A hand's cell keys five times as many: about 6,000 characters, so a cell's figure is good to about 0.1 %.
constexpr int kKeyingsAHandsCell = 100;
constexpr int kGroupsAKeying = 10;

struct Hand {
    const char* name;
    std::function<void(keying::KeyingStyle&)> shape;
    // Each keying one group, for a hand whose departure is at a keying's start.
    bool groupAKeying = false;
};

const Hand kHands[] = {
    {"standard", [](keying::KeyingStyle&) {}},
    {"heavy dots (1.6 dots)", [](keying::KeyingStyle& s) { s.dotDots = 1.6; }},
    {"light dots (0.6 dots)", [](keying::KeyingStyle& s) { s.dotDots = 0.6; }},
    {"long dashes (4 dots)", [](keying::KeyingStyle& s) { s.dashDots = 4; }},
    {"short dashes (2.2 dots)", [](keying::KeyingStyle& s) { s.dashDots = 2.2; }},
    {"compressed gaps inside characters (0.6 dots)", [](keying::KeyingStyle& s) { s.elementGapDots = 0.6; }},
    {"stretched gaps inside characters (1.5 dots)", [](keying::KeyingStyle& s) { s.elementGapDots = 1.5; }},
    {"compressed character gaps (2 dots)", [](keying::KeyingStyle& s) { s.characterGapDots = 2; }},
    {"stretched character gaps (4.2 dots)", [](keying::KeyingStyle& s) { s.characterGapDots = 4.2; }},
    {"compressed word gaps (5 dots)", [](keying::KeyingStyle& s) { s.wordGapDots = 5; }},
    {"stretched word gaps (12 dots)", [](keying::KeyingStyle& s) { s.wordGapDots = 12; }},
    {"slow first dot (1.6 dots) in keyings of one group", [](keying::KeyingStyle& s) { s.firstDotDots = 1.6; }, true},
    {"Gaussian jitter (10 %)",
     [](keying::KeyingStyle& s) {
         s.jitter = 0;
         s.spread = 0.10;
     }},
    {"Gaussian jitter (15 %)",
     [](keying::KeyingStyle& s) {
         s.jitter = 0;
         s.spread = 0.15;
     }},
    {"uniform jitter (25 %)", [](keying::KeyingStyle& s) { s.jitter = 0.25; }},
    {"speeding up by half after five groups",
     [](keying::KeyingStyle& s) {
         s.laterWpm = 1.5 * s.wpm;
         s.laterFromWord = 5;
     }},
    {"slowing down by a third after five groups",
     [](keying::KeyingStyle& s) {
         s.laterWpm = s.wpm / 1.5;
         s.laterFromWord = 5;
     }},
    {"auto-repeat splits (a third of the marks)", [](keying::KeyingStyle& s) { s.splitShare = 1.0 / 3; }},
    {"bouncing contacts (half of the moves)", [](keying::KeyingStyle& s) { s.bounceShare = 0.5; }},
};

// Over `keyings` keyings of `groups` groups each: the characters read right per hundred sent, or with `strict` the
// copy check's accuracy, in which a character read that was never sent (a word broken in two) counts against it too.
double readRight(int wpm, std::uint32_t seed, int keyings, int groups,
                 const std::function<keying::KeyingStyle()>& style, std::optional<double> startDotMs, bool strict) {
    drills::CustomDrill drill;
    drill.characters = drills::kochLessonSet(drills::lastLesson());
    std::mt19937 random(seed);
    std::size_t right = 0;
    std::size_t sent = 0;
    for (int i = 0; i < keyings; ++i) {
        const toolkit::CodeText text = drills::drillGroups(drill, groups, random);
        keying::KeyingStyle keyed = style();
        keyed.wpm = wpm;
        keyed.seed = static_cast<std::uint32_t>(random());
        const auto presses = keying::keyPatterns(keying::patternsOf(toolkit::unicodeFromCodes(text)), keyed);
        keying::Decoder decoder = startDotMs ? keying::Decoder(*startDotMs) : keying::Decoder();
        keying::replay(decoder, presses, presses.back().up + 60'000);
        keying::DecodedText decoded;
        decoded.apply(decoder.takeEvents());
        const trainer::CopyCheck check = trainer::checkCopy(text, decoded.text());
        if (strict) {
            right += check.charactersSent - std::min(check.editDistance, check.charactersSent);
        } else {
            for (const auto& pair : check.alignment) right += pair.mark == trainer::Mark::Correct ? 1 : 0;
        }
        sent += check.charactersSent;
    }
    return 100.0 * static_cast<double>(right) / static_cast<double>(sent);
}

}  // namespace

int main() {
    for (const int wpm : {5, 10, 15, 20, 25, 30, 35, 40}) {
        for (const int jitter : {0, 5, 10, 15, 20, 25, 30}) {
            const double right = readRight(
                wpm, static_cast<std::uint32_t>(1000 * wpm + jitter), kKeyingsACell, kGroupsAKeying,
                [&] { return keying::KeyingStyle{.jitter = jitter / 100.0}; }, std::nullopt, false);
            std::printf("keying_%d_%d=%.2f\n", wpm, jitter, right);
        }
    }
    std::string names;
    for (const Hand& hand : kHands) {
        if (!names.empty()) names += ',';
        names += hand.name;
    }
    std::printf("keying_hands=%s\n", names.c_str());
    for (std::size_t i = 0; i < std::size(kHands); ++i) {
        const Hand& hand = kHands[i];
        for (const int wpm : {5, 10, 20, 30, 40}) {
            const auto style = [&] {
                keying::KeyingStyle s{.jitter = 0.05};
                s.wpm = wpm;
                hand.shape(s);
                return s;
            };
            const int keyings = hand.groupAKeying ? kKeyingsAHandsCell * kGroupsAKeying : kKeyingsAHandsCell;
            const int groups = hand.groupAKeying ? 1 : kGroupsAKeying;
            const double right = readRight(wpm, static_cast<std::uint32_t>(7000 + 100 * i + wpm), keyings, groups,
                                           style, keying::dotMsAt(wpm), true);
            std::printf("keying_hand_%zu_%d=%.2f\n", i, wpm, right);
        }
    }
    return 0;
}
