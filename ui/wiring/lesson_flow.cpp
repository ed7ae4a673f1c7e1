#include "ui/wiring/lesson_flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

#include "drills/custom_drill.h"
#include "engine/programmes.h"
#include "toolkit/colors.h"
#include "toolkit/errors.h"
#include "toolkit/qt/colors.h"
#include "ui/session/settings.h"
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

QString charactersOf(const toolkit::CodeText& codes) {
    QStringList shown;
    for (const toolkit::Code c : codes) {
        const char32_t unicode = toolkit::unicodeFromCode(c);
        shown << QString::fromUcs4(&unicode, 1).toHtmlEscaped();
    }
    return shown.join(QLatin1Char(' '));
}

QString introductionHtml(int lesson, int minutes, const engine::WpmSetting& speed) {
    QString rows;
    for (const toolkit::Code c : drills::newCharacters(lesson)) {
        const char32_t unicode = toolkit::unicodeFromCode(c);
        rows += QStringLiteral("<tr><td style=\"padding-right:40px\">%1</td><td>%2</td></tr>")
                    .arg(QString::fromUcs4(&unicode, 1).toHtmlEscaped(), readablePattern(c));
    }
    return QCoreApplication::translate(
               "ui::LessonFlow",
               "<p style=\"font-size:20pt\">Lesson %1 brings in</p><table style=\"font-size:60pt\">%2</table>")
               .arg(QString::number(lesson), rows) +
           QCoreApplication::translate(
               "ui::LessonFlow",
               "<p style=\"font-size:14pt\">Its characters: %1<br>%2 minutes long<br>Characters at %3 "
               "WPM, spaced to %4 WPM effective<br>It starts by itself after this introduction.</p>")
               .arg(charactersOf(drills::kochLessonSet(lesson)), QString::number(minutes),
                    QString::number(speed.characterWpm), QString::number(speed.effectiveWpm));
}

// Where the lesson settings are kept, and the speed as "15/8" (character/effective).
const QString kMinutesKey = QStringLiteral("lesson/minutes");
const QString kSpeedKey = QStringLiteral("lesson/wordsPerMinute");

QSpinBox* wpmField(const char* name, int value) {
    auto* field = new QSpinBox;
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(int(engine::kLowestWpm), int(engine::kHighestWpm));
    field->setValue(value);
    field->setSuffix(QCoreApplication::translate("ui::LessonFlow", " WPM"));
    return field;
}

}  // namespace

LessonFlow::LessonFlow(toolkit::Scheduler& scheduler, TrainingSession& session, LessonViews views)
    : m_session(session), m_views(std::move(views)), m_pause(scheduler, [this] {
          m_pause.setEnabled(false);
          toolkit::guarded([this] { startLesson(); });
      }) {
    m_pause.setInterval(kPauseBeforeLesson);
    buildCard();
    m_session.engine().addListener(*this);
    // Stop during the introduction ends it; the lesson does not follow.
    connect(&m_session, &TrainingSession::sendingChanged, this, [this](bool sending) {
        if (!sending && m_introducing) endIntroduction();
    });
}

LessonFlow::~LessonFlow() { delete m_card; }

