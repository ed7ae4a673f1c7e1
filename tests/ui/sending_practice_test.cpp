// Training > Sending practice: Ctrl+T opens it; the space bar in it or the lamp window, or the left button on the
// lamp, lights the lamp while held and is read back, timed by the events' own timestamps; Escape ends the session.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "keying/synthetic.h"
#include "ui/windows/sending_practice_window.h"
#include "windows_fixture.h"

namespace {

using keying::KeyPress;
using ui_testing::childOf;
using ui_testing::Windows;

// The practice window in a program with or without a record.
class SendingPractice : public Windows {
protected:
    SendingPractice() { openPractice(); }
    void openPractice() {
        practice.show();
        QApplication::setActiveWindow(&practice);
    }

    // The key moves at `timestamp` on the window system's clock, and the program handles it `delay` ms after the
    // scheduler's clock shows that time plus kServerBehind.
    void send(QWidget* to, QEvent::Type type, quint64 timestamp, toolkit::Millis delay, bool autoRepeat = false) {
        const toolkit::Millis handledAt = static_cast<toolkit::Millis>(timestamp) + kServerBehind + delay;
        if (handledAt > scheduler.now()) scheduler.advance(handledAt - scheduler.now());
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
            event.setTimestamp(timestamp);
            QApplication::sendEvent(to, &event);
        } else {
            const QPointF centre = QRectF(to->rect()).center();
            QMouseEvent event(type, centre, to->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event.setTimestamp(timestamp);
            QApplication::sendEvent(to, &event);
        }
    }
    // Keys `presses` with the space bar into `to`, each event handled 0 to 25 ms late; checks the lamp is lit
    // exactly while the key is down.
    void keySpace(QWidget* to, const std::vector<KeyPress>& presses) {
        const toolkit::Millis delays[] = {0, 25, 3, 17, 9, 1, 22, 12};
        std::size_t next = 0;
        for (const KeyPress& press : presses) {
            send(to, QEvent::KeyPress, press.down, delays[next++ % std::size(delays)]);
            EXPECT_TRUE(keyedLamp->isLit()) << press.down;
            send(to, QEvent::KeyRelease, press.up, delays[next++ % std::size(delays)]);
            EXPECT_FALSE(keyedLamp->isLit()) << press.up;
        }
    }
    // Runs the clock on by `ms`, the window's timer telling the decoder.
    void wait(toolkit::Millis ms) { scheduler.advance(ms); }

    // A paddle closed or opened at `at` into `to`: left or right Control as the window system names them, or "[" and
    // "]".
    struct PaddleMove {
        toolkit::Millis at;
        keying::Paddle paddle;
        bool closed;
    };
    void keyPaddles(QWidget* to, const std::vector<PaddleMove>& moves, bool brackets = false) {
        for (const PaddleMove& move : moves) {
            scheduler.advance(move.at - scheduler.now());
            const bool dot = move.paddle == keying::Paddle::Dot;
            const QEvent::Type type = move.closed ? QEvent::KeyPress : QEvent::KeyRelease;
            if (brackets) {
                QKeyEvent event(type, dot ? Qt::Key_BracketLeft : Qt::Key_BracketRight, Qt::NoModifier,
                                dot ? QStringLiteral("[") : QStringLiteral("]"));
                QApplication::sendEvent(to, &event);
            } else {
                QKeyEvent event(type, Qt::Key_Control, move.closed ? Qt::ControlModifier : Qt::NoModifier,
                                dot ? 37 : 105, dot ? 0xffe3 : 0xffe4, 0);
                QApplication::sendEvent(to, &event);
            }
        }
    }

    static constexpr toolkit::Millis kServerBehind = 50'000;
    ui::SendingPracticeWindow& practice = windows.sendingPracticeWindow;
    LampShape* keyedLamp = lamp();
};

// The same with a record the learner has not yet been asked about.
class SendingPracticeKept : public SendingPractice {
protected:
    static QString recordIn(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("record.sqlite")); }
    QTemporaryDir m_folder;
    ui::Program m_kept{scheduler, toolkit::inlineWorker(), QString(), recordIn(m_folder)};
    ui::SendingPracticeWindow& keptPractice = m_kept.sendingPracticeWindow;
};

