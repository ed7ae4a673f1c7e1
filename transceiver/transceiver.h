// The transceiver window's poll and kick logic, without the window.
//
// Timer1 (poll) loads the input file into the control panel's memo, then hands over to Timer2 (kick), which every
// 2 seconds while the memo holds text resumes a halted player with the panel's timing and re-enables polling. So text
// appended to the file is flashed as it arrives, and a multi-line file is sent line after line. Stop here ends both
// polling and sending; the panel's own Stop ends only sending, and the next kick starts again from the first position.
//
// The "Probe (sec)" field sets the poll period: whole seconds from 1 to 3600, read whenever polling starts (read,
// Start) or restarts (the kick that enables Timer1 again). Another value throws and polling does not start.
#pragma once

#include <cstdint>
#include <string>

#include "engine/playback.h"
#include "toolkit/timer.h"

namespace transceiver {

inline constexpr const char* kWaitingStatus = "  Waiting";
inline constexpr const char* kWaitingColor = "clLime";
inline constexpr const char* kRunningStatus = "  Running";
inline constexpr const char* kRunningColor = "clRed";

// The transceiver window's own fields.
class TransceiverView {
public:
    virtual ~TransceiverView() = default;

    // Edit1, the input file's name as typed (UTF-8).
    virtual std::string fileNameText() const = 0;
    // Edit2, "Probe (sec)", as typed.
    virtual std::string probeText() const = 0;
    // Edit3, the status field: its text and its background colour name.
    virtual void setStatus(const std::string& text, const std::string& colorName) = 0;
};

// The poll period in milliseconds for a "Probe (sec)" text: whole decimal seconds from 1 to 3600, spaces around
// allowed. Anything else throws toolkit::Error("'<text>' is not a valid probe time: enter whole seconds from 1 to
// 3600").
std::uint32_t probeInterval(const std::string& text);

class Transceiver {
public:
    Transceiver(toolkit::Scheduler& scheduler, engine::Playback& playback, engine::PanelView& panel,
                TransceiverView& view);

    // "read": starts polling; the status is not changed.
    void Button1Click();
    // "Stop": ends polling, stops sending as the panel's Stop does, status "  Waiting" on lime.
    void Button2Click();
    // "Start": starts polling, status "  Running" on red.
    void Button3Click();

    // Poll: loads the file named in Edit1 into the memo, then enables Timer2 and disables Timer1. A file that cannot
    // be read throws before the memo is touched; Timer1 then stays enabled and tries again.
    void Timer1Timer();
    // Kick: while the memo holds text, does what the panel's Start does without cutting a character short, then
    // enables Timer1 again; once the memo is empty, ends both timers (the status is left as it is).
    void Timer2Timer();

    toolkit::Timer Timer1;  // poll, 6000 ms until the Probe field is read
    toolkit::Timer Timer2;  // kick, 2000 ms

private:
    // Reads the Probe field into Timer1's interval and enables Timer1; a bad field leaves Timer1 as it was.
    void startPolling();

    engine::Playback& m_playback;
    engine::PanelView& m_panel;
    TransceiverView& m_view;
};

}  // namespace transceiver
