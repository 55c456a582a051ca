#pragma once

#include "device/threads/IThreadRunnabl.h"

#include <QByteArray>
#include <QString>

class IIPod;
class ITrackMetadata;

// Writes a new title into a device track and commits the device.
class UpdateTitle : public IThreadRunnabl
{
public:
    UpdateTitle(ITrackMetadata* track, IIPod* device, const QString& title);

    // False when the track or the device is missing or a commit step fails.
    bool run() override;

private:
    ITrackMetadata* m_pTrack = nullptr;
    IIPod* m_pDevice = nullptr;
    QByteArray m_title;
};
