// A way in for a first-time learner: the first-run line on the lamp window, Getting started (F1) and the code chart.
#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <functional>

#include "engine/programmes.h"
#include "ui/widgets/chart_entry.h"
#include "ui/windows/getting_started_window.h"
#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

// The visible window of the program with this object name, or null.
QWidget* openWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) return widget;
    }
    return nullptr;
}

QLabel* firstRunLine(const LampWindow& window) { return window.findChild<QLabel*>("firstRunLine"); }

TEST_F(Windows, F1OpensGettingStartedWhichLeadsToTheCodeChart) {
    QApplication::setActiveWindow(&lampWindow);
    QTest::keyClick(&lampWindow, Qt::Key_F1);
    auto* gettingStarted = qobject_cast<QDialog*>(openWindow("GettingStartedWindow"));
    ASSERT_NE(gettingStarted, nullptr);
    EXPECT_EQ(ui_testing::openBox(), nullptr);  // F1 no longer shows the supported characters
    EXPECT_FALSE(gettingStarted->isModal());
    EXPECT_FALSE(gettingStarted->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(firstRunLine(lampWindow), nullptr);

    // Every step a learner takes, by the menu item or key that takes it; on this screen the page scrolls, the window
    // clear of the lamp's circle.
    auto* text = gettingStarted->findChild<QTextBrowser*>("gettingStartedText");
    ASSERT_NE(text, nullptr);
    const QString plain = text->toPlainText();
    for (const char* step :
         {"Tools > Control panel", "Training > Next lesson (Ctrl+L)", "Ctrl+K opens Check copy", "Ctrl+Return", "90 %",
          "Training > Speed in words per minute\u2026 (Ctrl+M)", "F11", "Code chart", "File > Remember settings",
          "Training > Keep my results", "~/.config/blinkora/blinkora.conf", "~/.local/share/blinkora/record.sqlite"}) {
        EXPECT_TRUE(plain.contains(QString::fromUtf8(step))) << step;
    }
    EXPECT_LE(gettingStarted->frameGeometry().height(), 768);
    EXPECT_FALSE(gettingStarted->frameGeometry().intersects(
        QRect(lampWindow.lamp()->mapToGlobal(QPoint(0, 0)), lampWindow.lamp()->size())));

    emit text->anchorClicked(QUrl(QStringLiteral("#code-chart")));
    QWidget* chart = openWindow("CodeChartWindow");
    ASSERT_NE(chart, nullptr);

    QTest::keyClick(gettingStarted, Qt::Key_Escape);
    EXPECT_FALSE(gettingStarted->isVisible());
    QTest::keyClick(chart, Qt::Key_Escape);
    EXPECT_FALSE(chart->isVisible());
}

// A translation of the Getting started page: the English page with its list of keys twice, longer than the window
// shows at its first size.
class LongerPage : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("ui::GettingStartedWindow") ||
            QString::fromUtf8(source) != ui::GettingStartedWindow::source) {
            return {};
        }
        QString page = ui::GettingStartedWindow::source;
        const qsizetype from = page.indexOf(QLatin1String("<ul>"));
        const qsizetype to = page.indexOf(QLatin1String("</ul>")) + 5;
        return page.insert(to, page.mid(from, to - from));
    }
    bool isEmpty() const override { return false; }
};

// The English page fits the window at its own size, and a longer translation widens it until the page reads without
// scrolling at that height, the window still on the screen. (Placed on a small screen beside the panel and the lamp
// it may then be made lower, and scroll.)
using SmallScreen = Windows;
TEST_F(SmallScreen, GettingStartedWidensForALongerPageAndReadsWithoutScrolling) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.width(), 1366) << "runs on a 1366 x 768 screen";
    lampWindow.hide();
    for (const bool longer : {false, true}) {
        SCOPED_TRACE(longer ? "a longer page" : "the English page");
        LongerPage translation;
        if (longer) QCoreApplication::installTranslator(&translation);
        ui::GettingStartedWindow window;
        window.show();  // with no lamp window open, beside the panel at its own size
        auto* text = window.findChild<QTextBrowser*>("gettingStartedText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText().count(QLatin1String("F11 shows")), longer ? 2 : 1);
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
        if (longer) {
            EXPECT_GT(window.width(), 640);
        } else {
            EXPECT_EQ(window.size(), QSize(640, 730));
        }
        EXPECT_LE(window.frameGeometry().width(), screen.width());
    }
}

