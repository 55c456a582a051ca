#include <mipsora/MemorySources.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

const QLatin1String kPrefix("mem:");

struct Entry
{
    QByteArray bytes;
    const void* owner = nullptr;
    quint64 order = 0;
};

struct Registry
{
    QMutex mutex;
    // By the name's "<address>/<size>" part: the subtype does not tell two buffers apart.
    QHash<QString, Entry> entries;
    quint64 nextOrder = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// The "<address>/<size>" part of a name, with the size it gives; empty when the name
// is not of the form.
QString keyOf(const QString& name, qint64* size)
{
    if (!name.startsWith(kPrefix))
        return {};
    const QString rest = name.mid(kPrefix.size());
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return {};
    const int dot = rest.indexOf(QLatin1Char('.'), slash);
    const QString key = dot < 0 ? rest : rest.left(dot);
    bool addressOk = false;
    bool sizeOk = false;
    rest.left(slash).toULongLong(&addressOk);
    const qint64 count = key.mid(slash + 1).toLongLong(&sizeOk);
    if (!addressOk || !sizeOk || count <= 0)
        return {};
    if (size)
        *size = count;
    return key;
}

} // namespace

QString MemorySources::nameOf(const void* data, qint64 size, const QString& subtype)
{
    if (!data)
        return {};
    return QStringLiteral("mem:%1/%2.%3").arg(quintptr(data)).arg(size).arg(subtype);
}

bool MemorySources::isMemoryName(const QString& path) { return path.startsWith(kPrefix); }

QString MemorySources::subtypeOf(const QString& name)
{
    const int slash = name.indexOf(QLatin1Char('/'));
    const int dot = slash < 0 ? -1 : name.indexOf(QLatin1Char('.'), slash);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString MemorySources::add(const void* owner, const void* data, qint64 size, const QString& subtype)
{
    if (!data || size <= 0)
        return {};
    const QString name = nameOf(data, size, subtype);
    const QString key = keyOf(name, nullptr);
    // Copied before the lock: the copy may take a moment for a large video.
    Entry entry{QByteArray(static_cast<const char*>(data), size), owner, 0};
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    entry.order = ++r.nextOrder;
    r.entries.insert(key, entry);
    QList<QString> mine;
    for (auto it = r.entries.cbegin(); it != r.entries.cend(); ++it) {
        if (it->owner == owner)
            mine.append(it.key());
    }
    if (mine.size() > PerOwner) {
        std::sort(mine.begin(), mine.end(),
                  [&r](const QString& a, const QString& b) { return r.entries[a].order < r.entries[b].order; });
        for (int i = 0; i < mine.size() - PerOwner; ++i)
            r.entries.remove(mine[i]);
    }
    return name;
}

void MemorySources::removeOwner(const void* owner)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    for (auto it = r.entries.begin(); it != r.entries.end();) {
        if (it->owner == owner)
            it = r.entries.erase(it);
        else
            ++it;
    }
}

QByteArray MemorySources::bytes(const QString& name)
{
    qint64 size = 0;
    const QString key = keyOf(name, &size);
    if (key.isEmpty())
        return {};
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.entries.constFind(key);
    if (it == r.entries.constEnd() || it->bytes.size() != size)
        return {};
    return it->bytes;
}

int MemorySources::count()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return int(r.entries.size());
}
