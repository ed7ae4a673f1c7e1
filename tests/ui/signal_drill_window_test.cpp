// Training > Signal meanings on the virtual clock: each signal flashes on its ideal timeline, the answer's time runs
// from the end of its flash, a wrong meaning is shown with the Code's, the draw leans on what the record says is
// missed, and a run closed is kept in the record.
#include "ui/windows/signal_drill_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "station_fixture.h"
#include "support/timeline.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace {

using testing_support::Flash;

class SignalDrillTest : public ui_testing::StationWindowTest {
protected:
    SignalDrillTest() {
        windows.controlPanel.findChild<QAction*>(QStringLiteral("signalDrillAction"))->trigger();
        window.seedRandom(34);
    }

    // Runs the clock until the signal flashed has ended.
    void untilFlashed() {
        const std::size_t before = flashes.size();
        while ((flashes.size() == before || !window.stationEngine().isIdle()) && scheduler.advanceToNext(60'000)) {
        }
    }
    // Answers the signal flashing with its letter and `meaning` (its own when empty).
    void answerWith(const std::string& letter, std::string meaning = {}) {
        if (meaning.empty()) meaning = window.current()->meaning;
        window.findChild<QLineEdit*>(QStringLiteral("letterField"))->setText(QString::fromStdString(letter));
        auto* box = window.findChild<QComboBox*>(QStringLiteral("meaningBox"));
        box->setCurrentIndex(box->findText(QString::fromStdString(meaning)));
        ASSERT_GT(box->currentIndex(), 0) << meaning;
        window.answer();
    }

    ui::SignalDrillWindow& window = windows.signalDrillWindow;
};

TEST_F(SignalDrillTest, EachSignalFlashesOnItsTimelineAndIsAnsweredWithLetterAndMeaning) {
    window.start();
    ASSERT_TRUE(window.running());
    const trainer::Signal first = *window.current();
    const toolkit::Millis started = scheduler.now();
    untilFlashed();
    const engine::FlashTiming timing = *engine::wpmTiming({8, 8}, engine::Rhythm::Standard, false, 4);
    const toolkit::CodeText text = toolkit::lowerText(toolkit::codesFromBytes(first.signal));
    EXPECT_EQ(flashes,
              testing_support::idealFlashes(text, timing, started + timing.characterInterval() + timing.leadIn));

    scheduler.advance(1500);
    answerWith(first.signal);
    ASSERT_EQ(window.answers().size(), 1u);
    EXPECT_TRUE(window.answers()[0].right());
    EXPECT_EQ(window.answers()[0].answerMs, 1500);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("feedbackLabel"))->text().toStdString(),
              "Right: " + first.signal + ", " + first.meaning);

    // The next one, its letter right and its meaning another's.
    untilFlashed();
    const trainer::Signal second = *window.current();
    const std::string other =
        second.signal == "A" ? trainer::singleLetterSignals()[1].meaning : trainer::singleLetterSignals()[0].meaning;
    answerWith(second.signal, other);
    EXPECT_TRUE(window.answers()[1].letterRight);
    EXPECT_FALSE(window.answers()[1].right());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("feedbackLabel"))->text().toStdString(),
              "The letter is right; " + second.signal + " means: " + second.meaning);

    // Closing ends the run; the first run asks whether to keep the results, and Keep writes them.
    window.close();
    EXPECT_FALSE(window.running());
    QMessageBox* question = windows.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    question->defaultButton()->click();
    const std::vector<trainer::CharacterScore> scores =
        record::RecordStore(folder.filePath(QStringLiteral("record.sqlite")).toStdString()).signalScores();
    std::int64_t asked = 0;
    for (const trainer::CharacterScore& score : scores) asked += score.sent;
    EXPECT_EQ(asked, 2);
}

TEST_F(SignalDrillTest, TheDrawLeansOnTheSignalsTheRecordSaysAreMissed) {
    // Every letter answered right and quickly twenty times but Q, always missed and slow.
    std::vector<trainer::CharacterScore> record;
    for (const trainer::Signal& signal : trainer::singleLetterSignals()) {
        const toolkit::Code letter = toolkit::lowerCode(toolkit::Code(signal.signal[0]));
        record.push_back(letter == U'q' ? trainer::CharacterScore{letter, 20, 0, 4000.0}
                                        : trainer::CharacterScore{letter, 20, 20, 800.0});
    }
    window.setScoreSource([record] { return record; });
    window.start();
    // The run goes on as the record did: Q missed after 4 s, every other letter right after 800 ms.
    int q = 0;
    for (int i = 0; i < 20; ++i) {
        untilFlashed();
        const bool isQ = window.current()->signal == "Q";
        q += isQ ? 1 : 0;
        scheduler.advance(isQ ? 4000 : 800);
        answerWith(isQ ? "X" : window.current()->signal);
    }
    EXPECT_GE(q, 5) << "a twenty-fifth of the signals would be less than one";
}

}  // namespace
