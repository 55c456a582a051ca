#pragma once

#include <QFrame>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class BackupContactReader;
class ContactDetailWdg;
class ContactModel;
class IIPod;
class IIPodPlaylist;
class PimDataSource;
class QAction;
class QEvent;
class QMenu;
class QTableView;
class QToolButton;

// The contacts page: the contacts of a device list or of a contacts backup in a table on
// the left, the current contact in detail on the right, and the contacts context menu.
// It holds the list's data source (or the open backup) from a load until clear(), and
// hands out the contacts' photos.
class ContactView : public QFrame
{
    Q_OBJECT
public:
    explicit ContactView(QWidget* parent = nullptr);
    ~ContactView() override;

    // Shows a device's contacts list; false when the list is null or offers no contacts.
    bool loadDevice(IIPod* device, IIPodPlaylist* list);
    // Shows a contacts backup folder through the reader; false when it cannot be opened.
    bool openBackup(BackupContactReader* reader, const QString& folder);
    // Empties the list and the detail and gives the source back.
    void clear();
    void saveCheckStates();

    // The photo of a plain contact from the shown source: the default picture when the
    // source has none (found stays false), a null picture when its bytes do not decode.
    QPixmap contactPhoto(int contactId, bool scaled, bool* found) const;
    QPixmap photoFromBackup(BackupContactReader* reader, int contactId, bool scaled, bool* found) const;
    QPixmap photoFromSource(PimDataSource* source, int contactId, bool scaled, bool* found) const;
    // The photo of a device contact from the bytes it hands out (the default when none).
    QPixmap entryPhoto(const uchar* data, qint64 size) const;
    static QPixmap defaultPhoto(bool scaled);

    QTableView* table() const { return m_table; }
    ContactDetailWdg* detail() const { return m_detail; }
    QString backupName() const { return m_backupName; }
    bool showsBackup() const { return m_fromBackup; }
    // True while a search change waits to select the first row.
    bool hasPendingRowSelection() const { return m_delayedSelectCount > 0; }
    PimDataSource* dataSource() const { return m_source; }
    // The context menu as it would show now (built fresh); owned by the page.
    QMenu* createMetaViewContextMenu();

    // Writes the checked contacts (and the selected ones, when addSelected) of a record
    // list as vCard 2.1: one file at target, or one file per contact in the target folder;
    // only, when not 0, names the one contact to write. False when nothing could be written.
    bool writeVCards(const QString& target, bool perContact, quintptr only, bool addSelected);

    // The last path component of a folder written with either separator.
    static QString backupNameOf(const QString& folder);

    // The folder the current contact is written below: the export folder where the product
    // exports to the computer, else one the user picks (empty when none or not writable).
    QString chooseOutputFolder(QWidget* parent);
    // How the folder is picked; a folder dialog unless replaced (tests).
    using FolderAsker = std::function<QString(QWidget* parent, const QString& start)>;
    static void setFolderAsker(FolderAsker asker);

signals:
    void UpdateButtonStatus();
    // The commands of the context menu that the page itself does not run; an entry is
    // enabled only while something is connected to its signal.
    void exportSelected();
    void importCsvRequested();
    void importVcfRequested();
    void deleteSelectedRequested();

public slots:
    void onBtnContactAddClicked();
    void onBtnDetailEditClicked();
    void onBtnDoneClicked();
    void onSelectAll();
    void onContextMenuAboutToShow();
    void onMenuDisplayOrderAboutToShow();
    void onMenuSortOrderAboutToShow();
    void onExportSelected();
    void onSelectRow(int row);
    void onContactFilterChanged();
    void onDelayedSelectRow();
    // Writes the current contact as a vCard file into a dated folder of its own.
    void transferonecontact();

protected slots:
    void onContactCurIndexChanged(const QModelIndex& index);
    void onContactContextMenu(const QPoint& pos);
    void onDeviceItemChanged();
    void onContactModelChanged();
    void onRecordContactModelSecectRow();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool showRecords(void* root);
    bool showEntries(void* first);
    void afterModelFilled();
    void retranslate();
    bool hasReceiver(const char* signal) const;

    QTableView* m_table = nullptr;
    ContactDetailWdg* m_detail = nullptr;
    QToolButton* m_btnDone = nullptr;
    QToolButton* m_btnDetailEdit = nullptr;
    QToolButton* m_btnContactAdd = nullptr;
    QWidget* m_detailBar = nullptr;
    QWidget* m_listBar = nullptr;

    PimDataSource* m_source = nullptr;
    BackupContactReader* m_reader = nullptr;
    bool m_fromBackup = false;
    // The shown device list's device, by name: the device may leave while the page shows it.
    bool m_fromDevice = false;
    QString m_deviceName;
    QString m_backupName;
    QPersistentModelIndex m_currentIndex;
    QPointer<ContactModel> m_model;
    QList<QPersistentModelIndex> m_rememberedRows;
    int m_delayedSelectCount = 0;

    QPointer<QMenu> m_menu;
    QAction* m_importCsv = nullptr;
    QAction* m_importVcf = nullptr;
    QAction* m_export = nullptr;
    QAction* m_checkSelected = nullptr;
    QAction* m_uncheckSelected = nullptr;
    QAction* m_checkAll = nullptr;
    QAction* m_uncheckAll = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_sortFirst = nullptr;
    QAction* m_sortLast = nullptr;
    QAction* m_displayFirst = nullptr;
    QAction* m_displayLast = nullptr;
};
