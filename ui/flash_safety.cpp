/*
 * Decides whether the engine must space out its flashes, and warns once when large ones are sent
 * too fast. The paths meet in refresh: a full-screen change or a new choice leads there, and it
 * passes the spacing to the engine, tells listeners and may open the notice. The notice's check
 * box feeds back through setChoice into refresh.
 */
#include "ui/flash_safety.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include "engine/flash_limit.h"
#include "engine/sending_status.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/lamp_window.h"

FlashSafety::FlashSafety(engine::SignalEngine& engine, LampWindow& lampWindow, QWidget& panel)
    : m_engine(engine), m_lampWindow(lampWindow), m_panel(panel) {
    connect(&lampWindow, &LampWindow::fullScreenChanged, this, [this] { refresh(); });
}

bool FlashSafety::largeFlashes() const { return m_engine.screenMode() || m_lampWindow.isFullScreen(); }

bool FlashSafety::limitOn() const { return m_choice.value_or(m_lampWindow.isFullScreen()); }

void FlashSafety::setChoice(bool on) {
    // An empty choice equals neither true nor false, so the first choice goes through even when it
    // matches the default in force.
    if (m_choice == on) return;
    m_choice = on;
    emit choiceChanged(on);
    refresh();
}

void FlashSafety::setNoticeShown(bool shown) {
    if (shown == m_noticeShown) return;
    m_noticeShown = shown;
    emit noticeShownChanged(shown);
}

void FlashSafety::refresh() {
    // Zero lifts a spacing set earlier, and the engine has the new value before limitChanged is
    // emitted.
    m_engine.setMinimumFlashSpacing(limitApplies() ? engine::kLimitedFlashSpacing : 0);
    emit limitChanged();
    if (!m_noticeShown && largeFlashes() && sendingFasterThanLimit()) showNotice();
}

bool FlashSafety::sendingFasterThanLimit() const {
    const std::int32_t unit = m_engine.unitTime();
    return !m_engine.isIdle() && engine::flashesFasterThanLimit(unit) &&
           !engine::nothingSentReason(unit, m_engine.characterInterval());
}

void FlashSafety::showNotice() {
    // Marked first, so the refresh that a tick in the box sets off cannot open a second notice.
    setNoticeShown(true);
    const QString text = tr(
        "Flashing light can trigger seizures in people with photosensitive epilepsy.\n\n"
        "The lamp is flashing over a large area faster than 3 times a second. Accessibility guidelines allow no more "
        "than three flashes in any one second over a large area; red flashes are a particular risk.\n\n"
        "With the limit on, the gaps before flashes are lengthened so that no second holds more than three. Every "
        "flash keeps its length, so the characters read the same, only more slowly. You can change this later in the "
        "control panel's Training menu.");
    // Over the full-screen lamp, else over the panel. The notice does not hold up the program: Stop, and Escape in
    // full screen, work while it is open.
    QWidget* parent =
        m_lampWindow.isFullScreen() || !m_panel.isVisible() ? static_cast<QWidget*>(&m_lampWindow) : &m_panel;
    auto* box =
        new QMessageBox(QMessageBox::Warning, toolkit::qt::applicationTitle(QCoreApplication::applicationFilePath()),
                        text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("flashSafetyNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    auto* limit = new QCheckBox(tr("&Limit large flashes to 3 per second"));
    limit->setObjectName(QStringLiteral("flashLimitBox"));
    // Ticked before the signal is connected, so the default shown is not recorded as a choice;
    // closing the box untouched leaves m_choice as it was, and without a choice the limit still
    // follows full screen.
    limit->setChecked(limitOn());
    box->setCheckBox(limit);
    toolkit::qt::connectGuarded(limit, &QCheckBox::toggled, this, [this](bool on) { setChoice(on); });
    box->show();
}
