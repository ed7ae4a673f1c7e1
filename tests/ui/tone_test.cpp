// Training > Tone while lit in the windows: off by default, following the lamp window's lamp, and saying once when
// there is nothing to sound on.
#include <QAction>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

TEST_F(Windows, ToneWhileLitIsOffByDefaultAndSaysOnceWhenItCannotSound) {
    auto* tone = panelChild<QAction>("toneAction");
    EXPECT_FALSE(tone->isChecked());
    EXPECT_FALSE(windows.tonePlayer.isOn());
    const bool noDevice = QMediaDevices::defaultAudioOutput().isNull();

    tone->trigger();
    EXPECT_TRUE(windows.tonePlayer.isOn());
    const QString said = panel.statusBar()->currentMessage();
    EXPECT_EQ(said, noDevice ? QStringLiteral("No sound device: the tone is silent.") : QString());
    panel.statusBar()->clearMessage();
    tone->trigger();
    tone->trigger();
    EXPECT_TRUE(panel.statusBar()->currentMessage().isEmpty()) << "said once a run";
    tone->trigger();
    EXPECT_FALSE(windows.tonePlayer.isOn());
}

}  // namespace
