// The lamp channel: everything that lights the lamp goes through it. The memo's engine draws on the lamp with its
// feedback caption; instant copy's and the exchange's station's engines draw on it without (the learner is to read
// their flashes unaided); the learner's key lights it while it is held. Each engine is held to the flash limit here,
// once for all (FlashSafety); the learner's key never is, because the learner is holding it.
//
// The lamp has one sender at a time. Each source registers with the channel once, with how it stops; a source that
// begins to send takes the lamp, and whichever source had it is told to stop first, before the new one lights it, so
// two sources never interleave their flashes. The learner's key is a sender of the channel's own: a press takes the
// lamp, and once another source has taken it, the key's release leaves that source's flashes alone.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/sending_interfaces.h"
#include "engine/signal_engine.h"
#include "toolkit/colors.h"
#include "ui/session/flash_safety.h"

class QWidget;

namespace ui {

class LampSurface;

class LampChannel {
public:
    // Draws on `lamp`, judged as `surface` shows it; the flash-safety notice opens over `noticeParent` unless the lamp
    // is full screen.
    LampChannel(engine::LampOutput& lamp, LampSurface& surface, QWidget& noticeParent);
    LampChannel(const LampChannel&) = delete;
    LampChannel& operator=(const LampChannel&) = delete;

    // The lamp with its feedback caption, as the memo's engine draws on it.
    engine::LampOutput& lamp() { return m_lamp; }
    // The lamp less its caption: flashes and clicks only.
    engine::LampOutput& lampWithoutCaption() { return m_withoutCaption; }

    // `engine` draws through the channel (on one of the lamps above): held to the flash limit while it applies, and
    // watched for the notice, until `owner` is destroyed (without one, for the channel's life).
    void addEngine(engine::SignalEngine& engine, QObject* owner = nullptr) { m_flashSafety.addEngine(engine, owner); }

    // A source that sends on the lamp.
    using Sender = std::size_t;
    // A source whose sending `stop` ends as its own Stop does, when another source takes the lamp; registered until
    // `owner` is destroyed (without one, for the channel's life).
    Sender addSender(std::function<void()> stop, QObject* owner = nullptr);
    // `source` takes the lamp at each `starting` signal, which it sends before it lights the lamp.
    template <typename Source, typename Signal>
    void addSender(Source* source, Signal starting, std::function<void()> stop) {
        const Sender sender = addSender(std::move(stop), source);
        QObject::connect(source, starting, source, [this, sender] { take(sender); });
    }
    // `sender` begins to send: the lamp is its, and whichever other source had it is told to stop.
    void take(Sender sender);

    // Screen mode: the learner's key, every engine on the lamp and the flash limit's judgement light the whole lamp
    // window.
    void setScreenMode(bool on) { m_flashSafety.setScreenMode(on); }
    // The learner's key: the lamp lit in `color` as a flash lights it, or dark, at once; never held to the limit. A
    // press takes the lamp; a release after another source took it changes nothing.
    void setKeyLit(bool lit, toolkit::Rgb color);

    FlashSafety& flashSafety() { return m_flashSafety; }
    const FlashSafety& flashSafety() const { return m_flashSafety; }

private:
    // The lamp as the engines that must not give their signals away use it.
    class WithoutCaption : public engine::LampOutput {
    public:
        explicit WithoutCaption(engine::LampOutput& lamp) : m_lamp(lamp) {}
        void setFeedbackCaption(const toolkit::CodeText&) override {}
        void setLampBrush(const engine::LampBrush& brush) override { m_lamp.setLampBrush(brush); }
        void setLampWindowColor(toolkit::Rgb color) override { m_lamp.setLampWindowColor(color); }
        void playClick() override { m_lamp.playClick(); }
        void lampDue(bool lit, std::int64_t at) override { m_lamp.lampDue(lit, at); }

    private:
        engine::LampOutput& m_lamp;
    };

    struct Registered {
        std::function<void()> stop;
        QPointer<QObject> owner;
        bool owned = false;  // gone once its owner is
    };

    engine::LampOutput& m_lamp;
    WithoutCaption m_withoutCaption;
    FlashSafety m_flashSafety;
    std::vector<Registered> m_senders;
    Sender m_key;
    bool m_keyLit = false;
    std::optional<Sender> m_holder;  // the source the lamp is, if any has taken it
};

}  // namespace ui