TEST_F(Windows, CtrlTOpensSendingPracticeFromAnyWindow) {
    for (QWidget* window : std::initializer_list<QWidget*>{&panel, &lampWindow, &windows.copyCheckWindow}) {
        windows.sendingPracticeWindow.hide();
        window->show();
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows.sendingPracticeWindow.isVisible(); }, 2000))
            << window->objectName().toStdString();
    }
}

// A program-wide key on a window already open, pressed in the panel's memo, raises the window and gives the focus to
// the widget its keys work in: sending practice's space bar keys at once rather than typing in the memo.
TEST_F(Windows, TheirKeysRaiseAnOpenWindowAndGiveItTheFocus) {
    struct Row {
        const char* name;
        Qt::Key key;
        QWidget* window;
        const char* focus;  // the focused child's name, or nothing for the window itself
    };
    const Row rows[] = {
        {"sending practice", Qt::Key_T, &windows.sendingPracticeWindow, nullptr},
        {"instant copy", Qt::Key_I, &windows.instantCopyWindow, "answerField"},
        {"check copy", Qt::Key_K, &windows.copyCheckWindow, "copyField"},
        {"progress", Qt::Key_P, &windows.progressWindow, nullptr},
    };
    panel.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The window system activates a window through the event loop: each step waits for it.
        const auto pressInMemo = [this, &row] {
            QApplication::setActiveWindow(&panel);
            panel.memo()->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &panel; }, 500));
            ASSERT_EQ(QApplication::focusWidget(), panel.memo());
            QTest::keyClick(panel.memo(), row.key, Qt::ControlModifier);
            static_cast<void>(QTest::qWaitFor([&row] { return QApplication::activeWindow() == row.window; }, 500));
        };
        pressInMemo();
        ASSERT_TRUE(row.window->isVisible());
        pressInMemo();  // open already
        EXPECT_EQ(QApplication::activeWindow(), row.window);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (row.focus)
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(row.focus));
        else if (row.window == &windows.sendingPracticeWindow)
            EXPECT_EQ(focus, row.window);
        else
            EXPECT_EQ(focus->window(), row.window);
        if (row.window == &windows.sendingPracticeWindow) {
            const QString memo = panel.memo()->toPlainText();
            QTest::keyPress(focus, Qt::Key_Space);
            EXPECT_TRUE(lamp()->isLit());
            QTest::keyRelease(focus, Qt::Key_Space);
            EXPECT_FALSE(lamp()->isLit());
            EXPECT_EQ(panel.memo()->toPlainText(), memo);
        }
        row.window->hide();
    }
}

// The session's first marks are read at the speed set (the program's first 5 WPM), where the decoder's own 12 WPM
// prior would take the first dot for a dash.
TEST_F(SendingPractice, ReadsTheFirstMarksAtTheSpeedSet) {
    const auto dot = windows.session.keyingDotMs();
    ASSERT_TRUE(dot);
    EXPECT_DOUBLE_EQ(*dot, keying::dotMsAt(5));
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris paris"), {.wpm = 5, .start = 1000});
    keySpace(&practice, presses);
    wait(3000);
    EXPECT_EQ(practice.decodedText(), U"paris paris");
    EXPECT_DOUBLE_EQ(practice.decoder().wpm(), 5);
}

// A heavy hand: the speed shown and the chart's ideal bars are at the keyer's own dot, so the long dots stand out
// against their ideal and the dashes and gaps meet theirs.
TEST_F(SendingPractice, AHeavyHandsIdealsAreAtTheSpeedShown) {
    const auto presses =
        keying::keyPatterns(keying::patternsOf(U"sos sos sos"), {.wpm = 18, .start = 1000, .dotDots = 1.6});
    keySpace(&practice, presses);
    wait(3000);
    EXPECT_EQ(practice.decodedText(), U"sos sos sos");
    EXPECT_EQ(practice.speedLine(), QStringLiteral("Your speed: 18.0 WPM (a dot of 67 ms)"));
    const auto sets = static_cast<QBarSeries*>(practice.timingChart()->series().front())->barSets();
    ASSERT_EQ(sets.size(), 2);
    // The chart holds the latest elements: each bar's ideal is its kind's dots at 18 WPM.
    const auto& elements = practice.decoder().elements();
    const std::size_t first = elements.size() - static_cast<std::size_t>(sets[1]->count());
    for (int bar = 0; bar < sets[1]->count(); ++bar) {
        const keying::ElementKind kind = elements[first + static_cast<std::size_t>(bar)].kind;
        EXPECT_NEAR(sets[1]->at(bar), keying::idealDots(kind) * 1200.0 / 18, 0.01) << bar;
    }
}

