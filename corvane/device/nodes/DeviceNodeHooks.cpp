#include "device/nodes/DeviceNodeHooks.h"

#include "device/controller/DeviceModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/UpdateID3Thread.h"
#include "device/utils/SharedUtils.h"
#include <OvResourceMgr.h>
#include <OvWaitingWidget.h>

#include <QCoreApplication>
#include <QThread>

#include <memory>

#include <transfer/TransferTask.h>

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

// Until the transfer progress form is installed, the task list runs straight through
// the device library's task engine.
void runTaskListDefault(tasklist_st* head, QWidget*) { runTaskListUntilEnded(head); }

void runTitleThreadDefault(UpdateID3Thread* thread) { waitBehindBox(thread); }

bool renameInThreadDefault(AppleDevice* device, AbstractPlaylist* playlist, const QString& name)
{
    // The worker sees only the library's objects: the device may be pulled out (and
    // its nodes deleted) while the box waits.
    const std::function<bool()> task = device ? device->renameTask(playlist, name) : std::function<bool()>();
    if (!task)
        return false;
    bool result = false;
    std::unique_ptr<QThread> worker(QThread::create([&]() { result = task(); }));
    waitBehindBox(worker.get());
    return result;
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

namespace {
// The runners are installed at start-up, on the GUI thread, before devices arrive.
void assertStartUpThread()
{
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
               "DeviceNodeHooks", "dialog runners are installed on the GUI thread");
}
} // namespace

void DeviceNodeHooks::setTaskListRunner(TaskListRunner runner)
{
    assertStartUpThread();
    instance().runTaskList = runner ? std::move(runner) : TaskListRunner(runTaskListDefault);
}

void DeviceNodeHooks::setTitleThreadRunner(TitleThreadRunner runner)
{
    assertStartUpThread();
    instance().runTitleThread = runner ? std::move(runner) : TitleThreadRunner(runTitleThreadDefault);
}

void DeviceNodeHooks::setPlaylistRenameRunner(PlaylistRenameRunner runner)
{
    assertStartUpThread();
    instance().renamePlaylistInThread = runner ? std::move(runner) : PlaylistRenameRunner(renameInThreadDefault);
}
