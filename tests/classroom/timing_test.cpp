// The offset estimate, the delay buffer and a whole class on the virtual clock, over a network with latency and
// jitter, with the room's clock standing apart from the students'.
#include <gtest/gtest.h>

#include <memory>

#include "classroom/clock_offset.h"
#include "classroom/playout.h"
#include "classroom_network.h"

namespace classroom {
namespace {

TEST(ClassroomClockOffset, KeepsTheEstimateOfTheSmallestRoundTrip) {
    // The room's clock stands 5,000,000 us ahead of the station's.
    constexpr Micros kAhead = 5'000'000;
    const struct {
        const char* name;
        Micros up, down;  // one-way delays of each trip
    } trips[] = {{"slow, one-sided", 9000, 1000}, {"quick, even", 400, 420}, {"slower again", 300, 5000}};
    ClockOffset offset;
    EXPECT_FALSE(offset.known());
    offset.guess(kAhead + 1000 - 2000, 1000);  // the welcome, 2 ms on its way: 2 ms out
    EXPECT_EQ(offset.offset(), kAhead - 2000);
    Micros sentAt = 10'000;
    std::vector<Micros> expected = {kAhead + 4000, kAhead - 10, kAhead - 10};
    for (std::size_t i = 0; i < std::size(trips); ++i) {
        SCOPED_TRACE(trips[i].name);
        offset.roundTrip(sentAt, sentAt + trips[i].up + kAhead, sentAt + trips[i].up + trips[i].down);
        EXPECT_EQ(offset.offset(), expected[i]);
        sentAt += 100'000;
    }
    EXPECT_EQ(offset.bestRoundTrip(), 820);
    offset.guess(0, 0);  // a guess never replaces a round trip
    EXPECT_EQ(offset.offset(), kAhead - 10);
    offset.roundTrip(100, 5, 50);  // backwards: ignored
    EXPECT_EQ(offset.offset(), kAhead - 10);
}

struct PlayoutFixture : ::testing::Test {
    toolkit::VirtualScheduler scheduler;
    ClockOffset offset;
    std::vector<ShownEdge> shown;
    Playout playout{scheduler, offset, [this](const ShownEdge& edge) { shown.push_back(edge); }};
};

TEST_F(PlayoutFixture, ShowsEachEdgeTheDelayAfterItWasMadeAndCountsTheLateOnes) {
    offset.roundTrip(0, 2'000'400, 0);  // the room's clock is 2000.4 ms ahead
    scheduler.advance(100);
    playout.edge(true, 2'100'400);  // made at the station's 100: due at 350
    playout.edge(false, 2'160'400);
    scheduler.advance(249);
    EXPECT_TRUE(shown.empty());
    scheduler.advance(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].shownAt, 350);
    scheduler.advance(60);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].shownAt, 410);
    EXPECT_FALSE(shown[1].late);

    // Made at the station's 100 again, arriving at 420 when it was due at 350: shown at once, late by 70 ms.
    playout.edge(true, 2'100'400);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[2].late);
    EXPECT_EQ(shown[2].shownAt, 410);
    EXPECT_EQ(playout.late(), 1);
    EXPECT_EQ(playout.latestBy(), 60);
    EXPECT_EQ(playout.shown(), 3);
}

TEST_F(PlayoutFixture, ShowsEdgesInTheOrderTheyWereMadeWhateverTheirArrival) {
    playout.setDelay(100);
    playout.edge(false, 60'000);
    playout.edge(true, 20'000);
    scheduler.advance(200);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].lit);
    EXPECT_EQ(shown[0].shownAt, 120);
    EXPECT_EQ(shown[1].shownAt, 160);
    EXPECT_EQ(playout.late(), 0);
}

// A class of students, each with its own recording of what its lamp showed.
struct ClassFixture : ::testing::Test, RoomNetwork {
    struct Pupil : StudentEvents {
        std::unique_ptr<Student> station;
        std::vector<ShownEdge> edges;
        std::optional<int> place;
        std::optional<std::string> keptCopy;
        std::optional<std::string> refusal;
        std::optional<double> score;
        void welcomed(int p, const std::optional<std::string>& kept) override {
            place = p;
            keptCopy = kept;
        }
        void refused(std::string_view reason) override { refusal = std::string(reason); }
        void textBegins() override {}
        void textEnds(toolkit::Millis) override {}
        void scored(std::optional<double> accuracy) override { score = accuracy; }
        void edgeShown(const ShownEdge& edge) override { edges.push_back(edge); }
    };

