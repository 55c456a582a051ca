#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>

class AbstractPlaylist;
class AbstractTrack;
class AbstractTrackItem;
class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

// The common base of the track list models: owns the rows of the current playlist,
// remembers the current and the selected rows the view reports, checks rows in bulk
// and adds up sizes and durations.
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
    const QModelIndexList& selectedIndexes() const { return m_selectedRows; }
    QModelIndexList checkedIndexes() const;
    qint64 checkedSize() const;
    qint64 checkedDuration() const;
    qint64 totalSize() const;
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
    template <typename Value>
    qint64 sum(Value value, bool checkedOnly) const;

    QStandardItemModel* m_pItemModel = nullptr;
    QItemSelection m_keptSelection;
    QModelIndexList m_selectedRows;
    QModelIndex m_currentIndex;
    bool m_bBulk = false;

    friend class tst_AbstractTrackModel;
};
