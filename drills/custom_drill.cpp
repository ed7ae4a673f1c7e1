/*
 * Builds practice texts for Morse learners, either from a prefix of one fixed character order or
 * from a chosen set of characters. Lessons are prefix lengths: lesson n is the first n + 1
 * characters, and the lookup back from a set relies on the same rule. Random drills draw weighted
 * characters into space-terminated groups until a count or a sending time is reached. A drill in
 * minutes first checks the timing, then hands the duration version a cached time per character.
 */
#include "drills/custom_drill.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/programmes.h"
#include "engine/speed.h"

namespace drills {

// The usual Koch order of letters, digits and punctuation, then the rest of the trainer's punctuation ("(" is left
// out: it is sent as ")").
const std::u32string_view kKochOrder = U"kmuresnaptlwi.jz=foy,vg5/q92h38b?47c1d60x+)\"':-_@$";

int lastLesson() { return static_cast<int>(kKochOrder.size()) - 1; }

toolkit::CodeText kochLessonSet(int lesson) {
    const int clamped = std::clamp(lesson, kFirstLesson, lastLesson());
    return toolkit::CodeText(kKochOrder.substr(0, static_cast<std::size_t>(clamped) + 1));
}

// Lesson 1 returns its whole set, "km"; lesson 3 has the set "kmur" and returns only "r".
toolkit::CodeText newCharacters(int lesson) {
    const toolkit::CodeText set = kochLessonSet(lesson);
    return set.size() <= 2 ? set : set.substr(set.size() - 1);
}

toolkit::CodeText introductionText(int lesson, int times) {
    toolkit::CodeText text;
    for (const toolkit::Code c : newCharacters(lesson)) {
        for (int i = 0; i < times; ++i) {
            text.push_back(c);
            text.push_back(' ');
        }
    }
    return text;
}

// Order matters: "km" gives 1, but "mk" gives nothing. The lower size bound keeps an empty set
// from matching as lesson -1.
std::optional<int> lessonOf(const toolkit::CodeText& set) {
    if (set.size() < 2 || set.size() > kKochOrder.size()) return std::nullopt;
    if (kKochOrder.substr(0, set.size()) != set) return std::nullopt;
    return static_cast<int>(set.size()) - 1;
}

namespace {

// Draws characters of the drill, weak ones `weakWeight` times as likely as the others.
class CharacterDraw {
public:
    explicit CharacterDraw(const CustomDrill& drill) {
        for (toolkit::Code c : drill.characters) {
            // A repeated character is skipped, so it keeps a single entry and a single weight.
            if (std::find(m_characters.begin(), m_characters.end(), c) != m_characters.end()) continue;
            const bool weak = drill.weakCharacters.find(c) != toolkit::CodeText::npos;
            m_characters.push_back(c);
            // With characters "kmu", weak "m" and weight 3, the weights are 1, 3, 1 and "m" comes
            // up three times in five.
            m_weights.push_back(weak ? std::max(drill.weakWeight, 2.0) : 1.0);
        }
    }
    bool empty() const { return m_characters.empty(); }
    // Needs at least one character, so callers test empty() before drawing.
    toolkit::Code operator()(std::mt19937& random) {
        std::discrete_distribution<std::size_t> pick(m_weights.begin(), m_weights.end());
        return m_characters[pick(random)];
    }

private:
    // Parallel to m_weights: the index drawn from the weights picks the character here.
    toolkit::CodeText m_characters;
    std::vector<double> m_weights;
};

toolkit::CodeText oneGroup(CharacterDraw& draw, int length, std::mt19937& random) {
    toolkit::CodeText group;
    for (int i = 0; i < length; ++i) group.push_back(draw(random));
    group.push_back(' ');
    return group;
}

}  // namespace

toolkit::CodeText drillGroups(const CustomDrill& drill, int count, std::mt19937& random) {
    CharacterDraw draw(drill);
    toolkit::CodeText text;
    if (draw.empty()) return text;
    const int length = std::clamp(drill.groupLength, kMinGroupLength, kMaxGroupLength);
    for (int i = 0; i < count; ++i) text += oneGroup(draw, length, random);
    return text;
}

toolkit::CodeText drillForDuration(const CustomDrill& drill, std::int64_t milliseconds,
                                   const std::function<std::int64_t(toolkit::Code)>& characterTime,
                                   std::mt19937& random) {
    CharacterDraw draw(drill);
    toolkit::CodeText text;
    if (draw.empty()) return text;
    const int length = std::clamp(drill.groupLength, kMinGroupLength, kMaxGroupLength);
    std::int64_t total = 0;
    while (total < milliseconds) {
        const toolkit::CodeText group = oneGroup(draw, length, random);
        // Counting at least 1 ms per character makes the loop end even when characterTime returns
        // 0 or less. Only whole groups are added, so the text can overshoot: at 600 ms a group,
        // 1000 ms takes two.
        for (toolkit::Code c : group) total += std::max<std::int64_t>(characterTime(c), 1);
        text += group;
    }
    return text;
}

toolkit::CodeText drillableCharacters(std::u32string_view codes) {
    toolkit::CodeText picked;
    // Lowercasing comes before the duplicate test, so "Aa" yields one "a".
    for (const toolkit::Code c : toolkit::lowerText(codes)) {
        if (engine::kindOf(c) == engine::CodeKind::Letter && picked.find(c) == toolkit::CodeText::npos) {
            picked.push_back(c);
        }
    }
    return picked;
}

std::optional<toolkit::CodeText> drillForMinutes(const CustomDrill& drill, int minutes,
                                                 const engine::FlashTiming& timing, bool longIsFourShort,
                                                 std::mt19937& random) {
    // Without this test, characters with no sending time would count as 1 ms each and the text
    // would swell to about 60,000 characters a minute.
    if (!engine::measureSpeed(timing, longIsFourShort)) return std::nullopt;
    std::map<toolkit::Code, std::int64_t> perCharacter;
    auto characterTime = [&](toolkit::Code code) {
        auto [it, added] = perCharacter.try_emplace(code, 0);
        // Computed only on a character's first appearance; later ones reuse the stored time.
        if (added) it->second = engine::sendingTime({code}, timing, longIsFourShort).value_or(0);
        return it->second;
    };
    return drillForDuration(drill, std::int64_t{minutes} * 60'000, characterTime, random);
}

}  // namespace drills
