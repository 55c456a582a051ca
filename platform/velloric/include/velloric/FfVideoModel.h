#pragma once

#include <velloric/VelloricGlobal.h>

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class FfFileInputFilter;
class FfVideoModelItem;
class FfVideoView;
class PrandelModel;
class QWidget;

// The item list of a conversion page. Top-level rows carry the check box that marks
// what is converted; a disc row holds its titles as children.
//
// Lengths handed to a conversion run (createConvertItemList) are in the converter's
// position units, FfVideoConverter::PositionUnitsPerSecond per second.
//
// Threads: itemByModelIndex, isItemValid and the items' data and output records may be
// read from a worker thread while the GUI thread leaves the list alone (a modal scan).
class VELLORIC_EXPORT FfVideoModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FfVideoModel(QObject* parent = nullptr);
    ~FfVideoModel() override;

    // forTransfer: the outputs are made for a copy to a device (kept as flags: the
    // outputs are the same either way); editable: the output name column can be edited.
    void setTransferMode(bool forTransfer, bool deviceTransferMode, bool editable);
    bool isTransferMode() const { return m_transferMode; }
    bool isDeviceTransferMode() const { return m_deviceTransferMode; }
    bool isEditable() const { return m_editable; }

    // The view that shows the list (the model asks it nothing it cannot do without).
    void setFfVideoView(FfVideoView* view);
    FfVideoView* ffVideoView() const;
    void setProfileModel(PrandelModel* model);
    PrandelModel* profileModel() const;
    // Decides which files of a folder are taken; without one every file is tried.
    void setFileInputFilter(FfFileInputFilter* filter);
    // The columns shown, as keys of FfVideoModelItem, ending with a null.
    void setShownColumns(const char* const* keys);
    // The column that shows a key; -1 when it is not shown.
    int keyColumn(const char* key) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Probes the files and appends one row for each that can be converted, with the
    // profile (or, where it does not suit the source, the profile model's default sound
    // or video profile). Files that cannot be converted are named, with the reason, in one
    // message over parent. filesAppended() follows once the call has returned when a row
    // was added, loadFileFailed() when none was.
    bool appendFiles(const QStringList& files, bool reserved, const QModelIndex& profile, QWidget* parent);
    // The same with a list of profiles: perProfile adds every file once for each profile,
    // otherwise each file gets the first.
    bool appendFilesWithProfiles(const QStringList& files, bool reserved, const QList<QModelIndex>& profiles,
                                 bool perProfile, QWidget* parent);
    // Appends the files of a folder and its sub-folders that the input filter takes.
    bool loadFolder(const QString& folder, bool reserved, const QModelIndex& profile, QWidget* parent);

    // A DVD (the folder that holds VIDEO_TS, a disc's mount point) as one disc row with
    // its titles as children; a DVD already in the list is replaced. loadingMode 3 reads
    // the titles as the disc's navigation plays them, 2 from its information files;
    // showModeSel first lets the user choose. Copy-protected and unreadable discs are
    // refused with a message over parent.
    bool appendDVD(const QString& root, bool reserved, const QModelIndex& profile, QWidget* parent, bool showModeSel,
                   int loadingMode);
    bool appendDVDFolder(const QString& root, bool reserved, const QModelIndex& profile, QWidget* parent,
                         bool showModeSel, int loadingMode);
    // Only the title sets of the chosen VTS_nn_0.IFO files (VIDEO_TS.IFO: all).
    bool appendDVDIfos(const QStringList& ifoFiles, bool reserved, const QModelIndex& profile, QWidget* parent,
                       bool showModeSel, int loadingMode);
    // A Blu-ray (the folder that holds BDMV): mode 1 lists its playlists, 0 the clips of
    // BDMV/STREAM. A disc without playlists is listed by its clips.
    bool appendBD(const QString& root, bool reserved, const QModelIndex& profile, QWidget* parent, int mode,
                  bool reserved2);
    // Lists the Blu-ray again in the other mode; false when there is none or nothing changed.
    bool changeLoadBDMode(int mode);
    FfVideoModelItem* getDVDItem() const;
    FfVideoModelItem* getBDItem() const;
    // Removes the disc row; next names the row to select then (null for none).
    bool removeDVDItem(FfVideoModelItem*& next);
    bool clearBDModel(FfVideoModelItem*& next);

    // The files of the last append that could not be added, as "name: reason".
    QStringList lastLoadErrors() const { return m_lastLoadErrors; }

    // Takes the item as a new top-level row.
    void appendItem(FfVideoModelItem* item);
    FfVideoModelItem* itemByModelIndex(const QModelIndex& index) const;
    QModelIndex itemIndex(const FfVideoModelItem* item, int column = 0) const;
    bool isIndexValid(const QModelIndex& index) const { return itemByModelIndex(index) != nullptr; }
    // The item belongs to this list and can be converted now: it has its output settings
    // and path and its source is still there.
    bool isItemValid(const FfVideoModelItem* item) const;

    bool removeIndexes(const QModelIndexList& indexes, FfVideoModelItem*& next);
    bool removeAll();
    bool isRemoveCanPerformed(const QModelIndexList& indexes) const;
    // Moves a row within its parent; the new row, or -1 when it cannot move.
    int moveTop(const QModelIndex& index);
    int moveUp(const QModelIndex& index);
    int moveDown(const QModelIndex& index);
    int moveBottom(const QModelIndex& index);
    // Two or more of the indexes name items that can be parts of a merged item (files,
    // DVD and Blu-ray titles, Blu-ray clips, parts of other merged items), and none names
    // a source that cannot be.
    bool isMergeCanPerformed(const QModelIndexList& indexes) const;
    // Appends a row that converts copies of those items, in the list's order, into one
    // output with the first one's profile; the items themselves stay as they are.
    bool appendMergedItem(const QModelIndexList& indexes);
    void checkAll();
    void uncheckAll();
    // Gives every other item the effect (picture adjustments, volume, deinterlacing) of
    // the item of index.
    void applyEffect2All(const QModelIndex& index);
    // The playable item before or after index in the order the list shows (titles inside
    // their disc); invalid for none.
    QModelIndex previousPlayItem(const QModelIndex& index) const;
    QModelIndex nextPlayItem(const QModelIndex& index) const;
    // Gives every top-level item the profile; items it does not suit keep theirs and are
    // named in one message over parent.
    void applyProfile2All(const QModelIndex& profile, QWidget* parent);

    // Something is checked, so a conversion can start.
    bool canPerformConvert() const;
    // Every checked item has an output profile; otherwise tells the user over parent
    // and returns false.
    bool isAllItemsConvertable(QWidget* parent);
    // The checked items to convert into outputFolder (a disc's titles in its place), each
    // given an output path there that no file and no other item has, and their total
    // length. False, with a message over parent, when nothing can be converted or the
    // folder cannot be written.
    bool createConvertItemList(QList<QModelIndex>& items, double& totalLength, QWidget* parent,
                               const QString& outputFolder, bool reserved = false);
    // Every top-level item has this check state (true for an empty list).
    bool isAllFirstLevelItemStatus(Qt::CheckState state) const;

    // Tell the views that an item (its row) or its edit block changed.
    void notifyModelIndexChanged(const QModelIndex& index);
    void notifyIndexEditDataChanged(const QModelIndex& index);
    void itemChanged(FfVideoModelItem* item);

    void playNext();
    void playPrevious();

