// Flash safety. Light flashing over a large area more than three times a second can provoke seizures in people with
// photosensitive epilepsy, red flashes most of all. The lamp's flashes are large in screen mode and whenever the lamp
// window is full screen.
//
// "Limit large flashes to 3 per second" holds the engine's flashes at least engine::kLimitedFlashSpacing apart while
// they are large, by lengthening the gaps before them. Until the learner chooses, the limit is on in full screen and
// off in the window's Screen mode, whose timing stays as it always was; a choice (in the notice or the Training menu)
// then holds for both. The first time large flashes are sent faster than the limit allows, a notice says why it
// matters and offers the limit.
#pragma once

#include <QObject>
#include <optional>

#include "engine/signal_engine.h"

class LampWindow;
class QWidget;

class FlashSafety : public QObject {
    Q_OBJECT
public:
    // `panel` shows the notice while the lamp window is not full screen.
    FlashSafety(engine::SignalEngine& engine, LampWindow& lampWindow, QWidget& panel);

    // The lamp flashes over a large area: screen mode, or the lamp window full screen.
    bool largeFlashes() const;
    // The limit as it stands for the lamp window's present view: the learner's choice, else on in full screen only.
    bool limitOn() const;
    // The limit holds the engine's flashes apart now.
    bool limitApplies() const { return largeFlashes() && limitOn(); }

    // The learner's choice, if made.
    std::optional<bool> choice() const { return m_choice; }
    void setChoice(bool on);

    // The notice has been shown (this run, or ever when settings are remembered).
    bool noticeShown() const { return m_noticeShown; }
    void setNoticeShown(bool shown);

    // Applies the limit to the engine after screen mode, full screen or the timing may have changed, and shows the
    // notice when large flashes are being sent faster than the limit allows for the first time.
    void refresh();

signals:
    // The limit, or whether it is on, may have changed: the status bar and the menu item follow.
    void limitChanged();
    void choiceChanged(bool on);
    void noticeShownChanged(bool shown);

private:
    bool sendingFasterThanLimit() const;
    void showNotice();

    engine::SignalEngine& m_engine;
    LampWindow& m_lampWindow;
    QWidget& m_panel;
    std::optional<bool> m_choice;
    bool m_noticeShown = false;
};
