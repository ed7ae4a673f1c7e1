// Whole exchanges end to end: the program's signals on a real signal engine at 12 WPM, the learner's keying generated
// from text at 12 WPM and read by the keying decoder, all on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/wpm.h"
#include "exchange/exchange.h"
#include "exchange/lamp_station.h"
#include "keying/decoder.h"
#include "support/keying_hand.h"
#include "support/recording_host.h"

namespace {

using exchange::Role;
using exchange::State;
using exchange::Station;

struct KeyedExchange {
    KeyedExchange() {
        station.setTiming(*engine::wpmTiming({12, 12}, engine::Rhythm::Standard, false), false);
        station.setSentHandler([this] { exchange.transmitted(); });
    }

    std::vector<toolkit::Millis> key(std::string_view patterns, toolkit::Millis start) {
        return hand.hand().key(patterns, start);
    }

    std::vector<toolkit::CodeText> lines(Station from) const {
        std::vector<toolkit::CodeText> texts;
        for (const auto& line : exchange.transcript()) {
            if (line.from == from) texts.push_back(line.text);
        }
        return texts;
    }

    toolkit::VirtualScheduler scheduler;
    testing_support::RecordingHost host{scheduler};
    exchange::LampStation station{scheduler, host};
    exchange::Exchange exchange{scheduler, [this](const toolkit::CodeText& signal) { station.send(signal); }};
    testing_support::DecodedHand hand{scheduler, [this](const std::vector<keying::Event>& events) {
                                          for (const keying::Event& event : events) exchange.keyed(event);
                                      }};
};

TEST(KeyedExchange, ReceivingTheLearnerAnswersEachSignalHalfASecondAfterItsLastFlash) {
    KeyedExchange f;
    f.exchange.start({Role::Receiving, U"require pilot", U"dlqr", exchange::exchangeTimingFor(100)});
    // The learner replies to each signal once its last flash is over: TTT to the call, R to AR, T to the rest.
    std::size_t answered = 0;
    std::vector<std::pair<toolkit::Millis, toolkit::Millis>> replies;  // the last flash's end, the reply's last key-up
    f.hand.hand().setOnTick([&] {
        const auto& transcript = f.exchange.transcript();
        if (f.exchange.transmitting() || transcript.empty() || transcript.back().from != Station::Program ||
            transcript.size() == answered) {
            return;
        }
        answered = transcript.size();
        const toolkit::CodeText& signal = transcript.back().text;
        const char* reply = signal == U"AA AA AA" ? "- - -" : signal == U"AR" ? ".-." : "-";
        const toolkit::Millis lastFlash = f.host.flashes().back().off;
        replies.push_back({lastFlash, f.key(reply, lastFlash + 500).back()});
    });
    f.scheduler.advance(60'000);

    EXPECT_EQ(f.lines(Station::Program),
              (std::vector<toolkit::CodeText>{U"AA AA AA", U"DE DLQR", U"REQUIRE", U"PILOT", U"AR"}));
    EXPECT_EQ(f.lines(Station::Learner), (std::vector<toolkit::CodeText>{U"TTT", U"T", U"T", U"T", U"R"}));
    EXPECT_EQ(f.exchange.state(), State::Copy);
    // Each reply was made out a word gap of 4.5 dots after its last key-up, and the program's next signal went to
    // the lamp at once.
    const auto& transcript = f.exchange.transcript();
    ASSERT_EQ(replies.size(), 5u);
    for (std::size_t i = 0; i + 1 < replies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(transcript[2 * i + 1].at, replies[i].first + 500);
        EXPECT_EQ(transcript[2 * i + 2].at, replies[i].second + 450);
    }
    EXPECT_EQ(f.exchange.checkCopy(U"require pilot").accuracyPercent, 100.0);
}

// AS keyed as its two letters holds the ship's word for as long as the learner takes: twenty seconds later their T
// brings the next word, which went to the lamp when the T was made out (both on one line of the transcript).
TEST(KeyedExchange, ReceivingTheLearnersASHoldsTheShipUntilTheirNextSignal) {
    KeyedExchange f;
    f.exchange.start({Role::Receiving, U"require pilot", U"dlqr", exchange::exchangeTimingFor(100)});
    std::size_t answered = 0;
    toolkit::Millis lastT = 0;
    f.hand.hand().setOnTick([&] {
        const auto& transcript = f.exchange.transcript();
        if (f.exchange.transmitting() || transcript.empty() || transcript.back().from != Station::Program ||
            transcript.size() == answered) {
            return;
        }
        answered = transcript.size();
        const toolkit::CodeText& signal = transcript.back().text;
        const toolkit::Millis lastFlash = f.host.flashes().back().off;
        if (signal == U"REQUIRE") {
            f.key(".- ...", lastFlash + 500);
            lastT = f.key("-", lastFlash + 20'000).back();
        } else {
            f.key(signal == U"AA AA AA" ? "- - -" : signal == U"AR" ? ".-." : "-", lastFlash + 500);
        }
    });
    f.scheduler.advance(60'000);

    EXPECT_EQ(f.lines(Station::Program),
              (std::vector<toolkit::CodeText>{U"AA AA AA", U"DE DLQR", U"REQUIRE", U"PILOT", U"AR"}));
    EXPECT_EQ(f.lines(Station::Learner), (std::vector<toolkit::CodeText>{U"TTT", U"T", U"AS T", U"T", U"R"}));
    EXPECT_EQ(f.exchange.state(), State::Copy);
    const auto& transcript = f.exchange.transcript();
    const auto pilot = std::find_if(transcript.begin(), transcript.end(),
                                    [](const exchange::TranscriptLine& line) { return line.text == U"PILOT"; });
    ASSERT_NE(pilot, transcript.end());
    EXPECT_EQ(pilot->at, lastT + 450);
}

TEST(KeyedExchange, SendingTheProgramAnswersWhatTheDecoderMadeOutOfTheLearnersKeying) {
    ASSERT_EQ(keying::decodePattern("---.---").sign, keying::Sign::Unknown);
    KeyedExchange f;
    f.exchange.start({Role::Sending, U"require pilot", U"dlqr", exchange::exchangeTimingFor(100)});
    const std::vector<std::string> steps = {
        ".- .- / .- .- / .- .-",    // AA AA AA
        "-.. . / -.- .. .-.. ---",  // DE KILO
        "---.---",                  // not Morse
        ".-. . --.- ..- .. .-. .",  // REQUIRE
        ".--. .. .-.. ........",    // PIL, erased
        ".--. .. .-.. --- -",       // PILOT
        ".-.-.",                    // AR
    };
    // The program answers the call's first word, and the last word of each other step.
    std::vector<toolkit::Millis> answeredWordEnds;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto wordEnds = f.key(steps[i], 1000 + 10'000 * static_cast<toolkit::Millis>(i));
        answeredWordEnds.push_back(i == 0 ? wordEnds.front() : wordEnds.back());
    }
    f.scheduler.advance(80'000);

    EXPECT_EQ(f.lines(Station::Program),
              (std::vector<toolkit::CodeText>{U"TTTT", U"T", U"RPT WA KILO", U"T", U"EEEEEEEE", U"T", U"R"}));
    EXPECT_EQ(f.exchange.state(), State::Done);
    EXPECT_EQ(f.exchange.receivedText(), U"require pilot");
    ASSERT_TRUE(f.exchange.check());
    EXPECT_EQ(f.exchange.check()->accuracyPercent, 100.0);
    // Each reply went to the lamp when the word it answers was made out, 4.5 dots after its last key-up; the erase's
    // when it was, at the character gap of 1.73 dots (174 ms).
    std::vector<toolkit::Millis> replyTimes;
    for (const auto& line : f.exchange.transcript()) {
        if (line.from == Station::Program) replyTimes.push_back(line.at);
    }
    ASSERT_EQ(replyTimes.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        EXPECT_EQ(replyTimes[i], answeredWordEnds[i] + (i == 4 ? 174 : 450));
    }
}

}  // namespace
