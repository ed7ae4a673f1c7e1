/*
 * Ties a check box to its window's stay-on-top flag.
 */
#include "ui/widgets/keep_on_top_box.h"

#include "toolkit/qt/accessible.h"

namespace ui {

KeepOnTopBox::KeepOnTopBox(QWidget& window) : QCheckBox(tr("Keep on &top"), &window) {
    setObjectName(QStringLiteral("keepOnTopBox"));
    toolkit::qt::setAccessibleText(this, tr("Keep on top"), tr("Keeps this window above the program's other windows"));
    connect(this, &QCheckBox::toggled, &window, [&window](bool on) {
        // Read before the flag changes, as afterwards it would be false; a window that was hidden
        // stays hidden.
        const bool shown = window.isVisible();
        window.setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides a shown window; it keeps its place
        if (shown) window.show();
    });
}

}  // namespace ui
