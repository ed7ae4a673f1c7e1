// Sight conditions in the program: the lamp window draws the scene, the flashes keep their timeline, the window of
// Training > Sight conditions sets them and the remembered settings keep them.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <set>

#include "engine/sight_scene.h"
#include "ui/widgets/sight_names.h"
#include "ui/widgets/sight_view.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;
using ui_testing::Windows;

// The lamp as a pixel watcher sees it: lit while some pixel of its square is far brighter than the sky.
bool seenLit(LampShape& lamp, const engine::SightLook& look) {
    const QImage image = lamp.grab().toImage();
    const double sky = toolkit::relativeLuminance(look.sky);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const toolkit::Rgb rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
            if (toolkit::relativeLuminance(rgb) > sky + 0.2) return true;
        }
    return false;
}

// What a run of the program showed: the times the lamp's pixels were seen to light or go dark, and its timeline's
// flashes, both counted from Start.
struct Watched {
    std::vector<std::pair<toolkit::Millis, bool>> edges;
    std::vector<testing_support::Flash> timeline;
};

// Sends `text` in a program of its own on a virtual clock, watching the lamp's pixels at every event of the clock.
Watched watchSending(const engine::SightConditions& conditions, const toolkit::CodeText& text,
                     toolkit::Millis runningBefore = 0) {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    windows.lampWindow.show();
    windows.sightPlayer.setConditions(conditions);
    scheduler.advance(runningBefore);
    Watched watched;
    const toolkit::Millis start = scheduler.now();
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) {
        if (lit)
            watched.timeline.push_back({scheduler.now() - start, -1});
        else
            watched.timeline.back().off = scheduler.now() - start;
    });
    windows.controlPanel.setMemoText(text);
    QTest::mouseClick(childOf<QAbstractButton>(windows.controlPanel, "startButton"), Qt::LeftButton);
    bool was = false;
    do {
        const bool now = seenLit(*windows.lampWindow.lamp(), windows.sightPlayer.look());
        if (now != was) watched.edges.push_back({scheduler.now() - start, now});
        was = now;
    } while (!windows.session.engine().isIdle() && scheduler.advanceToNext(10'000'000));
    return watched;
}

using Sight = Windows;

TEST_F(Sight, EveryConditionOffDrawsNoSceneAndRunsNoTimer) {
    EXPECT_EQ(lampWindow.sightView(), nullptr);
    EXPECT_TRUE(windows.sightPlayer.look().plain);
    sendWithKicks(toolkit::codesFromUnicode(U"EE"), 0);
    EXPECT_FALSE(windows.sightPlayer.frameTimerArmed());
    EXPECT_EQ(lampWindow.sightView(), nullptr);
    const QImage before = lampWindow.clientArea()->grab().toImage();

    // On and off again: the scene goes, and the window is as it was.
    windows.sightPlayer.setConditions(engine::sightPreset(engine::SightPreset::HeavySwell, 1));
    ASSERT_NE(lampWindow.sightView(), nullptr);
    EXPECT_TRUE(lampWindow.sightView()->isVisible());
    EXPECT_TRUE(windows.sightPlayer.frameTimerArmed());
    windows.sightPlayer.setConditions({});
    EXPECT_FALSE(lampWindow.sightView()->isVisible());
    EXPECT_FALSE(windows.sightPlayer.frameTimerArmed());
    EXPECT_EQ(lampWindow.clientArea()->grab().toImage(), before);
}

TEST_F(Sight, ConditionsLeaveTheFlashTimelineAsItIs) {
    const toolkit::CodeText text = toolkit::codesFromUnicode(U"PARIS PARIS");
    const auto plain = sendWithKicks(text, 0).flashes;
    ASSERT_FALSE(plain.empty());
    engine::SightConditions every = engine::sightPreset(engine::SightPreset::HarbourByDay, 4);
    every.setStrength(engine::SightCondition::Swell, 1);
    every.setStrength(engine::SightCondition::Scintillation, 1);
    windows.sightPlayer.setConditions(every);
    EXPECT_EQ(sendWithKicks(text, 0).flashes, plain);
    // Screen mode shows no scene: the whole window is the lamp.
    click("screenOption");
    EXPECT_FALSE(lampWindow.sightView()->isVisible());
    EXPECT_EQ(sendWithKicks(text, 0).flashes, plain);
}

