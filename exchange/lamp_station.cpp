#include "exchange/lamp_station.h"

namespace exchange {

LampStation::LampStation(toolkit::Scheduler& scheduler, engine::LampOutput& lamp)
    : m_engine(scheduler, m_inputs, lamp) {
    m_engine.addListener(*this);
}

void LampStation::setTiming(const engine::FlashTiming& timing, bool longIsFourShort) {
    m_engine.setTiming(timing);
    m_inputs.setLongIsFourShort(longIsFourShort);
}

void LampStation::send(const toolkit::CodeText& signal) {
    m_engine.stopSending();
    m_inputs.setText(signal);
    m_position = 0;
    m_sending = !signal.empty();
    if (m_sending) m_engine.startSending();
}

// Only a signal under way is stopped: the lamp is shared, and a station with nothing to send leaves alone a lamp
// another engine lit (the memo's, or the learner's key).
void LampStation::stop() {
    if (!m_sending) return;
    m_sending = false;
    m_engine.stopSending();
}

void LampStation::characterTaken(std::int32_t position, toolkit::Code code) {
    (void)code;
    m_position = position;
}

// The last character's flashes have ended: the signal is sent. The engine stops here rather than reading past the
// end a character interval later, so the next signal starts from a clean engine.
void LampStation::characterSent(toolkit::Code code) {
    (void)code;
    if (!m_sending || m_position != m_inputs.memoLength()) return;
    m_sending = false;
    m_engine.stopSending();
    if (m_sent) m_sent();
}

}  // namespace exchange
