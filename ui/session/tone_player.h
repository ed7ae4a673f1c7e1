// Training > Tone while lit: the tone generator's samples played by a QAudioSink that pulls them. The stream opens at
// the first lit edge after a quiet spell and stays open while the lamp keeps flashing, never started and stopped per
// flash; once the lamp has been dark for kCloseAfterMs it closes, so a tone that is on but has nothing to sound
// neither wakes the program nor holds the sound device.
//
// The sound card asks for samples ahead of playing them; the lamp's edges come in real time. So the samples run
// kRenderDelayMs behind the session's clock: when asked, the player renders up to that far behind now, every edge
// before it already known, and each flash's tone starts kRenderDelayMs plus the stream's latency (its buffer,
// kBufferMs, and the device's own) after the lamp; each opening starts the stream's buffer full of silence, so every
// opening keeps that same delay.
// With no sound device the tone stays silent and says so once.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QEvent>
#include <QIODevice>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tone.h"
#include "toolkit/timer.h"

class QAudioSink;

namespace ui {

class TonePlayer : public QIODevice {
    Q_OBJECT
public:
    static constexpr double kRenderDelayMs = 10;
    static constexpr double kBufferMs = 60;  // the audio stream's own buffer
    static constexpr int kSampleRate = 48'000;
    static constexpr toolkit::Millis kCloseAfterMs = 1'000;  // dark this long, the stream closes

    explicit TonePlayer(const toolkit::Scheduler& scheduler, QObject* parent = nullptr);
    ~TonePlayer() override;

    // Off by default; on chooses the default sound device, whose stream opens when the lamp next lights.
    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setPitch(int hertz);
    int pitch() const { return m_pitch; }
    // The lamp lit or darkened now.
    void lampChanged(bool lit);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    // The tone cannot sound; said once a run.
    void silent(const QString& why);

protected:
    bool event(QEvent* event) override;
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    double renderTime() const;
    static QEvent::Type openStreamEvent();
    void openStream();
    void closeStream();
    // The sink went idle for want of samples: it is told of new ones, which come as time passes.
    void sinkStateChanged();

    const toolkit::Scheduler& m_scheduler;
    bool m_on = false;
    std::optional<QAudioDevice> m_device;  // while on, with a device to sound on
    QAudioFormat m_format;
    bool m_lit = false;
    toolkit::Millis m_darkAt = 0;  // the lamp's last dark edge
    int m_pitch = engine::ToneGenerator::kDefaultPitch;
    std::optional<engine::ToneGenerator> m_tone;
    std::unique_ptr<QAudioSink> m_sink;
    int m_channels = 1;
    bool m_floatSamples = false;
    bool m_saidSilent = false;
    std::vector<float> m_samples;
    QTimer m_close;  // from the lamp's dark edge while the stream is open: fires once it has been dark kCloseAfterMs
};

}  // namespace ui
