// "Keep on top": a check box that keeps its window above the program's other windows while it is ticked. It starts
// unticked: the window is an ordinary one that the learner can put behind others.
#pragma once

#include <QCheckBox>

namespace ui {

class KeepOnTopBox : public QCheckBox {
    Q_OBJECT
public:
    // A child of `window`, for its layout.
    explicit KeepOnTopBox(QWidget& window);
};

}  // namespace ui
