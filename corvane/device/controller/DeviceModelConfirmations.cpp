// The do-not-show-again confirmations the device model puts before transfers.
#include "device/controller/DeviceModel.h"

#include "transfer/ImpPictureDlg.h"
#include "transfer/exportMessageDlg.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>

namespace {

template <class Dialog>
bool confirm(QWidget* parent, const QString& message)
{
    if (!Dialog::isShown(Dialog::showKey))
        return true;
    OvDialogContainer<Dialog> box(parent, true);
    box.m_pContent->setMessage(message);
    box.m_pContent->setWindowTitle(OvProductInfo::instance()->productName());
    return box.exec() == QDialog::Accepted;
}

} // namespace

bool DeviceModel::confirmTransfer(TransferKind transferKind, int fileCount)
{
    QString where;
    switch (transferKind) {
    case TransferKind::ToComputer:
    case TransferKind::ToComputerOther: where = tr("exported to computer"); break;
    case TransferKind::IntoITunes: where = tr("imported into iTunes"); break;
    case TransferKind::IntoDevice: where = tr("imported into device"); break;
    default: return true;
    }
    return confirm<exportMessageDlg>(
            m_pDialogParent, tr("The %1 file(s) you have checked will be %2.").arg(QString::number(fileCount), where));
}

bool DeviceModel::confirmPhotoImport()
{
    return confirm<ImpPictureDlg>(m_pDialogParent,
                                  tr("Please do not close program or disconnect device while importing photo. You "
                                     "could backup the photo in device to computer firstly to ensure the data safty."));
}
