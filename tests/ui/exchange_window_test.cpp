// Training > Flashing-light exchange by keyboard: a whole exchange received, the program's signals on the lamp at
// 12 WPM and the learner's keying on the space bar, the copy checked with Ctrl+Return and kept in the record; one sent,
// kept as a sending session of the exchange; Escape ending an exchange mid-signal.
#include "ui/windows/exchange_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "exchange/messages.h"
#include "support/keying_hand.h"
#include "support/recording_host.h"
#include "toolkit/utf8.h"
#include "trainer/signals.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace {

using exchange::State;

class ExchangeWindowTest : public ::testing::Test {
protected:
    ExchangeWindowTest() {
        windows.session.setWpmSetting(engine::WpmSetting{12, 12});
        windows.lampWindow.show();
        QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [this](bool lit) {
            if (lit) {
                flashes.push_back({scheduler.now(), -1});
            } else if (!flashes.empty()) {
                flashes.back().off = scheduler.now();
            }
        });
        windows.controlPanel.findChild<QAction*>(QStringLiteral("exchangeAction"))->trigger();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~ExchangeWindowTest() override {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) box->close();
        }
    }

    template <typename T>
    T* child(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A file holding the one message `line`, chosen as the source by keyboard.
    void chooseMessageFile(const QByteArray& line) {
        const QString path = folder.filePath(QStringLiteral("messages.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line + "\n");
        file.close();
        QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);  // the Messages box
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);  // the File field
        QTest::keyClicks(QApplication::focusWidget(), path);
    }

    // Alt+T: the button's mnemonic clicks it when its short press animation is over.
    void pressStart() {
        QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.exchange().state() != State::Idle; }));
    }

    QTemporaryDir folder;
    toolkit::VirtualScheduler scheduler;
    ui::Program windows{scheduler, toolkit::inlineWorker(), QString(),
                        folder.filePath(QStringLiteral("record.sqlite"))};
    // The record as a later run reads it.
    record::RecordStore kept() const {
        return record::RecordStore(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    }
    ui::ExchangeWindow& window = windows.exchangeWindow;
    std::vector<testing_support::Flash> flashes;
    // The space bar in the window, each event stamped with the time it is due.
    testing_support::KeyingHand hand{scheduler, [this](bool down, toolkit::Millis at) {
                                         QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space,
                                                         Qt::NoModifier, QStringLiteral(" "));
                                         event.setTimestamp(static_cast<quint64>(at));
                                         QApplication::sendEvent(&window, &event);
                                     }};
};

TEST_F(ExchangeWindowTest, AWholeExchangeReceivedByKeyboardIsCheckedAndKept) {
    chooseMessageFile("Require pilot");
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    pressStart();
    ASSERT_EQ(window.exchange().state(), State::Calling);
    // The learner answers each signal half a second after its last flash: TTT to the call, R to AR, T to the rest.
    std::size_t answered = 0;
    hand.setOnTick([&] {
        const auto& transcript = window.exchange().transcript();
        if (window.exchange().transmitting() || transcript.empty() ||
            transcript.back().from != exchange::Station::Program || transcript.size() == answered) {
            return;
        }
        answered = transcript.size();
        const toolkit::CodeText& signal = transcript.back().text;
        hand.key(signal == U"AA AA AA" ? "- - -" : signal == U"AR" ? ".-." : "-", flashes.back().off + 500);
    });
    // Read blind: at no moment does the transcript show a word of the message or the ship's identity.
    std::size_t shownWhileSending = 0;
    QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [&] {
        const QString text = window.transcriptText();
        for (const char* word : {"REQUIRE", "PILOT", "DLQR"}) {
            EXPECT_FALSE(text.contains(QLatin1String(word))) << scheduler.now() << " ms: " << text.toStdString();
        }
        ++shownWhileSending;
    });
    scheduler.advance(60'000);

    EXPECT_GT(shownWhileSending, 50u);
    EXPECT_EQ(window.transcriptText(),
              QStringLiteral("Ship: AA AA AA\nYou:  TTT\nShip: DE identity\nYou:  T\n"
                             "Ship: word 1\nYou:  T\nShip: word 2\nYou:  T\nShip: AR\nYou:  R"));
    ASSERT_EQ(window.exchange().state(), State::Copy);
    // The call's first flash: the dot of "a" at 12 WPM.
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes.front().off - flashes.front().on, 100);
    auto* copyField = child<QLineEdit>("copyField");
    EXPECT_EQ(QApplication::focusWidget(), copyField);
    QTest::keyClicks(copyField, QStringLiteral("REQUIRE PILOT"));
    QTest::keyClick(copyField, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window.exchange().state(), State::Done);
    EXPECT_TRUE(child<QLabel>("accuracyLabel")->text().startsWith(QStringLiteral("Accuracy 100.0 %")));
    EXPECT_EQ(window.transcriptText(),
              QStringLiteral("Ship: AA AA AA\nYou:  TTT\nShip: DE DLQR\nYou:  T\n"
                             "Ship: REQUIRE\nYou:  T\nShip: PILOT\nYou:  T\nShip: AR\nYou:  R"));

    // The first check asks whether to keep the results; Keep writes it.
    QMessageBox* question = windows.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    question->defaultButton()->click();
    ASSERT_EQ(windows.recordKeeper.consent(), ui::RecordKeeper::Consent::Keep);
    const auto checks = kept().checks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].sentText, U"require pilot");
    EXPECT_EQ(checks[0].accuracy, 1.0);
    EXPECT_NEAR(checks[0].characterWpm, 12, 0.01);
}

