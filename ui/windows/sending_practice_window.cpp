/*
 * Runs a window in which the learner keys a target text and sees the keying scored as it arrives.
 * The key object passes batches of events to takeEvents, which adds them to the decoded text,
 * refreshes the labels and, at longer pauses, redraws the chart. The labels and the chart are
 * recomputed from two shared sources, the key's decoder and the decoded text, so both must be
 * cleared together. Showing the window turns the key on and hiding it turns the key off. Escape,
 * or a hide that the program itself makes, ends the session: the key is finished, the result is
 * emitted, and only then is everything reset.
 */
#include "ui/windows/sending_practice_window.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <random>

#include "drills/custom_drill.h"
#include "i18n/translations.h"
#include "keying/timing.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "ui/session/keying_host.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/keep_on_top_box.h"

namespace ui {

namespace {

// The chart shows the last marks and gaps.
constexpr std::size_t kChartedElements = 40;
// The Drill button's tooltip and accessible description spell this number out as "five", so the
// three change together.
constexpr int kDrillGroups = 5;

QString shown(const toolkit::CodeText& codes) { return QString::fromStdU32String(toolkit::unicodeFromCodes(codes)); }

// A mark or gap's label under its bars: its sign, made unique among the chart's categories by zero-width spaces.
QString chartLabel(keying::ElementKind kind, std::size_t index) {
    // Indexed by the value of the element's kind, so the signs must stay in the order of
    // keying::ElementKind, one for each kind.
    static const char* const signs[] = {".", "\u2014", "\u02d4", "\u2423", "/"};
    // The third bar pair has index 2, so a "." there becomes "." and two zero-width spaces: it
    // looks like any other dot but is a different string. QBarCategoryAxis ignores a category it
    // already holds, so without this the labels would no longer match the bars.
    return QString::fromUtf8(signs[static_cast<int>(kind)]) + QString(static_cast<qsizetype>(index), QChar(0x200b));
}

}  // namespace

// The members are built in declaration order, so m_key and its callback exist before the labels
// and the chart that takeEvents writes to. The key is turned on only in showEvent, after the
// constructor has run.
SendingPracticeWindow::SendingPracticeWindow(toolkit::Scheduler& scheduler, KeyingHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_host(host),
      m_key(scheduler, host, *this, [this](const std::vector<keying::Event>& events) { takeEvents(events); }),
      m_targetField(new QLineEdit(this)),
      m_lessonButton(new QPushButton(tr("&Lesson"), this)),
      m_drillButton(new QPushButton(tr("&Drill"), this)),
      m_decodedLabel(new QLabel(this)),
      m_accuracyLabel(new QLabel(this)),
      m_speedLabel(new QLabel(this)),
      m_adviceLabel(new QLabel(this)),
      m_chart(new QChart) {
    setObjectName(QStringLiteral("SendingPracticeWindow"));
    setWindowTitle(tr("Sending practice"));
    setFont(ui::sansSerif(13));
    QFont monospace = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospace.setPixelSize(16);

    auto* prompt = new QLabel(tr("Hold the space bar, or the left mouse button on the lamp, to light the lamp, and "
                                 "key the target. Escape ends the session and keeps it."),
                              this);
    prompt->setWordWrap(true);
    m_targetField->setObjectName(QStringLiteral("targetField"));
    m_targetField->setFont(monospace);
    m_targetField->setPlaceholderText(tr("Type a text to key, or key freely"));
    m_decodedLabel->setObjectName(QStringLiteral("decodedLabel"));
    m_decodedLabel->setFont(monospace);
    // Decoded text may hold characters such as "<", which a label left to detect its format could
    // take for markup.
    m_decodedLabel->setTextFormat(Qt::PlainText);
    m_decodedLabel->setContentsMargins(3, 0, 0, 0);
    m_accuracyLabel->setObjectName(QStringLiteral("accuracyLabel"));
    m_speedLabel->setObjectName(QStringLiteral("speedLabel"));
    m_adviceLabel->setObjectName(QStringLiteral("adviceLabel"));
    // font() is the window's font set above, so the advice differs from the other labels in weight
    // alone.
    QFont bold = font();
    bold.setBold(true);
    m_adviceLabel->setFont(bold);
    m_lessonButton->setObjectName(QStringLiteral("lessonButton"));
    m_lessonButton->setToolTip(tr("The characters of the lesson being drilled"));
    m_drillButton->setObjectName(QStringLiteral("drillButton"));
    m_drillButton->setToolTip(tr("Five groups of the lesson's characters"));
    // The space bar keys: only the target field takes the keyboard focus, so no button is pressed by it.
    for (QPushButton* button : {m_lessonButton, m_drillButton}) button->setFocusPolicy(Qt::NoFocus);
    // A click on the window's bare area takes the focus out of the target field, so the space bar
    // keys again instead of typing a space.
    setFocusPolicy(Qt::StrongFocus);

    m_chart->setObjectName(QStringLiteral("timingChart"));
    m_chart->setTitle(tr("Each mark and gap (ms), yours against its ideal at your speed"));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart, which was created without a parent.
    auto* chartView = new QChartView(m_chart, this);
    chartView->setObjectName(QStringLiteral("timingChartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::NoFocus);
    chartView->setMinimumHeight(220);

    using toolkit::qt::setAccessibleText;
    prompt->setAccessibleDescription(tr("How to key the lamp and end the session"));
    setAccessibleText(m_targetField, tr("Target"), tr("The text to key; your keying is scored against it"));
    setAccessibleText(m_lessonButton, tr("Lesson"),
                      tr("Puts the characters of the lesson being drilled in the target"));
    setAccessibleText(m_drillButton, tr("Drill"), tr("Puts five groups of the lesson's characters in the target"));
    m_decodedLabel->setAccessibleDescription(tr("What your keying reads as, so far"));
    m_accuracyLabel->setAccessibleDescription(tr("The accuracy of your keying against the target"));
    m_speedLabel->setAccessibleDescription(tr("Your speed in words per minute, from all you keyed"));
    m_adviceLabel->setAccessibleDescription(tr("One piece of advice on your timing"));
    setAccessibleText(chartView, tr("Timing chart"), tr("Each mark and gap you keyed against its ideal length"));

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(m_targetField, 1);
    targetRow->addWidget(m_lessonButton);
    targetRow->addWidget(m_drillButton);
    auto* texts = new QFormLayout;
    auto* targetLabel = new QLabel(tr("Target:"), this);
    targetLabel->setBuddy(m_targetField);
    targetLabel->setAccessibleDescription(tr("Names the target field beside it"));
    auto* keyedLabel = new QLabel(tr("Keyed:"), this);
    keyedLabel->setAccessibleDescription(tr("Names what your keying reads as, beside it"));
    texts->addRow(targetLabel, targetRow);
    texts->addRow(keyedLabel, m_decodedLabel);
    auto* figures = new QHBoxLayout;
    figures->addWidget(m_speedLabel);
    figures->addSpacing(16);
    figures->addWidget(m_accuracyLabel, 1);
    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(prompt, 1);
    auto* keepOnTop = new KeepOnTopBox(*this);
    // A check box with the focus would be toggled by the space bar.
    keepOnTop->setFocusPolicy(Qt::NoFocus);
    promptRow->addWidget(keepOnTop, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(promptRow);
    layout->addLayout(texts);
    layout->addLayout(figures);
    layout->addWidget(m_adviceLabel);
    layout->addWidget(chartView, 1);
    resize(720, 520);

    toolkit::qt::connectGuarded(m_lessonButton, &QPushButton::clicked, this, [this] { fillFromLesson(); });
    toolkit::qt::connectGuarded(m_drillButton, &QPushButton::clicked, this, [this] { fillWithDrill(); });
    // Return hands the keyboard back to keying.
    connect(m_targetField, &QLineEdit::returnPressed, this, [this] { setFocus(); });
    // Fires for typed text and for setTargetText alike, so what is already keyed is scored at once
    // against the new target. The chart does not depend on the target and is left alone.
    connect(m_targetField, &QLineEdit::textChanged, this, [this] { showKeying(); });
    // A shortcut covers its whole window by default, so Escape works while the target field has
    // the focus too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    toolkit::qt::connectGuarded(escape, &QShortcut::activated, this, [this] { endSession(); });
    showKeying();
}

SendingPracticeWindow::~SendingPracticeWindow() = default;

void SendingPracticeWindow::keyFrom(QWidget* lampWindow, QWidget* lamp) { m_key.keyFrom(lampWindow, lamp); }

QString SendingPracticeWindow::targetText() const { return m_targetField->text(); }

void SendingPracticeWindow::setTargetText(const QString& text) { m_targetField->setText(text); }

// Joins the lesson's characters with single spaces, so a set of K, M and R gives "K M R". With no
// lesson the target stays as it was.
void SendingPracticeWindow::fillFromLesson() {
    const auto lesson = m_host.lesson();
    if (!lesson) return;
    QString text;
    for (const toolkit::Code code : drills::kochLessonSet(*lesson)) {
        if (!text.isEmpty()) text += ' ';
        text += shown(toolkit::CodeText(1, code));
    }
    setTargetText(text);
}

// Unlike the Lesson button, this works without a lesson: it then draws on the character set of the
// last one.
void SendingPracticeWindow::fillWithDrill() {
    // Seeded once per run of the program; later drills continue the same random sequence.
    static std::mt19937 random{std::random_device{}()};
    drills::CustomDrill drill;
    drill.characters = drills::kochLessonSet(m_host.lesson().value_or(drills::lastLesson()));
    setTargetText(shown(drills::drillGroups(drill, kDrillGroups, random)).trimmed());
}

// The text must take the events before showKeying, which reads it back through decodedText.
void SendingPracticeWindow::takeEvents(const std::vector<keying::Event>& events) {
    m_text.apply(events);
    showKeying();
    // Drawing the chart again takes tens of milliseconds on a busy machine, which would hold up the next key press
    // after a character gap: it waits for the end of a word, where the keyer pauses longest.
    const bool paused = std::any_of(events.begin(), events.end(), [](const keying::Event& event) {
        // A batch holding only Character events updates the labels and leaves the chart; one event
        // of another kind is enough to redraw it.
        return event.kind != keying::EventKind::Character;
    });
    if (paused) showChart();
}

// Both sides are compared as toolkit codes, not as Unicode. An empty result is what showKeying
// words as "no target". endSession summarises with the same GoesOn setting.
std::optional<double> SendingPracticeWindow::accuracyPercent() const {
    return keying::accuracyAgainst(toolkit::codesFromUnicode(m_targetField->text().toStdU32String()), decodedText(),
                                   keying::Keying::GoesOn);
}

// Relies on summarise() giving a dot length whenever it gives a speed, since only wpm is tested. A
// speed of 12.04 with a dot of 99.7 ms reads "12.0 WPM (a dot of 100 ms)".
QString SendingPracticeWindow::speedLine() const {
    const keying::TimingSummary summary = keying::summarise(m_key.decoder().elements());
    if (!summary.wpm) return tr("Your speed: \u2014");
    return tr("Your speed: %1 WPM (a dot of %2 ms)")
        .arg(i18n::localDecimal(QLocale::c().toString(*summary.wpm, 'f', 1)))
        .arg(QLocale::c().toString(*summary.dotMs, 'f', 0));
}

// Advice comes first. Without any, the timing is called near the standard only once a dash length
// has been measured; before that the line stays blank.
QString SendingPracticeWindow::adviceLine() const {
    const keying::TimingSummary summary = keying::summarise(m_key.decoder().elements());
    if (const auto advice = keying::timingAdvice(summary)) return QString::fromStdString(*advice);
    return summary.dashInDots ? tr("Your timing is near the standard.") : QString();
}

void SendingPracticeWindow::showKeying() {
    m_decodedLabel->setText(shown(decodedText()));
    const auto accuracy = accuracyPercent();
    m_accuracyLabel->setText(accuracy ? tr("Accuracy: %1 %").arg(QLocale::c().toString(*accuracy, 'f', 0))
                                      : tr("Accuracy: no target"));
    m_speedLabel->setText(speedLine());
    m_adviceLabel->setText(adviceLine());
    // The lesson is asked for at each refresh, and the button is off while there is none, when
    // fillFromLesson would do nothing.
    m_lessonButton->setEnabled(m_host.lesson().has_value());
}

// Rebuilds the chart from nothing each time, from the decoder's latest elements.
void SendingPracticeWindow::showChart() {
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        // removeAxis hands the axis back to the caller, so it must be deleted here.
        // removeAllSeries deletes the series itself, and the bar sets with it.
        m_chart->removeAxis(axis);
        delete axis;
    }
    const auto& elements = m_key.decoder().elements();
    // Returning only after the clearing leaves a blank chart once endSession has reset the key.
    if (elements.empty()) return;
    auto* yours = new QBarSet(tr("Yours"));
    auto* ideal = new QBarSet(tr("Ideal"));
    QStringList labels;
    double longest = 0;
    // With 53 elements, first is 13 and elements 13 to 52 are drawn. The test also keeps the
    // unsigned subtraction from wrapping below 40.
    const std::size_t first = elements.size() > kChartedElements ? elements.size() - kChartedElements : 0;
    // Each ideal at the speed shown above the chart, the keyer's own dot, so the bars and the speed agree.
    const keying::TimingSummary summary = keying::summarise(elements);
    for (std::size_t i = first; i < elements.size(); ++i) {
        // With a dot of 60 ms, a kind whose ideal is three dots gets a bar of 180 ms. While no dot
        // length is known, the decoder's own ideal for the element stands in.
        const double idealMs =
            summary.dotMs ? *summary.dotMs * keying::idealDots(elements[i].kind) : elements[i].idealMs;
        *yours << static_cast<double>(elements[i].actualMs);
        *ideal << idealMs;
        labels << chartLabel(elements[i].kind, i - first);
        longest = std::max({longest, static_cast<double>(elements[i].actualMs), idealMs});
    }
    auto* series = new QBarSeries;
    series->append(yours);
    series->append(ideal);
    m_chart->addSeries(series);
    auto* kinds = new QBarCategoryAxis;
    kinds->append(labels);
    auto* lengths = new QValueAxis;
    // Leaves 5% above the tallest bar of either set: a longest of 200 ms gives an axis up to 210.
    lengths->setRange(0, longest * 1.05);
    lengths->setLabelFormat(QStringLiteral("%.0f"));
    // Both axes must belong to the chart before the series can be attached to them.
    m_chart->addAxis(kinds, Qt::AlignBottom);
    m_chart->addAxis(lengths, Qt::AlignLeft);
    series->attachAxis(kinds);
    series->attachAxis(lengths);
}

// Safe to call with nothing keyed: no signal is emitted and the window is simply cleared.
void SendingPracticeWindow::endSession() {
    // Whatever is still waiting for its gap ends with the session.
    m_key.finish();
    // Needs both a first press, which dates the session, and some decoded text; it is tested after
    // finish() so that the last character counts.
    if (m_key.firstPressAt() && !decodedText().empty()) {
        keying::SendingSession session = keying::summariseSession(
            m_key.decoder(), *m_key.firstPressAt(), toolkit::codesFromUnicode(m_targetField->text().toStdU32String()),
            decodedText(), keying::Keying::GoesOn);
        session.key = m_key.keyUsed();
        emit sessionEnded(session);
    }
    // Must follow the emit, since the summary, the start time and the key used are all read from
    // m_key. The text is cleared with it, or the next session would begin with the old characters.
    m_key.reset();
    m_text = {};
    showKeying();
    showChart();
}

void SendingPracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only an empty target is filled, so a text the learner typed survives closing and reopening
    // the window.
    if (m_targetField->text().isEmpty()) fillFromLesson();
    m_key.setOn(true);
    setFocus();
    showKeying();
}

void SendingPracticeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Turned off for a minimised window as well; in that case endSession does not run, and
    // showEvent turns the key on again.
    m_key.setOn(false);
    // Closed, not minimised: the session ends as at Escape.
    if (!event->spontaneous()) toolkit::guarded([this] { endSession(); });
}

}  // namespace ui
