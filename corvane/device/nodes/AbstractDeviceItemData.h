#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QStandardItem;

// Any node of the device tree: a device or source, a list, or a category header row.
// The item type code decides what the whole program may do with a selection.
class AbstractDeviceItemData : public QObject
{
    Q_OBJECT
public:
    // Item type codes shared by the tree, the pages, the menus and the tool bars.
    enum ItemType {
        NoItem = 0,
        CategoriesHeader = 1,
        AllTracks = 2,
        Podcasts = 3,
        Music = 4,
        ITunesU = 5,
        Movies = 6,
        Books = 7,
        TVShows = 8,
        Ringtones = 9,
        PlaylistsHeader = 10,
        ReadOnlyPlaylist = 11,
        UserPlaylist = 12,
        PhotosHeader = 13,
        CameraRoll = 14,
        PhotoAlbum = 15,
        RecordingsHeader = 16,
        CameraShots = 17,
        VoiceRecordings = 18,
        IPhonesHeader = 19,
        Messages = 20,
        Contacts = 21,
        CallList = 22,
        BackupSource = 23,
        BackupMessages = 24,
        BackupContacts = 25,
        BackupCallList = 26,
        NoDevice = 27,
        ConnectedDevice = 28,
        SmsHeader = 29,
        ContactsHeader = 30,
        CallListHeader = 31,
        CacheSource = 32,
        CachePlaylistType = 33,
        DvdRipPage = 34,
        VideoConverterPage = 35,
        RingtoneMakerPage = 36,
        CameraRollPhotos = 37,
        ContactEntries = 38
    };

    explicit AbstractDeviceItemData(QObject* parent = nullptr);
    ~AbstractDeviceItemData() override;

    virtual int itemType() const = 0;
    // Icon file relative to the device icon folder.
    virtual QString iconPath() const = 0;
    virtual QIcon icon() const = 0;
    virtual QString name() const;
    // Stores the name and refreshes the tree row's text when it changed; true.
    virtual bool setName(const QString& name);
    virtual QString displayName() const;
    virtual bool canRename() const;
    virtual bool canDelete() const;
    virtual bool isReadOnly() const;

    // The translated text of a header row; empty for every other code.
    static QString categoryName(int itemType);
    // The product resource root + "/device_ico" + the relative path.
    static QString iconFilePath(const QString& relativePath);

    void setTreeItem(QStandardItem* item);
    QStandardItem* deviceItem() const;

protected:
    QString m_name;
    QStandardItem* m_pTreeItem = nullptr;
};
