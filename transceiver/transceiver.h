// The transceiver window's poll and kick logic, without the window.
//
// The poll timer loads the input file into the control panel's memo, then hands over to the kick timer, which every
// 2 seconds resumes a halted player with the panel's timing (when the memo holds text) and re-enables polling. So text
// written to the file is flashed as it arrives, even when the file was empty for a while, and a multi-line file is
// sent line after line. Stop here ends both polling and sending; the panel's own Stop ends only sending, and the next
// kick starts again from the first position.
//
// The "Probe (sec)" field sets the poll period: whole seconds from 1 to 3600, read whenever polling starts (read,
// Start) or restarts (the kick that enables the poll timer again). Another value throws and polling does not start.
#pragma once

#include <cstdint>
#include <string>

#include "engine/playback.h"
#include "toolkit/colors.h"
#include "toolkit/errors.h"
#include "toolkit/timer.h"
#include "toolkit/translation.h"
#include "toolkit/worker.h"
#include "transceiver/input_file.h"

namespace transceiver {

// The status texts in English: each is shown through toolkit::translated("transceiver", ...).
inline constexpr const char* kWaitingStatus = toolkit::translatable("transceiver", "  Waiting");
inline constexpr toolkit::Rgb kWaitingColor = toolkit::colors::lime;
inline constexpr const char* kRunningStatus = toolkit::translatable("transceiver", "  Running");
inline constexpr toolkit::Rgb kRunningColor = toolkit::colors::red;

// The transceiver window's own fields.
class TransceiverView {
public:
    virtual ~TransceiverView() = default;

    // The input file's name as typed (UTF-8).
    virtual std::string fileNameText() const = 0;
    // "Probe (sec)", as typed.
    virtual std::string probeText() const = 0;
    // The status field: its text and its background colour.
    virtual void setStatus(const std::string& text, toolkit::Rgb color) = 0;
    // A poll could not read the input file: `message` names the file and the cause. By default it goes to the default
    // error handler.
    virtual void readFailed(const std::string& message) { toolkit::reportError(message); }
};

// The poll period in milliseconds for a "Probe (sec)" text: whole decimal seconds from 1 to 3600, spaces around
// allowed. Anything else throws toolkit::Error("'<text>' is not a valid probe time: enter whole seconds from 1 to
// 3600").
std::uint32_t probeInterval(const std::string& text);

class Transceiver {
public:
    // The input file is read and decoded by `worker`, away from the user-interface thread; `worker` must outlive the
    // transceiver.
    Transceiver(toolkit::Scheduler& scheduler, engine::Playback& playback, engine::PanelView& panel,
                TransceiverView& view, toolkit::Worker& worker = toolkit::inlineWorker());
    // Ends a read in flight first (toolkit::Worker::finish): it finishes, and its end is never run.
    ~Transceiver();
    Transceiver(const Transceiver&) = delete;
    Transceiver& operator=(const Transceiver&) = delete;

    // "read": starts polling; the status is not changed.
    void read();
    // "Stop": ends polling, stops sending as the panel's Stop does, status "  Waiting" on lime.
    void stop();
    // "Start": starts polling, status "  Running" on red.
    void start();

    // Poll: starts reading the named file on the worker, unless a read is still in flight. When it ends, back on this
    // thread: what was appended to the file is appended to the memo (the first read after read or Start takes the
    // whole file, as does a read after a rewrite; an unchanged file leaves the memo alone), a rewritten file is
    // reloaded (Playback::reload:
    // it is sent from its first change), and the kick timer is enabled and the poll timer disabled (unless Stop came
    // in between). A file that cannot be read, or is too big, leaves the memo alone and is told to the view
    // (TransceiverView::readFailed) once for the same message, the same cause at the same path, until a read succeeds
    // or read or Start is pressed again; the poll timer stays enabled and tries again. With the inline worker all of
    // this happens within poll().
    void poll();
    // A read is in flight.
    bool reading() const { return m_reading; }
    // Kick: when the memo holds text, does what the panel's Start does without cutting a character short; then
    // enables the poll timer again. Polling goes on whatever the file holds, until Stop.
    void kick();

    const toolkit::Timer& pollTimer() const { return m_pollTimer; }
    const toolkit::Timer& kickTimer() const { return m_kickTimer; }

private:
    // Reads the Probe field into the poll timer's interval and enables it; a bad field leaves the timer as it was.
    void startPolling();
    // The end of a poll's read, on the user-interface thread.
    void applyRead(MemoUpdate update, bool stopped);

    engine::Playback& m_playback;
    engine::PanelView& m_panel;
    TransceiverView& m_view;
    toolkit::Worker& m_worker;
    InputFileReader m_reader;  // used by the worker alone, one read at a time
    bool m_reading = false;
    bool m_readWhole = false;    // read and Start: the next read takes the whole file, as at the first poll
    std::string m_toldFailure;   // the last failed read's message, told; empty after a read that succeeded
    std::uint64_t m_stops = 0;   // Stops so far
    toolkit::Timer m_pollTimer;  // 6000 ms until the Probe field is read
    toolkit::Timer m_kickTimer;  // 2000 ms
};

}  // namespace transceiver
