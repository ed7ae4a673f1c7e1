/*
 * Puts the state of sending into one translated sentence, from the code just taken and its
 * position, or from the timing and speed figures. haltsSending() divides the work: a code that is
 * sent gets a progress line, and one that halts gets its reason and its place in the text. The
 * functions keep no state, so a position must be counted in the same text that is passed with it.
 * The text is scanned only after a halt, which keeps the cost per sent character independent of
 * its length.
 */
#include "engine/sending_status.h"

#include <algorithm>
#include <cstdio>

#include "engine/programmes.h"
#include "toolkit/translation.h"

namespace engine {

namespace {

using toolkit::filled;
using toolkit::isLineBreak;
using toolkit::translatable;
using toolkit::translated;

// Where the 1-based `position` stands: its line (1-based) and its character within the line; a line break counts as
// the end of its line.
struct Place {
    std::ptrdiff_t line = 1;
    std::size_t character = 1;
};

Place placeOf(const toolkit::CodeText& text, std::int32_t position) {
    const auto index = std::min(static_cast<std::size_t>(position - 1), text.size());
    Place place;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == toolkit::kLineFeed) {
            ++place.line;
            lineStart = i + 1;
        }
    }
    place.character = index - lineStart + 1;
    return place;
}

bool onlyLineBreaksFrom(const toolkit::CodeText& text, std::size_t index) {
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(index, text.size())), text.end(),
                       isLineBreak);
}

}  // namespace

bool haltsSending(toolkit::Code code) { return kindOf(code) == CodeKind::Halt; }

std::string idleStatus() { return translated("engine", kIdleStatus); }

// Made at every character sent: one lookup and one fill.
std::string sendingStatus(const toolkit::CodeText& text, std::int32_t position, toolkit::Code code) {
    const auto length = static_cast<std::int32_t>(text.size());
    if (!haltsSending(code)) {
        // The product is formed in 64 bits because position x 100 could overflow 32 bits in a long
        // text. The division rounds down, so 1 of 3 gives 33, and 100 appears only at the last
        // character.
        const auto percent = length > 0 ? static_cast<long long>(position) * 100 / length : 100;
        return filled(translated("engine", "Sending character %1 of %2 (%3 %)"),
                      {std::to_string(position), std::to_string(length), std::to_string(percent)});
    }
    // The 1-based position is also the 0-based index of the code after it, so the scan starts just
    // past the break. Trailing line breaks thus count as finished, and a break with more text
    // behind it is a halt.
    if (position <= 0 || position > length ||
        (isLineBreak(code) && onlyLineBreaksFrom(text, static_cast<std::size_t>(position)))) {
        return translated("engine", "Finished: the whole text was sent; press Stop to send again");
    }
    if (isLineBreak(code)) {
        return filled(translated("engine", "Halted at a line break (line %1): press Stop, join the lines, then Start"),
                      {std::to_string(placeOf(text, position).line)});
    }
    const char* pattern = translatable(
        "engine", "Halted at a control character (line %1, character %2): press Stop, remove it, then Start");
    if (code == '!') {
        pattern = translatable("engine", "Halted at \"!\" (line %1, character %2): press Stop, remove it, then Start");
    } else if (code == '\t') {
        pattern = translatable("engine", "Halted at a tab (line %1, character %2): press Stop, remove it, then Start");
    }
    const Place place = placeOf(text, position);
    return filled(translated("engine", pattern), {std::to_string(place.line), std::to_string(place.character)});
}

std::optional<std::string> nothingSentReason(const FlashTiming& timing) {
    // The unit is examined before the interval, so when both stop sending, Speed is the one named.
    if (timing.sends()) return std::nullopt;
    // The fields' unit is the lead-in: 0, or above 2^31 - 1 ms for a unit below 0.
    if (!FlashTiming::ends(timing.leadIn)) return translated("engine", "Speed 0: nothing is sent");
    if (timing.characterInterval() == 0) return translated("engine", "Space 0: nothing is sent");
    return translated("engine", "Space below 0: nothing is sent");
}

std::optional<std::string> nothingSentReason(std::int32_t unitTime, std::uint32_t characterInterval) {
    return nothingSentReason(unitTiming(unitTime, characterInterval));
}

std::string speedStatus(const std::optional<SpeedFigures>& figures) {
    if (!figures) return translated("engine", "no speed: nothing is sent");
    char effective[48];
    char character[48];
    std::snprintf(effective, sizeof effective, "%.1f", figures->effectiveWordsPerMinute);
    std::snprintf(character, sizeof character, "%.1f", figures->characterWordsPerMinute);
    return filled(translated("engine", "%1 WPM effective, %2 WPM character (PARIS)"),
                  {toolkit::localDecimal(effective), toolkit::localDecimal(character)});
}

}  // namespace engine
