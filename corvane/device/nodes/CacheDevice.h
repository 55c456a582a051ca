#pragma once

#include "device/nodes/AbstractDevice.h"

class AbstractTrackModel;
class CachePlaylist;

// The local cache source ("My Cache"): one list whose tracks are the media files of
// the cache folder. It is kept by the device controller but shown as a page, not as
// a tree row.
class CacheDevice : public AbstractDevice
{
    Q_OBJECT
public:
    CacheDevice(AbstractTrackModel* trackModel, QObject* parent = nullptr);
    ~CacheDevice() override;

    int itemType() const override;
    QList<AbstractPlaylist*> playlists() const override;

    CachePlaylist* cachePlaylist() const { return m_pPlaylist; }

private:
    CachePlaylist* m_pPlaylist = nullptr;
};
