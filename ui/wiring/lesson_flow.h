// Training > Next lesson, as one step: stop, introduce the lesson's new characters on the lamp (their patterns shown
// large beside the lamp while each is sent a few times), fill the memo with the lesson's groups hidden until the lamp
// has sent them all or Stop, and start, with the copy check window ready for the copy. The card says the lesson's
// characters, its length and its speed, and the learner changes both in it: the learner's lesson settings.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSpinBox>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/sending_interfaces.h"
#include "engine/wpm.h"
#include "toolkit/timer.h"
#include "ui/session/window_placement.h"

namespace ui {

class Settings;
class TrainingSession;

// What Next lesson does to the windows, each a hook the program connects to the window it names: the flow knows no
// window.
struct LessonViews {
    // The lamp window's client area, which the introduction is drawn over, and the lamp's circle in it.
    QWidget* lampArea = nullptr;
    QWidget* lampCircle = nullptr;
    // The control panel: the memo's text put in, the lesson's text hidden as it starts, and the lamp halted at the
    // lesson's end, which shows it (trainer::BlindCover).
    std::function<void(std::u32string_view text)> setMemoText;
    std::function<void()> coverLesson;
    std::function<void()> lessonHalted;
    // The drill builder: the memo filled with `lesson` (no weak characters) lasting `minutes` at the timing in force
    // (drills::drillForMinutes); false when it could not fill it (the builder shows why).
    std::function<bool(int lesson, int minutes)> fillWithLesson;
    // The copy ready for the lesson: emptied, with the keyboard focus, in the copy check window or in full screen the
    // lamp window's copy strip.
    std::function<void()> readyForCopy;
};

class LessonFlow : public QObject, public engine::SendingListener {
    Q_OBJECT
public:
    // Each new character is sent this many times, and the lesson starts this long after the last one.
    static constexpr int kIntroductionRepeats = 3;
    static constexpr std::uint32_t kPauseBeforeLesson = 2000;
    // The lesson settings before the learner keeps any: a short first lesson, its characters at 15 WPM, fast enough
    // to be heard as whole sounds rather than counted, spaced out to 8 WPM so a beginner has time to write each down.
    static constexpr int kFirstMinutes = 3;
    static constexpr engine::WpmSetting kFirstSpeed{15, 8};

    // Listens to the session's engine, which must send nothing once the flow is destroyed.
    LessonFlow(toolkit::Scheduler& scheduler, TrainingSession& session, LessonViews views);
    ~LessonFlow() override;

    // The lesson Next lesson takes: the learner's current lesson (trainer/learner_place.h): the latest lesson
    // checked, or the next once it is passed; the first before any check.
    int nextLesson() const;
    // Next lesson: stops and begins the introduction of nextLesson().
    void takeNextLesson();
    // The lesson being introduced, or nothing.
    std::optional<int> introducing() const { return m_introducing; }
    // The card on the lamp window while the lesson is introduced: its text, and the fields that set the lesson.
    QWidget* card() const { return m_card; }
    QLabel* introductionLabel() const { return m_label; }
    // The learner's lesson settings, as the card's fields hold them: the length in minutes and the speed, applied
    // through the session's WPM setting when the lesson is introduced and again as it starts; it stays in force after.
    int lessonMinutes() const { return m_minutes->value(); }
    engine::WpmSetting lessonSpeed() const;
    // Restores the lesson settings kept in `settings` and keeps them written as they change while remembering.
    void keepSettings(Settings& settings);
    // What the card keeps clear of besides the lamp's circle (ui::placeFrame beside the circle, inside the lamp
    // window): the panel and the open windows, in screen coordinates.
    void placeCardAmong(std::function<Surroundings()> surroundings) { m_surroundings = std::move(surroundings); }

    // engine::SendingListener
    void characterTaken(std::int32_t position, toolkit::Code code) override;

private:
    void buildCard();
    void startLesson();
    void endIntroduction();
    // Places the card; whether it lies over an open window.
    bool placeLabel();
    void updateCard();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TrainingSession& m_session;
    LessonViews m_views;
    toolkit::Timer m_pause;  // from the introduction's end to the lesson's start
    std::optional<int> m_introducing;
    QPointer<QFrame> m_card;
    QLabel* m_label;
    QSpinBox* m_minutes;
    QSpinBox* m_characterWpm;
    QSpinBox* m_effectiveWpm;
    std::function<Surroundings()> m_surroundings;
};

}  // namespace ui
