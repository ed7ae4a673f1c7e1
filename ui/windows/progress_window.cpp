/*
 * Reads the learner's record through a source that answers by callback, and turns it into charts,
 * a table of confusions, lines of text and two CSV files. A refresh puts up the reading page, lets
 * a query fill result objects shared with its answer, and the answer then rebuilds every chart,
 * list and label from those results. Queries touch the store and the shared results, never a
 * widget; answers touch the widgets, and are dropped once the window is gone. The confusion grid
 * is painted by hand, from cell edges worked out again whenever its figures or its font change.
 * The window's constructor has to build and name everything before its first refresh, because the
 * answer may come at once.
 */
#include "ui/windows/progress_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "record/csv.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/colors.h"
#include "ui/widgets/sight_names.h"

namespace ui {

namespace {

// The three band colours serve more than the character chart: the confusion grid shades right
// copies with the passed colour and wrong or missed ones with the weak colour, and the recognition
// bars take the near colour. A change here shows in all of them.
const QColor kWeakColor(0xd3, 0x2f, 0x2f);
const QColor kNearColor(0xf5, 0xa6, 0x23);
const QColor kPassedColor(0x38, 0x8e, 0x3c);
// The room a bar's label needs beside its text, in pixels, for Qt Charts to draw it whole.
constexpr int kLabelRoom = 10;
// The least the charts are read at before they scroll: two charts side by side, a chart and the grid below them.
constexpr QSize kLeastChartsSize(720, 460);

// Makes a text of exactly one code point. The length is passed because the single char32_t has no
// terminator after it.
QString textOf(toolkit::Code code) {
    const char32_t unicode = toolkit::unicodeFromCode(code);
    return QString::fromUcs4(&unicode, 1);
}

// An absent code stands for a character that was sent but not copied. The word is translated in
// the grid's context, as a free function has no tr() of its own.
QString columnText(const std::optional<toolkit::Code>& copied) {
    return copied ? textOf(*copied) : ConfusionGrid::tr("missed");
}

// The day chart's series, each told apart by its line's dashes as well as its colour.
struct DaySeries {
    // Only marked for translation in the table below; whoever shows it passes it through tr(), so
    // the text follows the language in use at that moment.
    const char* name;
    QColor color;
    Qt::PenStyle style;
};
// The order matters: showDays() unpacks its lines from this table by position, and the legend
// fills its cells in the same order. A fifth entry would not compile there until it is unpacked
// too.
const DaySeries kDaySeries[] = {
    {QT_TRANSLATE_NOOP("ui::ProgressWindow", "Accuracy (%)"), QColor(0x15, 0x65, 0xc0), Qt::SolidLine},
    {QT_TRANSLATE_NOOP("ui::ProgressWindow", "Effective speed (WPM)"), QColor(0xe6, 0x51, 0x00), Qt::DashLine},
    {QT_TRANSLATE_NOOP("ui::ProgressWindow", "Sending accuracy (%)"), QColor(0x6a, 0x1b, 0x9a), Qt::DotLine},
    {QT_TRANSLATE_NOOP("ui::ProgressWindow", "Sending speed (WPM)"), QColor(0x00, 0x79, 0x6b), Qt::DashDotLine},
};

// The most days a line of the day chart marks each of with a point.
constexpr int kMarkedDaysAtMost = 120;

// The chart's lines and the legend's samples both take their pen from here, so that the two cannot
// come to differ.
QPen dayPen(const DaySeries& series) { return QPen(series.color, 2.5, series.style); }

// A short stretch of the series' line, for its entry in the legend.
QPixmap lineSample(const QPen& pen, int height) {
    // Three times as wide as high, so that the dash patterns can be told apart: a height of 16
    // gives a 48 by 16 sample with its line from x = 1 to x = 47 at y = 8.
    QPixmap sample(3 * height, height);
    // A new pixmap's pixels are undefined until filled; transparent lets the window's own
    // background show around the line.
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(QPointF(1, height / 2.0), QPointF(3 * height - 1, height / 2.0));
    return sample;
}

// The view takes ownership of the chart, and has no parent itself until a layout takes it in. The
// least width of 360 is also the floor showCharacters() keeps when it widens its view.
QChartView* viewOf(QChart* chart) {
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 220);
    return view;
}

// Removes the chart's series and axes.
void clear(QChart* chart) {
    // Deletes the series as well, since the chart owns them. The axes need the loop below.
    chart->removeAllSeries();
    // axes() returns a list of its own, so taking axes off the chart does not disturb the loop.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        // removeAxis() hands ownership back to the caller; without the delete, each refresh would
        // leak the old axes.
        delete axis;
    }
}

// A bar set of one colour.
QBarSet* barSet(const QString& name, const QColor& color) {
    // Has no owner until it is appended to a series, which then owns it.
    auto* set = new QBarSet(name);
    set->setColor(color);
    set->setBorderColor(color);
    return set;
}

