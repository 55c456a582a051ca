#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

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
    // The number of checked tracks among the rows of model().
    int checkedCount() const;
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
    // The view that shows model() connects its selection model's currentChanged and
    // selectionChanged here.
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    // Calls visit with the track of every row of model(), in no particular order; a
    // subclass may find them faster than row by row through its proxies.
    virtual void forEachShownTrack(const std::function<void(AbstractTrack*)>& visit) const;

private slots:
    void onItemChanged(QStandardItem* item);

private:
    // The sums over the rows of model(), made in one pass and kept until the rows or a
    // check mark change: the status line and the table header ask for them after every
    // change of the shown rows, several times a keystroke.
    struct Figures
    {
        int checked = 0;
        qint64 totalSize = 0;
        qint64 checkedSize = 0;
        qint64 totalDuration = 0;
        qint64 checkedDuration = 0;
    };

    const Figures& figures() const;
    void forgetFigures();
    void setAllCheckStates(Qt::CheckState state);
    void setSelectedCheckStates(Qt::CheckState state);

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
    mutable Figures m_figures;
    mutable bool m_bFiguresKnown = false;
    mutable bool m_bFiguresWatched = false;
};
