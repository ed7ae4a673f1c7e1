// The control panel's memo: a plain text editor that refuses a paste or drop that would make it hold more than
// toolkit::kMaxMemoCharacters codes (a line break two), with one error box naming what it would hold and the bound.
#pragma once

#include <QPlainTextEdit>

namespace ui {

class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ui
