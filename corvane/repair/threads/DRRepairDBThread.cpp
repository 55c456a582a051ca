/*
 * Makes one blocking library call on its own thread and turns the library's progress records into
 * signals. setRepairData must come before start(), and since it stores bare pointers, the device
 * and the list have to stay alive until the run has ended.
 */
#include "repair/threads/DRRepairDBThread.h"

#include <transfer/Repair.h>

DRRepairDBThread::DRRepairDBThread(QObject* parent)
    : QThread(parent)
{
}

void DRRepairDBThread::setRepairData(IIPod* device, RestoreItemList* list)
{
    m_device = device;
    m_list = list;
}

void DRRepairDBThread::run()
{
    const int result = restoreDatebase(m_device, m_list, &repairProgressCallback, this);
    // Only 1 counts as success; any other result goes out as databaseStatus(false), without the
    // reload message.
    const bool ok = result == 1;
    if (ok)
        emit postProgressMessage(tr("Start to reload the Database."));
    emit databaseStatus(ok);
}

void DRRepairDBThread::reportProgress(const RestoreProgress* progress)
{
    if (!progress)
        return;
    QString text;
    switch (progress->code) {
    case 9: text = tr("Start to repair the Database."); break;
    case 10: text = tr("Repair for %1.").arg(QString::fromUtf8(progress->name ? progress->name : "")); break;
    case 11: text = tr("Finish repairing the Database."); break;
    case 12: text = tr("Start to save the Database."); break;
    case 13: text = tr("Finish saving the Database."); break;
    case 14: text = QStringLiteral("Local disk do not enough free space for repair."); break;
    default: return;
    }
    emit postProgressMessage(text);
}

void repairProgressCallback(const RestoreProgress* progress, void* context)
{
    // run() passes this as the context, which is what makes the cast from void* valid.
    if (context)
        static_cast<DRRepairDBThread*>(context)->reportProgress(progress);
}
