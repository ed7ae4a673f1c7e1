#include "trainer/blind_cover.h"

namespace trainer {

void BlindCover::note(CoverEvent event) {
    switch (event) {
        case CoverEvent::LessonStarted:
            m_covered = true;
            break;
        case CoverEvent::CopyChecked:  // scores the copy so far; the text still to come stays covered
            break;
        case CoverEvent::LampHalted:
        case CoverEvent::SendingStopped:
        case CoverEvent::TextAsked:
            m_covered = false;
            break;
    }
}

}  // namespace trainer
