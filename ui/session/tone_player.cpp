#include "ui/session/tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>

namespace ui {

TonePlayer::TonePlayer(const toolkit::Scheduler& scheduler, QObject* parent)
    : QIODevice(parent), m_scheduler(scheduler) {
    m_close.setParent(this);  // a timer of the player's own, as the benchmark's probe tells them
    m_close.setSingleShot(true);
    m_close.setInterval(static_cast<int>(kCloseAfterMs));
    connect(&m_close, &QTimer::timeout, this, [this] {
        if (m_lit || (m_tone && m_tone->litDue())) return;  // the lit edge, or the withdrawal of its flash, re-arms it
        const toolkit::Millis dark = m_scheduler.now() - m_darkAt;
        if (dark >= kCloseAfterMs) {
            closeStream();
        } else {
            m_close.start(static_cast<int>(kCloseAfterMs - dark));
        }
    });
}

TonePlayer::~TonePlayer() { setOn(false); }

void TonePlayer::setOn(bool on) {
    if (on == m_on) return;
    m_on = on;
    if (!on) {
        closeStream();
        m_device.reset();
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!std::exchange(m_saidSilent, true)) emit silent(tr("No sound device: the tone is silent."));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Float) format.setSampleFormat(QAudioFormat::Int16);
    }
    m_channels = std::max(1, format.channelCount());
    m_floatSamples = format.sampleFormat() == QAudioFormat::Float;
    m_device = device;
    m_format = format;
}

// The stream is given samples as fast as it asks, so its buffer stays full and its latency steady; unbuffered, so
// nothing waits in this device's own buffer.
void TonePlayer::openStream() {
    if (!m_tone || m_sink || !m_device) return;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink = std::make_unique<QAudioSink>(*m_device, m_format);
    m_sink->setBufferSize(static_cast<qsizetype>(m_format.bytesForDuration(static_cast<qint64>(kBufferMs * 1000))));
    // The sink asks for samples every few milliseconds on a timer of its own; when it ran dry it goes idle, and it is
    // told at once that more will come, its next request a period later.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &TonePlayer::sinkStateChanged, Qt::QueuedConnection);
    m_sink->start(this);
    if (m_sink->error() != QAudio::NoError && !std::exchange(m_saidSilent, true)) {
        emit silent(tr("The sound device would not play: the tone is silent."));
    }
}

void TonePlayer::closeStream() {
    m_close.stop();
    if (m_sink) m_sink->stop();
    m_sink.reset();
    m_tone.reset();
    if (isOpen()) close();
}

void TonePlayer::sinkStateChanged() {
    if (m_sink && m_sink->state() == QAudio::IdleState) emit readyRead();
}

void TonePlayer::setPitch(int hertz) {
    m_pitch = std::clamp(hertz, engine::ToneGenerator::kLowestPitch, engine::ToneGenerator::kHighestPitch);
    if (m_tone) m_tone->setPitch(m_pitch);
}

void TonePlayer::beginTone() {
    m_close.stop();
    if (!m_device || m_tone) return;
    m_tone.emplace(m_format.sampleRate(), static_cast<double>(m_scheduler.now()));
    m_tone->setPitch(m_pitch);
    // Opening the stream takes milliseconds the lamp must not wait for: it opens once the lamp has been painted, the
    // event coming after the window's update request, which is posted at low priority.
    QCoreApplication::postEvent(this, new QEvent(openStreamEvent()), Qt::LowEventPriority - 1);
}

void TonePlayer::armClose() {
    if (m_tone && !m_lit && !m_tone->litDue() && !m_close.isActive()) {
        m_close.start(static_cast<int>(std::max<toolkit::Millis>(0, kCloseAfterMs - (m_scheduler.now() - m_darkAt))));
    }
}

void TonePlayer::lampChanged(bool lit) {
    m_lit = lit;
    if (lit) {
        beginTone();
    } else {
        m_darkAt = m_scheduler.now();
    }
    if (m_tone) m_tone->lampChanged(lit, static_cast<double>(m_scheduler.now()));
    armClose();
}

void TonePlayer::lampDue(bool lit, toolkit::Millis at) {
    if (lit) beginTone();
    if (!m_tone) return;
    m_tone->lampDue(lit, static_cast<double>(at));
    armClose();
}

QEvent::Type TonePlayer::openStreamEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool TonePlayer::event(QEvent* event) {
    if (event->type() != openStreamEvent()) return QIODevice::event(event);
    openStream();
    return true;
}

// While the tone is under way there are always samples: silence while the lamp is dark.
qint64 TonePlayer::bytesAvailable() const {
    if (!m_tone) return QIODevice::bytesAvailable();
    return m_format.bytesForDuration(static_cast<qint64>(kBufferMs * 1000)) + QIODevice::bytesAvailable();
}

qint64 TonePlayer::readData(char* data, qint64 most) {
    if (!m_tone || !m_sink || most <= 0) return 0;
    const qint64 frameBytes = m_channels * (m_floatSamples ? 4 : 2);
    m_samples.clear();
    m_tone->render(static_cast<double>(m_scheduler.now()), static_cast<double>(m_sink->processedUSecs()) / 1000.0,
                   static_cast<std::size_t>(most / frameBytes), m_samples);
    char* out = data;
    for (const float sample : m_samples) {
        for (int channel = 0; channel < m_channels; ++channel) {
            if (m_floatSamples) {
                std::memcpy(out, &sample, 4);
                out += 4;
            } else {
                const auto value = static_cast<qint16>(std::lround(sample * 32767.0f));
                std::memcpy(out, &value, 2);
                out += 2;
            }
        }
    }
    return out - data;
}

qint64 TonePlayer::writeData(const char*, qint64) { return -1; }

}  // namespace ui
