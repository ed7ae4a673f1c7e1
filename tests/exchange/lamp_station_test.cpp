// The program's station on a real signal engine: each signal flashes at the timing given, and the next one waits
// until the last flash of the one before has ended.
#include "exchange/lamp_station.h"

#include <gtest/gtest.h>

#include <vector>

#include "exchange/exchange.h"
#include "support/recording_host.h"

namespace {

using testing_support::Flash;

// A dot of 100 ms, a character gap of 300 and a lead-in of 50: a character interval of 200.
constexpr engine::FlashTiming kTiming{100, 100, 100, 300, 700, 50};

struct StationFixture {
    StationFixture() {
        station.setTiming(kTiming, false);
        station.setSentHandler([this] { exchange.transmitted(); });
    }

    void key(std::u32string_view word) {
        for (const char32_t c : word) exchange.keyedCharacter(c, scheduler.now());
        exchange.keyedWordEnd(scheduler.now());
    }

    toolkit::VirtualScheduler scheduler;
    testing_support::RecordingHost host{scheduler};
    exchange::LampStation station{scheduler, host};
    exchange::Exchange exchange{scheduler, [this](const toolkit::CodeText& signal) { station.send(signal); }};
};

TEST(LampStation, TheProgramsSignalsFlashOneAfterTheOtherAtTheTiming) {
    StationFixture f;
    f.exchange.start({exchange::Role::Sending, U"require pilot", U"dlqr", {}});
    f.scheduler.advance(1000);
    f.key(U"aa");
    f.scheduler.advance(1000);
    f.key(U"de");
    f.key(U"kilo");  // the T waits for the answer to end
    f.scheduler.advance(10'000);

    // TTTT: a character interval and a lead-in, then a dash every 300 + 300 ms; T from the end of the last.
    EXPECT_EQ(f.host.flashes(),
              (std::vector<Flash>{{1250, 1550}, {1850, 2150}, {2450, 2750}, {3050, 3350}, {3600, 3900}}));
    ASSERT_EQ(f.exchange.transcript().size(), 4u);
    EXPECT_EQ(f.exchange.transcript()[3], (exchange::TranscriptLine{3350, exchange::Station::Program, U"T"}));
    EXPECT_FALSE(f.host.lit);
    EXPECT_TRUE(f.station.engine().isIdle());
    EXPECT_FALSE(f.exchange.transmitting());
}

// The lamp is shared: stopping a station with no signal under way (closing the exchange's window) must not darken a
// lamp another engine lit.
TEST(LampStation, StoppingWithNothingUnderWayLeavesTheLampAlone) {
    StationFixture f;
    f.station.stop();
    EXPECT_TRUE(f.host.edges.empty());
    f.station.send(U"e");
    f.scheduler.advance(10'000);
    const std::size_t edges = f.host.edges.size();
    f.station.stop();
    EXPECT_EQ(f.host.edges.size(), edges);
}

TEST(LampStation, AWordSpaceInASignalIsAWordGap) {
    StationFixture f;
    bool sent = false;
    f.station.setSentHandler([&sent] { sent = true; });
    f.station.send(U"e e");
    f.scheduler.advance(10'000);
    EXPECT_EQ(f.host.flashes(), (std::vector<Flash>{{250, 350}, {1050, 1150}}));
    EXPECT_TRUE(sent);
}

}  // namespace
