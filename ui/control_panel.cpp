/*
 * Drives sending from a window: button, box and menu signals become calls on the playback, the
 * signal engine or the lamp window, while the memo, fields and boxes are read back through the
 * panel's overrides. The memo's text lives in its document, and MemoCodes keeps the same text as
 * codes for the reading side. The constructor fixes the order: widgets first, then the codes, then
 * the start text and looks, and the handlers after these. Placement stands apart: showing the
 * panel or a change of the work area moves it to the right edge.
 */
#include "ui/control_panel.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>

#include "toolkit/qt/colors.h"
#include "toolkit/qt/guard.h"
#include "ui/fonts.h"
#include "ui/lamp_window.h"
#include "ui/memo_codes.h"
#include "ui_control_panel.h"

using toolkit::qt::connectGuarded;
using toolkit::qt::toQColor;
namespace colors = toolkit::colors;

// The engine and the playback take the panel by reference before setupUi has created its widgets,
// so neither may read the memo or the fields while it is being constructed.
ControlPanel::ControlPanel(toolkit::Scheduler& scheduler, LampWindow& lampWindow, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::ControlPanel>()),
      m_lampWindow(lampWindow),
      m_engine(scheduler, *this, lampWindow),
      m_playback(m_engine, *this) {
    m_ui->setupUi(this);
    // Needs the document that setupUi creates, and stands before the first setPlainText so that
    // this text too arrives as a document change.
    m_memoCodes = std::make_unique<ui::MemoCodes>(*memo()->document());

    memo()->setPlainText(QStringLiteral(" \n"));  // a space and a line break (uic would trim it from the layout)
    // Qt counts this limit without the window frame; alignToWorkArea applies the same numbers with
    // the frame included.
    setMaximumSize(kMaxWidth, kMaxHeight);
    setFont(ui::sansSerif(11));
    m_ui->speedLabel->setFont(ui::sansSerif(12));
    // Labels are sized to their captions; the option boxes keep their laid-out widths with a compact indicator.
    m_ui->speedLabel->adjustSize();
    m_ui->spaceLabel->adjustSize();
    // Set before the loop below measures the options, because the spacing and the indicator's
    // width are part of their size hints.
    setStyleSheet(
        QStringLiteral("QCheckBox, QRadioButton { spacing: 3px; }"
                       "QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; }"));
    // A caption wider than its laid-out box (the system font is wider than the one the layout was made for) widens
    // the box rather than being cut off.
    for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
        // Push buttons are QAbstractButtons too, but keep their laid-out size.
        if (qobject_cast<QPushButton*>(option)) continue;
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
    toolkit::qt::setBackground(m_ui->clientArea, toQColor(colors::gray));
    toolkit::qt::setBaseColor(memo(), toQColor(colors::activeCaption));
    toolkit::qt::setTextColor(memo(), toQColor(colors::white));

    // Connected after the widgets have their first values, so options checked by the layout run no
    // handler here.
    connectHandlers();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] {
            // A hidden panel can wait: showEvent aligns it when it appears.
            if (isVisible()) alignToWorkArea();
        });
    }
}

// Defined here, where Ui::ControlPanel is a complete type, as its unique_ptr needs for deletion.
ControlPanel::~ControlPanel() = default;

QPlainTextEdit* ControlPanel::memo() const { return m_ui->memo; }

