/*
 * Each pattern is split into runs of equal elements once, on the first lookup, and kept in a table
 * indexed by code; later lookups only copy an entry. Sorting a code into its kind rests on the
 * same table, after lowercasing, so a pattern added to the list changes both answers.
 */
#include "engine/programmes.h"

namespace engine {

// The left parenthesis shares the pattern of the right one, and "ü" is sent as "u"; 132 and 228 are both "ä"
// (docs/behaviour.md).
const std::array<PatternEntry, 60> kPatterns = {{
    {32, ""},       {34, ".-..-."}, {36, "...-..-"}, {39, ".----."}, {40, "-.--.-"}, {41, "-.--.-"}, {43, ".-.-."},
    {44, "--..--"}, {45, "-....-"}, {46, ".-.-.-"},  {47, "-..-."},  {48, "-----"},  {49, ".----"},  {50, "..---"},
    {51, "...--"},  {52, "....-"},  {53, "....."},   {54, "-...."},  {55, "--..."},  {56, "---.."},  {57, "----."},
    {58, "---..."}, {61, "-...-"},  {63, "..--.."},  {64, ".--.-."}, {95, "..--.-"}, {97, ".-"},     {98, "-..."},
    {99, "-.-."},   {100, "-.."},   {101, "."},      {102, "..-."},  {103, "--."},   {104, "...."},  {105, ".."},
    {106, ".---"},  {107, "-.-"},   {108, ".-.."},   {109, "--"},    {110, "-."},    {111, "---"},   {112, ".--."},
    {113, "--.-"},  {114, ".-."},   {115, "..."},    {116, "-"},     {117, "..-"},   {118, "...-"},  {119, ".--"},
    {120, "-..-"},  {121, "-.--"},  {122, "--.."},   {132, ".-.-"},  {228, ".-.-"},  {229, ".--.-"}, {230, ".-.-"},
    {241, "--.--"}, {246, "---."},  {248, "---."},   {252, "..-"},
}};

namespace {

Programme programmeOf(std::string_view pattern) {
    Programme programme;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isLong = pattern[i] == '-';
        // A group opens at the first element and wherever the element changes: "...-..-" gives 3
        // short, 1 long, 2 short, 1 long. A pattern may have at most six runs, the size of the
        // array; ".-.-.-" fills it.
        if (i == 0 || isLong != programme.groups[programme.size - 1].isLong) {
            programme.groups[programme.size++] = FlashGroup{isLong, 0};
        }
        ++programme.groups[programme.size - 1].count;
    }
    return programme;
}

struct Table {
    std::array<std::optional<Programme>, 256> byCode{};
    Table() {
        for (const auto& entry : kPatterns) byCode[entry.code] = programmeOf(entry.pattern);
    }
};

}  // namespace

std::optional<Programme> programmeFor(toolkit::Code code) {
    static const Table table;
    if (code >= table.byCode.size()) return std::nullopt;
    return table.byCode[code];
}

CodeKind kindOf(toolkit::Code code) {
    // The space must be tested first: its empty pattern still yields a programme, of size 0, which
    // the next test would take for a letter.
    if (code == ' ') return CodeKind::WordSpace;
    if (programmeFor(toolkit::lowerCode(code))) return CodeKind::Letter;
    // Without a pattern, "#" (35) is Unmapped and "!" (33) is Halt.
    return code > 33 ? CodeKind::Unmapped : CodeKind::Halt;
}

}  // namespace engine
