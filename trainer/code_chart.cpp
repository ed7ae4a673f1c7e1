/*
 * Builds the chart's rows and the rules for other characters afresh on each call, keeping no state
 * between calls. Rows come from the engine's pattern table, and each pattern goes through the
 * flash timing and through a comparison with a second, standard table that can only add a note.
 * Rules start from example characters, whose kind decides the wording and the flashes. Texts are
 * translated while building, so a chart keeps its old wording after a language change until it is
 * built again.
 */
#include "trainer/code_chart.h"

#include <algorithm>
#include <array>

#include "toolkit/translation.h"
#include "toolkit/utf8.h"

namespace trainer {

namespace {

// Characters are Unicode here while the engine's table is keyed by toolkit codes, so a code goes
// through unicodeFromCode before it is looked up.
struct StandardEntry {
    char32_t character;
    std::string_view pattern;
};

// Standard Morse as ITU-R M.1677-1 gives it, with the usual extensions for "$", "_" and the Nordic and accented
// letters. It only names where the lamp differs: what the lamp sends is the engine's table alone. Where two
// characters share a pattern, the first listed names it.
constexpr std::array<StandardEntry, 60> kStandardMorse = {{
    {U'a', ".-"},     {U'b', "-..."},    {U'c', "-.-."},   {U'd', "-.."},    {U'e', "."},       {U'f', "..-."},
    {U'g', "--."},    {U'h', "...."},    {U'i', ".."},     {U'j', ".---"},   {U'k', "-.-"},     {U'l', ".-.."},
    {U'm', "--"},     {U'n', "-."},      {U'o', "---"},    {U'p', ".--."},   {U'q', "--.-"},    {U'r', ".-."},
    {U's', "..."},    {U't', "-"},       {U'u', "..-"},    {U'v', "...-"},   {U'w', ".--"},     {U'x', "-..-"},
    {U'y', "-.--"},   {U'z', "--.."},    {U'1', ".----"},  {U'2', "..---"},  {U'3', "...--"},   {U'4', "....-"},
    {U'5', "....."},  {U'6', "-...."},   {U'7', "--..."},  {U'8', "---.."},  {U'9', "----."},   {U'0', "-----"},
    {U'.', ".-.-.-"}, {U',', "--..--"},  {U':', "---..."}, {U'?', "..--.."}, {U'\'', ".----."}, {U'-', "-....-"},
    {U'/', "-..-."},  {U'(', "-.--."},   {U')', "-.--.-"}, {U'"', ".-..-."}, {U'=', "-...-"},   {U'+', ".-.-."},
    {U'@', ".--.-."}, {U'$', "...-..-"}, {U'_', "..--.-"}, {U'ä', ".-.-"},   {U'æ', ".-.-"},    {U'å', ".--.-"},
    {U'ö', "---."},   {U'ø', "---."},    {U'ñ', "--.--"},  {U'ü', "..--"},   {U'é', "..-.."},   {U'×', "-..-"},
}};

// A text of the chart in the language installed, as the chart keeps its texts.
std::u32string chartText(const std::string& utf8) { return toolkit::unicodeFromCodes(toolkit::codesFromUtf8(utf8)); }

const StandardEntry* standardOf(char32_t character) {
    const auto it = std::find_if(kStandardMorse.begin(), kStandardMorse.end(),
                                 [&](const StandardEntry& e) { return e.character == character; });
    return it == kStandardMorse.end() ? nullptr : &*it;
}

// The first match wins, so ".-.-" gives ä, not æ, and "-..-" gives x, not ×.
const StandardEntry* standardWithPattern(std::string_view pattern) {
    const auto it = std::find_if(kStandardMorse.begin(), kStandardMorse.end(),
                                 [&](const StandardEntry& e) { return e.pattern == pattern; });
    return it == kStandardMorse.end() ? nullptr : &*it;
}

// Empty when standard Morse sends `character` with `pattern`; otherwise which character standard Morse would read.
std::u32string noteOn(char32_t character, std::string_view pattern) {
    const StandardEntry* standard = standardOf(character);
    if (standard && standard->pattern == pattern) return {};
    // Reached both by a character standard Morse sends otherwise and by one its table does not
    // list. A "+" sent as "-...-" would be noted as "sent as =".
    const StandardEntry* readAs = standardWithPattern(pattern);
    if (!readAs) return chartText(toolkit::translated("trainer", "not standard Morse"));
    return chartText(toolkit::filled(toolkit::translated("trainer", "sent as %1"),
                                     {toolkit::utf8FromUnicode(std::u32string(1, readAs->character))}));
}

// Punctuation takes whatever the ranges above leave, including codes from 0x80 to 0xBF such as
// 132. The letter range expects small letters.
ChartSection sectionOf(toolkit::Code code) {
    if (code >= 'a' && code <= 'z') return ChartSection::Letters;
    if (code >= '0' && code <= '9') return ChartSection::Digits;
    if (code >= 0xC0) return ChartSection::AccentedLetters;
    return ChartSection::Punctuation;
}

std::u32string nameOf(toolkit::Code code) {
    switch (code) {
        case ' ':
            return chartText(toolkit::translated("trainer", "space"));
        case toolkit::kLineFeed:
            return chartText(toolkit::translated("trainer", "line break"));
        case '\t':
            return chartText(toolkit::translated("trainer", "tab"));
        default:
            return std::u32string(1, toolkit::unicodeFromCode(code));
    }
}

std::u32string saysFor(engine::CodeKind kind) {
    switch (kind) {
        case engine::CodeKind::WordSpace:
            return chartText(toolkit::translated("trainer", "a pause between words, no flash"));
        case engine::CodeKind::Letter:
            return chartText(toolkit::translated("trainer", "a capital is sent as its small letter"));
        case engine::CodeKind::Unmapped:
            return chartText(toolkit::translated("trainer", "any other character: one long flash, twice a dash"));
        case engine::CodeKind::Halt:
            return chartText(toolkit::translated("trainer", "sending halts there"));
    }
    return {};
}

// An empty view stands both for a code the table lacks and for one listed without a pattern;
// flashesOf turns either into no flashes.
std::string_view patternOf(toolkit::Code code) {
    const auto it = std::find_if(engine::kPatterns.begin(), engine::kPatterns.end(),
                                 [&](const engine::PatternEntry& e) { return e.code == code; });
    return it == engine::kPatterns.end() ? std::string_view() : it->pattern;
}

// `examples` must hold at least one character, because the first is read unchecked, and all must
// be of one kind, because the first decides kind, wording and flashes for the whole rule.
ChartRule ruleFor(toolkit::CodeText examples) {
    ChartRule rule;
    rule.kind = engine::kindOf(examples.front());
    for (const toolkit::Code code : examples) {
        if (!rule.shown.empty()) rule.shown += U"  ";
        rule.shown += nameOf(code);
    }
    // The pattern is looked up by small letter, so "A" is lowered first and gets the flashes of
    // "a".
    if (rule.kind == engine::CodeKind::Letter) rule.flashes = flashesOf(patternOf(toolkit::lowerCode(examples[0])));
    if (rule.kind == engine::CodeKind::Unmapped) rule.flashes = unmappedFlash();
    rule.says = saysFor(rule.kind);
    rule.examples = std::move(examples);
    return rule;
}

}  // namespace

std::vector<ChartFlash> flashesOf(std::string_view pattern, int longFactor) {
    std::vector<ChartFlash> flashes;
    int at = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // `at` is the end of the previous flash here, so only the gap is added. With the default
        // factor ".--" gives {0, 2}, {4, 6} and {11, 6}: a change of element waits 2 units, a
        // repeat 1.
        if (i > 0) at += pattern[i] == pattern[i - 1] ? 1 : 2;
        const int length = pattern[i] == '-' ? 2 * longFactor : 2;
        flashes.push_back({at, length});
        at += length;
    }
    return flashes;
}