TEST_F(SendingPractice, ReadsTheSpaceBarByTheEventsTimestampsAndShowsTheTiming) {
    practice.setTargetText(QStringLiteral("paris"));
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris"), {.wpm = 12, .start = 1000});
    keySpace(&practice, presses);
    wait(1000);
    EXPECT_EQ(practice.decodedText(), U"paris");
    EXPECT_EQ(childOf<QLabel>(practice, "decodedLabel")->text(), QStringLiteral("paris"));
    EXPECT_EQ(practice.accuracyPercent(), 100.0);
    EXPECT_EQ(practice.speedLine(), QStringLiteral("Your speed: 12.0 WPM (a dot of 100 ms)"));
    // Handled up to 25 ms late, every mark and gap is still its ideal length to the millisecond.
    const auto& elements = practice.decoder().elements();
    ASSERT_EQ(elements.size(), 2 * presses.size() - 1);
    for (const auto& element : elements) EXPECT_EQ(static_cast<double>(element.actualMs), element.idealMs);
    EXPECT_EQ(elements.front().start, 1000 + kServerBehind);
    // The chart: one bar of each set per mark and gap.
    const auto series = practice.timingChart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto sets = static_cast<QBarSeries*>(series.front())->barSets();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0]->count(), static_cast<int>(elements.size()));
    EXPECT_EQ(sets[0]->at(2), 300.0);  // the dash of "p"
    EXPECT_EQ(sets[1]->at(2), 300.0);
}

// The key lights the lamp and has it painted before the event returns; the decoder, the decoded text and the charts
// take the press and the release a millisecond later, with their own times.
TEST_F(SendingPractice, TheKeyPaintsTheLampBeforeTheDecoderReadsIt) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lampWindow));
    QTest::qWait(50);
    std::vector<bool> painted;
    QObject::connect(keyedLamp, &LampShape::painted, [&] { painted.push_back(keyedLamp->isLit()); });
    const auto presses = keying::keyPatterns(keying::patternsOf(U"e"), {.wpm = 12, .start = 1000});
    send(&practice, QEvent::KeyPress, presses[0].down, 0);
    EXPECT_EQ(painted, std::vector<bool>{true}) << "painted lit before the key event returned";
    EXPECT_FALSE(practice.decoder().keyIsDown()) << "not yet read";
    wait(1);
    EXPECT_TRUE(practice.decoder().keyIsDown());
    send(&practice, QEvent::KeyRelease, presses[0].up, 0);
    EXPECT_EQ(painted, (std::vector<bool>{true, false}));
    EXPECT_TRUE(practice.decoder().keyIsDown()) << "not yet read";
    wait(1000);
    ASSERT_EQ(practice.decoder().elements().size(), 1u);
    EXPECT_EQ(practice.decoder().elements()[0].actualMs, 100) << "the mark as keyed, not as read";
    EXPECT_EQ(practice.decodedText(), U"e");
}

TEST_F(SendingPractice, KeysFromTheLampWindowAndTheLampAndIgnoresAutoRepeat) {
    lampWindow.show();
    // "a": the dot by the space bar in the lamp window, with auto-repeats while it is held; the dash by the mouse.
    send(&lampWindow, QEvent::KeyPress, 1000, 0);
    send(&lampWindow, QEvent::KeyRelease, 1040, 0, true);
    send(&lampWindow, QEvent::KeyPress, 1040, 1, true);
    EXPECT_TRUE(lamp()->isLit());
    send(&lampWindow, QEvent::KeyRelease, 1100, 2);
    EXPECT_FALSE(lamp()->isLit());
    send(lamp(), QEvent::MouseButtonPress, 1200, 0);
    EXPECT_TRUE(lamp()->isLit());
    send(lamp(), QEvent::MouseButtonRelease, 1500, 4);
    EXPECT_FALSE(lamp()->isLit());
    // The character shows once its gap is long enough; the chart waits for the end of the word.
    wait(300);
    EXPECT_EQ(practice.decodedText(), U"a");
    EXPECT_TRUE(practice.timingChart()->series().isEmpty());
    wait(700);
    EXPECT_EQ(practice.timingChart()->series().size(), 1);
    const auto& elements = practice.decoder().elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].actualMs, 100);
    EXPECT_EQ(elements[1].actualMs, 100);
    EXPECT_EQ(elements[2].actualMs, 300);
}

