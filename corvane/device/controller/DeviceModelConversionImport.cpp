// Imports of a conversion page (DVD rip, video converter, ringtone maker): its checked
// items are converted into the My Cache folder and then go on into devices, stay in My
// Cache, or go on from My Cache into iTunes, all in one "Task Process" window.
#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"

#include "device/controller/ImportRequest.h"
#include "device/log/Logging.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/settings/PreferenceParams.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>

#include <transfer/TransferTask.h>
#include <velloric/FfVideoModel.h>

#include <QDir>
#include <QPointer>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The My Cache folder, made when it is missing; empty when it cannot be had.
QString cacheOutputFolder()
{
    const QString folder = currentPreferences.cacheDirectory;
    // mkpath() also succeeds for a folder that exists already, so an empty result means an unset
    // path or a folder that could not be made.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return folder;
}

} // namespace

// Asks for the targets itself and converts for devices alone: the two false arguments are toITunes
// and deviceOnly.
void DeviceModel::onImportCheckedFromVideoModel()
{
    waitForVersionCheck();
    const QList<AppleDevice*> targets = selectTargetDevices();
    for (AppleDevice* device : targets) {
        // One target with an input limit of 0 stops the import for all of them, before anything is
        // converted.
        if (device->inputLimit() == 0) {
            emit canNotInput();
            return;
        }
    }
    convertPageToDevices(targets, false, false);
}

// Differs from the slot above in that the caller has chosen the targets and sets both flags. The
// refusal rule is the same.
void DeviceModel::importFromVideoModel2Dev(QList<AppleDevice*>& targets, bool toITunes, bool deviceOnly)
{
    waitForVersionCheck();
    for (AppleDevice* device : std::as_const(targets)) {
        if (device->inputLimit() == 0) {
            emit canNotInput();
            return;
        }
    }
    convertPageToDevices(targets, toITunes, deviceOnly);
}

// Runs the checks first, then builds the item list, and starts the run last, so an early return
// leaves nothing converted. The targets must be live nodes on entry; from the first list-building
// dialog on, only the guarded copies are used.
void DeviceModel::convertPageToDevices(const QList<AppleDevice*>& targets, bool toITunes, bool deviceOnly)
{
    if (targets.isEmpty())
        return;
    // A true answer from closeRunningITunes() ends the import. It is asked only when the files are
    // to go on into iTunes.
    if (toITunes && closeRunningITunes())
        return;
    const bool ringtonePage = m_nCurrentItemType == ItemType::RingtoneMakerPage;
    if (ringtonePage && !targets.first()->supportsRingtones()) {
        OvMessageBox::information(m_pDialogParent, tr("Information"), tr("This device does not support Ringtone."),
                                  QDialogButtonBox::Ok);
        return;
    }
    FfVideoModel* model = currentVideoModel();
    // isAllItemsConvertable() gets the dialog parent because it may have to tell the user
    // something, so it comes after the silent test.
    if (!model || !model->canPerformConvert() || !model->isAllItemsConvertable(m_pDialogParent))
        return;
    const QString folder = cacheOutputFolder();
    if (folder.isEmpty())
        return;

    // The dialogs below run their own loops: a device may leave meanwhile.
    QList<QPointer<AppleDevice>> guarded;
    for (AppleDevice* device : targets)
        guarded.append(device);
    QList<QModelIndex> items;
    double totalLength = 0.0;
    if (!buildConvertItemList(folder, false, items, totalLength))
        return;
    if (!ringtonePage) {
        // The filter works for the first target, so that device must have outlasted the dialogs.
        // Ringtone pages skip the filter and can go on with whichever targets remain.
        if (!guarded.first())
            return;
        items = filterConvertItemsForDevice(items, guarded.first());
        if (items.isEmpty())
            return;
    }
    QList<AbstractDevice*> devices;
    // Targets that left during the dialogs have become null and are dropped. If the second of
    // three is unplugged, the other two still get the files.
    for (const QPointer<AppleDevice>& device : std::as_const(guarded)) {
        if (device)
            devices.append(device);
    }
    if (devices.isEmpty())
        return;

    // There is no return between this signal and the closing one, so each ConvertShowup(true) is
    // followed by its ConvertShowup(false). A new early exit belongs above this line.
    emit ConvertShowup(true);
    ImportRequest request;
    request.model = model;
    request.items = items;
    request.outputFolder = folder;
    request.totalLength = totalLength;
    request.mode = ImportRequest::ConversionItems;
    runImportTasks(request, devices, false, toITunes, deviceOnly);
    dispatchMenuCommand(CommandConversionEnded);
    emit ConvertShowup(false);
}

void DeviceModel::onImportFromVideoModelItem2MyCache() { convertPageToCache(false); }

void DeviceModel::onImportFromVideoModel2iTunes() { convertPageToCache(true); }

// Counterpart of convertPageToDevices() without a target device: the items are not filtered for
// one, and the list comes straight from the video model.
void DeviceModel::convertPageToCache(bool thenITunes)
{
    FfVideoModel* model = currentVideoModel();
    if (!model || !model->canPerformConvert() || !model->isAllItemsConvertable(m_pDialogParent))
        return;
    // The installation is checked first, so a missing iTunes ends the run before
    // closeRunningITunes() is called. Neither is asked when the files stay in My Cache.
    if (thenITunes && (!checkITunesInstalled() || closeRunningITunes()))
        return;
    const QString folder = cacheOutputFolder();
    if (folder.isEmpty())
        return;
    QList<QModelIndex> items;
    double totalLength = 0.0;
    // A failed or cancelled list and an empty one end alike, before the window is announced.
    if (!model->createConvertItemList(items, totalLength, m_pDialogParent, folder, false) || items.isEmpty())
        return;

    emit ConvertShowup(true);
    {
        // The setup lives in a block of its own, so it is gone before the end of the conversion is
        // announced below.
        TransferWindowSetup setup;
        setup.model = this;
        setup.parent = m_pDialogParent;
        setup.title = tr("Task Process");
        setup.conversionItems = true;
        setup.videoModel = model;
        setup.items = items;
        setup.outputFolder = folder;
        setup.totalLength = totalLength;
        setup.toITunes = thenITunes;
        // Without a cache device the setup carries a null playlist, and the run starts all the
        // same.
        setup.cache = m_pCacheDevice ? m_pCacheDevice->cachePlaylist() : nullptr;
        qCDebug(lcCorvaneDevice) << "conversion into My Cache started:" << items.size() << "item(s)"
                                 << (thenITunes ? "then iTunes" : "");
        DeviceModelHooks::instance().runCacheConversion(setup);
    }
    dispatchMenuCommand(CommandConversionEnded);
    emit ConvertShowup(false);
}
