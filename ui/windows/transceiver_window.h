// The transceiver window: polls a text file into the control panel's memo and keeps sending going as it grows.
// Escape closes it; polling goes on.
#pragma once

#include <QWidget>
#include <memory>

#include "transceiver/transceiver.h"

namespace Ui {
class TransceiverWindow;
}

namespace ui {

class TransceiverWindow : public QWidget, public transceiver::TransceiverView {
    Q_OBJECT
public:
    // Polls into `panel`'s memo and kicks `playback`.
    TransceiverWindow(toolkit::Scheduler& scheduler, engine::Playback& playback, engine::PanelView& panel,
                      toolkit::Worker& worker = toolkit::inlineWorker(), QWidget* parent = nullptr);
    ~TransceiverWindow() override;

    // The poll and kick logic behind the buttons.
    transceiver::Transceiver& receiver() { return m_receiver; }

    // transceiver::TransceiverView
    std::string fileNameText() const override;
    std::string probeText() const override;
    void setStatus(const std::string& text, toolkit::Rgb color) override;
    // A box over this window that holds up nothing: Stop, the other windows and closing the lamp window still work.
    void readFailed(const std::string& message) override;

private:
    std::unique_ptr<Ui::TransceiverWindow> m_ui;
    transceiver::Transceiver m_receiver;
};

}  // namespace ui
