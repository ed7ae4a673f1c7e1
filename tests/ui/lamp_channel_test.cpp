// The lamp channel: every source that lights the lamp (the memo, a lesson's introduction, instant copy, the
// exchange's ship, the assessment, the learner's key) under every state of the flash limit (not chosen, chosen on,
// chosen off) and every lamp (Screen in the window and full screen, a 500 px and a 40 px circle), at the fastest
// timing, on the virtual clock; and the exchange's two lamps, the ship's and the learner's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "engine/flash_limit.h"
#include "keying/synthetic.h"
#include "support/keying_hand.h"
#include "support/timeline.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace {

using testing_support::Flash;
using Flashes = std::vector<Flash>;

enum class Source { Memo, LessonIntroduction, InstantCopy, ExchangeShip, Assessment, LearnersKey };
enum class Choice { NotChosen, On, Off };

struct LampCase {
    const char* name;
    const char* option;  // the size option's object name; none for the 40 px circle shown before any is chosen
    bool fullScreen;
    bool large;  // its flashes are large
};

// Records each flash of `lamp` on the scheduler's clock.
void recordFlashes(ui::LampShape* lamp, const toolkit::VirtualScheduler& scheduler, Flashes& flashes) {
    QObject::connect(lamp, &ui::LampShape::lookChanged, [&scheduler, &flashes](bool lit) {
        if (lit)
            flashes.push_back({scheduler.now(), -1});
        else if (!flashes.empty())
            flashes.back().off = scheduler.now();
    });
}

// The space bar pressed or let go in `window`, the event stamped with the time it is due.
void pressSpace(QWidget& window, bool down, toolkit::Millis at) {
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    event.setTimestamp(static_cast<quint64>(at));
    QApplication::sendEvent(&window, &event);
}

bool noticeOpen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("flashSafetyNotice") && widget->isVisible()) return true;
    }
    return false;
}

// The flashes of a key held exactly as KeyingHand keys `patterns` from `start`.
Flashes keyedFlashes(std::string_view patterns, toolkit::Millis start) {
    Flashes flashes;
    for (const keying::KeyPress& press : keying::keyPatterns(patterns, {12, 0, 1, start})) {
        flashes.push_back({press.down, press.up});
    }
    return flashes;
}

toolkit::Millis closestFlashStarts(const Flashes& flashes) {
    toolkit::Millis closest = std::numeric_limits<toolkit::Millis>::max();
    for (std::size_t i = 1; i < flashes.size(); ++i) closest = std::min(closest, flashes[i].on - flashes[i - 1].on);
    return closest;
}

// What one source lit on the lamp, and the flashes it would light with no limit at all (for the key: as held).
struct Lit {
    Flashes flashes;
    Flashes ideal;
};

// Flashes of `text` from the first one recorded, as the engine's timing in force gives them.
Flashes idealFrom(const Flashes& recorded, const toolkit::CodeText& text, const engine::FlashTiming& timing) {
    if (recorded.empty()) return {};
    return testing_support::idealFlashes(text, timing, recorded.front().on);
}

