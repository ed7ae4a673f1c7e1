/*
 * Turns the control panel's buttons, boxes and menu items into settings and actions. Handlers
 * write straight into the lamp window's engine and widgets, or start and stop playback, which in
 * turn reads the memo and timing fields through the PanelView functions. The memo's text is
 * converted on the way: Qt's single line separators on screen, CR LF pairs in the codes. The lamp
 * window is held by reference and must outlive the panel.
 */
#include "ui/lumo2_c.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>

#include "toolkit/qt/colors.h"
#include "toolkit/qt/guard.h"
#include "ui/fonts.h"
#include "ui/lamp_shape.h"
#include "ui/lumo2.h"
#include "ui_lumo2_c.h"

using toolkit::qt::connectGuarded;
using toolkit::qt::namedColor;

// Playback receives this panel as its view before m_ui and the widget pointers are set, so nothing
// may read the view until the constructor's body has bound them.
TForm2::TForm2(TForm1& lampWindow, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      playback(lampWindow.engine, *this),
      m_ui(std::make_unique<Ui::TForm2>()),
      m_lamp(lampWindow) {
    m_ui->setupUi(this);
    Memo1 = m_ui->Memo1;
    Button1 = m_ui->Button1;
    CheckBox1 = m_ui->CheckBox1;
    CheckBox2 = m_ui->CheckBox2;
    CheckBox3 = m_ui->CheckBox3;
    CheckBox4 = m_ui->CheckBox4;
    CheckBox5 = m_ui->CheckBox5;
    CheckBox6 = m_ui->CheckBox6;
    Edit1 = m_ui->Edit1;
    Edit2 = m_ui->Edit2;

    Memo1->setPlainText(QStringLiteral(" \n"));  // a space and a line break (uic would trim it from the layout)
    setMaximumSize(kMaxWidth, kMaxHeight);
    setFont(ui::sansSerif(11));
    m_ui->Label1->setFont(ui::sansSerif(12));
    // Labels are sized to their captions; the option boxes keep their laid-out widths with a compact indicator.
    m_ui->Label1->adjustSize();
    m_ui->Label2->adjustSize();
    setStyleSheet(
        QStringLiteral("QCheckBox, QRadioButton { spacing: 3px; }"
                       "QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; }"));
    // A caption wider than its laid-out box (the system font is wider than the one the layout was made for) widens
    // the box rather than being cut off.
    for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
        // Push buttons are abstract buttons too, but they keep the size the layout gave them.
        if (qobject_cast<QPushButton*>(option)) continue;
        // The larger width wins: a box laid out 90 wide whose caption needs 104 becomes 104, while
        // one that needs 80 stays at 90.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
    toolkit::qt::setBackground(m_ui->clientArea, namedColor("clGray"));
    toolkit::qt::setBaseColor(Memo1, namedColor("clActiveCaption"));
    toolkit::qt::setTextColor(Memo1, namedColor("clWhite"));

    // Connected after setupUi(), so the checked states that come from the layout run no handler.
    // The starting slowFactor therefore comes from FormCreate() below.
    connectHandlers();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] {
            // A hidden panel is left alone, as showEvent() aligns it when it next appears.
            if (isVisible()) alignToWorkArea();
        });
    }
    toolkit::guarded([this] { FormCreate(); });
}

TForm2::~TForm2() = default;

