#pragma once

#include <velloric/VelloricGlobal.h>

#include <QAbstractItemModel>
#include <QList>
#include <QString>

class FfVideoModelItem;
class QWidget;

// The item list of a conversion page. Top-level rows carry the check box that marks
// what is converted; a disc row holds its titles as children.
class VELLORIC_EXPORT FfVideoModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FfVideoModel(QObject* parent = nullptr);
    ~FfVideoModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the item as a new top-level row.
    void appendItem(FfVideoModelItem* item);
    FfVideoModelItem* itemByModelIndex(const QModelIndex& index) const;

    // Something is checked, so a conversion can start.
    bool canPerformConvert() const;
    // Every checked item has an output profile; otherwise tells the user over parent
    // and returns false.
    bool isAllItemsConvertable(QWidget* parent);
    // The checked items to convert into outputFolder (a disc's checked titles in its
    // place) and their total length. False, with a message over parent, when nothing
    // is checked or the output folder is empty.
    bool createConvertItemList(QList<QModelIndex>& items, double& totalLength, QWidget* parent,
                               const QString& outputFolder, bool reserved = false);
    // Every top-level item has this check state (true for an empty list).
    bool isAllFirstLevelItemStatus(Qt::CheckState state) const;

    void playNext();
    void playPrevious();

signals:
    void selectNext2Play();
    void selectPrevious2Play();

private:
    QList<FfVideoModelItem*> m_items;
};
