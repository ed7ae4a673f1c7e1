// An exchange on the virtual clock with a lamp that takes 100 ms a code for each signal, and a learner who keys
// whole words at a given time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchange/exchange.h"
#include "toolkit/timer.h"

namespace exchange_testing {

inline constexpr toolkit::Millis kLampMsPerCode = 100;

struct Signal {
    toolkit::Millis at;
    toolkit::CodeText text;
    friend bool operator==(const Signal&, const Signal&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Signal& s) {
        return out << s.at << " ms " << toolkit::bytesFromCodes(s.text);
    }
};

struct ExchangeFixture : exchange::ExchangeListener {
    ExchangeFixture() { exchange.setListener(this); }

    exchange::ExchangeSetup setup(exchange::Role role, std::u32string message = U"require pilot") const {
        return {role, std::move(message), U"dlqr", {5000, 2000, 2000}};
    }

    // Moves the clock to `time`, running everything due before.
    void at(toolkit::Millis time) {
        ASSERT_GE(time, scheduler.now());
        scheduler.advance(time - scheduler.now());
    }

    // The learner keys `text` now, its words ended one by one; "#" is an erase, "?" a character not made out.
    void key(std::u32string_view text) {
        const toolkit::Millis now = scheduler.now();
        for (const char32_t c : text) {
            if (c == U' ') {
                exchange.keyedWordEnd(now);
            } else if (c == U'#') {
                exchange.keyedErase(now);
            } else {
                exchange.keyedCharacter(c == U'?' ? exchange::kUnreadable : c, now);
            }
        }
        exchange.keyedWordEnd(now);
    }

    // The program's signals handed to the lamp since the last call, and the texts alone.
    std::vector<Signal> takeSignals() { return std::exchange(signals, {}); }
    std::vector<toolkit::CodeText> takeTexts() {
        std::vector<toolkit::CodeText> texts;
        for (const Signal& s : takeSignals()) texts.push_back(s.text);
        return texts;
    }

    void stateChanged(exchange::State state) override { states.push_back(state); }

    toolkit::VirtualScheduler scheduler;
    std::vector<Signal> signals;
    std::vector<exchange::State> states;
    toolkit::Timer lamp{scheduler, [this] {
                            lamp.setEnabled(false);
                            exchange.transmitted();
                        }};
    exchange::Exchange exchange{scheduler, [this](const toolkit::CodeText& text) {
                                    signals.push_back({scheduler.now(), text});
                                    lamp.setInterval(static_cast<std::uint32_t>(kLampMsPerCode * text.size()));
                                    lamp.setEnabled(true);
                                }};
};

}  // namespace exchange_testing
