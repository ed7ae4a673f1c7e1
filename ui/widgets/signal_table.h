// The table of signals as the learner reads it: each signal beside its meaning, word for word as the Code gives it
// (trainer/signals.h), in the table's order, read-only.
#pragma once

#include <QTableWidget>
#include <vector>

#include "trainer/signals.h"

namespace ui {

class SignalTable : public QTableWidget {
    Q_OBJECT
public:
    explicit SignalTable(const std::vector<trainer::Signal>& table, QWidget* parent = nullptr);
};

}  // namespace ui
