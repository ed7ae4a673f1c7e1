// Training > Progress (Ctrl+P): what the kept record says of the learner, drawn with Qt Charts: accuracy and effective
// speed per day, accuracy per character in Koch order coloured by how near it is to the pass mark, what each
// character was copied as (a grid of counts), the lessons passed, and once instant copy has timed some, the median
// recognition time per character in Koch order. Export CSV writes the record's two views.
//
// It opens above the other windows, the control panel among them (which stays on top of the program's windows): at
// its size it cannot open beside the panel on a small screen.
#pragma once

#include <QWidget>
#include <functional>

#include "record/progress.h"

class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QScrollArea;
class QStackedWidget;

namespace ui {

// Sent characters down, what they were copied as across; each cell's shade grows with its share of the row. Its size is
// fixed by the font: each column as wide as its heading and its widest count, each row a line high; the window shows it
// in a scroll area.
class ConfusionGrid : public QWidget {
    Q_OBJECT
public:
    explicit ConfusionGrid(QWidget* parent = nullptr);
    void setConfusions(const std::vector<record::Confusion>& confusions);
    const toolkit::CodeText& rows() const { return m_rows; }
    const std::vector<std::optional<toolkit::Code>>& columns() const { return m_columns; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the count of row `row` in column `column` is drawn; the headings are at row or column -1.
    QRect cellRect(int row, int column) const;
    // The text of the count in that cell ("" where there is none), and of the column's heading.
    QString countText(int row, int column) const;
    QString columnHeading(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void measure();
    toolkit::CodeText m_rows;
    std::vector<std::optional<toolkit::Code>> m_columns;  // a miss last
    std::vector<record::Confusion> m_confusions;
    std::vector<int> m_columnLefts;  // the headings' column first, then one per column and the right edge
    int m_rowHeight = 0;
};

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // The record shown, asked for at each refresh() and export: null while nothing is kept or may be read (the
    // program asks ui::RecordKeeper::keptRecord()).
    void setRecordSource(std::function<record::RecordStore*()> source) { m_recordSource = std::move(source); }
    // Always `store` (null: nothing kept).
    void setStore(record::RecordStore* store) {
        setRecordSource([store] { return store; });
    }
    // Reads the record and draws it again.
    void refresh();
    // Writes the check_summary and character_stats views as CSV to the two files; false with `error` set when one
    // cannot be written.
    bool exportCsv(const QString& summaryFile, const QString& characterFile, QString* error);

    bool showingEmpty() const;
    QString emptyText() const;
    QChart* dayChart() const { return m_dayChart; }
    QChart* characterChart() const { return m_characterChart; }
    ConfusionGrid* confusionGrid() const { return m_grid; }
    QScrollArea* confusionScroll() const { return m_gridScroll; }
    // The day chart's legend, below it: one label per series, in the series' order.
    QList<QLabel*> dayLegend() const { return m_dayLegend; }
    QListWidget* lessonList() const { return m_lessons; }
    QChart* recognitionChart() const { return m_recognitionChart; }
    // The recognition chart's view: shown only while some character has a recognition time.
    QWidget* recognitionView() const { return m_recognitionView; }

private:
    QWidget* dayChartWithLegend(QChartView* dayView);
    void showDays(const record::Progress& progress);
    void showCharacters(const record::Progress& progress);
    void showLessons(const record::Progress& progress);
    void showRecognition(const record::Progress& progress);
    void chooseExport();

    std::function<record::RecordStore*()> m_recordSource;
    record::RecordStore* shownRecord() const { return m_recordSource ? m_recordSource() : nullptr; }
    QStackedWidget* m_pages;
    QLabel* m_empty;
    QChart* m_dayChart;
    QChart* m_characterChart;
    ConfusionGrid* m_grid;
    QScrollArea* m_gridScroll;
    QList<QLabel*> m_dayLegend;
    QListWidget* m_lessons;
    QLabel* m_currentLesson;
    QLabel* m_sightLine;  // accuracy per sight condition, shown once a check was read under one
    QChart* m_recognitionChart;
    QWidget* m_recognitionView;
};

}  // namespace ui
