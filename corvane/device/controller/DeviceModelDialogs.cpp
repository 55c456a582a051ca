// The controller's own dialogs: the "Processing" wait, the choice of a target device, the
// repair wizard and the photo viewer.

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"

#include <OvDialogContainer.h>

#include "device/controller/DeviceModelHooks.h"
#include <transfer/IIPod.h>

#include <QPointer>

void DeviceModel::showWaitDialog(const QString& title)
{
    assertGuiThread("DeviceModel::showWaitDialog");
    // One wait at a time: a second one would never be ended by its job.
    if (m_pWaitDialog)
        return;
    // The callback stores the box while runWaitDialog() is still running, which is what lets the
    // test above turn down a nested wait. The call returns when the wait is over, so the pointer
    // is cleared right after it.
    DeviceModelHooks::instance().runWaitDialog(m_pDialogParent, title, [this](QDialog* box) { m_pWaitDialog = box; });
    m_pWaitDialog = nullptr;
}

// Returns the connected devices other than the current one. With none or one left there is no
// question; from two on the user chooses, and an empty result then means that nothing usable was
// chosen.
QList<AppleDevice*> DeviceModel::selectTargetDevices()
{
    assertGuiThread("DeviceModel::selectTargetDevices");
    QList<AppleDevice*> candidates = appleDevices();
    candidates.removeAll(qobject_cast<AppleDevice*>(m_pCurrentDevice));
    if (candidates.size() <= 1)
        return candidates;

    // The names and guarded pointers are filled in the same order, so a position in the dialog's
    // list is also a position in the guarded list.
    QList<QPointer<AppleDevice>> guarded;
    QStringList names;
    for (AppleDevice* device : std::as_const(candidates)) {
        guarded.append(device);
        names.append(device->name());
    }
    const QList<int> chosen = DeviceModelHooks::instance().chooseDevices(this, m_pDialogParent,
                                                                         tr("Select Target Device"), names, guarded);

    QList<AppleDevice*> targets;
    for (int position : std::as_const(chosen)) {
        // Drops positions outside the list and devices that left while the dialog was open.
        if (position >= 0 && position < guarded.size() && guarded.at(position))
            targets.append(guarded.at(position));
    }
    return targets;
}

namespace {
DeviceModel::RepairRunner s_repairRunner = nullptr;
} // namespace

void DeviceModel::setRepairRunner(RepairRunner runner) { s_repairRunner = runner; }

DeviceModel::RepairRunner DeviceModel::repairRunner() { return s_repairRunner; }

// Every refusal ends in the same canNotDoctor signal, and the player is stopped only once the
// repair is certain to start.
void DeviceModel::onCheckDevice(AppleDevice* device)
{
    waitForVersionCheck();
    auto* current = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    // The order matters: contains() merely compares pointers, so a node that is no longer listed
    // is turned away before device->iPod() would dereference it.
    if (!s_repairRunner || !current || !device || !appleDevices().contains(device) || !device->iPod()
        || device->doctorLimit() == 0) {
        emit canNotDoctor();
        return;
    }
    emit stopPlayer();
    // The node is held by a guarded pointer: the device may leave while the wizard runs.
    const QPointer<AppleDevice> guarded(device);
    const bool repaired = s_repairRunner(m_pDialogParent, device->iPod());
    // The device is read again only if the repair succeeded and the node both still exists and is
    // still listed.
    if (repaired && guarded && appleDevices().contains(guarded.data()))
        onDeviceRefreshed(guarded.data());
}

namespace {
DeviceModel::PhotoViewerRunner s_photoViewerRunner = nullptr;
} // namespace

void DeviceModel::setPhotoViewerRunner(PhotoViewerRunner runner) { s_photoViewerRunner = runner; }

// Does nothing while no viewer has been set or when the index is invalid.
void DeviceModel::showPhotoPreview(const QModelIndex& index, QWidget* parent)
{
    assertGuiThread("DeviceModel::showPhotoPreview");
    if (s_photoViewerRunner && index.isValid())
        s_photoViewerRunner(parent, index);
}

void DeviceModel::onPreview()
{
    AbstractPlaylist* playlist = currentPlaylist();
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model)
        return;
    const QModelIndex index = model->currentIndex();
    // A model without a current row gives an index with row -1, for which no viewer opens.
    if (index.row() >= 0 && index.column() >= 0 && index.model())
        showPhotoPreview(index);
}

void DeviceModel::onFindLostFiles4CurDev()
{
    if (auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice))
        onCheckDevice(device);
}
