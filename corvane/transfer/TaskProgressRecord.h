#pragma once

struct tasklist_st;
struct taskitem_st;

// One failed item of a progress record (allocated with malloc, zero-filled).
struct failednode_st
{
    // The failed item's name: a pointer into the task item, not a copy.
    const wchar_t* name;
    // 1 for the first failed item in list order, 2 for the second, ... Every record of
    // one run numbers afresh in list order, so an item keeps its number.
    int number;
    int reserved;
    failednode_st* next;
};

// What the runner shows of a task list at one engine callback: a snapshot taken on the
// engine's thread and handed to the GUI thread, which frees it with freeProgressRecord.
// Allocated with malloc, every field zero first.
struct percent_st
{
    int overallPercent; // cut to an integer; 100 and more become 99
    int itemPercent;    // the current item's progress, cut; 0 without one
    int nodeCount;
    int doneCount;
    int failedCount;
    // Name of the last running item in list order, or null: a pointer into the task item.
    const wchar_t* runningName;
    failednode_st* failedList;
};

// Counts the nodes of the list from head by their items' states and takes the two
// percentages. The engine writes the items' progress and status while this reads them,
// so each is read atomically and the record may lag a step behind. Null when memory
// runs out.
percent_st* makeProgressRecord(const tasklist_st* head, const taskitem_st* currentItem, double overallPercent);
void freeProgressRecord(percent_st* record);

// An item's status and progress as the engine last stored them.
int taskItemStatus(const taskitem_st* item);
double taskItemProgress(const taskitem_st* item);
// Stores a status while the engine does not run the list (and so cannot race).
void setTaskItemStatus(taskitem_st* item, int status);
