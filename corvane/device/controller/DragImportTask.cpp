#include "device/controller/DragImportTask.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/utils/SharedUtils.h"
#include "shell/window/ProductConfiguration.h"
#include "transfer/IMFileInputFilter.h"

#include <transfer/IIPod.h>

#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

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
    QTimer::singleShot(DelayMs, task, &DragImportTask::onDo);
}

void DragImportTask::onDo()
{
    deleteLater();
    QStringList files;
    for (const QString& entry : std::as_const(m_files)) {
        if (QFileInfo(entry).isDir())
            collectFilesRecursively(entry, files);
        else
            files.append(entry);
    }

    QList<AbstractDevice*> targets;
    for (const QPointer<AbstractDevice>& target : std::as_const(m_targets)) {
        if (target)
            targets.append(target);
    }
    int modelCode = -1;
    if (auto* first = targets.isEmpty() ? nullptr : qobject_cast<AppleDevice*>(targets.first()))
        modelCode = first->iPod() ? first->iPod()->modelCode() : -1;

    IMFileInputFilter filter;
    files = filter.filterSupportedFiles(files, modelCode, m_nKind == AbstractDeviceItemData::UserPlaylist);

    if (auto* model = qobject_cast<DeviceModel*>(m_pOwner))
        model->onPrepareImport(files, m_nKind, targets, m_bFlag);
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
