#pragma once

class QAbstractItemView;
class QModelIndex;

// Shows the index's text as a tool tip at the cursor when its cell is too narrow for it;
// hides any tool tip otherwise.
void showElidedItemToolTip(const QModelIndex& index, QAbstractItemView* view);
