#include "transceiver/transceiver.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "toolkit/errors.h"
#include "toolkit/memory.h"
#include "toolkit/translation.h"

namespace transceiver {

namespace {

constexpr std::uint32_t kMaxProbeSeconds = 3600;
// A read at least this big leaves the allocator holding the memory of its passing copies, which goes back.
constexpr std::uint64_t kLargeRead = 1 << 20;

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
        throw toolkit::Error(toolkit::filled(
            toolkit::translated("transceiver", "'%1' is not a valid probe time: enter whole seconds from 1 to %2"),
            {text, std::to_string(kMaxProbeSeconds)}));
    }
    return seconds * 1000;
}

Transceiver::Transceiver(toolkit::Scheduler& scheduler, engine::Playback& playback, engine::PanelView& panel,
                         TransceiverView& view, toolkit::Worker& worker)
    : m_playback(playback),
      m_panel(panel),
      m_view(view),
      m_worker(worker),
      m_pollTimer(scheduler, [this] { poll(); }),
      m_kickTimer(scheduler, [this] { kick(); }) {
    m_pollTimer.setInterval(6000);
    m_kickTimer.setInterval(2000);
}

// The read uses m_reader and the end uses the rest: both are done with before any member goes.
Transceiver::~Transceiver() { m_worker.finish(); }

void Transceiver::startPolling() {
    m_pollTimer.setInterval(probeInterval(m_view.probeText()));
    m_pollTimer.setEnabled(true);
}

void Transceiver::read() {
    startPolling();
    m_readWhole = true;
    m_toldFailure.clear();
}

void Transceiver::start() {
    startPolling();
    m_readWhole = true;
    m_toldFailure.clear();
    m_view.setStatus(toolkit::translated("transceiver", kRunningStatus), kRunningColor);
}

void Transceiver::stop() {
    ++m_stops;
    m_pollTimer.setEnabled(false);
    m_kickTimer.setEnabled(false);
    m_playback.stop();
    m_view.setStatus(toolkit::translated("transceiver", kWaitingStatus), kWaitingColor);
}

void Transceiver::poll() {
    if (m_reading) return;
    struct Read {
        MemoUpdate update;
        std::exception_ptr error;
    };
    auto read = std::make_shared<Read>();
    m_reading = true;
    m_worker.run(
        [this, read, path = m_view.fileNameText(), whole = std::exchange(m_readWhole, false)] {
            try {
                if (whole) m_reader = InputFileReader();
                read->update = m_reader.read(path);
            } catch (...) {
                read->error = std::current_exception();
            }
            if (m_reader.bytesRead() >= kLargeRead) toolkit::releaseFreeMemory();  // a file refused as too big, too
        },
        [this, read, stops = m_stops] {
            m_reading = false;
            if (read->error) {
                std::string message;
                try {
                    std::rethrow_exception(read->error);
                } catch (const std::exception& error) {
                    message = error.what();
                }
                // The same cause at the same path, poll after poll, is told once.
                if (message != m_toldFailure) {
                    m_toldFailure = message;
                    m_view.readFailed(message);
                }
                return;
            }
            m_toldFailure.clear();
            applyRead(std::move(read->update), stops != m_stops);
        });
}

void Transceiver::applyRead(MemoUpdate update, bool stopped) {
    if (update.kind == MemoUpdate::Whole) {
        m_playback.reload(std::move(update.codes));
    } else if (update.kind == MemoUpdate::Append) {
        m_playback.append(update.keep, std::move(update.codes));
    }
    if (stopped) return;  // the text read is kept, but polling stays off
    m_kickTimer.setEnabled(true);
    m_pollTimer.setEnabled(false);
}

void Transceiver::kick() {
    // An empty memo (an empty file, or Delete) is not kicked, but polling goes on: what the file receives later is
    // sent.
    if (!m_panel.memoText().empty()) m_playback.kick();
    // Only the first kick after a reload restarts polling; the later ones find the poll timer enabled.
    if (!m_pollTimer.enabled()) startPolling();
}

}  // namespace transceiver
