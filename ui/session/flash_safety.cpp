#include "ui/session/flash_safety.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include "engine/flash_limit.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/windows/lamp_window.h"

namespace ui {

FlashSafety::FlashSafety(engine::SignalEngine& engine, LampWindow& lampWindow, QWidget& panel)
    : m_engine(engine), m_lampWindow(lampWindow), m_panel(panel) {
    connect(&lampWindow, &LampWindow::fullScreenChanged, this, [this] { refresh(); });
    connect(&lampWindow, &LampWindow::lampViewChanged, this, [this] { refresh(); });
}

bool FlashSafety::largeFlashes() const {
    const engine::LampView view = m_lampWindow.lampView(m_engine.screenMode());
    if (!m_judged || m_judged->first != view) m_judged.emplace(view, engine::flashesAreLarge(view));
    return m_judged->second;
}

bool FlashSafety::limitOn() const { return m_choice.value_or(noticeOpen() || m_lampWindow.isFullScreen()); }

void FlashSafety::setChoice(bool on) {
    if (m_choice == on) return;
    m_choice = on;
    emit choiceChanged(on);
    refresh();
}

void FlashSafety::refresh() {
    // The notice first: it comes with the limit ticked, and the limit it shows holds from the moment it is shown.
    if (!m_choice && !noticeOpen() && largeFlashes() && sendingFasterThanLimit()) showNotice();
    m_engine.setMinimumFlashSpacing(limitApplies() ? engine::kLimitedFlashSpacing : 0);
    if (m_notice && m_notice->checkBox()) m_notice->checkBox()->setChecked(limitOn());
    emit limitChanged();
}

bool FlashSafety::sendingFasterThanLimit() const {
    return !m_engine.isIdle() && engine::flashesFasterThanLimit(m_engine.timing());
}

void FlashSafety::showNotice() {
    const QString text = tr(
        "Flashing light can trigger seizures in people with photosensitive epilepsy.\n\n"
        "The lamp is flashing over a large area faster than 3 times a second. Accessibility guidelines allow no more "
        "than three flashes in any one second over a large area; red flashes are a particular risk.\n\n"
        "With the limit on, large flashes are held apart so that no second holds more than three: gaps grow; flashes "
        "keep their length.\n\n"
        "What the box below shows when you close this notice is your choice. You can change it later in the control "
        "panel's Training menu.");
    // Over the full-screen lamp, else over the panel. The notice does not hold up the program: Stop, and Escape in
    // full screen, work while it is open.
    QWidget* parent =
        m_lampWindow.isFullScreen() || !m_panel.isVisible() ? static_cast<QWidget*>(&m_lampWindow) : &m_panel;
    auto* limit = new QCheckBox(tr("&Limit large flashes to 3 per second"));
    limit->setObjectName(QStringLiteral("flashLimitBox"));
    toolkit::qt::setAccessibleText(limit, tr("Limit large flashes"),
                                   tr("Holds large flashes apart so that no second holds more than three"));
    limit->setChecked(true);
    QMessageBox* box = toolkit::qt::showNotice(text, parent, limit);
    box->setObjectName(QStringLiteral("flashSafetyNotice"));
    m_notice = box;
    // A click (or Space) on the box chooses at once; closing the notice, by OK, Return, Escape or the window's close
    // button, makes what it shows the choice.
    toolkit::qt::connectGuarded(limit, &QCheckBox::clicked, this, [this](bool on) { setChoice(on); });
    toolkit::qt::connectGuarded(box, &QMessageBox::finished, this, [this, limit] {
        m_notice = nullptr;
        setChoice(limit->isChecked());
    });
}

}  // namespace ui
