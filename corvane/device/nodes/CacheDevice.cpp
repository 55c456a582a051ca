/*
 * Makes the one cache list at construction and deletes it itself, so playlists() gives that same
 * list throughout the device's life.
 */
#include "device/nodes/CacheDevice.h"

#include "device/nodes/CachePlaylist.h"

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
