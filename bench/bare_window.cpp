// The yardstick for start-up and memory: a bare Qt Widgets program with a window of the lamp window's size and a
// menu bar of two menus, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* tools = window.menuBar()->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Input"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    window.setCentralWidget(new QWidget);
    window.resize(791, 612 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
