// Flash safety. Light flashing over a large area more than three times a second can provoke seizures in people with
// photosensitive epilepsy, red flashes most of all. A flash is large when it lights more than a quarter of some
// 10-degree field of vision (engine/large_flash.h): screen mode, and circles of 250 pixels and more.
//
// "Limit large flashes to 3 per second" holds the flashes of every engine that draws on the lamp (the memo's,
// instant copy's, the exchange's station) at least engine::kLimitedFlashSpacing apart while they are large, by
// lengthening the gaps before them, counted from the last flash any of them lit; the learner's own key is never held.
// It is one setting, shown alike in the notice and in the Training menu. Until the learner chooses, it is on in full
// screen and off in the window, whose timing stays as it always was. The first time large flashes are sent faster than
// three a second, a notice says why it matters, with the limit ticked and applied, whichever engine sends them;
// whatever the notice shows when the learner closes it is their choice, and the choice then holds everywhere.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "engine/large_flash.h"
#include "engine/signal_engine.h"

class QMessageBox;
class QWidget;

namespace ui {

class LampSurface;

class FlashSafety : public QObject {
    Q_OBJECT
public:
    // Judges the lamp as `surface` shows it; `panel` shows the notice while the lamp is not full screen.
    FlashSafety(LampSurface& surface, QWidget& panel);
    ~FlashSafety() override;

    // `engine` flashes on the lamp: it is held to the limit while the limit applies, and large flashes it sends faster
    // than the limit bring the notice. It is let go when `owner` is destroyed; without one it must outlive this.
    void addEngine(engine::SignalEngine& engine, QObject* owner = nullptr);
    // Screen mode, in which the lamp is judged: the whole lamp window lights. Every engine added draws the lamp so from
    // its next flash, whenever it was started.
    void setScreenMode(bool on);
    bool screenMode() const { return m_screenMode; }

    // The lamp's flashes are large as the lamp window shows it now.
    bool largeFlashes() const;
    // The limit as it stands: the learner's choice; else on while the notice proposes it, and in full screen.
    bool limitOn() const;
    // The limit holds the engine's flashes apart now.
    bool limitApplies() const { return largeFlashes() && limitOn(); }

    // The learner's choice, if made.
    std::optional<bool> choice() const { return m_choice; }
    void setChoice(bool on);

    // The notice is open.
    bool noticeOpen() const { return !m_notice.isNull(); }

    // Applies the limit to the engines after the lamp, full screen or the timing may have changed, and shows the
    // notice when large flashes are being sent faster than the limit allows before the learner has chosen.
    void refresh();

signals:
    // The limit, or whether it is on, may have changed: the status bar and the menu item follow.
    void limitChanged();
    void choiceChanged(bool on);

private:
    class Watch;
    bool sendingFasterThanLimit() const;
    // `engine` took `code`, whose flashes have yet to light: the spacing counts from the last flash any engine lit on
    // the lamp, and when they are the first large flashes faster than the limit, the notice comes now.
    void characterTaken(engine::SignalEngine& engine, toolkit::Code code);
    void showNotice();

    LampSurface& m_surface;
    QWidget& m_panel;
    std::vector<std::unique_ptr<Watch>> m_engines;
    bool m_screenMode = false;
    std::optional<bool> m_choice;
    QPointer<QMessageBox> m_notice;
    // The last view judged and its verdict: the judgement searches the field's places, so it is made once a view.
    mutable std::optional<std::pair<engine::LampView, bool>> m_judged;
};

}  // namespace ui
