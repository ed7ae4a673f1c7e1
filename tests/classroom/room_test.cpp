// The room's door and its book: the code, what is refused and counted, the rejoin, the copies and their scores.
#include "classroom/room.h"

#include <gtest/gtest.h>

namespace classroom {
namespace {

struct RoomFixture : ::testing::Test, RoomNetwork {
    Micros clock = 0;
    Room room{"K7QMXR4TZW", *this, [this] { return clock; }};
    std::map<Connection, std::vector<Message>> inbox;
    std::vector<Connection> closed;

    void send(Connection connection, const std::string& bytes) override {
        inbox[connection].push_back(*readMessage(bytes).message);
    }
    void close(Connection connection) override { closed.push_back(connection); }

    void post(Connection connection, Message message) { room.received(connection, writeMessage(message)); }
    void join(Connection connection, std::string name, std::string code = "K7QMXR4TZW") {
        Message join;
        join.type = "join";
        join.set("code", std::move(code)).set("name", std::move(name));
        post(connection, join);
    }
    void copy(Connection connection, std::string text) {
        Message copy;
        copy.type = "copy";
        copy.set("text", std::move(text));
        post(connection, copy);
    }
    const Message& last(Connection connection) { return inbox.at(connection).back(); }
};

TEST_F(RoomFixture, RefusesAWrongCodeAndCountsItAndTheRoomGoesOn) {
    join(1, "Ada");
    join(2, "Mallory", "K7QMXR4TZX");
    join(3, "Eve", "");
    join(4, "Ada ", "K7QMXR4TZW");  // a name must not end in a space
    EXPECT_EQ(last(1).type, "welcome");
    EXPECT_EQ(last(2).type, "refused");
    EXPECT_EQ(last(2).text("reason"), "code");
    EXPECT_EQ(last(4).text("reason"), "name");
    EXPECT_EQ(closed, (std::vector<Connection>{2, 3, 4}));
    EXPECT_EQ(room.counts().wrongCode, 2);
    EXPECT_EQ(room.counts().refusedJoins, 3);
    ASSERT_EQ(room.stations().size(), 1u);
    // Only the station joined counts as joined: the server closes the others' sockets when their time to join is up.
    EXPECT_TRUE(room.joined(1));
    for (const Connection other : {2, 3, 4, 5}) EXPECT_FALSE(room.joined(other)) << other;

    room.beginText(U"sos");
    room.lampEdge(true, 100);
    EXPECT_EQ(last(1).type, "edge");
    EXPECT_FALSE(inbox.at(2).back().type == "edge");  // nothing reaches a refused connection
}

TEST_F(RoomFixture, DropsAndCountsWhatIsMalformedOversizedOrUnknownAndGoesOn) {
    join(1, "Ada");
    room.received(1, "{\"v\":1,\"type\":");
    room.received(1, std::string(kMaxMessageBytes + 1, ' '));
    room.received(1, R"({"v":1,"type":"steer","to":"mars"})");
    room.received(1, R"({"v":1,"type":"ping"})");  // no time
    room.received(1, R"({"v":9,"type":"ping","t0":1})");
    EXPECT_EQ(room.counts().malformed, 3);
    EXPECT_EQ(room.counts().oversized, 1);
    EXPECT_EQ(room.counts().wrongVersion, 1);
    EXPECT_TRUE(closed.empty());  // a joined station is not thrown out for a bad message
    clock = 1234;
    room.received(1, R"({"v":1,"type":"ping","t0":77})");
    EXPECT_EQ(last(1).type, "pong");
    EXPECT_EQ(last(1).number("t0"), 77);
    EXPECT_EQ(last(1).number("t1"), 1234);

    // Before joining, anything but a join closes the connection.
    room.received(5, R"({"v":1,"type":"ping","t0":1})");
    EXPECT_EQ(closed, std::vector<Connection>{5});
}

TEST_F(RoomFixture, HoldsEachConnectionToItsRate) {
    join(1, "Ada");
    for (int i = 0; i < 2 * kMessageBurst; ++i) room.received(1, R"({"v":1,"type":"ping","t0":1})");
    EXPECT_EQ(room.counts().overRate, kMessageBurst + 1);  // the join took one of the burst
    const std::size_t answered = inbox.at(1).size();
    clock += 1'000'000;  // a second refills kMessagesPerSecond
    for (int i = 0; i < 2 * kMessagesPerSecond; ++i) room.received(1, R"({"v":1,"type":"ping","t0":1})");
    EXPECT_EQ(inbox.at(1).size(), answered + kMessagesPerSecond);
}

TEST_F(RoomFixture, ScoresEachCopyAgainstTheTextSent) {
    join(1, "Ada");
    join(2, "Brook");
    room.beginText(U"cq de sea");
    copy(1, "CQ DE SEA");
    copy(2, "cq de sex");
    EXPECT_EQ(room.stations()[0].accuracy, 100.0);
    EXPECT_NEAR(*room.stations()[1].accuracy, 100.0 * 8 / 9, 0.01);
    EXPECT_EQ(last(1).type, "score");
    EXPECT_EQ(last(1).number("tenths"), 1000);
    room.beginText(U"next");  // a new text sets the copies of the last aside
    EXPECT_FALSE(room.stations()[0].copy);
}

TEST_F(RoomFixture, AStationThatDropsOutRejoinsWithItsPlaceAndItsCopy) {
    join(1, "Ada");
    join(2, "Brook");
    room.beginText(U"sos");
    copy(2, "sos");
    room.disconnected(2);
    EXPECT_FALSE(room.stations()[1].connected);
    room.lampEdge(true, 10);
    EXPECT_NE(last(2).type, "edge");

    join(3, "Brook");
    EXPECT_EQ(last(3).type, "welcome");
    EXPECT_EQ(last(3).number("place"), 2);
    EXPECT_EQ(last(3).text("copy"), "sos");
    ASSERT_EQ(room.stations().size(), 2u);
    EXPECT_TRUE(room.stations()[1].connected);
    EXPECT_EQ(room.stations()[1].accuracy, 100.0);

    // Back again on a new connection before the old one was seen to drop: the new one takes the station over.
    join(4, "Brook");
    EXPECT_EQ(closed, std::vector<Connection>{3});
    room.lampEdge(false, 20);
    EXPECT_EQ(last(4).type, "edge");
    EXPECT_NE(last(3).type, "edge");
    room.disconnected(3);  // the old connection's end changes nothing now
    EXPECT_TRUE(room.stations()[1].connected);
}

}  // namespace
}  // namespace classroom
