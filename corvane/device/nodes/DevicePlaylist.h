#pragma once

#include "device/nodes/AbstractPlaylist.h"

class AppleDevice;
class IIPodPlaylist;

// Common base of the lists that stand for one list of the device library (media lists
// and photo albums): the library handle answers the list's name, key and rights.
class DevicePlaylist : public AbstractPlaylist
{
    Q_OBJECT
public:
    // The name is read from the handle, when there is one.
    DevicePlaylist(AppleDevice* device, AbstractTrackModel* trackModel, IIPodPlaylist* handle);
    ~DevicePlaylist() override;

    bool canRename() const override;
    bool canDelete() const override;
    bool isReadOnly() const override;
    qint64 id() const override;

    IIPodPlaylist* handle() const;

protected:
    IIPodPlaylist* m_pHandle = nullptr;
    AppleDevice* m_pAppleDevice = nullptr;
};
