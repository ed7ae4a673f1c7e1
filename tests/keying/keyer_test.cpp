// The keyer on the virtual clock: paddle timelines in, the exact elements (start, length) out, for each mode.
#include "keying/keyer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using keying::KeyerMode;
using keying::Paddle;
using toolkit::Millis;

// Plays timed paddle moves into a keyer on a virtual clock and compares the key's own edges, to
// the millisecond, with what each mode should send. Most tests go through keyed(), which takes a
// list of moves, runs the keyer to rest and turns each down and up edge into one element. Tests
// that step in halfway, to change the speed or to stop, build their own scheduler and keyer and
// collect the raw edges. Time moves only when a test advances the scheduler, so every press or
// release happens at the scheduler's present time.
struct Move {
    Millis at;
    Paddle paddle;
    bool closed;
};

// One mark of the key in milliseconds. The defaulted comparison lets whole vectors of elements be
// compared, so a missing, extra or shifted mark fails a row.
struct Element {
    Millis start;
    Millis length;
    friend bool operator==(const Element&, const Element&) = default;
};

// Lets a failed comparison print its elements as (start, length) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Element& element) {
    return out << "(" << element.start << ", " << element.length << ")";
}

Move dotAt(Millis at) { return {at, Paddle::Dot, true}; }
Move dotOff(Millis at) { return {at, Paddle::Dot, false}; }
Move dashAt(Millis at) { return {at, Paddle::Dash, true}; }
Move dashOff(Millis at) { return {at, Paddle::Dash, false}; }

