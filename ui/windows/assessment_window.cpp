/*
 * Runs a flashing-light assessment in phases, with one page for choosing, one for the answer sheet
 * and one for the result. start() draws the groups and sends part 1; partSent() leads through a
 * pause to part 2 and on to beginLookUp(), and handIn(), called by the button or the look-up
 * timer, scores the sheet. m_phase guards the steps that end a sitting, and m_part tells which
 * part the lamp is on, 0 for none. assessed() goes out once no meaning is undecided. A code group
 * file changes the groups drawn and the signals scored against together.
 */
#include "ui/windows/assessment_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "toolkit/errors.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "ui/session/settings.h"
#include "ui/widgets/signal_table.h"

namespace ui {

using toolkit::qt::setAccessibleText;

namespace {

// The lamp rests this long between part 1's AR and part 2's DE.
constexpr std::uint32_t kPauseBetweenParts = 10'000;

// The code group file, kept with the remembered settings.
const QString kCodeGroupFileKey = QStringLiteral("assessment/codeGroupFile");
constexpr int kLongestPath = 4096;
// A file of code groups larger than this is not one.
constexpr qint64 kLargestCodeGroupFile = 1 << 20;

// Rounds up to the whole second and shows a negative time as 0:00. 59,001 ms becomes (59,001 +
// 999) / 1000 = 60 s, so 1:00; a countdown thus reads 0:01 until its time has fully run out.
QString minutesAndSeconds(toolkit::Millis milliseconds) {
    const qint64 seconds = std::max<qint64>(0, (milliseconds + 999) / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The buddy is the field that the caption's & letter moves the focus to. The label belongs to
// parent.
QLabel* captionFor(const QString& text, QWidget* buddy, const QString& description, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setAccessibleDescription(description);
    return label;
}

}  // namespace

// The sitting has its own station on the host's lamp and three timers on the shared scheduler: the
// pause between parts, the one-second clock of the status line and the look-up limit. The random
// source is seeded from the steady clock, so that draws differ.
AssessmentWindow::AssessmentWindow(toolkit::Scheduler& scheduler, StationHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_scheduler(scheduler),
      m_host(host),
      m_station(scheduler, host.lamp()),
      m_pause(scheduler),
      m_clock(scheduler),
      m_lookUp(scheduler),
      m_random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      m_codeGroups(trainer::singleLetterSignals()),
      m_signals(trainer::codeSignals()),
      m_pages(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("AssessmentWindow"));
    setWindowTitle(tr("Flashing-light assessment"));
    // The order fixes the page numbers that setCurrentIndex() is given elsewhere: 0 choosing, 1
    // sheet, 2 result.
    m_pages->addWidget(buildChoosingPage());
    m_pages->addWidget(buildSheetPage());
    m_pages->addWidget(buildResultPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    resize(720, 560);
    toolkit::qt::closeOnEscape(this);

    m_station.setSentHandler([this] { partSent(); });
    m_pause.setInterval(kPauseBetweenParts);
    // The pause serves once in a sitting, so it switches itself off before part 2 goes out;
    // partSent() switches it on again after the next part 1.
    m_pause.setHandler([this] {
        m_pause.setEnabled(false);
        sendPart(2);
    });
    m_clock.setInterval(1000);
    m_clock.setHandler([this] { tick(); });
    m_lookUp.setHandler([this] { handIn(); });
    // addItems() chose the first format before its signal was connected, so the figures are filled
    // in here, once the widgets exist.
    showFormat(0);
    showCodeGroups();
}

// Ends the sending while the window's members still exist, as the sent handler calls back into
// them.
AssessmentWindow::~AssessmentWindow() { m_station.stop(); }

QWidget* AssessmentWindow::buildChoosingPage() {
    auto* page = new QWidget(this);
    m_formatBox = new QComboBox(page);
    m_formatBox->setObjectName(QStringLiteral("formatBox"));
    m_formatBox->addItems({tr("US National Maritime Center"), tr("Maritime academy"), tr("Custom")});
    setAccessibleText(m_formatBox, tr("Format"), tr("The format of the assessment: its groups, points and pass mark"));

    struct Field {
        const char* name;
        QString caption;
        QString description;
        int most;
    };
    // The order here is the key to m_formatFields: showFormat() and chosenFormat() match their
    // figures to the fields by position, and the indexes 5 and 8 below count on it. A row added,
    // moved or removed here has to be changed in both of those lists too.
    const Field fields[] = {
        {"groupCountField", tr("&Groups:"), tr("How many groups of letters part 1 sends"), trainer::kMostGroups},
        {"groupLengthField", tr("&Letters in a group:"), tr("How many letters each group of part 1 has"),
         trainer::kMostGroupLength},
        {"groupRepeatsField", tr("Times each group is &sent:"), tr("How often each group of part 1 is sent"),
         trainer::kMostRepeats},
        {"pointsPerLetterField", tr("&Points for a letter:"), tr("The points each letter written right scores"),
         trainer::kMostPoints},
        {"codeGroupCountField", tr("C&ode groups:"), tr("How many code groups part 2 sends"), trainer::kMostGroups},
        {"codeGroupLengthField", tr("Code group le&ngth:"),
         tr("The length of the code groups drawn, where the table holds enough of it; any for all"),
         trainer::kMostGroupLength},
        {"codeGroupRepeatsField", tr("Times each code group is s&ent:"), tr("How often each code group is sent"),
         trainer::kMostRepeats},
        {"pointsPerCodeGroupField", tr("Points for a &meaning:"),
         tr("The points each code group's meaning written right scores"), trainer::kMostPoints},
        {"passPercentField", tr("P&ass mark:"), tr("The share of all points that passes"), 100},
        {"lookUpMinutesField", tr("Minutes to look &up:"),
         tr("The time after the lamp has ended to look the code groups up"), trainer::kMostLookUpMinutes},
    };
    auto* formatForm = new QFormLayout;
    for (const Field& field : fields) {
        auto* spin = new QSpinBox(page);
        spin->setObjectName(QString::fromLatin1(field.name));
        spin->setRange(1, field.most);
        // The accessible name is the caption without its shortcut mark and colon: "&Groups:"
        // becomes "Groups".
        setAccessibleText(spin, QString(field.caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')),
                          field.description);
        formatForm->addRow(captionFor(field.caption, spin, tr("Caption of a figure of the format"), page), spin);
        m_formatFields.push_back(spin);
    }
    // Index 5 is the code group length, the one figure that may be 0, shown as "any". With the
    // minimum of 1 that the loop sets, a format's 0 would be raised to 1.
    m_formatFields[5]->setMinimum(0);
    m_formatFields[5]->setSpecialValueText(tr("any"));
    m_formatFields[8]->setSuffix(tr(" %"));
    m_callBox = new QCheckBox(tr("&Call AA AA AA before DE"), page);
    m_callBox->setObjectName(QStringLiteral("callBox"));
    setAccessibleText(m_callBox, tr("Call before DE"), tr("Each part begins with the general call AA AA AA"));
    formatForm->addRow(m_callBox);
    auto* formatGroup = new QGroupBox(tr("The format's figures"), page);
    formatGroup->setAccessibleDescription(tr("The figures of the format chosen; settable in a custom format"));
    formatGroup->setLayout(formatForm);

    m_characterWpmField = new QSpinBox(page);
    m_characterWpmField->setObjectName(QStringLiteral("assessmentCharacterWpmField"));
    m_effectiveWpmField = new QSpinBox(page);
    m_effectiveWpmField->setObjectName(QStringLiteral("assessmentEffectiveWpmField"));
    // Both speeds start at the assessment's own speed, which is also the lowest that can be set.
    // The fields do not check one against the other; start() checks the pair.
    for (QSpinBox* field : {m_characterWpmField, m_effectiveWpmField}) {
        field->setRange(int(trainer::kAssessmentWpm), int(engine::kHighestWpm));
        field->setValue(int(trainer::kAssessmentWpm));
        field->setSuffix(tr(" WPM"));
    }
    setAccessibleText(m_characterWpmField, tr("Character speed"), tr("The speed each character is sent at"));
    setAccessibleText(m_effectiveWpmField, tr("Effective speed"),
                      tr("The speed of the text, the spaces between letters and groups included"));

    m_startButton = new QPushButton(tr("S&tart"), page);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    setAccessibleText(m_startButton, tr("Start the assessment"), tr("Draws the groups and sends part 1 on the lamp"));
    m_choosingStatus = new QLabel(page);
    m_choosingStatus->setObjectName(QStringLiteral("choosingStatus"));
    m_choosingStatus->setWordWrap(true);
    m_choosingStatus->setAccessibleDescription(tr("What the format gives, or why the assessment cannot start"));

    auto* top = new QFormLayout;
    top->addRow(captionFor(tr("&Format:"), m_formatBox, tr("Caption of the format box"), page), m_formatBox);
    top->addRow(captionFor(tr("C&haracter speed:"), m_characterWpmField, tr("Caption of the character speed"), page),
                m_characterWpmField);
    top->addRow(captionFor(tr("Effecti&ve speed:"), m_effectiveWpmField, tr("Caption of the effective speed"), page),
                m_effectiveWpmField);
    m_codeGroupsLabel = new QLabel(page);
    m_codeGroupsLabel->setObjectName(QStringLiteral("codeGroupsLabel"));
    m_codeGroupsLabel->setWordWrap(true);
    m_codeGroupsLabel->setAccessibleDescription(
        tr("What part 2's code groups are drawn from, and the lines of a file that were not loaded"));
    auto* fileButton = new QPushButton(tr("Code groups from a file..."), page);
    fileButton->setObjectName(QStringLiteral("codeGroupFileButton"));
    setAccessibleText(fileButton, tr("Code groups from a file"),
                      tr("Adds code groups and their meanings from a file of lines: group, a tab, its meaning"));
    m_codeSignalsOnlyButton = new QPushButton(tr("The Code's signals only"), page);
    m_codeSignalsOnlyButton->setObjectName(QStringLiteral("codeSignalsOnlyButton"));
    setAccessibleText(m_codeSignalsOnlyButton, tr("The Code's signals only"),
                      tr("Leaves the file's code groups out: part 2 draws from the single-letter signals"));
    auto* codeGroupButtons = new QHBoxLayout;
    codeGroupButtons->addWidget(fileButton);
    codeGroupButtons->addWidget(m_codeSignalsOnlyButton);
    codeGroupButtons->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(formatGroup);
    layout->addWidget(m_codeGroupsLabel);
    layout->addLayout(codeGroupButtons);
    layout->addWidget(m_choosingStatus);
    layout->addStretch(1);
    layout->addWidget(m_startButton, 0, Qt::AlignRight);

    connect(m_formatBox, &QComboBox::currentIndexChanged, this, [this](int index) { showFormat(index); });
    for (QSpinBox* field : m_formatFields)
        connect(field, &QSpinBox::valueChanged, this, [this] { showFormat(m_formatBox->currentIndex()); });
    toolkit::qt::connectGuarded(m_startButton, &QPushButton::clicked, this, [this] { start(); });
    toolkit::qt::connectGuarded(fileButton, &QPushButton::clicked, this, [this] { chooseCodeGroupFile(); });
    toolkit::qt::connectGuarded(m_codeSignalsOnlyButton, &QPushButton::clicked, this, [this] { useCodeSignalsOnly(); });
    return page;
}

// Builds the frame of the answer sheet. Both grids stay empty here, as the number of fields
// depends on the format; fillSheet() makes them at each start.
QWidget* AssessmentWindow::buildSheetPage() {
    auto* page = new QWidget(this);
    m_sheetStatus = new QLabel(page);
    m_sheetStatus->setObjectName(QStringLiteral("sheetStatus"));
    m_sheetStatus->setWordWrap(true);
    m_sheetStatus->setAccessibleDescription(tr("Which part the lamp is sending, and the time"));

    auto* partOne = new QGroupBox(tr("Part 1: the groups, in order"), page);
    partOne->setAccessibleDescription(tr("One field for each group the lamp sends in part 1"));
    m_groupGrid = new QGridLayout(partOne);
    auto* partTwo = new QGroupBox(tr("Part 2: the code groups and their meanings"), page);
    partTwo->setAccessibleDescription(tr("One row for each code group: the group as read, then its meaning"));
    m_codeGroupGrid = new QGridLayout(partTwo);
    m_codeGroupGrid->setColumnStretch(2, 1);

    m_scratchField = new QLineEdit(page);
    m_scratchField->setObjectName(QStringLiteral("scratchField"));
    m_scratchField->setPlaceholderText(tr("dots and dashes, as on paper"));
    setAccessibleText(m_scratchField, tr("Scratch line"),
                      tr("Dots and dashes written while the lamp sends; not scored"));

    m_tableButton = new QPushButton(tr("Ta&ble of signals..."), page);
    m_tableButton->setObjectName(QStringLiteral("tableButton"));
    setAccessibleText(m_tableButton, tr("Table of signals"),
                      tr("Opens the table of signals, to look the code groups up"));
    m_handInButton = new QPushButton(tr("Han&d in"), page);
    m_handInButton->setObjectName(QStringLiteral("handInButton"));
    setAccessibleText(m_handInButton, tr("Hand in"), tr("Ends the look-up and shows the result sheet"));
    m_stopButton = new QPushButton(tr("End w&ithout keeping"), page);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    setAccessibleText(m_stopButton, tr("End without keeping"), tr("Ends the assessment; nothing of it is kept"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_stopButton);
    buttons->addStretch(1);
    buttons->addWidget(m_tableButton);
    buttons->addWidget(m_handInButton);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_sheetStatus);
    layout->addWidget(partOne);
    layout->addWidget(partTwo, 1);
    layout->addWidget(captionFor(tr("Sc&ratch line:"), m_scratchField, tr("Caption of the scratch line"), page));
    layout->addWidget(m_scratchField);
    layout->addLayout(buttons);

    toolkit::qt::connectGuarded(m_tableButton, &QPushButton::clicked, this, [this] { showSignalTable(); });
    toolkit::qt::connectGuarded(m_handInButton, &QPushButton::clicked, this, [this] { handIn(); });
    toolkit::qt::connectGuarded(m_stopButton, &QPushButton::clicked, this, [this] { abandon(); });
    return page;
}

// Builds the result page with an empty table. showResult() fills it by column number, so its rows
// and these headers must keep the same order.
QWidget* AssessmentWindow::buildResultPage() {
    auto* page = new QWidget(this);
    m_resultSummary = new QLabel(page);
    m_resultSummary->setObjectName(QStringLiteral("resultSummary"));
    m_resultSummary->setWordWrap(true);
    m_resultSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_resultSummary->setAccessibleDescription(tr("Both parts' points, the total and whether it passes"));
    m_resultTable = new QTableWidget(0, 7, page);
    m_resultTable->setObjectName(QStringLiteral("resultTable"));
    m_resultTable->setHorizontalHeaderLabels({tr("Part"), tr("Sent"), tr("Written"), tr("Meaning written"),
                                              tr("The Code's meaning"), tr("Points"), tr("Marked")});
    m_resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultTable->setWordWrap(true);
    m_resultTable->verticalHeader()->hide();
    m_resultTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The meanings share what the other columns leave, and wrap.
    m_resultTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_resultTable->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    setAccessibleText(m_resultTable, tr("Result sheet"),
                      tr("Every group sent beside what was written, with its points and how it was marked"));
    m_againButton = new QPushButton(tr("Ne&w assessment"), page);
    m_againButton->setObjectName(QStringLiteral("againButton"));
    setAccessibleText(m_againButton, tr("New assessment"), tr("Back to choosing a format and a speed"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_resultSummary);
    layout->addWidget(m_resultTable, 1);
    layout->addWidget(m_againButton, 0, Qt::AlignRight);
    connect(m_againButton, &QPushButton::clicked, this, [this] {
        m_phase = Phase::Choosing;
        m_pages->setCurrentIndex(0);
        showFormat(m_formatBox->currentIndex());
    });
    return page;
}

// The published formats show their figures; a custom one lets the learner set them.
void AssessmentWindow::showFormat(int index) {
    // Index 2 is the third entry of the format box. A custom format starts from the figures the
    // fields last showed, since nothing is written to them here.
    const bool custom = index == 2;
    if (!custom) {
        const trainer::AssessmentFormat format = index == 1 ? trainer::academyFormat() : trainer::nmcFormat();
        const int values[] = {format.groupCount,       format.groupLength,        format.groupRepeats,
                              format.pointsPerLetter,  format.codeGroupCount,     format.codeGroupLength,
                              format.codeGroupRepeats, format.pointsPerCodeGroup, format.passPercent,
                              format.lookUpMinutes};
        for (std::size_t i = 0; i < m_formatFields.size(); ++i) {
            // Without the blocker each setValue() that changes a figure would call showFormat()
            // again through valueChanged, in the middle of filling, while the later fields still
            // hold the former format's figures.
            const QSignalBlocker blocker(m_formatFields[i]);
            m_formatFields[i]->setValue(values[i]);
        }
        m_callBox->setChecked(format.call);
    }
    for (QSpinBox* field : m_formatFields) field->setEnabled(custom);
    m_callBox->setEnabled(custom);
    const trainer::AssessmentFormat format = chosenFormat();
    // The points needed are rounded up: of 33 points at 80 %, (2640 + 99) / 100 gives 27, as 26
    // would fall short of 26.4.
    m_choosingStatus->setText(tr("Part 1: %1 points; part 2: %2 points; %3 of %4 points (%5 %) pass.")
                                  .arg(format.partOneMaximum())
                                  .arg(format.partTwoMaximum())
                                  .arg((format.maximum() * format.passPercent + 99) / 100)
                                  .arg(format.maximum())
                                  .arg(format.passPercent));
}

// Reads the format from the widgets, for the published formats too, as showFormat() has written
// their figures there. The kind comes from the box alone.
trainer::AssessmentFormat AssessmentWindow::chosenFormat() const {
    trainer::AssessmentFormat format;
    const int index = m_formatBox->currentIndex();
    format.kind = index == 0   ? trainer::AssessmentFormat::Kind::Nmc
                  : index == 1 ? trainer::AssessmentFormat::Kind::Academy
                               : trainer::AssessmentFormat::Kind::Custom;
    int* figures[] = {&format.groupCount,       &format.groupLength,        &format.groupRepeats,
                      &format.pointsPerLetter,  &format.codeGroupCount,     &format.codeGroupLength,
                      &format.codeGroupRepeats, &format.pointsPerCodeGroup, &format.passPercent,
                      &format.lookUpMinutes};
    for (std::size_t i = 0; i < m_formatFields.size(); ++i) *figures[i] = m_formatFields[i]->value();
    format.call = m_callBox->isChecked();
    return format;
}

// Starts a sitting. The format and the speeds are checked first and a problem is thrown as
// toolkit::Error; up to that point nothing has changed, so a refused start leaves the choosing
// page and the last result as they were.
void AssessmentWindow::start() {
    const trainer::AssessmentFormat format = chosenFormat();
    if (const auto problem = trainer::formatProblem(format)) throw toolkit::Error(*problem);
    const engine::WpmSetting speed{double(m_characterWpmField->value()), double(m_effectiveWpmField->value())};
    const auto timing = engine::wpmTiming(speed, engine::Rhythm::Standard, false, trainer::kAssessmentWpm);
    if (!timing) throw toolkit::Error(engine::wpmProblem(speed, trainer::kAssessmentWpm).value_or(""));
    // Emitted after the checks, so listeners do not hear of a refused start, and before the
    // station is touched.
    emit starting();
    m_format = format;
    m_speed = speed;
    // The draw, the format and the speed are kept for the whole sitting: both parts are sent from
    // them and handIn() scores against them, not against what the choosing page holds.
    m_draw = trainer::drawAssessment(format, m_codeGroups, m_random);
    m_result.reset();
    m_partMilliseconds[0] = m_partMilliseconds[1] = 0;
    // The station is stopped before its timing changes. The lamp's colour and screen mode are read
    // from the host once, at the start of the sitting.
    m_station.stop();
    m_station.setTiming(*timing, false);
    m_station.engine().setLampColor(m_host.lampColor());
    m_station.engine().setScreenMode(m_host.screenMode());
    m_startedAt = std::chrono::system_clock::now();
    m_phase = Phase::Sending;
    fillSheet();
    m_pages->setCurrentIndex(1);
    if (!m_groupFields.empty()) m_groupFields.front()->setFocus();
    sendPart(1);
    m_clock.setEnabled(true);
}

// A fresh sheet: a field for each group and code group, empty.
void AssessmentWindow::fillSheet() {
    // takeAt(0) gives null once the grid is empty, which ends the loop. A layout item does not own
    // its widget, so both are deleted.
    const auto clear = [](QGridLayout* grid) {
        while (QLayoutItem* item = grid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    };
    clear(m_groupGrid);
    clear(m_codeGroupGrid);
    // These lists still point at the fields just deleted.
    m_groupFields.clear();
    m_codeGroupFields.clear();
    m_meaningFields.clear();
    QWidget* const partOne = m_groupGrid->parentWidget();
    const int columns = 5;
    for (int i = 0; i < m_format.groupCount; ++i) {
        auto* field = new QLineEdit(partOne);
        field->setObjectName(QStringLiteral("groupField%1").arg(i + 1));
        // Twice the length sent: a group of 5 letters leaves room for 10 characters, such as
        // letters written with spaces between.
        field->setMaxLength(m_format.groupLength * 2);
        setAccessibleText(field, tr("Group %1").arg(i + 1), tr("The letters of group %1 as you read them").arg(i + 1));
        auto* caption = captionFor(QStringLiteral("%1.").arg(i + 1), field, tr("Number of the group"), partOne);
        // Each group takes two columns, caption and field, with five groups to a row. Group 8 has
        // i = 7: row 7 / 5 = 1, columns 2 * 2 = 4 and 5.
        m_groupGrid->addWidget(caption, i / columns, 2 * (i % columns));
        m_groupGrid->addWidget(field, i / columns, 2 * (i % columns) + 1);
        m_groupFields.push_back(field);
    }
    QWidget* const partTwo = m_codeGroupGrid->parentWidget();
    for (int i = 0; i < m_format.codeGroupCount; ++i) {
        auto* group = new QLineEdit(partTwo);
        group->setObjectName(QStringLiteral("codeGroupField%1").arg(i + 1));
        setAccessibleText(group, tr("Code group %1").arg(i + 1), tr("Code group %1 as you read it").arg(i + 1));
        auto* meaning = new QLineEdit(partTwo);
        meaning->setObjectName(QStringLiteral("meaningField%1").arg(i + 1));
        // Locked until beginLookUp(), so meanings cannot be written while the lamp sends.
        meaning->setEnabled(false);
        meaning->setPlaceholderText(tr("its meaning, once the lamp has ended"));
        setAccessibleText(meaning, tr("Meaning %1").arg(i + 1),
                          tr("The meaning of code group %1, looked up in the Code").arg(i + 1));
        m_codeGroupGrid->addWidget(
            captionFor(QStringLiteral("%1.").arg(i + 1), group, tr("Number of the code group"), partTwo), i, 0);
        m_codeGroupGrid->addWidget(group, i, 1);
        m_codeGroupGrid->addWidget(meaning, i, 2);
        m_codeGroupFields.push_back(group);
        m_meaningFields.push_back(meaning);
    }
    // The rows keep their height; what is left stays below them.
    for (int row = 0; row <= trainer::kMostGroups; ++row)
        m_codeGroupGrid->setRowStretch(row, row == m_format.codeGroupCount ? 1 : 0);
    // The scratch line and the buttons are not rebuilt with the grids, so they are set back by
    // hand.
    m_scratchField->clear();
    m_tableButton->setEnabled(false);
    m_handInButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    // Tab goes down the sheet: the groups in order, then each code group and its meaning.
    QWidget* previous = nullptr;
    // Links each widget to the one before it; the first has none before it and is only remembered.
    // This is needed at each start because the fields are new.
    const auto chain = [&previous, this](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit* field : m_groupFields) chain(field);
    for (std::size_t i = 0; i < m_codeGroupFields.size(); ++i) {
        chain(m_codeGroupFields[i]);
        chain(m_meaningFields[i]);
    }
    chain(m_scratchField);
}

// Hands the words of one part to the station; partSent() takes over when they have been sent. The
// part must be 1 or 2, as partSent() makes an index of it.
void AssessmentWindow::sendPart(int part) {
    m_part = part;
    const std::vector<std::string> words =
        part == 1 ? trainer::partOneWords(m_format, m_draw) : trainer::partTwoWords(m_format, m_draw);
    m_partStartedAt = m_scheduler.now();
    m_station.send(trainer::lampText(words));
    showStatus();
}

// Called by the station at the end of each part. After part 1 the sitting stays in Phase::Sending
// with m_part at 0, which showStatus() reads as the pause; after part 2 the look-up begins.
void AssessmentWindow::partSent() {
    // Part 1 goes to index 0, part 2 to index 1; this has to come before m_part is cleared.
    m_partMilliseconds[m_part - 1] = m_scheduler.now() - m_partStartedAt;
    if (m_part == 1) {
        m_part = 0;
        m_pause.setEnabled(true);
        showStatus();
        return;
    }
    beginLookUp();
}

// Opens the look-up: the meanings, the table and handing in become available, and the time limit
// starts. The group fields stay open too, so what was read can still be corrected.
void AssessmentWindow::beginLookUp() {
    m_part = 0;
    m_phase = Phase::LookingUp;
    // The timer and the time shown both come from this number, so they end together: 5 minutes are
    // 5 * 60,000 = 300,000 ms.
    const std::uint32_t lookUp = std::uint32_t(m_format.lookUpMinutes) * 60'000;
    m_lookUpEndsAt = m_scheduler.now() + lookUp;
    m_lookUp.setInterval(lookUp);
    m_lookUp.setEnabled(true);
    // The time left is shown on the whole second from here.
    m_clock.setEnabled(false);
    m_clock.setEnabled(true);
    for (QLineEdit* field : m_meaningFields) field->setEnabled(true);
    m_tableButton->setEnabled(true);
    m_handInButton->setEnabled(true);
    if (!m_meaningFields.empty()) m_meaningFields.front()->setFocus();
    showStatus();
}

void AssessmentWindow::tick() { showStatus(); }

// Writes the line over the sheet from m_phase and m_part. It is called at each tick and also when
// a part starts or ends, so the line does not wait for the next second.
void AssessmentWindow::showStatus() {
    const toolkit::Millis now = m_scheduler.now();
    switch (m_phase) {
        case Phase::Sending:
            if (m_part == 0) {
                m_sheetStatus->setText(
                    tr("Part 1 sent in %1. Part 2 follows.").arg(minutesAndSeconds(m_partMilliseconds[0])));
            } else {
                m_sheetStatus->setText(tr("The lamp is sending part %1: %2. Write each group in its field.")
                                           .arg(m_part)
                                           .arg(minutesAndSeconds(now - m_partStartedAt)));
            }
            break;
        case Phase::LookingUp:
            m_sheetStatus->setText(tr("The lamp has ended. Look the code groups up and write their meanings: %1 left.")
                                       .arg(minutesAndSeconds(m_lookUpEndsAt - now)));
            break;
        case Phase::Choosing:
        case Phase::Result:
            break;
    }
}

// Ends a sitting before it is scored. The station and all three timers are stopped, so that none
// of them runs on into a later sitting. With no sitting under way it does nothing, which lets
// hideEvent() call it freely.
void AssessmentWindow::abandon() {
    if (m_phase != Phase::Sending && m_phase != Phase::LookingUp) return;
    m_station.stop();
    m_pause.setEnabled(false);
    m_clock.setEnabled(false);
    m_lookUp.setEnabled(false);
    m_phase = Phase::Choosing;
    m_pages->setCurrentIndex(0);
    showFormat(m_formatBox->currentIndex());
    // Set after showFormat(), which would otherwise overwrite this text in the same label.
    m_choosingStatus->setText(tr("The assessment was stopped; nothing of it is kept."));
}

// Reached from the button and from the look-up timer. The first call moves on to Phase::Result, so
// a second one returns at once and the sheet is scored a single time.
void AssessmentWindow::handIn() {
    if (m_phase != Phase::LookingUp) return;
    m_clock.setEnabled(false);
    m_lookUp.setEnabled(false);
    trainer::AssessmentAnswers answers;
    for (QLineEdit* field : m_groupFields) answers.groups.push_back(field->text().toStdString());
    for (QLineEdit* field : m_codeGroupFields) answers.codeGroups.push_back(field->text().toStdString());
    for (QLineEdit* field : m_meaningFields) answers.meanings.push_back(field->text().toStdString());
    m_result = trainer::scoreAssessment(m_format, m_draw, answers, m_signals);
    m_phase = Phase::Result;
    if (m_signalTable) m_signalTable->hide();
    showResult();
    m_pages->setCurrentIndex(2);
    // Held back while a meaning is undecided, as the points are not final; markMeaning() then
    // emits it after the last mark. One of the two places emits for a sitting, not both.
    if (!m_result->undecided()) emit assessed(m_format, *m_result, m_speed, m_startedAt);
}

// Takes the learner's own mark for one code group, counted from 0 as in m_result->codeGroups, and
// rebuilds the sheet so that the points and the verdict follow.
void AssessmentWindow::markMeaning(std::size_t index, bool right) {
    // With nothing left to decide the result is final and has been reported; a later mark would
    // report it again.
    if (!m_result || !m_result->undecided()) return;
    trainer::markByLearner(*m_result, index, right);
    showResult();
    if (!m_result->undecided()) emit assessed(m_format, *m_result, m_speed, m_startedAt);
}

// Rebuilds the whole result page from m_result, which must hold a value. It runs after scoring and
// again after each mark by the learner, so the old rows are cleared first.
void AssessmentWindow::showResult() {
    const trainer::AssessmentResult& result = *m_result;
    m_resultTable->setRowCount(0);
    const auto addRow = [this](const QStringList& cells) {
        const int row = m_resultTable->rowCount();
        m_resultTable->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            m_resultTable->setItem(row, column, new QTableWidgetItem(cells[column]));
        return row;
    };
    const QString points = tr("%1 of %2");
    for (const trainer::GroupScore& group : result.groups) {
        addRow({QStringLiteral("1"), qText(group.sent), qText(group.written), QString(), QString(),
                points.arg(group.points).arg(group.maximum),
                group.outOfOrder ? tr("out of order: the whole group is wrong") : QString()});
    }
    for (std::size_t i = 0; i < result.codeGroups.size(); ++i) {
        const trainer::CodeGroupScore& group = result.codeGroups[i];
        const QString mark = group.mark == trainer::MeaningMark::Undecided ? QString()
                             : group.markedByLearner                       ? tr("marked by you")
                                                                           : tr("marked by the program");
        const int row = addRow({QStringLiteral("2"), qText(group.sent.signal), qText(group.writtenGroup),
                                qText(group.writtenMeaning), qText(group.sent.meaning),
                                points.arg(group.points).arg(group.maximum), mark});
        if (group.mark != trainer::MeaningMark::Undecided) continue;
        // The program cannot tell: the learner compares their words with the Code's and marks them.
        auto* buttons = new QWidget(m_resultTable);
        auto* rightButton = new QPushButton(tr("Right"), buttons);
        rightButton->setObjectName(QStringLiteral("rightButton%1").arg(i + 1));
        setAccessibleText(rightButton, tr("Right: meaning %1").arg(i + 1),
                          tr("Your meaning says what the Code's does: it scores"));
        auto* wrongButton = new QPushButton(tr("Wrong"), buttons);
        wrongButton->setObjectName(QStringLiteral("wrongButton%1").arg(i + 1));
        setAccessibleText(wrongButton, tr("Wrong: meaning %1").arg(i + 1),
                          tr("Your meaning does not say what the Code's does"));
        auto* row_layout = new QHBoxLayout(buttons);
        row_layout->setContentsMargins(0, 0, 0, 0);
        row_layout->addWidget(rightButton);
        row_layout->addWidget(wrongButton);
        // Column 6 is "Marked", left blank above for an undecided meaning. The table takes the
        // buttons over and lays them on the cell.
        m_resultTable->setCellWidget(row, 6, buttons);
        // i is copied, so each pair of buttons keeps its own code group; the object names count
        // from 1, the handlers from 0.
        toolkit::qt::connectGuarded(rightButton, &QPushButton::clicked, this, [this, i] { markMeaning(i, true); });
        toolkit::qt::connectGuarded(wrongButton, &QPushButton::clicked, this, [this, i] { markMeaning(i, false); });
    }

    QString verdict;
    // Undecided comes first: until each meaning is marked the total is not final, so neither
    // passed nor failed can be said.
    if (result.undecided())
        verdict = tr("Mark each meaning the program could not decide: compare your words with the Code's.");
    else if (result.passed())
        verdict = tr("Passed: the pass mark is %1 %.").arg(result.passPercent);
    else
        verdict = tr("Not passed: the pass mark is %1 %.").arg(result.passPercent);
    // Each single arg() fills the lowest number left, so the calls follow the order of %1 to %7.
    // The last call fills %8 to %10 in one pass, so the verdict's own text is not searched for
    // markers.
    m_resultSummary->setText(
        tr("Part 1: %1 of %2 points. Part 2: %3 of %4 points. Total: %5 of %6 (%7 %). %8\n"
           "The lamp sent part 1 in %9 and part 2 in %10.")
            .arg(result.partOne())
            .arg(result.partOneMaximum())
            .arg(result.partTwo())
            .arg(result.partTwoMaximum())
            .arg(result.total())
            .arg(result.maximum())
            .arg(result.percent())
            .arg(verdict, minutesAndSeconds(m_partMilliseconds[0]), minutesAndSeconds(m_partMilliseconds[1])));
}

// Makes the dialog at first use and afterwards only shows it again. Loading or dropping a file
// resets m_signalTable, and the next call then builds it from the new m_signals.
void AssessmentWindow::showSignalTable() {
    if (!m_signalTable) {
        // Owned by the pointer although it has a parent: members are destroyed before QWidget
        // deletes its children, so it is deleted once.
        m_signalTable = std::make_unique<QDialog>(this);
        m_signalTable->setObjectName(QStringLiteral("SignalTableWindow"));
        m_signalTable->setWindowTitle(tr("Table of signals"));
        m_signalTable->setModal(false);
        auto* table = new SignalTable(m_signals, m_signalTable.get());
        auto* close = new QDialogButtonBox(QDialogButtonBox::Close, m_signalTable.get());
        close->button(QDialogButtonBox::Close)->setAccessibleDescription(tr("Closes the table of signals"));
        connect(close, &QDialogButtonBox::rejected, m_signalTable.get(), &QDialog::reject);
        auto* layout = new QVBoxLayout(m_signalTable.get());
        layout->addWidget(table);
        layout->addWidget(close);
        m_signalTable->resize(640, 520);
    }
    m_signalTable->show();
    m_signalTable->raise();
    m_signalTable->activateWindow();
}

void AssessmentWindow::chooseCodeGroupFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Code groups from a file"), QFileInfo(m_codeGroupFile).path(),
                                     tr("Text files (*.txt *.tsv);;All files (*)"));
    if (!path.isEmpty()) loadCodeGroups(path);
}

// Replaces the code groups from a file with those in path. False means the file could not be
// opened or is too large; the former file is then dropped as well and part 2 draws from the
// single-letter signals. Problems found inside a readable file are listed on the choosing page,
// and the result is still true.
bool AssessmentWindow::loadCodeGroups(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestCodeGroupFile) {
        // An open file that got here failed on its size; one of exactly 1 << 20 = 1,048,576 bytes
        // still passes.
        const QString problem = file.isOpen() ? tr("%1 is too large to be a file of code groups.").arg(path)
                                              : tr("%1 could not be read: %2").arg(path, file.errorString());
        // This goes first because it may clear the problems; the new one is set after it and shown
        // by the second showCodeGroups().
        useCodeSignalsOnly();
        m_codeGroupProblems = {problem};
        showCodeGroups();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const trainer::CodeGroupFile groups = trainer::readCodeGroups(std::string_view(bytes.data(), bytes.size()));
    m_codeGroupFile = path;
    // Both lists start again from the Code's own signals, so a second file replaces the first.
    // Part 2 draws from m_codeGroups, while the table shows m_signals and handIn() scores with it,
    // so the file's groups go into both.
    m_codeGroups = trainer::singleLetterSignals();
    m_signals = trainer::codeSignals();
    m_codeGroups.insert(m_codeGroups.end(), groups.groups.begin(), groups.groups.end());
    m_signals.insert(m_signals.end(), groups.groups.begin(), groups.groups.end());
    m_codeGroupProblems.clear();
    for (const std::string& problem : groups.problems) m_codeGroupProblems << QString::fromStdString(problem);
    // Null until keepSettings() is called; a file loaded before that is used but not remembered
    // here.
    if (m_settings) m_settings->setText(kCodeGroupFileKey, path);
    m_signalTable.reset();
    showCodeGroups();
    return true;
}

// Goes back to the Code's signals and forgets the remembered file. A failed loadCodeGroups() calls
// it too, so a file that cannot be read is not tried again from the settings.
void AssessmentWindow::useCodeSignalsOnly() {
    if (!m_codeGroupFile.isEmpty()) m_codeGroupProblems.clear();
    m_codeGroupFile.clear();
    m_codeGroups = trainer::singleLetterSignals();
    m_signals = trainer::codeSignals();
    if (m_settings) m_settings->remove(kCodeGroupFileKey);
    m_signalTable.reset();
    showCodeGroups();
}

// Has to be called after each change of m_codeGroups, m_codeGroupFile or m_codeGroupProblems, as
// the label and the button are brought up to date nowhere else.
void AssessmentWindow::showCodeGroups() {
    // What the file adds is the surplus over the single-letter signals: if there were 26 of those
    // and 40 in the list it would be 14. Without a file it is 0.
    const int added = int(m_codeGroups.size() - trainer::singleLetterSignals().size());
    QString text =
        m_codeGroupFile.isEmpty()
            ? tr("Part 2 draws its code groups from the Code's %1 single-letter signals.").arg(m_codeGroups.size())
            : tr("Part 2 draws its code groups from the Code's %1 single-letter signals and %2 groups "
                 "from %3.")
                  .arg(m_codeGroups.size() - std::size_t(added))
                  .arg(added)
                  .arg(QFileInfo(m_codeGroupFile).fileName());
    if (!m_codeGroupProblems.isEmpty())
        text += QLatin1Char('\n') + tr("Not loaded:") + QLatin1Char('\n') + m_codeGroupProblems.join(QLatin1Char('\n'));
    m_codeGroupsLabel->setText(text);
    m_codeSignalsOnlyButton->setEnabled(!m_codeGroupFile.isEmpty());
}

// Attaches the settings and takes up the file remembered there. Only a pointer is kept, so
// settings has to outlive its use by this window.
void AssessmentWindow::keepSettings(Settings& settings) {
    m_settings = &settings;
    // m_settings is set by now, so a remembered file that cannot be read is also removed from the
    // settings.
    if (const auto path = settings.text(kCodeGroupFileKey, kLongestPath); path && !path->isEmpty())
        loadCodeGroups(*path);
    connect(&settings, &Settings::rememberingStarted, this, [this] {
        if (!m_codeGroupFile.isEmpty()) m_settings->setText(kCodeGroupFileKey, m_codeGroupFile);
    });
}

// Closed, not minimised: a sitting under way ends, and nothing of it is kept.
void AssessmentWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // abandon() acts only in a sitting, so closing the window over a result sheet leaves the sheet
    // in place.
    if (!event->spontaneous()) toolkit::guarded([this] { abandon(); });
}

}  // namespace ui
