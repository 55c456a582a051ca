#pragma once

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <memory>

class AbstractDevice;
class DeviceItem;
class DeviceModel;
class DeviceTreeWidget;
class MediaPreviewPane;
class QAction;
class QMenu;
class QMimeData;
class QStandardItem;
class QToolButton;
class TreeRootNodeCell;

namespace Ui {
class DeviceTreeForm;
}

// The left pane of the main window: the device tree over the device controller's tree
// model, the buttons that open My Cache, the video conversion and the ringtone maker,
// and the media preview under them. The pane changes nothing itself: selections,
// edits, context-menu commands, ejects and dropped files go to DeviceModel.
class DeviceTreeForm : public QFrame
{
    Q_OBJECT

public:
    // Where files dropped onto the pane go.
    enum DropTarget {
        NoDropTarget = 0,
        VideoButtonDrop,
        RingtoneButtonDrop,
        // Into the device of the row under the drop (a device, one of its headers or lists).
        DeviceDrop
    };
    enum ModeButton {
        MyCacheButton = 0,
        DvdButton,
        VideoButton,
        RingtoneButton
    };
    // The entries of the context menu, in menu order.
    enum MenuEntry {
        NewPlaylistEntry = 0,
        RenamePlaylistEntry,
        DeletePlaylistEntry,
        DeletePlaylistAndTracksEntry,
        NewAlbumEntry,
        RenameAlbumEntry,
        DeleteAlbumEntry,
        DeleteAlbumAndPhotosEntry,
        DeleteBackupEntry,
        MenuEntryCount
    };

    // The import of files dropped onto a device: the files (and folders) in drop order,
    // the import kind (-418: every supported kind), the target devices and "into the
    // shown list". The device controller's drag import unless another is set (an empty
    // one restores it).
    using DeviceDropImport = std::function<void(const QStringList& files, int kind,
                                                const QList<AbstractDevice*>& targets, bool toPlaylist)>;
    static void setDeviceDropImport(DeviceDropImport import);
    static constexpr int allSupportedKinds = -418;

    explicit DeviceTreeForm(QWidget* parent = nullptr);
    ~DeviceTreeForm() override;

    DeviceTreeWidget* treeView() const;
    MediaPreviewPane* previewPane() const;
    // The menu of the last right-click (null before the first); rebuilt at each one.
    QMenu* contextMenu() const { return m_contextMenu; }
    QAction* menuAction(MenuEntry entry) const;
    // A page of the mode buttons whose page the program does not have keeps its button
    // disabled (a drop on it is refused too).
    void setModeButtonEnabled(ModeButton button, bool enabled);

    // The drop routing at a position of the pane: where dropped files would go and, for
    // a device drop, into which device (null where the row belongs to no connected
    // device: the drop is then ignored).
    DropTarget dropTargetAt(const QPoint& position, AbstractDevice** device = nullptr) const;
    // Whether a drag with these data may be dropped at the position.
    bool acceptsDropAt(const QPoint& position, const QMimeData* data) const;

signals:
    void fileDropped2VideoView(QStringList& files);
    void fileDropped2RingtoneView(QStringList& files);

public slots:
    void onDeviceItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void onDeviceItemClicked(const QModelIndex& index);
    void onBtnMyCacheClicked();
    void onBtnDVDClicked();
    void onBtnRingtoneClicked();
    void onBtnVideoClicked();
    void onChangeButtonState(int page);
    void onDeviceAdded(AbstractDevice* device);
    void onStartEditing(QStandardItem* row);
    void onSelectDeviceItem(QStandardItem* row);
    void onExpandDeviceItem(QStandardItem* row);
    void onLoadBackupFilesFinished(const QModelIndex& backupIndex, DeviceItem* found);
    void onUpdateNodeDisplay();
    void showToolTip(const QModelIndex& index);
    void onTreeViewContextMenu(const QPoint& position);
    void onContextMenuAboutToShow();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectSignals();
    void expandRecursively(const QModelIndex& index);
    void updateRowVisibility(int row, QStandardItem* item);
    void createContextMenu();
    void retranslate();
    // The mode button page: leaves it when it is shown already, else opens it.
    void openModePage(QToolButton* button, int pageType, void (DeviceModel::*open)());
    QToolButton* buttonOf(ModeButton button) const;

    std::unique_ptr<Ui::DeviceTreeForm> m_ui;
    QMenu* m_contextMenu = nullptr;
    QAction* m_menuActions[MenuEntryCount] = {};
};
