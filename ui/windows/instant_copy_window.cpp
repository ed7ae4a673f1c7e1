/*
 * Runs a drill from a window that starts one run each time the program shows it. begin() asks the
 * setup source for what to draw from and starts m_run. Key presses on the answer field pass
 * through eventFilter() to m_run, which reports each answer back through the handler set in the
 * constructor, and answered() then refreshes the labels. The answers stay in m_run, and the tally
 * and the summary are counted from them afresh. Escape and hiding both lead to end(), which acts
 * only while a run is going on.
 */
#include "ui/windows/instant_copy_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/colors.h"
#include "toolkit/qt/guard.h"
#include "ui/widgets/fonts.h"

namespace ui {

using toolkit::qt::setAccessibleText;

namespace {

constexpr int kDefaultTimeoutSeconds = 5;
constexpr int kLongestTimeoutSeconds = 60;

// The code point is a single variable without a terminating zero, so the length 1 has to be given.
QString textOf(toolkit::Code code) {
    const char32_t unicode = toolkit::unicodeFromCode(code);
    return QString::fromUcs4(&unicode, 1);
}

// The median of the times the right answers were recognised in, or nothing before the first right one.
std::optional<std::int64_t> medianTime(const std::vector<trainer::InstantAnswer>& answers) {
    std::vector<std::int64_t> times;
    for (const trainer::InstantAnswer& answer : answers) {
        // Wrong and missed answers are left out, and so is a right one that carries no time, so
        // there can be right answers and still no median.
        if (answer.correct() && answer.recognitionMs) times.push_back(*answer.recognitionMs);
    }
    if (times.empty()) return std::nullopt;
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper of the two middle times, not their mean: 300, 500,
    // 700 and 900 give index 2, so 700.
    return times[times.size() / 2];
}

}  // namespace

// The class declares m_random before m_run, so the generator is seeded by the time m_run's
// constructor receives it; keep that order. The cast keeps the low 32 bits of the clock's count,
// the ones that change fastest.
InstantCopyWindow::InstantCopyWindow(toolkit::Scheduler& scheduler, engine::LampOutput& lamp, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      m_run(scheduler, lamp, m_random),
      m_promptLabel(new QLabel(this)),
      m_rightCharacterLabel(new QLabel(this)),
      m_answerField(new QLabel(this)),
      m_timeoutField(new QSpinBox(this)),
      m_tallyLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("InstantCopyWindow"));
    setWindowTitle(tr("Instant copy"));
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setAccessibleDescription(tr("The lesson drawn from and what to do, or why no run began"));
    m_rightCharacterLabel->setObjectName(QStringLiteral("rightCharacterLabel"));
    m_rightCharacterLabel->setFont(sansSerif(96));
    m_rightCharacterLabel->setAlignment(Qt::AlignCenter);
    m_rightCharacterLabel->setMinimumHeight(130);
    m_rightCharacterLabel->setAccessibleDescription(tr("The right character, after a wrong key or a miss"));
    // A red that reads at 4.9:1 on the window's grey (the lighter #d32f2f gave 4.3:1).
    toolkit::qt::setTextColor(m_rightCharacterLabel, QColor(0xc6, 0x28, 0x28));
    // The answer field takes every key itself, so no editing key of a text field gets in the way of an answer.
    m_answerField->setObjectName(QStringLiteral("answerField"));
    // A QLabel has no focus policy by default. With this one, Tab, a click or the caption's Alt
    // key brings the focus back after the timeout field was used.
    m_answerField->setFocusPolicy(Qt::StrongFocus);
    m_answerField->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_answerField->setAlignment(Qt::AlignCenter);
    m_answerField->setFont(sansSerif(28));
    m_answerField->setMinimumSize(80, 44);
    m_answerField->setToolTip(tr("Type each character as soon as you read it"));
    setAccessibleText(m_answerField, tr("Answer"), tr("Type each character as soon as you read it from the lamp"));
    m_answerField->installEventFilter(this);
    m_timeoutField->setObjectName(QStringLiteral("timeoutField"));
    m_timeoutField->setRange(1, kLongestTimeoutSeconds);
    m_timeoutField->setValue(kDefaultTimeoutSeconds);
    m_timeoutField->setSuffix(tr(" s"));
    setAccessibleText(m_timeoutField, tr("Timeout"), tr("Seconds to answer before a character counts as missed"));
    m_tallyLabel->setObjectName(QStringLiteral("tallyLabel"));
    m_tallyLabel->setAccessibleDescription(tr("The run so far: right, wrong and missed, and the median time"));

    auto* answerLabel = new QLabel(tr("&Answer:"), this);
    answerLabel->setBuddy(m_answerField);
    answerLabel->setAccessibleDescription(tr("Caption of the answer field"));
    auto* timeoutLabel = new QLabel(tr("&Timeout:"), this);
    timeoutLabel->setBuddy(m_timeoutField);
    timeoutLabel->setAccessibleDescription(tr("Caption of the timeout field"));
    auto* fields = new QGridLayout;
    fields->addWidget(answerLabel, 0, 0);
    fields->addWidget(m_answerField, 0, 1);
    fields->addWidget(timeoutLabel, 0, 2, Qt::AlignRight);
    fields->addWidget(m_timeoutField, 0, 3);
    fields->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addWidget(m_rightCharacterLabel, 1);
    layout->addLayout(fields);
    layout->addWidget(m_tallyLabel);
    resize(380, 300);

