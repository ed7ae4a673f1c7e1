#include "ui/windows/control_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>
#include <vector>

#include "engine/sending_status.h"
#include "toolkit/convert.h"
#include "toolkit/errors.h"
#include "toolkit/qt/colors.h"
#include "toolkit/qt/guard.h"
#include "ui/session/window_placement.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/memo_codes.h"
#include "ui/widgets/status_bar_text.h"
#include "ui/widgets/supported_characters.h"
#include "ui/widgets/text_cover.h"
#include "ui_control_panel.h"

namespace ui {

using toolkit::qt::connectGuarded;
using toolkit::qt::toQColor;
namespace colors = toolkit::colors;

ControlPanel::ControlPanel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ui(std::make_unique<Ui::ControlPanel>()) {
    m_ui->setupUi(this);
    m_memoCodes = std::make_unique<ui::MemoCodes>(*m_ui->memo);
    m_memoCodes->setViewPasteListener([this](const toolkit::CodeText& replaced) { keepForUndo(replaced); });

    memo()->setPlainText(QStringLiteral(" \n"));  // a space and a line break (uic would trim it from the layout)
    setMaximumSize(kMaxWidth, kMaxHeight);
    setFont(ui::sansSerif(11));
    m_ui->speedLabel->setFont(ui::sansSerif(12));
    // Labels are sized to their captions; the option boxes keep their laid-out widths with a compact indicator.
    m_ui->speedLabel->adjustSize();
    m_ui->spaceLabel->adjustSize();
    // The speed's caption sits between its field and the pause's: a longer word (German's "Tempo") takes a smaller
    // size rather than touching the next field.
    constexpr int kCaptionGap = 4;
    const int speedRoom = m_ui->spaceField->x() - kCaptionGap - m_ui->speedLabel->x();
    for (int pixels = 11; m_ui->speedLabel->width() > speedRoom && pixels >= 9; --pixels) {
        m_ui->speedLabel->setFont(ui::sansSerif(pixels));
        m_ui->speedLabel->adjustSize();
    }
    setStyleSheet(
        QStringLiteral("QCheckBox, QRadioButton { spacing: 3px; }"
                       "QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; }"));
    // A caption wider than its laid-out box (the system font is wider than the one the layout was made for) widens
    // the box rather than being cut off.
    for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(option)) continue;
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
    toolkit::qt::setBackground(m_ui->clientArea, toQColor(colors::gray));
    toolkit::qt::setBaseColor(memo(), toQColor(colors::activeCaption));
    toolkit::qt::setTextColor(memo(), toQColor(colors::white));

    // The status bar, below the laid-out client area: where sending stands, and the speed.
    m_status = new StatusBarText;
    m_status->setSendingStatus(QString::fromStdString(engine::idleStatus()));
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(false);
    setMaximumSize(kMaxWidth, kMaxHeight + statusBar()->sizeHint().height());
    // The controls keep their laid-out places, so the panel never shrinks past the last of them: every button,
    // option and field stays in view however small the window manager is asked to make it.
    QRect controls;
    for (const QWidget* control : m_ui->clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls |= control->geometry();
    }
    const int margin = controls.left() > 0 ? controls.left() : 0;
    setMinimumSize(std::min(controls.right() + 1 + margin, kMaxWidth),
                   menuBar()->sizeHint().height() + controls.bottom() + 1 + margin + statusBar()->sizeHint().height());

    // The cover that hides the memo's text while sending; typing still reaches the memo.
    m_textCover = new TextCover(*memo(), tr("Text hidden while sending: press Stop to show it"),
                                toQColor(colors::activeCaption), toQColor(colors::white));
    m_textCover->setObjectName(QStringLiteral("textCover"));
    m_textCover->setAccessibleDescription(tr("Covers the memo's text while it is hidden"));
    memo()->installEventFilter(this);
    // A lesson's text shows when the learner asks for it: the cover's link, or the Training menu's item.
    m_showLessonAction = new QAction(tr("Sho&w the lesson's text"), this);
    m_showLessonAction->setObjectName(QStringLiteral("showLessonTextAction"));
    m_showLessonAction->setEnabled(false);
    m_ui->trainingMenu->insertAction(m_ui->feedbackAfterAction, m_showLessonAction);  // after Hide text
    connect(m_showLessonAction, &QAction::triggered, this, &ControlPanel::showLessonText);
    auto* sightAction = new QAction(tr("Sight con&ditions…"), this);
    sightAction->setObjectName(QStringLiteral("sightConditionsAction"));
    sightAction->setToolTip(tr("Distance, haze, scintillation, swell, daylight and other lights around the lamp"));
    m_ui->trainingMenu->insertAction(m_ui->fullScreenAction, sightAction);  // with the lamp's own items
    connect(sightAction, &QAction::triggered, this, &ControlPanel::sightConditionsRequested);
    connect(m_textCover, &QLabel::linkActivated, this, &ControlPanel::showLessonText);

