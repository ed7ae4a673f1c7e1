// Input events' timestamps on the scheduler's clock: through the offset of the least delayed event seen so far.
#include "keying/event_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(EventClock, MapsEachTimestampThroughTheLeastDelaySeen) {
    struct Step {
        std::uint64_t timestamp;
        keying::Millis handledAt;
        keying::Millis mapped;
    };
    const Step steps[] = {
        {1000, 50'020, 50'020},  // the first event: its own delay of 20 ms is all there is to go by
        {1100, 50'125, 50'120},  // 25 ms: later than the first, which sets the time
        {1200, 50'205, 50'205},  // 5 ms: the least delay so far, from now on the offset
        {1100, 50'300, 50'105},  // an event handled late keeps its own time
        {1300, 50'305, 50'305}, {10'000, 68'000, 59'005},  // 9 s late: still the same clock
        {7, 80'000, 80'000},                               // the window system's clock went back: start afresh
        {107, 80'103, 80'100},
    };
    keying::EventClock clock;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.timestamp);
        EXPECT_EQ(clock.map(step.timestamp, step.handledAt), step.mapped);
    }
}

}  // namespace