class LampSources {
public:
    LampSources(const LampCase& lamp, Choice choice) {
        windows.lampWindow.show();
        recordFlashes(windows.lampWindow.lamp(), scheduler, flashes);
        ui::ControlPanel& panel = windows.controlPanel;
        // The fastest timing: Speed 1 without Slow, a unit of 10 ms, dots 30 ms apart.
        QTest::mouseClick(panel.findChild<QCheckBox*>(QStringLiteral("slowBox")), Qt::LeftButton);
        panel.findChild<QLineEdit*>(QStringLiteral("speedField"))->setText(QStringLiteral("1"));
        if (lamp.option)
            QTest::mouseClick(panel.findChild<QRadioButton*>(QString::fromLatin1(lamp.option)), Qt::LeftButton);
        else
            EXPECT_EQ(windows.lampWindow.lamp()->size(), QSize(40, 40));
        if (lamp.fullScreen) windows.lampWindow.setFullScreen(true);
        if (choice != Choice::NotChosen) windows.session.flashSafety().setChoice(choice == Choice::On);
    }
    ~LampSources() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) box->close();
        }
    }

    Lit send(Source source) {
        switch (source) {
            case Source::Memo:
                return sendMemo(U"5 ee");
            case Source::LessonIntroduction: {
                windows.lessonFlow.takeNextLesson();
                const toolkit::CodeText text = windows.controlPanel.memoText();
                runMemoUntilHalt();
                return {flashes, idealFrom(flashes, text, timing())};
            }
            case Source::InstantCopy:
                return sendInstantCopy();
            case Source::ExchangeShip:
                return sendExchangeCall();
            case Source::Assessment:
                return sendAssessmentPartOne();
            case Source::LearnersKey:
                return keyInSendingPractice();
        }
        return {};
    }

    // `source` sends, and the clock stops in one of its flashes, lit, well after its first.
    void beginRunning(Source source) {
        const auto untilLit = [this](const std::function<bool()>& far) {
            while (!(far() && !flashes.empty() && flashes.back().off < 0) && scheduler.advanceToNext(10'000'000)) {
            }
        };
        switch (source) {
            case Source::Memo:
            case Source::LessonIntroduction:
                windows.controlPanel.setMemoText(U"eeeeeeeeeeeeeeeeeeee");
                windows.session.start();
                untilLit([this] { return flashes.size() >= 3; });
                break;
            case Source::InstantCopy: {
                ui::InstantCopyWindow& window = windows.instantCopyWindow;
                window.seedRandom(7);
                window.findChild<QSpinBox*>(QStringLiteral("timeoutField"))->setValue(1);
                window.show();
                untilLit([&window] { return !window.run().answers().empty(); });  // the second character
                break;
            }
            case Source::ExchangeShip:
                windows.exchangeWindow.show();
                windows.exchangeWindow.start();
                untilLit([this] { return flashes.size() >= 2; });
                break;
            case Source::Assessment:
                startAssessment();
                untilLit([this] { return flashes.size() >= 2; });
                break;
            case Source::LearnersKey: {
                ui::SendingPracticeWindow& window = windows.sendingPracticeWindow;
                window.show();
                // A long dash, held from now on and let go 300 ms later, whatever sends then.
                m_hand = std::make_unique<testing_support::KeyingHand>(
                    scheduler, [&window](bool down, toolkit::Millis at) { pressSpace(window, down, at); });
                m_hand->key("-", scheduler.now() + 1);
                untilLit([] { return true; });
                break;
            }
        }
    }

    toolkit::VirtualScheduler scheduler;
    ui::Program windows{scheduler};
    Flashes flashes;

