#pragma once

#include "device/nodes/DevicePlaylist.h"

class AppleDevice;
class PhotoTrackModel;

// A photo album or the camera roll of a connected device.
class PhotoPlaylist : public DevicePlaylist
{
    Q_OBJECT
public:
    PhotoPlaylist(AppleDevice* device, PhotoTrackModel* photoModel, IIPodPlaylist* handle);
    ~PhotoPlaylist() override;

    int itemType() const override;
    bool setName(const QString& name) override;
    QString displayName() const override;
    void loadTracks() override;
    void fillTaskItem(tasklist_st* node) override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) override;
    std::function<bool()> trackListsCall(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets,
                                         bool move) const override;
    bool commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                  const QList<AbstractPlaylist*>& targets) override;

    PhotoTrackModel* photoModel() const;
    static int itemTypeForKind(int kind);

private:
    PhotoTrackModel* m_pPhotoModel = nullptr;
};
