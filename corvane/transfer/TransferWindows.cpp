/*
 * Fills the hook tables of DeviceModelHooks and ConversionPageHooks with functions that build and
 * run this folder's dialogs and scans, so a caller of a hook reaches a window without knowing its
 * class. The start-up function at the end triggers installHooks while the application object comes
 * up. Dialog hooks create their window on the stack, run it modally and hand the answer back as a
 * return value. Scan hooks answer through output pointers instead. The two transfer runners share
 * one pattern: fill the form, show it, connect its signals, start the conversion, then block in
 * the dialog's event loop.
 */
#include "transfer/TransferWindows.h"

#include "convert/pages/ConversionPageHooks.h"
#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/nodes/CachePlaylist.h"
#include "transfer/DoNotShowAgainDialog.h"
#include "transfer/ImpPictureDlg.h"
#include "transfer/ImportFilesFilter.h"
#include "transfer/OptionDialog.h"
#include "transfer/SingleSelectListDlg.h"
#include "transfer/TransferProgressForm.h"
#include "transfer/exportMessageDlg.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>

#include <transfer/TransferTask.h>

#include <QCoreApplication>

namespace {

// Dialog can be any content class with setMessage and setWindowTitle. Every way of ending the
// dialog other than accepting it counts as a refusal.
template <class Dialog>
bool confirmWith(QWidget* parent, const QString& message)
{
    OvDialogContainer<Dialog> box(parent, true);
    box.m_pContent->setMessage(message);
    box.m_pContent->setWindowTitle(OvProductInfo::instance()->productName());
    return box.exec() == QDialog::Accepted;
}

QList<int> pickLists(QWidget* parent, const QString& title, const QString& tip, const QMap<int, QString>& names)
{
    // The dialog receives the address of this list, so the list is declared first: locals are
    // destroyed in reverse order, and it therefore outlives the dialog.
    QList<int> chosen;
    OvDialogContainer<SingleSelectListDlg> dialog(parent, true);
    dialog.m_pContent->setWindowTitle(title);
    dialog.m_pContent->setTip(tip);
    dialog.m_pContent->setItems(names, &chosen);
    dialog.setModal(true);
    // Choices ticked before a cancel are dropped, so an empty result means either cancelled or
    // nothing chosen.
    if (dialog.exec() != QDialog::Accepted)
        chosen.clear();
    return chosen;
}

// Serves two sources in one window: rows to convert from the video model, or files already sorted
// into transfer as they are, convert first, and left out. The call returns only when the window
// has closed.
void runImport(const TransferWindowSetup& setup)
{
    OvDialogContainer<TransferProgressForm> dialog(setup.parent, true);
    TransferProgressForm* form = dialog.m_pContent;
    form->setWindowTitle(setup.title);
    form->setImportTarget(setup.handles, setup.albumName, setup.playlistId);
    form->ensurePolished();
    form->startProgressImage();
    if (setup.conversionItems)
        form->setConvertItems(setup.videoModel, setup.items, setup.outputFolder, setup.totalLength);
    else {
        form->setJustTransferFiles(setup.justTransferFiles);
        form->loadConvertFiles(setup.convertFiles);
        form->setLeftOutFiles(setup.leftOut);
    }
    if (setup.outputNames)
        form->setOutputNameMap(setup.outputNames);
    dialog.setModal(true);
    dialog.show();
    // The connection is kept so that it can be cut once exec returns. A signal sent while the form
    // is being torn down then no longer reaches the model.
    const QMetaObject::Connection handOver = QObject::connect(form, &TransferProgressForm::sendTransferedData,
                                                              setup.model, &DeviceModel::freeImportedTaskList);

    if (setup.ringtoneProduct && setup.toITunes) {
        form->setDeviceOnly();
        // After the devices the ringtones go on into iTunes in this same window, once
        // the cache list has read them in, as a generation into iTunes alone does.
        form->enableITunesAfterCacheLoad();
    }
    // A ringtone product reports to the cache list only when iTunes is a target too. With
    // ringtoneProduct true and toITunes false nothing is connected here; any other product is
    // connected whenever it has a cache list.
    if (setup.cache && (!setup.ringtoneProduct || setup.toITunes))
        QObject::connect(form, &TransferProgressForm::Add2CacheSignal, setup.cache,
                         &CachePlaylist::onFindNewCacheFiles);
    if (setup.ringtoneProduct && setup.deviceOnly)
        QObject::connect(form, &TransferProgressForm::Add2CacheSignal, setup.model, &DeviceModel::onGotConvertedFiles);

    // Starts only after the connections above, because a signal emitted before its connection
    // exists is lost.
    form->startConversion();
    dialog.exec();
    QObject::disconnect(handOver);
}

// The conversion without an import target: it takes only rows of the video model, and the model
// receives transferred data only when iTunes is a target.
void runCacheConversion(const TransferWindowSetup& setup)
{
    OvDialogContainer<TransferProgressForm> dialog(setup.parent, true);
    TransferProgressForm* form = dialog.m_pContent;
    form->setWindowTitle(setup.title);
    form->setConvertItems(setup.videoModel, setup.items, setup.outputFolder, setup.totalLength);
    dialog.setModal(true);
    dialog.show();
    form->ensurePolished();
    form->startProgressImage();
    if (setup.toITunes) {
        form->enableITunesAfterCacheLoad();
        QObject::connect(form, &TransferProgressForm::sendTransferedData, setup.model,
                         &DeviceModel::freeImportedTaskList);
    }
    if (setup.cache)
        QObject::connect(form, &TransferProgressForm::Add2CacheSignal, setup.cache,
                         &CachePlaylist::onFindNewCacheFiles);
    form->startConversion();
    dialog.exec();
}

} // namespace

