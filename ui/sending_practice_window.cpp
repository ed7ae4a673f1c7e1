/*
 * Turns holds of the space bar, or of the left mouse button on the lamp, into timed marks, decodes
 * them and shows the text, speed, accuracy, advice and a timing chart. While the window shows, an
 * application-wide event filter passes changes of the key through keyDown and keyUp to the
 * decoder, and a timer tells it how time passes. Both routes end in takeEvents, which adds what
 * was decoded to m_text and redraws. endSession flushes the decoder, emits sessionEnded if any
 * text came out, and starts again with a new decoder.
 */
#include "ui/sending_practice_window.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <random>

#include "drills/custom_drill.h"
#include "keying/timing.h"
#include "toolkit/qt/guard.h"
#include "trainer/copy_check.h"
#include "ui/fonts.h"
#include "ui/keep_on_top_box.h"
#include "ui/keying_host.h"

namespace ui {

namespace {

// How often the decoder is told the time while the window shows: a pause ends a character within this of its length.
constexpr std::uint32_t kAdvanceEveryMs = 20;
// The chart shows the last marks and gaps.
constexpr std::size_t kChartedElements = 40;
constexpr int kDrillGroups = 5;
// An input event may reach the program this late: the decoder is told the time less this, so a key-down still on its
// way is not taken for the end of a character.
constexpr keying::Millis kEventLatency = 30;

QString shown(const toolkit::CodeText& codes) { return QString::fromStdU32String(toolkit::unicodeFromCodes(codes)); }

// A mark or gap's label under its bars: its sign, made unique among the chart's categories by zero-width spaces.
QString chartLabel(keying::ElementKind kind, std::size_t index) {
    // Indexed by the value of ElementKind, so the order and number of the signs must match that
    // enum. The index is the length of the zero-width tail: bar 0 has none, bar 3 has three.
    static const char* const signs[] = {".", "\u2014", "\u02d4", "\u2423", "/"};
    return QString::fromUtf8(signs[static_cast<int>(kind)]) + QString(static_cast<qsizetype>(index), QChar(0x200b));
}

}  // namespace

SendingPracticeWindow::SendingPracticeWindow(toolkit::Scheduler& scheduler, KeyingHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_scheduler(scheduler),
      m_host(host),
      m_decoder(std::make_unique<keying::Decoder>()),
      m_advanceTimer(scheduler, [this] { advance(); }),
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
    // Without this QLabel guesses the format, and keyed text that looks like markup would be drawn
    // as rich text.
    m_decodedLabel->setTextFormat(Qt::PlainText);
    m_decodedLabel->setContentsMargins(3, 0, 0, 0);
    m_accuracyLabel->setObjectName(QStringLiteral("accuracyLabel"));
    m_speedLabel->setObjectName(QStringLiteral("speedLabel"));
    m_adviceLabel->setObjectName(QStringLiteral("adviceLabel"));
    QFont bold = font();
    bold.setBold(true);
    m_adviceLabel->setFont(bold);
    m_lessonButton->setObjectName(QStringLiteral("lessonButton"));
    m_lessonButton->setToolTip(tr("The characters of the lesson being drilled"));
    m_drillButton->setObjectName(QStringLiteral("drillButton"));
    m_drillButton->setToolTip(tr("Five groups of the lesson's characters"));
    // The space bar keys: only the target field takes the keyboard focus, so no button is pressed by it.
    for (QPushButton* button : {m_lessonButton, m_drillButton}) button->setFocusPolicy(Qt::NoFocus);
    // The window itself must be able to hold the focus: Return in the target field and showEvent
    // both move it here, so that the space bar keys instead of typing a space.
    setFocusPolicy(Qt::StrongFocus);

    m_chart->setObjectName(QStringLiteral("timingChart"));
    m_chart->setTitle(tr("Each mark and gap (ms), yours against its ideal at your speed"));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    auto* chartView = new QChartView(m_chart, this);
    chartView->setObjectName(QStringLiteral("timingChartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::NoFocus);
    chartView->setMinimumHeight(220);

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(m_targetField, 1);
    targetRow->addWidget(m_lessonButton);
    targetRow->addWidget(m_drillButton);
    auto* texts = new QFormLayout;
    texts->addRow(tr("Target:"), targetRow);
    texts->addRow(tr("Keyed:"), m_decodedLabel);
    auto* figures = new QHBoxLayout;
    figures->addWidget(m_speedLabel);
    figures->addSpacing(16);
    figures->addWidget(m_accuracyLabel, 1);
    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(prompt, 1);
    auto* keepOnTop = new KeepOnTopBox(*this);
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
    // Accuracy depends on the target, so it is worked out again on typing and also when the Lesson
    // or Drill button sets the text.
    connect(m_targetField, &QLineEdit::textChanged, this, [this] { showKeying(); });
    // A shortcut works while its own window is active, so Escape ends the session here and is left
    // alone in the lamp window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    toolkit::qt::connectGuarded(escape, &QShortcut::activated, this, [this] { endSession(); });
    // Sets the interval only; showEvent and hideEvent switch the timer on and off.
    m_advanceTimer.setInterval(kAdvanceEveryMs);
    showKeying();
}

// Once destruction reaches QWidget, this class's hideEvent is no longer called, so a window
// destroyed while showing takes its filter off here. Removing a filter that is not installed does
// nothing.
SendingPracticeWindow::~SendingPracticeWindow() { qApp->removeEventFilter(this); }

// eventFilter compares against both: the space bar keys from any widget whose window is
// lampWindow, while mouse presses count on the lamp itself.
void SendingPracticeWindow::keyFrom(QWidget* lampWindow, QWidget* lamp) {
    m_lampWindow = lampWindow;
    m_lamp = lamp;
}

QString SendingPracticeWindow::targetText() const { return m_targetField->text(); }

void SendingPracticeWindow::setTargetText(const QString& text) { m_targetField->setText(text); }

// Replaces the target with the lesson's characters, one space between each two: a, b and c give "a
// b c". Without a lesson the target stays as it is.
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

// Unlike fillFromLesson this works without a lesson too, drawing on the characters of the last
// one. The generator is seeded once and shared by later calls, so each press goes on with its
// sequence.
void SendingPracticeWindow::fillWithDrill() {
    static std::mt19937 random{std::random_device{}()};
    drills::CustomDrill drill;
    drill.characters = drills::kochLessonSet(m_host.lesson().value_or(drills::lastLesson()));
    setTargetText(shown(drills::drillGroups(drill, kDrillGroups, random)).trimmed());
}

// Key events come to the application's filter while the window shows, so the space bar keys in the lamp window too,
// whichever of its widgets has the focus.
bool SendingPracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt hands a key event to the QWindow before the widget; that object is no widget, so it
        // passes here and the same press is keyed once, at the widget. The target field keeps its
        // spaces for typing.
        if (key->key() != Qt::Key_Space || !widget || widget == m_targetField) return false;
        if (widget->window() != this && widget->window() != m_lampWindow) return false;
        // Repeats are swallowed: a held bar stays one mark, and the focused widget does not see
        // them.
        if (key->isAutoRepeat()) return true;
        // The bar and the button act as one key, down while either is. Press the bar, press the
        // button, release the bar: only the first changes the combined state, and keyUp waits for
        // the button's release.
        const bool wasDown = m_spaceDown || m_buttonDown;
        m_spaceDown = type == QEvent::KeyPress;
        if (wasDown != (m_spaceDown || m_buttonDown)) {
            toolkit::guarded([&] { m_spaceDown ? keyDown(key->timestamp()) : keyUp(key->timestamp()); });
        }
        return true;
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched == m_lamp) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const bool wasDown = m_spaceDown || m_buttonDown;
        m_buttonDown = type == QEvent::MouseButtonPress;
        if (wasDown != (m_spaceDown || m_buttonDown)) {
            toolkit::guarded([&] { m_buttonDown ? keyDown(mouse->timestamp()) : keyUp(mouse->timestamp()); });
        }
        return true;
    }
    return false;
}