// Code groups with the ship's CS and AS, chosen by keyboard: YU before the groups, the ship's procedure signals named
// with their meanings from the table once read, the groups by their place, and each group's meaning after the check.
TEST_F(ExchangeWindowTest, CodeGroupsReceivedWithTheShipsIdentityQuestionAndWait) {
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return child<QCheckBox>("procedureBox")->isChecked(); }));
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    pressStart();
    const std::vector<toolkit::CodeText> groups = exchange::wordsOf(window.exchange().setup().message);
    ASSERT_EQ(groups.size(), 5u);
    // The learner answers half a second after each signal's last flash: TTT to the call, DE KILO to CS, R to AR,
    // nothing to AS, T to the rest.
    std::size_t answered = 0;
    toolkit::Millis waitFrom = 0;
    QString statusAtCs;
    hand.setOnTick([&] {
        const auto& transcript = window.exchange().transcript();
        if (window.exchange().transmitting() || transcript.empty() ||
            transcript.back().from != exchange::Station::Program || transcript.size() == answered) {
            return;
        }
        answered = transcript.size();
        const toolkit::CodeText& signal = transcript.back().text;
        if (signal == U"AS") {
            waitFrom = flashes.back().off;
            return;
        }
        if (signal == U"CS") statusAtCs = child<QLabel>("statusLabel")->text();
        hand.key(signal == U"AA AA AA" ? "- - -"
                 : signal == U"CS"     ? "-.. . / -.- .. .-.. ---"
                 : signal == U"AR"     ? ".-."
                                       : "-",
                 flashes.back().off + 500);
    });
    scheduler.advance(90'000);

    ASSERT_EQ(window.exchange().state(), State::Copy);
    EXPECT_EQ(statusAtCs, QStringLiteral("The ship asks your identity (CS): send DE and your identity."));
    const QString dash = QStringLiteral(" \u2014 ");
    const auto meaning = [](const char* signal) { return QString::fromStdString(trainer::procedureMeaning(signal)); };
    EXPECT_EQ(window.transcriptText(),
              QStringLiteral("Ship: AA AA AA\nYou:  TTT\nShip: DE identity\nYou:  T\nShip: CS") + dash + meaning("CS") +
                  QStringLiteral("\nYou:  DE KILO\nShip: T\nShip: YU") + dash + meaning("YU") +
                  QStringLiteral("\nYou:  T\nShip: group 1\nYou:  T\nShip: group 2\nYou:  T\nShip: AS") + dash +
                  meaning("AS") +
                  QStringLiteral("\nShip: group 3\nYou:  T\nShip: group 4\nYou:  T\nShip: group 5\nYou:  T\n"
                                 "Ship: AR\nYou:  R"));
    // The third group went to the lamp 30 dots (3 s at 12 WPM) after the AS's last flash.
    const auto& transcript = window.exchange().transcript();
    const auto third = std::find_if(transcript.begin(), transcript.end(),
                                    [](const exchange::TranscriptLine& line) { return line.covered == U"group 3"; });
    ASSERT_NE(third, transcript.end());
    EXPECT_EQ(third->at, waitFrom + 3000);
    EXPECT_FALSE(child<QLabel>("messageLabel")->isVisible());

    auto* copyField = child<QLineEdit>("copyField");
    QString copy;
    QString expected = QStringLiteral("The message: ");
    for (const toolkit::CodeText& group : groups) {
        copy += QString::fromStdU32String(group) + QLatin1Char(' ');
        expected += QString::fromStdU32String(exchange::shownText(group)) + QLatin1Char(' ');
    }
    expected.chop(1);
    for (const toolkit::CodeText& group : groups) {
        const std::string letter = toolkit::utf8FromCodes(exchange::shownText(group));
        for (const trainer::Signal& signal : trainer::singleLetterSignals()) {
            if (signal.signal == letter) {
                expected += QLatin1Char('\n') + QString::fromStdString(letter + ": " + signal.meaning);
            }
        }
    }
    QTest::keyClicks(copyField, copy.trimmed());
    QTest::keyClick(copyField, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(child<QLabel>("accuracyLabel")->text().startsWith(QStringLiteral("Accuracy 100.0 %")));
    EXPECT_EQ(child<QLabel>("messageLabel")->text(), expected);
    EXPECT_EQ(expected.count(QLatin1Char('\n')), 5);
}

TEST_F(ExchangeWindowTest, AWholeExchangeSentIsKeptAsASendingSessionOfTheExchange) {
    chooseMessageFile("Require pilot");
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    pressStart();
    // AA, DE KILO, REQUIRE, PILOT, AR, each three seconds after the one before.
    toolkit::Millis next = scheduler.now() + 500;
    for (const char* step :
         {".- .-", "-.. . / -.- .. .-.. ---", ".-. . --.- ..- .. .-. .", ".--. .. .-.. --- -", ".-.-."}) {
        next = hand.key(step, next).back() + 3000;
    }
    scheduler.advance(next - scheduler.now());

    EXPECT_EQ(window.transcriptText(), QStringLiteral("You:  AA\nShip: TTTT\nYou:  DE KILO\nShip: T\nYou:  REQUIRE\n"
                                                      "Ship: T\nYou:  PILOT\nShip: T\nYou:  AR\nShip: R"));
    ASSERT_EQ(window.exchange().state(), State::Done);
    EXPECT_TRUE(child<QLabel>("accuracyLabel")->text().startsWith(QStringLiteral("Accuracy 100.0 %")));
    QMessageBox* question = windows.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    question->defaultButton()->click();
    const auto sendings = kept().sendings();
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].kind, "exchange");
    EXPECT_EQ(sendings[0].key, "straight");
    EXPECT_EQ(sendings[0].targetText, U"require pilot");
    EXPECT_EQ(sendings[0].decodedText, U"require pilot");
    EXPECT_EQ(sendings[0].accuracy, 1.0);
    EXPECT_NEAR(sendings[0].characterWpm, 12, 0.01);
    EXPECT_TRUE(kept().checks().empty()) << "a sending exchange is no copy check";
}