void LessonFlow::buildCard() {
    m_card = new QFrame(m_views.lampArea);
    m_card->setObjectName(QStringLiteral("lessonCard"));
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("introductionLabel"));
    m_label->setAccessibleDescription(tr("The lesson's new characters and their flashes, its length and its speed"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setFont(ui::sansSerif(27));
    // On navy of its own, as the feedback is: in screen mode it lies over the lamp, which lights the whole client
    // area white, yellow, green or red (1:1 to 4:1 against white text), and navy gives 16:1.
    for (QWidget* navy : std::initializer_list<QWidget*>{m_card, m_label}) {
        toolkit::qt::setTextColor(navy, toolkit::qt::toQColor(toolkit::colors::white));
        toolkit::qt::setBackground(navy, toolkit::qt::toQColor(toolkit::colors::navy));
    }
    m_label->setMargin(8);
    m_minutes = new QSpinBox;
    m_minutes->setObjectName(QStringLiteral("lessonMinutesField"));
    m_minutes->setRange(1, 60);
    m_minutes->setValue(kFirstMinutes);
    m_minutes->setSuffix(tr(" min"));
    m_minutes->setAccessibleName(tr("Length"));
    m_minutes->setAccessibleDescription(tr("The lesson's length in minutes, kept for the lessons to come"));
    m_characterWpm = wpmField("lessonCharacterWpmField", int(kFirstSpeed.characterWpm));
    m_characterWpm->setAccessibleName(tr("Characters"));
    m_characterWpm->setAccessibleDescription(tr("The speed of each character in words per minute"));
    m_effectiveWpm = wpmField("lessonEffectiveWpmField", int(kFirstSpeed.effectiveWpm));
    m_effectiveWpm->setAccessibleName(tr("Effective"));
    m_effectiveWpm->setAccessibleDescription(
        tr("The speed of the text in words per minute, the gaps included: at most the character speed"));
    // Length on a row of its own, the two speeds on the next: narrow enough to lie beside the panel on 1366 x 768.
    auto* fields = new QGridLayout;
    const auto addField = [fields](QSpinBox* field, int row, int column) {
        auto* name = new QLabel(field->accessibleName());
        name->setAccessibleDescription(field->accessibleDescription());
        name->setBuddy(field);
        fields->addWidget(name, row, column);
        fields->addWidget(field, row, column + 1);
    };
    addField(m_minutes, 0, 0);
    addField(m_characterWpm, 1, 0);
    addField(m_effectiveWpm, 1, 2);
    fields->setColumnStretch(4, 1);
    // The fields as fields are everywhere, black on white, in the card's navy.
    for (QSpinBox* field : {m_minutes, m_characterWpm, m_effectiveWpm}) {
        toolkit::qt::setTextColor(field, toolkit::qt::toQColor(toolkit::colors::black));
        toolkit::qt::setBaseColor(field, toolkit::qt::toQColor(toolkit::colors::white));
    }
    m_card->setFont(ui::sansSerif(12));
    auto* layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(0, 0, 8, 8);
    fields->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addLayout(fields);
    // The effective speed is at most the character speed.
    m_effectiveWpm->setMaximum(m_characterWpm->value());
    connect(m_characterWpm, &QSpinBox::valueChanged, m_effectiveWpm,
            [this](int wpm) { m_effectiveWpm->setMaximum(wpm); });
    for (QSpinBox* field : {m_minutes, m_characterWpm, m_effectiveWpm})
        connect(field, &QSpinBox::valueChanged, this, [this] {
            if (m_introducing) updateCard();
        });
    m_card->hide();
    m_views.lampArea->installEventFilter(this);
    m_views.lampArea->window()->installEventFilter(this);
}

engine::WpmSetting LessonFlow::lessonSpeed() const {
    return {double(m_characterWpm->value()), double(m_effectiveWpm->value())};
}

void LessonFlow::updateCard() {
    if (!m_introducing) return;
    m_label->setText(introductionHtml(*m_introducing, lessonMinutes(), lessonSpeed()));
    placeLabel();
}

void LessonFlow::keepSettings(Settings& settings) {
    if (const auto minutes = settings.number(kMinutesKey, m_minutes->minimum(), m_minutes->maximum()))
        m_minutes->setValue(*minutes);
    if (const auto text = settings.text(kSpeedKey, 32)) {
        const QStringList parts = text->split(QLatin1Char('/'));
        bool characterRead = false;
        bool effectiveRead = false;
        if (parts.size() == 2) {
            const int character = QLocale::c().toInt(parts[0], &characterRead);
            const int effective = QLocale::c().toInt(parts[1], &effectiveRead);
            if (characterRead && effectiveRead && !engine::wpmProblem({double(character), double(effective)})) {
                m_characterWpm->setValue(character);
                m_effectiveWpm->setValue(effective);
            }
        }
    }
    const auto save = [this, &settings] {
        settings.setNumber(kMinutesKey, m_minutes->value());
        settings.setText(kSpeedKey, QStringLiteral("%1/%2").arg(m_characterWpm->value()).arg(m_effectiveWpm->value()));
    };
    for (QSpinBox* field : {m_minutes, m_characterWpm, m_effectiveWpm})
        connect(field, &QSpinBox::valueChanged, &settings, save);
    connect(&settings, &Settings::rememberingStarted, this, save);
}

int LessonFlow::nextLesson() const { return m_session.training().currentLesson(); }

void LessonFlow::takeNextLesson() {
    const int lesson = nextLesson();
    endIntroduction();
    m_session.stop();
    m_introducing = lesson;
    m_session.setWpmSetting(lessonSpeed());
    updateCard();
    // Where no place inside the lamp window is clear of the open windows, the lamp window comes over them for the
    // introduction (the panel stays above, and the card off it); the copy check comes up again with the lesson.
    if (placeLabel()) m_views.lampArea->window()->raise();
    m_card->show();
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
    m_session.setWpmSetting(lessonSpeed());
    if (!m_views.fillWithLesson(*lesson, lessonMinutes())) return;  // the builder shows why
    m_views.coverLesson();
    m_views.readyForCopy();
    m_session.start();
}

void LessonFlow::endIntroduction() {
    m_introducing.reset();
    m_pause.setEnabled(false);
    if (m_card) m_card->hide();
}

// Below the lamp's circle, inside the lamp window, clear of the panel and the open windows (ui::placeFrame).
bool LessonFlow::placeLabel() {
    if (!m_card) return false;
    QWidget& client = *m_views.lampArea;
    Surroundings around = m_surroundings ? m_surroundings() : Surroundings{};
    const QRect inside(client.mapToGlobal(QPoint(0, 0)), client.size());
    around.workArea = around.workArea.isEmpty() ? inside : around.workArea.intersected(inside);
    if (around.workArea.isEmpty()) around.workArea = inside;  // the lamp window off the screen: inside it
    const QWidget& lamp = *m_views.lampCircle;
    around.lampCircle = lamp.isVisible() ? QRect(lamp.mapToGlobal(QPoint(0, 0)), lamp.size()) : QRect();
    around.card = QRect();
    m_card->layout()->activate();  // the text just changed
    const QSize size = m_card->sizeHint();
    QRect place = placeFrame(around, size, size, Beside::Circle);
    const bool overWindows = std::any_of(around.windows.begin(), around.windows.end(),
                                         [&place](const QRect& window) { return window.intersects(place); });
    if (overWindows) {
        // The lamp window comes over the windows: the card goes where it would were they closed.
        around.windows.clear();
        place = placeFrame(around, size, size, Beside::Circle);
    }
    m_card->setGeometry(QRect(client.mapFromGlobal(place.topLeft()), place.size()));
    return overWindows;
}

bool LessonFlow::eventFilter(QObject* watched, QEvent* event) {
    if (m_card && ((watched == m_card->parent() && event->type() == QEvent::Resize) ||
                   (watched == m_views.lampArea->window() && event->type() == QEvent::Move)))
        placeLabel();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
