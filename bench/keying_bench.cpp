// The keying decoder's accuracy over keyings made to order: for each speed and jitter, groups of every character of
// the Koch order keyed in standard timing, each keying read by a fresh decoder from its 12 WPM prior.
//
//   keying_bench    prints keying_<wpm>_<jitter>=PERCENT for each cell of the table: the characters read right
//                   (word breaks included) per hundred sent, aligned as the copy check aligns a copy
#include <cstdio>
#include <random>

#include "drills/custom_drill.h"
#include "keying/decoded_text.h"
#include "keying/synthetic.h"
#include "trainer/copy_check.h"

namespace {

constexpr int kKeyingsACell = 20;
constexpr int kGroupsAKeying = 10;

}  // namespace

int main() {
    drills::CustomDrill drill;
    drill.characters = drills::kochLessonSet(drills::lastLesson());
    for (const int wpm : {5, 10, 15, 20, 25, 30, 35, 40}) {
        for (const int jitter : {0, 5, 10, 15, 20, 25, 30}) {
            std::mt19937 random(static_cast<std::uint32_t>(1000 * wpm + jitter));
            std::size_t right = 0;
            std::size_t sent = 0;
            for (int i = 0; i < kKeyingsACell; ++i) {
                const toolkit::CodeText text = drills::drillGroups(drill, kGroupsAKeying, random);
                const keying::KeyingStyle style{
                    .wpm = double(wpm), .jitter = jitter / 100.0, .seed = static_cast<std::uint32_t>(random())};
                const auto presses = keying::keyPatterns(keying::patternsOf(toolkit::unicodeFromCodes(text)), style);
                keying::Decoder decoder;
                keying::replay(decoder, presses, presses.back().up + 60'000);
                keying::DecodedText decoded;
                decoded.apply(decoder.takeEvents());
                const trainer::CopyCheck check = trainer::checkCopy(text, decoded.text());
                for (const auto& pair : check.alignment) right += pair.mark == trainer::Mark::Correct ? 1 : 0;
                sent += check.charactersSent;
            }
            std::printf("keying_%d_%d=%.2f\n", wpm, jitter, 100.0 * static_cast<double>(right) / sent);
        }
    }
    return 0;
}
