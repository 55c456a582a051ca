#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class IIPod;
struct tasklist_st;

// The task list of an import from the computer: one node per file per target device,
// device by device in list order (null devices skipped), files in the given order.
// Pictures go into the photo album albumName (type 6); every other file goes into the
// playlist playlistId (type 5) with the media kind and type bits of its ending. With
// deviceOnly set every item is marked for the device alone. A file that trackNames
// names (a track copied from another device) keeps that name as its title. Null when
// nothing was built; the caller frees the list with freeTaskList.
tasklist_st* buildComputerToDeviceTaskList(const QStringList& files, const QList<IIPod*>* devices, qint64 playlistId,
                                           const QString& albumName, bool deviceOnly,
                                           const QMap<QString, QString>& trackNames = {});
