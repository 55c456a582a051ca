/*
 * Keeps the list's texts in a string model the view owns as its parent, and turns moves of the
 * current index into a row signal. Row numbers are not checked here: the model answers an
 * out-of-range row with an invalid index.
 */
#include "OvFontListView.h"

#include <QStringListModel>

OvFontListView::OvFontListView(QWidget* parent)
    : QListView(parent)
    , m_model(new QStringListModel(this))
{
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
}

OvFontListView::~OvFontListView() = default;

void OvFontListView::setCurrentItem(int row) { setCurrentIndex(m_model->index(row, 0)); }

int OvFontListView::currentItem() const { return currentIndex().row(); }

int OvFontListView::count() const { return m_model->rowCount(); }

QString OvFontListView::currentText() const
{
    // Without a current index row() is -1.
    const int row = currentItem();
    return row >= 0 ? text(row) : QString();
}

QString OvFontListView::text(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString();
}

void OvFontListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (current.isValid())
        emit highlighted(current.row());
}
