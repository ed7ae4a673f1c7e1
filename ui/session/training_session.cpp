/*
 * Ties the memo's engine, its playback and the lamp channel together, and turns what they report
 * into two texts: where sending stands, and the speed. Sending is driven by the playback, whose
 * callbacks come back here to set the texts. The speed text is derived from the timing in force
 * and the engine's flash spacing, so setters that touch timing pass the value on first and
 * recompute the text after.
 */
#include "ui/session/training_session.h"

#include "engine/flash_limit.h"
#include "engine/sending_status.h"
#include "engine/speed.h"

namespace ui {

// Members are built in the header's order: the channel before the engine, which draws on the
// channel's lamp, and the engine before the playback and the training state, which are built on
// it.
TrainingSession::TrainingSession(toolkit::Scheduler& scheduler, engine::SendingInputs& inputs, engine::PanelView& panel,
                                 engine::LampOutput& lamp, LampSurface& surface, QWidget& noticeParent)
    : m_inputs(inputs),
      m_panel(panel),
      m_channel(lamp, surface, noticeParent),
      m_engine(scheduler, inputs, m_channel.lamp()),
      m_playback(m_engine, panel),
      m_training(m_engine),
      m_sendingStatus(QString::fromStdString(engine::idleStatus())) {
    m_channel.addEngine(m_engine);
    // Another source took the lamp: the memo's sending stops as Stop stops it.
    m_memoSender = m_channel.addSender([this] {
        if (!sending()) return;
        // Goes out before the stop, so a directly connected slot still finds sending() true.
        emit lampTaken();
        stop();
    });
    m_engine.addListener(*this);
    m_playback.setListener(this);
    connect(&flashSafety(), &FlashSafety::limitChanged, this, [this] { updateSpeedStatus(); });
    updateSpeedStatus();
}

void TrainingSession::setSlow(bool on) {
    m_playback.setSlow(on);
    updateSpeedStatus();
}

void TrainingSession::setWpmSetting(std::optional<engine::WpmSetting> setting) {
    // An unchanged setting ends here, so a view that writes back what wpmSettingChanged told it
    // starts no loop.
    if (setting == m_playback.wpmSetting()) return;
    m_playback.setWpmSetting(setting);
    updateSpeedStatus();
    emit wpmSettingChanged(setting);
}

void TrainingSession::setStandardRhythm(bool on) {
    m_playback.setStandardRhythm(on);
    updateSpeedStatus();
}

void TrainingSession::setScreenMode(bool on) {
    m_channel.setScreenMode(on);  // the memo's engine among those on the lamp
}

std::optional<SendingTiming> TrainingSession::timing(QString* problem) const {
    const engine::TimingInForce inForce = m_playback.timingInForce();
    if (!inForce.timing) {
        if (problem) *problem = QString::fromStdString(inForce.problem);
        return std::nullopt;
    }
    return SendingTiming{*inForce.timing, m_inputs.longIsFourShort()};
}

std::optional<double> TrainingSession::keyingDotMs() const {
    const auto inForce = timing();
    if (!inForce || inForce->timing.dot == 0) return std::nullopt;
    return inForce->timing.dot;
}

void TrainingSession::setKeyLit(bool lit) { m_channel.setKeyLit(lit, m_engine.lampColor()); }

toolkit::Millis TrainingSession::keyerDotMs() const {
    if (m_keyer.wpm) return keying::keyerDotMs(*m_keyer.wpm);
    // A dot that FlashTiming::ends() turns down falls through to the default speed, as does having
    // no timing at all.
    if (const auto inForce = timing(); inForce && engine::FlashTiming::ends(inForce->timing.dot))
        return inForce->timing.dot;
    return keying::keyerDotMs(keying::kDefaultKeyerWpm);
}

void TrainingSession::setKeyer(const keying::KeyerChoice& choice) {
    if (choice == m_keyer) return;
    m_keyer = choice;
    emit keyerChanged(choice);
}

void TrainingSession::fillMemo(std::u32string_view text) { m_panel.replaceMemoText(0, toolkit::CodeText(text)); }

void TrainingSession::updateSpeedStatus() {
    QString problem;
    const auto settings = timing(&problem);
    QString text = problem;
    if (settings) {
        const std::uint32_t spacing = m_engine.minimumFlashSpacing();
        const auto figures = engine::measureSpeed(settings->timing, settings->longIsFourShort, spacing);
        const auto reason = engine::nothingSentReason(settings->timing);
        text = QString::fromStdString(figures ? engine::speedStatus(figures) : reason.value_or(""));
        // The suffix needs both a spacing and a timing faster than the limit; a slower timing
        // shows its plain figures.
        if (figures && spacing > 0 && engine::flashesFasterThanLimit(settings->timing)) {
            text = tr("%1, 3 flashes a second at most").arg(text);
        }
    }
    if (text == m_speedStatus) return;
    m_speedStatus = text;
    emit speedStatusChanged(text);
}

void TrainingSession::setSendingStatus(const QString& text, bool idle) {
    // Set before the comparison, so a call with the same text still changes whether the status
    // counts as idle. Callers that leave out `idle` clear the flag.
    m_statusIdle = idle;
    if (text == m_sendingStatus) return;
    m_sendingStatus = text;
    emit sendingStatusChanged(text);
}

void TrainingSession::characterTaken(std::int32_t position, toolkit::Code code) {
    setSendingStatus(QString::fromStdString(engine::sendingStatus(m_panel.memoText(), position, code)));
}

// The text about the first character appears only at position 0 over an idle status, so a message
// set since Stop, such as a timing problem, is not overwritten by it.
void TrainingSession::timingApplied() {
    flashSafety().refresh();
    updateSpeedStatus();
    if (const auto reason = engine::nothingSentReason(m_engine.timing())) {
        setSendingStatus(QString::fromStdString(*reason));
    } else if (m_engine.position() == 0 && m_statusIdle) {
        setSendingStatus(tr("Sending: the first character follows"));
    }
}

// updateSpeedStatus() must run before the last branch quotes m_speedStatus. The timing is
// dereferenced only when `problem` is empty, which relies on an empty problem meaning that a
// timing is in force.
void TrainingSession::timingChosen(const std::string& problem) {
    flashSafety().refresh();
    updateSpeedStatus();
    if (!problem.empty()) {
        setSendingStatus(tr("%1: sending keeps its speed").arg(QString::fromStdString(problem)));
    } else if (const auto reason = engine::nothingSentReason(*m_playback.timingInForce().timing)) {
        setSendingStatus(QString::fromStdString(*reason));
    } else {
        setSendingStatus(tr("From the next character: %1").arg(m_speedStatus));
    }
}

void TrainingSession::sendingStarted() {
    m_channel.take(m_memoSender);  // before the first character is taken
    updateSpeedStatus();
    emit sendingChanged(true);
}

// The idle status is in place before sendingChanged(false) goes out, so its receivers read the new
// text.
void TrainingSession::sendingStopped() {
    setSendingStatus(QString::fromStdString(engine::idleStatus()), true);
    updateSpeedStatus();
    emit sendingChanged(false);
}

}  // namespace ui