    connectHandlers();
    connectKeys();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] {
            if (isVisible()) alignToWorkArea();
        });
    }
}

ControlPanel::~ControlPanel() = default;

QPlainTextEdit* ControlPanel::memo() const { return m_ui->memo; }

void ControlPanel::connectKeys() {
    // Ctrl+Return starts and Escape stops while the panel has focus, as the buttons do.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* start = new QShortcut(keys, this);
        connectGuarded(start, &QShortcut::activated, this, [this] {
            if (m_ui->startButton->isEnabled()) emit startRequested();
        });
    }
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, this, &ControlPanel::stopRequested);
    // Undo from anywhere in the panel; in the memo its own key press comes first (eventFilter).
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connectGuarded(undo, &QShortcut::activated, this, [this] { undoMemo(); });
}

void ControlPanel::connectHandlers() {
    // Each request leaves as a signal; ui::Program connects it through the guard that reports an error.
    connect(m_ui->startButton, &QPushButton::clicked, this, &ControlPanel::startRequested);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &ControlPanel::stopRequested);
    connectGuarded(m_ui->deleteButton, &QPushButton::clicked, this, [this] { setMemoText({}); });
    connect(m_ui->loopBox, &QCheckBox::toggled, this, &ControlPanel::loopToggled);
    connect(m_ui->slowBox, &QCheckBox::toggled, this, &ControlPanel::slowToggled);
    connect(m_ui->blackBox, &QCheckBox::toggled, this, &ControlPanel::blackToggled);
    connect(m_ui->feedbackBox, &QCheckBox::toggled, this, &ControlPanel::feedbackToggled);

    // A radio option's handler runs only when the option becomes checked; re-clicking the checked one runs nothing.
    auto onChosen = [this](QRadioButton* option, auto handler) {
        connect(option, &QRadioButton::toggled, this, [handler](bool checked) {
            if (checked) handler();
        });
    };
    const std::pair<QRadioButton*, int> circles[] = {
        {m_ui->microOption, 10},        {m_ui->small1Option, 32},   {m_ui->small2Option, 100},
        {m_ui->medium1Option, 250},     {m_ui->medium2Option, 500}, {m_ui->largeOption, 1000},
        {m_ui->extraLargeOption, 2000},
    };
    for (const auto& [option, diameter] : circles) {
        onChosen(option, [this, diameter = diameter] { emit circleSizeChosen(diameter); });
    }
    onChosen(m_ui->screenOption, [this] { emit screenChosen(); });
    const std::pair<QRadioButton*, toolkit::Rgb> lampColors[] = {
        {m_ui->whiteOption, colors::white},
        {m_ui->yellowOption, colors::yellow},
        {m_ui->redOption, colors::red},
        {m_ui->greenOption, colors::lime},
    };
    for (const auto& [option, color] : lampColors) {
        onChosen(option, [this, color = color] { emit colorChosen(color); });
    }

    connect(m_ui->transceiverAction, &QAction::triggered, this, &ControlPanel::transceiverRequested);
    connect(m_ui->checkCopyAction, &QAction::triggered, this, &ControlPanel::copyCheckRequested);
    // File > Quit (Ctrl+Q), last in the menu.
    m_ui->fileMenu->addSeparator();
    QAction* quitAction = m_ui->fileMenu->addAction(tr("&Quit"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, &ControlPanel::quitRequested);
    connect(m_ui->gettingStartedAction, &QAction::triggered, this, &ControlPanel::gettingStartedRequested);
    connect(m_ui->codeChartAction, &QAction::triggered, this, &ControlPanel::codeChartRequested);
    connect(m_ui->nextLessonAction, &QAction::triggered, this, &ControlPanel::nextLessonRequested);
    connect(m_ui->instantCopyAction, &QAction::triggered, this, &ControlPanel::instantCopyRequested);
    connect(m_ui->wpmAction, &QAction::triggered, this, &ControlPanel::wpmRequested);
    connect(m_ui->progressAction, &QAction::triggered, this, &ControlPanel::progressRequested);
    connect(m_ui->sendingPracticeAction, &QAction::triggered, this, &ControlPanel::sendingPracticeRequested);
    connect(m_ui->standardRhythmAction, &QAction::toggled, this, &ControlPanel::standardRhythmToggled);
    connect(m_ui->customDrillAction, &QAction::triggered, this, &ControlPanel::customDrillRequested);
    connectGuarded(m_ui->hideTextAction, &QAction::toggled, this, [this] { updateTextCover(); });
    connect(m_ui->feedbackAfterAction, &QAction::toggled, this, &ControlPanel::feedbackAfterToggled);
    connectGuarded(m_ui->supportedCharactersAction, &QAction::triggered, this, [] { showSupportedCharacters(); });
    connect(m_ui->fullScreenAction, &QAction::triggered, this, &ControlPanel::fullScreenToggled);
    connect(m_ui->flashLimitAction, &QAction::triggered, this, &ControlPanel::flashLimitChosen);

    // The speed in the status bar follows every setting it depends on (Slow through slowToggled).
    connect(m_ui->speedField, &QLineEdit::textChanged, this, &ControlPanel::timingFieldsChanged);
    connect(m_ui->spaceField, &QLineEdit::textChanged, this, &ControlPanel::timingFieldsChanged);
    connect(m_ui->speedField, &QLineEdit::textEdited, this, &ControlPanel::timingFieldsEdited);
    connect(m_ui->spaceField, &QLineEdit::textEdited, this, &ControlPanel::timingFieldsEdited);
    connect(m_ui->slowBox, &QCheckBox::clicked, this, &ControlPanel::timingFieldsEdited);
    connect(m_ui->longIsFourShortBox, &QCheckBox::toggled, this, &ControlPanel::timingFieldsChanged);
    const std::pair<QAction*, drills::Drill> drillItems[] = {
        {m_ui->charAZAction, drills::Drill::CharAZ},
        {m_ui->charAToAringAction, drills::Drill::CharAToAring},
        {m_ui->numbersAction, drills::Drill::Numbers},
        {m_ui->mixOfAllAction, drills::Drill::MixOfAll},
        {m_ui->mixOfAllNordicAction, drills::Drill::MixOfAllNordic},
        {m_ui->charAZNumbersAction, drills::Drill::CharAZNumbers},
    };
    for (const auto& [item, kind] : drillItems) {
        connectGuarded(item, &QAction::triggered, this, [this, kind = kind] { setMemoText(drills::drillText(kind)); });
    }
}

