#include "trainer/flashed_text.h"

#include "engine/programmes.h"

namespace trainer {

FlashedText::FlashedText(engine::SignalEngine& engine) : m_engine(engine) { engine.addListener(*this); }

toolkit::CodeText FlashedText::text() const {
    toolkit::CodeText text = m_engine.sentText();
    // Start from the stopped state empties the record before the next character is taken.
    if (m_characterUnfinished && !text.empty()) text.pop_back();
    return text;
}

void FlashedText::characterTaken(std::int32_t position, toolkit::Code code) {
    (void)position;
    m_characterUnfinished = engine::kindOf(code) != engine::CodeKind::Halt;
}

void FlashedText::characterSent(toolkit::Code code) {
    (void)code;
    m_characterUnfinished = false;
}

}  // namespace trainer
