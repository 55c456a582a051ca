#pragma once

#include <QList>
#include <QObject>
#include <QString>

class DRTrack;
class IIPod;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
struct RestoreItemList;

// The review table's data: one row of seven cells for every file the scan found, the
// rules of what is checked and what the user may change, and the hand-over of the
// checked files to the rebuild.
class DRTrackModel : public QObject
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn = 0,
        TypeColumn = 1,
        TitleColumn = 2,
        ITunesColumn = 3,
        DeviceColumn = 4,
        SizeColumn = 5,
        DurationColumn = 6,
        ColumnCount = 7
    };
    // Raw title, size in bytes and duration in milliseconds of cells 2, 5 and 6.
    static constexpr int RawValueRole = Qt::UserRole + 10;

    explicit DRTrackModel(QObject* parent = nullptr);
    ~DRTrackModel() override;

    QStandardItemModel* itemModel() const { return m_itemModel; }
    void setHeaderLabels();
    void setExistImage(const QString& path) { m_existImage = path; }
    void setNonExistImage(const QString& path) { m_nonExistImage = path; }
    QString membershipIcon(bool member) const { return member ? m_existImage : m_nonExistImage; }

    // Adds a row for every record of the list, files on the disk and in both databases
    // first; the list stays the caller's.
    void loadRestoreList(IIPod* device, RestoreItemList* list);
    void addTrack(DRTrack* track);
    void updateRow(int row, DRTrack* track);
    DRTrack* trackAt(const QModelIndex& index) const;
    DRTrack* trackAtRow(int row) const;
    const QList<DRTrack*>& tracks() const { return m_tracks; }
    int rowCount() const;
    int checkedCount() const;
    bool isConsistent() const;
    // Takes every unchecked record out of the list: its repair item frees it.
    void applySelection(RestoreItemList* list);
    void setAllCheckStates(int state);

signals:
    void trackCheckStateChanged();

public slots:
    void uncheckAll();
    void checkAll();

private slots:
    void onItemChanged(QStandardItem* item);

private:
    QList<QStandardItem*> createRowItems(DRTrack* track) const;

    QStandardItemModel* m_itemModel = nullptr;
    bool m_bulkUpdate = false;
    QList<DRTrack*> m_tracks;
    QString m_existImage;
    QString m_nonExistImage;
};
