/*
 * Turns the linked C structures of contacts into Qt strings and lists that tests can compare, and
 * runs task lists against a device. A test finds the contact source with sourceOf(), takes its
 * root and passes it to the text, search and count helpers, which accept a null root as an empty
 * list. For changes it appends items to a ContactTaskList, fills in their fields, calls run() and
 * then reads the statuses. The list owns its nodes and four path strings; the other pointers put
 * into an item stay with the caller.
 */
#pragma once

// Helpers of the personal-data tests: the device's personal-data lists, contact records
// turned into comparable texts, and contact task lists built as the application builds them.

#include "SimDeviceFixture.h"

#include <QStringList>
#include <cstdlib>
#include <cstring>

namespace PimTest {

// Gives the first playlist of that kind, or null when the device has none.
inline IIPodPlaylist* listOfKind(IIPod* device, int kind)
{
    for (IIPodPlaylist* p : SimFixture::objects<IIPodPlaylist>(device->playlists())) {
        if (p->kind() == kind)
            return p;
    }
    return nullptr;
}

inline PimDataSource* sourceOf(IIPod* device, int kind)
{
    IIPodPlaylist* list = listOfKind(device, kind);
    // The playlist gives the address of a pointer, so both levels are tested; a missing list,
    // holder or source ends as null.
    PimDataSource** holder = list ? list->dataSource() : nullptr;
    return holder ? *holder : nullptr;
}

// A null field and an empty one give strings that compare equal.
inline QString t(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Every field of a contact as one text (the id left out: it differs between devices).
inline QString contactText(const ContactNode* node)
{
    const ContactRecord* r = node->record;
    QStringList parts = {t(r->firstName),
                         t(r->lastName),
                         t(r->middleName),
                         t(r->firstNamePhonetic),
                         t(r->lastNamePhonetic),
                         t(r->middleNamePhonetic),
                         t(r->organization),
                         t(r->department),
                         t(r->notes),
                         t(r->birthday),
                         t(r->jobTitle),
                         t(r->nickname),
                         t(r->prefix),
                         t(r->suffix)};
    for (const ContactPropertyNode* p = node->firstProperty; p; p = p->next) {
        // The label and value go into one arg() call, so a percent sign followed by a digit in the
        // label is not taken for a placeholder. A result looks like "3/label/number", with
        // "/key=value" added for each sub-field.
        QString prop =
                QStringLiteral("%1/%2/%3").arg(p->property->type).arg(t(p->property->rawLabel), t(p->property->value));
        for (const ContactFieldNode* f = p->property->firstField; f; f = f->next)
            prop += QStringLiteral("/%1=%2").arg(t(f->key), t(f->value));
        parts.append(prop);
    }
    return parts.join(QLatin1Char('|'));
}

inline QStringList contactTexts(const void* root, bool sorted = true)
{
    QStringList out;
    const auto* data = static_cast<const ContactListData*>(root);
    for (const ContactNode* n = data ? data->first : nullptr; n; n = n->next)
        out.append(contactText(n));
    // Sorting makes two lists comparable when devices return the same contacts in a different
    // order.
    if (sorted)
        out.sort();
    return out;
}

inline const ContactNode* contactNamed(const void* root, const QString& first, const QString& last)
{
    const auto* data = static_cast<const ContactListData*>(root);
    for (const ContactNode* n = data ? data->first : nullptr; n; n = n->next) {
        if (t(n->record->firstName) == first && t(n->record->lastName) == last)
            return n;
    }
    return nullptr;
}

inline QStringList valuesOfType(const ContactNode* node, int type)
{
    QStringList out;
    for (const ContactPropertyNode* p = node ? node->firstProperty : nullptr; p; p = p->next) {
        if (p->property->type == type)
            out.append(t(p->property->value));
    }
    return out;
}

inline int contactCount(const void* root)
{
    int n = 0;
    const auto* data = static_cast<const ContactListData*>(root);
    for (const ContactNode* c = data ? data->first : nullptr; c; c = c->next)
        ++n;
    return n;
}

// A contact task list; the strings and records are freed with it.
class ContactTaskList
{
public:
    // Frees with std::free, so the four strings must come from malloc, as those of dup() do. The
    // next pointer is read before its node is freed.
    ~ContactTaskList()
    {
        while (m_head) {
            tasklist_st* next = m_head->next;
            if (taskitem_st* item = m_head->item) {
                std::free(item->exportFilePath);
                std::free(item->importFilePath);
                std::free(item->nodeExportFilePath);
                std::free(item->contactSourcePath);
                std::free(item);
            }
            std::free(m_head);
            m_head = next;
        }
    }
    // calloc leaves unset fields zero or null. The item goes to the end, so statuses() follows the
    // order of the append() calls. The returned pointer stays valid until the list is destroyed.
    taskitem_st* append(int type, IIPod* device)
    {
        auto* node = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        auto* item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
        node->type = type;
        node->item = item;
        node->reserved = -1;
        item->device = device;
        // Walking the address of the link treats an empty list like a filled one: the new node
        // goes into the first null link, be it m_head or a next field.
        tasklist_st** tail = &m_head;
        while (*tail)
            tail = &(*tail)->next;
        *tail = node;
        return item;
    }
    tasklist_st* head() const { return m_head; }
    QList<int> statuses() const
    {
        QList<int> out;
        for (tasklist_st* n = m_head; n; n = n->next)
            out.append(n->item->status);
        return out;
    }
    // Runs the list; true when it ended with event 3.
    bool run()
    {
        // The callback is a plain function without captures, so its state travels through the user
        // pointer. The value is atomic because the task may report from another thread.
        struct Seen
        {
            std::atomic<int> last{0};
        } seen;
        TransferTask task;
        task.StartTask(
                m_head,
                [](callback_st* info) {
                    static_cast<Seen*>(info->user)->last.store(info->event);
                    return 0;
                },
                &seen);
        // Waits up to 30 seconds while events are still processed. A failed item does not make the
        // result false; its own status tells that.
        if (!QTest::qWaitFor([&task] { return !task.isRunning(); }, 30000))
            return false;
        return seen.last.load() == TaskEventListEnded;
    }

private:
    tasklist_st* m_head = nullptr;
};

// The copy belongs to whoever receives it; put into one of the four path fields, it is freed with
// the list.
inline char* dup(const QString& s) { return strdup(s.toUtf8().constData()); }

} // namespace PimTest
