/*
 * Lays a label over a scroll area's viewport as its child and keeps it at the viewport's size
 * through an event filter.
 */
#include "ui/widgets/text_cover.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace ui {

TextCover::TextCover(QAbstractScrollArea& view, const QString& text, const QColor& background, const QColor& foreground)
    : QLabel(text, view.viewport()) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);  // a link in the text is clicked, and the cover takes no focus
    setOpenExternalLinks(false);
    setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(background.name(), foreground.name()));
    hide();
    view.viewport()->installEventFilter(this);
}

void TextCover::setCovering(bool covering) {
    // Sized before it is shown, so it appears at the page's present size.
    setGeometry(parentWidget()->rect());
    setVisible(covering);
}

bool TextCover::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not consumed: the viewport still gets its resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QLabel::eventFilter(watched, event);
}

}  // namespace ui
