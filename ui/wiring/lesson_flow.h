// Training > Next lesson, as one step: stop, introduce the lesson's new characters on the lamp (their patterns shown
// large beside the lamp while each is sent a few times), fill the memo with the lesson's groups hidden until the lamp
// has sent them all or Stop, and start, with the copy check window ready for the copy.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/sending_interfaces.h"
#include "toolkit/timer.h"
#include "ui/session/window_placement.h"

namespace ui {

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
    // The drill builder: the memo filled with `lesson` (no weak characters); false when it could not fill it (the
    // builder shows why).
    std::function<bool(int lesson)> fillWithLesson;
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
    // The introduction's text on the lamp window while it is shown.
    QLabel* introductionLabel() const { return m_label; }
    // What the card keeps clear of besides the lamp's circle (ui::placeFrame beside the circle, inside the lamp
    // window): the panel and the open windows, in screen coordinates.
    void placeCardAmong(std::function<Surroundings()> surroundings) { m_surroundings = std::move(surroundings); }

    // engine::SendingListener
    void characterTaken(std::int32_t position, toolkit::Code code) override;

private:
    void startLesson();
    void endIntroduction();
    // Places the card; whether it lies over an open window.
    bool placeLabel();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TrainingSession& m_session;
    LessonViews m_views;
    toolkit::Timer m_pause;  // from the introduction's end to the lesson's start
    std::optional<int> m_introducing;
    QPointer<QLabel> m_label;
    std::function<Surroundings()> m_surroundings;
};

}  // namespace ui
