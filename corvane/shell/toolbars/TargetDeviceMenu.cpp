#include "shell/toolbars/TargetDeviceMenu.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"

#include <OvMessageBox.h>

#include <QAction>
#include <QMenu>

QList<QAction*> TargetDeviceMenu::fill(QMenu* menu)
{
    menu->clear();
    DeviceModel* model = DeviceModel::instance();
    const AppleDevice* current = qobject_cast<AppleDevice*>(model->currentDevice());
    QList<QAction*> entries;
    for (AppleDevice* device : model->appleDevices()) {
        if (device == current)
            continue;
        QAction* entry = menu->addAction(device->name());
        entry->setData(identityOf(device));
        entries.append(entry);
    }
    return entries;
}

QList<AppleDevice*> TargetDeviceMenu::choose(const QObject* sender, QWidget* parent)
{
    const auto* entry = qobject_cast<const QAction*>(sender);
    if (!entry)
        return {};
    const qulonglong identity = entry->data().toULongLong();
    DeviceModel* model = DeviceModel::instance();
    model->waitForVersionCheck();
    // Read after the wait: devices may have come and gone meanwhile, and the entry's
    // device is only used when it is still among the connected ones.
    const QList<AppleDevice*> connected = model->appleDevices();
    if (identity == 0)
        return connected;
    for (AppleDevice* device : connected) {
        if (identityOf(device) != identity)
            continue;
        if (device->inputLimit() == 0) {
            OvMessageBox::information(parent, tr("Information"),
                                      tr("For the current iOS version of the device, the program does not support "
                                         "the editing functions (import files, delete files, edit ID3 and Playlist) "
                                         "temporarily."),
                                      QDialogButtonBox::Ok);
            return {};
        }
        return {device};
    }
    return {};
}

qulonglong TargetDeviceMenu::identityOf(const AppleDevice* device)
{
    return qulonglong(reinterpret_cast<quintptr>(device));
}
