#pragma once

#include <mipsora/MipsoraGlobal.h>

#include <QByteArray>
#include <QString>

// Media held in memory that the preview player may play, named as a path:
// "mem:<address>/<size>.<subtype>", the address of the bytes as an unsigned decimal
// number, their count, and the second part of their MIME type ("quicktime", "jpeg").
//
// A name is only ever looked up here: the player never reads memory at an address it
// was handed as text, so a made-up or stale name plays nothing. The list keeps its own
// copy of the bytes, so what plays stays valid however soon the owner of the original
// lets them go. Every call may come from any thread.
class MIPSORA_EXPORT MemorySources
{
public:
    // How many names one owner keeps; adding one more lets its oldest go.
    static constexpr int PerOwner = 4;

    // The name of size bytes at data with the subtype; empty for null data.
    static QString nameOf(const void* data, qint64 size, const QString& subtype);
    // Whether path is such a name (registered or not).
    static bool isMemoryName(const QString& path);
    // The subtype a name ends in.
    static QString subtypeOf(const QString& name);

    // Keeps a copy of the bytes for owner and returns their name; empty for null or
    // empty data.
    static QString add(const void* owner, const void* data, qint64 size, const QString& subtype);
    // Lets go of every name the owner added.
    static void removeOwner(const void* owner);
    // The bytes of a name that is kept; null otherwise (also when its count differs).
    static QByteArray bytes(const QString& name);
    // How many names are kept, for all owners.
    static int count();
};
