/*
 * Connects the transceiver window's widgets to the logic that does the work. Button clicks go
 * straight to the logic, which asks back through the TransceiverView functions for the file name
 * and the probe text and reports its state through setStatus().
 */
#include "ui/lumo2_t.h"

#include "toolkit/qt/colors.h"
#include "toolkit/qt/guard.h"
#include "ui/fonts.h"
#include "ui/lumo2_c.h"
#include "ui_lumo2_t.h"

using toolkit::qt::connectGuarded;

// The control panel is passed twice, once for its playback and once as the view of the memo. The
// logic is declared last in the class, so it is destroyed first, while the widgets in m_ui still
// exist.
TForm3::TForm3(toolkit::Scheduler& scheduler, TForm2& controlPanel, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::TForm3>()),
      logic(scheduler, controlPanel.playback, controlPanel, *this) {
    m_ui->setupUi(this);
    Edit1 = m_ui->Edit1;
    Edit2 = m_ui->Edit2;
    Edit3 = m_ui->Edit3;

    setFont(ui::sansSerif(11));
    m_ui->GroupBox1->setFont(ui::sansSerif(13));
    m_ui->GroupBox2->setFont(ui::sansSerif(13));
    toolkit::qt::setBackground(this, toolkit::qt::namedColor("clBtnFace"));
    m_ui->Label1->adjustSize();  // labels are sized to their captions
    m_ui->Label2->adjustSize();
    // The status field is disabled; its text stays readable on lime and red, in the system's grey text colour.
    QPalette status = Edit3->palette();
    // Only the disabled group's text colour changes; the other states keep theirs.
    status.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    Edit3->setPalette(status);
    // Shows the waiting state from the start; Edit3 must be bound by now.
    setStatus(transceiver::kWaitingStatus, transceiver::kWaitingColor);

    connectGuarded(m_ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectGuarded(m_ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectGuarded(m_ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() { logic.Button1Click(); }

void TForm3::Button2Click() { logic.Button2Click(); }

void TForm3::Button3Click() { logic.Button3Click(); }

// Read from the field at each call, so an edited name counts from the next call on.
std::string TForm3::fileNameText() const { return Edit1->text().toStdString(); }

std::string TForm3::probeText() const { return Edit2->text().toStdString(); }

// The text is taken as UTF-8, which is what QString::fromStdString() expects.
void TForm3::setStatus(const std::string& text, const std::string& colorName) {
    Edit3->setText(QString::fromStdString(text));
    toolkit::qt::setBaseColor(Edit3, toolkit::qt::namedColor(colorName));
}
