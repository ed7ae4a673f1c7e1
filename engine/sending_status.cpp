#include "engine/sending_status.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

bool isLineBreak(toolkit::Code c) { return c == toolkit::kCarriageReturn || c == toolkit::kLineFeed; }

// "line 2, character 7" for the 1-based `position`; a line break counts as the end of its line.
std::string placeOf(const toolkit::CodeText& text, std::int32_t position) {
    const auto index = static_cast<std::size_t>(position - 1);
    const auto before = text.begin() + static_cast<std::ptrdiff_t>(std::min(index, text.size()));
    const auto line = std::count(text.begin(), before, toolkit::kLineFeed) + 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (text[i] == toolkit::kLineFeed) lineStart = i + 1;
    }
    return "line " + std::to_string(line) + ", character " + std::to_string(index - lineStart + 1);
}

std::string lineOf(const toolkit::CodeText& text, std::int32_t position) {
    const auto index = std::min(static_cast<std::size_t>(position - 1), text.size());
    return std::to_string(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(index), toolkit::kLineFeed) + 1);
}

bool onlyLineBreaksFrom(const toolkit::CodeText& text, std::size_t index) {
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(index, text.size())), text.end(),
                       isLineBreak);
}

}  // namespace

bool haltsSending(toolkit::Code code) { return code <= 33 && code != ' '; }

std::string sendingStatus(const toolkit::CodeText& text, std::int32_t position, toolkit::Code code) {
    const auto length = static_cast<std::int32_t>(text.size());
    if (!haltsSending(code)) {
        const auto percent = length > 0 ? static_cast<long long>(position) * 100 / length : 100;
        return "Sending character " + std::to_string(position) + " of " + std::to_string(length) + " (" +
               std::to_string(percent) + " %)";
    }
    if (position <= 0 || position > length ||
        (isLineBreak(code) && onlyLineBreaksFrom(text, static_cast<std::size_t>(position)))) {
        return "Finished: the whole text was sent; press Stop to send again";
    }
    if (isLineBreak(code)) {
        return "Halted at a line break (line " + lineOf(text, position) + "): press Stop, join the lines, then Start";
    }
    const std::string what = code == '!' ? "\"!\"" : code == '\t' ? "a tab" : "a control character";
    return "Halted at " + what + " (" + placeOf(text, position) + "): press Stop, remove it, then Start";
}

std::optional<std::string> nothingSentReason(std::int32_t unitTime, std::uint32_t characterInterval) {
    if (unitTime <= 0) return "Speed 0: nothing is sent";
    if (characterInterval == 0) return "Space 0: nothing is sent";
    if (characterInterval > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return "Space below 0: nothing is sent";
    }
    return std::nullopt;
}

std::string speedStatus(const std::optional<SpeedFigures>& figures) {
    if (!figures) return "no speed: nothing is sent";
    char text[96];
    std::snprintf(text, sizeof text, "%.1f WPM effective, %.1f WPM character (PARIS)", figures->effectiveWordsPerMinute,
                  figures->characterWordsPerMinute);
    return text;
}

}  // namespace engine
