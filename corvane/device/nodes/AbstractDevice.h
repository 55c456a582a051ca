#pragma once

#include "device/nodes/AbstractDeviceItemData.h"

#include <QList>
#include <QMap>

#include <functional>

class AbstractPlaylist;
class AbstractTrack;

// A device or source of the tree: owns its lists (through the subclasses) and
// remembers each track's check state while the user switches between lists.
class AbstractDevice : public AbstractDeviceItemData
{
    Q_OBJECT
public:
    explicit AbstractDevice(QObject* parent = nullptr);
    ~AbstractDevice() override;

    QString iconPath() const override;
    // The picture at the full icon file path.
    QIcon icon() const override;

    virtual QList<AbstractPlaylist*> playlists() const = 0;
    virtual bool deletePlaylist(AbstractPlaylist* playlist, bool withItems);
    virtual bool renamePlaylist(AbstractPlaylist* playlist, const QString& name);
    // type 12 playlist, 15 album; null when nothing was made.
    virtual AbstractPlaylist* createPlaylist(int type);
    virtual void reload();
    virtual QList<int> playlistTypes();
    virtual bool supportsRingtones() const;
    virtual bool reloadsAfterAlbumEdit() const;
    // Kilobytes; -1.0 when unknown.
    virtual double freeSpace() const;
    virtual void removePlaylist(AbstractPlaylist* playlist);
    virtual AbstractPlaylist* createPlaylistAndPutTracks(int type, const QList<AbstractTrack*>& items);
    // 0 take as is, -1 refused as is, 1 convert first, 2 no such file.
    virtual int needConvert(const char* utf8Path);
    // 1 accepted, 0 refused.
    virtual int isValidProfile(const void* profile);

    // The device side of a list edit as a call that touches only the device library's
    // objects, so that a worker may run it while the nodes change on the GUI thread. Made
    // on the GUI thread; empty when the device cannot make the edit. Creating (type 12
    // playlist or 15 album, with the items or empty) answers the new list's id or -1.
    virtual std::function<qint64()> createPlaylistCall(int type, const QList<AbstractTrack*>& items) const;
    // Deleting answers true when the device deleted the list.
    virtual std::function<bool()> deletePlaylistCall(AbstractPlaylist* playlist, bool withItems) const;

    // Remembers the track's check state under (source kind, id); returns it.
    int saveCheckState(AbstractTrack* track);
    // The remembered state, 2 (checked) when none was saved.
    int savedCheckState(AbstractTrack* track) const;

    bool hasPlaylistNamed(const QString& name, int type) const;
    QList<AbstractPlaylist*> playlistsOfType(int type) const;
    bool hasPlaylistOfType(int type) const;
    int playlistCount(int type) const;

protected:
    // source kind -> track id -> check state (0 unchecked, 2 checked)
    QMap<int, QMap<qint64, int>> m_checkStates;
};
