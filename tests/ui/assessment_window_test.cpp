// Training > Flashing-light assessment on the virtual clock: a watcher reads both parts of an NMC sitting at 4 WPM
// from the lamp's flashes, which fall on the ideal timeline to the millisecond and match the result sheet's sent
// column; nothing sent shows before the result sheet; the look-up ends with its time; the learner marks what the
// program cannot; another source taking the lamp ends a sitting the lamp is sending.
#include "ui/windows/assessment_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "station_fixture.h"
#include "support/timeline.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

namespace {

using Phase = ui::AssessmentWindow::Phase;
using testing_support::Flash;

class AssessmentWindowTest : public ui_testing::StationWindowTest {
protected:
    AssessmentWindowTest() {
        QObject::connect(&window, &ui::AssessmentWindow::assessed,
                         [this](const trainer::AssessmentFormat&, const trainer::AssessmentResult& result,
                                const engine::WpmSetting&, auto) { assessed.push_back(result.total()); });
        windows.controlPanel.findChild<QAction*>(QStringLiteral("assessmentAction"))->trigger();
        window.seedRandom(34);
    }

    template <typename T>
    T* child(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs the clock until the sitting leaves the phase of sending.
    void runUntilLookUp() {
        while (window.phase() == Phase::Sending && scheduler.advanceToNext(60'000)) {
        }
        ASSERT_EQ(window.phase(), Phase::LookingUp);
    }

    // Every field of the sheet answered as the lamp sent it.
    void answerEverything() {
        for (std::size_t i = 0; i < window.draw().groups.size(); ++i) {
            child<QLineEdit>(QStringLiteral("groupField%1").arg(i + 1).toLatin1())
                ->setText(QString::fromStdString(window.draw().groups[i]));
        }
        for (std::size_t i = 0; i < window.draw().codeGroups.size(); ++i) {
            const trainer::Signal& sent = window.draw().codeGroups[i];
            child<QLineEdit>(QStringLiteral("codeGroupField%1").arg(i + 1).toLatin1())
                ->setText(QString::fromStdString(sent.signal));
            child<QLineEdit>(QStringLiteral("meaningField%1").arg(i + 1).toLatin1())
                ->setText(QString::fromStdString(sent.meaning));
        }
    }

    // The texts the window shows: its labels, fields and tables.
    QStringList shownTexts() {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
        for (const QLineEdit* field : window.findChildren<QLineEdit*>())
            if (field->isVisible()) texts << field->text() << field->placeholderText();
        for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
            if (!table->isVisible()) continue;
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (table->item(row, column)) texts << table->item(row, column)->text();
        }
        return texts;
    }

    ui::AssessmentWindow& window = windows.assessmentWindow;
    std::vector<int> assessed;  // the total of each result given out
};

// What a watcher writes down from the flashes: words split at a dark of more than 5 dots, characters at more than 2,
// a dot lit one dot and a dash three; the run-together AR (.-.-.) written "AR"; a dark of more than 5 seconds ends a
// part.
std::vector<std::vector<std::string>> watcherReads(const std::vector<Flash>& flashes, toolkit::Millis dot) {
    std::map<std::string, std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters[std::string(testing_support::morseOf(std::u32string(1, c)).front())] =
            std::string(1, char(c - 'a' + 'A'));
    letters[".-.-."] = "AR";
    std::vector<std::vector<std::string>> parts;
    std::string pattern;
    std::string word;
    const auto endCharacter = [&] {
        if (pattern.empty()) return;
        word += letters.count(pattern) ? letters[pattern] : "?";
        pattern.clear();
    };
    const auto endWord = [&] {
        endCharacter();
        if (!word.empty()) parts.back().push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        const toolkit::Millis dark = i == 0 ? 0 : flashes[i].on - flashes[i - 1].off;
        if (i == 0 || dark > 5000) {
            if (i != 0) endWord();
            parts.emplace_back();
        } else if (dark > 5 * dot) {
            endWord();
        } else if (dark > 2 * dot) {
            endCharacter();
        }
        const toolkit::Millis lit = flashes[i].off - flashes[i].on;
        pattern += lit == dot ? "." : lit == 3 * dot ? "-" : "?";
    }
    endWord();
    return parts;
}

TEST_F(AssessmentWindowTest, AWatcherReadsBothPartsAtFourWpmAsTheResultSheetSaysTheyWereSent) {
    window.start();
    ASSERT_EQ(window.phase(), Phase::Sending);
    // Nothing the learner is to read shows while the lamp sends.
    const std::vector<std::string> sentOne = trainer::partOneWords(window.format(), window.draw());
    const std::vector<std::string> sentTwo = trainer::partTwoWords(window.format(), window.draw());
    const auto showsNothingSent = [&] {
        const QString shown = shownTexts().join(QLatin1Char('\n'));
        for (const std::string& word : sentOne) {
            if (word == "DE" || word == "AR") continue;
            EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word.c_str())))) << word;
        }
    };
    showsNothingSent();
    const toolkit::Millis started = scheduler.now();
    runUntilLookUp();
    showsNothingSent();

    // The flashes at 4 WPM, standard rhythm: each part exactly on its ideal timeline, part 2 ten seconds after part 1.
    const engine::FlashTiming timing = *engine::wpmTiming({4, 4}, engine::Rhythm::Standard, false, 4);
    EXPECT_EQ(timing.dot, 300u);
    const toolkit::CodeText textOne = trainer::lampText(sentOne);
    const toolkit::CodeText textTwo = trainer::lampText(sentTwo);
    const std::vector<Flash> idealOne = testing_support::idealFlashes(textOne, timing, flashes.front().on);
    ASSERT_GT(flashes.size(), idealOne.size());
    const std::vector<Flash> recordedOne(flashes.begin(), flashes.begin() + std::ptrdiff_t(idealOne.size()));
    const std::vector<Flash> recordedTwo(flashes.begin() + std::ptrdiff_t(idealOne.size()), flashes.end());
    EXPECT_EQ(recordedOne, idealOne);
    ASSERT_FALSE(recordedTwo.empty());
    EXPECT_EQ(recordedTwo, testing_support::idealFlashes(textTwo, timing, recordedTwo.front().on));
    EXPECT_EQ(flashes.front().on - started, timing.characterInterval() + timing.leadIn);
    EXPECT_EQ(window.partOneMilliseconds(), idealOne.back().off - started);

    const auto read = watcherReads(flashes, timing.dot);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], sentOne);
    EXPECT_EQ(read[1], sentTwo);
    // DE, the identity, each group twice in order, AR; then DE, the identity, YU, each code group twice, AR.
    ASSERT_EQ(read[0].size(), 2u + 2 * 5 + 1);
    EXPECT_EQ(read[0][0], "DE");
    EXPECT_EQ(read[0][1], window.draw().identity);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(read[0][2 + 2 * i], window.draw().groups[i]);
        EXPECT_EQ(read[0][3 + 2 * i], window.draw().groups[i]);
    }
    EXPECT_EQ(read[0].back(), "AR");
    EXPECT_EQ(std::vector<std::string>(read[1].begin(), read[1].begin() + 3),
              (std::vector<std::string>{"DE", window.draw().identity, "YU"}));
    ASSERT_EQ(read[1].size(), 3u + 2 * 5 + 1);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(read[1][3 + 2 * i], window.draw().codeGroups[i].signal);
        EXPECT_EQ(read[1][4 + 2 * i], window.draw().codeGroups[i].signal);
    }
    EXPECT_EQ(read[1].back(), "AR");

    // The result sheet's sent column is what the watcher read, each group once.
    answerEverything();
    QTest::mouseClick(child<QPushButton>("handInButton"), Qt::LeftButton);
    ASSERT_EQ(window.phase(), Phase::Result);
    auto* table = child<QTableWidget>("resultTable");
    ASSERT_EQ(table->rowCount(), 10);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(table->item(row, 1)->text().toStdString(), read[0][std::size_t(2 + 2 * row)]);
        EXPECT_EQ(table->item(row + 5, 1)->text().toStdString(), read[1][std::size_t(3 + 2 * row)]);
    }
    EXPECT_EQ(assessed, std::vector<int>{100});
    EXPECT_TRUE(child<QLabel>("resultSummary")->text().contains(QStringLiteral("Total: 100 of 100 (100 %)")));
}

