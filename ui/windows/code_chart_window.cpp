/*
 * Builds the code chart once, in the constructor, from rows and rules that the trainer functions
 * supply. The rows are fetched a single time, their longest character sets one strip length, and
 * every section box is then filled from the same rows at that scale. The box of rules is built
 * separately and takes its scale from the flash for unmapped characters. Everything goes into one
 * fixed-size widget inside a scroll area, with the Close button kept outside it so that it stays
 * in view.
 */
#include "ui/windows/code_chart_window.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/qt/accessible.h"
#include "trainer/code_chart.h"
#include "ui/widgets/chart_entry.h"
#include "ui/widgets/fonts.h"

namespace ui {

namespace {

using trainer::ChartSection;

// The title is kept as its untranslated source text, since the table is a compile-time constant;
// sectionBox translates it when the box is built.
struct SectionLayout {
    ChartSection section;
    const char* title;
    int rowsPerColumn;
};

// Letters in two columns of 13, the digits in one, the punctuation in two: the whole chart fits a 1366 x 768 screen.
constexpr SectionLayout kSections[] = {
    {ChartSection::Letters, QT_TRANSLATE_NOOP("ui::CodeChartWindow", "Letters"), 13},
    {ChartSection::Digits, QT_TRANSLATE_NOOP("ui::CodeChartWindow", "Digits"), 13},
    {ChartSection::Punctuation, QT_TRANSLATE_NOOP("ui::CodeChartWindow", "Punctuation"), 8},
    {ChartSection::AccentedLetters, QT_TRANSLATE_NOOP("ui::CodeChartWindow", "Nordic and accented letters"), 13},
};

constexpr int kCharacterWidth = 30;

QString textOf(const std::u32string& text) { return QString::fromStdU32String(text); }

// The longest character, in units of time, so every strip in the chart has the same scale and length.
int longestUnits(const std::vector<trainer::ChartRow>& rows) {
    int longest = 0;
    for (const trainer::ChartRow& row : rows) {
        // The last flash ends the character, so this relies on flashes being in order of time: a
        // last flash starting at 8 with length 3 gives 11 units. A row without flashes is skipped
        // because back() on an empty vector is undefined.
        if (!row.flashes.empty()) longest = std::max(longest, row.flashes.back().start + row.flashes.back().length);
    }
    return longest;
}

QString describe(const trainer::ChartRow& row) {
    QString text = textOf(row.character) + QStringLiteral("  ") + QString::fromLatin1(row.pattern);
    if (!row.note.empty()) text += QStringLiteral(", ") + textOf(row.note);
    return text;
}

// Returns a box without a parent; the layout it is added to gives it one.
QGroupBox* sectionBox(const SectionLayout& section, const std::vector<trainer::ChartRow>& rows, int stripUnits) {
    auto* box = new QGroupBox(CodeChartWindow::tr(section.title));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(0);
    int index = 0;
    for (const trainer::ChartRow& row : rows) {
        if (row.section != section.section) continue;
        auto* entry =
            new ChartEntry(textOf(row.character), row.flashes, textOf(row.note), kCharacterWidth, stripUnits, box);
        entry->setObjectName(QStringLiteral("chartRow"));
        entry->setFont(sansSerif(24));
        entry->setToolTip(describe(row));
        entry->setAccessibleName(describe(row));
        entry->setAccessibleDescription(CodeChartWindow::tr("The character and its flashes, drawn to scale"));
        // Fills downwards, then across: with 13 rows per column, index 12 lands in row 12 of
        // column 0 and index 13 in row 0 of column 1. The index counts only this section's rows,
        // so the others leave no gaps.
        grid->addWidget(entry, index % section.rowsPerColumn, index / section.rowsPerColumn);
        ++index;
    }
    // This row lies just below the last one used and takes up spare height, so a short section
    // stays packed at the top beside a taller one.
    grid->setRowStretch(section.rowsPerColumn, 1);
    return box;
}

QGroupBox* rulesBox() {
    auto* box = new QGroupBox(CodeChartWindow::tr("Everything else"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    const std::vector<trainer::ChartRule> rules = trainer::chartRules();
    // front() needs at least one flash in the unmapped sequence.
    const int stripUnits = trainer::unmappedFlash().front().length;
    const QFont font = sansSerif(17);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const trainer::ChartRule& rule = rules[i];
        const QString shown = textOf(rule.shown);
        // Measured with the same font the entry gets below, plus 8 pixels to spare, as these
        // labels vary in length.
        const int labelWidth = QFontMetrics(font).horizontalAdvance(shown) + 8;
        auto* entry = new ChartEntry(shown, rule.flashes, textOf(rule.says), labelWidth, stripUnits, box);
        entry->setObjectName(QStringLiteral("chartRule"));
        entry->setFont(font);
        entry->setToolTip(shown + QStringLiteral(": ") + textOf(rule.says));
        entry->setAccessibleName(entry->toolTip());
        entry->setAccessibleDescription(CodeChartWindow::tr("What the lamp sends for these, drawn to scale"));
        // Fills across, two to a row: rule 3 goes to row 1, column 1.
        grid->addWidget(entry, int(i) / 2, int(i) % 2, Qt::AlignLeft);
    }
    return box;
}

// The least the chart is read at, scrolling: a section and a half of it.
constexpr QSize kLeastChartSize(480, 480);

}  // namespace

CodeChartWindow::CodeChartWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CodeChartWindow"));
    setWindowTitle(tr("Code chart"));

    auto* intro = new QLabel(tr(
        "Each bar is one flash of the lamp, drawn to scale: a dot is a short flash, a dash three times as long (four "
        "times with Long = 4 x short). The flashes of a run of dots, or of dashes, follow closer together than a dot "
        "and a dash. Notes mark the few characters this lamp sends otherwise than standard Morse."));
    intro->setObjectName(QStringLiteral("chartIntro"));
    intro->setWordWrap(true);
    intro->setAccessibleDescription(tr("How to read the chart"));

    const std::vector<trainer::ChartRow> rows = trainer::codeChart();
    const int stripUnits = longestUnits(rows);
    auto* sections = new QHBoxLayout;
    for (const SectionLayout& section : kSections) sections->addWidget(sectionBox(section, rows, stripUnits));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so the button and Escape both end in reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    toolkit::qt::setAccessibleText(close, tr("Close"), tr("Closes the code chart (Escape)"));

    // The chart at its own size, in an area that scrolls where the room beside the panel and the lamp is smaller.
    auto* chart = new QWidget;
    auto* chartLayout = new QVBoxLayout(chart);
    chartLayout->setContentsMargins({});
    chartLayout->addWidget(intro);
    chartLayout->addLayout(sections);
    chartLayout->addWidget(rulesBox());
    // Holds the chart at its size hint, so a smaller window scrolls it instead of squeezing the
    // strips.
    chartLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("chartScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the chart, whose layout has to be in place by now for it
    // to show.
    scroll->setWidget(chart);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    // Whole where the screen has room; the window placer shrinks it no further than this.
    const QMargins margins = layout->contentsMargins();
    // A chart of 900 x 600 with margins of 9, buttons 25 high and spacing of 6 opens at 918 x 649.
    resize(chart->sizeHint().grownBy(margins) + QSize(0, buttons->sizeHint().height() + layout->spacing()));
    setMinimumSize(kLeastChartSize);
}

}  // namespace ui
