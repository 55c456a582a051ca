#pragma once

#include "device/controller/DeviceModel.h"

#include <QCoreApplication>
#include <QList>
#include <QModelIndexList>
#include <QStringList>

class AbstractDevice;
class AbstractPlaylist;
class AbstractTrack;
class AppleDevice;
struct ImportRequest;
struct tasklist_st;

// The device model's imports: files from the computer, from the cache and from other
// devices go through one preparation (scan, warnings, free space, the conversion
// choice) and one run in the transfer window, which converts what a device cannot play
// first. DeviceModel owns one and keeps its public import names as calls into it. GUI
// thread only.
class ImportCommand
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(DeviceModel)

public:
    explicit ImportCommand(DeviceModel* model);

    bool appendCacheTrackTasks(const QList<AbstractTrack*>& tracks, tasklist_st** list);
    QStringList cacheFilePathsOf(AbstractPlaylist* playlist, const QModelIndexList& rows);
    void onGotConvertedFiles(const QStringList& files);
    void confirmConversion(QStringList& files, bool namedSources);
    QModelIndexList filterConvertItemsForDevice(const QModelIndexList& items, AbstractDevice* device);
    bool confirmFilesNotInUse(QStringList& files);
    void runImportTasks(ImportRequest& request, QList<AbstractDevice*>& targets, bool namedSources, bool toITunes,
                        bool deviceOnly);
    void onPrepareImport(QStringList& files, qint32 itemType, QList<AbstractDevice*>& devices, bool fromDevice);
    AppleDevice* currentImportTarget(int* itemType, int* modelCode);
    void importChosenFiles(DeviceModel::ImportChoice choice);

private:
    // The model's choices, as importChosenFiles names them.
    static constexpr DeviceModel::ImportChoice ChooseFiles = DeviceModel::ChooseFiles;
    static constexpr DeviceModel::ImportChoice ChooseAllFormats = DeviceModel::ChooseAllFormats;
    static constexpr DeviceModel::ImportChoice ChooseFolder = DeviceModel::ChooseFolder;
    static constexpr DeviceModel::ImportChoice ChooseRingtones = DeviceModel::ChooseRingtones;

    DeviceModel* m_pModel = nullptr;
    // The ringtone product's converted copies of a run that goes to a device only.
    QStringList m_convertedFiles;
};
