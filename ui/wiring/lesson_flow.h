// Training > Next lesson, as one step: stop, introduce the lesson's new characters on the lamp (their patterns shown
// large beside the lamp while each is sent a few times), fill the memo with the lesson's groups hidden until Stop or
// a check, and start, with the copy check window ready for the copy.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "engine/sending_interfaces.h"
#include "toolkit/timer.h"
#include "ui/session/window_placement.h"

namespace ui {

class ControlPanel;
class CopyCheckWindow;
class DrillBuilderWindow;
class LampWindow;
class TrainingSession;

class LessonFlow : public QObject, public engine::SendingListener {
    Q_OBJECT
public:
    // Each new character is sent this many times, and the lesson starts this long after the last one.
    static constexpr int kIntroductionRepeats = 3;
    static constexpr std::uint32_t kPauseBeforeLesson = 2000;

    // Listens to the session's engine, which must send nothing once the flow is destroyed.
    LessonFlow(toolkit::Scheduler& scheduler, TrainingSession& session, ControlPanel& panel, LampWindow& lampWindow,
               DrillBuilderWindow& drillBuilder, CopyCheckWindow& copyCheck);
    ~LessonFlow() override;

    // The lesson Next lesson takes: the next one once the current lesson is passed, else the current one again,
    // else the drill builder's.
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
    ControlPanel& m_panel;
    LampWindow& m_lampWindow;
    DrillBuilderWindow& m_drillBuilder;
    CopyCheckWindow& m_copyCheck;
    toolkit::Timer m_pause;  // from the introduction's end to the lesson's start
    std::optional<int> m_introducing;
    QPointer<QLabel> m_label;
    std::function<Surroundings()> m_surroundings;
};

}  // namespace ui
