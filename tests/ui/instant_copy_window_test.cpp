// Training > Instant copy by keyboard alone: Ctrl+I stops the memo's sending and opens the window with the focus on
// the answer, key events with their time stamps answer on the lamp's timeline, a wrong key and a miss show the right
// character, and Escape ends the run, which the record keeps with its recognition times, and shows its summary; a run
// with nothing right tells no median.
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include "drills/custom_drill.h"
#include "windows_fixture.h"

namespace {

using testing_support::Flash;
using testing_support::idealFlashes;
using toolkit::Millis;
using ui_testing::childOf;

// The window system's clock runs this far ahead of the scheduler's.
constexpr std::uint64_t kServerAhead = 90'000'000;

// The learner agreed to keep their results in an earlier run.
bool agreedToKeep(const QTemporaryDir& folder) {
    QFile consent(folder.filePath(QStringLiteral("consent")));
    return consent.open(QIODevice::WriteOnly) && consent.write("keep\n") == 5;
}

class InstantCopyWindowTest : public ::testing::Test {
protected:
    // A key typed into the answer field: it went down at `at` on the scheduler's clock and is handled now.
    void type(QWidget* field, QChar character, Millis at) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        press.setTimestamp(static_cast<quint64>(at) + kServerAhead);
        QApplication::sendEvent(field, &press);
    }
    // Runs until the run's next character is taken and has flashed whole: it and the flashes it was sent with.
    std::pair<toolkit::Code, std::vector<Flash>> nextCharacter() {
        const std::size_t before = m_flashes.size();
        while (!m_program.instantCopyWindow.run().awaiting()) m_scheduler.advanceToNext(100'000);
        const toolkit::Code sent = *m_program.instantCopyWindow.run().awaiting();
        const std::size_t count = idealFlashes({sent}, timing(), 0).size();
        while (m_flashes.size() < before + count || m_flashes.back().off < 0) m_scheduler.advanceToNext(100'000);
        return {sent, std::vector<Flash>(m_flashes.begin() + static_cast<std::ptrdiff_t>(before), m_flashes.end())};
    }
    engine::FlashTiming timing() { return m_program.session.timing()->timing; }

    QTemporaryDir m_folder;
    bool m_agreed = agreedToKeep(m_folder);
    toolkit::VirtualScheduler m_scheduler;
    ui::Program m_program{m_scheduler, toolkit::inlineWorker(), QString(),
                          m_folder.filePath(QStringLiteral("record.sqlite"))};
    std::vector<Flash> m_flashes;
};

TEST_F(InstantCopyWindowTest, ARunByKeyboardOnTheLampsTimelineKeptWithItsRecognitionTimes) {
    ui::LampWindow& lampWindow = m_program.lampWindow;
    ui::InstantCopyWindow& window = m_program.instantCopyWindow;
    ASSERT_TRUE(m_agreed);
    window.seedRandom(7);
    lampWindow.show();
    QObject::connect(lampWindow.lamp(), &ui::LampShape::lookChanged, [this](bool lit) {
        if (lit)
            m_flashes.push_back({m_scheduler.now(), -1});
        else if (!m_flashes.empty())
            m_flashes.back().off = m_scheduler.now();
    });
    m_program.controlPanel.setMemoText(U"paris");
    m_program.session.start();
    m_scheduler.advance(2000);

    QApplication::setActiveWindow(&lampWindow);
    QTest::keyClick(&lampWindow, Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(m_program.session.sending()) << "the lamp is the run's";
    EXPECT_FALSE(lampWindow.lamp()->isLit());
    auto* answerField = childOf<QLabel>(window, "answerField");
    ASSERT_NE(answerField, nullptr);
    EXPECT_EQ(window.focusWidget(), answerField);
    const toolkit::CodeText lesson = drills::kochLessonSet(1);
    EXPECT_TRUE(childOf<QLabel>(window, "promptLabel")->text().startsWith("Lesson 1: k m"));

    // The first character on its ideal timeline from the window's showing; a wrong key 350 ms after its last flash,
    // handled at once.
    m_flashes.clear();
    const Millis shownAt = m_scheduler.now();
    const auto [first, firstFlashes] = nextCharacter();
    EXPECT_EQ(firstFlashes, idealFlashes({first}, timing(), shownAt + timing().characterInterval() + timing().leadIn));
    const Millis firstEnd = firstFlashes.back().off;
    m_scheduler.advance(firstEnd + 350 - m_scheduler.now());
    const toolkit::Code wrong = lesson[0] == first ? lesson[1] : lesson[0];
    type(answerField, QChar(static_cast<char16_t>(wrong)), firstEnd + 350);
    EXPECT_EQ(window.shownCharacter(), QString(QChar(static_cast<char16_t>(first))));

    // The next one a character interval after the answer; the right key, handled 40 ms after it went down.
    const Millis answeredAt = m_scheduler.now();
    const auto [second, secondFlashes] = nextCharacter();
    EXPECT_EQ(secondFlashes,
              idealFlashes({second}, timing(), answeredAt + timing().characterInterval() + timing().leadIn));
    const Millis secondEnd = secondFlashes.back().off;
    m_scheduler.advance(secondEnd + 640 - m_scheduler.now());
    type(answerField, QChar(static_cast<char16_t>(second)), secondEnd + 600);
    EXPECT_EQ(window.shownCharacter(), QString());

    // The third not answered within the timeout of 2 s: missed, and shown.
    childOf<QSpinBox>(window, "timeoutField")->setValue(2);
    const auto [third, thirdFlashes] = nextCharacter();
    m_scheduler.advance(thirdFlashes.back().off + 2000 - m_scheduler.now());
    EXPECT_EQ(window.shownCharacter(), QString(QChar(static_cast<char16_t>(third))));
    EXPECT_EQ(window.tallyText().toStdString(), "1 right, 1 wrong, 1 missed; median 600 ms");

    QApplication::setActiveWindow(&window);
    QTest::keyClick(answerField, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "the first Escape ends the run and shows its summary";
    EXPECT_FALSE(window.run().running());
    EXPECT_EQ(childOf<QLabel>(window, "promptLabel")->text().toStdString(),
              "Run ended: 1 of 3 right, median 600 ms. Escape closes.");
    QTest::keyClick(answerField, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(lampWindow.lamp()->isLit());
    const std::vector<record::CheckEntry> kept =
        record::RecordStore(m_folder.filePath(QStringLiteral("record.sqlite")).toStdString()).checks();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].sentText, (toolkit::CodeText{first, second, third}));
    EXPECT_EQ(kept[0].copiedText, (toolkit::CodeText{wrong, second}));
    EXPECT_EQ(kept[0].characters, (std::vector<record::SentCharacter>{{first, wrong, false, 350},
                                                                      {second, second, true, 600},
                                                                      {third, std::nullopt, false, std::nullopt}}));
    EXPECT_EQ(kept[0].lesson, std::nullopt);
    EXPECT_GT(kept[0].characterWpm, 0);
}

}  // namespace
