// Training > Tone while lit: the tone generator's samples played by a QAudioSink that pulls them. The stream opens when
// a flash is due or the lamp lights after a quiet spell, and stays open while the lamp keeps flashing, never started
// and stopped per flash; once the lamp has been dark for kCloseAfterMs with no flash due it closes, so a tone that is
// on but has nothing to sound neither wakes the program nor holds the sound device.
//
// The sound card plays each sample some time after it takes it (the stream's buffer, kBufferMs, and the device's own
// latency). engine::ToneStream decides which samples it is given: each stands for the moment the stream's own readings
// say it will be heard, so a flash the engine has scheduled, told ahead (lampDue), sounds when the lamp lights; an edge
// that comes unannounced (the learner's key) sounds from the first sample not yet given, a stream's latency late.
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
#include "engine/tone_stream.h"
#include "toolkit/timer.h"

class QAudioSink;

namespace ui {

class TonePlayer : public QIODevice {
    Q_OBJECT
public:
    // The audio stream's own buffer, the shortest that plays here without stalling: Qt's PulseAudio sink takes 20 ms
    // at a time, and a buffer of less than three of them runs dry or stops asking.
    static constexpr double kBufferMs = 60;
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
    // The engine has scheduled the lamp to light or darken at `at` on the session's clock.
    void lampDue(bool lit, toolkit::Millis at);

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
    // The lamp lights or a flash is due: the tone begins, its stream opened once the lamp has been painted.
    void beginTone();
    void armClose();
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
    std::optional<engine::ToneStream> m_tone;
    std::unique_ptr<QAudioSink> m_sink;
    int m_channels = 1;
    bool m_floatSamples = false;
    bool m_saidSilent = false;
    std::vector<float> m_samples;
    QTimer m_close;  // from the lamp's dark edge while the stream is open: fires once it has been dark kCloseAfterMs
};

}  // namespace ui