TEST_F(AssessmentWindowTest, TheLookUpEndsWithItsTimeAndTheLearnerMarksWhatTheProgramCannot) {
    window.start();
    runUntilLookUp();
    EXPECT_TRUE(child<QPushButton>("tableButton")->isEnabled());
    answerEverything();
    child<QLineEdit>("meaningField2")->setText(QStringLiteral("in my own words"));
    scheduler.advance(59 * 60'000);
    EXPECT_EQ(window.phase(), Phase::LookingUp);
    EXPECT_TRUE(child<QLabel>("sheetStatus")->text().contains(QStringLiteral("1:00 left")));
    scheduler.advance(60'000);
    ASSERT_EQ(window.phase(), Phase::Result);
    EXPECT_TRUE(window.result()->undecided());
    EXPECT_TRUE(assessed.empty()) << "not given out before every meaning is marked";

    QTest::mouseClick(child<QPushButton>("rightButton2"), Qt::LeftButton);
    EXPECT_FALSE(window.result()->undecided());
    EXPECT_TRUE(window.result()->codeGroups[1].markedByLearner);
    EXPECT_EQ(assessed, std::vector<int>{100});
    EXPECT_EQ(child<QTableWidget>("resultTable")->item(6, 6)->text(), QStringLiteral("marked by you"));

    // The first result asks whether to keep the results; Keep writes it, and Progress shows it.
    QMessageBox* question = windows.recordKeeper.question();
    ASSERT_NE(question, nullptr);
    question->defaultButton()->click();
    const std::vector<record::AssessmentEntry> kept =
        record::RecordStore(folder.filePath(QStringLiteral("record.sqlite")).toStdString()).assessments();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].format, "nmc");
    EXPECT_EQ(kept[0].partOne + kept[0].partTwo, 100);
    EXPECT_EQ(kept[0].characterWpm, 4);
    ASSERT_EQ(kept[0].groups.size(), 10u);
    EXPECT_EQ(kept[0].groups[6].markedBy, "learner");
    EXPECT_EQ(kept[0].groups[6].meaningWritten, "in my own words");
    EXPECT_EQ(kept[0].groups[0].sent, window.draw().groups[0]);
    windows.progressWindow.refresh();
    // Shown on the page of a record without checks too.
    EXPECT_TRUE(windows.progressWindow.showingEmpty());
    EXPECT_TRUE(windows.progressWindow.assessmentsLabel()->isVisibleTo(&windows.progressWindow));
    EXPECT_TRUE(windows.progressWindow.assessmentsLabel()->text().startsWith(
        QStringLiteral("Flashing-light assessments: 1 sat, 1 passed.")));
}