    // The room's clock: 7,654.321 ms ahead of every student's.
    static constexpr Micros kRoomAhead = 7'654'321;

    toolkit::VirtualScheduler scheduler;
    testing::TestNetwork network{scheduler};
    Room room{"K7QMXR4TZW", *this, [this] { return scheduler.now() * 1000 + kRoomAhead; }};
    std::vector<std::unique_ptr<Pupil>> pupils;

    void send(Connection connection, const std::string& message) override {
        network.post(2 * connection + 1, [this, connection, message] {
            if (connection < pupils.size() && pupils[connection]->station)
                pupils[connection]->station->received(message);
        });
    }
    void close(Connection connection) override { network.closed.push_back(connection); }

    Pupil& join(std::string name, std::string code = "K7QMXR4TZW") {
        auto pupil = std::make_unique<Pupil>();
        const Connection connection = pupils.size();
        pupil->station = std::make_unique<Student>(
            scheduler,
            [this, connection](const std::string& message) {
                network.post(2 * connection, [this, connection, message] { room.received(connection, message); });
            },
            [this] { return scheduler.now() * 1000; }, *pupil);
        pupil->station->connected(code, name);
        pupils.push_back(std::move(pupil));
        return *pupils.back();
    }

    // The instructor's lamp: lit for `marks` of these lengths with these gaps, from the room's `from`.
    std::vector<Micros> flash(const std::vector<toolkit::Millis>& lengths) {
        std::vector<Micros> made;
        bool lit = true;
        for (const toolkit::Millis length : lengths) {
            made.push_back(scheduler.now() * 1000 + kRoomAhead);
            room.lampEdge(lit, made.back());
            lit = !lit;
            scheduler.advance(length);
        }
        return made;
    }
};

TEST_F(ClassFixture, EveryEdgeShowsTheDelayAfterTheInstructorMadeItOnEveryStation) {
    network.setLatency(3, 0);
    for (const char* name : {"Ada", "Brook", "Cai"}) join(name);
    scheduler.advance(2000);  // the pings have run
    const std::vector<Micros> made = flash({60, 60, 180, 60, 60, 180, 60});
    scheduler.advance(1000);
    for (const auto& pupil : pupils) {
        ASSERT_EQ(pupil->edges.size(), made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            // The instructor's moment on the student's clock, plus the delay: exact to the millisecond.
            EXPECT_EQ(pupil->edges[i].shownAt, (made[i] - kRoomAhead) / 1000 + kDefaultDelayMs) << i;
            EXPECT_EQ(pupil->edges[i].lit, i % 2 == 0);
        }
        EXPECT_EQ(pupil->station->playout().late(), 0);
    }
}

TEST_F(ClassFixture, WithJitterNoEdgeIsLateAtTheDefaultDelay) {
    network.setLatency(40, 20);
    for (const char* name : {"Ada", "Brook", "Cai", "Dee"}) join(name);
    scheduler.advance(2000);
    std::vector<toolkit::Millis> marks(100, 60);
    const std::vector<Micros> made = flash(marks);
    scheduler.advance(1000);
    for (const auto& pupil : pupils) {
        ASSERT_EQ(pupil->edges.size(), made.size());
        EXPECT_EQ(pupil->station->playout().late(), 0);
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Off by at most half the asymmetry of the quickest round trip, a few milliseconds, and by the same for
            // every edge of the run, so the flashes keep their lengths exactly.
            EXPECT_NEAR(pupil->edges[i].shownAt, (made[i] - kRoomAhead) / 1000 + kDefaultDelayMs, 10);
            if (i > 0) {
                EXPECT_EQ(pupil->edges[i].shownAt - pupil->edges[i - 1].shownAt, 60);
            }
        }
    }
}

TEST_F(ClassFixture, AnEdgeLaterThanTheDelayIsShownLateAndCounted) {
    network.setLatency(5, 0);
    Pupil& pupil = join("Ada");
    scheduler.advance(2000);
    network.setLatency(400, 0);  // the network stalls for longer than the delay
    const std::vector<Micros> made = flash({60, 60});
    scheduler.advance(1000);
    ASSERT_EQ(pupil.edges.size(), made.size());
    EXPECT_EQ(pupil.station->playout().late(), 2);
    EXPECT_TRUE(pupil.edges[0].late);
    EXPECT_EQ(pupil.edges[0].shownAt - pupil.edges[0].dueAt, 400 - kDefaultDelayMs);
}

}  // namespace
}  // namespace classroom
