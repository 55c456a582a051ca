/*
 * Runs a real CacheDevice over temporary folders and checks which files its playlist lists, how
 * announced files join the list and what deleting or switching folders does. A test first sets the
 * global currentPreferences.cacheDirectory and only then builds the device, because the playlist
 * starts loading that folder without a further call. Loading runs on worker threads and its
 * results reach the playlist through this thread's event loop, so a test has to wait before it
 * reads the tracks. Changing the preference later takes effect through applyCacheFolder().
 */
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/settings/PreferenceParams.h"
#include "device/threads/CacheLoadingThread.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_CachePlaylist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsMediaFilesOfTheFolder();
    void sameFolderDoesNotReload();
    void announcedFileReplacesItsTrack();
    void deleteRemovesTheFile();
    void folderSwitchDropsTracksInFlight();
    void newTracksSurviveNoReload();
    void oneTrackPerAnnouncedFile_data();
    void oneTrackPerAnnouncedFile();
    void announcementKeepsTheFolderListing();

private:
    // QVERIFY leaves only the function it stands in. A failed check in these helpers marks the
    // test as failed, but the calling test carries on.
    static void writeFile(const QString& path, int size);
    static QStringList fileNames(CachePlaylist* playlist);
    static void waitForLoad(CachePlaylist* playlist);

    // Filled once in initTestCase() and shared by the first three tests, which leave its files
    // untouched. Tests that add or delete files make a folder of their own.
    QTemporaryDir m_dir;
};

void tst_CachePlaylist::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The three files expected in the listing have different sizes, 8, 32 and 64 bytes, so their
    // order by size is unambiguous.
    writeFile(m_dir.filePath(QStringLiteral("song.mp3")), 64);
    writeFile(m_dir.filePath(QStringLiteral("LOUD.MP3")), 32);
    writeFile(m_dir.filePath(QStringLiteral("empty.mp3")), 0);
    writeFile(m_dir.filePath(QStringLiteral("notes.txt")), 16);
    writeFile(m_dir.filePath(QStringLiteral(".hidden.m4a")), 8);
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("song.mp3")), m_dir.filePath(QStringLiteral("link.mp3"))));
}

void tst_CachePlaylist::writeFile(const QString& path, int size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

QStringList tst_CachePlaylist::fileNames(CachePlaylist* playlist)
{
    QStringList names;
    // Names keep the order of the playlist, so a comparison with the result checks sorting as well
    // as content.
    for (AbstractTrack* track : playlist->tracks(false))
        names.append(QFileInfo(track->filePath()).fileName());
    return names;
}

void tst_CachePlaylist::waitForLoad(CachePlaylist* playlist)
{
    // The spy counts only signals sent after it is created. Callers must not run the event loop
    // between starting a load and calling this, or the signal may already be gone and the wait
    // runs into its 20 second limit.
    QSignalSpy done(playlist, &CachePlaylist::CacheTracksLoadDone);
    QVERIFY(done.wait(20000));
}

void tst_CachePlaylist::listsMediaFilesOfTheFolder()
{
    currentPreferences.cacheDirectory = m_dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    QCOMPARE(device.itemType(), 32);
    QCOMPARE(playlist->itemType(), 33);
    QCOMPARE(playlist->id(), -1);
    waitForLoad(playlist);
    // Smallest first; empty files, links and other kinds are left out; capital
    // suffixes count; hidden files are listed.
    QCOMPARE(fileNames(playlist),
             (QStringList{QStringLiteral(".hidden.m4a"), QStringLiteral("LOUD.MP3"), QStringLiteral("song.mp3")}));
}

void tst_CachePlaylist::sameFolderDoesNotReload()
{
    currentPreferences.cacheDirectory = m_dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    waitForLoad(playlist);
    // A copy of the list, so the old pointers stay available for the comparison even if the
    // playlist changes its own list.
    QList<AbstractTrack*> before = playlist->tracks(false);
    QSignalSpy done(playlist, &CachePlaylist::CacheTracksLoadDone);
    playlist->applyCacheFolder();
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 0);
    // Compares pointers, not names: the very same track objects must still be there, in the same
    // order.
    QCOMPARE(playlist->tracks(false), before);
}

void tst_CachePlaylist::announcedFileReplacesItsTrack()
{
    currentPreferences.cacheDirectory = m_dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    waitForLoad(playlist);
    const int count = int(playlist->tracks(false).size());
    // Read before the announcements, since the last track is song.mp3 (64 bytes, the largest) and
    // is the one about to be replaced.
    const qint64 lastId = playlist->tracks(false).constLast()->id();

    const QString song = m_dir.filePath(QStringLiteral("song.mp3"));
    playlist->onFindNewCacheFiles({song});
    waitForLoad(playlist);
    // The second round replaces a track that was itself announced. Adding without replacing would
    // give 3 + 2 = 5 tracks and two new ones, instead of 3 and one.
    playlist->onFindNewCacheFiles({song});
    waitForLoad(playlist);
    QCOMPARE(playlist->tracks(false).size(), count);
    QCOMPARE(fileNames(playlist).count(QStringLiteral("song.mp3")), 1);
    QCOMPARE(playlist->newTracks().size(), 1);
    // Ids keep growing; nothing starts again at 0.
    QVERIFY(playlist->newTracks().constFirst()->id() > lastId);
}

