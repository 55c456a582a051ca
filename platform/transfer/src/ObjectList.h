#ifndef TRANSFER_OBJECTLIST_H
#define TRANSFER_OBJECTLIST_H

#include <transfer/TransferTypes.h>

#include <QMutex>
#include <memory>
#include <vector>

// Object-node lists handed out by the library. A list stays valid until the library shuts
// down, even after a newer one replaced it, because callers on other threads may still walk it.
class ObjectListArena
{
public:
    template <typename Container>
    ObjectNode* make(const Container& objects)
    {
        if (objects.isEmpty())
            return nullptr;
        std::unique_ptr<ObjectNode[]> nodes(new ObjectNode[size_t(objects.size())]);
        qsizetype i = 0;
        for (auto* object : objects) {
            nodes[size_t(i)].object = object;
            nodes[size_t(i)].next = i + 1 < objects.size() ? &nodes[size_t(i) + 1] : nullptr;
            ++i;
        }
        ObjectNode* head = nodes.get();
        QMutexLocker lock(&m_mutex);
        m_lists.push_back(std::move(nodes));
        return head;
    }

private:
    QMutex m_mutex;
    std::vector<std::unique_ptr<ObjectNode[]>> m_lists;
};

#endif
