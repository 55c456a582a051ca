// The device model's imports: files from the computer, from the cache and from other
// devices go through one preparation (scan, warnings, space, conversion choice) and one
// run in the "Task Process" window, which converts what a device cannot play first.
#include "device/controller/ImportCommand.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DragImportTask.h"
#include "device/controller/ImportRequest.h"
#include "device/log/Logging.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/prompts/PMessageDlg.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// A device takes files when the support check granted it input; a photo album always.
bool acceptsInput(AbstractDevice* device, int itemType)
{
    // The cast gives null for a null device or one of another class, and both are refused.
    auto* apple = qobject_cast<AppleDevice*>(device);
    return apple && (apple->inputLimit() != 0 || itemType == ItemType::PhotoAlbum);
}

qint64 totalSize(const QStringList& files)
{
    // Summed in 64 bits, as a few large videos exceed the 32-bit range. A file that is missing
    // counts as 0 bytes.
    qint64 total = 0;
    for (const QString& file : files)
        total += qMax<qint64>(0, QFileInfo(file).size());
    return total;
}

} // namespace

bool ImportCommand::appendCacheTrackTasks(const QList<AbstractTrack*>& tracks, tasklist_st** list)
{
    // tail points at the link to fill, not at a node, so an empty list and a filled one are
    // extended in the same way. list itself must not be null, while *list may be.
    tasklist_st** tail = list;
    while (*tail)
        tail = &(*tail)->next;
    for (AbstractTrack* track : tracks) {
        auto* cached = qobject_cast<MediaTrackCache*>(track);
        if (!cached)
            continue;
        // tail moves on only when a node was returned, so a track that yields none leaves the link
        // open for the next. Tracks that are no MediaTrackCache are passed over without affecting
        // the result, which is true in either case.
        if (tasklist_st* node = cached->createExportTask(tail, cached->filePath(), true))
            tail = &node->next;
    }
    return true;
}

QStringList ImportCommand::cacheFilePathsOf(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model)
        return {};
    QStringList files;
    // Besides returning the paths, this refills the model's name map, which confirmConversion()
    // and runImportTasks() use when namedSources is set. The map is cleared only after the model
    // test above, so a list without a model leaves the old names in place. If two rows share a
    // path, the path is listed twice and the later name wins.
    m_pModel->m_outputNameMap.clear();
    for (AbstractTrack* track : model->tracksOf(rows)) {
        if (!track)
            continue;
        const QString path = track->filePath();
        files.append(path);
        m_pModel->m_outputNameMap.insert(path, track->name());
    }
    return files;
}

// Replaces the previous list rather than adding to it; runImportTasks() reads it after the run to
// delete the converted files in its ringtone case.
void ImportCommand::onGotConvertedFiles(const QStringList& files) { m_convertedFiles = files; }

void ImportCommand::confirmConversion(QStringList& files, bool namedSources)
{
    // With the prompt switched off the list stays as it is, which amounts to consent.
    if (!currentPreferences.promptInfo[1])
        return;
    // A refusal empties only the list of files to convert. The caller can still go on with those
    // that need no conversion.
    if (!DeviceModelHooks::instance().confirmConversionList(m_pModel->m_pDialogParent, tr("File(s) need to convert"),
                                                            &files,
                                                            namedSources ? &m_pModel->m_outputNameMap : nullptr))
        files.clear();
}

QModelIndexList ImportCommand::filterConvertItemsForDevice(const QModelIndexList& items, AbstractDevice* device)
{
    // The scan sorts the items into accepted ones and the names of failed ones. With no failures
    // the accepted items are returned without a question; otherwise the user either goes on
    // without the failed ones or cancels, and an empty list tells the caller to start nothing.
    DeviceModelHooks& hooks = DeviceModelHooks::instance();
    QModelIndexList accepted;
    QStringList failed;
    hooks.scanConvertItems(m_pModel->m_pDialogParent, items, device, &accepted, &failed);
    if (failed.isEmpty())
        return accepted;
    if (!hooks.acceptUnsupportedProfiles(
                m_pModel->m_pDialogParent, tr("Information"),
                tr("The profile settings of the listed files are not supported by the device."),
                tr("Click \"OK\" to skip these files and start converting other files. Click "
                   "\"Cancel\" to return to main interface and set the profile again."),
                failed))
        accepted.clear();
    return accepted;
}

