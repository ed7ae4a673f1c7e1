// Training > Progress: Ctrl+P opens it from any window, it says how to fill it while nothing is kept, and a small
// record gives each chart its series and points; Export CSV writes the two views. Six weeks of every character read
// well: the legend whole, the series told apart by their dashes, the copies grid's counts inside their cells and every
// row reached by the wheel and the keys.
#include "ui/windows/progress_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <set>

#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

TEST_F(Windows, CtrlPOpensProgressFromAnyWindowAndSaysHowToFillIt) {
    for (QWidget* window : std::initializer_list<QWidget*>{&panel, &lampWindow}) {
        windows.progressWindow.hide();
        window->show();
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows.progressWindow.isVisible(); }, 2000))
            << window->objectName().toStdString();
    }
    EXPECT_TRUE(windows.progressWindow.showingEmpty());
    EXPECT_TRUE(windows.progressWindow.emptyText().contains("take a lesson (Ctrl+L)"));
    // Above the panel, which stays on top, and closed by Escape.
    EXPECT_TRUE(windows.progressWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QApplication::setActiveWindow(&windows.progressWindow);
    QTest::keyClick(&windows.progressWindow, Qt::Key_Escape);
    EXPECT_FALSE(windows.progressWindow.isVisible());
}

record::SentCharacter copiedAs(char32_t sent, std::optional<char32_t> copied) {
    return {sent, copied, copied == sent, std::nullopt};
}

record::CheckEntry checkOn(const char* startedAt, std::vector<record::SentCharacter> characters) {
    record::CheckEntry entry;
    entry.startedAt = startedAt;
    entry.lesson = 1;
    entry.characterWpm = 20;
    entry.effectiveWpm = 12;
    entry.rhythm = "own";
    for (const auto& c : characters) {
        entry.sentText += c.sent;
        if (c.copied) entry.copiedText += *c.copied;
        entry.editDistance += c.correct ? 0 : 1;
    }
    entry.charactersSent = characters.size();
    entry.accuracy = 1.0 - static_cast<double>(entry.editDistance) / static_cast<double>(entry.charactersSent);
    entry.characters = std::move(characters);
    return entry;
}

class ProgressRecord : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Three days; k, m and u sent; k miscopied as m once, u missed once.
        m_store.add(checkOn("2024-05-01T09:00:00Z", {copiedAs(U'k', U'k'), copiedAs(U'm', U'm')}));
        m_store.add(checkOn("2024-05-02T09:00:00Z", {copiedAs(U'k', U'm'), copiedAs(U'u', std::nullopt)}));
        m_store.add(checkOn("2024-05-03T09:00:00Z", {copiedAs(U'k', U'k'), copiedAs(U'u', U'u')}));
        // Sending practice on the second day, against a target, and on a fourth day, keyed freely.
        m_store.addSending({"2024-05-02T10:00:00Z", U"paris", U"parks", 11, 0.8, "practice", {}});
        m_store.addSending({"2024-05-04T10:00:00Z", std::nullopt, U"km", 14, std::nullopt, "practice", {}});
        m_window.setStore(&m_store);
        m_window.refresh();
    }
    QString file(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
    record::RecordStore m_store{file("record.sqlite").toStdString()};
    ui::ProgressWindow m_window;
};