    // Connected after the field got its default, so that first value does not reach m_run here;
    // begin() reads the field for each run. A change in mid-run is passed on at once, in
    // milliseconds: 5 becomes 5000.
    toolkit::qt::connectGuarded(m_timeoutField, &QSpinBox::valueChanged, this,
                                [this](int seconds) { m_run.setTimeout(static_cast<std::uint32_t>(seconds) * 1000); });
    // Escape ends a run and shows its summary; with no run going on, it closes the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing hides the window and so calls end() again through hideEvent(), which then finds no
    // run and returns.
    toolkit::qt::connectGuarded(escape, &QShortcut::activated, this, [this] {
        if (m_run.running())
            end();
        else
            close();
    });
    m_run.setAnswerHandler([this](const trainer::InstantAnswer& answer) { answered(answer); });
}

QString InstantCopyWindow::shownCharacter() const { return m_rightCharacterLabel->text(); }
QString InstantCopyWindow::tallyText() const { return m_tallyLabel->text(); }

// A spontaneous show or hide is the window manager's (the window restored or minimised): the run goes on.
void InstantCopyWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) toolkit::guarded([this] { begin(); });
}

void InstantCopyWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Ends a run still going on when the window is closed without Escape.
    if (!event->spontaneous()) toolkit::guarded([this] { end(); });
}

void InstantCopyWindow::begin() {
    // Comes before the setup is asked for, so listeners hear it even when no run follows.
    emit runStarting();
    m_rightCharacterLabel->clear();
    m_answerField->clear();
    m_answerField->setFocus();
    QString problem;
    // Without a source this counts as no setup, and the prompt is then set to the empty `problem`.
    const std::optional<RunSetup> setup = m_setupSource ? m_setupSource(&problem) : std::nullopt;
    if (!setup) {
        m_promptLabel->setText(problem);
        m_tallyLabel->clear();
        return;
    }
    m_promptLabel->setText(
        tr("%1\nType each character as soon as you read it from the lamp. Escape ends.").arg(setup->title));
    trainer::InstantCopySettings settings = setup->settings;
    // The window's own field decides the timeout, whatever the setup's settings hold.
    settings.timeoutMs = static_cast<std::uint32_t>(m_timeoutField->value()) * 1000;
    // Wall-clock time, kept until end() hands it on with the answers.
    m_startedAt = std::chrono::system_clock::now();
    m_run.start(setup->characters, setup->record, settings);
    showTally();
}

void InstantCopyWindow::end() {
    // Makes a second call harmless: Escape followed by closing reports the run once, and the
    // summary stays as it was.
    if (!m_run.running()) return;
    m_run.stop();
    m_rightCharacterLabel->clear();
    // Read after stop(), so the summary and the signal rely on the answers outlasting the run.
    const auto& answers = m_run.answers();
    const auto right = std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.correct(); });
    const auto median = medianTime(answers);
    m_promptLabel->setText(
        median
            ? tr("Run ended: %1 of %2 right, median %3 ms. Escape closes.").arg(right).arg(answers.size()).arg(*median)
            : tr("Run ended: %1 of %2 right. Escape closes.").arg(right).arg(answers.size()));
    // A run ended before its first answer is not reported, though the prompt still shows 0 of 0
    // right.
    if (!answers.empty()) emit runEnded(answers, m_startedAt);
}

bool InstantCopyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Other events, and those of other widgets, take their usual way.
    if (watched != m_answerField || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QList<uint> typed = key->text().toUcs4();
    // Keys that type nothing (Shift, the arrows) and control characters (Tab, Return) answer nothing.
    if (typed.isEmpty() || typed.front() < 0x20 || typed.front() == 0x7f) return QWidget::eventFilter(watched, event);
    // Only the first character of the key's text counts, and in lower case, so K typed with Shift
    // or Caps Lock answers as k.
    const toolkit::Code code = toolkit::lowerCode(toolkit::codeFromUnicode(typed.front()));
    m_answerField->setText(textOf(code));
    // Passes the key event's own timestamp rather than the time at which this line runs, so work
    // done in between does not count as the learner's.
    toolkit::guarded([this, code, key] { m_run.keyPressed(code, key->timestamp()); });
    // The key is used up here and does not reach the label. The typed character stays in the field
    // until the next one or the next run.
    return true;
}

void InstantCopyWindow::answered(const trainer::InstantAnswer& answer) {
    // A right answer sets an empty text, which clears the character left from an earlier mistake.
    m_rightCharacterLabel->setText(answer.correct() ? QString() : textOf(answer.sent));
    showTally();
}

void InstantCopyWindow::showTally() {
    const auto& answers = m_run.answers();
    const auto right = std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.correct(); });
    const auto missed = std::count_if(answers.begin(), answers.end(), [](const auto& a) { return !a.typed; });
    // What is neither right nor missed is wrong: of 10 answers with 7 right and 1 missed, 2 are
    // wrong. This holds as long as an answer with nothing typed never counts as right.
    const qsizetype wrong = static_cast<qsizetype>(answers.size()) - right - missed;
    const auto median = medianTime(answers);
    m_tallyLabel->setText(
        median ? tr("%1 right, %2 wrong, %3 missed; median %4 ms").arg(right).arg(wrong).arg(missed).arg(*median)
               : tr("%1 right, %2 wrong, %3 missed").arg(right).arg(wrong).arg(missed));
}

}  // namespace ui
