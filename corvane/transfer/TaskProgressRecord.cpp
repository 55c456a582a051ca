#include "transfer/TaskProgressRecord.h"

#include <transfer/TransferTask.h>

#include <cstdlib>

namespace {

int cutPercent(double value)
{
    // Cut toward zero; a negative or unset value counts as nothing done.
    if (!(value > 0.0))
        return 0;
    return value >= 100.0 ? 100 : int(value);
}

} // namespace

int taskItemStatus(const taskitem_st* item) { return item ? __atomic_load_n(&item->status, __ATOMIC_ACQUIRE) : 0; }

double taskItemProgress(const taskitem_st* item)
{
    double value = 0.0;
    if (item)
        __atomic_load(&item->progress, &value, __ATOMIC_ACQUIRE);
    return value;
}

void setTaskItemStatus(taskitem_st* item, int status)
{
    if (item)
        __atomic_store_n(&item->status, status, __ATOMIC_RELEASE);
}

percent_st* makeProgressRecord(const tasklist_st* head, const taskitem_st* currentItem, double overallPercent)
{
    auto* record = static_cast<percent_st*>(std::calloc(1, sizeof(percent_st)));
    if (!record)
        return nullptr;

    failednode_st** tail = &record->failedList;
    for (const tasklist_st* node = head; node; node = node->next) {
        ++record->nodeCount;
        const taskitem_st* item = node->item;
        if (!item)
            continue;
        switch (taskItemStatus(item)) {
        case ItemDone: ++record->doneCount; break;
        case ItemRunning: record->runningName = item->name; break;
        case ItemFailed: {
            ++record->failedCount;
            // A failure that cannot be listed now is listed by a later record.
            if (auto* failed = static_cast<failednode_st*>(std::calloc(1, sizeof(failednode_st)))) {
                failed->name = item->name;
                failed->number = record->failedCount;
                *tail = failed;
                tail = &failed->next;
            }
            break;
        }
        default: break;
        }
    }

    const int overall = cutPercent(overallPercent);
    record->overallPercent = overall >= 100 ? 99 : overall;
    record->itemPercent = currentItem ? cutPercent(taskItemProgress(currentItem)) : 0;
    return record;
}

void freeProgressRecord(percent_st* record)
{
    if (!record)
        return;
    for (failednode_st* node = record->failedList; node;) {
        failednode_st* next = node->next;
        std::free(node);
        node = next;
    }
    std::free(record);
}
