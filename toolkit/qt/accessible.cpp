#include "toolkit/qt/accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace toolkit::qt {

namespace {

// Turns Ctrl+Tab in the watched field into the Tab its window moves the focus by.
class ControlTabLeaves : public QObject {
public:
    explicit ControlTabLeaves(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        auto* field = qobject_cast<QWidget*>(watched);
        if (!tab || !key->modifiers().testFlag(Qt::ControlModifier) || !field || !field->parentWidget()) return false;
        const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
        // A plain Tab on the field's parent moves the focus from the field, by the window's own tab order.
        QKeyEvent move(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        QCoreApplication::sendEvent(field->parentWidget(), &move);
        return true;
    }
};

// Keeps the watched field as wide as its placeholder once its font is known, and again when the font changes.
class PlaceholderWhole : public QObject {
public:
    explicit PlaceholderWhole(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::FontChange && type != QEvent::StyleChange) return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field) return false;
        // The text, the field's own margins and frame, and the two pixels a line edit keeps either side of it.
        QStyleOptionFrame frame;
        frame.initFrom(field);
        frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
        const QMargins margins = field->textMargins();
        const int text = QFontMetrics(field->font()).horizontalAdvance(field->placeholderText());
        const QSize least = field->style()->sizeFromContents(
            QStyle::CT_LineEdit, &frame, QSize(text + margins.left() + margins.right() + 2 * 2, 0), field);
        field->setMinimumWidth(std::max(field->minimumWidth(), least.width()));
        return false;
    }
};

}  // namespace

void setWholePlaceholder(QLineEdit& field, const QString& text) {
    field.setPlaceholderText(text);
    field.installEventFilter(new PlaceholderWhole(&field));
}

void leaveByControlTab(QPlainTextEdit& edit) { edit.installEventFilter(new ControlTabLeaves(&edit)); }

}  // namespace toolkit::qt
