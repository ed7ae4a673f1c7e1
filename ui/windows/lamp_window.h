// The lamp window: the lamp, the feedback label and the menu. It is the lamp the signal engine draws on.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "engine/large_flash.h"
#include "engine/sending_interfaces.h"
#include "toolkit/qt/click_player.h"
#include "ui/session/lamp_surface.h"

namespace Ui {
class LampWindow;
}
class QLabel;
class QShortcut;

namespace ui {

class CopyStrip;
class LampShape;
class SightPlayer;
class SightView;

class LampWindow : public QMainWindow, public engine::LampOutput, public engine::SendingListener, public LampSurface {
    Q_OBJECT
public:
    explicit LampWindow(QWidget* parent = nullptr);
    ~LampWindow() override;

    // Help > About's text, in the language installed.
    static QString aboutText();

    // The client area: the window's background, and the whole lamp in screen mode.
    QWidget* clientArea() const;
    LampShape* lamp() const;
    QLabel* feedbackLabel() const;

    // The lamp circle at `diameter` pixels, at its place in the top-left corner (centred in full screen), on navy, or
    // on black while the black backdrop is chosen (leaves screen mode).
    void showCircle(int diameter);
    // Screen mode: the circle hidden, the whole client area black until a flash colours it.
    void showScreen();
    // Full screen (F11; Escape or F11 leaves it): the window fills its monitor without its menu bar, the circle
    // centred at its size, or in screen mode the whole screen is the lamp. In the window the circle keeps its place.
    void setFullScreen(bool on);
    // In full screen: the copy strip along the bottom, with the keyboard focus; the lamp takes the area above it (the
    // circle centred there, the lit area of screen mode ending above it). Escape in the strip hides it again, and
    // leaving full screen hides it. Outside full screen this does nothing.
    void showCopyStrip();
    CopyStrip* copyStrip() const;
    // The colour of the client area behind the lamp.
    void setBackdrop(toolkit::Rgb color);
    // Black: the backdrop black, and kept black when a circle size is chosen; off: navy.
    void setBlackBackdrop(bool black);
    void setFeedbackVisible(bool visible);
    // Feedback after the character: the label shows each character once its last flash has ended, instead of as
    // its first flash begins.
    void setFeedbackAfterCharacter(bool after);

    // The lamp drawn in the scene `player` plays (Training > Sight conditions), around the circle; the player is told
    // of the lamp's edges and its circle. With every condition off the window is as without a scene. Screen mode shows
    // no scene.
    void showSight(SightPlayer& player);
    // The scene around the lamp, while a condition is on and the circle shows.
    SightView* sightView() const { return m_sightView; }

    // What a flash lights now: the circle or, in screen mode, the whole client area, clipped to the client area, and
    // how many pixels a degree of vision spans on the window's screen.
    engine::LampView lampView(bool screenMode) const override;

    // Help menu. The supported characters (ui::showSupportedCharacters) are shown from the control panel's too.
    static void showAbout();
    // Getting started (F1): the first-run line goes, and the window is asked for (gettingStartedRequested). The code
    // chart: asked for (codeChartRequested). The program owns both windows and shows them.
    void showGettingStarted();
    void showCodeChart();

    // The first-run line: one line below the circle saying how to begin, for a learner with nothing remembered. It
    // never covers the circle (hidden in screen mode, or where it does not fit below it) and never shows while the
    // lamp is lit. It goes for good when the control panel or Getting started is opened, the lamp lights, or
    // dismissFirstRunLine is called (sending started). Until showFirstRunLine the window has no such line at all.
    static QString firstRunText();
    void showFirstRunLine();
    void dismissFirstRunLine();

    // engine::LampOutput
    void setFeedbackCaption(const toolkit::CodeText& caption) override;
    void setLampBrush(const engine::LampBrush& brush) override;
    void setLampWindowColor(toolkit::Rgb color) override;
    void playClick() override;
    void lampDue(bool lit, std::int64_t at) override;

    // engine::SendingListener
    void characterSent(toolkit::Code code) override;

    // LampSurface
    bool lampFullScreen() const override { return isFullScreen(); }
    QWidget& lampWidget() override { return *this; }
    void watchLamp(QObject& context, std::function<void()> changed) override;

signals:
    // Tools > Control panel.
    void controlPanelRequested();
    // Help > Getting started (F1) and Help > Code chart.
    void gettingStartedRequested();
    void codeChartRequested();
    // The window went full screen, or back.
    void fullScreenChanged(bool on);
    // The lamp's size or place, the client area's size or the window's screen changed: what a flash lights may have.
    void lampViewChanged();

public:
    // What to ask before the program ends (closing this window or File > Quit): a question, or an empty text where
    // nothing would be lost. Quit ends the program; Cancel keeps it running.
    void setQuitQuestion(std::function<QString()> question) { m_quitQuestion = std::move(question); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitClientArea();
    void placeLamp();
    void showFeedbackCaption(const toolkit::CodeText& caption);
    void placeFirstRunLine();
    void showSightLook();

    QSize m_clientSize;
    QPoint m_circlePlace;  // the circle's top-left corner in the window, from the layout
    bool m_shownBefore = false;
    bool m_feedbackAfterCharacter = false;
    bool m_fullScreen = false;     // as last seen in a window state change
    bool m_blackBackdrop = false;  // Black ticked
    std::unique_ptr<Ui::LampWindow> m_ui;
    QShortcut* m_leaveFullScreen;  // Escape, while full screen: leaves the copy strip when it has the focus
    CopyStrip* m_copyStrip;        // below the client area, hidden until asked for in full screen
    toolkit::qt::ClickPlayer m_click;
    QLabel* m_firstRunLine = nullptr;  // a child of the client area while it shows
    bool m_firstRunLineDismissed = false;

    SightPlayer* m_sight = nullptr;
    SightView* m_sightView = nullptr;  // made with the first look that is not plain

    std::function<QString()> m_quitQuestion;
    // The learner answered Quit to the question.
    bool m_quitAgreed = false;
};

}  // namespace ui
