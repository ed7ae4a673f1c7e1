// The control panel: the memo to send, Start, Stop and Delete, the timing fields and boxes, the lamp's size and
// colour options and the drill menu. It owns the signal engine, which reads its memo and boxes and draws on the lamp
// window.
#pragma once

#include <QMainWindow>
#include <memory>

#include "drills/drills.h"
#include "engine/playback.h"
#include "engine/signal_engine.h"

namespace Ui {
class ControlPanel;
}
class LampWindow;
class QPlainTextEdit;
namespace ui {
class MemoCodes;
}

class ControlPanel : public QMainWindow, public engine::PanelView, public engine::SendingInputs {
    Q_OBJECT
public:
    ControlPanel(toolkit::Scheduler& scheduler, LampWindow& lampWindow, QWidget* parent = nullptr);
    ~ControlPanel() override;

    engine::SignalEngine& engine() { return m_engine; }
    const engine::SignalEngine& engine() const { return m_engine; }
    // Start, Stop and the kick, shared with the transceiver.
    engine::Playback& playback() { return m_playback; }

    QPlainTextEdit* memo() const;

    // Handlers.
    void startClicked();
    void stopClicked();
    void deleteClicked();
    void loopToggled(bool checked);
    void slowToggled(bool checked);
    void blackToggled(bool checked);
    void feedbackToggled(bool checked);
    // Size: a circle of `diameter` pixels (Micro 10 to XL 2000), or Screen.
    void circleSizeChosen(int diameter);
    void screenChosen();
    // Color: White, Yellow, Red, Green.
    void colorChosen(toolkit::Rgb color);
    // Random: fills the memo with a drill text; sending goes on where it was.
    void drillChosen(drills::Drill kind);

    // engine::SendingInputs and engine::PanelView
    std::int32_t memoLength() const override;
    toolkit::Code memoCode(std::int32_t index) const override;
    const toolkit::CodeText& memoText() const override;
    bool memoHasCapitals() const override;
    bool longIsFourShort() const override;
    bool clickSoundOn() const override;
    void setMemoText(const toolkit::CodeText& text) override;
    std::string speedText() const override;
    std::string spaceText() const override;
    void setTimingFieldsLocked(bool locked) override;
    void setStartEnabled(bool enabled) override;
    void setLoopChecked(bool checked) override;

    // Puts the panel against the right edge and the top of the work area, its height stretched to the work area's
    // and both capped by the largest size.
    void alignToWorkArea();

    static constexpr int kMaxWidth = 550;
    static constexpr int kMaxHeight = 420;

signals:
    // File > Transceiver.
    void transceiverRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectHandlers();

    std::unique_ptr<Ui::ControlPanel> m_ui;
    std::unique_ptr<ui::MemoCodes> m_memoCodes;  // the memo's text as codes, kept from the document's changes
    LampWindow& m_lampWindow;
    engine::SignalEngine m_engine;
    engine::Playback m_playback;
};
