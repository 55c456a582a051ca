#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

#include <array>
#include <memory>

class MediaTrack;
class MediaTrackModel;
class ModelViewHelper;
class QAction;
class QMenu;
class trackmetatableview;

namespace Ui {
class TrackMetaform;
}

// The page that lists the tracks of the current list (music, movies, podcasts, books,
// ringtones, recordings, a device's playlists, My Cache) in a sortable table with a check
// box a row and a check-all box in the header. It shows DeviceModel's media track model
// and hands every command to DeviceModel: a right-click menu whose entries follow the
// current tree item, the selection and the product, play on double click, renaming a
// title in place, the preview of the current row, and the track information editor
// with stepping to the prior or next track.
class TrackMetaform : public QFrame
{
    Q_OBJECT
public:
    // The entries of the right-click menu, in menu order.
    enum MenuEntry {
        AddFilesEntry,
        AddFolderEntry,
        PlayEntry,
        ExportToPcEntry,
        ExportToDevicesEntry,
        ImportToDevicesEntry,
        ExportToITunesEntry,
        ImportToITunesEntry,
        CheckSelectedEntry,
        UncheckSelectedEntry,
        CheckAllEntry,
        UncheckAllEntry,
        SelectAllEntry,
        SelectInvertEntry,
        DeleteEntry,
        Id3EditEntry,
        AddToPlaylistEntry,
        MoveToPlaylistEntry,
        CreatePlaylistEntry,
        MenuEntryCount
    };

    explicit TrackMetaform(QWidget* parent = nullptr);
    ~TrackMetaform() override;

    trackmetatableview* tableView() const;
    // The right-click menu as last built (null before the first), and one of its entries.
    QMenu* contextMenu() const { return m_pContextMenu; }
    QAction* menuAction(MenuEntry entry) const { return m_actions[entry]; }
    // Builds the right-click menu anew, as a right click does before the menu shows.
    void rebuildContextMenu();

    // Moves the selection from the current row to the next (or prior) row whose track the
    // track information editor can show (a media track that is no ePub or PDF book) and
    // returns that track; when there is none, the current row stays selected and null is
    // returned.
    MediaTrack* stepEditorTrack(bool next);

signals:
    void playselection();
    void checkedItemChanged();
    void UpdateButtonStatus();

public slots:
    void onContextMenuAboutToShow();
    void onMetaViewContextMenu(const QPoint& position);
    void updataChangedItemNumber();
    void onDoubleClickedItemPlay(const QModelIndex& index);
    void showToolTip(const QModelIndex& index);
    void onShowProperties();
    void onModifyID3Info();
    void onModifyArtwork();
    void onSelectAll();
    void onSelectInvert();
    void onSignalProcessing(qint32 code);
    void onEditTitle();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onHeaderCheckStateChanged(Qt::CheckState state);
    void onDeviceOrPlaylistChanged();
    void onModelSourceChanged();
    void onRecordSecectRow();

private:
    void setUpTable();
    // tab: 0 summary, 1 tags, 4 artwork.
    void openTrackEditor(int tab);
    // After a save: the row read again, the list reloaded, the saved track selected.
    void showSavedTrack();
    bool menuEntryShown(MenuEntry entry) const;
    bool menuEntryEnabled(MenuEntry entry) const;

    std::unique_ptr<Ui::TrackMetaform> m_ui;
    // The device's model: it goes when its device leaves.
    QPointer<MediaTrackModel> m_pModel;
    // The table's preview reader (a child of the table); null for the ringtone product.
    ModelViewHelper* m_pPreviewHelper = nullptr;
    QMenu* m_pContextMenu = nullptr;
    std::array<QAction*, MenuEntryCount> m_actions{};
    // The rows selected when the model read the same list again, selected again after it.
    QList<int> m_savedSelection;
    QList<QAction*> m_basicProductActions;
    QList<QAction*> m_type5HiddenActions;
    int m_productType = 0;
};

// True while the My Cache list is the current item.
bool isCacheListCurrent();
