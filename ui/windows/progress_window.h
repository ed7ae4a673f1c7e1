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

    // How the window reads the record, at each refresh() and export: `query` runs with the record, perhaps on another
    // thread, then `answer` on the window's; while nothing is kept or may be read `query` does not run (the program
    // reads through ui::RecordKeeper::read).
    using RecordSource =
        std::function<void(std::function<void(record::RecordStore&)> query, std::function<void()> answer)>;
    void setRecordSource(RecordSource source) { m_recordSource = std::move(source); }
    // Always `store`, read at once (null: nothing kept).
    void setStore(record::RecordStore* store);
    // Reads the record and draws it again once read; "Reading the record..." until then.
    void refresh();
    // Reads the check_summary and character_stats views and writes them as CSV to the two files; `done` is told, on
    // the window's thread, the error when one cannot be written (empty when both were).
    void exportCsv(const QString& summaryFile, const QString& characterFile,
                   std::function<void(const QString& error)> done);

    bool showingReading() const;
    bool showingEmpty() const;
    QString emptyText() const;
    QChart* dayChart() const { return m_dayChart; }
    QChart* characterChart() const { return m_characterChart; }
    ConfusionGrid* confusionGrid() const { return m_grid; }
    QScrollArea* confusionScroll() const { return m_gridScroll; }
    // The day chart's legend, below it: one label per series, in the series' order.
    QList<QLabel*> dayLegend() const { return m_dayLegend; }
    QListWidget* lessonList() const { return m_lessons; }
    // The flashing-light assessments kept: how many were sat and passed, and the last one's score.
    QLabel* assessmentsLabel() const { return m_assessments; }
    QChart* recognitionChart() const { return m_recognitionChart; }
    // The recognition chart's view: shown only while some character has a recognition time.
    QWidget* recognitionView() const { return m_recognitionView; }

private:
    QWidget* dayChartWithLegend(QChartView* dayView);
    void showDays(const record::Progress& progress);
    void showCharacters(const record::Progress& progress);
    void showLessons(const record::Progress& progress);
    void showRecognition(const record::Progress& progress);
    void showAssessments(const std::vector<record::AssessmentEntry>& assessments);
    void chooseExport();

    void showProgress(const record::Progress& progress);
    // Runs `query` on the record as the source reads it, then `answer`, unless the window is gone by then.
    void readRecord(std::function<void(record::RecordStore&)> query, std::function<void()> answer);

    RecordSource m_recordSource;
    QStackedWidget* m_pages;
    QLabel* m_empty;
    QLabel* m_reading;
    QChart* m_dayChart;
    QChart* m_characterChart;
    ConfusionGrid* m_grid;
    QScrollArea* m_gridScroll;
    QList<QLabel*> m_dayLegend;
    QListWidget* m_lessons;
    QLabel* m_currentLesson;
    QLabel* m_assessments;
    QLabel* m_sightLine;  // accuracy per sight condition, shown once a check was read under one
    QChart* m_recognitionChart;
    QWidget* m_recognitionView;
};

}  // namespace ui
