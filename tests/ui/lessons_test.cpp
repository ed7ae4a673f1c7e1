// Lessons across the drill builder and the copy check: the lesson's accuracy, the next lesson, a drill of mistakes.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>
#include <tuple>

#include "engine/speed.h"
#include "engine/wpm.h"
#include "record/progress.h"
#include "ui/widgets/copy_strip.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

// The unit readMorse() reads in, half a dot, at the first lesson's character speed: a lesson is sent at the lesson's
// speed, not at the panel's timing.
constexpr toolkit::Millis kLessonUnit = toolkit::Millis(600 / ui::LessonFlow::kFirstSpeed.characterWpm);

class Lessons : public Windows {
protected:
    Lessons() {
        click("slowBox");  // the fastest timing: u = 10 ms
        speedField()->setText("1");
        windows.drillBuilderWindow.seedRandom(9);
    }
    // Fills the memo from the builder with `groups` groups of lesson `lesson`, sends it all and checks `copy(sent)`.
    void drillAndCheck(int lesson, int groups, const std::function<QString(QString)>& copy) {
        DrillBuilderWindow& builder = windows.drillBuilderWindow;
        childOf<QSpinBox>(builder, "lessonField")->setValue(lesson);
        childOf<QSpinBox>(builder, "groupsField")->setValue(groups);
        ASSERT_TRUE(builder.fillMemo());
        click("stopButton");
        click("startButton");
        runUntilHalt();
        const QString sent = QString::fromStdU32String(toolkit::unicodeFromCodes(engine().sentText()));
        childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->setPlainText(copy(sent));
        QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
    }
    QString lessonText() { return childOf<QLabel>(windows.copyCheckWindow, "lessonLabel")->text(); }
    QPushButton* nextLesson() { return childOf<QPushButton>(windows.copyCheckWindow, "nextLessonButton"); }
};

// One check of 100 characters or more at 90 %, never two short ones pooled, passes the lesson and offers the next.
TEST_F(Lessons, NinetyPercentOverAHundredCharactersInOneCheckOffersTheNextLesson) {
    windows.copyCheckWindow.show();
    const QString notPassed = "(pass: one check of 90 % over 100, with k, m at 90 % too)";
    drillAndCheck(1, 10, [](QString sent) { return sent; });  // 59 characters: too few
    EXPECT_EQ(lessonText(), "Lesson 1: 100.0 % over 59 characters in the last check " + notPassed);
    EXPECT_FALSE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));
    drillAndCheck(1, 10, [](QString sent) { return sent; });  // another 59: not added to the first
    EXPECT_EQ(lessonText(), "Lesson 1: 100.0 % over 59 characters in the last check " + notPassed);
    EXPECT_FALSE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));

    drillAndCheck(1, 20, [](QString sent) { return sent; });  // 119 characters
    EXPECT_EQ(lessonText(), "Lesson 1: 100.0 % over 119 characters - passed");
    ASSERT_TRUE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));
    EXPECT_EQ(nextLesson()->text(), "&Next lesson: 2, adds \"u\"");
    QTest::mouseClick(nextLesson(), Qt::LeftButton);
    EXPECT_EQ(windows.lessonFlow.introducing(), 2);  // the lesson flow, as Ctrl+L

    drillAndCheck(2, 20, [](QString sent) { return sent.replace('u', 'k'); });  // every "u" wrong: below 90 %
    EXPECT_TRUE(lessonText().startsWith("Lesson 2: "));
    EXPECT_TRUE(lessonText().endsWith("(pass: one check of 90 % over 100, with u at 90 % too)"));
    EXPECT_FALSE(nextLesson()->isVisibleTo(&windows.copyCheckWindow));
}

