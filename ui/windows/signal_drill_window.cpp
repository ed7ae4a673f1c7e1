/*
 * Runs the signal drill as a loop: start() prepares a run, flashNext() draws and sends a signal,
 * and answer() marks the reply and calls flashNext() again until end() stops the station and hands
 * the answers out. m_running gates answer() and end(), so stray key presses and repeated closing
 * do nothing. The station's sent handler stamps m_flashEndedAt on the scheduler's clock, and
 * answer() measures the learner's time from that stamp.
 */
#include "ui/windows/signal_drill_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/wpm.h"
#include "toolkit/errors.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "trainer/assessment.h"

namespace ui {

using toolkit::qt::setAccessibleText;

namespace {

// Has to lie within the speed field's range, or the spin box would change it to the nearest limit.
constexpr int kDefaultWpm = 8;

}  // namespace

SignalDrillWindow::SignalDrillWindow(toolkit::Scheduler& scheduler, StationHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_scheduler(scheduler),
      m_host(host),
      m_station(scheduler, host.lamp()),
      m_random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      m_letters(trainer::singleLetterSignals()),
      m_promptLabel(new QLabel(this)),
      m_letterField(new QLineEdit(this)),
      m_meaningBox(new QComboBox(this)),
      m_speedField(new QSpinBox(this)),
      m_startButton(new QPushButton(tr("S&tart"), this)),
      m_answerButton(new QPushButton(tr("&Answer"), this)),
      m_feedbackLabel(new QLabel(this)),
      m_tallyLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("SignalDrillWindow"));
    setWindowTitle(tr("Signal meanings"));
    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setText(
        tr("Start flashes a single-letter signal: type its letter, choose its meaning, then "
           "Return. Escape ends."));
    m_promptLabel->setAccessibleDescription(tr("What to do in the drill"));
    m_letterField->setObjectName(QStringLiteral("letterField"));
    m_letterField->setMaxLength(1);
    setAccessibleText(m_letterField, tr("Letter"), tr("The letter the lamp flashed"));
    m_meaningBox->setObjectName(QStringLiteral("meaningBox"));
    // The width follows the 40-character minimum and not the longest meaning, so the box keeps its
    // size when start() fills it.
    m_meaningBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_meaningBox->setMinimumContentsLength(40);
    setAccessibleText(m_meaningBox, tr("Meaning"), tr("The signal's meaning, as the Code gives it"));
    m_speedField->setObjectName(QStringLiteral("signalSpeedField"));
    // The lower limit is the same one start() passes to wpmTiming().
    m_speedField->setRange(int(trainer::kAssessmentWpm), int(engine::kHighestWpm));
    m_speedField->setValue(kDefaultWpm);
    m_speedField->setSuffix(tr(" WPM"));
    setAccessibleText(m_speedField, tr("Character speed"), tr("The speed each signal is flashed at"));
    m_startButton->setObjectName(QStringLiteral("startButton"));
    setAccessibleText(m_startButton, tr("Start the drill"), tr("Flashes the first signal of a run"));
    m_answerButton->setObjectName(QStringLiteral("answerButton"));
    setAccessibleText(m_answerButton, tr("Answer"), tr("Answers the signal with the letter and the meaning chosen"));
    m_feedbackLabel->setObjectName(QStringLiteral("feedbackLabel"));
    m_feedbackLabel->setWordWrap(true);
    m_feedbackLabel->setAccessibleDescription(tr("Whether the last answer was right, with the Code's meaning"));
    m_tallyLabel->setObjectName(QStringLiteral("tallyLabel"));
    m_tallyLabel->setAccessibleDescription(tr("The run so far"));

    auto* form = new QFormLayout;
    // addRow() sets a buddy only for captions it makes from a string. These labels are made by
    // hand, so without setBuddy() the Alt shortcuts in the captions would not reach their fields.
    const auto caption = [this](const QString& text, QWidget* buddy, const QString& description) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        label->setAccessibleDescription(description);
        return label;
    };
    form->addRow(caption(tr("&Letter:"), m_letterField, tr("Caption of the letter field")), m_letterField);
    form->addRow(caption(tr("&Meaning:"), m_meaningBox, tr("Caption of the meaning box")), m_meaningBox);
    form->addRow(caption(tr("Character &speed:"), m_speedField, tr("Caption of the character speed")), m_speedField);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startButton);
    buttons->addStretch(1);
    buttons->addWidget(m_answerButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_feedbackLabel, 1);
    layout->addWidget(m_tallyLabel);
    resize(640, 300);
    toolkit::qt::closeOnEscape(this);

    // Enabled by start() and disabled again by end(), in step with m_running.
    m_answerButton->setEnabled(false);
    toolkit::qt::connectGuarded(m_startButton, &QPushButton::clicked, this, [this] { start(); });
    toolkit::qt::connectGuarded(m_answerButton, &QPushButton::clicked, this, [this] { answer(); });
    // Return answers from the letter field and the meaning box alike.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // Return and the keypad's Enter are separate keys in Qt, so each gets a shortcut. They
        // work throughout the window, even before a run, when answer() returns at once.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        toolkit::qt::connectGuarded(shortcut, &QShortcut::activated, this, [this] { answer(); });
    }
    // Until this fires, m_flashEndedAt is empty and an answer carries no time.
    m_station.setSentHandler([this] { m_flashEndedAt = m_scheduler.now(); });
}

