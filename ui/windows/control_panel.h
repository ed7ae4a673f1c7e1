// The control panel: the memo to send, Start, Stop and Delete, the timing fields and boxes, the lamp's size and
// colour options, the drill and training menus, and a status bar that says how fast sending is and where it stands.
// It is a view: the engine reads its memo and boxes (engine::SendingInputs), Start, Stop and the kick work its
// controls (engine::PanelView), and what the learner asks for leaves it as a signal, which ui::Program connects.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "drills/drills.h"
#include "engine/playback.h"
#include "engine/sending_interfaces.h"
#include "trainer/blind_cover.h"

namespace Ui {
class ControlPanel;
}
class QAction;
class QLabel;
class QPlainTextEdit;

namespace ui {

class MemoCodes;
class StatusBarText;
class TextCover;

class ControlPanel : public QMainWindow, public engine::PanelView, public engine::SendingInputs {
    Q_OBJECT
public:
    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    QPlainTextEdit* memo() const;
    // Replaces the memo's whole text (see replaceMemoText), changing nothing else: what the Random items, the drill
    // builder and a lesson fill it with. Undo brings back the text it replaced.
    void setMemoText(std::u32string_view text);
    // Undo (Ctrl+Z): the memo's own undo of typing while it has one, then the texts that Delete, a Random item, a
    // drill or a lesson replaced, newest first, one step each. A text the transceiver loads clears these steps.
    void undoMemo();
    // The memo's document is still taking a long text put into it; it is read-only until it has, while memoText()
    // already gives the whole text.
    bool memoFilling() const;

    // What the status bar shows: where sending stands, and the speed of the current settings.
    void setSendingStatus(const QString& text);
    void setSpeedStatus(const QString& text);
    QString sendingStatus() const;
    QString speedStatus() const;
    // A sending session (from Start or a kick until Stop): the memo's text is covered while it lasts, when asked.
    void setSending(bool sending);
    // A lesson's text is covered from now, whatever Hide text says, until the lamp has halted at its end
    // (lessonHalted), Stop, or the learner asks for it (the cover's "Show the text" or Training > Show the lesson's
    // text): a check of the copy part-way uncovers nothing (trainer::BlindCover).
    void coverLesson();
    void lessonHalted();
    void showLessonText();
    // Another source took the lamp: the stop that follows leaves a lesson covered.
    void lampTaken();
    // Check copy (Ctrl+K), Next lesson (Ctrl+L), Instant copy (Ctrl+I), Progress (Ctrl+P), Speed in words per minute
    // (Ctrl+M) and Sending practice (Ctrl+T): their keys work from the program's other windows too, which add these
    // actions.
    QList<QAction*> programWideActions() const;
    // A speed in words per minute is in force in place of Speed and Space (`summary`, "18 WPM, 10 WPM effective"), or
    // none (empty): the two fields show which holds.
    void showWpmSetting(const QString& summary);
    // The Training menu's items show the lamp window's full screen and the flash limit as they stand.
    void showFullScreen(bool on);
    void showFlashLimit(bool on);

    // engine::SendingInputs and engine::PanelView
    std::int32_t memoLength() const override;
    toolkit::Code memoCode(std::int32_t index) const override;
    std::int32_t memoContentEnd() const override;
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

    // Puts the panel against the right edge and the top of the work area, its height stretched to the work area's
    // and both capped by the largest size.
    void alignToWorkArea();
    // Where alignToWorkArea puts the panel's frame, title bar included, in screen coordinates.
    QRect alignedFrame() const;
    // The first showing places the panel before its window is made, so the window manager is asked for the frame's
    // place with the window itself and puts the frame there, however late it tells the program the frame's size.
    void setVisible(bool visible) override;

    // The largest size of the laid-out panel, frame included; the status bar comes below it.
    static constexpr int kMaxWidth = 550;
    static constexpr int kMaxHeight = 420;

signals:
    // Start (the button or Ctrl+Return while it is enabled) and Stop (the button or Escape).
    void startRequested();
    void stopRequested();
    void loopToggled(bool on);
    void slowToggled(bool on);
    // Speed, Space or "Long = 4 x short" changed.
    void timingFieldsChanged();
    // The learner typed into Speed or Space, or changed Slow: they hold again over a speed in words per minute.
    void timingFieldsEdited();
    void blackToggled(bool on);
    void feedbackToggled(bool on);
    // Size: a circle of `diameter` pixels (Micro 10 to XL 2000), or Screen.
    void circleSizeChosen(int diameter);
    void screenChosen();
    // Color: White, Yellow, Red, Green.
    void colorChosen(toolkit::Rgb color);
    // Training: Feedback after the character, Full screen, Limit large flashes to 3 per second.
    void feedbackAfterToggled(bool on);
    void fullScreenToggled(bool on);
    void flashLimitChosen(bool on);
    // File > Transceiver.
    void transceiverRequested();
    // Random > Custom drill...
    void customDrillRequested();
    // File > Check copy.
    void copyCheckRequested();
    // File > Quit (Ctrl+Q).
    void quitRequested();
    // Help > Getting started (F1), Code chart.
    void gettingStartedRequested();
    void codeChartRequested();
    // Training > Next lesson, Instant copy, Speed in words per minute, Standard rhythm.
    void nextLessonRequested();
    void instantCopyRequested();
    void wpmRequested();
    void progressRequested();
    void sendingPracticeRequested();
    // Training > Sight conditions.
    void sightConditionsRequested();
    void standardRhythmToggled(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void connectKeys();
    void updateTextCover();
    // Keeps `replaced`, the memo's whole text before something put another in its place, as undo's next step; a
    // text too large to copy at a keystroke (a loaded file) ends the steps instead.
    void keepForUndo(const toolkit::CodeText& replaced);
    QMargins frameMargins() const;
    // Aligns again once the window manager's frame is known and is not the one the last alignment allowed for.
    void alignOnceFramed();

    std::unique_ptr<Ui::ControlPanel> m_ui;
    std::unique_ptr<MemoCodes> m_memoCodes;  // the memo's text as codes, kept from the document's changes
    StatusBarText* m_status;
    TextCover* m_textCover;                          // lies over the memo's text while it is hidden
    bool m_sending = false;                          // from Start (or a kick) to Stop
    QMargins m_alignedFrame;                         // the window frame the last alignment allowed for
    std::vector<toolkit::CodeText> m_replacedTexts;  // the texts undo brings back (keepForUndo), newest last

    // A lesson's text, covered until the halt, Stop or the learner asks; Training > Show the lesson's text.
    trainer::BlindCover m_lessonCover;
    QAction* m_showLessonAction;
};

}  // namespace ui
