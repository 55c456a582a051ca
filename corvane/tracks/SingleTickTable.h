#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTableView;

// The two-column "tick exactly one" table of the target choices: an unlabelled check
// box column and a name column that keeps a value of the caller's in ValueRole. One
// row at most is ticked; ticking a row unticks the others, and unticking the ticked
// row ticks it again.
namespace SingleTickTable {

constexpr int ValueRole = Qt::UserRole + 1;

// Whole rows, one at a time, no editing and no word wrap, both headers hidden,
// the last column stretched, without focus frames.
void setUp(QTableView* table);
// One unticked row per entry (name, value) under the header "nameHeader"; the check box
// column fitted to its contents and then fixed; row 0 selected.
void fill(QTableView* table, QStandardItemModel* model, const QList<QPair<QString, int>>& rows,
          const QString& nameHeader);
// The rule above, for a changed item; the caller keeps its own change slot away meanwhile.
void tickOnly(QStandardItemModel* model, QStandardItem* changed);
bool hasTickedRow(const QStandardItemModel* model);
// The values of the ticked rows, in row order.
QList<int> tickedValues(const QStandardItemModel* model);

} // namespace SingleTickTable
