#include "device/CacheDevice.h"

#include "device/CachePlaylist.h"

CacheDevice::CacheDevice(AbstractTrackModel* trackModel, QObject* parent)
    : AbstractDevice(parent)
{
    m_pPlaylist = new CachePlaylist(this, trackModel);
}

CacheDevice::~CacheDevice()
{
    delete m_pPlaylist;
    m_pPlaylist = nullptr;
}

int CacheDevice::itemType() const { return CacheSource; }

QList<AbstractPlaylist*> CacheDevice::playlists() const { return {m_pPlaylist}; }
