// Training > Tone while lit: the tone generator's samples played by a QAudioSink that pulls them, one stream for the
// whole time the tone is on, never started and stopped per flash.
//
// The sound card asks for samples ahead of playing them; the lamp's edges come in real time. So the samples run
// kRenderDelayMs behind the session's clock: when asked, the player renders up to that far behind now, every edge
// before it already known, and each flash's tone starts kRenderDelayMs plus the stream's latency (its buffer,
// kBufferMs, and the device's own) after the lamp.
// With no sound device the tone stays silent and says so once.
#pragma once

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

    explicit TonePlayer(const toolkit::Scheduler& scheduler, QObject* parent = nullptr);
    ~TonePlayer() override;

    // Off by default; on opens the default sound device and keeps it open until off.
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
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    double renderTime() const;

    const toolkit::Scheduler& m_scheduler;
    bool m_on = false;
    int m_pitch = engine::ToneGenerator::kDefaultPitch;
    std::optional<engine::ToneGenerator> m_tone;
    std::unique_ptr<QAudioSink> m_sink;
    int m_channels = 1;
    bool m_floatSamples = false;
    bool m_saidSilent = false;
    std::vector<float> m_samples;
    QTimer m_announce;  // readyRead every few milliseconds while on
};

}  // namespace ui