TEST_F(ProgressRecord, EachChartHasItsSeriesAndPoints) {
    ASSERT_FALSE(m_window.showingEmpty());
    const QList<QAbstractSeries*> days = m_window.dayChart()->series();
    // Reading's accuracy and speed on its three days; sending's accuracy on the one day it had a target, its speed on
    // both of its days.
    ASSERT_EQ(days.size(), 4);
    const int points[] = {3, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        auto* series = static_cast<QLineSeries*>(days[i]);
        EXPECT_EQ(series->count(), points[i]) << series->name().toStdString();
        EXPECT_TRUE(series->pointsVisible());  // so a first day shows as a point
    }
    EXPECT_EQ(days[2]->name(), QStringLiteral("Sending accuracy (%)"));
    EXPECT_EQ(static_cast<QLineSeries*>(days[2])->at(0).y(), 80.0);
    EXPECT_EQ(static_cast<QLineSeries*>(days[3])->at(1).y(), 14.0);
    EXPECT_EQ(m_window.dayChart()->axes().size(), 3) << "days, accuracy and speed";

    const QList<QAbstractSeries*> characters = m_window.characterChart()->series();
    ASSERT_EQ(characters.size(), 1);
    const QList<QBarSet*> bands = static_cast<QStackedBarSeries*>(characters[0])->barSets();
    ASSERT_EQ(bands.size(), 3);
    // k 2 of 3 (weak), m 1 of 1 (passed), u 1 of 2 (weak), in Koch order k m u.
    const std::vector<std::vector<qreal>> expected = {{200.0 / 3, 0, 50}, {0, 0, 0}, {0, 100, 0}};
    for (int band = 0; band < 3; ++band) {
        ASSERT_EQ(bands[band]->count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(bands[band]->at(i), expected[band][i], 1e-9) << band << " " << i;
    }

    EXPECT_EQ(m_window.confusionGrid()->rows(), U"kmu");
    EXPECT_EQ(m_window.confusionGrid()->columns(),
              (std::vector<std::optional<toolkit::Code>>{U'k', U'm', U'u', std::nullopt}));
    EXPECT_FALSE(m_window.recognitionView()->isVisibleTo(&m_window)) << "no recognition times yet";
}

// The days' labels name the year once the days run over more than one, and only then.
TEST_F(ProgressRecord, TheDaysNameTheYearWhenTheyRunOverMoreThanOne) {
    const auto dayFormat = [this] {
        auto* days = qobject_cast<QDateTimeAxis*>(m_window.dayChart()->axes(Qt::Horizontal).value(0));
        return days ? days->format() : QString();
    };
    const QDateTime fifth = QDate(2025, 1, 5).startOfDay(Qt::UTC);
    EXPECT_EQ(fifth.toString(dayFormat()), QStringLiteral("1/5"));
    m_store.add(checkOn("2025-01-05T09:00:00Z", {copiedAs(U'k', U'k')}));
    m_window.refresh();
    EXPECT_EQ(fifth.toString(dayFormat()), QStringLiteral("1/5/2025"));
}

// Past a year the days before the last one are drawn a week to a point, and the title says from when it is a day.
TEST_F(ProgressRecord, TheDaysBeforeTheLastYearAreDrawnAWeekToAPoint) {
    EXPECT_EQ(m_window.dayChart()->title(), QStringLiteral("Accuracy and effective speed per day"));
    m_store.add(checkOn("2023-01-02T09:00:00Z", {copiedAs(U'k', U'k'), copiedAs(U'm', U'k')}));
    m_store.add(checkOn("2023-01-04T09:00:00Z", {copiedAs(U'k', U'k'), copiedAs(U'm', U'm')}));
    m_window.refresh();
    EXPECT_EQ(m_window.dayChart()->title(),
              QStringLiteral("Accuracy and effective speed per week, per day from 2023-05-01"));
    auto* accuracy = static_cast<QLineSeries*>(m_window.dayChart()->series().value(0));
    ASSERT_NE(accuracy, nullptr);
    ASSERT_EQ(accuracy->count(), 4) << "the week of January 2, then the three days of May";
    EXPECT_EQ(accuracy->at(0),
              QPointF(static_cast<qreal>(QDate(2023, 1, 2).startOfDay(Qt::UTC).toMSecsSinceEpoch()), 75.0));
}

// Each day is marked with a point while a line has a few months of days; past that the line is drawn alone.
TEST_F(ProgressRecord, TheDaysAreMarkedWhileThereAreAFewMonthsOfThem) {
    const auto accuracy = [this] { return static_cast<QLineSeries*>(m_window.dayChart()->series().value(0)); };
    ASSERT_NE(accuracy(), nullptr);
    EXPECT_TRUE(accuracy()->pointsVisible());
    std::vector<record::CheckEntry> later;
    for (int day = 0; day < 117; ++day) {
        const std::string at = QDate(2024, 6, 1).addDays(day).toString(Qt::ISODate).toStdString() + "T09:00:00Z";
        later.push_back(checkOn(at.c_str(), {copiedAs(U'k', U'k')}));
    }
    m_store.addAll(later);
    m_window.refresh();
    ASSERT_EQ(accuracy()->count(), 120);
    EXPECT_TRUE(accuracy()->pointsVisible());
    m_store.add(checkOn("2024-12-01T09:00:00Z", {copiedAs(U'k', U'k')}));
    m_window.refresh();
    EXPECT_FALSE(accuracy()->pointsVisible());
}

// The line of accuracy per sight condition shows once a check was read under one, the seed left out.
TEST_F(ProgressRecord, AccuracyPerSightConditionShowsOnceACheckWasReadUnderOne) {
    auto* line = m_window.findChild<QLabel*>(QStringLiteral("sightLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisibleTo(&m_window));
    for (const char* sight : {"heavy swell #3", "heavy swell #4"}) {
        record::CheckEntry entry = checkOn("2024-05-05T09:00:00Z", {copiedAs(U'k', U'k'), copiedAs(U'm', U'k')});
        entry.sight = sight;
        m_store.add(entry);
    }
    m_window.refresh();
    EXPECT_TRUE(line->isVisibleTo(&m_window));
    EXPECT_EQ(line->text(),
              "Accuracy per sight condition: No conditions: 67 % (checks: 3); Heavy swell: 50 % (checks: 2)");
}

TEST_F(ProgressRecord, RecognitionTimesAreChartedInKochOrder) {
    record::CheckEntry timed = checkOn("2024-05-04T09:00:00Z", {copiedAs(U'u', U'u'), copiedAs(U'k', U'k'),
                                                                copiedAs(U'm', U'k'), copiedAs(U'k', U'k')});
    for (const auto& [i, ms] : {std::pair{0, 900}, {1, 400}, {2, 200}, {3, 600}})
        timed.characters[i].recognitionMs = ms;
    m_store.add(timed);
    m_window.refresh();
    ASSERT_TRUE(m_window.recognitionView()->isVisibleTo(&m_window));
    const QList<QAbstractSeries*> series = m_window.recognitionChart()->series();
    ASSERT_EQ(series.size(), 1);
    const QList<QBarSet*> sets = static_cast<QBarSeries*>(series[0])->barSets();
    ASSERT_EQ(sets.size(), 1);
    auto* characters = qobject_cast<QBarCategoryAxis*>(m_window.recognitionChart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(characters, nullptr);
    EXPECT_EQ(characters->categories(), (QStringList{"k", "m", "u"}));
    // k the median of 400 and 600; m read wrong in 200 ms still timed
    const std::vector<qreal> medians = {500, 200, 900};
    ASSERT_EQ(sets[0]->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sets[0]->at(i), medians[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ProgressRecord, ExportWritesBothViews) {
    QString error = QStringLiteral("not answered");
    const auto told = [&error](const QString& text) { error = text; };
    m_window.exportCsv(file("summary.csv"), file("characters.csv"), told);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile summary(file("summary.csv"));
    QFile characters(file("characters.csv"));
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    ASSERT_TRUE(characters.open(QIODevice::ReadOnly));
    EXPECT_EQ(summary.readAll().count("\r\n"), 4) << "a header and three checks";
    EXPECT_EQ(characters.readAll().count("\r\n"), 4) << "a header and k, m, u";
    m_window.exportCsv(file("missing/summary.csv"), file("characters.csv"), told);
    EXPECT_TRUE(error.contains("missing/summary.csv"));
}

// Six weeks of daily checks over the whole Koch order, each character sent often enough that the counts run to three
// digits, some copied as their neighbours and some missed.
class SixWeeks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        const std::u32string koch = U"kmuresnaptlwi.jz=foy,vg5/q92h38b?47c1d60x";
        for (int day = 0; day < 42; ++day) {
            std::vector<record::SentCharacter> sent;
            for (int round = 0; round < 6; ++round) {
                for (std::size_t i = 0; i < koch.size(); ++i) {
                    const char32_t c = koch[i];
                    const int turn = round + day + static_cast<int>(i);
                    if (turn % 17 == 0)
                        sent.push_back(copiedAs(c, std::nullopt));
                    else if (turn % 11 == 0)
                        sent.push_back(copiedAs(c, koch[(i + 1) % koch.size()]));
                    else
                        sent.push_back(copiedAs(c, c));
                }
            }
            const QDate date = QDate(2024, 11, 20).addDays(day);
            const std::string at = date.toString(Qt::ISODate).toStdString() + "T09:00:00Z";
            m_store.add(checkOn(at.c_str(), std::move(sent)));
            if (day % 3 == 0)
                m_store.addSending({date.toString(Qt::ISODate).toStdString() + "T10:00:00Z",
                                    U"paris",
                                    U"parks",
                                    11.0 + day / 7,
                                    0.8,
                                    "practice",
                                    {}});
        }
        m_window.setStore(&m_store);
        m_window.refresh();
        m_window.resize(1100, 680);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QTemporaryDir m_folder;
    record::RecordStore m_store{m_folder.filePath(QStringLiteral("record.sqlite")).toStdString()};
    ui::ProgressWindow m_window;
};

TEST_F(SixWeeks, LegendIsWholeAndEachSeriesHasItsOwnDashes) {
    const QList<QAbstractSeries*> series = m_window.dayChart()->series();
    const QList<QLabel*> legend = m_window.dayLegend();
    ASSERT_EQ(legend.size(), series.size());
    std::set<Qt::PenStyle> styles;
    std::set<QRgb> colors;
    for (int i = 0; i < legend.size(); ++i) {
        SCOPED_TRACE(legend[i]->text().toStdString());
        EXPECT_EQ(legend[i]->text(), series[i]->name());
        EXPECT_TRUE(legend[i]->isVisible());
        EXPECT_GE(legend[i]->width(), legend[i]->fontMetrics().horizontalAdvance(legend[i]->text()));
        const QPen pen = static_cast<QLineSeries*>(series[i])->pen();
        styles.insert(pen.style());
        colors.insert(pen.color().rgb());
    }
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_EQ(colors.size(), 4u);
    EXPECT_FALSE(m_window.dayChart()->legend()->isVisible()) << "its one row cut the names short";
    // Every character's bar leaves room for its label, which Qt cut to an ellipsis when the chart was narrower.
    auto* characters = qobject_cast<QBarCategoryAxis*>(m_window.characterChart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(characters, nullptr);
    ASSERT_EQ(characters->count(), 41);
    QApplication::processEvents();
    const QFontMetrics labels(characters->labelsFont());
    int widest = 0;
    for (const QString& label : characters->categories()) widest = std::max(widest, labels.horizontalAdvance(label));
    EXPECT_GE(m_window.characterChart()->plotArea().width() / characters->count(), widest + 8);
    // Each day's label has its day and month.
    auto* days = qobject_cast<QDateTimeAxis*>(m_window.dayChart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(QDate(2024, 12, 5).startOfDay(Qt::UTC).toString(days->format()), QStringLiteral("12/5"));
}

TEST_F(SixWeeks, GridCountsFitTheirCellsAndEveryRowScrollsIntoView) {
    ui::ConfusionGrid* grid = m_window.confusionGrid();
    ASSERT_EQ(grid->rows().size(), 41u);
    const QFontMetrics metrics = grid->fontMetrics();
    bool threeDigits = false;
    for (int c = 0; c < static_cast<int>(grid->columns().size()); ++c) {
        EXPECT_GT(grid->cellRect(-1, c).width(), metrics.horizontalAdvance(grid->columnHeading(c)))
            << grid->columnHeading(c).toStdString();
        for (int r = 0; r < static_cast<int>(grid->rows().size()); ++r) {
            const QString count = grid->countText(r, c);
            threeDigits = threeDigits || count.size() >= 3;
            EXPECT_GT(grid->cellRect(r, c).width(), metrics.horizontalAdvance(count)) << r << " " << c;
            EXPECT_GE(grid->cellRect(r, c).height(), metrics.height());
        }
    }
    EXPECT_TRUE(threeDigits) << "the record should have counts of 100 and more";

    QScrollArea* scroll = m_window.confusionScroll();
    QScrollBar* down = scroll->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0) << "six weeks should not fit without scrolling";
    EXPECT_GE(down->maximum() + scroll->viewport()->height(), grid->height()) << "the last row is reached";
    // The wheel scrolls the rows.
    const QPoint middle = scroll->viewport()->rect().center();
    QWheelEvent wheel(middle, scroll->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_GT(down->value(), 0);
    // So do the keys, once Tab brings the grid its focus.
    down->setValue(0);
    scroll->setFocus();
    QTest::keyClick(scroll, Qt::Key_PageDown);
    EXPECT_GT(down->value(), 0);
    for (int i = 0; i < 20; ++i) QTest::keyClick(scroll, Qt::Key_PageDown);
    EXPECT_EQ(down->value(), down->maximum());
    EXPECT_TRUE(scroll->focusPolicy() & Qt::TabFocus);
}

}  // namespace
