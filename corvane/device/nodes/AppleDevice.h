#pragma once

#include "device/nodes/AbstractDevice.h"

#include <transfer/TransferTypes.h>

#include <QMap>

#include <functional>

class IIPod;
class IIPodPlaylist;
class MediaTrackModel;
class PhotoTrackModel;

// The node of one connected device: wraps the library's device object, reads the
// device's name and lists, creates, renames and deletes lists on the device, answers
// capability and capacity questions and carries the limits the support check grants.
class AppleDevice : public AbstractDevice
{
    Q_OBJECT
public:
    AppleDevice(IIPod* device, MediaTrackModel* mediaModel, PhotoTrackModel* photoModel, QObject* parent);
    ~AppleDevice() override;

    int itemType() const override;
    QString iconPath() const override;
    QList<AbstractPlaylist*> playlists() const override;
    bool deletePlaylist(AbstractPlaylist* playlist, bool withItems) override;
    bool renamePlaylist(AbstractPlaylist* playlist, const QString& name) override;
    AbstractPlaylist* createPlaylist(int type) override;
    void reload() override;
    QList<int> playlistTypes() override;
    bool supportsRingtones() const override;
    bool reloadsAfterAlbumEdit() const override;
    double freeSpace() const override;
    void removePlaylist(AbstractPlaylist* playlist) override;
    AbstractPlaylist* createPlaylistAndPutTracks(int type, const QList<AbstractTrack*>& items) override;
    int needConvert(const char* utf8Path) override;
    int isValidProfile(const void* profile) override;
    std::function<qint64()> createPlaylistCall(int type, const QList<AbstractTrack*>& items) const override;
    std::function<bool()> deletePlaylistCall(AbstractPlaylist* playlist, bool withItems) const override;

    void readNameAndPlaylists();
    void updatePlaylists();
    void clearPlaylists();
    bool deviceHasPlaylistNamed(int kind, const QString& name) const;
    // Worker side of a rename (user playlists and albums only).
    bool renamePlaylistOnDevice(AbstractPlaylist* playlist, const QString& name);
    // The rename as a task that touches only the library's objects, so that a worker
    // may run it while the nodes change on the GUI thread; empty when the list cannot
    // be renamed. Made on the GUI thread.
    std::function<bool()> renameTask(AbstractPlaylist* playlist, const QString& name) const;
    bool hasIPod(IIPod* device) const;
    IIPod* iPod() const;
    // Keys 4-9: name, device type, system version, serial number, disk format, extra text.
    QString deviceInfo(int key);
    void setVersionLimits(int input, int doctor);
    int inputLimit() const;
    int doctorLimit() const;
    // The state of the device's stores as the library last reported it: at opening,
    // and intact again after a successful repair.
    void setStoreStatus(const DeviceDBStatus_st& status);
    DeviceDBStatus_st storeStatus() const;
    // The message load count before it is increased by one.
    int markSmsLoaded();

    // Base name of a new list of that type with the lowest free number appended.
    QString newPlaylistName(int type) const;
    // Icon file of a model code.
    static QString iconPathForModel(int modelCode);
    // The two device questions of an import, asked of the library's device object
    // itself, so a worker thread can ask them without touching the node.
    static int needConvertOn(IIPod* device, const char* utf8Path);
    static int isValidProfileOn(IIPod* device, const void* profile);

signals:
    // Around every rebuild of the playlist objects (a re-read, a refused creation, a
    // removed list): before, the old objects are still alive and about to be deleted;
    // after, the new ones are in place. Emitted on the thread that rebuilds.
    void playlistsAboutToBeRebuilt();
    void playlistsRebuilt();

private:
    void appendPlaylistsFor(IIPodPlaylist* handle);

    IIPod* m_pIPod = nullptr;
    MediaTrackModel* m_pMediaModel = nullptr;
    PhotoTrackModel* m_pPhotoModel = nullptr;
    QList<AbstractPlaylist*> m_playlists;
    int m_inputLimit = 0;
    int m_doctorLimit = 0;
    DeviceDBStatus_st m_storeStatus{1, 1, 1};
    int m_smsLoadCount = 0;
    QMap<int, QString> m_deviceInfo;
};