// Heavy swell with a fixed seed: the lamp's pixels show the same edges in two runs, each at an edge of the timeline,
// and the swell hides some flashes whole while others are seen.
TEST(SightSwell, HeavySwellShowsTheSameEdgesTwiceAndEachOnTheTimeline) {
    const toolkit::CodeText text = toolkit::codesFromUnicode(U"PARIS PARIS PARIS PARIS PARIS PARIS");
    const engine::SightConditions swell = engine::sightPreset(engine::SightPreset::HeavySwell, 7);
    const Watched first = watchSending(swell, text);
    // The scene counts from Start: a program that had run a while before shows the same.
    const Watched second = watchSending(swell, text, 12'345);
    EXPECT_EQ(first.edges, second.edges);
    EXPECT_EQ(first.timeline, second.timeline);
    std::set<toolkit::Millis> timelineEdges;
    for (const auto& flash : first.timeline) timelineEdges.insert({flash.on, flash.off});
    for (const auto& [time, lit] : first.edges)
        EXPECT_TRUE(timelineEdges.contains(time)) << time << (lit ? " lit" : " dark");
    const auto seenOnsets =
        std::count_if(first.edges.begin(), first.edges.end(), [](const auto& edge) { return edge.second; });
    EXPECT_GT(seenOnsets, 0);
    EXPECT_LT(std::size_t(seenOnsets), first.timeline.size());
    // Without conditions every flash is seen, at its edges.
    const Watched plain = watchSending({}, text);
    EXPECT_EQ(plain.timeline, first.timeline);
    EXPECT_EQ(plain.edges.size(), 2 * plain.timeline.size());
}

TEST_F(Sight, TheWindowSetsAPresetOrACustomMix) {
    ui::SightWindow& window = windows.sightWindow;
    // Training > Sight conditions opens it on the conditions in force.
    windows.sightPlayer.setConditions(engine::sightPreset(engine::SightPreset::ClearNight, 5));
    childOf<QAction>(panel, "sightConditionsAction")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.conditions(), engine::sightPreset(engine::SightPreset::ClearNight, 5));
    auto* presets = childOf<QComboBox>(window, "sightPresetBox");
    auto* swell = childOf<QSpinBox>(window, "swellStrength");
    auto* seed = childOf<QSpinBox>(window, "sightSeedField");
    seed->setValue(9);
    presets->setCurrentIndex(3);
    emit presets->activated(3);
    EXPECT_EQ(windows.sightPlayer.conditions(), engine::sightPreset(engine::SightPreset::HeavySwell, 9));
    EXPECT_EQ(swell->value(), 90);
    swell->setValue(40);
    EXPECT_EQ(presets->currentText(), ui::SightWindow::tr("Custom"));
    EXPECT_EQ(windows.sightPlayer.conditions().strength(engine::SightCondition::Swell), 0.4);
    presets->setCurrentIndex(0);
    emit presets->activated(0);
    EXPECT_FALSE(windows.sightPlayer.conditions().anyOn());
    EXPECT_EQ(ui::SightNames::describe("heavy swell #9"), "Heavy swell");
    EXPECT_EQ(ui::SightNames::describe("distance 50 swell 20 #3"), "Distance 50 %, Swell 20 %");
}

TEST(SightSettings, TheConditionsAreRememberedWithTheSettings) {
    QTemporaryDir folder;
    const QString file = folder.filePath("blinkora.conf");
    const engine::SightConditions chosen = engine::sightPreset(engine::SightPreset::HazyDusk, 21);
    toolkit::VirtualScheduler scheduler;
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        windows.sightPlayer.setConditions(chosen);  // before remembering: written when it starts
        windows.settings.setRemembering(true);
    }
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        EXPECT_EQ(windows.sightPlayer.conditions(), chosen);
        windows.sightPlayer.setConditions({});
    }
    ui::Program windows(scheduler, toolkit::inlineWorker(), file);
    EXPECT_FALSE(windows.sightPlayer.conditions().anyOn());
}

}  // namespace
