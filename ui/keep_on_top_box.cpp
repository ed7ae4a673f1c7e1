#include "ui/keep_on_top_box.h"

namespace ui {

KeepOnTopBox::KeepOnTopBox(QWidget& window) : QCheckBox(tr("Keep on &top"), &window) {
    setObjectName(QStringLiteral("keepOnTopBox"));
    connect(this, &QCheckBox::toggled, &window, [&window](bool on) {
        const bool shown = window.isVisible();
        window.setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides a shown window; it keeps its place
        if (shown) window.show();
    });
}

}  // namespace ui
