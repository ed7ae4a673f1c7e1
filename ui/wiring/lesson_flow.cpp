#include "ui/wiring/lesson_flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>

#include "drills/custom_drill.h"
#include "engine/programmes.h"
#include "toolkit/colors.h"
#include "toolkit/errors.h"
#include "toolkit/qt/colors.h"
#include "ui/session/training_session.h"
#include "ui/widgets/fonts.h"

namespace ui {

namespace {

// A pattern as the learner reads it: a middle dot for each short flash, a long dash for each long one.
QString readablePattern(toolkit::Code code) {
    for (const auto& entry : engine::kPatterns) {
        if (entry.code != code) continue;
        QStringList elements;
        for (const char element : entry.pattern)
            elements << (element == '-' ? QStringLiteral("\u2014") : QStringLiteral("\u2022"));
        return elements.join(QLatin1Char(' '));
    }
    return {};
}

QString introductionHtml(int lesson) {
    QString rows;
    for (const toolkit::Code c : drills::newCharacters(lesson)) {
        const char32_t unicode = toolkit::unicodeFromCode(c);
        rows += QStringLiteral("<tr><td style=\"padding-right:40px\">%1</td><td>%2</td></tr>")
                    .arg(QString::fromUcs4(&unicode, 1).toHtmlEscaped(), readablePattern(c));
    }
    return QCoreApplication::translate(
               "ui::LessonFlow",
               "<p style=\"font-size:20pt\">Lesson %1 brings in</p><table style=\"font-size:60pt\">%2</table>")
        .arg(QString::number(lesson), rows);
}

}  // namespace

LessonFlow::LessonFlow(toolkit::Scheduler& scheduler, TrainingSession& session, LessonViews views)
    : m_session(session), m_views(std::move(views)), m_pause(scheduler, [this] {
          m_pause.setEnabled(false);
          toolkit::guarded([this] { startLesson(); });
      }) {
    m_pause.setInterval(kPauseBeforeLesson);
    m_session.engine().addListener(*this);
    // Stop during the introduction ends it; the lesson does not follow.
    connect(&m_session, &TrainingSession::sendingChanged, this, [this](bool sending) {
        if (!sending && m_introducing) endIntroduction();
    });
}

LessonFlow::~LessonFlow() { delete m_label; }

int LessonFlow::nextLesson() const { return m_session.training().currentLesson(); }

void LessonFlow::takeNextLesson() {
    const int lesson = nextLesson();
    endIntroduction();
    m_session.stop();
    m_introducing = lesson;
    if (!m_label) {
        m_label = new QLabel(m_views.lampArea);
        m_label->setObjectName(QStringLiteral("introductionLabel"));
        m_label->setAccessibleDescription(tr("The lesson's new characters and their flashes"));
        m_label->setTextFormat(Qt::RichText);
        m_label->setFont(ui::sansSerif(27));
        // On navy of its own, as the feedback is: in screen mode it lies over the lamp, which lights the whole
        // client area white, yellow, green or red (1:1 to 4:1 against white text), and navy gives 16:1.
        toolkit::qt::setTextColor(m_label, toolkit::qt::toQColor(toolkit::colors::white));
        toolkit::qt::setBackground(m_label, toolkit::qt::toQColor(toolkit::colors::navy));
        m_label->setMargin(8);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_views.lampArea->installEventFilter(this);
        m_views.lampArea->window()->installEventFilter(this);
    }
    m_label->setText(introductionHtml(lesson));
    // Where no place inside the lamp window is clear of the open windows, the lamp window comes over them for the
    // introduction (the panel stays above, and the card off it); the copy check comes up again with the lesson.
    if (placeLabel()) m_views.lampArea->window()->raise();
    m_label->show();
    const toolkit::CodeText introduction = drills::introductionText(lesson, kIntroductionRepeats);
    m_views.setMemoText(introduction);
    m_session.training().setDrill({trainer::DrillKind::Introduction, std::nullopt, introduction});
    m_session.start();
}

void LessonFlow::characterTaken(std::int32_t, toolkit::Code code) {
    // The introduction is sent once: its end halts sending, and the lesson follows after a pause. The lesson's end
    // halts it too, which shows its text.
    if (engine::kindOf(code) != engine::CodeKind::Halt) return;
    if (m_introducing)
        m_pause.setEnabled(true);
    else
        m_views.lessonHalted();
}

void LessonFlow::startLesson() {
    const std::optional<int> lesson = m_introducing;
    if (!lesson) return;
    endIntroduction();
    m_session.stop();
    if (!m_views.fillWithLesson(*lesson)) return;  // the builder shows why
    m_views.coverLesson();
    m_views.readyForCopy();
    m_session.start();
}

void LessonFlow::endIntroduction() {
    m_introducing.reset();
    m_pause.setEnabled(false);
    if (m_label) m_label->hide();
}

// Below the lamp's circle, inside the lamp window, clear of the panel and the open windows (ui::placeFrame).
bool LessonFlow::placeLabel() {
    if (!m_label) return false;
    QWidget& client = *m_views.lampArea;
    Surroundings around = m_surroundings ? m_surroundings() : Surroundings{};
    const QRect inside(client.mapToGlobal(QPoint(0, 0)), client.size());
    around.workArea = around.workArea.isEmpty() ? inside : around.workArea.intersected(inside);
    if (around.workArea.isEmpty()) around.workArea = inside;  // the lamp window off the screen: inside it
    const QWidget& lamp = *m_views.lampCircle;
    around.lampCircle = lamp.isVisible() ? QRect(lamp.mapToGlobal(QPoint(0, 0)), lamp.size()) : QRect();
    around.card = QRect();
    const QSize size = m_label->sizeHint();
    QRect place = placeFrame(around, size, size, Beside::Circle);
    const bool overWindows = std::any_of(around.windows.begin(), around.windows.end(),
                                         [&place](const QRect& window) { return window.intersects(place); });
    if (overWindows) {
        // The lamp window comes over the windows: the card goes where it would were they closed.
        around.windows.clear();
        place = placeFrame(around, size, size, Beside::Circle);
    }
    m_label->setGeometry(QRect(client.mapFromGlobal(place.topLeft()), place.size()));
    return overWindows;
}

bool LessonFlow::eventFilter(QObject* watched, QEvent* event) {
    if (m_label && ((watched == m_label->parent() && event->type() == QEvent::Resize) ||
                    (watched == m_views.lampArea->window() && event->type() == QEvent::Move)))
        placeLabel();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
