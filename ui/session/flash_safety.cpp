#include "ui/session/flash_safety.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>

#include "engine/flash_limit.h"
#include "engine/programmes.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/guard.h"
#include "ui/session/lamp_surface.h"

namespace ui {

FlashSafety::FlashSafety(LampSurface& surface, QWidget& panel) : m_surface(surface), m_panel(panel) {
    surface.watchLamp(*this, [this] { refresh(); });
}

// An engine on the lamp, told of each character it takes.
class FlashSafety::Watch : public engine::SendingListener {
public:
    Watch(FlashSafety& safety, engine::SignalEngine& engine) : m_safety(safety), m_engine(engine) {
        engine.addListener(*this);
    }
    engine::SignalEngine& engine() const { return m_engine; }
    void characterTaken(std::int32_t position, toolkit::Code code) override {
        (void)position;
        m_safety.characterTaken(m_engine, code);
    }

private:
    FlashSafety& m_safety;
    engine::SignalEngine& m_engine;
};

FlashSafety::~FlashSafety() = default;

void FlashSafety::addEngine(engine::SignalEngine& engine, QObject* owner) {
    m_engines.push_back(std::make_unique<Watch>(*this, engine));
    engine.setScreenMode(m_screenMode);
    engine.setMinimumFlashSpacing(limitApplies() ? engine::kLimitedFlashSpacing : 0);
    if (owner) {
        connect(owner, &QObject::destroyed, this, [this, gone = &engine] {
            std::erase_if(m_engines, [gone](const auto& watch) { return &watch->engine() == gone; });
        });
    }
}

void FlashSafety::setScreenMode(bool on) {
    m_screenMode = on;
    // Every engine draws the lamp as it is judged, even one in the middle of its sending: an exchange started on a
    // circle would otherwise go on lighting the circle in screen mode (hidden there), and one started in screen mode
    // would go on lighting the whole window, unlimited, once a small circle is chosen.
    for (const auto& watch : m_engines) watch->engine().setScreenMode(on);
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
    for (const auto& watch : m_engines) watch->engine().setMinimumFlashSpacing(spacing);
    if (m_notice && m_notice->checkBox()) m_notice->checkBox()->setChecked(limitOn());
    emit limitChanged();
}

bool FlashSafety::sendingFasterThanLimit() const {
    return std::any_of(m_engines.begin(), m_engines.end(), [](const auto& watch) {
        return !watch->engine().isIdle() && engine::flashesFasterThanLimit(watch->engine().timing());
    });
}

// The memo's engine is judged as its timing is applied (at Start and the kick) too; the others are started without
// the session, so each character they take is judged before its first flash lights.
void FlashSafety::characterTaken(engine::SignalEngine& engine, toolkit::Code code) {
    for (const auto& watch : m_engines) {
        if (const auto litAt = watch->engine().lastLitAt()) engine.lampLitAt(*litAt);
    }
    if (m_choice || noticeOpen() || !engine::flashesFasterThanLimit(engine.timing())) return;
    const engine::CodeKind kind = engine::kindOf(code);
    if (kind == engine::CodeKind::Halt || kind == engine::CodeKind::WordSpace || !largeFlashes()) return;
    showNotice();
    refresh();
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