bool ImportCommand::confirmFilesNotInUse(QStringList& files)
{
    const QDir cache(currentPreferences.cacheDirectory);
    bool skipAll = false;
    // The loop walks a copy because entries are removed from files on the way. When false is
    // returned, files may already have lost the entries skipped before.
    const QStringList walked = files;
    for (const QString& file : walked) {
        // A relative name is looked up in the cache folder; an absolute path stands alone.
        if (!cache.exists(file))
            continue;
        if (!skipAll) {
            OvDialogContainer<PMessageDlg> prompt(m_pModel->m_pDialogParent, true);
            prompt.m_pContent->setWindowTitle(tr("Information"));
            prompt.m_pContent->setInfoText(tr("The operation cannot be completed because the item \"%1\" is in use.")
                                                   .arg(QFileInfo(file).fileName()));
            prompt.setModal(true);
            const int answer = prompt.exec();
            // 0 stops the whole operation, 2 skips this file and later ones found in the cache
            // without asking, and other answers skip just this file. With three such files and the
            // answers 1 and 2, two prompts appear and all three files are removed.
            if (answer == 0)
                return false;
            skipAll = answer == 2;
        }
        files.removeOne(file);
    }
    return true;
}

// Runs a prepared import: it resolves the targets to handles, asks for confirmation, fills the
// window's setup and, after the run, cleans up and refreshes the view. The kind of confirmation is
// read from the model and spent here, even if the run ends early.
void ImportCommand::runImportTasks(ImportRequest& request, QList<AbstractDevice*>& targets, bool namedSources,
                                   bool toITunes, bool deviceOnly)
{
    m_pModel->assertGuiThread("DeviceModel::runImportTasks");
    const TransferKind kind = m_pModel->m_nTargetMode;
    // The kind belongs to this run alone, also when no confirmation is shown.
    m_pModel->m_nTargetMode = TransferKind::Unconfirmed;
    // This test covers files from the computer only; conversion items arrive in request.items,
    // which is not checked here.
    if (request.mode == ImportRequest::ComputerFiles && request.convertFiles.isEmpty()
        && request.justTransferFiles.isEmpty())
        return;
    AbstractPlaylist* playlist = m_pModel->currentPlaylist();
    // Saved before the run because the list may be loaded into its model again at the end.
    if (playlist)
        playlist->saveCheckStates();

    QList<IIPod*> handles;
    QList<QPointer<AbstractDevice>> guardedTargets;
    for (AbstractDevice* target : targets) {
        auto* apple = qobject_cast<AppleDevice*>(target);
        // One target that is no AppleDevice ends the whole run, before anything has been asked or
        // started.
        if (!apple)
            return;
        handles.append(apple->iPod());
        // The guarded copy is for the check after the run, when a device may have gone and the
        // plain pointers in targets can no longer be used.
        guardedTargets.append(apple);
    }

    // The current list becomes the destination only for files without names of their own and when
    // it is not the list of all tracks. Otherwise the album name stays empty and the id stays 0;
    // the album name is set for photo lists alone.
    QString albumName;
    qint64 playlistId = 0;
    if (playlist && !namedSources && playlist->itemType() != ItemType::AllTracks) {
        if (isPhotoListType(playlist->itemType()))
            albumName = playlist->name();
        playlistId = playlist->id();
    }

    // Every file that will be transferred counts, converted ones too.
    const int fileCount = request.mode == ImportRequest::ConversionItems
                                  ? int(request.items.size())
                                  : int(request.justTransferFiles.size() + request.convertFiles.size());
    if (!m_pModel->confirmTransfer(kind, fileCount))
        return;

    TransferWindowSetup setup;
    setup.model = m_pModel;
    setup.parent = m_pModel->m_pDialogParent;
    setup.title = tr("Task Process");
    // The setup points to a local list here, and to the model's name map further down, so it must
    // not be used beyond this call.
    setup.handles = &handles;
    setup.albumName = albumName;
    setup.playlistId = playlistId;
    setup.conversionItems = request.mode == ImportRequest::ConversionItems;
    setup.videoModel = request.model;
    setup.items = request.items;
    setup.outputFolder = request.outputFolder;
    setup.totalLength = request.totalLength;
    setup.justTransferFiles = request.justTransferFiles;
    setup.convertFiles = request.convertFiles;
    setup.leftOut = request.leftOut;
    setup.outputNames = namedSources ? &m_pModel->m_outputNameMap : nullptr;
    const bool ringtoneProduct = ProductType == ProductTypes::Ringtones;
    setup.ringtoneProduct = ringtoneProduct;
    setup.toITunes = toITunes;
    setup.deviceOnly = deviceOnly;
    setup.cache = m_pModel->m_pCacheDevice ? m_pModel->m_pCacheDevice->cachePlaylist() : nullptr;

    qCDebug(lcCorvaneDevice) << "import started:" << fileCount << "file(s) into" << handles.size() << "device(s)";
    DeviceModelHooks::instance().runImport(setup);

    // Converted files are deleted from disk only for the ringtone product with deviceOnly set, and
    // only after the run that needs them. Clearing the list keeps a later run from trying the same
    // paths again.
    if (ringtoneProduct && deviceOnly) {
        for (const QString& file : std::as_const(m_convertedFiles))
            QFile::remove(file);
        m_convertedFiles.clear();
    }

    // Asked for anew, as the current list may have changed or gone while the run was on, which
    // would make the earlier pointer stale.
    playlist = m_pModel->currentPlaylist();
    if (playlist) {
        for (const QPointer<AbstractDevice>& target : std::as_const(guardedTargets)) {
            // The view is reloaded only if the device on display was among the targets, and once
            // at most, whatever the number of targets.
            if (target && target == m_pModel->m_pCurrentDevice) {
                playlist->loadIntoModel();
                break;
            }
        }
    }
    // Sent whether or not the list was reloaded, since node texts and capacity are shown apart
    // from the tracks.
    emit m_pModel->updateNodeText();
    emit m_pModel->deviceCapacityChange();
}