TEST_F(AssessmentWindowTest, AnotherSourceTakingTheLampEndsASittingTheLampIsSending) {
    window.start();
    scheduler.advance(5000);
    ASSERT_FALSE(flashes.empty());
    windows.controlPanel.setMemoText(U"e");
    windows.session.start();
    EXPECT_EQ(window.phase(), Phase::Choosing);
    windows.session.stop();
    const std::size_t flashed = flashes.size();
    scheduler.advance(60'000);
    EXPECT_EQ(flashes.size(), flashed) << "the assessment's station sends no more";

    // A look-up needs no lamp: it goes on.
    window.start();
    runUntilLookUp();
    windows.session.start();
    EXPECT_EQ(window.phase(), Phase::LookingUp);
}

// A file of code groups joins the Code's signals: the academy's three-character groups come from it, the table of
// signals shows it, its malformed line is reported by number, and the file is loaded again at the next start.
TEST_F(AssessmentWindowTest, CodeGroupsFromAFileAreDrawnShownAndKeptWithTheSettings) {
    const QString path = folder.filePath(QStringLiteral("groups.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "AC1\tI am abandoning my vessel.\nno tab\nAE2\tI must abandon my vessel.\nAF3\tthree\n"
        "AG4\tfour\nAH5\tfive\n");
    file.close();
    const QString settingsFile = folder.filePath(QStringLiteral("blinkora.conf"));
    {
        ui::Program remembering(scheduler, toolkit::inlineWorker(), settingsFile);
        remembering.settings.setRemembering(true);
        ui::AssessmentWindow& other = remembering.assessmentWindow;
        ASSERT_TRUE(other.loadCodeGroups(path));
        const QString shown = other.findChild<QLabel*>(QStringLiteral("codeGroupsLabel"))->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("25 single-letter signals and 5 groups from groups.txt")))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Line 2: not one group and one meaning with a tab between")));
        EXPECT_EQ(other.signalTable().size(), trainer::codeSignals().size() + 5);

        other.show();
        other.findChild<QComboBox*>(QStringLiteral("formatBox"))->setCurrentIndex(1);  // the academy's
        other.seedRandom(34);
        other.start();
        ASSERT_EQ(other.draw().codeGroups.size(), 5u);
        for (const trainer::Signal& group : other.draw().codeGroups)
            EXPECT_EQ(group.kind, trainer::SignalKind::Group) << group.signal;
        for (const std::string& group : other.draw().groups) EXPECT_EQ(group.size(), 5u);
        other.showSignalTable();
        auto* table = other.findChild<QTableWidget*>(QStringLiteral("signalTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), int(trainer::codeSignals().size() + 5));
        EXPECT_EQ(table->item(table->rowCount() - 5, 0)->text(), QStringLiteral("AC1"));
        EXPECT_EQ(table->item(table->rowCount() - 5, 2)->text(), QStringLiteral("I am abandoning my vessel."));
        other.abandon();
    }
    {
        ui::Program again(scheduler, toolkit::inlineWorker(), settingsFile);
        EXPECT_EQ(again.assessmentWindow.codeGroupTable().size(), 25u + 5);
        again.assessmentWindow.useCodeSignalsOnly();
    }
    ui::Program third(scheduler, toolkit::inlineWorker(), settingsFile);
    EXPECT_EQ(third.assessmentWindow.codeGroupTable().size(), 25u);
}

}  // namespace