private:
    std::unique_ptr<testing_support::KeyingHand> m_hand;

    engine::FlashTiming timing() const { return windows.session.engine().timing(); }
    void runMemoUntilHalt() {
        while (!windows.session.engine().isIdle() && scheduler.advanceToNext(10'000'000)) {
        }
    }

    Lit sendMemo(const toolkit::CodeText& text) {
        windows.controlPanel.setMemoText(text);
        windows.session.start();
        runMemoUntilHalt();
        return {flashes, idealFrom(flashes, text, timing())};
    }

    // Three characters of the lesson, each missed after the shortest timeout; each begins its own timeline.
    Lit sendInstantCopy() {
        ui::InstantCopyWindow& window = windows.instantCopyWindow;
        window.seedRandom(7);
        window.findChild<QSpinBox*>(QStringLiteral("timeoutField"))->setValue(1);
        window.show();
        while (window.run().answers().size() < 3 && scheduler.advanceToNext(10'000'000)) {
        }
        const engine::FlashTiming used = windows.session.timing()->timing;
        window.close();
        Lit lit{flashes, {}};
        for (const trainer::InstantAnswer& answer : window.run().answers()) {
            if (lit.ideal.size() >= flashes.size()) break;
            const Flashes from(flashes.begin() + static_cast<std::ptrdiff_t>(lit.ideal.size()), flashes.end());
            const Flashes one = idealFrom(from, toolkit::CodeText(1, answer.sent), used);
            lit.ideal.insert(lit.ideal.end(), one.begin(), one.end());
        }
        lit.flashes.resize(std::min(lit.flashes.size(), lit.ideal.size()));
        return lit;
    }

    // Receiving: the ship's first call, AA AA AA.
    Lit sendExchangeCall() {
        ui::ExchangeWindow& window = windows.exchangeWindow;
        window.show();
        window.start();
        while (flashes.size() < 6 && scheduler.advanceToNext(10'000'000)) {
        }
        while (!window.stationEngine().isIdle() && scheduler.advanceToNext(10'000'000)) {
        }
        const engine::FlashTiming used = windows.session.timing()->timing;
        window.close();
        return {flashes, idealFrom(flashes, U"aa aa aa", used)};
    }

    // The assessment at its fastest, 60 WPM: part 1, DE to AR, closed in the pause before part 2.
    void startAssessment() {
        ui::AssessmentWindow& window = windows.assessmentWindow;
        window.seedRandom(7);
        window.show();
        window.findChild<QSpinBox*>(QStringLiteral("assessmentCharacterWpmField"))->setValue(60);
        window.findChild<QSpinBox*>(QStringLiteral("assessmentEffectiveWpmField"))->setValue(60);
        window.start();
    }
    Lit sendAssessmentPartOne() {
        ui::AssessmentWindow& window = windows.assessmentWindow;
        startAssessment();
        while (window.partOneMilliseconds() == 0 && scheduler.advanceToNext(10'000'000)) {
        }
        const engine::FlashTiming used = *engine::wpmTiming({60, 60}, engine::Rhythm::Standard, false);
        const toolkit::CodeText text = trainer::lampText(trainer::partOneWords(window.format(), window.draw()));
        window.close();
        return {flashes, idealFrom(flashes, text, used)};
    }

    // Sending practice: five dots at 12 WPM, 200 ms from one press to the next.
    Lit keyInSendingPractice() {
        ui::SendingPracticeWindow& window = windows.sendingPracticeWindow;
        window.show();
        testing_support::KeyingHand hand(scheduler,
                                         [&window](bool down, toolkit::Millis at) { pressSpace(window, down, at); });
        const toolkit::Millis start = scheduler.now() + 100;
        const toolkit::Millis end = hand.key(".....", start).back();
        scheduler.advance(end + 10 - scheduler.now());
        window.close();
        return {flashes, keyedFlashes(".....", start)};
    }
};

// One row: `source` lights the lamp; the limit holds it exactly where `applies`, and the notice comes exactly where
// `notice` says.
void checkRow(Source source, Choice choice, const LampCase& lamp, bool applies, bool notice) {
    LampSources program(lamp, choice);
    const Lit lit = program.send(source);
    ASSERT_FALSE(lit.ideal.empty());
    ASSERT_EQ(lit.flashes.size(), lit.ideal.size());
    EXPECT_LT(closestFlashStarts(lit.ideal), engine::kLimitedFlashSpacing) << "the timing is too slow to tell";
    if (applies) {
        EXPECT_GE(closestFlashStarts(lit.flashes), engine::kLimitedFlashSpacing);
        EXPECT_LE(testing_support::mostFlashesInOneSecond(lit.flashes), 3u);
        for (std::size_t i = 0; i < lit.flashes.size(); ++i) {  // each flash keeps its length
            EXPECT_EQ(lit.flashes[i].off - lit.flashes[i].on, lit.ideal[i].off - lit.ideal[i].on) << i;
        }
    } else {
        EXPECT_EQ(lit.flashes, lit.ideal);
    }
    EXPECT_EQ(noticeOpen(), notice);
}

