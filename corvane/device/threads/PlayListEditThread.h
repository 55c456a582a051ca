#pragma once

#include <QList>
#include <QMutex>
#include <QThread>

#include <functional>

class AbstractPlaylist;
class AbstractTrack;
class QStandardItem;

// One edit of a device's playlists, run off the GUI thread while the GUI shows a modal
// wait: creating a list (mode 1) or one from the selection (4), adding tracks to lists
// (3), moving them into another list (2), deleting a list (5).
//
// The parameters are set on the GUI thread, and that is where everything the edit needs
// of the tree nodes (the current device and list, the selection, the row to select
// afterwards) is read: the worker then runs only the device library's call, so a device
// that leaves during the edit takes nothing from under it. The results come back as
// signals, which reach their receivers on the GUI thread, where the tree is rebuilt.
class PlayListEditThread : public QThread
{
    Q_OBJECT
public:
    enum Mode {
        CreateMode = 1,
        MoveTracksMode = 2,
        AddTracksMode = 3,
        CreateFromSelectionMode = 4,
        DeleteMode = 5
    };

    PlayListEditThread();
    ~PlayListEditThread() override;

    // Mode 1 (type 12 playlist, 15 album) on the current device, or mode 4 (type ignored)
    // with the current list's selected rows.
    void setCreateParams(int type, int mode);
    // Mode 5: the list, with or without its items.
    void setDeleteParams(AbstractPlaylist* playlist, bool withItems, int mode);
    // Modes 2 and 3: the tracks of the list (A) into the target lists (B).
    void setListParams(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks,
                       const QList<AbstractPlaylist*>& targets, int mode);

    int mode() const { return m_mode; }

signals:
    // id of the list to show, whether its name is opened for editing, whether it is
    // selected, and the item type of the edit.
    void ReloadCurDevPlaylist(qint64 id, bool startEditing, bool select, int type);
    // id of the row to select, whether the items went too, item type of the deleted list.
    void ReloadAfterDeletePlaylist(qint64 id, bool withItems, qint32 type);
    void editsucceed();
    void updateNodeText();
    void startEditing(QStandardItem* item);
    void selectDeviceItem(QStandardItem* item);
    void expandDeviceItem(QStandardItem* item);

protected:
    void run() override;

private:
    AbstractPlaylist* m_pTarget = nullptr;
    QList<AbstractTrack*> m_listA;
    QList<AbstractPlaylist*> m_listB;
    int m_mode = 0;
    int m_type = 0;
    bool m_withItems = false;
    // Held around the device call.
    QMutex m_lock;

    // What the worker runs, made on the GUI thread from the parameters: the new list's
    // id or -1 (modes 1 and 4), 0 or -1 (5), 1 or 0 (2 and 3).
    std::function<qint64()> m_deviceCall;
    // Mode 4 found tracks to put into the new list.
    bool m_hasTracks = false;
    // Mode 5: the row to select once the list is gone.
    qint64 m_neighbourId = 0;
};