void ControlPanel::connectHandlers() {
    connectGuarded(m_ui->startButton, &QPushButton::clicked, this, [this] { startClicked(); });
    connectGuarded(m_ui->stopButton, &QPushButton::clicked, this, [this] { stopClicked(); });
    connectGuarded(m_ui->deleteButton, &QPushButton::clicked, this, [this] { deleteClicked(); });
    connectGuarded(m_ui->loopBox, &QCheckBox::toggled, this, [this](bool checked) { loopToggled(checked); });
    connectGuarded(m_ui->slowBox, &QCheckBox::toggled, this, [this](bool checked) { slowToggled(checked); });
    connectGuarded(m_ui->blackBox, &QCheckBox::toggled, this, [this](bool checked) { blackToggled(checked); });
    connectGuarded(m_ui->feedbackBox, &QCheckBox::toggled, this, [this](bool checked) { feedbackToggled(checked); });

    // A radio option's handler runs only when the option becomes checked; re-clicking the checked one runs nothing.
    auto onChosen = [this](QRadioButton* option, auto handler) {
        connectGuarded(option, &QRadioButton::toggled, this, [handler](bool checked) {
            if (checked) handler();
        });
    };
    const std::pair<QRadioButton*, int> circles[] = {
        {m_ui->microOption, 10},        {m_ui->small1Option, 32},   {m_ui->small2Option, 100},
        {m_ui->medium1Option, 250},     {m_ui->medium2Option, 500}, {m_ui->largeOption, 1000},
        {m_ui->extraLargeOption, 2000},
    };
    for (const auto& [option, diameter] : circles) {
        // The init capture copies the diameter: C++17 lambdas cannot capture a structured binding
        // by name, and the table is gone by the time the signal comes.
        onChosen(option, [this, diameter = diameter] { circleSizeChosen(diameter); });
    }
    onChosen(m_ui->screenOption, [this] { screenChosen(); });
    const std::pair<QRadioButton*, toolkit::Rgb> lampColors[] = {
        {m_ui->whiteOption, colors::white},
        {m_ui->yellowOption, colors::yellow},
        {m_ui->redOption, colors::red},
        {m_ui->greenOption, colors::lime},
    };
    for (const auto& [option, color] : lampColors) {
        onChosen(option, [this, color = color] { colorChosen(color); });
    }

    connect(m_ui->transceiverAction, &QAction::triggered, this, &ControlPanel::transceiverRequested);
    const std::pair<QAction*, drills::Drill> drillItems[] = {
        {m_ui->charAZAction, drills::Drill::CharAZ},
        {m_ui->charAToAringAction, drills::Drill::CharAToAring},
        {m_ui->numbersAction, drills::Drill::Numbers},
        {m_ui->mixOfAllAction, drills::Drill::MixOfAll},
        {m_ui->mixOfAllNordicAction, drills::Drill::MixOfAllNordic},
        {m_ui->charAZNumbersAction, drills::Drill::CharAZNumbers},
    };
    for (const auto& [item, kind] : drillItems) {
        connectGuarded(item, &QAction::triggered, this, [this, kind = kind] { drillChosen(kind); });
    }
}

// Read from the box at each call, so a tick counts from the next time it is asked for and needs no
// handler.
bool ControlPanel::longIsFourShort() const { return m_ui->longIsFourShortBox->isChecked(); }

bool ControlPanel::clickSoundOn() const { return m_ui->clickSoundBox->isChecked(); }

void ControlPanel::startClicked() { m_playback.start(); }

void ControlPanel::stopClicked() { m_playback.stop(); }

void ControlPanel::deleteClicked() { memo()->clear(); }

void ControlPanel::loopToggled(bool checked) { m_engine.setLoop(checked); }

void ControlPanel::slowToggled(bool checked) { m_playback.setSlow(checked); }

void ControlPanel::blackToggled(bool checked) { m_lampWindow.setBackdrop(checked ? colors::black : colors::navy); }

void ControlPanel::feedbackToggled(bool checked) { m_lampWindow.setFeedbackVisible(checked); }

void ControlPanel::circleSizeChosen(int diameter) {
    // Screen mode ends before the circle is shown, and screenChosen turns it on after the lamp
    // window has switched, so the engine is out of screen mode while the window changes view.
    m_engine.setScreenMode(false);
    m_lampWindow.showCircle(diameter);
}

void ControlPanel::screenChosen() {
    m_lampWindow.showScreen();
    m_engine.setScreenMode(true);
}

void ControlPanel::colorChosen(toolkit::Rgb color) { m_engine.setLampColor(color); }

void ControlPanel::drillChosen(drills::Drill kind) {
    memo()->clear();
    setMemoText(drills::drillText(kind));
}

