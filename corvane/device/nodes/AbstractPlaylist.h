#pragma once

#include "device/nodes/AbstractDeviceItemData.h"

#include <QList>

#include <functional>

class AbstractDevice;
class AbstractTrack;
class AbstractTrackModel;
class QWidget;
struct tasklist_st;

// A list of tracks: a category, a playlist, an album, the camera roll, a cache or
// backup list. Owns its track objects; the device is its QObject parent.
class AbstractPlaylist : public AbstractDeviceItemData
{
    Q_OBJECT
public:
    AbstractPlaylist(AbstractDevice* device, AbstractTrackModel* trackModel);
    ~AbstractPlaylist() override;

    QString iconPath() const override;
    // The list icon scaled to a square of 32 x the screen zoom.
    QIcon icon() const override;

    virtual qint64 id() const = 0;
    // The kept tracks; cleared and loaded again when reload is set or the list is empty.
    virtual QList<AbstractTrack*>& tracks(bool reload);
    // Deletes every track object.
    virtual void clear();
    // Deletes the tracks from a connected device through one task list; true only when
    // every task finished.
    virtual bool deleteTracks(const QList<AbstractTrack*>& tracks, QWidget* parent);
    // Adds the tracks (of this list) to each target list on the device.
    virtual bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) = 0;
    // Moves the tracks from this list into the target lists.
    virtual bool commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets);
    // Either commit as a call that touches only the device library's objects (see
    // AbstractDevice::createPlaylistCall): the tracks into the targets, taken out of this
    // list when move is set. Made on the GUI thread; empty when the list cannot do it.
    virtual std::function<bool()> trackListsCall(const QList<AbstractTrack*>& tracks,
                                                 const QList<AbstractPlaylist*>& targets, bool move) const;
    virtual void loadTracks() = 0;
    // Completes a task node built by one of this list's tracks.
    virtual void fillTaskItem(tasklist_st* node);

    AbstractDevice* device() const;
    AbstractTrackModel* trackModel() const;
    // Shows this list in its track model, when it has one.
    void loadIntoModel();
    // Copies the check state of every row of the track model into the device; the row count.
    int saveCheckStates();

protected:
    QList<AbstractTrack*> m_tracks;
    AbstractDevice* m_pDevice = nullptr;
    AbstractTrackModel* m_pTrackModel = nullptr;
};
