#include "engine/speed.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/signal_engine.h"

namespace engine {

namespace {

// Holds a text and records when the lamp lights and darkens and when each character is taken.
class TextRun : public SendingInputs, public LampOutput, public SendingListener {
public:
    TextRun(const toolkit::Scheduler& clock, toolkit::CodeText text, bool longIsFour)
        : m_clock(clock), m_text(std::move(text)), m_longIsFour(longIsFour) {}

    std::int32_t memoLength() const override { return static_cast<std::int32_t>(m_text.size()); }
    toolkit::Code memoCode(std::int32_t index) const override { return m_text[static_cast<std::size_t>(index)]; }
    bool longIsFourShort() const override { return m_longIsFour; }
    bool clickSoundOn() const override { return false; }
    void setFeedbackCaption(const toolkit::CodeText&) override {}
    void setLampBrush(const LampBrush& brush) override {
        (brush.style == BrushStyle::Solid ? litAt : darkAt).push_back(m_clock.now());
    }
    void setLampWindowColor(toolkit::Rgb) override {}
    void playClick() override {}
    void characterTaken(std::int32_t, toolkit::Code) override { takenAt.push_back(m_clock.now()); }

    std::vector<toolkit::Millis> litAt;
    std::vector<toolkit::Millis> darkAt;
    std::vector<toolkit::Millis> takenAt;

private:
    const toolkit::Scheduler& m_clock;
    toolkit::CodeText m_text;
    bool m_longIsFour;
};

// Runs the engine on `run`'s text until `done` or nothing more is due.
template <typename Done>
void sendOnVirtualClock(toolkit::VirtualScheduler& clock, TextRun& run, const FlashTiming& timing,
                        std::uint32_t minimumFlashSpacing, std::size_t eventLimit, Done done) {
    SignalEngine engine(clock, run, run);
    engine.addListener(run);
    engine.setTiming(timing);
    engine.setMinimumFlashSpacing(minimumFlashSpacing);
    engine.startSending();
    for (std::size_t events = 0; !done() && events < eventLimit; ++events) {
        if (!clock.advanceToNext(std::numeric_limits<toolkit::Millis>::max() / 4)) break;
    }
}

// Flashes of "paris " before the next "p" lights: p 4, a 2, r 3, i 2, s 3.
constexpr std::size_t kWordFlashes = 14;

}  // namespace

std::optional<SpeedFigures> measureSpeed(const FlashTiming& timing, bool longIsFourShort,
                                         std::uint32_t minimumFlashSpacing) {
    if (!timing.sends()) return std::nullopt;
    toolkit::VirtualScheduler clock;
    TextRun run(clock, U"paris p", longIsFourShort);
    // The word takes some sixty events; the bound only guards against a timing that never ends.
    sendOnVirtualClock(clock, run, timing, minimumFlashSpacing, 1000, [&] { return run.litAt.size() > kWordFlashes; });
    if (run.litAt.size() <= kWordFlashes || run.darkAt.empty()) return std::nullopt;

    SpeedFigures figures;
    figures.parisMilliseconds = run.litAt[kWordFlashes] - run.litAt[0];
    figures.dotMilliseconds = run.darkAt[0] - run.litAt[0];  // "p" begins with a dot
    figures.effectiveWordsPerMinute = 60'000.0 / static_cast<double>(figures.parisMilliseconds);
    figures.characterWordsPerMinute = 1'200.0 / static_cast<double>(figures.dotMilliseconds);
    return figures;
}

std::optional<SpeedFigures> measureSpeed(std::int32_t unitTime, std::uint32_t characterInterval, bool longIsFourShort,
                                         std::uint32_t minimumFlashSpacing) {
    return measureSpeed(unitTiming(unitTime, characterInterval), longIsFourShort, minimumFlashSpacing);
}

std::optional<toolkit::Millis> sendingTime(const toolkit::CodeText& text, const FlashTiming& timing,
                                           bool longIsFourShort) {
    if (!timing.sends() || text.empty()) return std::nullopt;
    toolkit::VirtualScheduler clock;
    TextRun run(clock, text + U"e", longIsFourShort);
    const std::size_t taken = text.size() + 1;
    // A character takes at most some twenty events (".-.-.-": six groups of one flash).
    sendOnVirtualClock(clock, run, timing, 0, 32 * taken, [&] { return run.takenAt.size() >= taken; });
    if (run.takenAt.size() < taken) return std::nullopt;
    return run.takenAt[taken - 1] - run.takenAt[0];
}

std::optional<toolkit::Millis> sendingTime(const toolkit::CodeText& text, std::int32_t unitTime,
                                           std::uint32_t characterInterval, bool longIsFourShort) {
    return sendingTime(text, unitTiming(unitTime, characterInterval), longIsFourShort);
}

}  // namespace engine
