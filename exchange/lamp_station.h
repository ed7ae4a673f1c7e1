// The program's station on the lamp: a signal engine of its own over engine::TextInputs, which sends one signal at a
// time and says when its last flash has ended. The memo's engine is left alone; its owner keeps the memo's sending
// stopped while the station uses the same lamp.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/signal_engine.h"
#include "engine/text_inputs.h"

namespace exchange {

class LampStation : private engine::SendingListener {
public:
    LampStation(toolkit::Scheduler& scheduler, engine::LampOutput& lamp);

    // The lengths the signals are sent with, from the next signal.
    void setTiming(const engine::FlashTiming& timing, bool longIsFourShort);
    // Called when the last flash of each signal has ended.
    void setSentHandler(std::function<void()> handler) { m_sent = std::move(handler); }

    // Sends `signal` from the start, a character interval from now; a signal under way is cut off.
    void send(const toolkit::CodeText& signal);
    // The lamp dark, nothing more sent.
    void stop();
    bool sending() const { return m_sending; }

    engine::SignalEngine& engine() { return m_engine; }

private:
    void characterTaken(std::int32_t position, toolkit::Code code) override;
    void characterSent(toolkit::Code code) override;

    engine::TextInputs m_inputs;
    engine::SignalEngine m_engine;
    std::function<void()> m_sent;
    std::int32_t m_position = 0;  // of the character being sent
    bool m_sending = false;
};

}  // namespace exchange