// The lesson the memo's drill was made for holds only while the memo holds it: text typed over it is checked as
// typed text, with no lesson.
TEST_F(Lessons, TextTypedAfterALessonIsNotTheLessons) {
    windows.copyCheckWindow.show();
    drillAndCheck(2, 20, [](QString sent) { return sent; });
    EXPECT_EQ(windows.session.training().lastCheckDrill(), (trainer::CheckedDrill{trainer::DrillKind::Lesson, 2}));
    typeInMemo("paris london ");
    EXPECT_FALSE(windows.session.training().lesson().has_value());
    click("startButton");
    runUntilHalt();
    childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->setPlainText("paris london");
    QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
    EXPECT_EQ(windows.session.training().lastCheckDrill(), (trainer::CheckedDrill{trainer::DrillKind::Typed, {}}));
    EXPECT_EQ(windows.session.training().record().lessonChecks().size(), 1u);
    EXPECT_TRUE(lessonText().isEmpty());
    panelChild<QAction>("charAZAction")->trigger();
    EXPECT_EQ(windows.session.training().drill(), (trainer::CheckedDrill{trainer::DrillKind::Random, {}}));
}

// Next lesson by its key from the lamp window: the new characters shown and sent, then the lesson sent hidden.
TEST_F(Lessons, NextLessonIntroducesItsCharactersThenSendsTheLessonHidden) {
    QApplication::setActiveWindow(&lampWindow);  // shortcuts work in the active window
    QTest::keyClick(&lampWindow, Qt::Key_L, Qt::ControlModifier);
    QLabel* introduction = windows.lessonFlow.introductionLabel();
    ASSERT_NE(introduction, nullptr);
    EXPECT_TRUE(introduction->isVisible());
    EXPECT_TRUE(introduction->text().contains(QString::fromUtf8("\u2014 \u2022 \u2014")));  // k
    EXPECT_TRUE(introduction->text().contains(QString::fromUtf8("\u2014 \u2014")));         // m
    EXPECT_FALSE(windows.lessonFlow.card()->geometry().intersects(lamp()->geometry()));
    EXPECT_EQ(panel.memo()->toPlainText(), "k k k m m m ");
    runUntilHalt();
    EXPECT_EQ(sentMorse(kLessonUnit), (std::vector<std::string>{"-.-", "-.-", "-.-", "--", "--", "--"}));

    auto* cover = panelChild<QWidget>("textCover");
    EXPECT_FALSE(cover->isVisibleTo(&panel));
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_FALSE(introduction->isVisible());
    const QString lesson = panel.memo()->toPlainText();
    EXPECT_GE(lesson.size(), 60);
    for (const QChar c : lesson)
        EXPECT_TRUE(c == QLatin1Char('k') || c == QLatin1Char('m') || c == QLatin1Char(' ')) << int(c.unicode());
    EXPECT_TRUE(cover->isVisibleTo(&panel));  // from the moment it is filled
    EXPECT_FALSE(idle());
    EXPECT_TRUE(windows.copyCheckWindow.isVisible());
    EXPECT_TRUE(childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->toPlainText().isEmpty());
    EXPECT_EQ(windows.session.training().lesson(), 1);

    scheduler.advance(5000);
    EXPECT_TRUE(cover->isVisibleTo(&panel));
    QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
    EXPECT_TRUE(cover->isVisibleTo(&panel));  // a check part-way shows nothing still to come
    runUntilHalt();
    EXPECT_FALSE(cover->isVisibleTo(&panel));  // the lamp has sent it all
}