TEST_F(Windows, CodeChartHasARowForEveryCharacterTheLampSendsAndFitsTheScreen) {
    lampWindow.findChild<QAction*>("codeChartAction")->trigger();
    QWidget* chart = openWindow("CodeChartWindow");
    ASSERT_NE(chart, nullptr);

    QStringList expected;  // from the engine's table: every character with a pattern, the space aside
    for (const engine::PatternEntry& entry : engine::kPatterns) {
        const char32_t character = toolkit::unicodeFromCode(entry.code);
        if (!entry.pattern.empty()) expected << QString::fromUcs4(&character, 1);
    }
    QStringList shown;
    QMap<QString, QString> notes;
    for (const ui::ChartEntry* row : chart->findChildren<ui::ChartEntry*>("chartRow")) {
        shown << row->label();
        if (!row->note().isEmpty()) notes[row->label()] = row->note();
        EXPECT_TRUE(row->isVisible()) << row->label().toStdString();
    }
    expected.sort();
    shown.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(notes.value("("), "sent as )");
    EXPECT_EQ(chart->findChildren<ui::ChartEntry*>("chartRule").size(), 4);  // capitals, space, unmapped, halt

    EXPECT_LE(chart->width(), 1366);
    EXPECT_LE(chart->height(), 768 - 40);  // with room for a title bar
}

// A learner with nothing remembered, and one whose settings were remembered.
QString settingsFile(const QTemporaryDir& folder, bool remembered) {
    const QString path = folder.filePath("blinkora/blinkora.conf");
    if (remembered) {
        QDir().mkpath(folder.filePath("blinkora"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nremember=true\n");
    }
    return path;
}

TEST(FirstRunLine, ShowsBelowTheCircleOnlyWithNothingRemembered) {
    for (const bool remembered : {false, true}) {
        SCOPED_TRACE(remembered ? "remembered" : "nothing remembered");
        QTemporaryDir folder;
        toolkit::VirtualScheduler scheduler;
        ui::Program windows(scheduler, toolkit::inlineWorker(), settingsFile(folder, remembered));
        windows.lampWindow.show();
        QLabel* line = firstRunLine(windows.lampWindow);
        if (remembered) {
            EXPECT_EQ(line, nullptr);  // the window is as it always was
            continue;
        }
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), LampWindow::firstRunText());
        EXPECT_FALSE(line->geometry().intersects(windows.lampWindow.lamp()->geometry()));
        EXPECT_TRUE(windows.lampWindow.clientArea()->rect().contains(line->geometry()));
    }
}

TEST(FirstRunLine, GoesForGoodWhenTheLearnerBegins) {
    const std::vector<std::pair<const char*, std::function<void(ui::Program&)>>> beginnings = {
        {"Tools > Control panel",
         [](ui::Program& w) { w.lampWindow.findChild<QAction*>("controlPanelAction")->trigger(); }},
        {"Help > Getting started",
         [](ui::Program& w) { w.lampWindow.findChild<QAction*>("gettingStartedAction")->trigger(); }},
        {"sending starts", [](ui::Program& w) { w.session.start(); }},
    };
    for (const auto& [name, begin] : beginnings) {
        SCOPED_TRACE(name);
        toolkit::VirtualScheduler scheduler;
        ui::Program windows(scheduler);
        windows.lampWindow.show();
        ASSERT_NE(firstRunLine(windows.lampWindow), nullptr);
        begin(windows);
        EXPECT_EQ(firstRunLine(windows.lampWindow), nullptr);
        windows.controlPanel.close();
        windows.lampWindow.showFirstRunLine();  // what Program does at start-up: not again in this run
        EXPECT_EQ(firstRunLine(windows.lampWindow), nullptr);
    }
}

}  // namespace
