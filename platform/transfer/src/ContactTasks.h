#ifndef TRANSFER_CONTACTTASKS_H
#define TRANSFER_CONTACTTASKS_H

#include "PimStore.h"

#include <QHash>
#include <QString>

struct taskitem_st;

// The contact items of a task list (import, delete, export, restore). One runner serves
// one run of a list: exports to the same file within a run go into that one file.
class ContactTasks
{
public:
    void reset() { m_exports.clear(); }
    // Carries out one item; false (with the reason logged) when it failed. A failed item
    // leaves the device's contacts as they were.
    bool run(int type, taskitem_st* item);

private:
    bool runImport(taskitem_st* item, QString* error);
    bool runDelete(taskitem_st* item, QString* error);
    bool runExport(const void* handle, const char* path, int flavour, QString* error);
    bool runRestore(taskitem_st* item, QString* error);

    struct Export
    {
        QList<PimStore::Contact> contacts;
    };
    QHash<QString, Export> m_exports;
};

#endif