void TForm2::connectHandlers() {
    connectGuarded(m_ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectGuarded(m_ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectGuarded(m_ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The boxes use toggled, not clicked, so a change made by the program runs the handler as well
    // as one made by the user.
    connectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connectGuarded(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connectGuarded(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connectGuarded(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });

    // A radio option's handler runs only when the option becomes checked.
    using Handler = void (TForm2::*)();
    const std::pair<QRadioButton*, Handler> options[] = {
        {m_ui->RadioButton5, &TForm2::RadioButton5Click},   {m_ui->RadioButton11, &TForm2::RadioButton11Click},
        {m_ui->RadioButton12, &TForm2::RadioButton12Click}, {m_ui->RadioButton3, &TForm2::RadioButton3Click},
        {m_ui->RadioButton1, &TForm2::RadioButton1Click},   {m_ui->RadioButton2, &TForm2::RadioButton2Click},
        {m_ui->RadioButton6, &TForm2::RadioButton6Click},   {m_ui->RadioButton4, &TForm2::RadioButton4Click},
        {m_ui->RadioButton7, &TForm2::RadioButton7Click},   {m_ui->RadioButton8, &TForm2::RadioButton8Click},
        {m_ui->RadioButton9, &TForm2::RadioButton9Click},   {m_ui->RadioButton10, &TForm2::RadioButton10Click},
    };
    for (const auto& [option, handler] : options) {
        // Choosing another option in a group emits toggled twice, once for the option left and
        // once for the one taken; the test drops the first. The handler is captured with an
        // initializer because C++17 does not let a lambda capture a structured binding by its
        // plain name.
        connectGuarded(option, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked) (this->*handler)();
        });
    }
    const std::pair<QAction*, Handler> items[] = {
        {m_ui->Random1, &TForm2::Random1Click},
        {m_ui->AZ1, &TForm2::AZ1Click},
        {m_ui->N51, &TForm2::N51Click},
        {m_ui->N5blocks191, &TForm2::N5blocks191Click},
        {m_ui->N1, &TForm2::N1Click},
        {m_ui->Mix1, &TForm2::Mix1Click},
        {m_ui->CharAZNumbers1, &TForm2::CharAZNumbers1Click},
    };
    for (const auto& [item, handler] : items) {
        connectGuarded(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }
}

// The same value CheckBox2Click() sets for a ticked box.
void TForm2::FormCreate() { playback.slowFactor = 20; }

void TForm2::reset() { m_lamp.engine.resetSequence(); }

bool TForm2::longIsFourShort() const { return CheckBox5->isChecked(); }

bool TForm2::clickSoundOn() const { return CheckBox6->isChecked(); }

void TForm2::Button1Click() { playback.start(); }

void TForm2::Button2Click() { playback.stop(); }

void TForm2::Button3Click() { Memo1->clear(); }

void TForm2::CheckBox1Click() { m_lamp.engine.loopOn = CheckBox1->isChecked(); }

void TForm2::CheckBox2Click() { playback.slowFactor = CheckBox2->isChecked() ? 20 : 10; }

// The background has several writers: this box, the size options and the engine through
// setLampWindowColor(). The latest call decides the colour.
void TForm2::CheckBox3Click() {
    toolkit::qt::setBackground(m_lamp.clientArea(), namedColor(CheckBox3->isChecked() ? "clBlack" : "clNavy"));
}

void TForm2::CheckBox4Click() {
    m_lamp.Label1->adjustSize();  // sized to the caption it got while hidden
    m_lamp.Label1->setVisible(CheckBox4->isChecked());
}

// Undoes what RadioButton4Click() sets up: the background returns to navy, screen mode ends and
// the lamp shape is visible again, now as wide and as high as the diameter.
void TForm2::circleSizeClick(int diameter) {
    toolkit::qt::setBackground(m_lamp.clientArea(), namedColor("clNavy"));
    m_lamp.engine.screenMode = false;
    m_lamp.Shape1->resize(diameter, diameter);
    m_lamp.Shape1->setVisible(true);
}

// In screen mode the whole client area serves as the lamp, so the shape is hidden and the
// background starts out black.
void TForm2::RadioButton4Click() {
    toolkit::qt::setBackground(m_lamp.clientArea(), namedColor("clBlack"));
    m_lamp.Shape1->setVisible(false);
    m_lamp.engine.screenMode = true;
}

// Only stores the name for the engine; nothing is repainted here.
void TForm2::colorClick(const char* colorName) { m_lamp.engine.lampColorName = colorName; }

// Does nothing until setTransceiverWindow() has supplied a window.
void TForm2::Random1Click() {
    if (!m_transceiver) return;
    m_transceiver->show();
    m_transceiver->raise();
}

void TForm2::drillClick(drills::Drill kind) {
    Memo1->clear();
    setMemoText(drills::drillText(kind));
}

toolkit::CodeText TForm2::memoText() const {
    // The document keeps its line breaks as paragraph and line separators; the engine sees CR LF. The raw text keeps
    // a no-break space as typed, where the plain text would turn it into a space.
    const std::u32string unicode = Memo1->document()->toRawText().toStdU32String();
    toolkit::CodeText codes;
    // Each line break takes two codes instead of one, so a sixteenth is added: 1600 characters
    // reserve room for 1700 codes, enough for 100 breaks without growing again.
    codes.reserve(unicode.size() + unicode.size() / 16);
    for (char32_t c : unicode) {
        // Whichever separator it is, a break becomes one CR LF pair: A, B, break, C are four
        // characters and give five codes. Positions in the codes thus run ahead of document
        // positions by one for each break before them.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == U'\n') {
            codes.push_back(toolkit::kCarriageReturn);
            codes.push_back(toolkit::kLineFeed);
        } else {
            codes.push_back(toolkit::codeFromUnicode(c));
        }
    }
    return codes;
}

void TForm2::setMemoText(const toolkit::CodeText& text) {
    QString plain = QString::fromStdU32String(toolkit::unicodeFromCodes(text));
    // Pairs are replaced before lone CRs; the other way round, each CR LF would turn into two line
    // breaks. A lone CR or LF given here reads back from memoText() as CR LF, so such a text comes
    // back longer than it was set.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo1->setPlainText(plain);
}

std::string TForm2::speedText() const { return Edit1->text().toStdString(); }

std::string TForm2::spaceText() const { return Edit2->text().toStdString(); }

// Read-only rather than disabled, so the values can still be selected and copied while locked; the
// background colour shows the state.
void TForm2::setTimingFieldsLocked(bool locked) {
    for (QLineEdit* field : {Edit1, Edit2}) {
        field->setReadOnly(locked);
        toolkit::qt::setBaseColor(field, namedColor(locked ? "clInactiveCaption" : "clWhite"));
    }
}

void TForm2::setStartEnabled(bool enabled) { Button1->setEnabled(enabled); }

// A real change emits toggled, which runs CheckBox1Click() and so updates the engine's loopOn.
// Setting the state the box already has emits nothing.
void TForm2::setLoopChecked(bool checked) { CheckBox1->setChecked(checked); }

void TForm2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs at each showing, so a panel that was moved returns to its place when it is hidden and
    // shown again.
    alignToWorkArea();
}

void TForm2::alignToWorkArea() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // What the window frame adds on each side, needed because setGeometry() takes the area inside
    // the frame while the alignment concerns the outside.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    // The caps apply to the outer size, frame included.
    const int outerWidth = std::min(width() + frame.left() + frame.right(), kMaxWidth);
    const int outerHeight = std::min(area.height(), kMaxHeight);
    // QRect::right() is the last pixel inside, hence the + 1. On a work area 1920 wide starting at
    // 0, a panel 500 wide with frame sides of 8 has an outer width of 516: its inside starts at
    // 1919 + 1 - 516 + 8 = 1412 and is 516 - 16 = 500 wide, so the frame ends exactly at the edge.
    setGeometry(area.right() + 1 - outerWidth + frame.left(), area.top() + frame.top(),
                outerWidth - frame.left() - frame.right(), outerHeight - frame.top() - frame.bottom());
}