TEST_F(SendingPractice, TheKeysTimerRestsOnceAWordHasEndedAndKeepsItsTicksWhenKeyedAgain) {
    // The decoder is told the time every 20 ms from the window's showing (at 0): what it reads after the last key-up
    // comes on those ticks, after a rest in which nothing is armed as before it.
    std::vector<toolkit::Millis> changes;
    auto waitWatching = [&](toolkit::Millis ms) {
        for (toolkit::Millis i = 0; i < ms; ++i) {
            const toolkit::CodeText before = practice.decodedText();
            scheduler.advance(1);
            if (practice.decodedText() != before) changes.push_back(scheduler.now());
        }
    };
    keySpace(&practice, keying::keyPatterns(keying::patternsOf(U"et"), {.wpm = 12, .start = 1000}));
    waitWatching(2000);
    EXPECT_FALSE(scheduler.nextDue()) << "nothing armed once the word has ended";
    keySpace(&practice, keying::keyPatterns(keying::patternsOf(U"a"), {.wpm = 12, .start = 5007}));
    waitWatching(2000);
    EXPECT_FALSE(scheduler.nextDue());
    EXPECT_EQ(practice.decodedText(), U"et a");
    ASSERT_EQ(changes.size(), 2u) << "the ends of \"t\" and of \"a\"";
    for (const toolkit::Millis at : changes) EXPECT_EQ(at % 20, 0) << at;
}

// A press after a rest, handled a millisecond before a tick is due (read on the tick itself): that tick is given to
// the decoder at once and the next armed as before.
TEST_F(SendingPractice, AKeyReadOnTheTickAfterARestKeepsTheTicks) {
    keySpace(&practice, keying::keyPatterns(keying::patternsOf(U"e"), {.wpm = 12, .start = 1000}));
    wait(2000);
    EXPECT_FALSE(scheduler.nextDue()) << "resting";
    keySpace(&practice, keying::keyPatterns(keying::patternsOf(U"t"), {.wpm = 12, .start = 5019}));  // at 55019
    toolkit::Millis changed = 0;
    for (int i = 0; i < 2000 && !changed; ++i) {
        const toolkit::CodeText before = practice.decodedText();
        scheduler.advance(1);
        if (practice.decodedText() != before) changed = scheduler.now();
    }
    EXPECT_EQ(practice.decodedText(), U"e t");
    EXPECT_EQ(changed % 20, 0) << changed;
}

TEST_F(SendingPractice, TheSpaceBarTypesInTheTargetField) {
    auto* field = childOf<QLineEdit>(practice, "targetField");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("pa ris"));
    EXPECT_EQ(practice.targetText(), QStringLiteral("pa ris"));
    EXPECT_FALSE(lamp()->isLit());
    EXPECT_TRUE(practice.decoder().elements().empty());
}

