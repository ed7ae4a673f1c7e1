// A cover over a text view's page: it hides the text while shown, follows the page's size, and lets typing through
// to the view underneath (it takes no focus). A link in its text is clicked with the mouse (QLabel::linkActivated).
#pragma once

#include <QLabel>

class QAbstractScrollArea;

namespace ui {

class TextCover : public QLabel {
    Q_OBJECT
public:
    // Covers `view`'s viewport with `text` in `foreground` on `background`; hidden until setCovering(true).
    TextCover(QAbstractScrollArea& view, const QString& text, const QColor& background, const QColor& foreground);

    void setCovering(bool covering);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
