/*
 * Drives toolkit timers on clocks the tests control and checks when their handlers fire. The
 * TimerRules tests use VirtualScheduler, whose advance() moves time forward and runs what falls
 * due on the way; the DriftFreeTiming tests use LateScheduler, whose clock can be past a due time
 * when the event runs. Handlers record a time, a letter or a count, which is compared with the
 * expected one.
 */
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/errors.h"

namespace {

using toolkit::Millis;
using toolkit::Timer;
using toolkit::VirtualScheduler;

// Captures the error-box texts for the life of a test.
class ErrorLog {
public:
    // The handler captures this, so the log must stay at one address until the destructor puts the
    // previous handler back. texts is declared before m_previous and is therefore constructed
    // before the handler that writes to it is installed.
    ErrorLog() : m_previous(toolkit::setErrorHandler([this](const std::string& text) { texts.push_back(text); })) {}
    ~ErrorLog() { toolkit::setErrorHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    toolkit::ErrorHandler m_previous;
};

struct TimerCase {
    const char* name;
    // Sets the timer up at time 0 and returns the actions to take at later times.
    std::function<void(Timer&, VirtualScheduler&)> script;
    // The end of the run counted from time 0, not from the end of the script: a script that stops
    // at 170 with runFor 400 gets 230 more.
    Millis runFor;
    std::vector<Millis> expectedFires;
};

// Runs `action` at virtual time `at` on a helper timer, the way a user action arrives between events.
void at(VirtualScheduler& scheduler, Millis when, std::function<void()> action) {
    // advance() takes a distance, so the absolute time is turned into one; `when` must not lie
    // before now(). Events due on the way have run before the action: with an interval of 100, an
    // action at 150 comes after the firing at 100.
    scheduler.advance(when - scheduler.now());
    action();
}

TEST(TimerRules, Table) {
    const std::vector<TimerCase> cases = {
        {"fires once per interval while enabled",
         [](Timer& t, VirtualScheduler&) {
             t.setInterval(100);
             t.setEnabled(true);
         },
         350,
         {100, 200, 300}},
        {"enabling a disabled timer starts a fresh countdown",
         [](Timer& t, VirtualScheduler& s) {
             t.setInterval(100);
             t.setEnabled(true);
             at(s, 150, [&] { t.setEnabled(false); });
             // The 50 already counted towards 200 are lost; counting starts again at 170, which
             // gives 270 and 370.
             at(s, 170, [&] { t.setEnabled(true); });
         },
         400,
         {100, 270, 370}},
        {"a new interval on an enabled timer starts a fresh countdown",
         [](Timer& t, VirtualScheduler& s) {
             t.setInterval(100);
             t.setEnabled(true);
             // The new countdown runs from the change, 50 + 200 = 250, not from the time the timer
             // was enabled.
             at(s, 50, [&] { t.setInterval(200); });
         },
         700,
         {250, 450, 650}},
        {"a new interval on a disabled timer starts nothing",
         [](Timer& t, VirtualScheduler&) { t.setInterval(100); },
         1000,
         {}},
        {"the equal interval changes nothing",
         [](Timer& t, VirtualScheduler& s) {
             t.setInterval(100);
             t.setEnabled(true);
             // The countdown from 0 goes on, so the timer fires at 100; a restart would give 150.
             at(s, 50, [&] { t.setInterval(100); });
         },
         250,
         {100, 200}},
        {"enabling an enabled timer changes nothing",
         [](Timer& t, VirtualScheduler& s) {
             t.setInterval(100);
             t.setEnabled(true);
             at(s, 50, [&] { t.setEnabled(true); });
         },
         250,
         {100, 200}},
        {"interval 0 keeps an enabled timer silent until it gets a real one",
         [](Timer& t, VirtualScheduler& s) {
             t.setInterval(0);
             t.setEnabled(true);
             at(s, 5000, [&] { t.setInterval(100); });
         },
         5250,
         {5100, 5200}},
        {"the default interval is 1000", [](Timer& t, VirtualScheduler&) { t.setEnabled(true); }, 2500, {1000, 2000}},
        {"an interval above INT_MAX is not truncated into a short one",
         [](Timer& t, VirtualScheduler&) {
             // The cast comes before the addition because INT_MAX + 6 would overflow a signed int.
             // The interval is close to 25 days, so the week this case runs for must see no
             // firing.
             t.setInterval(static_cast<std::uint32_t>(INT_MAX) + 6u);
             t.setEnabled(true);
         },
         Millis{7} * 24 * 3600 * 1000,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualScheduler scheduler;
        std::vector<Millis> fires;
        // The scheduler and the list are declared before the timer, so they outlive the timer and
        // the handler that use them.
        Timer timer(scheduler, [&] { fires.push_back(scheduler.now()); });
        c.script(timer, scheduler);
        scheduler.advance(c.runFor - scheduler.now());
        EXPECT_EQ(fires, c.expectedFires);
    }
}

TEST(TimerRules, WithoutHandlerStaysSilentAndStartsWhenGivenOne) {
    VirtualScheduler scheduler;
    std::vector<Millis> fires;
    Timer timer(scheduler);
    timer.setInterval(100);
    timer.setEnabled(true);
    scheduler.advance(250);
    // Enabled but without a handler, the timer has nothing to run and is not armed. The handler
    // set at 250 starts a full countdown, hence 350 and 450.
    EXPECT_FALSE(timer.armed());
    timer.setHandler([&] { fires.push_back(scheduler.now()); });
    scheduler.advance(250);
    EXPECT_EQ(fires, (std::vector<Millis>{350, 450}));
}

TEST(TimerRules, ExceptionIsReportedAndTimerStaysArmed) {
    ErrorLog errors;
    VirtualScheduler scheduler;
    int calls = 0;
    Timer timer(scheduler, [&] {
        ++calls;
        throw toolkit::Error("Cannot go on");
    });
    timer.setInterval(100);
    timer.setEnabled(true);
    scheduler.advance(300);
    // The event due exactly at the end of the advance, at 300, runs too. The throws at 100 and 200
    // have not stopped the repetition.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(timer.armed());
    EXPECT_EQ(errors.texts, (std::vector<std::string>(3, "Cannot go on.")));
}

TEST(TimerRules, EqualDueTimesRunInArmingOrder) {
    VirtualScheduler scheduler;
    std::string order;
    // The timer built first is armed second, so the order "ab" can't come from construction order.
    // It holds again at 200, after both have been re-armed.
    Timer later(scheduler, [&] { order += 'b'; });
    Timer earlier(scheduler, [&] { order += 'a'; });
    earlier.setInterval(100);
    earlier.setEnabled(true);
    later.setInterval(100);
    later.setEnabled(true);
    scheduler.advance(200);
    EXPECT_EQ(order, "abab");
}

TEST(TimerRules, HandlerThatDisablesItselfDoesNotFireAgain) {
    VirtualScheduler scheduler;
    int calls = 0;
    Timer timer(scheduler);
    timer.setHandler([&] {
        ++calls;
        // Disabling from inside the handler must also stop the next repetition; otherwise nine
        // more calls would follow by time 100.
        timer.setEnabled(false);
    });
    timer.setInterval(10);
    timer.setEnabled(true);
    scheduler.advance(100);
    EXPECT_EQ(calls, 1);
}

// A scheduler whose clock runs ahead of the events, as a loaded machine's does.
class LateScheduler : public toolkit::Scheduler {
public:
    void runAt(Millis clock, std::optional<Millis> resyncAfter = std::nullopt) {
        // The clock is set first so that anything run by runDue() already finds it at the late
        // time. It stands still between calls.
        m_clock = clock;
        runDue(clock, resyncAfter);
    }

protected:
    Millis clock() const override { return m_clock; }

private:
    Millis m_clock = 0;
};

TEST(DriftFreeTiming, CountdownStartedInHandlerCountsFromDueTime) {
    LateScheduler scheduler;
    std::vector<Millis> seen;
    Timer second(scheduler, [&] {
        seen.push_back(scheduler.now());
        second.setEnabled(false);
    });
    second.setInterval(30);
    Timer first(scheduler, [&] {
        seen.push_back(scheduler.now());
        first.setEnabled(false);
        // Inside the handler now() is the due time 100, although the clock says 107, so the second
        // timer falls due at 130 and not at 137. Lateness does not add up along a chain of timers.
        second.setEnabled(true);
    });
    first.setInterval(100);
    first.setEnabled(true);
    scheduler.runAt(107);  // seven milliseconds late
    EXPECT_EQ(scheduler.nextDue(), 130);
    scheduler.runAt(131);
    EXPECT_EQ(seen, (std::vector<Millis>{100, 130}));
}

TEST(DriftFreeTiming, FallingFarBehindStartsAfreshInsteadOfBursting) {
    LateScheduler scheduler;
    int fires = 0;
    Timer timer(scheduler, [&] { ++fires; });
    timer.setInterval(100);
    timer.setEnabled(true);
    // Up to 60,000 the timer has missed hundreds of due times. It is more than the 1000 limit
    // behind, so it fires once and counts on from the clock: 60,000 + 100.
    scheduler.runAt(60'000, Millis{1000});  // a suspended machine wakes a minute later
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(scheduler.nextDue(), 60'100);
    LateScheduler caughtUp;
    int burst = 0;
    Timer other(caughtUp, [&] { ++burst; });
    other.setInterval(100);
    other.setEnabled(true);
    // The oldest due time, 100, is only 250 behind and within the limit, so 100, 200 and 300 all
    // run and the next stays on the grid at 400, not 450.
    caughtUp.runAt(350, Millis{1000});
    EXPECT_EQ(burst, 3);
    EXPECT_EQ(caughtUp.nextDue(), 400);
}

TEST(DriftFreeTiming, UserActionCountsFromTheClock) {
    LateScheduler scheduler;
    // No timer exists yet, so this only moves the clock. Enabling outside a handler then counts
    // from that clock: 1234 + 100.
    scheduler.runAt(1234);
    int fires = 0;
    Timer timer(scheduler, [&] { ++fires; });
    timer.setInterval(100);
    timer.setEnabled(true);
    EXPECT_EQ(scheduler.nextDue(), 1334);
}

}  // namespace