TEST_F(SendingPractice, EscapeEndsTheSessionWithWhatWasKeyed) {
    practice.setTargetText(QStringLiteral("paris paris"));
    QSignalSpy ended(&practice, &ui::SendingPracticeWindow::sessionEnded);
    keySpace(&practice, keying::keyPatterns(keying::patternsOf(U"paris pa"), {.wpm = 20, .start = 1000}));
    QTest::keyClick(&practice, Qt::Key_Escape);
    ASSERT_EQ(ended.count(), 1);
    const auto session = ended.front().front().value<keying::SendingSession>();
    EXPECT_EQ(session.decoded, U"paris pa");
    EXPECT_EQ(session.target, U"paris paris");
    EXPECT_NEAR(session.characterWpm, 20, 0.2);
    ASSERT_TRUE(session.accuracyPercent);
    EXPECT_DOUBLE_EQ(*session.accuracyPercent, 100.0);
    EXPECT_EQ(practice.decodedText(), U"");
    // Nothing keyed, nothing kept.
    QTest::keyClick(&practice, Qt::Key_Escape);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(SendingPracticeKept, EscapeAsksToKeepTheResultsAndKeepsTheSessionWithItsElements) {
    practice.hide();
    keyedLamp = m_kept.lampWindow.lamp();
    keptPractice.show();
    QApplication::setActiveWindow(&keptPractice);
    keptPractice.setTargetText(QStringLiteral("paris"));
    const auto presses = keying::keyPatterns(keying::patternsOf(U"paris"), {.wpm = 12, .start = 1000});
    keySpace(&keptPractice, presses);
    QTest::keyClick(&keptPractice, Qt::Key_Escape);
    QMessageBox* question = m_kept.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(QFile::exists(recordIn(m_folder))) << "nothing written before the answer";
    QTest::keyClick(question, Qt::Key_Return);  // Keep, the default
    const auto sessions = record::RecordStore(recordIn(m_folder).toStdString()).sendings();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].targetText, U"paris");
    EXPECT_EQ(sessions[0].decodedText, U"paris");
    EXPECT_DOUBLE_EQ(sessions[0].characterWpm, 12);
    EXPECT_EQ(sessions[0].accuracy, 1.0);
    EXPECT_EQ(sessions[0].kind, "practice");
    EXPECT_EQ(sessions[0].key, "straight");
    ASSERT_EQ(sessions[0].elements.size(), 2 * presses.size() - 1);
    EXPECT_EQ(sessions[0].elements[2], (record::SendingElement{"dash", 300, 300}));
    EXPECT_EQ(sessions[0].elements[3], (record::SendingElement{"element_gap", 100, 100}));
}

// Iambic B at 20 WPM from the Control keys: "paris" keyed as a keyer is keyed (a dash remembered from a tap inside a
// dot, a squeeze let go inside the dash of "r", whose last dot mode B adds), and the lamp shows the keyer's perfect
// elements, a dot 60 ms and a dash 180 with 60 ms between them, to the millisecond. The decoder reads them as they are.
TEST_F(SendingPractice, PaddlesInIambicBKeyTheKeyersIdealElementsOnTheLamp) {
    windows.session.setKeyer({keying::KeyerMode::IambicB, 20.0});
    using keying::Paddle;
    const auto dot = Paddle::Dot;
    const auto dash = Paddle::Dash;
    struct Letter {
        const char* pattern;
        std::vector<PaddleMove> moves;  // from the letter's start
    };
    const std::vector<Letter> paris = {
        {".--.",
         {{0, dot, true}, {20, dash, true}, {30, dot, false}, {400, dot, true}, {450, dash, false}, {450, dot, false}}},
        {".-", {{0, dot, true}, {20, dash, true}, {40, dot, false}, {40, dash, false}}},
        {".-.", {{0, dot, true}, {20, dash, true}, {200, dot, false}, {200, dash, false}}},
        {"..", {{0, dot, true}, {150, dot, false}}},
        {"...", {{0, dot, true}, {270, dot, false}}},
    };
    std::vector<PaddleMove> moves;
    std::vector<testing_support::Flash> ideal;
    toolkit::Millis start = 1000;
    for (const Letter& letter : paris) {
        for (const PaddleMove& move : letter.moves) moves.push_back({start + move.at, move.paddle, move.closed});
        toolkit::Millis on = start;
        for (const char element : std::string_view(letter.pattern)) {
            const toolkit::Millis length = element == '.' ? 60 : 180;
            ideal.push_back({on, on + length});
            on += length + 60;
        }
        start = ideal.back().off + 180;  // a character gap after the last element
    }
    wait(1000);
    flashes.clear();
    keyPaddles(&practice, moves);
    wait(3000);
    EXPECT_EQ(flashes, ideal);
    EXPECT_EQ(practice.decodedText(), U"paris");
    std::size_t marks = 0;
    for (const keying::TimedElement& element : practice.decoder().elements()) {
        switch (element.kind) {
            case keying::ElementKind::Dot:
            case keying::ElementKind::ElementGap:
                EXPECT_EQ(element.actualMs, 60) << element.start;
                break;
            case keying::ElementKind::Dash:
            case keying::ElementKind::CharacterGap:
                EXPECT_EQ(element.actualMs, 180) << element.start;
                break;
            case keying::ElementKind::WordGap:
                ADD_FAILURE() << "no word gap inside paris";
        }
        marks += element.kind == keying::ElementKind::Dot || element.kind == keying::ElementKind::Dash;
    }
    EXPECT_EQ(marks, ideal.size());
}

