#include "ui/wiring/lesson_flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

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
    }
    m_label->setText(introductionHtml(lesson));
    placeLabel();
    m_label->show();
    const toolkit::CodeText introduction = drills::introductionText(lesson, kIntroductionRepeats);
    m_views.setMemoText(introduction);
    m_session.training().setDrill({trainer::DrillKind::Introduction, std::nullopt, introduction});
    m_session.start();
}

void LessonFlow::characterTaken(std::int32_t, toolkit::Code code) {
    // The introduction is sent once: its end halts sending, and the lesson follows after a pause.
    if (m_introducing && engine::kindOf(code) == engine::CodeKind::Halt) m_pause.setEnabled(true);
}

void LessonFlow::startLesson() {
    const std::optional<int> lesson = m_introducing;
    if (!lesson) return;
    endIntroduction();
    m_session.stop();
    if (!m_views.fillWithLesson(*lesson)) return;  // the builder shows why
    m_views.hideTextUntilChecked();
    m_views.readyForCopy();
    m_session.start();
}

void LessonFlow::endIntroduction() {
    m_introducing.reset();
    m_pause.setEnabled(false);
    if (m_label) m_label->hide();
}

// Below the lamp's circle when there is room, else over the bottom of the window.
void LessonFlow::placeLabel() {
    if (!m_label) return;
    const QRect area = m_views.lampArea->rect();
    const QSize size = m_label->sizeHint();
    const QRect lamp = m_views.lampCircle->isVisible() ? m_views.lampCircle->geometry() : QRect();
    int y = lamp.isNull() ? (area.height() - size.height()) / 2 : lamp.bottom() + 30;
    if (y + size.height() > area.height()) y = std::max(0, area.height() - size.height() - 20);
    m_label->setGeometry((area.width() - size.width()) / 2, y, size.width(), size.height());
}

bool LessonFlow::eventFilter(QObject* watched, QEvent* event) {
    if (m_label && watched == m_label->parent() && event->type() == QEvent::Resize) placeLabel();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