signals:
    void filesAppended();
    void loadFileFailed();
    void editDataChanged(const QModelIndex& index);
    void selectNext2Play();
    void selectPrevious2Play();

private:
    bool loadDvd(const QString& root, const QSet<int>& titleSets, const QModelIndex& profile, QWidget* parent,
                 bool showModeSel, int loadingMode);
    bool loadBluRay(const QString& root, const QModelIndex& profile, QWidget* parent, int mode, int keepRow);
    // Puts a disc row in place of the list's disc of the same kind (or at the end).
    void insertDisc(FfVideoModelItem* disc, const QModelIndex& profile, int row);
    FfVideoModelItem* discItem(bool bluRay) const;
    bool removeDisc(bool bluRay, FfVideoModelItem*& next);
    int moveRow(const QModelIndex& index, int to);
    QList<FfVideoModelItem*> playOrder() const;
    QList<FfVideoModelItem*> mergeParts(const QModelIndexList& indexes) const;
    bool appendSources(const QStringList& files, const QList<QModelIndex>& profiles, bool perProfile, QWidget* parent);
    void giveProfile(FfVideoModelItem* item, const QModelIndex& profile) const;
    void showMessage(QWidget* parent, const QString& text) const;
    bool containsItem(const FfVideoModelItem* item) const;
    const char* columnKey(int column) const { return m_columns.value(column, nullptr); }

    QList<FfVideoModelItem*> m_items;
    QList<const char*> m_columns;
    QPointer<PrandelModel> m_profileModel;
    QPointer<FfVideoView> m_view;
    QPointer<FfFileInputFilter> m_inputFilter;
    QStringList m_lastLoadErrors;
    bool m_transferMode = false;
    bool m_deviceTransferMode = false;
    bool m_editable = false;
};