TEST_F(ExchangeWindowTest, StartStopsTheMemosSendingAndEscapeEndsTheExchangeMidSignal) {
    windows.controlPanel.setMemoText(U"paris paris paris");
    windows.session.start();
    scheduler.advance(1000);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    pressStart();
    EXPECT_FALSE(windows.session.sending());
    EXPECT_EQ(window.exchange().role(), exchange::Role::Sending);
    EXPECT_TRUE(child<QLabel>("messageLabel")->text().startsWith(QStringLiteral("Your message: ")));

    hand.key(".- .-", scheduler.now() + 500);  // AA: the ship answers TTTT
    scheduler.advance(3000);
    ASSERT_TRUE(window.exchange().transmitting());
    flashes.clear();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.exchange().state(), State::Idle);
    EXPECT_FALSE(windows.lampWindow.lamp()->isLit());
    scheduler.advance(10'000);
    EXPECT_TRUE(flashes.empty()) << "nothing more flashed";
    EXPECT_EQ(window.transcriptText(), QStringLiteral("You:  AA\nShip: TTTT"));
}

// The learner's paddles key the exchange through the same keyer: AA from the Control keys in iambic B at the timing
// in force (a dot of 100 ms at 12 WPM) lights the learner's own lamp with the keyer's elements, and the ship answers.
TEST_F(ExchangeWindowTest, PaddlesKeyTheExchangeThroughTheKeyer) {
    windows.session.setKeyer({keying::KeyerMode::IambicB, std::nullopt});
    std::vector<testing_support::Flash> own;
    QObject::connect(window.ownLamp(), &ui::LampShape::lookChanged, [&](bool lit) {
        if (lit) {
            own.push_back({scheduler.now(), -1});
        } else if (!own.empty()) {
            own.back().off = scheduler.now();
        }
    });
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    pressStart();
    const auto paddle = [this](toolkit::Millis at, bool dot, bool closed) {
        scheduler.advance(at - scheduler.now());
        QKeyEvent event(closed ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                        closed ? Qt::ControlModifier : Qt::NoModifier, dot ? 37 : 105, dot ? 0xffe3 : 0xffe4, 0);
        QApplication::sendEvent(&window, &event);
    };
    // "a" twice: the dot paddle, and the dash paddle tapped inside the dot (dash memory).
    const toolkit::Millis first = scheduler.now() + 500;
    for (const toolkit::Millis start : {first, first + 800}) {
        paddle(start, true, true);
        paddle(start + 20, false, true);
        paddle(start + 40, true, false);
        paddle(start + 40, false, false);
    }
    scheduler.advance(3000);
    EXPECT_EQ(own, (std::vector<testing_support::Flash>{{first, first + 100},
                                                        {first + 200, first + 500},
                                                        {first + 800, first + 900},
                                                        {first + 1000, first + 1300}}));
    EXPECT_EQ(window.transcriptText(), QStringLiteral("You:  AA\nShip: TTTT"));
}

}  // namespace