// Puts `series` (bars 0.8 wide) on `chart`, one bar per category along the bottom, `range` up the left.
void showBars(QChart* chart, QAbstractBarSeries* series, const QStringList& categories, double range,
              const QString& title, const QString& labelFormat) {
    series->setBarWidth(0.8);
    // The series has to be on the chart before an axis can be attached to it, and so do the axes:
    // hence the order of add, add, attach. The chart owns all three from then on, and clear() is
    // what ends them.
    chart->addSeries(series);
    auto* characters = new QBarCategoryAxis;
    characters->append(categories);
    auto* values = new QValueAxis;
    // Starts at zero so that the bars' heights compare truly. Callers pass a range above zero even
    // when there are no bars.
    values->setRange(0, range);
    values->setLabelFormat(labelFormat);
    values->setTitleText(title);
    chart->addAxis(characters, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(characters);
    series->attachAxis(values);
}

// The colour `shade` (partly transparent) gives painted over `background`.
toolkit::Rgb shownOn(const QColor& shade, const QColor& background) {
    // Ordinary alpha blending, channel by channel, with the background taken as opaque. A red of
    // 211 at half strength over 255 gives 0.5 * 211 + 0.5 * 255 = 233.
    const double alpha = shade.alphaF();
    const auto channel = [alpha](int over, int under) {
        return static_cast<std::uint8_t>(std::lround(alpha * over + (1 - alpha) * under));
    };
    return {channel(shade.red(), background.red()), channel(shade.green(), background.green()),
            channel(shade.blue(), background.blue())};
}

// Writes the whole text or leaves the file as it was: QSaveFile writes to a temporary file and
// only commit() puts it in place, so a failed open, a short write or a failed commit keeps any
// earlier file. `error` must not be null, and is left alone on success. Both arguments go into the
// message in one arg() call, so a file name containing "%2" is not itself filled in.
bool writeFile(const QString& file, const std::string& text, QString* error) {
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) &&
        out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && out.commit()) {
        return true;
    }
    *error = ProgressWindow::tr("Could not write %1: %2").arg(file, out.errorString());
    return false;
}

}  // namespace

ConfusionGrid::ConfusionGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("confusionGrid"));
    toolkit::qt::setAccessibleText(this, tr("Copied as"),
                                   tr("How often each character sent was copied as each other, or missed"));
}

// Takes the pairs of sent and copied characters with their counts, and derives the rows and
// columns from them. Rows keep the order in which the sent characters first appear; columns are
// sorted, so a character nobody copied gets no column.
void ConfusionGrid::setConfusions(const std::vector<record::Confusion>& confusions) {
    m_confusions = confusions;
    m_rows.clear();
    m_columns.clear();
    for (const record::Confusion& confusion : confusions) {
        // Adds a sent character once, however many pairs it occurs in.
        if (m_rows.find(confusion.sent) == toolkit::CodeText::npos) m_rows += confusion.sent;
    }
    std::vector<std::optional<toolkit::Code>> copied;
    for (const record::Confusion& confusion : confusions) {
        if (std::find(copied.begin(), copied.end(), confusion.copied) == copied.end())
            copied.push_back(confusion.copied);
    }
    // Koch order, with the missed column last. When either side is absent, the left one comes
    // first only if it alone has a code; two absent ones compare equal, as std::sort needs. The
    // code itself breaks a tie in rank, so that the order is the same each time.
    std::sort(copied.begin(), copied.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return a.has_value() && !b.has_value();
        return std::pair(record::kochRank(*a), *a) < std::pair(record::kochRank(*b), *b);
    });
    m_columns = copied;
    measure();
}

QString ConfusionGrid::columnHeading(int column) const {
    return columnText(m_columns.at(static_cast<std::size_t>(column)));
}

// Gives the count of one cell, or an empty text where that pair never occurred, which paintEvent()
// takes as a cell to leave unshaded. It walks the whole list for each call, and both measuring and
// painting call it once per cell. The indexes must be in range, as at() throws otherwise.
QString ConfusionGrid::countText(int row, int column) const {
    const toolkit::Code sent = m_rows.at(static_cast<std::size_t>(row));
    const std::optional<toolkit::Code>& copied = m_columns.at(static_cast<std::size_t>(column));
    for (const record::Confusion& confusion : m_confusions) {
        if (confusion.sent == sent && confusion.copied == copied) return QString::number(confusion.count);
    }
    return {};
}

