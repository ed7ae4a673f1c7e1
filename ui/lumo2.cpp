/*
 * Shows the lamp window and answers the signal engine that lives in it. The engine reads the memo
 * and the option boxes through this window, which passes each question on to the control panel,
 * and it paints its results here: the lamp's brush, the feedback caption, the background and the
 * click. Until setControlPanel() is called the memo reads as empty and both boxes as off.
 */
#include "ui/lumo2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "toolkit/qt/colors.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/fonts.h"
#include "ui/lamp_shape.h"
#include "ui/lumo2_c.h"
#include "ui_lumo2.h"

using toolkit::qt::connectGuarded;
using toolkit::qt::namedColor;

const QString TForm1::supportedCharactersText = QStringLiteral(
    "Supported characters :\r\n"
    "\r\n"
    "a b c d e f g h i j k l m n o p q r s t u v x y z \u00e6 \u00f8 \u00e5 \u00fc \u00e4 \u00f6 \u00f1\r\n"
    "1 2 3 4 5 6 7 8 9 0 \r\n"
    " +  (end of transmission)\r\n"
    "= (break)   ,  . ? $ ( ) : - _ @ / \" \u00b4 ");

const QString TForm1::aboutText =
    QStringLiteral("Blinkora V 2.3 - a signal lamp Morse trainer by the Blinkora developers");

// The engine takes this window as its host before m_ui, Shape1 and Label1 are set, so its
// constructor must not call the host functions that use them.
TForm1::TForm1(toolkit::Scheduler& scheduler, QWidget* parent)
    : QMainWindow(parent), engine(scheduler, *this), m_ui(std::make_unique<Ui::TForm1>()) {
    m_ui->setupUi(this);
    Shape1 = m_ui->Shape1;
    Label1 = m_ui->Label1;

    m_clientSize = size();  // the layout gives the client area's size; the menu bar comes on top of it
    fitClientArea();
    setFont(ui::sansSerif(11));
    toolkit::qt::setBackground(clientArea(), namedColor("clNavy"));
    toolkit::qt::setTextColor(clientArea(), namedColor("clWindow"));
    Label1->setFont(ui::sansSerif(35));
    toolkit::qt::setBackground(Label1, namedColor("clNavy"));
    toolkit::qt::setTextColor(Label1, namedColor("clWindow"));
    // Sized after the font is set, since a label's fitting size depends on its font.
    Label1->adjustSize();

    connectGuarded(m_ui->Input1, &QAction::triggered, this, [this] { Input1Click(); });
    connectGuarded(m_ui->SupportedCharacters1, &QAction::triggered, this, [this] { SupportedCharacters1Click(); });
    connectGuarded(m_ui->omBlinkora1, &QAction::triggered, this, [this] { omBlinkora1Click(); });
    // Runs last, when the widgets are bound and coloured, so that a call from the engine back to
    // its host finds them ready.
    toolkit::guarded([this] { FormCreate(); });
}

// Defined here because Ui::TForm1 is complete only in this source file, and unique_ptr needs the
// complete type to delete it.
TForm1::~TForm1() = default;

QWidget* TForm1::clientArea() const { return m_ui->clientArea; }

void TForm1::FormCreate() { engine.formCreate(); }

void TForm1::Input1Click() {
    if (!m_panel) return;
    m_panel->show();
    m_panel->raise();
}

void TForm1::SupportedCharacters1Click() {
    // A copy, since replace() changes the string it is called on and the constant keeps its CR LF
    // breaks.
    QString text = supportedCharactersText;
    toolkit::qt::ShowMessage(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TForm1::omBlinkora1Click() { toolkit::qt::ShowMessage(aboutText); }

toolkit::CodeText TForm1::memoText() const { return m_panel ? m_panel->memoText() : toolkit::CodeText(); }

bool TForm1::longIsFourShort() const { return m_panel && m_panel->longIsFourShort(); }

bool TForm1::clickSoundOn() const { return m_panel && m_panel->clickSoundOn(); }

void TForm1::setFeedbackCaption(const toolkit::CodeText& caption) {
    Label1->setText(QString::fromStdU32String(toolkit::unicodeFromCodes(caption)));
    if (Label1->isVisible()) Label1->adjustSize();  // a hidden label is sized when Feedback shows it
}

void TForm1::setLampBrush(const engine::LampBrush& brush) { Shape1->setLampBrush(brush); }

void TForm1::setLampWindowColor(toolkit::Rgb color) {
    toolkit::qt::setBackground(clientArea(), toolkit::qt::toQColor(color));
}

void TForm1::playClick() { m_click.play(); }

// Grows the window by whatever the client area lacks. With a laid-out size of 800 x 600 and a menu
// bar 22 high, the client area gets 800 x 578, so the height becomes 600 + 600 - 578 = 622. The
// layout is activated first, or the client area's size would be out of date.
void TForm1::fitClientArea() {
    layout()->activate();
    resize(size() + m_clientSize - clientArea()->size());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The menu bar's height is final only once it is polished for the first showing; later the size is the user's.
    if (!m_shownBefore) fitClientArea();
    m_shownBefore = true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The lamp window is the main window: closing it ends the program.
    event->accept();
    // Needed because another window, such as the control panel, may still be open and would keep
    // the event loop running.
    QCoreApplication::quit();
}
