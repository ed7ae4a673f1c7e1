// The yardstick for start-up, memory and the cost of sending: a bare Qt Widgets program with a window of the lamp
// window's size and a menu bar of two menus. With BLINKORA_BARE_FLASH=MS it also flashes a 40 x 40 circle, lit and
// dark in turn every MS milliseconds from one periodic timer: the least any Qt Widgets lamp can cost. With
// BLINKORA_BARE_MARKS=SECONDS as well it prints mark=start 2 s after it shows, then mark=end with the flashes between
// SECONDS later, and ends soon after, as `timing_bench cpu` does.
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
    if (const int period = qEnvironmentVariableIntValue("BLINKORA_BARE_FLASH"); period > 0) {
        auto* circle = new Circle(window.centralWidget());
        circle->setGeometry(34, 26, 40, 40);
        flashes.setTimerType(Qt::PreciseTimer);
        QObject::connect(&flashes, &QTimer::timeout, circle, &Circle::toggle);
        flashes.start(period);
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
