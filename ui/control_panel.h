// The control panel: the memo to send, Start, Stop and Delete, the timing fields and boxes, the lamp's size and
// colour options, the drill and training menus, and a status bar that says how fast sending is and where it stands.
// It owns the signal engine, which reads its memo and boxes and draws on the lamp window.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "drills/drills.h"
#include "engine/playback.h"
#include "engine/signal_engine.h"
#include "ui/flash_safety.h"

namespace Ui {
class ControlPanel;
}
class QLabel;
class QPlainTextEdit;

namespace ui {

class LampWindow;
class MemoCodes;

class ControlPanel : public QMainWindow,
                     public engine::PanelView,
                     public engine::SendingInputs,
                     public engine::SendingListener {
    Q_OBJECT
public:
    ControlPanel(toolkit::Scheduler& scheduler, LampWindow& lampWindow, QWidget* parent = nullptr);
    ~ControlPanel() override;

    engine::SignalEngine& engine() { return m_engine; }
    const engine::SignalEngine& engine() const { return m_engine; }
    // Start, Stop and the kick, shared with the transceiver.
    engine::Playback& playback() { return m_playback; }
    // The limit on large flashes and its notice.
    FlashSafety& flashSafety() { return m_flashSafety; }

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
    // Replaces the memo's whole text (see replaceMemoText), changing nothing else: what the Random items and the
    // drill builder fill it with.
    void setMemoText(std::u32string_view text);
    // The memo's document is still taking a long text put into it; it is read-only until it has, while memoText()
    // already gives the whole text.
    bool memoFilling() const;

    // The timing Start would set from the fields now (the engine's own while sending), or nothing with the problem in
    // words when a field does not convert or the timing is beyond the 32-bit range (engine::timingFor).
    struct Timing {
        std::int32_t unit = 0;
        std::uint32_t interval = 0;
        bool longIsFourShort = false;
    };
    std::optional<Timing> timing(QString* problem = nullptr) const;
    // Training: hide the memo's text from Start to Stop.
    void hideTextToggled(bool checked);

    // The status bar's two parts: where sending stands, and the speed of the current settings.
    QString sendingStatus() const;
    QString speedStatus() const;

    // engine::SendingInputs and engine::PanelView
    std::int32_t memoLength() const override;
    toolkit::Code memoCode(std::int32_t index) const override;
    const toolkit::CodeText& memoText() const override;
    bool memoHasCapitals() const override;
    bool longIsFourShort() const override;
    bool clickSoundOn() const override;
    void replaceMemoText(std::size_t from, toolkit::CodeText tail) override;
    void lowercaseMemo() override;
    std::string speedText() const override;
    std::string spaceText() const override;
    void setTimingFieldsLocked(bool locked) override;
    void setStartEnabled(bool enabled) override;
    void setLoopChecked(bool checked) override;
    void timingApplied() override;

    // engine::SendingListener
    void characterTaken(std::int32_t position, toolkit::Code code) override;

    // Puts the panel against the right edge and the top of the work area, its height stretched to the work area's
    // and both capped by the largest size.
    void alignToWorkArea();

    // The largest size of the laid-out panel, frame included; the status bar comes below it.
    static constexpr int kMaxWidth = 550;
    static constexpr int kMaxHeight = 420;

signals:
    // File > Transceiver.
    void transceiverRequested();
    // Random > Custom drill...
    void customDrillRequested();
    // File > Check copy.
    void copyCheckRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void connectKeys();
    void updateSpeedStatus();
    void setSendingStatus(const QString& text);
    void updateTextCover();
    QMargins frameMargins() const;

    std::unique_ptr<Ui::ControlPanel> m_ui;
    std::unique_ptr<ui::MemoCodes> m_memoCodes;  // the memo's text as codes, kept from the document's changes
    LampWindow& m_lampWindow;
    engine::SignalEngine m_engine;
    engine::Playback m_playback;
    FlashSafety m_flashSafety;
    QLabel* m_sendingStatus;
    QLabel* m_speedStatus;
    QLabel* m_textCover;            // lies over the memo's text while it is hidden
    bool m_sendingSession = false;  // from Start (or a kick) to Stop
    QMargins m_alignedFrame;        // the window frame the last alignment allowed for
};

}  // namespace ui
