// The lamp window: the lamp, the feedback label and the menu, and the home of the signal engine, whose host it is.
#pragma once

#include <QMainWindow>
#include <memory>

#include "engine/signal_engine.h"
#include "toolkit/qt/click_player.h"

namespace Ui {
class TForm1;
}
class LampShape;
class QLabel;
class TForm2;

class TForm1 : public QMainWindow, public engine::EngineHost {
    Q_OBJECT
public:
    explicit TForm1(toolkit::Scheduler& scheduler, QWidget* parent = nullptr);
    ~TForm1() override;

    // The control panel whose memo and boxes the engine reads.
    void setControlPanel(TForm2* panel) { m_panel = panel; }

    // The client area: the window's background, and the whole lamp in screen mode.
    QWidget* clientArea() const;

    engine::SignalEngine engine;
    LampShape* Shape1;
    QLabel* Label1;

    static const QString supportedCharactersText;
    static const QString aboutText;

    // Handlers.
    void FormCreate();
    void Input1Click();
    void SupportedCharacters1Click();
    void omBlinkora1Click();

    // engine::EngineHost
    toolkit::CodeText memoText() const override;
    bool longIsFourShort() const override;
    bool clickSoundOn() const override;
    void setFeedbackCaption(const toolkit::CodeText& caption) override;
    void setLampBrush(const engine::LampBrush& brush) override;
    void setLampWindowColor(toolkit::Rgb color) override;
    void playClick() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitClientArea();

    QSize m_clientSize;
    bool m_shownBefore = false;
    std::unique_ptr<Ui::TForm1> m_ui;
    TForm2* m_panel = nullptr;
    toolkit::qt::ClickPlayer m_click;
};
