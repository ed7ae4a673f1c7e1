/*
 * Fills a read-only table of three columns from a list of signals, one row for each, all in the
 * constructor. The strings are copied into the items, so the list itself is not kept and a changed
 * list needs a new table.
 */
#include "ui/widgets/signal_table.h"

#include <QHeaderView>

#include "toolkit/qt/accessible.h"

namespace ui {

SignalTable::SignalTable(const std::vector<trainer::Signal>& table, QWidget* parent)
    : QTableWidget(int(table.size()), 3, parent) {
    setObjectName(QStringLiteral("signalTable"));
    setHorizontalHeaderLabels({tr("Signal"), tr("Kind"), tr("Meaning")});
    toolkit::qt::setAccessibleText(this, tr("Table of signals"),
                                   tr("The signals of the International Code of Signals with their meanings"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(true);
    verticalHeader()->hide();
    for (int row = 0; row < int(table.size()); ++row) {
        const trainer::Signal& signal = table[std::size_t(row)];
        // A kind that is neither Letter nor Procedure is shown as a code group.
        const QString kind = signal.kind == trainer::SignalKind::Letter      ? tr("single letter")
                             : signal.kind == trainer::SignalKind::Procedure ? tr("procedure")
                                                                             : tr("code group");
        // setItem() hands each item to the table, which deletes it.
        setItem(row, 0, new QTableWidgetItem(QString::fromStdString(signal.signal)));
        setItem(row, 1, new QTableWidgetItem(kind));
        setItem(row, 2, new QTableWidgetItem(QString::fromStdString(signal.meaning)));
    }
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The meaning takes the width that the two columns sized to their contents leave over.
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The meanings wrap: each row as tall as its meaning at the width it has.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

}  // namespace ui
