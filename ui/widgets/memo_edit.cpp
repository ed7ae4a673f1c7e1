#include "ui/widgets/memo_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/text_size.h"
#include "ui/widgets/memo_view.h"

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

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent), m_view(new MemoView(viewport())) {
    m_view->setObjectName(QStringLiteral("memoView"));
    m_view->setToolTip(
        tr("A long text is shown read-only: Delete clears it, and a shorter text put into the memo can be edited"));
    m_view->hide();
    // A click on the view gives the memo the focus, so its keys scroll the view.
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setFocusProxy(this);
}

MemoEdit::~MemoEdit() = default;

void MemoEdit::showCodes(const toolkit::CodeText* codes) {
    if (codes) {
        if (!m_view->isVisibleTo(this)) {
            // The view's scroll bar stands where the editor's stood: the editor's page widens under it.
            m_editorScrollBar = verticalScrollBarPolicy();
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view->setGeometry(viewport()->rect());
            // The editor's colours and font: a palette set on the memo does not reach a child under a style sheet.
            m_view->setPalette(palette());
            m_view->setFont(font());
            m_view->lower();  // under anything else laid over the page, such as the training's text cover
            m_view->show();
        }
        m_view->setCodes(codes);
    } else if (m_view->isVisibleTo(this)) {
        m_view->hide();
        m_view->setCodes(nullptr);
        setVerticalScrollBarPolicy(m_editorScrollBar);
    }
}

bool MemoEdit::showingCodes() const { return m_view->isVisibleTo(this); }

void MemoEdit::codesChanged(std::size_t from, bool linesKept) { m_view->codesChanged(from, linesKept); }

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText()) {
        const QString text = source->text();
        const QString raw = document()->toRawText();
        const qsizetype positions =
            std::min<qsizetype>(document()->characterCount() - 1, raw.size());  // no final break
        const std::uint64_t held = memoCodeCount(QStringView(raw).first(positions));
        const std::uint64_t replaced = memoCodeCount(textCursor().selectedText());
        const std::uint64_t total = held - replaced + memoCodeCount(text);
        if (total > toolkit::kMaxMemoCharacters) {
            toolkit::guarded([&] { toolkit::checkMemoRoom(tr("The text to paste").toStdString(), total); });
            return;  // nothing pasted
        }
        if (m_pasteHandler && m_pasteHandler(text)) return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    if (showingCodes() && m_view->scrollByKey(*event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) m_view->setPalette(palette());
    if (event->type() == QEvent::FontChange) m_view->setFont(font());
}

bool MemoEdit::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) m_view->setGeometry(viewport()->rect());
    return QPlainTextEdit::viewportEvent(event);
}

}  // namespace ui