// Each column as wide as the widest of its heading and its counts, and the sent characters' column as its widest.
void ConfusionGrid::measure() {
    const QFontMetrics metrics = fontMetrics();
    const int padding = metrics.horizontalAdvance(QLatin1Char('0'));
    m_rowHeight = metrics.height() + 6;
    // Holds the left edge of each column and, at the end, the right edge of the last: entry 0 is
    // the row headings' column, entry c + 1 the left of column c. With headings 10 wide and a
    // padding of 8 the list begins 0, 26; a first column whose widest text is 20 ends at 26 + 20 +
    // 16 = 62.
    m_columnLefts.assign(1, 0);
    int rowHeadings = 0;
    for (const toolkit::Code sent : m_rows)
        rowHeadings = std::max(rowHeadings, metrics.horizontalAdvance(textOf(sent)));
    m_columnLefts.push_back(rowHeadings + 2 * padding);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        int widest = metrics.horizontalAdvance(columnText(m_columns[c]));
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(countText(static_cast<int>(r), static_cast<int>(c))));
        m_columnLefts.push_back(m_columnLefts.back() + widest + 2 * padding);
    }
    // The scroll area around the grid does not resize it, so the grid has to set its own size. The
    // explicit update() below is needed as well: new counts may leave the size unchanged, and then
    // nothing else would ask for a repaint.
    setFixedSize(sizeHint());
    updateGeometry();
    update();
}

QSize ConfusionGrid::sizeHint() const {
    // Nothing has been measured before the first setConfusions(), so there are no edges to read.
    if (m_columnLefts.empty()) return {0, 0};
    // One row more than the sent characters, for the column headings along the top.
    return {m_columnLefts.back(), m_rowHeight * (static_cast<int>(m_rows.size()) + 1)};
}

// Row -1 is the heading row and column -1 the column of sent characters, so headings and counts
// share one formula. Column 0 runs from edge 1 to edge 2, and row 0 starts one row height down.
QRect ConfusionGrid::cellRect(int row, int column) const {
    const auto left = static_cast<std::size_t>(column + 1);
    return {m_columnLefts.at(left), m_rowHeight * (row + 1), m_columnLefts.at(left + 1) - m_columnLefts.at(left),
            m_rowHeight};
}

void ConfusionGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The widths and the row height come from the font's metrics, so a new font makes every edge
    // out of date.
    if (event->type() == QEvent::FontChange) measure();
}

void ConfusionGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (m_rows.empty()) return;
    // Each shade is a share of its own row, so a character sent rarely shows its mistakes as
    // strongly as one sent often.
    std::map<toolkit::Code, std::int64_t> rowTotals;
    for (const record::Confusion& confusion : m_confusions) rowTotals[confusion.sent] += confusion.count;
    const int columns = static_cast<int>(m_columns.size());
    painter.setPen(palette().color(QPalette::Text));
    for (int c = 0; c < columns; ++c) painter.drawText(cellRect(-1, c), Qt::AlignCenter, columnHeading(c));
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const toolkit::Code sent = m_rows[static_cast<std::size_t>(r)];
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(cellRect(r, -1), Qt::AlignCenter, textOf(sent));
        for (int c = 0; c < columns; ++c) {
            const QRect cell = cellRect(r, c);
            const QString count = countText(r, c);
            if (!count.isEmpty()) {
                // An absent code never equals a sent one, so the missed column always takes the
                // weak colour.
                const bool right = m_columns[static_cast<std::size_t>(c)] == sent;
                QColor shade = right ? kPassedColor : kWeakColor;
                // Starts at 0.15 so that even a single slip in a long row can be seen, and reaches
                // 1 when one cell holds the whole row. A count of 5 in a row of 20 gives 0.15 +
                // 0.85 * 0.25 = 0.3625.
                shade.setAlphaF(0.15 + 0.85 * count.toDouble() / static_cast<double>(rowTotals[sent]));
                painter.fillRect(cell, shade);
                // The count in black or white, whichever reads better on the shade over the grid's background: black
                // on the fullest red gave 4.2:1.
                painter.setPen(
                    toolkit::qt::toQColor(toolkit::readableTextOn(shownOn(shade, palette().color(QPalette::Base)))));
                painter.drawText(cell, Qt::AlignCenter, count);
            }
            painter.setPen(palette().color(QPalette::Mid));
            // A one-pixel outline is drawn one pixel past the rectangle's width and height, so the
            // rectangle is made smaller by one to keep the line inside its cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

// Builds the three pages and the row below them, then fills them with a first refresh. The
// recognition view is made from its chart in the initialiser list, so the chart has to stay
// declared before the view in the class.
ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      m_pages(new QStackedWidget(this)),
      m_empty(new QLabel(this)),
      m_reading(new QLabel(tr("Reading the record..."), this)),
      m_dayChart(new QChart),
      m_characterChart(new QChart),
      m_grid(new ConfusionGrid(this)),
      m_gridScroll(new QScrollArea(this)),
      m_lessons(new QListWidget(this)),
      m_currentLesson(new QLabel(this)),
      m_assessments(new QLabel(this)),
      m_sightLine(new QLabel(this)),
      m_recognitionChart(new QChart),
      m_recognitionView(viewOf(m_recognitionChart)) {
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Progress"));
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setAccessibleDescription(tr("How to fill the progress charts"));
    m_empty->setText(
        tr("No checks kept yet: take a lesson (Ctrl+L) and check your copy (Ctrl+K); keep your results "
           "when asked."));
    m_dayChart->setTitle(tr("Accuracy and effective speed per day"));
    m_characterChart->setTitle(tr("Accuracy per character, in Koch order"));
    m_recognitionChart->setTitle(tr("Median recognition time per character"));
    m_recognitionView->setObjectName(QStringLiteral("recognitionView"));
    // Each chart's view is named by the chart's title.
    QChartView* dayView = viewOf(m_dayChart);
    dayView->setObjectName(QStringLiteral("dayChartView"));
    toolkit::qt::setAccessibleText(dayView, m_dayChart->title(),
                                   tr("Your accuracy and effective speed on each day you checked a copy"));
    QChartView* characterView = viewOf(m_characterChart);
    characterView->setObjectName(QStringLiteral("characterChartView"));
    toolkit::qt::setAccessibleText(characterView, m_characterChart->title(),
                                   tr("How often each character was copied right, coloured by how near it is to the "
                                      "pass mark"));
    toolkit::qt::setAccessibleText(m_recognitionView, m_recognitionChart->title(),
                                   tr("How long you took to recognise each character in instant copy, the median of "
                                      "your answers"));

    // Made without a parent: the scroll area further down takes it over, and with it everything
    // laid out inside.
    auto* charts = new QWidget;
    auto* grid = new QGridLayout(charts);
    grid->addWidget(dayChartWithLegend(dayView), 0, 0);
    // The layout has three columns: the character chart spans two of them in the upper row, above
    // the lessons and the recognition chart.
    grid->addWidget(characterView, 0, 1, 1, 2);
    auto* confusionBox = new QGroupBox(tr("Sent (down) and copied as (across)"), charts);
    // The grid keeps its size; the wheel and the arrow and page keys scroll it.
    m_gridScroll->setObjectName(QStringLiteral("confusionScroll"));
    m_gridScroll->setWidget(m_grid);
    m_gridScroll->setFocusPolicy(Qt::StrongFocus);
    m_gridScroll->setFrameShape(QFrame::NoFrame);
    // The scroll area has the keyboard focus, not the grid inside it, so it must carry the grid's
    // name and description for a screen reader to speak them.
    toolkit::qt::setAccessibleText(m_gridScroll, m_grid->accessibleName(), m_grid->accessibleDescription());
    (new QVBoxLayout(confusionBox))->addWidget(m_gridScroll);
    grid->addWidget(confusionBox, 1, 0);
    auto* lessonBox = new QGroupBox(tr("Lessons passed"), charts);
    auto* lessonLayout = new QVBoxLayout(lessonBox);
    m_currentLesson->setObjectName(QStringLiteral("currentLessonLabel"));
    m_currentLesson->setAccessibleDescription(tr("The lesson you are on"));
    m_lessons->setObjectName(QStringLiteral("lessonList"));
    toolkit::qt::setAccessibleText(m_lessons, tr("Lessons passed"), tr("Each lesson passed and the day it was passed"));
    lessonLayout->addWidget(m_currentLesson);
    m_sightLine->setObjectName(QStringLiteral("sightLine"));
    m_sightLine->setWordWrap(true);
    m_sightLine->setAccessibleDescription(tr("Your accuracy under each set of sight conditions"));
    // Stays hidden until showLessons() finds figures for a sight condition to put in it.
    m_sightLine->hide();
    lessonLayout->addWidget(m_sightLine);
    lessonLayout->addWidget(m_lessons);
    grid->addWidget(lessonBox, 1, 1);
    grid->addWidget(m_recognitionView, 1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);

    m_reading->setObjectName(QStringLiteral("readingLabel"));
    m_reading->setAlignment(Qt::AlignCenter);
    // The order of the pages counts: the empty page is 0, the charts 1 and the reading page 2.
    // showProgress() fetches the charts by index 1, so a page added before them would be shown in
    // their place.
    m_pages->addWidget(m_empty);
    // Where the screen beside the panel and the lamp is narrower than the charts want, they scroll: the window never
    // has to cover the panel or the lamp to be read.
    auto* chartsScroll = new QScrollArea(this);
    chartsScroll->setObjectName(QStringLiteral("chartsScroll"));
    // Lets the charts grow with the window; the least size of the content then decides when scroll
    // bars appear.
    chartsScroll->setWidgetResizable(true);
    chartsScroll->setFrameShape(QFrame::NoFrame);
    chartsScroll->setWidget(charts);
    chartsScroll->setMinimumSize(kLeastChartsSize);
    chartsScroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the charts themselves, and the area follows it
    m_pages->addWidget(chartsScroll);
    m_pages->addWidget(m_reading);
    auto* exportButton = new QPushButton(tr("&Export CSV..."), this);
    // refresh() and showProgress() find the button by this name and use the result unchecked, so
    // the two must change together.
    exportButton->setObjectName(QStringLiteral("exportButton"));
    toolkit::qt::setAccessibleText(exportButton, tr("Export CSV"),
                                   tr("Writes your kept checks and per-character figures to two CSV files"));
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::chooseExport);
    // The assessments beside Export, on either page: a record may hold an assessment and no check.
    m_assessments->setObjectName(QStringLiteral("assessmentsLabel"));
    m_assessments->setWordWrap(true);
    m_assessments->setAccessibleDescription(tr("The flashing-light assessments you sat, and the last one's score"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_assessments, 1);
    buttons->addStretch();
    buttons->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    resize(1100, 680);
    toolkit::qt::closeOnEscape(this);
    // Tab goes as the charts are laid out, row by row, then to Export.
    setTabOrder(dayView, characterView);
    setTabOrder(characterView, m_gridScroll);
    setTabOrder(m_gridScroll, m_lessons);
    setTabOrder(m_lessons, m_recognitionView);
    setTabOrder(m_recognitionView, exportButton);
    // Has to come last: with no record source the answer runs within this call, and it uses the
    // pages, the charts and the named children built above.
    refresh();
}

// The day chart above its legend: the chart's own legend cut the series' names short in one row, so each name has its
// own label below, two to a row, beside a stretch of its line.
QWidget* ProgressWindow::dayChartWithLegend(QChartView* dayView) {
    // The labels built below replace the chart's own legend, which viewOf() has already placed at
    // the bottom.
    m_dayChart->legend()->hide();
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(dayView, 1);
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(12);
    const int lineHeight = fontMetrics().height();
    int i = 0;
    for (const DaySeries& series : kDaySeries) {
        auto* sample = new QLabel(box);
        sample->setPixmap(lineSample(dayPen(series), lineHeight));
        auto* name = new QLabel(tr(series.name), box);
        name->setObjectName(QStringLiteral("dayLegend%1").arg(i));
        const QString drawn = tr("A line of the day chart, drawn as the stretch of line beside its name");
        toolkit::qt::setAccessibleText(sample, name->text(), drawn);
        name->setAccessibleDescription(drawn);
        m_dayLegend << name;
        // Each entry takes two cells, the sample and then the name. Entry 3, for example, lands in
        // row 1 at columns 2 and 3. Only the name columns stretch, which keeps each sample next to
        // its name.
        legend->addWidget(sample, i / 2, 2 * (i % 2));
        legend->addWidget(name, i / 2, 2 * (i % 2) + 1);
        ++i;
    }
    legend->setColumnStretch(1, 1);
    legend->setColumnStretch(3, 1);
    column->addLayout(legend);
    return box;
}

// True from the start of a refresh until its answer has run, as refresh() puts this page up and
// showProgress() replaces it.
bool ProgressWindow::showingReading() const { return m_pages->currentWidget() == m_reading; }
bool ProgressWindow::showingEmpty() const { return m_pages->currentWidget() == m_empty; }
QString ProgressWindow::emptyText() const { return m_empty->text(); }

// Wraps a store in a source that queries and answers within the same call. The store is not owned
// and must outlive its use here. With a null store the query is skipped but the answer still runs,
// as otherwise the window would stay on the reading page.
void ProgressWindow::setStore(record::RecordStore* store) {
    setRecordSource([store](std::function<void(record::RecordStore&)> query, std::function<void()> answer) {
        if (store) query(*store);
        answer();
    });
}

// Every read of the record goes through here. `query` gets the store, `answer` runs afterwards and
// may use the window. Without a source the answer runs at once, on results no query has filled.
void ProgressWindow::readRecord(std::function<void(record::RecordStore&)> query, std::function<void()> answer) {
    if (!m_recordSource) {
        answer();
        return;
    }
    m_recordSource(std::move(query), [window = QPointer<ProgressWindow>(this), answer = std::move(answer)] {
        // The source may answer after the window has been destroyed; the guarded pointer is null
        // by then, and the answer, which holds a bare `this`, is not run.
        if (window) answer();
    });
}

void ProgressWindow::refresh() {
    m_pages->setCurrentWidget(m_reading);
    // No export can be started while the record is being read; showProgress() decides whether the
    // button comes back.
    findChild<QPushButton*>(QStringLiteral("exportButton"))->setEnabled(false);
    // Shared by the query that fills them and the answer that reads them, since both may outlive
    // this call. Each refresh makes its own, so two under way at once do not write to the same
    // results.
    auto progress = std::make_shared<record::Progress>();
    auto assessments = std::make_shared<std::vector<record::AssessmentEntry>>();
    readRecord(
        [progress, assessments](record::RecordStore& store) {
            *progress = record::progressOf(store);
            *assessments = store.assessments();
        },
        [this, progress, assessments] {
            showProgress(*progress);
            showAssessments(*assessments);
        });
}

// Chooses the page, then rebuilds every part even if the empty page is up, so that nothing from an
// earlier record is left behind the scenes.
void ProgressWindow::showProgress(const record::Progress& progress) {
    m_pages->setCurrentWidget(progress.empty() ? static_cast<QWidget*>(m_empty) : m_pages->widget(1));
    // Follows the checks alone: a record with assessments and no progress shows its assessments
    // line but cannot be exported.
    findChild<QPushButton*>(QStringLiteral("exportButton"))->setEnabled(!progress.empty());
    showDays(progress);
    showCharacters(progress);
    m_grid->setConfusions(progress.confusions);
    showLessons(progress);
    showRecognition(progress);
}

void ProgressWindow::showAssessments(const std::vector<record::AssessmentEntry>& assessments) {
    m_assessments->setVisible(!assessments.empty());
    // Needed before back() below, which must not be called on an empty list.
    if (assessments.empty()) return;
    const auto passed = std::count_if(assessments.begin(), assessments.end(), [](const auto& a) { return a.passed; });
    // Taken as the latest, so the store has to list the assessments in the order they were sat.
    const record::AssessmentEntry& last = assessments.back();
    m_assessments->setText(tr("Flashing-light assessments: %1 sat, %2 passed. The last, on %3: %4 of %5 points, %6.")
                               .arg(assessments.size())
                               .arg(passed)
                               .arg(QString::fromStdString(last.startedAt.substr(0, 10)))
                               .arg(last.partOne + last.partTwo)
                               .arg(last.partOneMaximum + last.partTwoMaximum)
                               .arg(last.passed ? tr("passed") : tr("not passed")));
}

// Redraws the day chart: percentages against the left axis, speeds against the right, and one time
// axis for all four lines.
void ProgressWindow::showDays(const record::Progress& progress) {
    clear(m_dayChart);
    // Reading (the copy checks) and the learner's own sending, day by day on the same axes.
    QLineSeries* lines[std::size(kDaySeries)];
    for (std::size_t i = 0; i < std::size(kDaySeries); ++i) {
        lines[i] = new QLineSeries;
        lines[i]->setName(tr(kDaySeries[i].name));
        lines[i]->setPen(dayPen(kDaySeries[i]));
        lines[i]->setColor(kDaySeries[i].color);
    }
    // Names the four lines by position, in the order of kDaySeries.
    auto [accuracy, speed, sendingAccuracy, sendingSpeed] = lines;
    const auto msOf = [](const std::string& day) {
        // Midnight in UTC, to match the axis title: local time would move the points by the zone's
        // offset, and unevenly across a change to summer time.
        return static_cast<qreal>(
            QDateTime(QDate::fromString(QString::fromStdString(day), Qt::ISODate), QTime(0, 0), Qt::UTC)
                .toMSecsSinceEpoch());
    };
    // Past a year, the weeks before the last year and its days after them, as the title says.
    const record::ChartedDays charted = record::chartedDays(progress);
    m_dayChart->setTitle(charted.dailyFrom ? tr("Accuracy and effective speed per week, per day from %1")
                                                 .arg(QString::fromStdString(*charted.dailyFrom))
                                           : tr("Accuracy and effective speed per day"));
    // The highest speed of either kind, since copying and sending share the right axis.
    double fastest = 0;
    // Days in ISO form sort as text in date order, so the first and last of the set are the ends
    // of the axis. A day with both a check and sending counts once.
    std::set<std::string> shownDays;
    for (const record::DayFigures& day : charted.days) {
        accuracy->append(msOf(day.day), day.accuracyPercent);
        speed->append(msOf(day.day), day.effectiveWpm);
        fastest = std::max(fastest, day.effectiveWpm);
        shownDays.insert(day.day);
    }
    for (const record::SendingDayFigures& day : charted.sendingDays) {
        // A day may have a sending speed and no accuracy. It then gets no point on the accuracy
        // line, instead of one at zero.
        if (day.accuracyPercent) sendingAccuracy->append(msOf(day.day), *day.accuracyPercent);
        sendingSpeed->append(msOf(day.day), day.characterWpm);
        fastest = std::max(fastest, day.characterWpm);
        shownDays.insert(day.day);
    }
    const std::initializer_list<QLineSeries*> all = {accuracy, speed, sendingAccuracy, sendingSpeed};
    for (QLineSeries* series : all) {
        // A single day is a point; past a few months the markers only thicken the line, and drawing thousands of
        // them took as long as the rest of the window on a record of years.
        series->setPointsVisible(series->count() <= kMarkedDaysAtMost);
        m_dayChart->addSeries(series);
    }
    auto* days = new QDateTimeAxis;
    // One format serves every label: with the year once the days run into a second year, without it otherwise.
    const bool overYears = !shownDays.empty() && shownDays.begin()->substr(0, 4) != shownDays.rbegin()->substr(0, 4);
    //: The days' labels along the axis, as QDateTime formats them: day and month in digits, short enough that six fit
    //: under a narrow chart ("5/1" for the first of May); the first with the year as well ("5/1/2025").
    days->setFormat(overYears ? tr("M/d/yyyy") : tr("M/d"));
    days->setTitleText(tr("Day (UTC)"));
    // One tick per day, but at least 2 and at most 5: a single day gives 2, three days give 3, and
    // two hundred give 5.
    days->setTickCount(std::clamp(static_cast<int>(shownDays.size()), 2, 5));
    // First and last would be the same moment here, and an axis of no length cannot place a point;
    // a day on either side puts it in the middle.
    if (shownDays.size() == 1) {
        const QDateTime only = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msOf(*shownDays.begin())), Qt::UTC);
        days->setRange(only.addDays(-1), only.addDays(1));
    } else if (!shownDays.empty()) {
        days->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msOf(*shownDays.begin())), Qt::UTC),
                       QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msOf(*shownDays.rbegin())), Qt::UTC));
    }
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    // The axes' titles stay short: a chart a third of the window high cut a longer one (the legend names the lines).
    //: The title of a chart's axis of percentages.
    percent->setTitleText(tr("%"));
    percent->setLabelFormat(QStringLiteral("%d"));
    auto* wpm = new QValueAxis;
    // A fifth of headroom above the fastest day, and never less than 5, so that a chart without
    // speeds still has an axis: 20 WPM gives a top of 24.
    wpm->setRange(0, std::max(5.0, fastest * 1.2));
    wpm->setTitleText(tr("WPM"));
    wpm->setLabelFormat(QStringLiteral("%.0f"));
    m_dayChart->addAxis(days, Qt::AlignBottom);
    m_dayChart->addAxis(percent, Qt::AlignLeft);
    m_dayChart->addAxis(wpm, Qt::AlignRight);
    // Only now are both the series and the axes on the chart, which attaching needs.
    for (QLineSeries* series : all) {
        series->attachAxis(days);
        series->attachAxis(series == accuracy || series == sendingAccuracy ? percent : wpm);
    }
}