// Other sending is stopped before the lamp lights for the key. The decoder gets the time that
// m_clock makes from the event's own timestamp and the scheduler's time of handling, not the
// handling time alone.
void SendingPracticeWindow::keyDown(quint64 timestamp) {
    m_host.stopSending();
    m_host.setKeyLit(true);
    const keying::Millis handledAt = m_scheduler.now();
    // Wall-clock time of the session's first press; later presses leave it, and endSession clears
    // it.
    if (!m_startedAt) m_startedAt = std::chrono::system_clock::now();
    m_decoder->keyDown(m_clock.map(timestamp, handledAt));
    takeEvents();
}

void SendingPracticeWindow::keyUp(quint64 timestamp) {
    m_host.setKeyLit(false);
    m_decoder->keyUp(m_clock.map(timestamp, m_scheduler.now()));
    takeEvents();
}

// Runs at each timer tick. At 1000 the decoder is told 970, so a press made at 980 but delivered
// at 1005 still comes after the time it already knows.
void SendingPracticeWindow::advance() {
    m_decoder->advance(m_scheduler.now() - kEventLatency);
    takeEvents();
}

// Most ticks bring no events and stop here, which spares the labels and the chart a redraw every
// 20 ms.
void SendingPracticeWindow::takeEvents() {
    const std::vector<keying::Event> events = m_decoder->takeEvents();
    if (events.empty()) return;
    m_text.apply(events);
    showKeying();
}