// Stops the station without calling end(), so a run still going at destruction emits no runEnded.
SignalDrillWindow::~SignalDrillWindow() { m_station.stop(); }

// The timing is worked out before anything changes, so a speed that gives none throws while a run
// in progress carries on. The same figure serves as character and effective speed, which means no
// widened gaps.
void SignalDrillWindow::start() {
    const engine::WpmSetting speed{double(m_speedField->value()), double(m_speedField->value())};
    const auto timing = engine::wpmTiming(speed, engine::Rhythm::Standard, false, trainer::kAssessmentWpm);
    if (!timing) throw toolkit::Error(engine::wpmProblem(speed, trainer::kAssessmentWpm).value_or(""));
    // Must come before m_answers is cleared below, since it emits the previous run's answers. It
    // also comes before m_scores is asked, so a listener that stores the run in runEnded can have
    // it counted in the new weights.
    end();
    emit starting();
    m_record = m_scores ? m_scores() : std::vector<trainer::CharacterScore>();
    // Cleared here and not in end(), so answers() still returns the finished run until the next
    // one starts.
    m_answers.clear();
    // The meanings in an order of their own each run, so a place in the list tells nothing.
    std::vector<std::string> meanings;
    for (const trainer::Signal& signal : m_letters) meanings.push_back(signal.meaning);
    std::shuffle(meanings.begin(), meanings.end(), m_random);
    m_meaningBox->clear();
    // Row 0 is the placeholder; answer() takes only rows above it as a chosen meaning.
    m_meaningBox->addItem(tr("(choose its meaning)"));
    for (const std::string& meaning : meanings) m_meaningBox->addItem(QString::fromStdString(meaning));
    m_station.setTiming(*timing, false);
    // The host's lamp colour and screen mode are read here, as the run begins.
    m_station.engine().setLampColor(m_host.lampColor());
    m_station.engine().setScreenMode(m_host.screenMode());
    m_startedAt = std::chrono::system_clock::now();
    m_running = true;
    m_feedbackLabel->clear();
    m_answerButton->setEnabled(true);
    flashNext();
    showTally();
}

void SignalDrillWindow::flashNext() {
    // One weight per entry of m_letters, in the same order, so the drawn index can be used on
    // m_letters directly. Weights of 1, 1 and 2 would draw the third signal half the time. The
    // signal just answered may be drawn again.
    const std::vector<double> weights = trainer::signalWeights(m_letters, m_record, m_answers);
    m_current = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_random);
    // Reset before sending, so the previous signal's stamp cannot time this one and the new stamp
    // cannot be wiped.
    m_flashEndedAt.reset();
    m_letterField->clear();
    m_letterField->setFocus();
    m_meaningBox->setCurrentIndex(0);
    m_station.send(toolkit::lowerText(toolkit::codesFromBytes(m_letters[m_current].signal)));
}

void SignalDrillWindow::answer() {
    if (!m_running) return;
    const trainer::Signal& sent = m_letters[m_current];
    // With the placeholder still selected the meaning is empty, so the prompt text is never passed
    // on as an answer.
    const std::string meaning = m_meaningBox->currentIndex() > 0 ? m_meaningBox->currentText().toStdString() : "";
    std::optional<std::int64_t> time;
    // A flash that ended at 12000 and was answered at 13500 gives 1500. An answer given while the
    // lamp is still flashing leaves the time empty rather than zero.
    if (m_flashEndedAt) time = std::max<std::int64_t>(0, m_scheduler.now() - *m_flashEndedAt);
    const trainer::SignalAnswer given = trainer::answerSignal(sent, m_letterField->text().toStdString(), meaning, time);
    m_answers.push_back(given);
    const QString code = QString::fromStdString(sent.signal);
    const QString means = QString::fromStdString(sent.meaning);
    // The middle case is a right letter with a wrong meaning. A wrong letter falls to the last
    // case even if the meaning chosen was right.
    if (given.right())
        m_feedbackLabel->setText(tr("Right: %1, %2").arg(code, means));
    else if (given.letterRight)
        m_feedbackLabel->setText(tr("The letter is right; %1 means: %2").arg(code, means));
    else
        m_feedbackLabel->setText(tr("It was %1: %2").arg(code, means));
    // The next signal starts straight away. It clears the letter and the meaning but leaves the
    // feedback on the answered signal in view.
    flashNext();
    showTally();
}

void SignalDrillWindow::end() {
    if (!m_running) return;
    // Cleared before the station stops and the signal is emitted, so a listener that calls end()
    // again returns at the check above and the run is given out once.
    m_running = false;
    m_station.stop();
    m_answerButton->setEnabled(false);
    // A run without answers ends silently. The signal still awaiting its reply is not counted.
    if (!m_answers.empty()) emit runEnded(m_answers, m_startedAt);
}

void SignalDrillWindow::showTally() {
    const auto right = std::count_if(m_answers.begin(), m_answers.end(), [](const auto& a) { return a.right(); });
    m_tallyLabel->setText(tr("%1 of %2 right").arg(right).arg(m_answers.size()));
}

// Closed, not minimised: the run ends and is kept.
void SignalDrillWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when minimising. end() runs listeners'
    // code through runEnded, hence the guard around it inside Qt's event delivery.
    if (!event->spontaneous()) toolkit::guarded([this] { end(); });
}

}  // namespace ui