// Turns a list of files into a request for runImportTasks(): check the devices, scan the files,
// check the space, ask about conversion, run. Each step can end the import, and the steps with
// windows come with a fresh look at what is left.
void ImportCommand::onPrepareImport(QStringList& files, qint32 itemType, QList<AbstractDevice*>& devices,
                                    bool fromDevice)
{
    m_pModel->assertGuiThread("DeviceModel::onPrepareImport");
    // Taken out of the model at once, ahead of the early returns, so that lines of an import that
    // is refused do not turn up in the next one.
    QStringList leftOut = std::exchange(m_pModel->m_importLeftOut, {});
    if (itemType == ItemType::PhotoAlbum) {
        if (!m_pModel->confirmPhotoImport())
            return;
    } else {
        // The wait has to precede acceptsInput(), which reads the input limit that the support
        // check grants.
        m_pModel->waitForVersionCheck();
        for (AbstractDevice* device : std::as_const(devices)) {
            // A single device that takes no input stops the import for the others as well.
            if (!acceptsInput(device, itemType)) {
                emit m_pModel->canNotInput();
                return;
            }
        }
    }
    if (devices.isEmpty())
        return;
    if (files.isEmpty()) {
        DeviceModelHooks::instance().tellNothingImported(m_pModel->m_pDialogParent, leftOut);
        return;
    }

    // The scan's window runs its own loop: a device may leave meanwhile.
    QList<QPointer<AbstractDevice>> guarded;
    for (AbstractDevice* device : std::as_const(devices))
        guarded.append(device);
    QStringList needConvert;
    QStringList justTransfer;
    // The first device alone decides what needs conversion, and the resulting lists are used for
    // all targets.
    DeviceModelHooks::instance().scanImportFiles(m_pModel->m_pDialogParent, files, itemType, devices.first(),
                                                 &needConvert, &justTransfer, &leftOut);
    // From here on targets replaces devices, whose plain pointers may be stale after the scan.
    QList<AbstractDevice*> targets;
    for (const QPointer<AbstractDevice>& device : std::as_const(guarded)) {
        if (device)
            targets.append(device);
    }
    if (targets.isEmpty())
        return;

    // Files that need conversion are not imported into photo lists.
    if (isPhotoListType(itemType)) {
        // The empty second list means that none of the files was kept, so each is reported. This
        // has to happen before needConvert is cleared.
        leftOut += DeviceModelHooks::instance().notKeptLines(needConvert, {});
        needConvert.clear();
    }

    // The whole import must fit, on every target: a converted copy is taken to need
    // about as much room as its source.
    const qint64 bytes = totalSize(justTransfer) + totalSize(needConvert);
    for (AbstractDevice* target : std::as_const(targets)) {
        // The size is divided by 1024 to match the unit of freeSpace(). 5,242,880 bytes become
        // 5120: a device reporting 5000 ends the import for all targets, while one reporting
        // exactly 5120 passes. Targets of other item types are not measured.
        if (target->itemType() == ItemType::ConnectedDevice && double(bytes) / 1024.0 > target->freeSpace()) {
            OvMessageBox::information(m_pModel->m_pDialogParent, tr("Information"),
                                      tr("The device have not enough free space"), QDialogButtonBox::Ok);
            return;
        }
    }

    ImportRequest request;
    if (!needConvert.isEmpty()) {
        // May empty needConvert when the user declines, so the request takes the list only after
        // this question and the one about files in use.
        confirmConversion(needConvert, fromDevice);
        if (m_pModel->m_nCurrentItemType == ItemType::CachePlaylistType && !confirmFilesNotInUse(needConvert))
            return;
        request.convertFiles = needConvert;
    }
    request.justTransferFiles = justTransfer;
    request.mode = ImportRequest::ComputerFiles;
    request.leftOut = leftOut;
    // Tested again because the scan, the photo rule or a declined conversion may have left
    // nothing. Here the user is told why, whereas runImportTasks() would return without a word.
    if (request.convertFiles.isEmpty() && request.justTransferFiles.isEmpty()) {
        DeviceModelHooks::instance().tellNothingImported(m_pModel->m_pDialogParent, leftOut);
        return;
    }
    runImportTasks(request, targets, fromDevice, false, false);
}