bool ControlPanel::longIsFourShort() const { return m_ui->longIsFourShortBox->isChecked(); }

bool ControlPanel::clickSoundOn() const { return m_ui->clickSoundBox->isChecked(); }

std::int32_t ControlPanel::memoLength() const { return static_cast<std::int32_t>(m_memoCodes->codes().size()); }

toolkit::Code ControlPanel::memoCode(std::int32_t index) const {
    return m_memoCodes->codes()[static_cast<std::size_t>(index)];
}

std::int32_t ControlPanel::memoContentEnd() const { return static_cast<std::int32_t>(m_memoCodes->contentEnd()); }

// The codes follow the document's changes (ui/memo_codes.h holds the mapping of its characters), so a read costs
// nothing while the text stands still.
const toolkit::CodeText& ControlPanel::memoText() const { return m_memoCodes->codes(); }

bool ControlPanel::memoHasCapitals() const { return m_memoCodes->hasCapitals(); }

void ControlPanel::replaceMemoText(std::size_t from, toolkit::CodeText tail) {
    m_replacedTexts.clear();  // a loaded text: what came before it is not brought back over it
    m_memoCodes->replaceFrom(from, std::move(tail));
}

void ControlPanel::lowercaseMemo() { m_memoCodes->lowercase(); }

void ControlPanel::setMemoText(std::u32string_view text) {
    if (const toolkit::CodeText& before = m_memoCodes->codes(); before != text) keepForUndo(before);
    m_memoCodes->replaceFrom(0, toolkit::CodeText(text));
}

void ControlPanel::keepForUndo(const toolkit::CodeText& replaced) {
    // Undo keeps a bounded number of steps, and none of a text too large to copy at a keystroke (a loaded file).
    constexpr std::size_t kMaxSteps = 20;
    constexpr std::size_t kMaxKeptCodes = 1'000'000;
    if (replaced.size() > kMaxKeptCodes) {
        m_replacedTexts.clear();
        return;
    }
    if (m_replacedTexts.size() == kMaxSteps) m_replacedTexts.erase(m_replacedTexts.begin());
    m_replacedTexts.push_back(replaced);
}

void ControlPanel::undoMemo() {
    if (memo()->document()->isUndoAvailable()) {
        memo()->undo();
    } else if (!m_replacedTexts.empty()) {
        toolkit::CodeText text = std::move(m_replacedTexts.back());
        m_replacedTexts.pop_back();
        m_memoCodes->replaceFrom(0, std::move(text));
    }
}

bool ControlPanel::memoFilling() const { return m_memoCodes->filling(); }

std::string ControlPanel::speedText() const { return m_ui->speedField->text().toStdString(); }

std::string ControlPanel::spaceText() const { return m_ui->spaceField->text().toStdString(); }

void ControlPanel::setTimingFieldsLocked(bool locked) {
    for (QLineEdit* field : {m_ui->speedField, m_ui->spaceField}) {
        field->setReadOnly(locked);
        toolkit::qt::setBaseColor(field, toQColor(locked ? colors::inactiveCaption : colors::white));
    }
}

