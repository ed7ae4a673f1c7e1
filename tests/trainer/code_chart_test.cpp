// The code chart against the engine: each row and each rule, sent on the virtual clock, lights what the chart draws.
#include "trainer/code_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/recording_host.h"
#include "toolkit/translation.h"

namespace {

using trainer::ChartFlash;
using trainer::ChartSection;

constexpr toolkit::Millis kUnit = 10;

struct Sent {
    std::vector<ChartFlash> flashes;  // in units, from the first flash lit
    std::int32_t taken = 0;           // characters the engine took before it halted
};

Sent send(const toolkit::CodeText& memo, int longFactor = 3) {
    testing_support::EngineFixture f;
    f.host.memo = memo;
    f.host.longIsFour = longFactor == 4;
    f.start(kUnit, 70);
    f.runUntilHalt();
    Sent sent;
    sent.taken = f.engine.position();
    for (const testing_support::Flash& flash : f.host.flashes()) {
        const toolkit::Millis first = f.host.flashes().front().on;
        sent.flashes.push_back({int((flash.on - first) / kUnit), int((flash.off - flash.on) / kUnit)});
        EXPECT_EQ((flash.on - first) % kUnit, 0);
        EXPECT_EQ((flash.off - flash.on) % kUnit, 0);
    }
    return sent;
}

TEST(CodeChart, EachRowSentByTheEngineLightsTheFlashesDrawn) {
    for (const trainer::ChartRow& row : trainer::codeChart()) {
        SCOPED_TRACE("code " + std::to_string(row.code) + " " + std::string(row.pattern));
        EXPECT_EQ(send({row.code}).flashes, row.flashes);
        EXPECT_EQ(send({row.code}, 4).flashes, trainer::flashesOf(row.pattern, 4));
        EXPECT_EQ(row.character, std::u32string(1, toolkit::unicodeFromCode(row.code)));
    }
}

TEST(CodeChart, DrawsDotsDashesAndTheirGapsAsTheLampSendsThem) {
    // A dot is lit 2 units, a dash 6 (8 with Long = 4 x short); a run's flashes are 1 unit apart, runs 2.
    EXPECT_EQ(trainer::flashesOf("..-"), (std::vector<ChartFlash>{{0, 2}, {3, 2}, {7, 6}}));
    EXPECT_EQ(trainer::flashesOf("-.", 4), (std::vector<ChartFlash>{{0, 8}, {10, 2}}));
}

TEST(CodeChart, HasOneRowForEveryCharacterWithAPatternOfItsOwn) {
    std::set<toolkit::Code> listed;
    for (const trainer::ChartRow& row : trainer::codeChart()) {
        EXPECT_TRUE(listed.insert(row.code).second) << "listed twice: " << std::uint32_t(row.code);
    }
    for (toolkit::Code code = 0; code < 256; ++code) {
        const bool flashesAPattern = engine::kindOf(code) == engine::CodeKind::Letter;
        EXPECT_EQ(listed.count(code) == 1, flashesAPattern && toolkit::lowerCode(code) == code)
            << "code " << std::uint32_t(code);
    }

    const std::vector<std::pair<toolkit::Code, ChartSection>> sections = {
        {'a', ChartSection::Letters},     {'z', ChartSection::Letters},         {'0', ChartSection::Digits},
        {'9', ChartSection::Digits},      {'(', ChartSection::Punctuation},     {132, ChartSection::Punctuation},
        {'_', ChartSection::Punctuation}, {229, ChartSection::AccentedLetters}, {252, ChartSection::AccentedLetters},
    };
    std::map<toolkit::Code, ChartSection> sectionOf;
    for (const trainer::ChartRow& row : trainer::codeChart()) sectionOf[row.code] = row.section;
    for (const auto& [code, section] : sections)
        EXPECT_EQ(sectionOf.at(code), section) << "code " << std::uint32_t(code);
}

TEST(CodeChart, NotesMarkExactlyWhereTheLampDiffersFromStandardMorse) {
    std::map<toolkit::Code, std::u32string> notes;
    for (const trainer::ChartRow& row : trainer::codeChart()) {
        if (!row.note.empty()) notes[row.code] = row.note;
    }
    const std::map<toolkit::Code, std::u32string> expected = {
        {'(', U"sent as )"},  // standard "(" is -.--.
        {132, U"sent as ä"},  // the low double quote "„"
        {252, U"sent as u"},  // standard "ü" is ..--
    };
    EXPECT_EQ(notes, expected);
}

TEST(CodeChart, EachRuleSaysWhatTheEngineDoesWithItsExamples) {
    std::set<engine::CodeKind> kinds;
    for (const trainer::ChartRule& rule : trainer::chartRules()) {
        kinds.insert(rule.kind);
        EXPECT_FALSE(rule.says.empty());
        for (const toolkit::Code example : rule.examples) {
            SCOPED_TRACE("example " + std::to_string(example));
            EXPECT_EQ(engine::kindOf(example), rule.kind);
            // The example, then an "e" that shows whether sending went on after it.
            const Sent sent = send({example, 'e'});
            if (rule.kind == engine::CodeKind::Halt) {
                EXPECT_TRUE(sent.flashes.empty());
                EXPECT_EQ(sent.taken, 1);  // halted on the example: the "e" is never taken
                continue;
            }
            ASSERT_EQ(sent.flashes.size(), rule.flashes.size() + 1);
            EXPECT_EQ(std::vector<ChartFlash>(sent.flashes.begin(), sent.flashes.end() - 1), rule.flashes);
            EXPECT_EQ(sent.flashes.back().length, 2);  // the "e"
        }
    }
    EXPECT_EQ(kinds.size(), 4u);  // capitals, the space, the unmapped flash and the halt
}

// The notes, names and rules in the language installed, looked up in the trainer's context and decoded from UTF-8;
// the characters and patterns stay as they are.
TEST(CodeChart, SpeaksTheLanguageInstalled) {
    const std::map<std::string, std::string> german = {
        {"trainer|sent as %1", "als \u201e%1\u201c gesendet"},
        {"trainer|space", "Leerzeichen"},
        {"trainer|a pause between words, no flash", "eine Wortpause, kein Lichtblitz"},
    };
    toolkit::installTranslation(
        [&](const char* context, const char* source) {
            const auto it = german.find(std::string(context) + "|" + source);
            return it == german.end() ? std::string(source) : it->second;
        },
        ",");
    std::map<toolkit::Code, std::u32string> notes;
    for (const trainer::ChartRow& row : trainer::codeChart()) {
        if (!row.note.empty()) notes[row.code] = row.note;
    }
    const std::vector<trainer::ChartRule> rules = trainer::chartRules();
    toolkit::removeTranslation();

    EXPECT_EQ(notes.at('('), U"als \u201e)\u201c gesendet");
    EXPECT_EQ(notes.at(252), U"als \u201eu\u201c gesendet");
    EXPECT_EQ(notes.at(132), U"als \u201e\u00e4\u201c gesendet");
    const auto space = std::find_if(rules.begin(), rules.end(),
                                    [](const trainer::ChartRule& r) { return r.kind == engine::CodeKind::WordSpace; });
    ASSERT_NE(space, rules.end());
    EXPECT_EQ(space->shown, U"Leerzeichen");
    EXPECT_EQ(space->says, U"eine Wortpause, kein Lichtblitz");
}

}  // namespace
