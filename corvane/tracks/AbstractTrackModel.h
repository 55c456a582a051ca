#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>

class AbstractPlaylist;
class AbstractTrack;
class AbstractTrackItem;
class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

// The common base of the track list models: owns the rows of the current playlist,
// remembers the current and the selected rows the view reports, checks rows in bulk
// and adds up sizes and durations. The remembered rows follow their tracks when the
// view sorts or filters, and are dropped when their rows go.
class AbstractTrackModel : public QObject
{
    Q_OBJECT
public:
    explicit AbstractTrackModel(QObject* parent = nullptr);
    ~AbstractTrackModel() override;

    virtual void load(AbstractPlaylist* playlist) = 0;
    virtual void setHeaderLabels() = 0;
    virtual QAbstractItemModel* model() const;
    virtual int rowCount() const;
    virtual AbstractTrack* trackAt(const QModelIndex& index) const;
    virtual AbstractTrack* trackAt(int row) const;
    virtual QModelIndex currentIndex() const;
    virtual QList<AbstractTrack*> tracksOf(const QModelIndexList& indexes) const;
    virtual void clear() = 0;
    virtual AbstractTrackItem* itemFromIndex(const QModelIndex& index) const = 0;
    virtual AbstractTrackItem* itemAt(int row) const;

    QStandardItemModel* itemModel() const { return m_pItemModel; }

    void playNext();
    void playPrevious();
    // One index of model() per selected row, in the order the rows were selected.
    const QModelIndexList& selectedIndexes() const;
    QModelIndexList checkedIndexes() const;
    qint64 checkedSize() const;
    qint64 totalSize() const;
    // Milliseconds; tracks without a duration (photos) are left out, and a list in
    // which no track has one gives -1.
    qint64 checkedDuration() const;
    qint64 totalDuration() const;

signals:
    void trackChanged(AbstractTrack* track);
    void currentTrackChanged(QModelIndex current);
    void trackSelectionChanged();
    void modelChanged();
    void selectNext2Play();
    void selectPrevious2Play();
    void modelSourceChanged();
    void modelSourcePreChanged();

public slots:
    void uncheckAll();
    void checkAll();
    void uncheckSelected();
    void checkSelected();

private slots:
    void onItemChanged(QStandardItem* item);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void setAllCheckStates(Qt::CheckState state);
    void setSelectedCheckStates(Qt::CheckState state);
    qint64 sizeSum(bool checkedOnly) const;
    qint64 durationSum(bool checkedOnly) const;

    // A row the view reported as selected, with the columns selected in it. The index
    // is persistent: it follows its row when the view sorts and becomes invalid when
    // the row is filtered out or removed.
    struct KeptRow
    {
        QPersistentModelIndex index;
        quint64 columns = 0;
    };

    QStandardItemModel* m_pItemModel = nullptr;
    // Everything the view reported as selected and not since deselected, in the order
    // it was reported.
    QList<KeptRow> m_keptRows;
    mutable QModelIndexList m_selectedRows;
    QPersistentModelIndex m_currentIndex;
    bool m_bBulk = false;
};
