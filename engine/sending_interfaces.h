// What the signal engine needs from the windows, split by what it is: the text and boxes it reads (the control
// panel's), and the lamp it draws on (the lamp window's).
#pragma once

#include <cstdint>

#include "toolkit/colors.h"
#include "toolkit/cp1252.h"

namespace engine {

enum class BrushStyle { Solid, HorizontalHatch };

// The brush of the lamp circle: lit is a solid brush in the lamp colour, dark a black horizontal hatch.
struct LampBrush {
    BrushStyle style = BrushStyle::HorizontalHatch;
    toolkit::Rgb color;
    friend bool operator==(const LampBrush&, const LampBrush&) = default;
};

// The text and the two boxes the engine reads at the moment it needs them.
class SendingInputs {
public:
    virtual ~SendingInputs() = default;

    // The memo's text as it stands now, one code per character, each line break a carriage return and line feed: its
    // length, and the code at a 0-based index from 0 to memoLength() - 1. The engine reads only the codes it needs,
    // so neither call may cost in proportion to the text's size.
    virtual std::int32_t memoLength() const = 0;
    virtual toolkit::Code memoCode(std::int32_t index) const = 0;
    // The index just after the memo's last code that is not a line break (0 when there is none): the engine's end of
    // the text. This default reads back from the end, which in a text of nothing but line breaks means all of it; a
    // memo that keeps the figure answers at once.
    virtual std::int32_t memoContentEnd() const {
        std::int32_t end = memoLength();
        while (end > 0 && toolkit::isLineBreak(memoCode(end - 1))) --end;
        return end;
    }
    // "Long = 4 x short".
    virtual bool longIsFourShort() const = 0;
    // The click-sound box.
    virtual bool clickSoundOn() const = 0;
};

// The surfaces the engine draws on: the lamp circle, the window behind it, the feedback caption and the click.
class LampOutput {
public:
    virtual ~LampOutput() = default;

    virtual void setFeedbackCaption(const toolkit::CodeText& caption) = 0;
    virtual void setLampBrush(const LampBrush& brush) = 0;
    virtual void setLampWindowColor(toolkit::Rgb color) = 0;
    // Starts the click and returns at once; a click that cannot be played is silence.
    virtual void playClick() = 0;
    // The engine has scheduled the lamp to light or darken at `at` on its clock, for what must act ahead of the lamp
    // (the tone's samples). A later call replaces an edge told that has not come; a dark edge told at the present
    // moment (Stop) withdraws it. Does nothing unless overridden.
    virtual void lampDue(bool lit, std::int64_t at) {
        (void)lit;
        (void)at;
    }
};

// Told what the engine does, character by character; every method does nothing unless overridden.
class SendingListener {
public:
    virtual ~SendingListener() = default;

    // The character timer took the character at the 1-based `position` (0 is the end of the text, past it).
    virtual void characterTaken(std::int32_t position, toolkit::Code code) {
        (void)position;
        (void)code;
    }
    // The last flash of `code` has ended (a space ends at once): the character is fully sent.
    virtual void characterSent(toolkit::Code code) { (void)code; }
};

}  // namespace engine