// Plays `moves` (in time order) into a keyer of `mode` at a dot of `dotMs`, then lets it run to rest; the key's
// output as elements. The key must come up as often as it goes down, and never twice the same way.
std::vector<Element> keyed(KeyerMode mode, const std::vector<Move>& moves, Millis dotMs = 60) {
    // Declared before the keyer and so destroyed after it, as are the locals that the callback
    // captures by reference.
    toolkit::VirtualScheduler scheduler;
    std::vector<Element> elements;
    bool down = false;
    keying::Keyer keyer(scheduler, [&](bool nowDown, Millis time) {
        // With `down` false at the start, the first edge has to be a key-down, and after that the
        // edges have to alternate.
        EXPECT_NE(nowDown, down) << "at " << time;
        down = nowDown;
        if (nowDown) {
            // The length stays -1 until the key comes up, a value no expected element has, so a
            // mark left open can't pass for a real one.
            elements.push_back({time, -1});
        } else {
            elements.back().length = time - elements.back().start;
        }
    });
    keyer.setMode(mode);
    keyer.setDotMs(dotMs);
    for (const Move& move : moves) {
        // Moves carry absolute times but advance() takes a step, hence the difference. Two moves
        // at the same time give a step of 0 and are played in the order listed.
        scheduler.advance(move.at - scheduler.now());
        move.closed ? keyer.press(move.paddle) : keyer.release(move.paddle);
    }
    // Ten seconds is far longer than any element and gap still to come, so a key still down or a
    // busy keyer after it is a failure and not a matter of waiting.
    scheduler.advance(10'000);
    EXPECT_FALSE(down);
    EXPECT_FALSE(keyer.busy());
    return elements;
}

// The truth table at 20 WPM: a dot 60 ms, a dash 180, every gap 60.
TEST(Keyer, IambicModesSendTheElementsOfEachPaddleTimeline) {
    // One timeline with the elements expected from each iambic mode. The two columns differ only
    // in rows where both paddles are closed together for a while.
    struct Case {
        const char* name;
        std::vector<Move> moves;
        std::vector<Element> iambicA;
        std::vector<Element> iambicB;
    };
    const std::vector<Element> dotDash = {{0, 60}, {120, 180}};
    const std::vector<Element> dashDot = {{0, 180}, {240, 60}};
    // The keyer decides on the next element when the gap after the present one ends: for a dot
    // from 0 that is 120, for a dash from 120 it is 360. Take the dot let go at 200 with the dash
    // held to 500. At 360 mode A sees only the dash and sends it again, while B first adds the dot
    // that was still held when the dash began. At 480 B finds the dash held and sends it, and at
    // 720 it stops, because the dot was already open when that dash began.
    const std::vector<Case> cases = {
        {"dot tapped shorter than a dot: one whole dot", {dotAt(0), dotOff(10)}, {{0, 60}}, {{0, 60}}},
        {"dash tapped: one whole dash", {dashAt(0), dashOff(5)}, {{0, 180}}, {{0, 180}}},
        {"dot held 250 ms: a dot each 120 ms while held at the decision",
         {dotAt(0), dotOff(250)},
         {{0, 60}, {120, 60}, {240, 60}},
         {{0, 60}, {120, 60}, {240, 60}}},
        {"dash held 400 ms", {dashAt(0), dashOff(400)}, {{0, 180}, {240, 180}}, {{0, 180}, {240, 180}}},
        {"dot let go just before the decision: no further dot", {dotAt(0), dotOff(119)}, {{0, 60}}, {{0, 60}}},
        {"dot pressed again in its gap (dot memory of the same paddle)",
         {dotAt(0), dotOff(10), dotAt(90), dotOff(100)},
         {{0, 60}, {120, 60}},
         {{0, 60}, {120, 60}}},
        {"dot pressed after the keyer rests starts at once",
         {dotAt(0), dotOff(10), dotAt(200), dotOff(210)},
         {{0, 60}, {200, 60}},
         {{0, 60}, {200, 60}}},
        {"dash memory: dash tapped inside a dot", {dotAt(0), dashAt(20), dashOff(40), dotOff(50)}, dotDash, dotDash},
        {"dot memory: dot tapped inside a dash", {dashAt(0), dotAt(50), dotOff(70), dashOff(100)}, dashDot, dashDot},
        {"dash memory from the gap after a dot", {dotAt(0), dotOff(30), dashAt(80), dashOff(90)}, dotDash, dotDash},
        {"squeeze dot first, let go during the dash: B adds a dot",
         {dotAt(0), dashAt(20), dotOff(250), dashOff(250)},
         dotDash,
         {{0, 60}, {120, 180}, {360, 60}}},
        {"squeeze dash first, let go during the dot: B adds a dash",
         {dashAt(0), dotAt(20), dotOff(280), dashOff(280)},
         dashDot,
         {{0, 180}, {240, 60}, {360, 180}}},
        {"squeeze let go in the gap after the dash: B still adds the dot",
         {dotAt(0), dashAt(10), dotOff(330), dashOff(330)},
         dotDash,
         {{0, 60}, {120, 180}, {360, 60}}},
        {"squeeze held 700 ms alternates; let go during the gap B adds one more",
         {dotAt(0), dashAt(10), dotOff(700), dashOff(700)},
         {{0, 60}, {120, 180}, {360, 60}, {480, 180}},
         {{0, 60}, {120, 180}, {360, 60}, {480, 180}, {720, 60}}},
        {"dot let go during a squeeze's dash, dash held on",
         {dotAt(0), dashAt(10), dotOff(200), dashOff(500)},
         {{0, 60}, {120, 180}, {360, 180}},
         {{0, 60}, {120, 180}, {360, 60}, {480, 180}}},
        {"squeeze let go early in the first dot: the remembered dash, no more",
         {dotAt(0), dashAt(10), dashOff(30), dotOff(30)},
         dotDash,
         dotDash},
        {"both paddles let go and pressed again in a gap",
         {dotAt(0), dotOff(20), dashAt(70), dashOff(80), dashAt(330), dashOff(340)},
         {{0, 60}, {120, 180}, {360, 180}},
         {{0, 60}, {120, 180}, {360, 180}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each call builds a new scheduler and keyer, so no paddle memory passes from one mode or
        // row to the next.
        EXPECT_EQ(keyed(KeyerMode::IambicA, row.moves), row.iambicA);
        EXPECT_EQ(keyed(KeyerMode::IambicB, row.moves), row.iambicB);
    }
}

// The key is down while at least one paddle is closed. The dot closed at 500 and the dash at 550
// overlap, so the key stays down until the dash opens at 700 and gives one element of 200 ms. No
// length is rounded up to a dot: the last press stays 1 ms long.
TEST(Keyer, StraightKeyFollowsEitherPaddleExactly) {
    EXPECT_EQ(keyed(KeyerMode::Straight, {dotAt(0), dotOff(100), dashAt(150), dashOff(400), dotAt(500), dashAt(550),
                                          dotOff(600), dashOff(700), dashAt(800), dashOff(801)}),
              (std::vector<Element>{{0, 100}, {150, 250}, {500, 200}, {800, 1}}));
}

TEST(Keyer, TheDotIsTheSpeedsToTheMillisecondAndAChangeTakesHoldAtTheNextElement) {
    EXPECT_EQ(keying::keyerDotMs(20), 60);
    EXPECT_EQ(keying::keyerDotMs(13), 92);  // 92.3
    EXPECT_EQ(keying::keyerDotMs(5), 240);
    EXPECT_EQ(keying::keyerDotMs(0), 60);  // no speed: the default
    // A dash is three of the dots set: 3 × 92 = 276.
    EXPECT_EQ(keyed(KeyerMode::IambicB, {dashAt(0), dashOff(10)}, 92), (std::vector<Element>{{0, 276}}));

    toolkit::VirtualScheduler scheduler;
    std::vector<std::pair<bool, Millis>> edges;
    keying::Keyer keyer(scheduler, [&](bool down, Millis time) { edges.emplace_back(down, time); });
    keyer.setMode(KeyerMode::IambicA);
    keyer.setDotMs(60);
    keyer.press(Paddle::Dot);
    scheduler.advance(30);
    keyer.setDotMs(100);  // inside the first dot: it and its gap keep 60
    // Brings the clock to 230. The second dot started at 120 with the new length and ended at 220,
    // so the release falls in its gap, before a third dot is decided on.
    scheduler.advance(200);
    keyer.release(Paddle::Dot);
    scheduler.advance(1000);
    EXPECT_EQ(edges, (std::vector<std::pair<bool, Millis>>{{true, 0}, {false, 60}, {true, 120}, {false, 220}}));
}

// The dash is still sounding at 100 when stop() ends it, so its up edge carries that time. Neither
// paddle is released, yet the following second brings no further edge: the rest of the dash and
// the squeezed dot are both dropped. No speed is set here, so the test relies on the default dash
// lasting longer than 100 ms.
TEST(Keyer, StopLetsTheKeyUpAtOnceAndForgetsThePaddles) {
    toolkit::VirtualScheduler scheduler;
    std::vector<std::pair<bool, Millis>> edges;
    keying::Keyer keyer(scheduler, [&](bool down, Millis time) { edges.emplace_back(down, time); });
    keyer.setMode(KeyerMode::IambicB);
    keyer.press(Paddle::Dash);
    keyer.press(Paddle::Dot);
    scheduler.advance(100);
    keyer.stop();
    EXPECT_FALSE(keyer.busy());
    scheduler.advance(1000);
    EXPECT_EQ(edges, (std::vector<std::pair<bool, Millis>>{{true, 0}, {false, 100}}));
}

TEST(Keyer, ModesHaveTheirRecordNames) {
    for (const KeyerMode mode : {KeyerMode::Straight, KeyerMode::IambicA, KeyerMode::IambicB}) {
        EXPECT_EQ(keying::keyerModeNamed(keying::nameOf(mode)), mode);
    }
    // The round trip above would still pass if a name were changed in both directions, so one
    // spelling is pinned as text. An unknown name gives no mode rather than a default.
    EXPECT_EQ(keying::nameOf(KeyerMode::IambicB), "iambic-b");
    EXPECT_EQ(keying::keyerModeNamed("iambic"), std::nullopt);
}

}  // namespace
