#pragma once

#include <velloric/VelloricGlobal.h>

#include <QDialog>

class QTreeWidget;

// What is known about one conversion item: its source, streams and output settings.
class VELLORIC_EXPORT FfVideoItemPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FfVideoItemPropertyDlg(QWidget* parent = nullptr);
    // Fills the dialog for the item of index; false for an index without an item.
    bool init(const QModelIndex& index);

private:
    QTreeWidget* m_tree = nullptr;
};
