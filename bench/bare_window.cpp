// The yardstick for start-up, memory and the cost of sending: a bare Qt Widgets program with a window of the lamp
// window's size and a menu bar of two menus. With BLINKORA_BARE_FLASH=MS it also flashes a 40 x 40 circle, lit and
// dark in turn every MS milliseconds from one periodic timer: the least any Qt Widgets lamp can cost. With
// BLINKORA_BARE_MARKS=SECONDS as well it prints mark=start 2 s after it shows, then mark=end with the flashes between
// SECONDS later, and ends soon after, as `timing_bench cpu` does.
// Built as bare_window_tone (with Qt Multimedia, which bare_window leaves out so its start-up and memory stay bare),
// BLINKORA_BARE_TONE=1 also plays a tone while the circle is lit, the plainest way Qt allows: a QAudioSink pulling
// from a device that gives a sine while lit and silence while dark, in the tone player's format and buffer size, no
// timer of its own. It prints bare_tone_silent=1 when there is no device to play on.
#ifdef BLINKORA_BARE_TONE
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#endif

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>

namespace {

class Circle : public QWidget {
public:
    using QWidget::QWidget;
    void toggle() {
        m_lit = !m_lit;
        ++m_edges;
        update();
    }
    long edges() const { return m_edges; }
    bool lit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setBrush(m_lit ? QBrush(Qt::yellow) : QBrush(Qt::black, Qt::HorPattern));
        painter.drawEllipse(0, 0, width() - 1, height() - 1);
    }

private:
    bool m_lit = false;
    long m_edges = 0;
};

constexpr int kMarksWarmUpMs = 2'000;

#ifdef BLINKORA_BARE_TONE
// As ui::TonePlayer: 48 kHz mono 16-bit, a 60 ms buffer, 600 Hz at half of full scale.
constexpr int kSampleRate = 48'000;
constexpr int kBufferMs = 60;
constexpr double kPitch = 600;
constexpr double kAmplitude = 0.5;

// Every sample asked for, at once: the sine while the circle is lit, silence while it is dark.
class SineWhileLit : public QIODevice {
public:
    SineWhileLit(const Circle& circle, QObject* parent) : QIODevice(parent), m_circle(circle) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 frames = most / 2;
        const double step = 2.0 * std::numbers::pi * kPitch / kSampleRate;
        for (qint64 frame = 0; frame < frames; ++frame) {
            const auto value =
                m_circle.lit() ? static_cast<qint16>(std::lround(kAmplitude * 32767 * std::sin(m_phase))) : qint16{0};
            std::memcpy(data + frame * 2, &value, 2);
            m_phase = std::fmod(m_phase + step, 2.0 * std::numbers::pi);
        }
        return frames * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const Circle& m_circle;
    double m_phase = 0;
};

std::unique_ptr<QAudioSink> playWhileLit(const Circle& circle) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        std::printf("bare_tone_silent=1\n");
        std::fflush(stdout);
        return nullptr;
    }
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(static_cast<qsizetype>(format.bytesForDuration(kBufferMs * 1000)));
    sink->start(new SineWhileLit(circle, sink.get()));
    return sink;
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* tools = window.menuBar()->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Input"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    window.setCentralWidget(new QWidget);
    window.resize(791, 612 + window.menuBar()->sizeHint().height());

    QTimer flashes;
#ifdef BLINKORA_BARE_TONE
    std::unique_ptr<QAudioSink> tone;  // ended before the window and its circle
#endif
    if (const int period = qEnvironmentVariableIntValue("BLINKORA_BARE_FLASH"); period > 0) {
        auto* circle = new Circle(window.centralWidget());
        circle->setGeometry(34, 26, 40, 40);
        flashes.setTimerType(Qt::PreciseTimer);
        QObject::connect(&flashes, &QTimer::timeout, circle, &Circle::toggle);
        flashes.start(period);
        if (qEnvironmentVariableIntValue("BLINKORA_BARE_TONE") == 1) {
#ifdef BLINKORA_BARE_TONE
            tone = playWhileLit(*circle);
#else
            std::fprintf(stderr, "bare_window: built without sound; the tone is bare_window_tone's\n");
            return 2;
#endif
        }
        if (const int seconds = qEnvironmentVariableIntValue("BLINKORA_BARE_MARKS"); seconds > 0) {
            static long edgesAtStart = 0;
            QTimer::singleShot(kMarksWarmUpMs, Qt::PreciseTimer, circle, [circle] {
                edgesAtStart = circle->edges();
                std::printf("mark=start\n");
                std::fflush(stdout);
            });
            QTimer::singleShot(kMarksWarmUpMs + seconds * 1000, Qt::PreciseTimer, circle, [circle] {
                std::printf("edges=%ld\nmark=end\n", circle->edges() - edgesAtStart);
                std::fflush(stdout);
                QTimer::singleShot(500, qApp, &QCoreApplication::quit);
            });
        }
    }
    window.show();
    return QApplication::exec();
}