// Redraws the accuracy bars and makes the view wide enough for their labels.
void ProgressWindow::showCharacters(const record::Progress& progress) {
    clear(m_characterChart);
    // One set per band, stacked: each character has a value in its own band's set only, so each bar takes its colour.
    struct BandSet {
        record::Band band;
        QString name;
        QColor color;
    };
    // The legend's limits are written from the constants themselves, so the names follow if the
    // limits change.
    const QString weak = QString::number(record::kWeakBelowPercent, 'f', 0);
    const QString passMark = QString::number(trainer::kPassPercent, 'f', 0);
    const BandSet bands[] = {{record::Band::Weak, tr("below %1 %").arg(weak), kWeakColor},
                             {record::Band::Near, tr("%1 to %2 %").arg(weak, passMark), kNearColor},
                             {record::Band::Passed, tr("%1 % and above").arg(passMark), kPassedColor}};
    auto* series = new QStackedBarSeries;
    QStringList categories;
    for (const record::CharacterFigures& character : progress.characters) categories << textOf(character.character);
    for (const BandSet& band : bands) {
        QBarSet* set = barSet(band.name, band.color);
        // Every set gets a value for each character, zero outside its own band, because bars are
        // matched to the categories by position. Leaving the zeros out would move later bars under
        // the wrong character.
        for (const record::CharacterFigures& character : progress.characters) {
            *set << (character.band == band.band ? character.percent : 0.0);
        }
        series->append(set);
    }
    showBars(m_characterChart, series, categories, 100, tr("%"), QStringLiteral("%d"));
    // Forty characters shared a chart a third of the window wide, and Qt cut each label to an ellipsis: the chart is
    // kept wide enough for each bar to have room for its label (the axes and margins take some 90 pixels).
    QAbstractAxis* bottom = m_characterChart->axes(Qt::Horizontal).value(0);
    QFont labelFont = bottom->labelsFont();
    labelFont.setPointSizeF(labelFont.pointSizeF() * 0.8);
    bottom->setLabelsFont(labelFont);
    // Measured in the reduced font set on the axis, as the labels are drawn in it. With 40
    // characters and a widest label of 12 pixels the view needs 90 + 40 * (12 + 10) = 970.
    const QFontMetrics labels(labelFont);
    int widest = 0;
    for (const QString& category : categories) widest = std::max(widest, labels.horizontalAdvance(category));
    findChild<QChartView*>(QStringLiteral("characterChartView"))
        ->setMinimumWidth(std::max(360, 90 + static_cast<int>(categories.size()) * (widest + kLabelRoom)));
}