AppleDevice* ImportCommand::currentImportTarget(int* itemType, int* modelCode)
{
    // Finds the device on display and tells whether it takes files. itemType is written in any
    // case, 0 standing for no current list, but modelCode only on success. On null the refusal has
    // already been signalled, so the caller just returns.
    AbstractPlaylist* playlist = m_pModel->currentPlaylist();
    *itemType = playlist ? playlist->itemType() : 0;
    auto* device = qobject_cast<AppleDevice*>(m_pModel->m_pCurrentDevice);
    if (!device || !acceptsInput(device, *itemType)) {
        emit m_pModel->canNotInput();
        return nullptr;
    }
    *modelCode = device->iPod() ? device->iPod()->modelCode() : -1;
    return device;
}

void ImportCommand::importChosenFiles(DeviceModel::ImportChoice choice)
{
    // The ringtone choice does not wait for the support check.
    if (choice != ChooseRingtones)
        m_pModel->waitForVersionCheck();
    int itemType = 0;
    int modelCode = -1;
    // Checked before a file dialog opens, so the user does not pick files for a device that would
    // refuse them.
    AppleDevice* device = currentImportTarget(&itemType, &modelCode);
    if (!device)
        return;
    QStringList files;
    switch (choice) {
    case ChooseFiles: files = selectImportFiles(m_pModel->m_pDialogParent, itemType, modelCode); break;
    case ChooseAllFormats:
        // Overrides the type of the current list for both the file dialog and the preparation
        // below.
        itemType = DragImportTask::AllSupportedKinds;
        files = selectImportFiles(m_pModel->m_pDialogParent, itemType, modelCode);
        break;
    case ChooseFolder:
        // The folder scan puts its lines about files left out into the model, where
        // onPrepareImport() picks them up.
        files = selectImportFolder(m_pModel->m_pDialogParent, itemType, modelCode, &m_pModel->m_importLeftOut);
        break;
    case ChooseRingtones:
        files = selectFiles(m_pModel->m_pDialogParent, tr("All Support Ringtone Files") + QLatin1String("(*.m4r)"),
                            false);
        break;
    }
    // An empty ringtone choice still ends in the preparation, which has nothing to do.
    if (files.isEmpty() && choice != ChooseRingtones)
        return;
    QList<AbstractDevice*> targets{device};
    // The last argument is false because files from the computer have no entries in the name map,
    // so the current list can serve as their destination.
    onPrepareImport(files, itemType, targets, false);
}

ImportCommand::ImportCommand(DeviceModel* model)
    : m_pModel(model)
{
}
