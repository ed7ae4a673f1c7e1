#include "toolkit/qt/accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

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

}  // namespace

void leaveByControlTab(QPlainTextEdit& edit) { edit.installEventFilter(new ControlTabLeaves(&edit)); }

}  // namespace toolkit::qt
