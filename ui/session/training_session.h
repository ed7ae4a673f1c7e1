// The training session: the signal engine, Start, Stop and the transceiver's kick, the lamp channel everything that
// lights the lamp goes through (with the limit on large flashes), the status of sending, and what the learner has
// trained (what was sent, the drill, the checks so far), with no widget of its own. The windows are views of it: each
// takes the narrow interface it needs (DrillTarget, KeyingHost), and ui::Program makes every connection between them.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "engine/playback.h"
#include "engine/signal_engine.h"
#include "toolkit/timer.h"
#include "trainer/training_state.h"
#include "ui/session/drill_target.h"
#include "ui/session/flash_safety.h"
#include "ui/session/keying_host.h"
#include "ui/session/lamp_channel.h"

class QWidget;

namespace ui {

class LampSurface;

class TrainingSession : public QObject,
                        public engine::SendingListener,
                        public engine::PlaybackListener,
                        public DrillTarget,
                        public KeyingHost {
    Q_OBJECT
public:
    // The engine reads `inputs` and draws on `lamp` through the lamp channel, which judges the lamp as `surface` shows
    // it; Start, Stop and the kick work `panel`'s memo and controls; the flash-safety notice opens over
    // `noticeParent` unless the lamp is full screen.
    TrainingSession(toolkit::Scheduler& scheduler, engine::SendingInputs& inputs, engine::PanelView& panel,
                    engine::LampOutput& lamp, LampSurface& surface, QWidget& noticeParent);

    engine::SignalEngine& engine() { return m_engine; }
    const engine::SignalEngine& engine() const { return m_engine; }
    // Start, Stop and the kick, shared with the transceiver.
    engine::Playback& playback() { return m_playback; }
    // Whatever lights the lamp: every other engine that flashes on it is added to it.
    LampChannel& lampChannel() { return m_channel; }
    FlashSafety& flashSafety() { return m_channel.flashSafety(); }
    // What the learner has sent, drilled and checked.
    trainer::TrainingState& training() { return m_training; }

    void start() { m_playback.start(); }
    void stop() { m_playback.stop(); }
    void setLoop(bool on) { m_engine.setLoop(on); }
    // Slow: the Speed step's milliseconds, used from the next Start or kick.
    void setSlow(bool on);
    // Screen mode (the whole lamp window flashes) or a circle, once the lamp window shows it.
    void setScreenMode(bool on);
    void setLampColor(toolkit::Rgb color) { m_engine.setLampColor(color); }
    // The Speed or Space field, or "Long = 4 x short", changed: the speed shown follows.
    void timingFieldsChanged() { updateSpeedStatus(); }
    // A speed in words per minute in place of Speed and Space, or nothing to go back to them; from the next Start or
    // kick, while sending from the next character (engine::Playback::setWpmSetting()), and in the speed shown at once.
    void setWpmSetting(std::optional<engine::WpmSetting> setting);
    const std::optional<engine::WpmSetting>& wpmSetting() const { return m_playback.wpmSetting(); }
    // Standard rhythm: every gap inside a character lasts one dot.
    void setStandardRhythm(bool on);
    bool standardRhythm() const { return m_playback.standardRhythm(); }

    // From Start or a kick until Stop.
    bool sending() const { return m_playback.sending(); }
    // Where sending stands, and the speed of the current settings.
    const QString& sendingStatus() const { return m_sendingStatus; }
    const QString& speedStatus() const { return m_speedStatus; }

    // DrillTarget
    std::optional<SendingTiming> timing(QString* problem = nullptr) const override;
    void fillMemo(std::u32string_view text) override;

    // KeyingHost
    void setKeyLit(bool lit) override;
    std::optional<int> lesson() const override { return m_training.lesson(); }
    keying::KeyerMode keyerMode() const override { return m_keyer.mode; }
    // The keyer's own speed's dot, else the dot of the timing in force, else the default speed's.
    toolkit::Millis keyerDotMs() const override;

    // Training > Keyer: the key the learner keys with, from their next press.
    void setKeyer(const keying::KeyerChoice& choice);
    const keying::KeyerChoice& keyer() const { return m_keyer; }
    std::optional<double> keyingDotMs() const override;

    // engine::SendingListener
    void characterTaken(std::int32_t position, toolkit::Code code) override;
    // engine::PlaybackListener
    void timingApplied() override;
    void timingChosen(const std::string& problem) override;
    void sendingStarted() override;
    void sendingStopped() override;

signals:
    void sendingStatusChanged(const QString& text);
    void speedStatusChanged(const QString& text);
    // A sending session began (Start or a kick) or ended (Stop).
    void sendingChanged(bool sending);
    // Another source takes the lamp from the memo; its sending stops next.
    void lampTaken();
    void wpmSettingChanged(const std::optional<engine::WpmSetting>& setting);
    void keyerChanged(const keying::KeyerChoice& choice);

private:
    void setSendingStatus(const QString& text, bool idle = false);
    void updateSpeedStatus();

    engine::SendingInputs& m_inputs;
    engine::PanelView& m_panel;
    LampChannel m_channel;
    LampChannel::Sender m_memoSender = 0;  // Start, the kick and a lesson, on the lamp
    engine::SignalEngine m_engine;
    engine::Playback m_playback;
    trainer::TrainingState m_training;
    QString m_sendingStatus;
    QString m_speedStatus;
    keying::KeyerChoice m_keyer;
    bool m_statusIdle = true;  // the status says sending is idle: nothing taken since Stop, no timing problem shown
};

}  // namespace ui
