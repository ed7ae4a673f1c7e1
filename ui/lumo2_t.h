// The transceiver window: polls a text file into the control panel's memo and keeps sending going as it grows.
#pragma once

#include <QWidget>
#include <memory>

#include "transceiver/transceiver.h"

namespace Ui {
class TForm3;
}
class TForm2;
class QLineEdit;

class TForm3 : public QWidget, public transceiver::TransceiverView {
    Q_OBJECT
public:
    TForm3(toolkit::Scheduler& scheduler, TForm2& controlPanel, QWidget* parent = nullptr);
    ~TForm3() override;

    // Handlers.
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // transceiver::TransceiverView
    std::string fileNameText() const override;
    std::string probeText() const override;
    void setStatus(const std::string& text, const std::string& colorName) override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;

private:
    std::unique_ptr<Ui::TForm3> m_ui;

public:
    // The poll and kick timers Timer1 and Timer2, and the logic behind the buttons.
    transceiver::Transceiver logic;
};