void ControlPanel::setStartEnabled(bool enabled) { m_ui->startButton->setEnabled(enabled); }

void ControlPanel::setSending(bool sending) {
    m_sending = sending;
    if (!sending) m_lessonCover.note(trainer::CoverEvent::SendingStopped);
    updateTextCover();
}

void ControlPanel::showWpmSetting(const QString& summary) {
    // The fields' own text stays, greyed, so that typing into them goes back to what they say.
    for (QLineEdit* field : {m_ui->speedField, m_ui->spaceField}) {
        const QColor text = QApplication::palette(field).color(QPalette::Text);
        toolkit::qt::setTextColor(field, summary.isEmpty() ? text : QColor(0x6e, 0x77, 0x81));
        field->setToolTip(summary.isEmpty()
                              ? QString()
                              : tr("%1 in force (Training > Speed in words per minute); type here to use Speed and "
                                   "Space again")
                                    .arg(summary));
    }
}

void ControlPanel::showFullScreen(bool on) { m_ui->fullScreenAction->setChecked(on); }

void ControlPanel::showFlashLimit(bool on) { m_ui->flashLimitAction->setChecked(on); }

void ControlPanel::setSendingStatus(const QString& text) { m_status->setSendingStatus(text); }

void ControlPanel::setSpeedStatus(const QString& text) { m_status->setSpeedStatus(text); }

QString ControlPanel::sendingStatus() const { return m_status->sendingStatus(); }

QString ControlPanel::speedStatus() const { return m_status->speedStatus(); }

void ControlPanel::coverLesson() {
    m_lessonCover.note(trainer::CoverEvent::LessonStarted);
    updateTextCover();
}

void ControlPanel::lessonHalted() {
    m_lessonCover.note(trainer::CoverEvent::LampHalted);
    updateTextCover();
}

void ControlPanel::lampTaken() { m_lessonCover.note(trainer::CoverEvent::LampTaken); }

void ControlPanel::showLessonText() {
    m_lessonCover.note(trainer::CoverEvent::TextAsked);
    updateTextCover();
}

QList<QAction*> ControlPanel::programWideActions() const {
    return {m_ui->checkCopyAction, m_ui->nextLessonAction, m_ui->instantCopyAction,
            m_ui->progressAction,  m_ui->wpmAction,        m_ui->sendingPracticeAction};
}

void ControlPanel::updateTextCover() {
    const bool lesson = m_lessonCover.covered();
    m_textCover->setText(
        lesson
            ? QStringLiteral("%1<br><a href=\"show\" style=\"color: %2;\">%3</a>")
                  .arg(tr("The lesson stays hidden until the lamp has sent it all or you press Stop").toHtmlEscaped(),
                       toQColor(colors::white).name(), tr("Show the text").toHtmlEscaped())
            : tr("Text hidden while sending: press Stop to show it"));
    m_textCover->setCovering(lesson || (m_sending && m_ui->hideTextAction->isChecked()));
    m_showLessonAction->setEnabled(lesson);
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        alignOnceFramed();
    } else if (watched == memo() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo)) {
            undoMemo();
            return true;
        }
        // Tab is typed into the memo like any character; Ctrl+Tab and Ctrl+Shift+Tab leave it.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
            focusNextPrevChild(forward);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ControlPanel::setLoopChecked(bool checked) { m_ui->loopBox->setChecked(checked); }

void ControlPanel::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) alignToWorkArea();
    QMainWindow::setVisible(visible);
}

void ControlPanel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window manager's frame is known only once the window is exposed; the panel aligns again then.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    alignToWorkArea();
}

void ControlPanel::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager adds its frame only after the window is shown: align again once the frame is known.
    alignOnceFramed();
}

void ControlPanel::alignOnceFramed() {
    // A frame not yet known says nothing: the window manager may tell it later, or never; the frame expected from the
    // program's other windows stands until then.
    const QMargins frame = frameMarginsOf(*this);
    if (isVisible() && !frame.isNull() && frame != m_alignedFrame) alignToWorkArea();
}

QRect ControlPanel::alignedFrame() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrameOf(*this);
    return panelPlace(area, QSize(std::min(width() + frame.left() + frame.right(), kMaxWidth),
                                  kMaxHeight + statusBar()->sizeHint().height()));
}

void ControlPanel::alignToWorkArea() {
    const QRect place = alignedFrame();
    if (place.isNull()) return;
    m_alignedFrame = expectedFrameOf(*this);
    resize(place.size().shrunkBy(m_alignedFrame));
    // move() places the frame, title bar included, so the window manager keeps it inside the work area.
    move(place.topLeft());
}

}  // namespace ui
