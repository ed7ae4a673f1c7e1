// The control panel's memo: a plain text editor that refuses a paste or drop that would make it hold more than
// toolkit::kMaxMemoCharacters codes (a line break two), with one error box naming what it would hold and the bound.
//
// It also shows, in place of its editor, a read-only view of the memo's codes (MemoView) while MemoCodes
// holds a text the editor would be slow with: the view covers the editor's page, with a scroll bar of its own in the
// place of the editor's, and the memo's keys scroll it. The document is empty meanwhile.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "toolkit/cp1252.h"

namespace ui {

class MemoView;

class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget* parent = nullptr);
    ~MemoEdit() override;

    // Shows `codes` in the view, over the editor, until called with null; they stay the caller's, and must outlive
    // the view's showing them.
    void showCodes(const toolkit::CodeText* codes);
    bool showingCodes() const;
    // The codes shown changed from index `from` on; `linesKept`: in place, none of them a line break or made one.
    void codesChanged(std::size_t from, bool linesKept = false);
    MemoView& view() { return *m_view; }

    // Called with the text of a paste or drop that the bound allows, before the editor takes it; when it returns
    // true, the text was taken some other way and the editor leaves it.
    void setPasteHandler(std::function<bool(const QString&)> handler) { m_pasteHandler = std::move(handler); }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    MemoView* m_view;
    Qt::ScrollBarPolicy m_editorScrollBar = Qt::ScrollBarAlwaysOn;  // the editor's own, while the view shows
    std::function<bool(const QString&)> m_pasteHandler;
};

}  // namespace ui
