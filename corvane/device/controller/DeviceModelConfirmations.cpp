// The do-not-show-again confirmations the device model puts before transfers.
#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"

namespace {

// The boxes themselves belong to the transfer windows, which install them.
bool confirm(DeviceModelHooks::Confirmation kind, QWidget* parent, const QString& message)
{
    // The setting and the box both come from the shared hooks object, so this helper keeps no
    // state.
    DeviceModelHooks& hooks = DeviceModelHooks::instance();
    // A box that is switched off counts as a yes, so the callers cannot tell it from a confirmed
    // one.
    if (!hooks.isConfirmationShown(kind))
        return true;
    return hooks.confirm(kind, parent, message);
}

} // namespace

// True means go ahead. For IntoITunes and a count of 3 the question reads "The 3 file(s) you have
// checked will be imported into iTunes."
bool DeviceModel::confirmTransfer(TransferKind transferKind, int fileCount)
{
    QString where;
    switch (transferKind) {
    case TransferKind::ToComputer:
    case TransferKind::ToComputerOther: where = tr("exported to computer"); break;
    case TransferKind::IntoITunes: where = tr("imported into iTunes"); break;
    case TransferKind::IntoDevice: where = tr("imported into device"); break;
    // A kind without wording of its own goes ahead unasked.
    default: return true;
    }
    return confirm(DeviceModelHooks::Confirmation::Transfer, m_pDialogParent,
                   tr("The %1 file(s) you have checked will be %2.").arg(QString::number(fileCount), where));
}

// Asks under its own kind, so its setting is looked up apart from that of the transfer question.
bool DeviceModel::confirmPhotoImport()
{
    return confirm(DeviceModelHooks::Confirmation::PhotoImport, m_pDialogParent,
                   tr("Please do not close program or disconnect device while importing photo. You "
                      "could backup the photo in device to computer firstly to ensure the data safty."));
}