// Gives nothing when the target is empty once normalised, so free keying shows "no target" and not
// a percentage.
std::optional<double> SendingPracticeWindow::accuracyPercent() const {
    const std::u32string target = toolkit::codesFromUnicode(m_targetField->text().toStdU32String());
    if (trainer::normalise(target).empty()) return std::nullopt;
    return trainer::checkCopy(target, decodedText(), trainer::kMaxChecked, trainer::Sending::GoesOn).accuracyPercent;
}

// dotMs is read on the strength of wpm alone, so keying::summarise has to set the two together.
QString SendingPracticeWindow::speedLine() const {
    const keying::TimingSummary summary = keying::summarise(m_decoder->elements());
    if (!summary.wpm) return tr("Your speed: \u2014");
    return tr("Your speed: %1 WPM (a dot of %2 ms)")
        .arg(QLocale::c().toString(*summary.wpm, 'f', 1))
        .arg(QLocale::c().toString(*summary.dotMs, 'f', 0));
}

// Advice comes first. Praise needs a measured dash length as well; until dashInDots is set the
// line stays empty, so a few dots are not praised.
QString SendingPracticeWindow::adviceLine() const {
    const keying::TimingSummary summary = keying::summarise(m_decoder->elements());
    if (const auto advice = keying::timingAdvice(summary)) return QString::fromStdString(*advice);
    return summary.dashInDots ? tr("Your timing is near the standard.") : QString();
}

// Brings every label up to date from the decoder, m_text and the target. The constructor calls it
// last because it uses all the widgets. The chart is rebuilt only when the number of elements
// differs from the number last drawn.
void SendingPracticeWindow::showKeying() {
    m_decodedLabel->setText(shown(decodedText()));
    const auto accuracy = accuracyPercent();
    m_accuracyLabel->setText(accuracy ? tr("Accuracy: %1 %").arg(QLocale::c().toString(*accuracy, 'f', 0))
                                      : tr("Accuracy: no target"));
    m_speedLabel->setText(speedLine());
    m_adviceLabel->setText(adviceLine());
    if (m_decoder->elements().size() != m_charted) showChart();
    m_lessonButton->setEnabled(m_host.lesson().has_value());
}

