#include "trainer/blind_cover.h"

namespace trainer {

void BlindCover::note(CoverEvent event) {
    switch (event) {
        case CoverEvent::LessonStarted:
            m_covered = true;
            m_taken = false;
            break;
        case CoverEvent::LampTaken:
            m_taken = m_covered;
            break;
        case CoverEvent::SendingStopped:
            if (!m_taken) m_covered = false;
            m_taken = false;
            break;
        case CoverEvent::CopyChecked:  // scores the copy so far; the text still to come stays covered
            break;
        case CoverEvent::LampHalted:
        case CoverEvent::TextAsked:
            m_covered = false;
            m_taken = false;
            break;
    }
}

}  // namespace trainer
