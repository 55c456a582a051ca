#include "pim/backup/AttachmentThread.h"

#include "device/utils/SharedUtils.h"

#include <transfer/IIPodPlaylist.h>
#include <transfer/PimData.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kSmsTag = QStringLiteral("S-M-S");
const QString kContactTag = QStringLiteral("C-O-N-T-A-C-T");
const QString kCallTag = QStringLiteral("C-A-L-L-L-I-S-T");

// A relative attachment name that stays inside its folder.
bool staysInside(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\')))
        return false;
    for (const QString& part : name.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

AttachmentThread::AttachmentThread(QObject* parent)
    : QThread(parent)
{
}

void AttachmentThread::setLoadJob(IIPodPlaylist* playlistObject)
{
    m_playlistObject = playlistObject;
    m_mode = LoadMode;
}

void AttachmentThread::setRenameJob(std::function<bool()> rename)
{
    m_rename = std::move(rename);
    m_mode = RenameMode;
}

void AttachmentThread::setBackupJob(PimDataSource* messagesSource, PimDataSource* contactsSource,
                                    PimDataSource* callListSource, SmsListData* messagesRoot, const QString& deviceName,
                                    const QString& backupRoot)
{
    m_messagesSource = messagesSource;
    m_contactsSource = contactsSource;
    m_callListSource = callListSource;
    m_messagesRoot = messagesRoot;
    m_name = deviceName;
    m_backupRoot = backupRoot;
    m_mode = BackupMode;
}

QString AttachmentThread::stampOf(const QString& deviceName, const QDateTime& start)
{
    // A "/" or ":" in a device name would nest folders or fail on other systems.
    return safeFileName(deviceName) + start.toString(QStringLiteral(" MM-dd-yyyy hh_mm_ss"));
}

void AttachmentThread::run()
{
    switch (m_mode) {
    case LoadMode:
        if (m_playlistObject) {
            m_playlistObject->dataSource();
            m_playlistObject->secondList();
        }
        QThread::msleep(30);
        break;
    case RenameMode: m_result = m_rename ? m_rename() : false; break;
    case BackupMode: runBackup(); break;
    default: break;
    }
}

bool AttachmentThread::backupPart(PimDataSource* source, const QString& kindFolder, const QString& name,
                                  bool withAttachments, QString* folder)
{
    const QString parent = m_backupRoot + QLatin1Char('/') + kindFolder;
    const QString final = parent + QLatin1Char('/') + name;
    // Written under a hidden name first: the backup list offers only whole backups.
    const QString staging = parent + QStringLiteral("/.") + name + QStringLiteral(".part");
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return false;
    bool ok = source->backup(staging.toUtf8().constData());
    for (SmsConversation* c = ok && withAttachments && m_messagesRoot ? m_messagesRoot->first : nullptr; c && ok;
         c = c->next) {
        for (SmsNode* n = c->attachments; n && ok; n = n->next) {
            const auto* a = static_cast<const SmsAttachment*>(n->record);
            if (!a || !a->fileName || !a->valid)
                continue;
            const QString file = QString::fromUtf8(a->fileName);
            if (!staysInside(file))
                continue;
            const QString path = staging + QLatin1Char('/') + file;
            // A file that cannot be written (a full disk) fails the part: a backup that
            // lacks attachments is not offered as whole.
            QFile out(path);
            ok = QDir().mkpath(QFileInfo(path).absolutePath()) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                 && (a->size <= 0 || !a->data
                     || out.write(reinterpret_cast<const char*>(a->data), a->size) == qint64(a->size))
                 && out.flush();
        }
    }
    ok = ok && !QFileInfo::exists(final) && QDir().rename(staging, final);
    if (!ok) {
        QDir(staging).removeRecursively();
        return false;
    }
    *folder = final;
    return true;
}

void AttachmentThread::runBackup()
{
    const QDateTime start = QDateTime::currentDateTime();
    QString stamp = stampOf(m_name, start);
    // A fresh folder for each job: a second job in the same second gets a number.
    auto taken = [this](const QString& s) {
        for (const char* kind : {"/SMS/", "/Contacts/", "/Call List/"}) {
            if (QFileInfo::exists(m_backupRoot + QLatin1String(kind) + s))
                return true;
        }
        return false;
    };
    for (int n = 2; taken(stamp); ++n)
        stamp = stampOf(m_name, start) + QStringLiteral(" (%1)").arg(n);
    QString lastFolder, smsTag, contactTag, callTag, folder;
    if (m_messagesSource && backupPart(m_messagesSource, QStringLiteral("SMS"), stamp, true, &folder)) {
        lastFolder = folder;
        smsTag = kSmsTag;
    }
    if (m_contactsSource && backupPart(m_contactsSource, QStringLiteral("Contacts"), stamp, false, &folder)) {
        lastFolder = folder;
        contactTag = kContactTag;
    }
    if (m_callListSource && backupPart(m_callListSource, QStringLiteral("Call List"), stamp, false, &folder)) {
        lastFolder = folder;
        callTag = kCallTag;
    }
    m_results = {lastFolder, smsTag, contactTag, callTag};
}
