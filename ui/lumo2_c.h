// The control panel: the memo to send, Start, Stop and Delete, the timing fields and boxes, the lamp's size and
// colour options and the drill menu. It reaches the engine of the lamp window directly.
#pragma once

#include <QMainWindow>
#include <memory>

#include "drills/drills.h"
#include "engine/playback.h"

namespace Ui {
class TForm2;
}
class TForm1;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TForm2 : public QMainWindow, public engine::PanelView {
    Q_OBJECT
public:
    explicit TForm2(TForm1& lampWindow, QWidget* parent = nullptr);
    ~TForm2() override;

    // Playback: Start, Stop and the kick; holds slowFactor.
    engine::Playback playback;

    // Performs the sequencer's reset, step for step.
    void reset();

    bool longIsFourShort() const;
    bool clickSoundOn() const;

    // Handlers.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    // Size: the seven circles (10, 32, 100, 250, 500, 1000, 2000 pixels) and Screen.
    void RadioButton5Click() { circleSizeClick(10); }
    void RadioButton11Click() { circleSizeClick(32); }
    void RadioButton12Click() { circleSizeClick(100); }
    void RadioButton3Click() { circleSizeClick(250); }
    void RadioButton1Click() { circleSizeClick(500); }
    void RadioButton2Click() { circleSizeClick(1000); }
    void RadioButton6Click() { circleSizeClick(2000); }
    void RadioButton4Click();
    // Color: White, Yellow, Red, Green.
    void RadioButton7Click() { colorClick("clWhite"); }
    void RadioButton8Click() { colorClick("clYellow"); }
    void RadioButton9Click() { colorClick("clRed"); }
    void RadioButton10Click() { colorClick("clLime"); }
    // File: Transceiver.
    void Random1Click();
    // Random: fill the memo with a drill text; sending goes on where it was.
    void AZ1Click() { drillClick(drills::Drill::CharAZ); }
    void N51Click() { drillClick(drills::Drill::CharAToAring); }
    void N5blocks191Click() { drillClick(drills::Drill::Numbers); }
    void N1Click() { drillClick(drills::Drill::MixOfAll); }
    void Mix1Click() { drillClick(drills::Drill::MixOfAllNordic); }
    void CharAZNumbers1Click() { drillClick(drills::Drill::CharAZNumbers); }

    // The transceiver window the File menu opens.
    void setTransceiverWindow(QWidget* window) { m_transceiver = window; }

    // engine::PanelView
    toolkit::CodeText memoText() const override;
    void setMemoText(const toolkit::CodeText& text) override;
    std::string speedText() const override;
    std::string spaceText() const override;
    void setTimingFieldsLocked(bool locked) override;
    void setStartEnabled(bool enabled) override;
    void setLoopChecked(bool checked) override;

    // Puts the panel against the right edge and the top of the work area, its height stretched to the work area's
    // and both capped by the largest size.
    void alignToWorkArea();

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QLineEdit* Edit1;
    QLineEdit* Edit2;

    static constexpr int kMaxWidth = 550;
    static constexpr int kMaxHeight = 420;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectHandlers();
    void circleSizeClick(int diameter);
    void colorClick(const char* colorName);
    void drillClick(drills::Drill kind);

    std::unique_ptr<Ui::TForm2> m_ui;
    TForm1& m_lamp;
    QWidget* m_transceiver = nullptr;
};
