// A control panel without widgets: the memo, the two timing fields and the state of the controls Start and Stop set.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/playback.h"
#include "support/recording_host.h"

namespace testing_support {

// Memo and dash length are read from the host, so the panel and an engine on the same host see one
// memo. The host is held by reference and must outlive the panel.
class FakePanel : public engine::PanelView {
public:
    explicit FakePanel(RecordingHost& host) : m_host(host) {}

    const toolkit::CodeText& memoText() const override { return m_host.memo; }
    bool memoHasCapitals() const override { return toolkit::lowerText(m_host.memo) != m_host.memo; }
    // Replaces everything from `from` to the end. A start past the end is clamped, since `replace`
    // would throw, and so appends; `writes` keeps the start as it was asked for.
    void replaceMemoText(std::size_t from, toolkit::CodeText tail) override {
        m_host.memo.replace(std::min(from, m_host.memo.size()), toolkit::CodeText::npos, tail);
        writes.push_back({from, std::move(tail)});
    }
    // Rewrites from the first code that lowering changes: "abCD" is recorded as a write of "cd" at
    // 2. A memo without capitals still records a write, an empty one at its end.
    void lowercaseMemo() override {
        const toolkit::CodeText& memo = m_host.memo;
        const auto first = std::find_if(memo.begin(), memo.end(), [](auto c) { return toolkit::lowerCode(c) != c; });
        const auto from = static_cast<std::size_t>(first - memo.begin());
        replaceMemoText(from, toolkit::lowerText(std::u32string_view(memo).substr(from)));
    }
    std::string speedText() const override { return speed; }
    std::string spaceText() const override { return space; }
    bool longIsFourShort() const override { return m_host.longIsFour; }
    void setTimingFieldsLocked(bool locked) override { fieldsLocked = locked; }
    void setStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setLoopChecked(bool checked) override { loopChecked = checked; }

    std::string speed = "6";
    std::string space = "6";
    bool fieldsLocked = false;
    bool startEnabled = true;
    bool loopChecked = false;
    // Each write to the memo: where it began and what it put there.
    struct MemoWrite {
        std::size_t from;
        toolkit::CodeText tail;
        bool operator==(const MemoWrite&) const = default;
    };
    std::vector<MemoWrite> writes;

private:
    RecordingHost& m_host;
};

}  // namespace testing_support
