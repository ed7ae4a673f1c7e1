/*
 * Connects a generated form to the Transceiver that does the work. The buttons call read(), stop()
 * and start() on it, and it calls back through the TransceiverView methods for the file name and
 * probe text and to show status or a failure. The window keeps no polling state of its own.
 */
#include "ui/windows/transceiver_window.h"

#include "toolkit/qt/accessible.h"
#include "toolkit/qt/colors.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "toolkit/translation.h"
#include "ui/widgets/fonts.h"
#include "ui_transceiver_window.h"

namespace ui {

using toolkit::qt::connectGuarded;

// The receiver is given *this before setupUi() has created the widgets, so it must not call the
// view methods from its own constructor.
TransceiverWindow::TransceiverWindow(toolkit::Scheduler& scheduler, engine::Playback& playback,
                                     engine::PanelView& panel, toolkit::Worker& worker, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::TransceiverWindow>()),
      m_receiver(scheduler, playback, panel, *this, worker) {
    m_ui->setupUi(this);

    // Fonts are set before the labels below are sized, because adjustSize() measures the caption
    // in the current font.
    setFont(ui::sansSerif(11));
    m_ui->receiveBox->setFont(ui::sansSerif(13));
    m_ui->transmitBox->setFont(ui::sansSerif(13));
    toolkit::qt::setBackground(this, toolkit::qt::toQColor(toolkit::colors::buttonFace));
    m_ui->fileNameLabel->adjustSize();  // labels are sized to their captions
    m_ui->probeLabel->adjustSize();
    // The status field is disabled, but its text carries the state: it is drawn black, readable on lime (15:1) and on
    // red (5.3:1), where the disabled grey looked switched off (3.8:1 on lime, 1.3:1 on red).
    QPalette status = m_ui->statusField->palette();
    status.setColor(QPalette::Disabled, QPalette::Text, toolkit::qt::toQColor(toolkit::colors::black));
    m_ui->statusField->setPalette(status);
    setStatus(toolkit::translated("transceiver", transceiver::kWaitingStatus), transceiver::kWaitingColor);

    connectGuarded(m_ui->readButton, &QPushButton::clicked, this, [this] { m_receiver.read(); });
    connectGuarded(m_ui->stopButton, &QPushButton::clicked, this, [this] { m_receiver.stop(); });
    connectGuarded(m_ui->startButton, &QPushButton::clicked, this, [this] { m_receiver.start(); });
    toolkit::qt::closeOnEscape(this);
}

// Defined here, where Ui::TransceiverWindow is a complete type; the header only declares it, and
// unique_ptr could not delete it there. m_receiver is declared after m_ui and so is destroyed
// first, while the widgets it may ask for still exist.
TransceiverWindow::~TransceiverWindow() = default;

// Read from the field at each call, so an edited name counts from the next time it is asked for.
std::string TransceiverWindow::fileNameText() const { return m_ui->fileNameField->text().toStdString(); }

std::string TransceiverWindow::probeText() const { return m_ui->probeField->text().toStdString(); }

void TransceiverWindow::setStatus(const std::string& text, toolkit::Rgb color) {
    m_ui->statusField->setText(QString::fromStdString(text));
    toolkit::qt::setBaseColor(m_ui->statusField, toolkit::qt::toQColor(color));
}

void TransceiverWindow::readFailed(const std::string& message) {
    toolkit::qt::showNotice(QString::fromStdString(toolkit::errorBoxText(message)), this, nullptr);
}

}  // namespace ui
