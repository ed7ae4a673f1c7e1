#include "engine/speed.h"

#include <limits>
#include <vector>

#include "engine/signal_engine.h"

namespace engine {

namespace {

// Holds the word and records when the lamp lights and darkens.
class WordRun : public SendingInputs, public LampOutput {
public:
    WordRun(const toolkit::Scheduler& clock, bool longIsFour) : m_clock(clock), m_longIsFour(longIsFour) {}

    toolkit::CodeText memoText() const override { return U"paris p"; }
    bool longIsFourShort() const override { return m_longIsFour; }
    bool clickSoundOn() const override { return false; }
    void setFeedbackCaption(const toolkit::CodeText&) override {}
    void setLampBrush(const LampBrush& brush) override {
        (brush.style == BrushStyle::Solid ? litAt : darkAt).push_back(m_clock.now());
    }
    void setLampWindowColor(toolkit::Rgb) override {}
    void playClick() override {}

    std::vector<toolkit::Millis> litAt;
    std::vector<toolkit::Millis> darkAt;

private:
    const toolkit::Scheduler& m_clock;
    bool m_longIsFour;
};

// Flashes of "paris " before the next "p" lights: p 4, a 2, r 3, i 2, s 3.
constexpr std::size_t kWordFlashes = 14;

}  // namespace

std::optional<SpeedFigures> measureSpeed(std::int32_t unitTime, std::uint32_t characterInterval, bool longIsFourShort,
                                         std::uint32_t minimumFlashSpacing) {
    constexpr auto kLongest = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (unitTime <= 0 || characterInterval == 0 || characterInterval > kLongest) return std::nullopt;

    toolkit::VirtualScheduler clock;
    WordRun run(clock, longIsFourShort);
    SignalEngine engine(clock, run, run);
    engine.setUnitTime(unitTime);
    engine.setCharacterInterval(characterInterval);
    engine.setMinimumFlashSpacing(minimumFlashSpacing);
    engine.startSending();
    // The word takes some sixty events; the bound only guards against a timing that never ends.
    for (int events = 0; run.litAt.size() <= kWordFlashes && events < 1000; ++events) {
        if (!clock.advanceToNext(std::numeric_limits<toolkit::Millis>::max() / 4)) break;
    }
    if (run.litAt.size() <= kWordFlashes || run.darkAt.empty()) return std::nullopt;

    SpeedFigures figures;
    figures.parisMilliseconds = run.litAt[kWordFlashes] - run.litAt[0];
    figures.dotMilliseconds = run.darkAt[0] - run.litAt[0];  // "p" begins with a dot
    figures.effectiveWordsPerMinute = 60'000.0 / static_cast<double>(figures.parisMilliseconds);
    figures.characterWordsPerMinute = 1'200.0 / static_cast<double>(figures.dotMilliseconds);
    return figures;
}

}  // namespace engine
