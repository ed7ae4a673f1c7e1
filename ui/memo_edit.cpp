#include "ui/memo_edit.h"

#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/text_size.h"

namespace ui {

namespace {

// The codes the memo holds for `text` once its document takes it (memo_codes.h): a CR LF pair, a lone CR or LF, and
// each character the document makes a line break (U+2028, U+2029, and its frame markers U+FDD0 and U+FDD1) are two;
// a character beyond the BMP, two UTF-16 units, is one.
std::uint64_t memoCodeCount(QStringView text) {
    std::uint64_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = i + 1 < text.size() && ((text[i] == u'\r' && text[i + 1] == u'\n') ||
                                                  (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()));
        if (pair) ++i;
        const char16_t c = text[i].unicode();
        count += c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 ? 2 : 1;
    }
    return count;
}

}  // namespace

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText()) {
        const QString raw = document()->toRawText();
        const qsizetype positions =
            std::min<qsizetype>(document()->characterCount() - 1, raw.size());  // no final break
        const std::uint64_t held = memoCodeCount(QStringView(raw).first(positions));
        const std::uint64_t replaced = memoCodeCount(textCursor().selectedText());
        const std::uint64_t total = held - replaced + memoCodeCount(source->text());
        if (total > toolkit::kMaxMemoCharacters) {
            toolkit::guarded([&] { toolkit::checkMemoRoom("The text to paste", total); });
            return;  // nothing pasted
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace ui
