#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class AbstractDevice;
class IIPod;
class IIPodPlaylist;
class PimDataSource;
class ContactCommands;
class PhoneDataCommands;
class QAction;
class QModelIndex;
class QTableView;
class TrackMetaform;

namespace Ui {
class TrackView;
}

// The content area of the main window for every list of the device tree: a filter panel
// of genres, artists and albums over a stack of pages (track table, photo grid, messages,
// contacts, call history) and, below, the one tool bar that fits the list. It follows the
// device controller's current node: the node's item type chooses page, tool bar and panel;
// nodes without a display of their own (headers, devices, the conversion pages) leave it
// as it was. It hands the search box to the track list, remembers whether the user wants
// the filter panel, and takes files dropped on it for the current device.
class TrackView : public QFrame
{
    Q_OBJECT

public:
    // What the content area shows; chosen from the current node's item type.
    enum DisplayDataType {
        MediaTracks = 0,
        TracksWithoutFilters = 1,
        Photos = 2,
        Messages = 3,
        Contacts = 4,
        CallHistory = 5
    };
    // The tool bars below the pages, as showToolBar takes them.
    enum ToolBar {
        LongToolBar = 0,
        ShortToolBar = 1,
        OptionToolBar = 2,
        PhoneDataToolBar = 3
    };

    explicit TrackView(QWidget* parent = nullptr);
    ~TrackView() override;

    // The track table page of the data page.
    TrackMetaform* trackMetaform() const;

    // The display data type of an item type, or -1 for a node that keeps the display.
    static int displayDataTypeOf(int itemType);

    // The search box's text and range; reaches the media track list only.
    void applySearchFilter(const QString& text, int range);
    // The track search attribute of a search box range.
    static int filterAttributeOf(int range);
    void toggleFileFilterDisplay();
    // Before the Tools menu opens: the entry's check mark and whether it can be used now.
    void updateFileFilterAction(QAction* action) const;
    bool isIPhonesPageCurrent() const;
    bool isSmsPageCurrent() const;

    void showToolBar(int which);

    // The phone data of a device to the computer and into the backup folder. Each shows
    // the outcome in the result dialog. The device's own list object of a messages (20),
    // contacts (21) or call-list (22) node; null when it has none.
    static IIPodPlaylist* devicePlaylistObject(AbstractDevice* device, int itemType);
    // Exports the given parts of a device (a list is null when its part is not wanted);
    // false only without a device.
    bool exportIPhones2PC(IIPod* device, IIPodPlaylist* messages, IIPodPlaylist* contacts, IIPodPlaylist* callList,
                          const QString& folder, int format);
    // Exports what the page shown holds; false when it shows neither a backup nor a device.
    bool startIPhoneTransfer(const QString& folder, int format);
    // Backs the wanted parts up under backupRoot; true when one was; lastFolder then
    // names the folder of the last part written.
    bool backupIPhones(AbstractDevice* device, bool messages, bool contacts, bool callList, const QString& backupRoot,
                       QString& lastFolder);

    // What the last page switch remembered.
    IIPod* currentIpod() const { return m_currentIpod; }
    bool isShowingBackup() const { return m_showingBackup; }
    QString backupFolder() const { return m_backupFolder; }
    bool isFilterPanelShown() const { return m_filterPanelShown; }

signals:
    void playselection();
    void onIPhoneTransferStartsignal(QString folder);
    void onBackupStartsignal(QString folder);
    void exportContact(const QString& folder, qint32 format);

public slots:
    void prepareViewWhenShow();
    void onUpdateDisplayDataType(int type);
    void onClearContactView();
    void ShowView();
    void HideView();
    void UpdateButtonStatus();
    void ViewGenreShowToolTip(const QModelIndex& index);
    void ViewArtistsShowToolTip(const QModelIndex& index);
    void ViewAlbumsShowToolTip(const QModelIndex& index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onGenreListUpdated();
    void onArtistListUpdated();
    void onAlbumListUpdated();

private:
    void setUpFilterList(QTableView* list);
    void applyFilterPanelState(bool enabled);
    void hideFilterPanel();
    QWidget* currentPage() const;
    // The data source of a part: the shown page's, else the device list's (released
    // afterwards by releaseIfNotShown).
    PimDataSource* partSource(IIPodPlaylist* list) const;
    void releaseIfNotShown(PimDataSource* source, QWidget* page, QWidget* shownPage) const;

    std::unique_ptr<Ui::TrackView> m_ui;
    IIPod* m_currentIpod = nullptr;
    IIPodPlaylist* m_messagesPlaylist = nullptr;
    IIPodPlaylist* m_contactsPlaylist = nullptr;
    IIPodPlaylist* m_callListPlaylist = nullptr;
    bool m_filterPanelShown = true;
    PhoneDataCommands* m_phoneData = nullptr; // child: the call-log page and the backup reader
    ContactCommands* m_contacts = nullptr;    // child: the contacts page
    bool m_showingBackup = false;
    QString m_backupFolder;
};