// Rebuilds the chart from nothing. removeAllSeries deletes the series with their bar sets, but
// removeAxis hands the axis back to the caller, hence the delete. axes() returns its own list, so
// removing inside the loop does not disturb it.
void SendingPracticeWindow::showChart() {
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    const auto& elements = m_decoder->elements();
    // Recorded before the early return, so that a chart emptied at the end of a session counts as
    // drawn.
    m_charted = elements.size();
    if (elements.empty()) return;
    auto* yours = new QBarSet(tr("Yours"));
    auto* ideal = new QBarSet(tr("Ideal"));
    QStringList labels;
    double longest = 0;
    // With 100 elements the bars run from 60 to 99; with 12 they start at 0, and the test keeps
    // the unsigned subtraction from wrapping.
    const std::size_t first = elements.size() > kChartedElements ? elements.size() - kChartedElements : 0;
    for (std::size_t i = first; i < elements.size(); ++i) {
        *yours << static_cast<double>(elements[i].actualMs);
        *ideal << elements[i].idealMs;
        labels << chartLabel(elements[i].kind, i - first);
        longest = std::max({longest, static_cast<double>(elements[i].actualMs), elements[i].idealMs});
    }
    auto* series = new QBarSeries;
    series->append(yours);
    series->append(ideal);
    m_chart->addSeries(series);
    auto* kinds = new QBarCategoryAxis;
    kinds->append(labels);
    auto* lengths = new QValueAxis;
    // Leaves 5 % of room above the tallest bar: a longest element of 200 ms gives an axis up to
    // 210.
    lengths->setRange(0, longest * 1.05);
    lengths->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(kinds, Qt::AlignBottom);
    m_chart->addAxis(lengths, Qt::AlignLeft);
    // Qt attaches an axis only to a series in the same chart, so both are added to the chart
    // first.
    series->attachAxis(kinds);
    series->attachAxis(lengths);
}

// Order matters: a held key is released, the decoder is flushed, the session is read from decoder
// and text, and only then are these replaced. The target text stays for the next session.
void SendingPracticeWindow::endSession() {
    if (m_spaceDown || m_buttonDown) {
        // With both flags cleared, the real release that follows changes nothing in eventFilter
        // and sends no second keyUp.
        m_spaceDown = m_buttonDown = false;
        m_host.setKeyLit(false);
        m_decoder->keyUp(m_scheduler.now());
    }
    // Whatever is still waiting for its gap ends with the session.
    m_decoder->advance(m_scheduler.now() + 60'000);
    m_text.apply(m_decoder->takeEvents());
    // Escape without any decoded text emits no session but still resets.
    if (m_startedAt && !decodedText().empty()) {
        SendingSession session;
        session.startedAt = *m_startedAt;
        const std::u32string target = toolkit::codesFromUnicode(m_targetField->text().toStdU32String());
        if (!trainer::normalise(target).empty()) session.target = target;
        session.decoded = decodedText();
        session.characterWpm = keying::summarise(m_decoder->elements()).wpm;
        session.accuracyPercent = accuracyPercent();
        session.elements = m_decoder->elements();
        emit sessionEnded(session);
    }
    // The old decoder has been told a time a minute ahead, so the next session's marks need a new
    // one.
    m_decoder = std::make_unique<keying::Decoder>();
    m_text = {};
    m_startedAt.reset();
    showKeying();
}

// Also runs when the window comes back from being minimised. A target already there is kept, and
// installing the same filter again does not make it run twice.
void SendingPracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_targetField->text().isEmpty()) fillFromLesson();
    qApp->installEventFilter(this);
    m_advanceTimer.setEnabled(true);
    m_host.stopSending();
    setFocus();
    showKeying();
}

// Minimising stops the filter and the timer but keeps the decoder and the text, so the session
// goes on when the window returns.
void SendingPracticeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    m_advanceTimer.setEnabled(false);
    // Closed, not minimised: the session ends as at Escape.
    if (!event->spontaneous()) toolkit::guarded([this] { endSession(); });
}

}  // namespace ui
