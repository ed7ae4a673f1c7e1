// A control panel without widgets: the memo, the two timing fields and the state of the controls Start and Stop set.
#pragma once

#include "engine/playback.h"
#include "support/recording_host.h"

namespace testing_support {

class FakePanel : public engine::PanelView {
public:
    explicit FakePanel(RecordingHost& host) : m_host(host) {}

    const toolkit::CodeText& memoText() const override { return m_host.memo; }
    bool memoHasCapitals() const override { return toolkit::lowerText(m_host.memo) != m_host.memo; }
    void setMemoText(const toolkit::CodeText& text) override {
        m_host.memo = text;
        ++memoWrites;
    }
    std::string speedText() const override { return speed; }
    std::string spaceText() const override { return space; }
    void setTimingFieldsLocked(bool locked) override { fieldsLocked = locked; }
    void setStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setLoopChecked(bool checked) override { loopChecked = checked; }

    std::string speed = "6";
    std::string space = "6";
    bool fieldsLocked = false;
    bool startEnabled = true;
    bool loopChecked = false;
    int memoWrites = 0;

private:
    RecordingHost& m_host;
};

}  // namespace testing_support