std::vector<ChartFlash> unmappedFlash() { return {{0, 12}}; }

std::vector<ChartRow> codeChart() {
    std::vector<ChartRow> rows;
    // One pass over the table per section groups the rows and leaves table order untouched within
    // a group. This list also sets the order of the sections, and a section missing from it would
    // lose its rows.
    for (const ChartSection section :
         {ChartSection::Letters, ChartSection::Digits, ChartSection::Punctuation, ChartSection::AccentedLetters}) {
        for (const engine::PatternEntry& entry : engine::kPatterns) {
            if (entry.pattern.empty() || sectionOf(entry.code) != section) continue;
            const char32_t character = toolkit::unicodeFromCode(entry.code);
            rows.push_back({entry.code, std::u32string(1, character), entry.pattern, flashesOf(entry.pattern), section,
                            noteOn(character, entry.pattern)});
        }
    }
    return rows;
}

// Each call passes examples of one kind, as ruleFor needs; an example of another kind would still
// be shown under the first one's rule.
std::vector<ChartRule> chartRules() {
    return {
        ruleFor(U"A"),
        ruleFor(U" "),
        ruleFor(toolkit::codesFromUnicode(U"é#&*%")),
        ruleFor({U'!', toolkit::kLineFeed, U'\t'}),
    };
}

}  // namespace trainer
