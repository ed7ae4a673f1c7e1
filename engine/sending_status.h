// What the control panel's status bar says about sending, in words a learner understands: how far sending has got,
// why it halted and what to do, and why a timing sends nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/flash_timing.h"
#include "engine/speed.h"
#include "toolkit/cp1252.h"
#include "toolkit/translation.h"

namespace engine {

// The status while nothing is sent, in English; idleStatus() gives it in the language installed.
inline constexpr const char* kIdleStatus =
    toolkit::translatable("engine", "Idle: type or fill the memo, then press Start (Ctrl+Return)");
std::string idleStatus();

// True when taking `code` halts sending: a code from 0 to 33 other than the space (a line break, a tab, "!", the
// end of the text).
bool haltsSending(toolkit::Code code);

// The status after the character timer took `code` at the 1-based `position` of `text` (position 0: past the end).
// For a character that is sent: "Sending character n of N (p %)"; for one that halts: where, why and what to do.
std::string sendingStatus(const toolkit::CodeText& text, std::int32_t position, toolkit::Code code);

// Why a timing sends nothing (FlashTiming::sends()), in the fields' words, or nothing when it sends.
std::optional<std::string> nothingSentReason(const FlashTiming& timing);
// The same for the timing of a unit time and a character interval (unitTiming()).
std::optional<std::string> nothingSentReason(std::int32_t unitTime, std::uint32_t characterInterval);

// The speed part of the status bar: "4.8 WPM effective, 5.0 WPM character (PARIS)", or why there is no figure.
std::string speedStatus(const std::optional<SpeedFigures>& figures);

}  // namespace engine