// The card names the lesson's characters, its minutes and its speed, first a short lesson at 15/8 WPM; its fields set
// the lesson's length, counted on the engine at the lesson's timing, and the timing it is sent at, to the millisecond.
TEST_F(Lessons, TheCardSaysWhatTheLessonIsAndItsFieldsSetItsLengthAndSpeed) {
    panelChild<QAction>("nextLessonAction")->trigger();
    QLabel* card = windows.lessonFlow.introductionLabel();
    ASSERT_TRUE(card->isVisible());
    EXPECT_TRUE(
        card->text().contains("Its characters: k m<br>3 minutes long<br>Characters at 15 WPM, spaced to 8 WPM "
                              "effective<br>It starts by itself after this introduction."))
        << card->text().toStdString();
    EXPECT_EQ(windows.session.wpmSetting(), (engine::WpmSetting{15, 8}));  // the introduction at the lesson's speed

    auto* minutes = childOf<QSpinBox>(lampWindow, "lessonMinutesField");
    auto* characterWpm = childOf<QSpinBox>(lampWindow, "lessonCharacterWpmField");
    auto* effectiveWpm = childOf<QSpinBox>(lampWindow, "lessonEffectiveWpmField");
    minutes->setFocus();
    QTest::keyClick(minutes, Qt::Key_Down);  // by the keyboard: 2 minutes
    characterWpm->setValue(20);
    effectiveWpm->setValue(25);  // at most the character speed
    EXPECT_EQ(effectiveWpm->value(), 20);
    effectiveWpm->setValue(10);
    EXPECT_TRUE(card->text().contains("2 minutes long<br>Characters at 20 WPM, spaced to 10 WPM"));

    runUntilHalt();
    flashes.clear();  // the introduction's
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    ASSERT_FALSE(idle());
    const engine::WpmSetting speed{20, 10};
    EXPECT_EQ(windows.session.wpmSetting(), speed);
    const engine::FlashTiming timing = *engine::wpmTiming(speed, engine::Rhythm::Own, false);
    ASSERT_EQ(windows.session.timing()->timing, timing);

    const toolkit::CodeText lesson = toolkit::codesFromUnicode(panel.memo()->toPlainText().toStdU32String());
    const auto lasting = [&](const toolkit::CodeText& text) { return *engine::sendingTime(text, timing, false); };
    EXPECT_GE(lasting(lesson), 2 * 60'000);
    const toolkit::CodeText lessOneGroup = lesson.substr(0, lesson.find_last_of(U' ', lesson.size() - 2) + 1);
    EXPECT_LT(lasting(lessOneGroup), 2 * 60'000) << "groups are added only until the minutes are full";
    runUntilHalt();
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes, testing_support::idealFlashes(lesson, timing, flashes.front().on));
}

// Blind reading: a check part-way, in the copy check window or the full-screen strip, scores the copy so far and
// leaves the lesson covered; the text shows once the lamp has halted at its end, at Stop, or when the learner asks.
class BlindLessons : public Lessons {
protected:
    // Next lesson, past the introduction and a few characters into the lesson.
    void startLessonAndCopyAFew() {
        panelChild<QAction>("nextLessonAction")->trigger();
        runUntilHalt();
        scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
        ASSERT_FALSE(windows.lessonFlow.introducing().has_value());
        scheduler.advance(3000);
        ASSERT_FALSE(idle());
        ASSERT_GT(engine().position(), 0);
        ASSERT_LT(engine().position(), panel.memoLength());
    }
    QWidget* cover() { return panelChild<QWidget>("textCover"); }
    // The memo's page shows the cover and nothing else: drawn, it is the cover drawn alone.
    void expectOnlyTheCoverShows() {
        ASSERT_TRUE(cover()->isVisibleTo(&panel));
        EXPECT_EQ(cover()->geometry(), panel.memo()->viewport()->rect());
        const auto drawn = [](QWidget* widget) {
            return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(drawn(panel.memo()->viewport()), drawn(cover()));
    }
};

TEST_F(BlindLessons, ACheckPartWayLeavesTheLessonCoveredUntilTheHaltStopOrTheLearnerAsks) {
    struct Way {
        const char* name;
        std::function<void()> uncover;
    };
    const std::vector<Way> ways = {
        {"the lamp halts at the end", [this] { runUntilHalt(); }},
        {"Stop", [this] { click("stopButton"); }},
        {"Training > Show the lesson's text", [this] { panelChild<QAction>("showLessonTextAction")->trigger(); }},
        {"the cover's link", [this] { emit qobject_cast<QLabel*>(cover())->linkActivated("show"); }},
    };
    windows.copyCheckWindow.show();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        startLessonAndCopyAFew();
        EXPECT_TRUE(panelChild<QAction>("showLessonTextAction")->isEnabled());
        QTest::keyClicks(childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField"), "km");
        QTest::mouseClick(childOf<QPushButton>(windows.copyCheckWindow, "checkButton"), Qt::LeftButton);
        EXPECT_FALSE(windows.copyCheckWindow.accuracyLine().isEmpty());  // the copy so far is scored
        expectOnlyTheCoverShows();
        scheduler.advance(2000);
        expectOnlyTheCoverShows();  // still, as the lamp sends on
        way.uncover();
        EXPECT_FALSE(cover()->isVisibleTo(&panel));
        EXPECT_FALSE(panelChild<QAction>("showLessonTextAction")->isEnabled());
    }
}

TEST_F(BlindLessons, ACheckFromTheFullScreenStripLeavesTheLessonCovered) {
    lampWindow.setFullScreen(true);
    QCoreApplication::processEvents();
    startLessonAndCopyAFew();
    ui::CopyStrip& strip = *lampWindow.copyStrip();
    ASSERT_TRUE(strip.isVisible());
    strip.setCopy("km");
    emit strip.checkRequested();
    EXPECT_FALSE(windows.copyCheckWindow.accuracyLine().isEmpty());
    expectOnlyTheCoverShows();
    runUntilHalt();
    EXPECT_FALSE(cover()->isVisibleTo(&panel));
}

// Another source taking the lamp stops the lesson unsent: its text stays covered until the learner asks for it.
TEST_F(BlindLessons, AnotherSourceTakingTheLampLeavesTheLessonCovered) {
    struct Taker {
        const char* name;
        std::function<void()> take;
    };
    const std::vector<Taker> takers = {
        {"instant copy", [this] { panelChild<QAction>("instantCopyAction")->trigger(); }},
        {"the learner's key",
         [this] { windows.session.lampChannel().take(windows.session.lampChannel().addSender([] {})); }},
    };
    for (const Taker& taker : takers) {
        SCOPED_TRACE(taker.name);
        startLessonAndCopyAFew();
        taker.take();
        EXPECT_TRUE(idle());
        expectOnlyTheCoverShows();
        windows.instantCopyWindow.close();
        panelChild<QAction>("showLessonTextAction")->trigger();
        EXPECT_FALSE(cover()->isVisibleTo(&panel));
    }
}

// The copy check's Next lesson is the lesson flow as Ctrl+L is, to the millisecond; once the lesson starts the last
// lesson's result is gone and the lesson line stands for the new lesson.
TEST_F(Lessons, TheCopyChecksNextLessonTakesTheLessonAsCtrlLDoes) {
    windows.copyCheckWindow.show();
    drillAndCheck(1, 20, [](QString sent) { return sent; });
    ASSERT_EQ(lessonText(), "Lesson 1: 100.0 % over 119 characters - passed");
    ASSERT_FALSE(windows.copyCheckWindow.accuracyLine().isEmpty());
    // The introduction and the pause, from the step until the lesson is on the lamp, as flashes from the step.
    const auto introduced = [this](const std::function<void()>& step) {
        flashes.clear();
        const toolkit::Millis start = scheduler.now();
        step();
        EXPECT_EQ(windows.lessonFlow.introducing(), 2);
        EXPECT_EQ(panel.memo()->toPlainText(), "u u u ");
        runUntilHalt();
        std::vector<testing_support::Flash> timeline = flashes;
        for (testing_support::Flash& flash : timeline) flash = {flash.on - start, flash.off - start};
        scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
        EXPECT_FALSE(windows.lessonFlow.introducing().has_value());
        EXPECT_EQ(windows.session.training().lesson(), 2);
        EXPECT_FALSE(idle());
        while (flashes.size() == timeline.size() && scheduler.advanceToNext(10'000'000)) {
        }
        return std::pair{timeline, flashes.size() > timeline.size() ? flashes[timeline.size()].on - start : -1};
    };
    const auto fromButton = introduced([this] { QTest::mouseClick(nextLesson(), Qt::LeftButton); });
    EXPECT_EQ(testing_support::readMorse(fromButton.first, kLessonUnit),
              (std::vector<std::string>{"..-", "..-", "..-"}));
    ASSERT_FALSE(fromButton.first.empty());
    EXPECT_GE(fromButton.second, fromButton.first.back().off + ui::LessonFlow::kPauseBeforeLesson);
    // Nothing of lesson 1's check is shown as lesson 2's.
    EXPECT_EQ(lessonText(), "Lesson 2: not checked yet");
    EXPECT_FALSE(nextLesson()->isVisible());  // lesson 2 is taken: nothing offers it again
    EXPECT_TRUE(windows.copyCheckWindow.accuracyLine().isEmpty());
    EXPECT_TRUE(childOf<QTextEdit>(windows.copyCheckWindow, "alignmentView")->toPlainText().isEmpty());
    EXPECT_TRUE(childOf<QLabel>(windows.copyCheckWindow, "mistakesLabel")->text().isEmpty());
    EXPECT_TRUE(windows.session.training().lastCheck().has_value());  // the check itself is kept

    click("stopButton");
    QApplication::setActiveWindow(&windows.copyCheckWindow);
    const auto fromKey =
        introduced([this] { QTest::keyClick(&windows.copyCheckWindow, Qt::Key_L, Qt::ControlModifier); });
    EXPECT_EQ(fromKey.first, fromButton.first);
    EXPECT_EQ(fromKey.second, fromButton.second);
}

// In full screen the lesson is copied in the lamp window's strip, not in a window that would cover the lamp.
TEST_F(Lessons, InFullScreenTheLessonIsCopiedInTheStrip) {
    lampWindow.setFullScreen(true);
    QCoreApplication::processEvents();
    childOf<QPlainTextEdit>(windows.copyCheckWindow, "copyField")->setPlainText("an old copy");
    auto* result = childOf<QLabel>(*lampWindow.copyStrip(), "copyStripResult");
    lampWindow.copyStrip()->showResult("100.0 % (an earlier check)");
    panelChild<QAction>("nextLessonAction")->trigger();
    runUntilHalt();
    EXPECT_FALSE(result->text().isEmpty());  // the introduction leaves it
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_FALSE(idle());
    EXPECT_TRUE(lampWindow.copyStrip()->isVisible());
    EXPECT_FALSE(windows.copyCheckWindow.isVisible());
    EXPECT_EQ(lampWindow.copyStrip()->copy(), "");
    EXPECT_EQ(windows.copyCheckWindow.copy(), "");
    EXPECT_TRUE(result->text().isEmpty());
}

TEST_F(Lessons, StopDuringTheIntroductionEndsIt) {
    panelChild<QAction>("nextLessonAction")->trigger();
    scheduler.advance(500);
    click("stopButton");
    EXPECT_FALSE(windows.lessonFlow.introducing().has_value());
    EXPECT_FALSE(windows.lessonFlow.introductionLabel()->isVisible());
    scheduler.advance(60'000);
    EXPECT_EQ(panel.memo()->toPlainText(), "k k k m m m ");  // no lesson followed
    EXPECT_TRUE(idle());
}

// A later run's Next lesson takes up where the record left off, not at the builder's lesson 1.
TEST_F(Lessons, NextLessonResumesWhereTheRecordLeftOff) {
    trainer::History history;
    history.lessonChecks.push_back({5, 200, 4, {{U's', {20, 20}}}});  // passed, its new "s" too
    windows.session.training().setHistory(history);
    panelChild<QAction>("nextLessonAction")->trigger();
    EXPECT_EQ(windows.lessonFlow.introducing(), 6);
    runUntilHalt();
    scheduler.advance(ui::LessonFlow::kPauseBeforeLesson);
    EXPECT_EQ(windows.session.training().lesson(), 6);
    EXPECT_EQ(windows.drillBuilderWindow.lesson(), 6);
}

// Mistakes kept from earlier runs offer their drill as soon as the copy check opens, before any check of this run.
TEST_F(Lessons, DrillMyMistakesIsOfferedFromEarlierRuns) {
    auto* drillMistakes = childOf<QPushButton>(windows.copyCheckWindow, "mistakesDrillButton");
    trainer::History history;
    history.recentMisses[U'r'] = 3;
    windows.session.training().setHistory(history);
    windows.copyCheckWindow.show();
    EXPECT_TRUE(drillMistakes->isEnabled());
}

TEST_F(Lessons, DrillMyMistakesWeightsTheDrillTowardsThem) {
    auto* drillMistakes = childOf<QPushButton>(windows.copyCheckWindow, "mistakesDrillButton");
    EXPECT_FALSE(drillMistakes->isEnabled());
    drillAndCheck(3, 20, [](QString sent) { return sent.replace('r', 'e'); });  // "r" copied as "e"
    ASSERT_TRUE(drillMistakes->isEnabled());
    QTest::mouseClick(drillMistakes, Qt::LeftButton);
    EXPECT_EQ(windows.drillBuilderWindow.drill().weakCharacters, U"r");
    // the memo now holds a drill of lesson 3 with "r" drawn at least twice as often as each other character
    const QString drill = panel.memo()->toPlainText();
    EXPECT_EQ(drill.size(), 20 * 6);
    const auto count = [&](QChar c) { return drill.count(c); };
    EXPECT_GT(count('r'), (count('k') + count('m') + count('u')) / 3);
}

// The program on a kept record, started again as the learner would: the same record file, agreed to keep.
class KeptLessons : public ::testing::Test {
protected:
    KeptLessons() {
        QDir().mkpath(m_folder.path());
        QFile consent(m_folder.filePath(QStringLiteral("consent")));
        EXPECT_TRUE(consent.open(QIODevice::WriteOnly));
        consent.write("keep\n");
    }
    std::string recordPath() const { return m_folder.filePath(QStringLiteral("record.sqlite")).toStdString(); }
    ui::Program& start() {
        m_program.reset();
        m_program = std::make_unique<ui::Program>(m_scheduler, toolkit::inlineWorker(), QString(),
                                                  QString::fromStdString(recordPath()));
        QTest::mouseClick(childOf<QAbstractButton>(m_program->controlPanel, "slowBox"), Qt::LeftButton);
        childOf<QLineEdit>(m_program->controlPanel, "speedField")->setText("1");  // u = 10 ms
        m_program->drillBuilderWindow.seedRandom(9);
        return *m_program;
    }
    // Sends the memo from Stop and checks `copy(sent)`.
    void sendAndCheck(const std::function<QString(QString)>& copy) {
        ui::Program& program = *m_program;
        QTest::mouseClick(childOf<QAbstractButton>(program.controlPanel, "stopButton"), Qt::LeftButton);
        QTest::mouseClick(childOf<QAbstractButton>(program.controlPanel, "startButton"), Qt::LeftButton);
        while (!program.session.engine().isIdle() && m_scheduler.advanceToNext(10'000'000)) {
        }
        const QString sent = QString::fromStdU32String(toolkit::unicodeFromCodes(program.session.engine().sentText()));
        childOf<QPlainTextEdit>(program.copyCheckWindow, "copyField")->setPlainText(copy(sent));
        QTest::mouseClick(childOf<QPushButton>(program.copyCheckWindow, "checkButton"), Qt::LeftButton);
    }
    void drillLesson(int lesson, int groups) {
        DrillBuilderWindow& builder = m_program->drillBuilderWindow;
        childOf<QSpinBox>(builder, "lessonField")->setValue(lesson);
        childOf<QSpinBox>(builder, "groupsField")->setValue(groups);
        ASSERT_TRUE(builder.fillMemo());
    }
    // A record whose latest lesson check is of lesson 12, not passed.
    void keepACheckOfLessonTwelve() {
        record::CheckEntry twelve = record::entryFromCheck(trainer::checkCopy(U"kmiai kmiai", U"kmlai kmiai"));
        twelve.startedAt = record::isoUtc(std::chrono::system_clock::now());
        twelve.lesson = 12;
        twelve.drill = "lesson";
        record::RecordStore(recordPath()).add(twelve);
    }
    // What each reader of the learner's place says: Next lesson, Instant copy's lesson, Progress.
    void expectEveryReaderSays(int lesson) {
        EXPECT_EQ(m_program->lessonFlow.nextLesson(), lesson);
        EXPECT_EQ(m_program->session.training().currentLesson(), lesson);
        record::RecordStore store(recordPath());
        EXPECT_EQ(record::progressOf(store).currentLesson, lesson);
    }

    QTemporaryDir m_folder;
    toolkit::VirtualScheduler m_scheduler;
    std::unique_ptr<ui::Program> m_program;
};

// The record's answer comes after start-up (its own thread): a Next lesson asked for before it waits for it, and then
// takes the record's lesson, not lesson 1.
TEST_F(KeptLessons, NextLessonBeforeTheRecordHasAnsweredWaitsForIt) {
    keepACheckOfLessonTwelve();
    // A worker that answers only when told, as the record's thread answers a moment later.
    class LaterWorker : public toolkit::Worker {
    public:
        void run(std::function<void()> work, std::function<void()> done) override {
            m_jobs.emplace_back(std::move(work), std::move(done));
        }
        void finish() override {
            for (auto& job : std::exchange(m_jobs, {})) job.first();
        }
        void answer() {
            for (auto& job : std::exchange(m_jobs, {})) {
                job.first();
                job.second();
            }
        }

    private:
        std::vector<std::pair<std::function<void()>, std::function<void()>>> m_jobs;
    } worker;
    {
        ui::Program program(m_scheduler, toolkit::inlineWorker(), QString(), QString::fromStdString(recordPath()),
                            worker);
        childOf<QAction>(program.controlPanel, "nextLessonAction")->trigger();
        EXPECT_FALSE(program.lessonFlow.introducing().has_value()) << "no lesson before the record has answered";
        worker.answer();
        EXPECT_EQ(program.lessonFlow.introducing(), 12);
        program.session.stop();
    }
    worker.finish();
}

// The lesson settings changed on the card are kept through a restart while remembering, and not before.
TEST_F(KeptLessons, TheLessonSettingsAreKeptThroughARestartWhenRemembering) {
    const QString settingsPath = m_folder.filePath(QStringLiteral("settings.ini"));
    const auto restart = [&] {
        m_program.reset();
        m_program = std::make_unique<ui::Program>(m_scheduler, toolkit::inlineWorker(), settingsPath,
                                                  QString::fromStdString(recordPath()));
        return m_program.get();
    };
    const auto field = [&](const char* name) { return childOf<QSpinBox>(m_program->lampWindow, name); };
    const auto setCard = [&](int minutes, int character, int effective) {
        field("lessonMinutesField")->setValue(minutes);
        field("lessonCharacterWpmField")->setValue(character);
        field("lessonEffectiveWpmField")->setValue(effective);
    };
    const auto kept = [&] {
        return std::tuple{m_program->lessonFlow.lessonMinutes(), m_program->lessonFlow.lessonSpeed()};
    };
    restart();
    EXPECT_EQ(kept(), std::tuple(3, engine::WpmSetting{15, 8})) << "a first run's lesson is short";
    setCard(5, 18, 9);
    restart();
    EXPECT_EQ(kept(), std::tuple(3, engine::WpmSetting{15, 8})) << "nothing is written before remembering";
    setCard(5, 18, 9);
    childOf<QAction>(m_program->controlPanel, "rememberSettingsAction")->trigger();
    ASSERT_TRUE(m_program->settings.remembering());
    restart();
    EXPECT_EQ(kept(), std::tuple(5, engine::WpmSetting{18, 9}));
    field("lessonMinutesField")->setValue(12);  // kept as it changes
    restart();
    EXPECT_EQ(kept(), std::tuple(12, engine::WpmSetting{18, 9}));
}

// A record at lesson 12; Drill my mistakes is drawn from lesson 12, kept with no lesson, and a restart still offers
// lesson 12.
TEST_F(KeptLessons, DrillMyMistakesLeavesTheLearnerAtTheirLesson) {
    keepACheckOfLessonTwelve();
    ui::Program& program = start();
    expectEveryReaderSays(12);
    auto* drillMistakes = childOf<QPushButton>(program.copyCheckWindow, "mistakesDrillButton");
    program.copyCheckWindow.show();
    ASSERT_TRUE(drillMistakes->isEnabled()) << "the record's miss of \"i\"";
    QTest::mouseClick(drillMistakes, Qt::LeftButton);
    EXPECT_EQ(program.drillBuilderWindow.lesson(), 12) << "drawn from the learner's lesson, not from lesson 1";
    EXPECT_EQ(program.drillBuilderWindow.drill().weakCharacters, U"i");
    EXPECT_EQ(program.session.training().drill(), (trainer::CheckedDrill{trainer::DrillKind::Mistakes, {}}));
    sendAndCheck([](QString sent) { return sent; });
    const std::vector<record::CheckEntry> kept = record::RecordStore(recordPath()).checks();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].lesson, std::nullopt);
    EXPECT_EQ(kept[1].drill, "mistakes");
    expectEveryReaderSays(12);

    start();
    expectEveryReaderSays(12);
}

// Lesson 3 checked at 95 % over 101 characters, its "r" right every time, then at 70 %: passed by the first check,
// and every reader takes lesson 4.
TEST_F(KeptLessons, APassedLessonStaysPassedForEveryReader) {
    ui::Program& program = start();
    program.copyCheckWindow.show();
    drillLesson(3, 17);
    sendAndCheck([](QString sent) {
        for (int i = 0, wrong = 0; i < sent.size() && wrong < 5; ++i) {
            if (sent[i] == QLatin1Char('k')) sent[i] = QLatin1Char('e'), ++wrong;
        }
        return sent;
    });
    ASSERT_EQ(program.copyCheckWindow.lastCheck()->charactersSent, 101u);
    EXPECT_NEAR(*program.copyCheckWindow.lastCheck()->accuracyPercent, 95.0, 0.1);
    drillLesson(3, 17);
    sendAndCheck([](QString sent) {
        for (int i = 0, wrong = 0; i < sent.size() && wrong < 30; ++i) {
            if (sent[i] != QLatin1Char(' ')) sent[i] = QLatin1Char('e'), ++wrong;
        }
        return sent;
    });
    EXPECT_NEAR(*program.copyCheckWindow.lastCheck()->accuracyPercent, 70.3, 0.1);
    EXPECT_EQ(childOf<QLabel>(program.copyCheckWindow, "lessonLabel")->text(),
              "Lesson 3: 95.0 % over 101 characters - passed");
    EXPECT_EQ(childOf<QPushButton>(program.copyCheckWindow, "nextLessonButton")->text(), "&Next lesson: 4, adds \"e\"");
    expectEveryReaderSays(4);
    record::RecordStore store(recordPath());
    EXPECT_EQ(record::progressOf(store).passed.size(), 1u);
    start();
    expectEveryReaderSays(4);
}

}  // namespace
