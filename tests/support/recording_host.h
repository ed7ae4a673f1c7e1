// The engine's surroundings for tests: holds the memo text and the two boxes, and records every lamp change with its
// virtual time, which gives the flash timeline.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sending_interfaces.h"
#include "engine/signal_engine.h"
#include "toolkit/timer.h"

namespace testing_support {

struct LampEdge {
    toolkit::Millis at;
    bool lit;
    toolkit::Rgb color;
};

struct Flash {
    toolkit::Millis on;
    toolkit::Millis off;
    friend bool operator==(const Flash&, const Flash&) = default;
};

class RecordingHost : public engine::SendingInputs, public engine::LampOutput {
public:
    explicit RecordingHost(const toolkit::Scheduler& scheduler) : m_scheduler(scheduler) {}

    std::int32_t memoLength() const override { return static_cast<std::int32_t>(memo.size()); }
    toolkit::Code memoCode(std::int32_t index) const override {
        ++memoReads;
        if (index < 0 || index >= memoLength()) {
            ADD_FAILURE() << "the engine read index " << index << " of a memo of " << memo.size() << " codes";
            return 0;
        }
        return memo[static_cast<std::size_t>(index)];
    }
    bool longIsFourShort() const override { return longIsFour; }
    bool clickSoundOn() const override { return clickOn; }

    void setFeedbackCaption(const toolkit::CodeText& caption) override { captions.push_back(caption); }
    void setLampBrush(const engine::LampBrush& brush) override {
        const bool nowLit = brush.style == engine::BrushStyle::Solid;
        edges.push_back({m_scheduler.now(), nowLit, brush.color});
        lit = nowLit;
        lampColor = brush.color;
    }
    void setLampWindowColor(toolkit::Rgb color) override { windowColors.push_back({m_scheduler.now(), color}); }
    void playClick() override { clicks.push_back(m_scheduler.now()); }

    // The completed flashes, lit edge to dark edge.
    std::vector<Flash> flashes() const {
        std::vector<Flash> result;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            if (edges[i].lit && !edges[i + 1].lit) result.push_back({edges[i].at, edges[i + 1].at});
        }
        return result;
    }

    toolkit::CodeText memo;
    mutable std::int64_t memoReads = 0;  // codes the engine has read
    bool longIsFour = false;
    bool clickOn = false;

    bool lit = false;
    toolkit::Rgb lampColor;
    std::vector<LampEdge> edges;
    std::vector<toolkit::CodeText> captions;
    std::vector<std::pair<toolkit::Millis, toolkit::Rgb>> windowColors;
    std::vector<toolkit::Millis> clicks;

private:
    const toolkit::Scheduler& m_scheduler;
};

// An engine on a virtual clock with a recording host.
struct EngineFixture {
    // What Start does to the engine with the given unit and character interval, without the window.
    void start(std::int32_t unit, std::uint32_t characterInterval) {
        engine.startSending();
        engine.setUnitTime(unit);
        engine.setCharacterInterval(characterInterval);
    }

    bool idle() const { return engine.isIdle(); }

    // Runs until the engine is idle (sending halted), nothing more is due, or `limit` milliseconds passed, checking
    // the sequencer's consistency after every event.
    void runUntilHalt(toolkit::Millis limit = 10'000'000) {
        const toolkit::Millis end = scheduler.now() + limit;
        while (!idle() && scheduler.now() < end && scheduler.advanceToNext(end - scheduler.now())) {
            if (!engine.invariantsHold()) ADD_FAILURE() << "inconsistent sequencer at " << scheduler.now() << " ms";
        }
    }

    toolkit::VirtualScheduler scheduler;
    RecordingHost host{scheduler};
    engine::SignalEngine engine{scheduler, host, host};
};

}  // namespace testing_support
