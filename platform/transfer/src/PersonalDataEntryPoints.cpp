// Entry points of the personal-data readers: the one backup reader and the proposed column
// matching of a CSV contacts file.
#include <transfer/PimData.h>

#include "CsvContacts.h"
#include "PimSources.h"
#include "SafePath.h"
#include "SimEnvironment.h"
#include "UniqueFd.h"

#include <QFile>
#include <QMutex>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QMutex& readerMutex()
{
    static QMutex m;
    return m;
}

SimBackupReader* g_reader = nullptr;
int g_readerUsers = 0;

constexpr qint64 kMaxCsvBytes = 32LL * 1024 * 1024;

} // namespace

int InitBackupContact(void** out)
{
    if (!out)
        return 0;
    QMutexLocker lock(&readerMutex());
    if (!g_reader)
        g_reader = new SimBackupReader;
    ++g_readerUsers;
    *out = static_cast<BackupContactReader*>(g_reader);
    return 1;
}

void UninitBackupContact(void** holder)
{
    if (!holder || !*holder)
        return;
    QMutexLocker lock(&readerMutex());
    if (*holder == static_cast<BackupContactReader*>(g_reader) && --g_readerUsers == 0) {
        delete g_reader;
        g_reader = nullptr;
    }
    *holder = nullptr;
}

CsvFieldMatch* loadcontactcsvfileinfo(const char* utf8Path)
{
    const QString path = QString::fromUtf8(utf8Path ? utf8Path : "");
    struct stat st
    {};
    const UniqueFd fd(SafePath::openLocalFile(path, O_RDONLY, &st));
    if (!fd.isValid() || st.st_size > kMaxCsvBytes) {
        SimEnvironment::log(QStringLiteral("CSV file %1 cannot be read").arg(path));
        return nullptr;
    }
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return nullptr;
    QStringList header;
    QList<QStringList> rows;
    QString error;
    if (!CsvContacts::parse(file.read(kMaxCsvBytes), &header, &rows, &error)) {
        SimEnvironment::log(QStringLiteral("CSV file %1 not taken: %2").arg(path, error));
        return nullptr;
    }
    const QList<const char*> proposal = CsvContacts::propose(header);
    CsvFieldMatch* first = nullptr;
    CsvFieldMatch** tail = &first;
    for (int i = 0; i < header.size(); ++i) {
        auto* node = static_cast<CsvFieldMatch*>(std::calloc(1, sizeof(CsvFieldMatch)));
        node->csvColumn = strdup(header[i].toUtf8().constData());
        node->deviceField = proposal.value(i);
        *tail = node;
        tail = &node->next;
    }
    return first;
}

void freecsvItem_deviceItem_map(void* first)
{
    // The device field strings are never freed: they are the library's constants or the
    // caller's own.
    auto* node = static_cast<CsvFieldMatch*>(first);
    while (node) {
        CsvFieldMatch* next = node->next;
        std::free(node->csvColumn);
        std::free(node);
        node = next;
    }
}
