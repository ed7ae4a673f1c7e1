// Blind reading: nothing shows the learner what they are to read before they have checked it. A lesson's text is
// covered from the lesson's start until the lamp has halted at the end of it, sending stopped (Stop), or the learner
// asked for the text. A lesson cut short because another source took the lamp stays covered until the learner asks:
// the rest of it was never sent, and may be sent yet. A check of the copy before then scores what was copied so far and
// uncovers nothing, so none of the text still to come shows while the lamp sends it; a check after the halt or Stop
// finds the text shown.
#pragma once

namespace trainer {

enum class CoverEvent {
    LessonStarted,   // the lesson's text was put in the memo to be sent
    CopyChecked,     // the learner checked their copy, at any point
    LampHalted,      // the lamp halted at the end of the text: all of it was sent
    SendingStopped,  // Stop
    TextAsked,       // the learner asked to see the text
    LampTaken,       // another source (instant copy, the exchange, the key) took the lamp: the lesson stops unsent
};

class BlindCover {
public:
    void note(CoverEvent event);
    // The lesson's text is to stay covered.
    bool covered() const { return m_covered; }

private:
    bool m_covered = false;
    bool m_taken = false;  // the stop that follows is the lamp's being taken, not the learner's Stop
};

}  // namespace trainer
