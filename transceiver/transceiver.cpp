#include "transceiver/transceiver.h"

#include "toolkit/errors.h"
#include "transceiver/input_file.h"

namespace transceiver {

namespace {

constexpr std::uint32_t kMaxProbeSeconds = 3600;

}  // namespace

std::uint32_t probeInterval(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    std::uint32_t seconds = 0;
    bool valid = first != std::string::npos;
    for (std::size_t i = first; valid && i <= last; ++i) {
        const char c = text[i];
        valid = c >= '0' && c <= '9';
        if (valid) seconds = seconds * 10 + static_cast<std::uint32_t>(c - '0');
        valid = valid && seconds <= kMaxProbeSeconds;
    }
    if (!valid || seconds == 0) {
        throw toolkit::Error("'" + text + "' is not a valid probe time: enter whole seconds from 1 to " +
                             std::to_string(kMaxProbeSeconds));
    }
    return seconds * 1000;
}

Transceiver::Transceiver(toolkit::Scheduler& scheduler, engine::Playback& playback, engine::PanelView& panel,
                         TransceiverView& view)
    : Timer1(scheduler, [this] { Timer1Timer(); }),
      Timer2(scheduler, [this] { Timer2Timer(); }),
      m_playback(playback),
      m_panel(panel),
      m_view(view) {
    Timer1.setInterval(6000);
    Timer2.setInterval(2000);
}

void Transceiver::startPolling() {
    Timer1.setInterval(probeInterval(m_view.probeText()));
    Timer1.setEnabled(true);
}

void Transceiver::Button1Click() { startPolling(); }

void Transceiver::Button3Click() {
    startPolling();
    m_view.setStatus(kRunningStatus, kRunningColor);
}

void Transceiver::Button2Click() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    m_playback.stop();
    m_view.setStatus(kWaitingStatus, kWaitingColor);
}

void Transceiver::Timer1Timer() {
    const toolkit::CodeText text = memoTextFromLines(loadInputFile(m_view.fileNameText()));
    // An unchanged reload leaves the memo alone, so the user's caret and scroll position survive polling.
    if (text != m_panel.memoText()) m_panel.setMemoText(text);
    Timer2.setEnabled(true);
    Timer1.setEnabled(false);
}

void Transceiver::Timer2Timer() {
    if (!m_panel.memoText().empty()) {
        m_playback.kick();
        // Only the first kick after a reload restarts polling; the later ones find Timer1 enabled.
        if (!Timer1.enabled()) startPolling();
    }
    // The memo may have been emptied meanwhile (an empty file, or Delete): polling then goes dormant. An empty memo
    // needs no clearing.
    if (m_panel.memoText().empty()) {
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
    }
}

}  // namespace transceiver