void tst_CachePlaylist::deleteRemovesTheFile()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("gone.mp3")), 10);
    currentPreferences.cacheDirectory = dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    waitForLoad(playlist);
    QCOMPARE(playlist->tracks(false).size(), 1);
    QVERIFY(playlist->deleteTracks(playlist->tracks(false), nullptr));
    QVERIFY(playlist->tracks(false).isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone.mp3"))));
    // Destroys objects waiting in deleteLater() now, while the device and its playlist still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_CachePlaylist::folderSwitchDropsTracksInFlight()
{
    QTemporaryDir oldFolder;
    QTemporaryDir newFolder;
    for (int i = 0; i < 30; ++i)
        writeFile(oldFolder.filePath(QStringLiteral("old%1.mp3").arg(i)), 10 + i);
    writeFile(newFolder.filePath(QStringLiteral("new.mp3")), 10);
    currentPreferences.cacheDirectory = oldFolder.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();

    // The old folder's tracks are read and handed over, but not yet taken: the
    // listing is taken in, then the loader runs to its end while this thread waits.
    CacheLoadingThread* lister = playlist->findChild<CacheLoadingThread*>();
    QVERIFY(lister);
    // wait() blocks without running the event loop, so whatever the thread has queued for the
    // playlist stays undelivered until the next line.
    QVERIFY(lister->wait(20000));
    // Delivers only the queued calls addressed to the playlist. A full event loop could also take
    // in the loader's tracks and lose the state this test needs.
    QCoreApplication::sendPostedEvents(playlist, QEvent::MetaCall);
    CacheLoadingThread* loader = playlist->findChild<CacheLoadingThread*>();
    QVERIFY(loader);
    QVERIFY(loader->wait(20000));

    // Now the folder changes in the preferences.
    currentPreferences.cacheDirectory = newFolder.path();
    playlist->applyCacheFolder();
    // This runs the event loop, so calls left over from the old folder are delivered here as well
    // and must be ignored.
    waitForLoad(playlist);
    QCOMPARE(fileNames(playlist), QStringList{QStringLiteral("new.mp3")});

    // Deleting what is listed touches only the new folder.
    QVERIFY(playlist->deleteTracks(playlist->tracks(false), nullptr));
    QVERIFY(!QFileInfo::exists(newFolder.filePath(QStringLiteral("new.mp3"))));
    // A stale track left in the list would have taken its file with it; all 30 old files must
    // still be on disk.
    QCOMPARE(QDir(oldFolder.path()).entryList(QDir::Files).size(), 30);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_CachePlaylist::newTracksSurviveNoReload()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("made.mp3")), 10);
    currentPreferences.cacheDirectory = dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    waitForLoad(playlist);
    playlist->onFindNewCacheFiles({dir.filePath(QStringLiteral("made.mp3"))});
    waitForLoad(playlist);
    QCOMPARE(playlist->newTracks().size(), 1);

    // A reload deletes every track, the announced ones too: none is kept.
    playlist->loadTracks();
    waitForLoad(playlist);
    // The new-track list points at objects of the main list, so a reload that deletes those
    // objects must empty it too. The file itself is found again on disk.
    QVERIFY(playlist->newTracks().isEmpty());
    QCOMPARE(fileNames(playlist), QStringList{QStringLiteral("made.mp3")});
}

void tst_CachePlaylist::oneTrackPerAnnouncedFile_data()
{
    // waitBetween matters only when sameAnnouncement is false; one call with both paths leaves no
    // moment to wait in.
    QTest::addColumn<bool>("waitBetween");
    QTest::addColumn<bool>("sameAnnouncement");
    QTest::addRow("twice in one announcement") << false << true;
    QTest::addRow("again before the first is read") << false << false;
    QTest::addRow("again after the first is read") << true << false;
}

void tst_CachePlaylist::oneTrackPerAnnouncedFile()
{
    QFETCH(bool, waitBetween);
    QFETCH(bool, sameAnnouncement);
    QTemporaryDir dir;
    currentPreferences.cacheDirectory = dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    // The folder is still empty, and the load must report its end all the same. The file is
    // written afterwards, so only the announcement can bring it into the list.
    waitForLoad(playlist);
    const QString file = dir.filePath(QStringLiteral("twice.mp3"));
    writeFile(file, 10);
    if (sameAnnouncement) {
        playlist->onFindNewCacheFiles({file, file});
    } else {
        playlist->onFindNewCacheFiles({file});
        if (waitBetween)
            waitForLoad(playlist);
        playlist->onFindNewCacheFiles({file});
    }
    waitForLoad(playlist);
    QCOMPARE(fileNames(playlist), QStringList{QStringLiteral("twice.mp3")});
    QCOMPARE(playlist->newTracks().size(), 1);
    // The new-track entry must be the listed object itself, not a second track for the same file.
    QVERIFY(playlist->tracks(false).contains(playlist->newTracks().constFirst()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_CachePlaylist::announcementKeepsTheFolderListing()
{
    QTemporaryDir dir;
    for (int i = 0; i < 20; ++i)
        writeFile(dir.filePath(QStringLiteral("f%1.mp3").arg(i)), 10 + i);
    const QString made = dir.filePath(QStringLiteral("made.mp3"));
    writeFile(made, 5);
    currentPreferences.cacheDirectory = dir.path();
    CacheDevice device(nullptr);
    CachePlaylist* playlist = device.cachePlaylist();
    // Announced while the folder is still listed and read.
    playlist->onFindNewCacheFiles({made});
    // Polls the size, so the result doesn't depend on which of the two loads ends first. 20 files
    // plus made.mp3 give 21; a lost listing would stay below that, and a doubled made.mp3 would
    // give 22.
    QTRY_COMPARE_WITH_TIMEOUT(playlist->tracks(false).size(), 21, 20000);
    QCOMPARE(fileNames(playlist).count(QStringLiteral("made.mp3")), 1);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(tst_CachePlaylist)
#include "tst_CachePlaylist.moc"
