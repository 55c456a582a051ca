#pragma once

#include "AbstractPlaylist.h"

class AppleDevice;
class IIPodPlaylist;
class PhotoTrackModel;

// A photo album or the camera roll of a connected device.
class PhotoPlaylist : public AbstractPlaylist
{
    Q_OBJECT
public:
    PhotoPlaylist(AppleDevice* device, PhotoTrackModel* photoModel, IIPodPlaylist* handle);
    ~PhotoPlaylist() override;

    int itemType() const override;
    bool setName(const QString& name) override;
    QString displayName() const override;
    bool canRename() const override;
    bool canDelete() const override;
    bool isReadOnly() const override;
    qint64 id() const override;
    void loadTracks() override;
    void fillTaskItem(tasklist_st* node) override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks,
                          const QList<AbstractPlaylist*>& targets) override;
    bool commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                  const QList<AbstractPlaylist*>& targets) override;

    IIPodPlaylist* handle() const;
    PhotoTrackModel* photoModel() const;
    static int itemTypeForKind(int kind);

private:
    IIPodPlaylist* m_pHandle = nullptr;
    AppleDevice* m_pAppleDevice = nullptr;
    PhotoTrackModel* m_pPhotoModel = nullptr;
};