TEST(LampChannel, EveryEngineOnTheLampIsHeldToTheLimitWhereItAppliesAndTheKeyNever) {
    const std::vector<LampCase> lamps = {
        {"Screen in the window", "screenOption", false, true},
        {"Screen full screen", "screenOption", true, true},
        {"500 px circle", "medium2Option", false, true},
        {"40 px circle", nullptr, false, false},
    };
    const std::vector<std::pair<Source, const char*>> sources = {
        {Source::Memo, "the memo"},
        {Source::LessonIntroduction, "a lesson's introduction"},
        {Source::InstantCopy, "instant copy"},
        {Source::ExchangeShip, "the exchange's ship"},
        {Source::Assessment, "the assessment"},
        {Source::LearnersKey, "the learner's key"},
    };
    const std::vector<std::pair<Choice, const char*>> choices = {
        {Choice::NotChosen, "not chosen"}, {Choice::On, "chosen on"}, {Choice::Off, "chosen off"}};
    for (const auto& [source, sourceName] : sources) {
        for (const auto& [choice, choiceName] : choices) {
            for (const LampCase& lamp : lamps) {
                SCOPED_TRACE(std::string(sourceName) + ", " + choiceName + ", " + lamp.name);
                const bool engine = source != Source::LearnersKey;
                // Before a choice, large flashes faster than the limit bring the notice, with the limit on.
                const bool notice = engine && lamp.large && choice == Choice::NotChosen;
                const bool applies = engine && lamp.large && choice != Choice::Off;
                checkRow(source, choice, lamp, applies, notice);
            }
        }
    }
}

// The lamp has one sender at a time: whatever runs on it, a source that begins to send takes it, and from then on the
// lamp shows that source's flashes alone, each on its ideal millisecond, while the one that ran has stopped as its own
// Stop stops it. On the 40 px circle, which no limit holds. The learner's key, pressed with sending practice open since
// before the other source began, takes the lamp at the press; held when another begins, it goes dark at once, and its
// release in the other's sending darkens nothing.
TEST(LampChannel, ASourceThatBeginsToSendTakesTheLampAndTheOneThatHadItStops) {
    const std::vector<std::pair<Source, const char*>> running = {
        {Source::Memo, "the memo's sending"},
        {Source::InstantCopy, "an instant copy run"},
        {Source::ExchangeShip, "the exchange's ship"},
        {Source::Assessment, "the assessment's part 1"},
        {Source::LearnersKey, "the learner's key, held"},
    };
    const std::vector<std::pair<Source, const char*>> starting = {
        {Source::Memo, "Start"},
        {Source::LessonIntroduction, "Next lesson"},
        {Source::InstantCopy, "instant copy"},
        {Source::ExchangeShip, "the exchange's Start"},
        {Source::Assessment, "the assessment's Start"},
        {Source::LearnersKey, "the learner's key in sending practice"},
    };
    for (const auto& [old, oldName] : running) {
        for (const auto& [source, sourceName] : starting) {
            if (source == old || (old == Source::Memo && source == Source::LessonIntroduction)) continue;
            SCOPED_TRACE(std::string(sourceName) + " while " + oldName + " runs");
            LampSources program({"40 px circle", nullptr, false, false}, Choice::NotChosen);
            ui::Program& windows = program.windows;
            Flashes all;
            recordFlashes(windows.lampWindow.lamp(), program.scheduler, all);
            if (source == Source::LearnersKey) windows.sendingPracticeWindow.show();
            QSignalSpy kept(&windows.instantCopyWindow, &ui::InstantCopyWindow::runEnded);
            program.beginRunning(old);
            ASSERT_FALSE(all.empty());
            ASSERT_LT(all.back().off, 0) << "lit when the other source begins";
            const std::size_t cut = all.size() - 1;
            // The key is pressed 100 ms on, off the edges of the memo's flashes, 30 ms apart.
            if (source == Source::LearnersKey) program.scheduler.advance(5);
            const toolkit::Millis begun = program.scheduler.now();
            program.flashes.clear();

            Lit lit = program.send(source);
            ASSERT_FALSE(lit.ideal.empty());
            // The key takes the lamp at its first press; every other source as it begins.
            const toolkit::Millis taken = source == Source::LearnersKey ? lit.ideal.front().on : begun;
            std::erase_if(lit.flashes, [taken](const Flash& flash) { return flash.on < taken; });
            EXPECT_EQ(lit.flashes, lit.ideal);
            if (source == Source::LearnersKey)
                EXPECT_LE(all[cut].off, taken);
            else
                EXPECT_EQ(all[cut].off, taken) << "the flash under way goes dark as the other source begins";
            switch (old) {
                case Source::Memo:
                    EXPECT_FALSE(windows.session.sending());
                    break;
                case Source::InstantCopy:
                    EXPECT_FALSE(windows.instantCopyWindow.run().running());
                    EXPECT_FALSE(windows.instantCopyWindow.isVisible()) << "ended as Escape ends it";
                    EXPECT_EQ(kept.count(), 1) << "the run is kept";
                    break;
                case Source::ExchangeShip:
                    EXPECT_EQ(windows.exchangeWindow.exchange().state(), exchange::State::Idle);
                    EXPECT_TRUE(windows.exchangeWindow.stationEngine().isIdle());
                    break;
                case Source::Assessment:
                    EXPECT_EQ(windows.assessmentWindow.phase(), ui::AssessmentWindow::Phase::Choosing);
                    EXPECT_TRUE(windows.assessmentWindow.stationEngine().isIdle());
                    break;
                case Source::LessonIntroduction:
                case Source::LearnersKey:
                    break;
            }
        }
    }
}

