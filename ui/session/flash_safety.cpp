#include "ui/session/flash_safety.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>

#include "engine/flash_limit.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/session/lamp_surface.h"

namespace ui {

FlashSafety::FlashSafety(LampSurface& surface, QWidget& panel) : m_surface(surface), m_panel(panel) {
    surface.watchLamp(*this, [this] { refresh(); });
}

void FlashSafety::addEngine(engine::SignalEngine& engine, QObject* owner) {
    m_engines.push_back(&engine);
    engine.addListener(*this);
    engine.setMinimumFlashSpacing(limitApplies() ? engine::kLimitedFlashSpacing : 0);
    if (owner) {
        connect(owner, &QObject::destroyed, this, [this, gone = &engine] { std::erase(m_engines, gone); });
    }
}

void FlashSafety::setScreenMode(bool on) {
    m_screenMode = on;
    refresh();
}

bool FlashSafety::largeFlashes() const {
    const engine::LampView view = m_surface.lampView(m_screenMode);
    if (!m_judged || m_judged->first != view) m_judged.emplace(view, engine::flashesAreLarge(view));
    return m_judged->second;
}

bool FlashSafety::limitOn() const { return m_choice.value_or(noticeOpen() || m_surface.lampFullScreen()); }

void FlashSafety::setChoice(bool on) {
    if (m_choice == on) return;
    m_choice = on;
    emit choiceChanged(on);
    refresh();
}

void FlashSafety::refresh() {
    // The notice first: it comes with the limit ticked, and the limit it shows holds from the moment it is shown.
    if (!m_choice && !noticeOpen() && largeFlashes() && sendingFasterThanLimit()) showNotice();
    const std::uint32_t spacing = limitApplies() ? engine::kLimitedFlashSpacing : 0;
    for (engine::SignalEngine* engine : m_engines) engine->setMinimumFlashSpacing(spacing);
    if (m_notice && m_notice->checkBox()) m_notice->checkBox()->setChecked(limitOn());
    emit limitChanged();
}

bool FlashSafety::sendingFasterThanLimit() const {
    return std::any_of(m_engines.begin(), m_engines.end(), [](const engine::SignalEngine* engine) {
        return !engine->isIdle() && engine::flashesFasterThanLimit(engine->timing());
    });
}

// The memo's engine is judged as its timing is applied (at Start and the kick); the others, which are started
// without the session, as they take each character, before its first flash lights.
void FlashSafety::characterTaken(std::int32_t position, toolkit::Code code) {
    (void)position;
    (void)code;
    if (!m_choice && !noticeOpen() && sendingFasterThanLimit() && largeFlashes()) refresh();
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
    QWidget* parent = m_surface.lampFullScreen() || !m_panel.isVisible() ? &m_surface.lampWidget() : &m_panel;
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
