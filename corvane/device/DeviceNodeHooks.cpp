#include "DeviceNodeHooks.h"

#include "AppleDevice.h"
#include "DeviceModel.h"
#include "PhotoTrackModel.h"
#include "ProductConfiguration.h"
#include "SharedUtils.h"
#include "UpdateID3Thread.h"

#include "OvDialogContainer.h"
#include "OvResourceMgr.h"
#include "OvWaitingWidget.h"

#include <QCoreApplication>
#include <QThread>

#include <transfer/TransferTask.h>

#if __has_include("TransferProgressForm.h")
#include "TransferProgressForm.h"
#define CORVANE_HAS_TRANSFER_PROGRESS_FORM 1
#endif
#if __has_include("ID3SaveProcessDialog.h")
#include "ID3SaveProcessDialog.h"
#define CORVANE_HAS_ID3_SAVE_DIALOG 1
#endif
#if __has_include("Attachment.h")
#include "Attachment.h"
#define CORVANE_HAS_ATTACHMENT 1
#endif

namespace {

// Shows the modal waiting box until the thread has finished, then waits for it.
void waitBehindBox(QThread* thread)
{
    OvWaitingWidget box(nullptr);
    box.setModal(true);
    // finished() arrives queued, inside exec(), even when the thread is quick.
    QObject::connect(thread, &QThread::finished, &box, &OvWaitingWidget::closeDialog, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    box.exec();
    thread->wait();
}

void runTaskListDefault(tasklist_st* head, QWidget* parent)
{
#ifdef CORVANE_HAS_TRANSFER_PROGRESS_FORM
    OvDialogContainer<TransferProgressForm> dialog(parent, true);
    dialog.setWindowTitle(QCoreApplication::translate("AbstractPlaylist", "Task Process"));
    dialog.setModal(true);
    dialog.m_pContent->startTask(head, false);
    dialog.m_pContent->ensurePolished();
    dialog.m_pContent->startProgressImage();
    dialog.exec();
#else
    Q_UNUSED(parent);
    runTaskListUntilEnded(head);
#endif
}

void runTitleThreadDefault(UpdateID3Thread* thread)
{
#ifdef CORVANE_HAS_ID3_SAVE_DIALOG
    OvDialogContainer<ID3SaveProcessDialog> dialog(nullptr, true);
    dialog.setModal(true);
    // finished() arrives queued, inside exec(), even when the thread is quick.
    QObject::connect(thread, &QThread::finished, &dialog, &QDialog::accept, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    dialog.exec();
    thread->wait();
#else
    waitBehindBox(thread);
#endif
}

bool renameInThreadDefault(AppleDevice* device, AbstractPlaylist* playlist, const QString& name)
{
#ifdef CORVANE_HAS_ATTACHMENT
    Attachment attachment(nullptr);
    return attachment.renamePlaylistInThread(device, playlist, name);
#else
    bool result = false;
    QThread* worker = QThread::create([&]() { result = device->renamePlaylistOnDevice(playlist, name); });
    waitBehindBox(worker);
    delete worker;
    return result;
#endif
}

void setDefaults(DeviceNodeHooks& hooks)
{
    // The controller's root once the main window handed it over; before that (and
    // while the controller is being built) the resource manager's, which it comes from.
    hooks.resourceRoot = []() {
        if (DeviceModel* model = DeviceModel::existingInstance()) {
            const QString root = model->productResourceRoot();
            if (!root.isEmpty())
                return root;
        }
        return OvResourceMgr::instance()->productResourceRoot();
    };
    hooks.productType = []() { return ProductType; };
    hooks.supportsPlaylistEditing = []() { return ProductFeatures.isSupportOperatePlaylist == 1; };
    hooks.stopPhotoPreview = [](PhotoTrackModel* model) {
        if (model)
            model->stopPreviewThread();
    };
    hooks.runTaskList = runTaskListDefault;
    hooks.runTitleThread = runTitleThreadDefault;
    hooks.renamePlaylistInThread = renameInThreadDefault;
}

} // namespace

DeviceNodeHooks& DeviceNodeHooks::instance()
{
    static DeviceNodeHooks hooks = []() {
        DeviceNodeHooks made;
        setDefaults(made);
        return made;
    }();
    return hooks;
}

void DeviceNodeHooks::restoreDefaults() { setDefaults(instance()); }
