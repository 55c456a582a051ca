/*
 * Carries a drop from the handler that received it to the device model's import preparation.
 * schedule() stores the dropped paths, the kind, the targets and the flag in a new task and starts
 * a short timer; onDo() then expands folders, filters by the first target's model and passes the
 * result on. Targets are held in guarded pointers because a device can go between these steps.
 * Lines about files that were left out travel separately, through the model.
 */
#include "device/controller/DragImportTask.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/IMFileInputFilter.h"
#include "device/utils/SharedUtils.h"

#include <transfer/IIPod.h>

#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

DragImportTask::DragImportTask(QObject* owner)
    : QObject(owner)
    , m_pOwner(owner)
{
}

void DragImportTask::schedule(QObject* owner, const QStringList& files, qint32 kind,
                              const QList<AbstractDevice*>& targets, bool flag)
{
    using namespace ProductTypes;
    if (ProductType == Basic || ProductType == BasicWithToolBar || ProductType == PhoneData
        || ProductType == PhoneDataContactsFirst)
        return;
    auto* task = new DragImportTask(owner);
    task->m_files = files;
    task->m_nKind = kind;
    for (AbstractDevice* target : targets)
        task->m_targets.append(target);
    task->m_bFlag = flag;
    // The task is the timer's context object, so a task destroyed along with its owner before the
    // delay ends is not called.
    QTimer::singleShot(DelayMs, task, &DragImportTask::onDo);
}

void DragImportTask::onDo()
{
    // Asked for first so that each return below is covered. Qt does not carry out the deletion
    // inside a loop nested in this call, so the folder scan's window does not trigger it.
    deleteLater();
    QStringList files = m_files;
    QStringList leftOut;
    const bool hasFolder = std::any_of(m_files.cbegin(), m_files.cend(),
                                       [](const QString& entry) { return QFileInfo(entry).isDir(); });
    if (hasFolder) {
        // The walk runs behind the scan window's own loop, where the owner may go, and this
        // task with it: nothing of the task is touched then. Cancel ends the drop.
        const QPointer<DragImportTask> self(this);
        auto* model = qobject_cast<DeviceModel*>(m_pOwner);
        if (!DeviceModelHooks::instance().walkImportFolders(model ? model->dialogParent() : nullptr, m_files, &files,
                                                            &leftOut)
            || !self)
            return;
    }

    QList<AbstractDevice*> targets;
    for (const QPointer<AbstractDevice>& target : std::as_const(m_targets)) {
        if (target)
            targets.append(target);
    }
    // -1 stands for an unknown model: no target left, a first target that is no AppleDevice, or
    // one without an iPod() handle.
    int modelCode = -1;
    if (auto* first = targets.isEmpty() ? nullptr : qobject_cast<AppleDevice*>(targets.first()))
        modelCode = first->iPod() ? first->iPod()->modelCode() : -1;

    IMFileInputFilter filter;
    const QStringList kept =
            filter.filterSupportedFiles(files, modelCode, m_nKind == AbstractDeviceItemData::UserPlaylist);
    // Every file given is imported or counted with its reason.
    leftOut += DeviceModelHooks::instance().notKeptLines(files, kept);
    // files may shrink only now, because the line above compares the unfiltered list with the kept
    // one.
    files = kept;

    if (auto* model = qobject_cast<DeviceModel*>(m_pOwner)) {
        // Must come before onPrepareImport, since the preparation takes the stored lines at its
        // very start.
        model->setImportLeftOut(leftOut);
        model->onPrepareImport(files, m_nKind, targets, m_bFlag);
    }
}

QStringList DragImportTask::localFilesOf(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url.toLocalFile());
    }
    return files;
}
