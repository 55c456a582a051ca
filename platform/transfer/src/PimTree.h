#ifndef TRANSFER_PIMTREE_H
#define TRANSFER_PIMTREE_H

#include <transfer/PimRecords.h>

#include "PimStore.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class SimDevice;
class SimContactEntry;

// The records of one read of personal data (a device's or a backup's), as the application
// reads them in place. Everything lives in the tree's own memory and goes with the tree;
// message and call records point to the tree's own copies of the contacts they name.
class PimTree
{
public:
    enum Kind {
        Messages = 0,
        Contacts = 1,
        Calls = 2
    };

    // device: the device the data was read from, null for a backup. photoStore: the
    // contacts store the photos of the tree's contacts are read from.
    PimTree(int kind, SimDevice* device, const QString& photoStore);
    ~PimTree();
    PimTree(const PimTree&) = delete;
    PimTree& operator=(const PimTree&) = delete;

    void buildContacts(const QList<PimStore::Contact>& contacts, const QString& sourceName);
    void buildMessages(const QList<PimStore::Conversation>& conversations, const QList<PimStore::Contact>& names);
    void buildCalls(const QList<PimStore::Call>& calls, const QList<PimStore::Contact>& names);

    int kind() const { return m_kind; }
    SimDevice* device() const { return m_device; }
    QString photoStore() const { return m_photoStore; }
    void* root() const { return m_root; }
    ContactEntryNode* entries();

    // The contact behind a record, node or entry pointer that some live tree handed out,
    // looked up without touching the pointer. owner receives the tree (only compared).
    static bool findContact(const void* handle, PimStore::Contact* out, const PimTree** owner = nullptr);
    // The contacts of a live tree's contacts root whose records carry the restore mark.
    static bool markedContacts(const void* root, QList<PimStore::Contact>* out);

    char* text(const QString& s);
    template <typename T>
    T* make()
    {
        void* p = std::calloc(1, sizeof(T));
        m_blocks.push_back(p);
        return static_cast<T*>(p);
    }

private:
    ContactNode* contactNode(const PimStore::Contact& c);
    // The tree's copy of the contact an address (phone number or e-mail) belongs to, or null.
    ContactNode* contactFor(const QString& address, const QList<PimStore::Contact>& names);
    void registerHandle(const void* handle, int contactIndex);

    int m_kind;
    SimDevice* m_device;
    QString m_photoStore;
    void* m_root = nullptr;
    std::vector<void*> m_blocks;
    QList<PimStore::Contact> m_contacts; // by the index the handles carry
    QList<ContactNode*> m_nodes;         // the root's nodes, in the same order
    std::vector<std::unique_ptr<SimContactEntry>> m_entryObjects;
    ContactEntryNode* m_entries = nullptr;
    bool m_entriesBuilt = false;
    QList<const void*> m_handles;
    QHash<QString, ContactNode*> m_matched;
};

// Shown form of a stored date value: "MM/dd/yyyy", "MM/dd" for a date without a year.
QString pimDateText(const QString& seconds);
// Calendar day of a stored date value (floor division: second -1 is still 31 Dec 2000).
QDate pimDate(const QString& seconds);
// Stored date value of a calendar day.
QString pimDateValue(const QDate& date);

#endif
