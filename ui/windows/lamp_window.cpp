#include "ui/windows/lamp_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "toolkit/qt/accessible.h"
#include "toolkit/qt/colors.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/session/sight_player.h"
#include "ui/widgets/copy_strip.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/widgets/sight_view.h"
#include "ui/widgets/supported_characters.h"
#include "ui_lamp_window.h"

namespace ui {

using toolkit::qt::connectGuarded;
using toolkit::qt::toQColor;
namespace colors = toolkit::colors;

QString LampWindow::firstRunText() {
    return tr("New to Morse? Press F1 for Getting started, or open Tools > Control panel.");
}

namespace {

constexpr int kFirstRunLineGap = 16;  // between the circle and the first-run line

}  // namespace

// The about box keeps its own wording, "V 2.3", whatever the version; the caption carries the version itself.
QString LampWindow::aboutText() {
    return tr("Blinkora V 2.3 - a signal lamp Morse trainer by the Blinkora developers");
}

LampWindow::LampWindow(QWidget* parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::LampWindow>()) {
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Blinkora " BLINKORA_VERSION));
    // The client area over the copy strip, which takes no room while it is hidden.
    auto* lampAndStrip = new QWidget;
    auto* column = new QVBoxLayout(lampAndStrip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(takeCentralWidget(), 1);
    m_copyStrip = new CopyStrip;
    m_copyStrip->hide();
    column->addWidget(m_copyStrip);
    setCentralWidget(lampAndStrip);

    m_clientSize = size();  // the layout gives the client area's size; the menu bar comes on top of it
    m_circlePlace = lamp()->pos();
    fitClientArea();
    setFont(ui::sansSerif(11));
    setBackdrop(colors::navy);
    toolkit::qt::setTextColor(clientArea(), toQColor(colors::window));
    QLabel* label = feedbackLabel();
    label->setFont(ui::sansSerif(35));
    toolkit::qt::setBackground(label, toQColor(colors::navy));
    toolkit::qt::setTextColor(label, toQColor(colors::window));
    label->adjustSize();

    // File > Quit (Ctrl+Q), first on the menu bar, as in most programs.
    auto* fileMenu = new QMenu(tr("&File"), menuBar());
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    toolkit::qt::setAccessibleText(fileMenu, tr("File"), tr("Quit"));
    QAction* quitAction = fileMenu->addAction(tr("&Quit"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    menuBar()->insertMenu(m_ui->toolsMenu->menuAction(), fileMenu);
    addAction(quitAction);
    // The menus' keys work in full screen too, where the menu bar is hidden.
    addActions({m_ui->controlPanelAction, m_ui->fullScreenAction, m_ui->gettingStartedAction, m_ui->codeChartAction,
                m_ui->supportedCharactersAction, m_ui->aboutAction});
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, [this] {
        if (m_copyStrip->isVisible() && m_copyStrip->isAncestorOf(focusWidget())) {
            m_copyStrip->hide();
            setFocus();
        } else {
            setFullScreen(false);
        }
    });
    clientArea()->installEventFilter(this);

    connect(m_ui->controlPanelAction, &QAction::triggered, this, [this] {
        dismissFirstRunLine();
        emit controlPanelRequested();
    });
    connect(m_ui->fullScreenAction, &QAction::triggered, this, [this](bool checked) { setFullScreen(checked); });
    connectGuarded(m_ui->supportedCharactersAction, &QAction::triggered, this, [] { showSupportedCharacters(); });
    connectGuarded(m_ui->aboutAction, &QAction::triggered, this, [] { showAbout(); });
    connectGuarded(m_ui->gettingStartedAction, &QAction::triggered, this, [this] { showGettingStarted(); });
    connectGuarded(m_ui->codeChartAction, &QAction::triggered, this, [this] { showCodeChart(); });
}

LampWindow::~LampWindow() = default;

QWidget* LampWindow::clientArea() const { return m_ui->clientArea; }

LampShape* LampWindow::lamp() const { return m_ui->lamp; }

QLabel* LampWindow::feedbackLabel() const { return m_ui->feedbackLabel; }

void LampWindow::showCircle(int diameter) {
    setBackdrop(m_blackBackdrop ? colors::black : colors::navy);
    lamp()->resize(diameter, diameter);
    placeLamp();
    lamp()->setVisible(true);
    placeFirstRunLine();
    emit lampViewChanged();
    showSightLook();
}

void LampWindow::showScreen() {
    setBackdrop(colors::black);
    lamp()->setVisible(false);
    placeFirstRunLine();
    emit lampViewChanged();
    showSightLook();
}

void LampWindow::showSight(SightPlayer& player) {
    m_sight = &player;
    auto viewChanged = [this] { m_sight->setLampView(lampView(false)); };
    connect(this, &LampWindow::lampViewChanged, &player, viewChanged);
    connect(this, &LampWindow::fullScreenChanged, &player, viewChanged);
    connect(&player, &SightPlayer::lookChanged, this, &LampWindow::showSightLook);
    const engine::LampBrush& brush = lamp()->lampBrush();
    player.setLamp(brush.style == engine::BrushStyle::Solid, brush.color);
    viewChanged();
    showSightLook();
}

void LampWindow::showSightLook() {
    if (!m_sight) return;
    const engine::SightLook& look = m_sight->look();
    lamp()->setSightLook(look);
    if (look.plain && !m_sightView) return;
    if (!m_sightView) {
        m_sightView = new SightView(clientArea());
        m_sightView->lower();
    }
    m_sightView->setGeometry(clientArea()->rect());
    m_sightView->setLook(look, lamp()->geometry());
    m_sightView->setVisible(!look.plain && !lamp()->isHidden());
}

engine::LampView LampWindow::lampView(bool screenMode) const {
    auto pixels = [](const QRect& rect) {
        return engine::PixelRect{double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())};
    };
    const QScreen* screen = this->screen();
    const QSize screenPixels = screen ? screen->geometry().size() : QSize();
    const QSizeF screenMm = screen ? screen->physicalSize() : QSizeF();
    return {screenMode, pixels(lamp()->geometry()), pixels(clientArea()->rect()),
            engine::pixelsPerDegree(screenPixels.width(), screenPixels.height(), screenMm.width(), screenMm.height())};
}

void LampWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on) {
        show();            // the first showing fits the window to its layout, which would end full screen
        activateWindow();  // before the state change, so a notice it brings up keeps the focus
    }
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

void LampWindow::showCopyStrip() {
    if (!isFullScreen()) return;
    m_copyStrip->show();
    activateWindow();
    m_copyStrip->focusCopy();
}

CopyStrip* LampWindow::copyStrip() const { return m_copyStrip; }

void LampWindow::placeLamp() {
    const QSize circle = lamp()->size();
    if (isFullScreen()) {
        const QSize area = clientArea()->size();
        lamp()->move((area.width() - circle.width()) / 2, (area.height() - circle.height()) / 2);
    } else {
        lamp()->move(m_circlePlace);
    }
    placeFirstRunLine();
    emit lampViewChanged();
    showSightLook();
}

void LampWindow::setBackdrop(toolkit::Rgb color) { toolkit::qt::setBackground(clientArea(), toQColor(color)); }

void LampWindow::setBlackBackdrop(bool black) {
    m_blackBackdrop = black;
    setBackdrop(black ? colors::black : colors::navy);
}

void LampWindow::setFeedbackVisible(bool visible) {
    feedbackLabel()->adjustSize();  // sized to the caption it got while hidden
    feedbackLabel()->setVisible(visible);
}

void LampWindow::showAbout() { toolkit::qt::showMessage(aboutText()); }

void LampWindow::showGettingStarted() {
    dismissFirstRunLine();
    emit gettingStartedRequested();
}

void LampWindow::showCodeChart() { emit codeChartRequested(); }

void LampWindow::showFirstRunLine() {
    if (m_firstRunLine || m_firstRunLineDismissed) return;
    m_firstRunLine = new QLabel(firstRunText(), clientArea());
    m_firstRunLine->setObjectName(QStringLiteral("firstRunLine"));
    m_firstRunLine->setAccessibleDescription(tr("How to begin"));
    m_firstRunLine->setFont(ui::sansSerif(15));
    toolkit::qt::setTextColor(m_firstRunLine, toQColor(colors::window));
    placeFirstRunLine();
}

void LampWindow::dismissFirstRunLine() {
    m_firstRunLineDismissed = true;
    delete std::exchange(m_firstRunLine, nullptr);
}

// Below the circle, left-aligned with it in the window and centred under it in full screen; hidden when the lamp is
// the whole client area (screen mode) or the line does not fit between the circle and the client area's edges.
void LampWindow::placeFirstRunLine() {
    if (!m_firstRunLine) return;
    const QRect circle = lamp()->geometry();
    QRect line(QPoint(circle.left(), circle.bottom() + 1 + kFirstRunLineGap), m_firstRunLine->sizeHint());
    if (isFullScreen()) line.moveLeft(circle.center().x() - line.width() / 2);
    m_firstRunLine->setGeometry(line);
    m_firstRunLine->setVisible(!lamp()->isHidden() && clientArea()->rect().contains(line));
}

void LampWindow::setFeedbackAfterCharacter(bool after) { m_feedbackAfterCharacter = after; }

void LampWindow::setFeedbackCaption(const toolkit::CodeText& caption) {
    if (!m_feedbackAfterCharacter) showFeedbackCaption(caption);
}

void LampWindow::characterSent(toolkit::Code code) {
    if (m_feedbackAfterCharacter) showFeedbackCaption(toolkit::CodeText(1, code));
}

void LampWindow::showFeedbackCaption(const toolkit::CodeText& caption) {
    QLabel* label = feedbackLabel();
    label->setText(QString::fromStdU32String(toolkit::unicodeFromCodes(caption)));
    if (label->isVisible()) label->adjustSize();  // a hidden label is sized when Feedback shows it
}

void LampWindow::setLampBrush(const engine::LampBrush& brush) {
    if (brush.style == engine::BrushStyle::Solid) dismissFirstRunLine();
    // The scene learns of the edge first, so the lamp is painted once, as the scene shows it.
    if (m_sight) m_sight->setLamp(brush.style == engine::BrushStyle::Solid, brush.color);
    lamp()->setLampBrush(brush);
}

void LampWindow::setLampWindowColor(toolkit::Rgb color) { setBackdrop(color); }

void LampWindow::lampDue(bool lit, std::int64_t at) { lamp()->tellLookDue(lit, at); }

void LampWindow::playClick() { m_click.play(); }

void LampWindow::fitClientArea() {
    layout()->activate();
    centralWidget()->layout()->activate();
    resize(size() + m_clientSize - clientArea()->size());
}

void LampWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The menu bar's height is final only once it is polished for the first showing; later the size is the user's.
    if (!m_shownBefore) {
        fitClientArea();
        // Another screen can have another density, and so make the same lamp large or not.
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, &LampWindow::lampViewChanged);
    }
    m_shownBefore = true;
}

void LampWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool full = isFullScreen();
    if (full != m_fullScreen) {
        m_fullScreen = full;
        menuBar()->setVisible(!full);
        if (!full) m_copyStrip->hide();
        m_leaveFullScreen->setEnabled(full);
        m_ui->fullScreenAction->setChecked(full);
        placeLamp();
        emit fullScreenChanged(full);
    }
}

bool LampWindow::eventFilter(QObject* watched, QEvent* event) {
    // The client area takes the screen's size once the window system has made the window full screen.
    if (watched == clientArea() && event->type() == QEvent::Resize) placeLamp();
    return QMainWindow::eventFilter(watched, event);
}

void LampWindow::closeEvent(QCloseEvent* event) {
    // The lamp window is the main window: closing it ends the program, once the learner agrees to lose what would be
    // lost.
    const QString question = m_quitQuestion && !m_quitAgreed ? m_quitQuestion() : QString();
    if (!question.isEmpty()) {
        event->ignore();
        QMessageBox* box = toolkit::qt::showQuestion(question, tr("Quit"), tr("Cancel"));
        connect(box, &QMessageBox::finished, this, [this, box] {
            if (box->buttonRole(box->clickedButton()) != QMessageBox::AcceptRole) return;
            m_quitAgreed = true;
            close();
        });
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void LampWindow::watchLamp(QObject& context, std::function<void()> changed) {
    connect(this, &LampWindow::fullScreenChanged, &context, [changed] { changed(); });
    connect(this, &LampWindow::lampViewChanged, &context, [changed] { changed(); });
}

}  // namespace ui
