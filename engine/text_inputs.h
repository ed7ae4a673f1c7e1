// A text of the program's own for a signal engine to send, apart from the memo: a mode that flashes its own
// characters (one at a time, or the other station's signals) runs a second SignalEngine over it on the same lamp, so
// the memo's text and position are never touched.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/sending_interfaces.h"
#include "toolkit/cp1252.h"

namespace engine {

class TextInputs : public SendingInputs {
public:
    TextInputs() = default;
    explicit TextInputs(toolkit::CodeText text) : m_text(std::move(text)) {}

    // The text the engine reads from now on; give the engine rewindTo(0) or startSending() after replacing it.
    void setText(toolkit::CodeText text) { m_text = std::move(text); }
    const toolkit::CodeText& text() const { return m_text; }
    void setLongIsFourShort(bool on) { m_longIsFourShort = on; }
    void setClickSound(bool on) { m_clickSound = on; }

    std::int32_t memoLength() const override { return static_cast<std::int32_t>(m_text.size()); }
    toolkit::Code memoCode(std::int32_t index) const override { return m_text[static_cast<std::size_t>(index)]; }
    bool longIsFourShort() const override { return m_longIsFourShort; }
    bool clickSoundOn() const override { return m_clickSound; }

private:
    toolkit::CodeText m_text;
    bool m_longIsFourShort = false;
    bool m_clickSound = false;
};

}  // namespace engine