std::int32_t ControlPanel::memoLength() const { return static_cast<std::int32_t>(m_memoCodes->codes().size()); }

// The index is not checked: it must lie from 0 to memoLength() - 1, and a negative one would turn
// into a huge position.
toolkit::Code ControlPanel::memoCode(std::int32_t index) const {
    return m_memoCodes->codes()[static_cast<std::size_t>(index)];
}

// The codes follow the document's changes (ui/memo_codes.h holds the mapping of its characters), so a read costs
// nothing while the text stands still.
const toolkit::CodeText& ControlPanel::memoText() const { return m_memoCodes->codes(); }

bool ControlPanel::memoHasCapitals() const { return m_memoCodes->hasCapitals(); }

void ControlPanel::setMemoText(const toolkit::CodeText& text) {
    // Converted a piece at a time, so a long text needs no second copy of itself before the memo takes it. A CR LF
    // pair, a lone CR and a lone LF each become one line break, '\n'.
    constexpr std::size_t kPiece = 1 << 16;
    QString plain;
    // An estimate of one UTF-16 unit per code: CR LF pairs need fewer, characters above U+FFFF
    // need two, and the string grows by itself if it must.
    plain.reserve(static_cast<qsizetype>(text.size()));
    std::u32string piece;
    // No step here, as the inner loop advances i; each round takes up to 65536 characters.
    for (std::size_t i = 0; i < text.size();) {
        piece.clear();
        for (; i < text.size() && piece.size() < kPiece; ++i) {
            char32_t c = toolkit::unicodeFromCode(text[i]);
            if (c == U'\r') {
                c = U'\n';
                // Looks ahead in the whole text, not in the piece, so a pair at a piece's end
                // still gives one break. For example, CR LF CR b becomes two line breaks and b.
                if (i + 1 < text.size() && toolkit::unicodeFromCode(text[i + 1]) == U'\n') ++i;
            }
            piece.push_back(c);
        }
        plain += QString::fromStdU32String(piece);
    }
    memo()->setPlainText(plain);
}

std::string ControlPanel::speedText() const { return m_ui->speedField->text().toStdString(); }

std::string ControlPanel::spaceText() const { return m_ui->spaceField->text().toStdString(); }

// Read-only rather than disabled, so the values in use can still be selected and copied; the base
// colour shows the lock.
void ControlPanel::setTimingFieldsLocked(bool locked) {
    for (QLineEdit* field : {m_ui->speedField, m_ui->spaceField}) {
        field->setReadOnly(locked);
        toolkit::qt::setBaseColor(field, toQColor(locked ? colors::inactiveCaption : colors::white));
    }
}

void ControlPanel::setStartEnabled(bool enabled) { m_ui->startButton->setEnabled(enabled); }

// A change of the box emits toggled, so the engine's loop setting follows through loopToggled;
// setting the state it already has emits nothing.
void ControlPanel::setLoopChecked(bool checked) { m_ui->loopBox->setChecked(checked); }

// Runs at every show, so a place the panel was dragged to is lost once it is hidden and shown
// again.
void ControlPanel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    alignToWorkArea();
}

void ControlPanel::alignToWorkArea() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame's thickness on each side, as the distance between the outer and the client
    // rectangle.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const int outerWidth = std::min(width() + frame.left() + frame.right(), kMaxWidth);
    const int outerHeight = std::min(area.height(), kMaxHeight);
    // setGeometry places the client area, so the frame is taken off again. With a work area of
    // 1920 by 1040 at 0,0, a frame of 8 left, right and below and 31 above, and a client width of
    // 534, the outer size is 550 by 420; the client area starts at 1919 + 1 - 550 + 8 = 1378, 31
    // and measures 534 by 381. The + 1 is there because QRect::right() is the last pixel inside.
    setGeometry(area.right() + 1 - outerWidth + frame.left(), area.top() + frame.top(),
                outerWidth - frame.left() - frame.right(), outerHeight - frame.top() - frame.bottom());
}