// Sending in the exchange: the ship answers AA with TTTT on the lamp while the learner holds a long dash on their own
// lamp, across the ship's flashes. Neither lamp darkens the other, and each shows exactly its own.
TEST(ExchangeLamps, TheShipsLampAndTheLearnersOwnLampNeverDarkenEachOther) {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    windows.session.setWpmSetting(engine::WpmSetting{12, 12});
    windows.lampWindow.show();
    ui::ExchangeWindow& window = windows.exchangeWindow;
    window.findChild<QRadioButton*>(QStringLiteral("sendingButton"))->setChecked(true);
    window.show();
    Flashes ship;
    Flashes own;
    recordFlashes(windows.lampWindow.lamp(), scheduler, ship);
    ui::LampShape* ownLamp = window.findChild<ui::LampShape*>(QStringLiteral("ownLamp"));
    ASSERT_NE(ownLamp, nullptr);
    EXPECT_LT(ownLamp->width(), windows.lampWindow.lamp()->width());
    recordFlashes(ownLamp, scheduler, own);
    testing_support::KeyingHand hand(scheduler,
                                     [&window](bool down, toolkit::Millis at) { pressSpace(window, down, at); });
    window.start();

    const toolkit::Millis callStart = scheduler.now() + 500;
    hand.key(".- .-", callStart);
    while (ship.empty() && scheduler.advanceToNext(10'000'000)) {
    }
    ASSERT_FALSE(ship.empty()) << "the ship answers";
    // Held from within the first T, across its end, into the second.
    const toolkit::Millis down = ship.front().on + 100;
    const toolkit::Millis up = ship.front().on + 700;
    scheduler.advance(down - scheduler.now());
    pressSpace(window, true, down);
    scheduler.advance(up - down);
    pressSpace(window, false, up);
    scheduler.advance(5000);

    Flashes keyed = keyedFlashes(".- .-", callStart);
    keyed.push_back({down, up});
    EXPECT_EQ(own, keyed);
    const Flashes tttt = testing_support::idealFlashes(U"tttt", windows.session.timing()->timing, ship.front().on);
    ASSERT_LT(tttt[1].on, up);  // the hold did overlap the second T
    ASSERT_GE(ship.size(), tttt.size());
    EXPECT_EQ(Flashes(ship.begin(), ship.begin() + 4), tttt);
}

// Sending practice has no ship: the learner's key lights the lamp itself, as it always has.
TEST(ExchangeLamps, SendingPracticeKeysTheLampAndTheExchangesOwnLampStaysDark) {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    windows.lampWindow.show();
    Flashes lamp;
    Flashes own;
    recordFlashes(windows.lampWindow.lamp(), scheduler, lamp);
    recordFlashes(windows.exchangeWindow.ownLamp(), scheduler, own);
    ui::SendingPracticeWindow& window = windows.sendingPracticeWindow;
    window.show();
    testing_support::KeyingHand hand(scheduler,
                                     [&window](bool down, toolkit::Millis at) { pressSpace(window, down, at); });
    const toolkit::Millis start = scheduler.now() + 100;
    scheduler.advance(hand.key("-.-", start).back() + 10 - scheduler.now());
    EXPECT_EQ(lamp, keyedFlashes("-.-", start));
    EXPECT_TRUE(own.empty());
}