// With the straight key chosen the Control keys key nothing (Ctrl+K still reaches Check copy); with a keyer chosen
// the space bar keys nothing while the keyer sends, and the paddles nothing while the space bar is held.
TEST_F(SendingPractice, ThePaddlesKeyOnlyWithAKeyerAndNeverOverTheSpaceBar) {
    const std::vector<PaddleMove> dotTapped = {{2000, keying::Paddle::Dot, true}, {2010, keying::Paddle::Dot, false}};
    keyPaddles(&practice, dotTapped);
    EXPECT_FALSE(keyedLamp->isLit());
    wait(500);
    EXPECT_TRUE(flashes.empty());

    windows.session.setKeyer({keying::KeyerMode::IambicA, 20.0});
    keyPaddles(&practice, {{3000, keying::Paddle::Dash, true}});
    EXPECT_TRUE(keyedLamp->isLit());
    send(&practice, QEvent::KeyPress, 3100 - kServerBehind, 0);
    send(&practice, QEvent::KeyRelease, 3150 - kServerBehind, 0);
    keyPaddles(&practice, {{3160, keying::Paddle::Dash, false}});
    EXPECT_TRUE(keyedLamp->isLit()) << "the dash goes on";
    wait(1000);
    send(&practice, QEvent::KeyPress, 5000 - kServerBehind, 0);
    keyPaddles(&practice, {{5050, keying::Paddle::Dot, true}, {5060, keying::Paddle::Dot, false}});
    send(&practice, QEvent::KeyRelease, 5300 - kServerBehind, 0);
    wait(1000);
    EXPECT_EQ(flashes, (std::vector<testing_support::Flash>{{3000, 3180}, {5000, 5300}}));
}

// A paddle let go after the keyboard went to a text field still ends the keyer's dots.
TEST_F(SendingPractice, APaddleLetGoInATextFieldStillStopsTheKeyer) {
    windows.session.setKeyer({keying::KeyerMode::IambicA, 20.0});
    keyPaddles(&practice, {{1000, keying::Paddle::Dot, true}});
    keyPaddles(childOf<QLineEdit>(practice, "targetField"), {{1150, keying::Paddle::Dot, false}});
    wait(2000);
    EXPECT_EQ(flashes, (std::vector<testing_support::Flash>{{1000, 1060}, {1120, 1180}}));
}

// Iambic A from "[" and "]" in the lamp window: a squeeze let go inside the third element sends "k" (B would add a
// dot, "c"), and the record keeps the session's key.
TEST_F(SendingPracticeKept, TheRecordKeepsTheKeyerModeASessionWasKeyedIn) {
    practice.hide();
    keyedLamp = m_kept.lampWindow.lamp();
    keptPractice.show();
    QApplication::setActiveWindow(&keptPractice);
    keptPractice.setTargetText(QStringLiteral("k"));
    m_kept.session.setKeyer({keying::KeyerMode::IambicA, 20.0});
    keyPaddles(&m_kept.lampWindow,
               {{1000, keying::Paddle::Dash, true},
                {1020, keying::Paddle::Dot, true},
                {1400, keying::Paddle::Dot, false},
                {1400, keying::Paddle::Dash, false}},
               true);
    wait(3000);
    EXPECT_EQ(keptPractice.decodedText(), U"k");
    QTest::keyClick(&keptPractice, Qt::Key_Escape);
    QMessageBox* question = m_kept.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    QTest::keyClick(question, Qt::Key_Return);
    const auto sessions = record::RecordStore(recordIn(m_folder).toStdString()).sendings();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].key, "iambic-a");
    EXPECT_EQ(sessions[0].decodedText, U"k");
    ASSERT_EQ(sessions[0].elements.size(), 5u);
    EXPECT_EQ(sessions[0].elements[0].kind, "dash");
    EXPECT_EQ(sessions[0].elements[0].actualMs, 180);
    EXPECT_EQ(sessions[0].elements[2].actualMs, 60);
}

}  // namespace
