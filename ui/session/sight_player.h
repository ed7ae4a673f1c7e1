// The sight conditions as the session plays them: the scene the lamp window draws the lamp in, read on the session's
// clock. It is told of the lamp's edges (as the lamp window draws them) and of the lamp's circle, and says when the
// look changes. Its frame timer runs only while a condition that moves is on and wakes only when the look changes; with
// every condition off it has no timer and the look is the plain lamp.
//
// It only changes what is seen: it never lights or darkens the lamp, which stays the lamp channel's alone.
#pragma once

#include <QObject>

#include "engine/sight_scene.h"
#include "toolkit/timer.h"

namespace ui {

class SightPlayer : public QObject {
    Q_OBJECT
public:
    explicit SightPlayer(toolkit::Scheduler& scheduler, QObject* parent = nullptr);

    void setConditions(const engine::SightConditions& conditions);
    const engine::SightConditions& conditions() const { return m_scene.conditions(); }
    // The circle the lamp is drawn in, and the screen: the apparent lamp's size, and whether it is large, follow.
    void setLampView(const engine::LampView& view);
    // The lamp lit in `color`, or dark, from now on the session's clock.
    void setLamp(bool lit, toolkit::Rgb color);
    // Sending begins: the scene's time counts from now, so the same seed shows the same scene to the same flashes
    // however long the program had run before.
    void startClock();

    const engine::SightLook& look() const { return m_look; }
    // The frame timer is waiting for the next change of the look.
    bool frameTimerArmed() const { return m_frame.armed(); }

signals:
    // The look is another than before.
    void lookChanged();
    // Other conditions were set.
    void conditionsChanged();

private:
    void show();

    toolkit::Scheduler& m_scheduler;
    engine::SightScene m_scene;
    engine::LampView m_view;
    engine::LampState m_lamp;
    toolkit::Millis m_origin = 0;  // the session's time the scene's counts from
    engine::SightLook m_look;
    toolkit::Timer m_frame;
};

}  // namespace ui