void TransferWindows::installHooks()
{
    DeviceModelHooks& hooks = DeviceModelHooks::instance();
    // Both confirmation hooks treat every kind other than PhotoImport as an export, so a new kind
    // would share the export dialog and its key.
    hooks.isConfirmationShown = [](DeviceModelHooks::Confirmation kind) {
        return DoNotShowAgainDialog::isShown(kind == DeviceModelHooks::Confirmation::PhotoImport
                                                     ? ImpPictureDlg::showKey
                                                     : exportMessageDlg::showKey);
    };
    hooks.confirm = [](DeviceModelHooks::Confirmation kind, QWidget* parent, const QString& message) {
        return kind == DeviceModelHooks::Confirmation::PhotoImport ? confirmWith<ImpPictureDlg>(parent, message)
                                                                   : confirmWith<exportMessageDlg>(parent, message);
    };
    hooks.pickLists = pickLists;
    // The first two lists are replaced, but leftOut is appended to, so names the caller has
    // already gathered there survive.
    hooks.scanImportFiles = [](QWidget* parent, const QStringList& files, int itemType, AbstractDevice* device,
                               QStringList* needConvert, QStringList* justTransfer, QStringList* leftOut) {
        ImportFilesFilter filter;
        filter.scanFiles(parent, files, itemType, device);
        *needConvert = filter.needConvertFiles();
        *justTransfer = filter.justTransferFiles();
        *leftOut += filter.leftOut();
    };
    hooks.walkImportFolders = [](QWidget* parent, const QStringList& entries, QStringList* files,
                                 QStringList* leftOut) {
        ImportFilesFilter walk;
        // On false leftOut keeps its former content, so the result has to be tested before the
        // list is read.
        if (!walk.walkFolders(parent, entries, files))
            return false;
        *leftOut = walk.leftOut();
        return true;
    };
    hooks.notKeptLines = ImportFilesFilter::notKept;
    hooks.tellNothingImported = ImportFilesFilter::tellNothingImported;
    hooks.scanConvertItems = [](QWidget* parent, const QModelIndexList& items, AbstractDevice* device,
                                QModelIndexList* accepted, QStringList* failed) {
        ImportFilesFilter filter;
        filter.scanConvertItems(parent, items, device);
        *accepted = filter.validProfileIndexes();
        *failed = filter.failedProfileFiles();
    };
    hooks.runTaskList = [](tasklist_st* head, bool toITunes, QWidget* parent, const QString& title) {
        TransferProgressForm::runTaskList(head, toITunes, parent, title);
    };
    hooks.runImport = runImport;
    hooks.runCacheConversion = runCacheConversion;

    ConversionPageHooks::instance().openOptions = [](QWidget* parent) {
        OvDialogContainer<OptionDialog> dialog(parent, true);
        dialog.m_pContent->loadSettings();
        dialog.exec();
    };
}

namespace {
void installTransferWindows() { TransferWindows::installHooks(); }
} // namespace
// Qt runs the function from the QCoreApplication constructor, so no explicit call to installHooks
// is needed.
Q_COREAPP_STARTUP_FUNCTION(installTransferWindows)