// The limit spaces the lamp's flashes whichever engine lights them: the exchange started just after one of the
// memo's held flashes lit does not light the ship's first flash sooner than the limit allows after it.
TEST(LampChannel, TheSpacingCountsFromTheLastFlashOfAnyEngineOnTheLamp) {
    LampSources program({"Screen in the window", "screenOption", false, true}, Choice::On);
    program.windows.controlPanel.setMemoText(U"eeeeeeeeee");
    program.windows.session.start();
    while (program.flashes.size() < 3 && program.scheduler.advanceToNext(10'000'000)) {
    }
    const toolkit::Millis memoLast = program.flashes.back().on;
    ASSERT_EQ(program.scheduler.now(), memoLast);  // just lit
    ui::ExchangeWindow& window = program.windows.exchangeWindow;
    window.show();
    window.start();
    EXPECT_FALSE(program.windows.session.sending());
    while (program.flashes.size() < 4 && program.scheduler.advanceToNext(10'000'000)) {
    }
    ASSERT_EQ(program.flashes.size(), 4u);
    EXPECT_EQ(program.flashes[3].on - memoLast, engine::kLimitedFlashSpacing);
    window.close();
}

// The size chosen in the middle of an exchange holds the ship's next flashes, whatever the lamp was at its start: a
// small circle lights the circle only, unheld, never the whole window; Screen lights the whole window, held.
TEST(ExchangeLamps, TheShipDrawsTheLampAsTheSizeChosenDuringTheExchange) {
    LampSources program({"Screen in the window", "screenOption", false, true}, Choice::On);
    ui::Program& windows = program.windows;
    const auto backdropLit = [&windows] {
        const QColor backdrop = windows.lampWindow.clientArea()->palette().color(QPalette::Window);
        return backdrop != QColor(Qt::black) && backdrop != QColor(0, 0, 128);
    };
    // The next `count` flashes, and whether the whole window was lit exactly while each was.
    const auto nextFlashes = [&program, &backdropLit](std::size_t count) {
        const std::size_t from = program.flashes.size();
        bool windowFollowed = true;
        bool windowLit = false;
        while (program.flashes.size() < from + count && program.scheduler.advanceToNext(10'000'000)) {
            const bool lit = !program.flashes.empty() && program.flashes.back().off < 0;
            windowLit = windowLit || backdropLit();
            windowFollowed = windowFollowed && backdropLit() == lit;
        }
        return std::tuple{Flashes(program.flashes.begin() + static_cast<std::ptrdiff_t>(from), program.flashes.end()),
                          windowLit, windowFollowed};
    };
    ui::ExchangeWindow& window = windows.exchangeWindow;
    window.show();
    window.start();
    const auto [held, heldWindowLit, heldFollowed] = nextFlashes(4);
    EXPECT_TRUE(heldFollowed);
    EXPECT_GE(closestFlashStarts(held), engine::kLimitedFlashSpacing);

    QTest::mouseClick(windows.controlPanel.findChild<QRadioButton*>(QStringLiteral("small2Option")), Qt::LeftButton);
    nextFlashes(1);  // the flash under way when the size changed ends as it began
    const auto [small, smallWindowLit, smallFollowed] = nextFlashes(8);
    ASSERT_EQ(small.size(), 8u);
    EXPECT_FALSE(smallWindowLit);
    EXPECT_LT(closestFlashStarts(small), engine::kLimitedFlashSpacing);

    // Started afresh on the small circle, then Screen: the whole window lights, never the hidden circle alone.
    window.start();
    nextFlashes(2);
    QTest::mouseClick(windows.controlPanel.findChild<QRadioButton*>(QStringLiteral("screenOption")), Qt::LeftButton);
    nextFlashes(1);
    const auto [screen, screenWindowLit, screenFollowed] = nextFlashes(6);
    ASSERT_EQ(screen.size(), 6u);
    EXPECT_TRUE(screenFollowed);
    EXPECT_TRUE(screenWindowLit);
    EXPECT_GE(closestFlashStarts(screen), engine::kLimitedFlashSpacing);
    EXPECT_LE(testing_support::mostFlashesInOneSecond(screen), 3u);
    window.close();
}

}  // namespace
