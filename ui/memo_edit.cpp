#include "ui/memo_edit.h"

#include <QMimeData>
#include <QTextCursor>

#include "toolkit/errors.h"
#include "toolkit/text_size.h"

namespace ui {

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText()) {
        const auto pasted = static_cast<std::uint64_t>(source->text().size());
        const auto held = static_cast<std::uint64_t>(document()->characterCount() - 1);  // without the final break
        const auto replaced = static_cast<std::uint64_t>(textCursor().selectedText().size());
        if (held - replaced + pasted > toolkit::kMaxMemoCharacters) {
            toolkit::guarded([&] {
                throw toolkit::Error("The text to paste would give the memo " +
                                     toolkit::countText(held - replaced + pasted) + " characters; it holds at most " +
                                     toolkit::countText(toolkit::kMaxMemoCharacters));
            });
            return;  // nothing pasted
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace ui
