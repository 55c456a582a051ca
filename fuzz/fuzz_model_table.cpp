// The model table: the application's key search and its check before the table is
// stored, and the library's reading of it. The first line is the key.
#include "FuzzSupport.h"

#include "PlistReader.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/NetworkManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 22))
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype eol = all.indexOf('\n');
    const QByteArray key = eol < 0 ? QByteArray() : all.left(qMin<qsizetype>(eol, 64));
    const QByteArray table = eol < 0 ? all : all.mid(eol + 1);
    const bool found = NetworkManager::tableHasKey(table, key);
    if (found)
        FuzzSupport::require(!key.isEmpty(), "an empty key found");
    DRVersionChecker::isPropertyListDict(table);
    bool ok = false;
    const QVariantMap map = PlistReader::parse(table, &ok).toMap();
    if (ok && !key.isEmpty())
        map.value(QString::fromUtf8(key)).toInt();
    return 0;
}