void ProgressWindow::showLessons(const record::Progress& progress) {
    m_lessons->clear();
    for (const record::LessonPassed& passed : progress.passed) {
        m_lessons->addItem(tr("Lesson %1: passed on %2").arg(passed.lesson).arg(QString::fromStdString(passed.day)));
    }
    // On a wholly empty record the list stays blank, as the empty page is shown then and has its
    // own advice.
    if (progress.passed.empty() && !progress.empty()) {
        // The pass mark is %1 and fills both its places; the least number of characters is %2,
        // though it comes first in the sentence. A translation may reorder them, but the numbers
        // must keep their meaning.
        m_lessons->addItem(
            tr("None yet: a lesson is passed by one check of %2 characters or more at %1 % or more, "
               "its new characters at %1 % too.")
                .arg(QString::number(trainer::kPassPercent, 'f', 0), QString::number(trainer::kPassCharacters)));
    }
    m_currentLesson->setText(progress.currentLesson ? tr("Current lesson: %1").arg(*progress.currentLesson)
                                                    : tr("No lesson taken yet (Ctrl+L takes the next)."));
    // Accuracy per sight condition, once some check was read under one.
    QStringList sights;
    for (const record::SightFigures& figures : progress.sights)
        sights << tr("%1: %2 % (checks: %3)")
                      .arg(SightNames::describe(QString::fromStdString(figures.sight)),
                           QString::number(figures.accuracyPercent, 'f', 0), QString::number(figures.checks));
    // A single entry with an empty sight means that no check was read under a condition, and there
    // is nothing to compare. Two entries, or one with a sight, bring the line up.
    const bool anySight =
        progress.sights.size() > 1 || (progress.sights.size() == 1 && !progress.sights[0].sight.empty());
    m_sightLine->setText(anySight ? tr("Accuracy per sight condition: %1").arg(sights.join(QStringLiteral("; ")))
                                  : QString());
    m_sightLine->setVisible(anySight);
}

