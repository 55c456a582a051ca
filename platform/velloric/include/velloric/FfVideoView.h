#pragma once

#include <velloric/VelloricGlobal.h>

#include <QModelIndexList>
#include <QStringList>
#include <QTreeView>

class FfVideoModel;

// The list of a conversion page over an FfVideoModel: a plain list of names (view mode 1)
// or a report with every column the model shows (mode 2). Files dropped on it are handed
// on as local paths.
class VELLORIC_EXPORT FfVideoView : public QTreeView
{
    Q_OBJECT
public:
    enum ViewMode {
        ListMode = 1,
        ReportMode = 2
    };

    explicit FfVideoView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setViewMode(int mode);
    int viewMode() const { return m_viewMode; }
    void hideTrimmedLengthColumn();
    void hideProfileColumn();
    // The selected rows, one index (column 0) each, in the order the list shows them.
    QModelIndexList selectedItems() const;
    // Makes the row of index current and its only selection, and shows it.
    void selectItem(const QModelIndex& index);

signals:
    void selectedItemsChanged(const QModelIndexList& items);
    void fileDropped(const QStringList& files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void applyColumns();
    void fitColumns();
    FfVideoModel* videoModel() const;

    int m_viewMode = ReportMode;
    bool m_hideTrimmed = false;
    bool m_hideProfile = false;
};
