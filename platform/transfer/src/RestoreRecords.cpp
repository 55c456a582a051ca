#include "RestoreRecords.h"

#include <QSet>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace RestoreRecords {

namespace {
std::mutex s_mutex;
// Every record handed out and not yet freed: a pointer the library did not make, or one
// freed already, is never freed again.
QSet<const RestoreItem*>& live()
{
    static QSet<const RestoreItem*> records;
    return records;
}
} // namespace

RestoreRecord* create()
{
    auto* r = new RestoreRecord;
    RestoreItem& item = *r;
    std::memset(&item, 0, sizeof(RestoreItem));
    std::lock_guard<std::mutex> lock(s_mutex);
    live().insert(r);
    return r;
}

RestoreRecord* find(RestoreItem* item)
{
    if (!item)
        return nullptr;
    std::lock_guard<std::mutex> lock(s_mutex);
    return live().contains(item) ? static_cast<RestoreRecord*>(item) : nullptr;
}

void destroy(RestoreItem* item)
{
    if (!item)
        return;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!live().remove(item))
            return;
    }
    for (char** s : {&item->devicePath, &item->title, &item->artist, &item->album, &item->genre, &item->composer,
                     &item->albumArtist, &item->comments, &item->grouping}) {
        std::free(*s);
        *s = nullptr;
    }
    delete static_cast<RestoreRecord*>(item);
}

void setString(char** field, const char* utf8)
{
    char* copy = utf8 ? ::strdup(utf8) : nullptr;
    std::free(*field);
    *field = copy;
}

QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

} // namespace RestoreRecords