// Redraws the recognition chart, and hides its view while the record has no recognition times.
void ProgressWindow::showRecognition(const record::Progress& progress) {
    clear(m_recognitionChart);
    m_recognitionView->setVisible(progress.hasRecognitionTimes);
    QBarSet* medians = barSet(tr("Median recognition (ms)"), kNearColor);
    QStringList categories;
    double slowest = 0;
    for (const record::CharacterFigures& character : progress.characters) {
        // Skips the category and the bar together, so the two lists stay in step.
        if (!character.medianRecognitionMs) continue;
        categories << textOf(character.character);
        *medians << *character.medianRecognitionMs;
        slowest = std::max(slowest, *character.medianRecognitionMs);
    }
    auto* series = new QBarSeries;
    series->append(medians);
    m_recognitionChart->legend()->hide();
    // A tenth of headroom above the slowest median, and at least 100, so the range is never zero:
    // 800 ms gives a top of 880.
    showBars(m_recognitionChart, series, categories, std::max(100.0, slowest * 1.1), tr("ms"), QStringLiteral("%.0f"));
}

// Reads both tables in one query, then writes the two files in the answer. `done` gets an empty
// text when both were written, otherwise the first error. It is not called if the window has gone
// before the answer comes.
void ProgressWindow::exportCsv(const QString& summaryFile, const QString& characterFile,
                               std::function<void(const QString& error)> done) {
    struct Views {
        std::vector<record::CheckEntry> checks;
        std::vector<record::CharacterStats> stats;
    };
    auto views = std::make_shared<Views>();
    readRecord(
        [views](record::RecordStore& store) {
            // Copied out of the store, so the answer can format and write them without needing it.
            views->checks = store.checks();
            views->stats = store.characterStats();
        },
        [views, summaryFile, characterFile, done = std::move(done)] {
            QString error;
            // The second file is tried only after the first is written. If the second fails, the
            // first stays on disk and the error names the second.
            if (writeFile(summaryFile, record::checkSummaryCsv(views->checks), &error))
                writeFile(characterFile, record::characterStatsCsv(views->stats), &error);
            done(error);
        });
}

void ProgressWindow::chooseExport() {
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), QStringLiteral("progress.csv"), tr("CSV files (*.csv)"));
    // The dialog was cancelled.
    if (chosen.isEmpty()) return;
    QString base = chosen;
    // The chosen name is only a stem for two files: "progress.csv", in any letter case, loses its
    // last four characters and gives "progress-check_summary.csv" and
    // "progress-character_stats.csv". A name without the ending is used whole.
    if (base.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) base.chop(4);
    const QString summary = base + QStringLiteral("-check_summary.csv");
    const QString characters = base + QStringLiteral("-character_stats.csv");
    // Runs when the source answers, which may be after this function has returned, so the two
    // names are captured by value.
    exportCsv(summary, characters, [this, summary, characters](const QString& error) {
        if (error.isEmpty()) {
            QMessageBox::information(
                this, tr("Export CSV"),
                tr("Written:\n%1\n%2").arg(summary, characters) + QStringLiteral("\n\n") +
                    tr("A cell that begins with =, +, - or @ is written with an apostrophe before "
                       "it, so that a spreadsheet shows it as text and never runs it as a formula."));
        } else {
            QMessageBox::warning(this, tr("Export CSV"), error);
        }
    });
}

}  // namespace ui
