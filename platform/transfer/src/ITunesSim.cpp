/*
 * Keeps the simulated iTunes entirely on disk under SimEnvironment::itunesFolder(): the folder's
 * existence is what counts as installed, so install() has to come before the calls that reserve or
 * record media. A file is added in two steps: reserveMediaPath claims a name, the caller fills the
 * file, and addToLibrary records it with its size. One mutex guards the interned versions, the
 * claiming of names and the library update.
 */
#include "ITunesSim.h"

#include "SafePath.h"
#include "SimEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

#include <set>
#include <string>

namespace ITunesSim {

static QMutex s_mutex;

bool exists() { return QFileInfo(SimEnvironment::itunesFolder()).isDir(); }

// A missing or blank version file falls back to the default text, while a missing folder gives
// null.
const char* version()
{
    if (!exists())
        return nullptr;
    QFile file(SimEnvironment::itunesFolder() + QStringLiteral("/version.txt"));
    QByteArray text = "12.1.2";
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray read = file.readLine(64).trimmed();
        if (!read.isEmpty())
            text = read;
    }
    // The version may change while the program runs; callers keep the pointer.
    static std::set<std::string> interned;
    // A std::set never moves its elements on insertion, so pointers handed out earlier stay valid;
    // the same version text gives the same pointer again.
    QMutexLocker lock(&s_mutex);
    return interned.insert(text.toStdString()).first->c_str();
}

QString reserveMediaPath(const QString& fileName)
{
    if (!exists())
        return QString();
    const QString folder = SimEnvironment::itunesFolder() + QStringLiteral("/iTunes Media");
    QDir().mkpath(folder);
    const QString safe = SafePath::safeComponent(QFileInfo(fileName).fileName());
    const QString base = QFileInfo(safe).completeBaseName();
    const QString ext = SafePath::safeExtension(safe);
    QMutexLocker lock(&s_mutex);
    for (int i = 0; i < 1000; ++i) {
        const QString name = (i == 0 ? base : QStringLiteral("%1 %2").arg(base).arg(i))
                             + (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        // NewOnly fails when the file exists, so opening both tests and claims the name, leaving
        // an empty file there. With base "Song" and extension "mp3" the tries are "Song.mp3",
        // "Song 1.mp3" up to "Song 999.mp3", then an empty result.
        if (file.open(QIODevice::NewOnly | QIODevice::WriteOnly))
            return path;
    }
    return QString();
}

bool addToLibrary(const QString& path, const QString& title, int kind)
{
    if (!exists())
        return false;
    // Held from the read to the commit, so two threads adding tracks cannot overwrite each other's
    // entry.
    QMutexLocker lock(&s_mutex);
    const QString libraryPath = SimEnvironment::itunesFolder() + QStringLiteral("/Library.json");
    QJsonObject root;
    QFile in(libraryPath);
    if (in.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
        if (doc.isObject())
            root = doc.object();
        in.close();
    }
    QJsonArray tracks = root.value(QStringLiteral("tracks")).toArray();
    // The size is read now, so the file must be complete before it is recorded. Adding the same
    // path twice gives two entries.
    tracks.append(QJsonObject{{QStringLiteral("path"), path},
                              {QStringLiteral("title"), title},
                              {QStringLiteral("kind"), kind},
                              {QStringLiteral("size"), double(QFileInfo(path).size())}});
    root.insert(QStringLiteral("tracks"), tracks);
    QSaveFile out(libraryPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(root).toJson());
    // QSaveFile replaces the library only here, and commit() returns false after a failed write,
    // so the result of write needs no check of its own.
    return out.commit();
}

bool install(const QString& version)
{
    const QString folder = SimEnvironment::itunesFolder();
    // Making the media folder also makes the iTunes folder, after which exists() is true.
    // Installing again rewrites the version but leaves media and library as they are.
    if (!QDir().mkpath(folder + QStringLiteral("/iTunes Media")))
        return false;
    QFile file(folder + QStringLiteral("/version.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(version.toUtf8() + '\n');
    return true;
}

// Takes the media files and the library with it; pointers from version() stay valid, as they do
// not depend on the folder.
bool remove() { return QDir(SimEnvironment::itunesFolder()).removeRecursively(); }

} // namespace ITunesSim
