#include "DeviceTestEnvironment.h"

#include "device/nodes/AbstractTrack.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/settings/PreferenceParams.h"
#include "device/threads/CacheLoadingThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, int size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, 'x'));
}

QStringList names(CachePlaylist* playlist)
{
    QStringList out;
    for (AbstractTrack* track : playlist->tracks(false))
        out << QFileInfo(track->filePath()).fileName();
    out.sort();
    return out;
}

} // namespace

// Loading the cache folder: the folder is listed on the loader's thread, so these
// cases look at what arrives, never at how long it took.
class tst_CacheLoading : public QObject
{
    Q_OBJECT

private slots:
    void missingFolderEndsEmpty();
    void listing_data();
    void listing();
    void newerFolderWins();
    void manyFilesArriveOnceEach();
};

void tst_CacheLoading::missingFolderEndsEmpty()
{
    currentPreferences.cacheDirectory = QDir::tempPath() + QStringLiteral("/no-such-cache-folder");
    CacheDevice device(nullptr);
    QSignalSpy done(device.cachePlaylist(), &CachePlaylist::CacheTracksLoadDone);
    QVERIFY(done.wait(10000));
    QVERIFY(device.cachePlaylist()->tracks(false).isEmpty());
}

void tst_CacheLoading::listing_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addRow("kinds and capitals") << QStringList{"a.mp3", "B.M4V", "c.txt", "d.jpeg", "e.Mp4"}
                                        << QStringList{"a.mp3", "B.M4V", "d.jpeg", "e.Mp4"};
    QTest::addRow("no suffix, empty and odd") << QStringList{"noext", "empty.mp3:0", "x.mp3.part"} << QStringList{};
    QTest::addRow("smallest first") << QStringList{"big.mp3:300", "small.mp3:3", "mid.mp3:30"}
                                    << QStringList{"small.mp3", "mid.mp3", "big.mp3"};
}

void tst_CacheLoading::listing()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const QString& entry : files) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        writeFile(dir.filePath(parts.first()), parts.size() > 1 ? parts.last().toInt() : 10);
    }
    QStringList got;
    for (const QString& path : CacheLoadingThread::listCacheFiles(dir.path()))
        got << QFileInfo(path).fileName();
    if (!QByteArray(QTest::currentDataTag()).startsWith("smallest")) {
        got.sort();
        listed.sort();
    }
    QCOMPARE(got, listed);
}

void tst_CacheLoading::newerFolderWins()
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (int i = 0; i < 50; ++i)
        writeFile(first.filePath(QStringLiteral("old%1.mp3").arg(i)), 10);
    writeFile(second.filePath(QStringLiteral("new.mp3")), 10);

    currentPreferences.cacheDirectory = first.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    // Switched before the first folder's listing has been taken in.
    currentPreferences.cacheDirectory = second.path();
    playlist->applyCacheFolder();
    QCOMPARE(playlist->folder(), second.path());
    QTRY_COMPARE_WITH_TIMEOUT(names(playlist), QStringList{QStringLiteral("new.mp3")}, 10000);
    // Nothing of the first folder comes late.
    QTest::qWait(100);
    QCOMPARE(names(playlist), QStringList{QStringLiteral("new.mp3")});
}

void tst_CacheLoading::manyFilesArriveOnceEach()
{
    QTemporaryDir dir;
    const int count = 1500;
    for (int i = 0; i < count; ++i)
        writeFile(dir.filePath(QStringLiteral("f%1.wav").arg(i)), 1 + i % 7);
    currentPreferences.cacheDirectory = dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    QTRY_COMPARE_WITH_TIMEOUT(int(playlist->tracks(false).size()), count, 60000);
    QSet<qint64> ids;
    QSet<QString> paths;
    for (AbstractTrack* track : playlist->tracks(false)) {
        ids.insert(track->id());
        paths.insert(track->filePath());
    }
    QCOMPARE(int(ids.size()), count);
    QCOMPARE(int(paths.size()), count);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateUserFolders();
    QCoreApplication app(argc, argv);
    tst_CacheLoading test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CacheLoading.moc"
