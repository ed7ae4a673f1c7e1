// Every character of the table, sent and read back from its recorded flashes.
#include <gtest/gtest.h>

#include <map>

#include "engine/programmes.h"
#include "support/recording_host.h"

namespace {

using testing_support::EngineFixture;
using toolkit::Millis;

// The trainer's code, written out independently of the engine's table.
const std::map<toolkit::Code, std::string> kExpected = {
    {'"', ".-..-."}, {'$', "...-..-"}, {'\'', ".----."}, {'(', "-.--.-"}, {')', "-.--.-"}, {'+', ".-.-."},
    {',', "--..--"}, {'-', "-....-"},  {'.', ".-.-.-"},  {'/', "-..-."},  {'0', "-----"},  {'1', ".----"},
    {'2', "..---"},  {'3', "...--"},   {'4', "....-"},   {'5', "....."},  {'6', "-...."},  {'7', "--..."},
    {'8', "---.."},  {'9', "----."},   {':', "---..."},  {'=', "-...-"},  {'?', "..--.."}, {'@', ".--.-."},
    {'_', "..--.-"}, {'a', ".-"},      {'b', "-..."},    {'c', "-.-."},   {'d', "-.."},    {'e', "."},
    {'f', "..-."},   {'g', "--."},     {'h', "...."},    {'i', ".."},     {'j', ".---"},   {'k', "-.-"},
    {'l', ".-.."},   {'m', "--"},      {'n', "-."},      {'o', "---"},    {'p', ".--."},   {'q', "--.-"},
    {'r', ".-."},    {'s', "..."},     {'t', "-"},       {'u', "..-"},    {'v', "...-"},   {'w', ".--"},
    {'x', "-..-"},   {'y', "-.--"},    {'z', "--.."},    {132, ".-.-"},   {228, ".-.-"},   {229, ".--.-"},
    {230, ".-.-"},   {241, "--.--"},   {246, "---."},    {248, "---."},   {252, "..-"},
};

// Sends the character followed by "e" and reads its flashes back, checking every gap on the way.
std::string sendAndRead(toolkit::Code code, int longFactor) {
    constexpr Millis u = 10;
    constexpr Millis k = 70;
    EngineFixture f;
    f.host.longIsFour = longFactor == 4;
    f.host.memo = {code, 'e'};
    f.start(u, k);
    f.runUntilHalt();
    auto flashes = f.host.flashes();
    if (flashes.size() < 2) return "too few flashes";
    const auto last = flashes.back();
    flashes.pop_back();

    std::string pattern;
    if (flashes.front().on != k + u) return "first flash not u after the character timer";
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        const Millis lit = flashes[i].off - flashes[i].on;
        const char element = lit == 2 * u ? '.' : lit == 2 * longFactor * u ? '-' : '?';
        if (i > 0) {
            // a gap of u continues a run of equal elements, a gap of 2u starts the next run
            const Millis gap = flashes[i].on - flashes[i - 1].off;
            const bool sameRun = element == pattern.back();
            if (gap != (sameRun ? u : 2 * u)) return pattern + " then a wrong gap of " + std::to_string(gap);
        }
        pattern += element;
    }
    // the last group ends in slot 5: dark u, character timer, then u before the next character's flash
    if (last.on - flashes.back().off != k + 2 * u) return pattern + " then a wrong character gap";
    return pattern;
}

TEST(ProgrammeTable, EveryEntryReadsBackFromItsFlashes) {
    for (int longFactor : {3, 4}) {
        for (const auto& [code, pattern] : kExpected) {
            SCOPED_TRACE("code " + std::to_string(code) + " L " + std::to_string(longFactor));
            EXPECT_EQ(sendAndRead(code, longFactor), pattern);
        }
    }
}

TEST(ProgrammeTable, NoOtherByteHasAProgramme) {
    for (toolkit::Code code = 0; code < 256; ++code) {
        const bool listed = kExpected.count(code) > 0 || code == ' ';
        EXPECT_EQ(engine::programmeFor(code).has_value(), listed) << "code " << static_cast<unsigned>(code);
    }
    EXPECT_FALSE(engine::programmeFor(0x2192).has_value());
}

}  // namespace

namespace {

// The one rule the engine sends by, and the status bar, the copy check and the drill builder read.
TEST(CodeKinds, EachCodeIsAWordSpaceALetterTheUnmappedFlashOrAHalt) {
    using engine::CodeKind;
    const std::vector<std::pair<toolkit::Code, CodeKind>> cases = {
        {U' ', CodeKind::WordSpace}, {U'a', CodeKind::Letter},  {U'A', CodeKind::Letter}, {U'0', CodeKind::Letter},
        {U'?', CodeKind::Letter},    {228, CodeKind::Letter},   {132, CodeKind::Letter},  {U'#', CodeKind::Unmapped},
        {U'%', CodeKind::Unmapped},  {300, CodeKind::Unmapped}, {U'!', CodeKind::Halt},   {U'\r', CodeKind::Halt},
        {U'\n', CodeKind::Halt},     {U'\t', CodeKind::Halt},   {0, CodeKind::Halt},
    };
    for (const auto& [code, kind] : cases) {
        EXPECT_EQ(engine::kindOf(code), kind) << "code " << static_cast<std::uint32_t>(code);
    }
}

}  // namespace
