// Device folders made by hand to break out: links inside the folder, hard links, FIFOs,
// a database whose tracks are an endless view, and stored numbers at the edges of their
// types. Nothing outside the device may be read, written or deleted, and nothing may
// block its caller for good.
#include "SimDeviceFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

using namespace SimFixture;

namespace {

// Path and content hash of every file below folder.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // The map is sorted by full path, so two snapshots of one folder compare equal exactly when no
    // file was added, removed, renamed or changed. A missing folder gives an empty map.
    QMap<QString, QByteArray> files;
    // Hidden and System widen the listing, so that a stray dot file left by a writer counts as a
    // change too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1));
    }
    return files;
}

// Moves rel of the device folder to outside and puts a symbolic link to it in its place.
bool linkOut(const QString& folder, const QString& rel, const QString& outside)
{
    // Both steps work on full paths: the link stores its target as given, and a relative one would
    // be resolved from inside the device folder.
    const QString inside = folder + QLatin1Char('/') + rel;
    // A rename does not create the folders it moves into, so the parent has to exist first.
    QDir().mkpath(QFileInfo(outside).absolutePath());
    // The link is only tried once the rename has freed the name, for a link cannot take a name in
    // use. If the rename fails, the device folder is unchanged.
    return QFile::rename(inside, outside) && QFile::link(outside, inside);
}

// mkfifo() refuses a name that exists, so the regular file goes first. The result of the removal
// is ignored: if the file could not be removed, mkfifo() fails and reports it.
bool makeFifo(const QString& path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// True only when the database opened and every statement ran. After the first failure the && skips
// the statements that are left.
bool execAll(const QString& dbFile, const QStringList& statements)
{
    bool ok = true;
    {
        // A connection name of its own keeps this edit apart from Qt's default connection and lets
        // it be dropped below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile-edit"));
        db.setDatabaseName(dbFile);
        // Opening proves little, because SQLite creates a missing file: a wrong path shows up at
        // the first statement that needs an existing table.
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            ok = ok && q.exec(s);
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed. The inner
    // block has destroyed both by now; without it the next edit would find the name still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("hostile-edit"));
    return ok;
}

// The first playlist of that kind, or null when the device has none. Tests that depend on the
// playlist check for null, the linked-folder test skips it.
IIPodPlaylist* playlistOfKind(IIPod* device, int kind)
{
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        if (p->kind() == kind)
            return p;
    }
    return nullptr;
}

// Runs one delete task to its end. The item's status is not reported: whether a delete was refused
// or done does not matter to the caller, which judges by what is left on disk.
void deleteItem(IIPod* device, int type, long long id)
{
    taskitem_st* item = nullptr;
    tasklist_st* task = taskNode(type, &item);
    item->device = device;
    item->trackId = id;
    runTask(task);
    freeTaskNode(task);
}

} // namespace

// Each test copies the template device, breaks the copy in one way, plugs it and checks what the
// library reports and what is left on disk. The break comes before plug() when opening the device
// is under test, and after it when a later operation is.
class tst_HostileDeviceFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void linkedMediaFolders_data();
    void linkedMediaFolders();
    void linkedStores_data();
    void linkedStores();
    void linkedDeviceIniIsNeitherReadNorWritten();
    void hardLinkedMediaIsNotTagged();

    void fifoInTheMediaFolders_data();
    void fifoInTheMediaFolders();
    void fifoAsStore_data();
    void fifoAsStore();

    void endlessViewIsDamaged();
    void storedIdAtTheTopReplacesNothing();
    void storedSizesKeepSpaceInBounds_data();
    void storedSizesKeepSpaceInBounds();

private:
    // A filled phone of that name, not plugged in.
    QString makeDevice(const QString& name);
    // Plugs a device and waits for the library's answer: the device when it became ready.
    IIPod* plug(const QString& name, bool* failed = nullptr, int timeoutMs = 10000);
    // A path beside the device folders, below the same root. Being on one file system matters: a
    // hard link cannot cross file systems, and a folder could not simply be renamed across them.
    QString outside(const QString& name) const { return m_root->filePath(QStringLiteral("outside/") + name); }
    // The counter is shared by all prefixes and never reset. In a full run the rows get ls1 to
    // ls4, then fs5 to fs8, then size9 to size12, so no row meets the folder of another.
    QString uniqueName(const QString& prefix) { return prefix + QString::number(++m_serial); }

    // Created in initTestCase() and destroyed with the test object, thus after cleanupTestCase()
    // has shut the library down.
    std::unique_ptr<QTemporaryDir> m_root;
    // Source and export files go here, away from the root that holds the device folders.
    QTemporaryDir m_files;
    // One listener for the whole run. Its events pile up from test to test, which is why plug()
    // remembers where its own begin, and its status is that of the latest device.
    Listener m_listener;
    int m_serial = 0;
};

void tst_HostileDeviceFolders::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvh-XXXXXX"));
    // Set before the library starts, and in the process environment, so that child processes
    // started with that environment use the same root.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
}

void tst_HostileDeviceFolders::cleanupTestCase() { _Uninitialize_IPodBase(); }

// Returns the folder of the new device, or an empty string on any failure, which callers must
// check before they use it.
QString tst_HostileDeviceFolders::makeDevice(const QString& name)
{
    // Every case starts from a copy of one filled device: generating its media once keeps
    // the cases fast.
    const QString templ = m_root->filePath(QStringLiteral("template"));
    // The template is built by the first caller and reused afterwards. "populate" runs only when
    // "create" returned 0, and any other exit code of either gives up.
    if (!QFileInfo::exists(templ + QStringLiteral("/Device.ini"))
        && (tool({QStringLiteral("create"), QStringLiteral("template"), QStringLiteral("--preset"),
                  QStringLiteral("iphone")})
                    != 0
            || tool({QStringLiteral("populate"), QStringLiteral("template"), QStringLiteral("--tracks"),
                     QStringLiteral("2")})
                       != 0))
        return QString();
    const QString folder = m_root->filePath(name);
    QDirIterator it(templ, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The rest of the path keeps its leading slash: with the template at "/r/template", the
        // file "/r/template/Media/a.mp3" becomes folder + "/Media/a.mp3".
        const QString copy = folder + file.mid(templ.size());
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // QFile::copy() does not overwrite, so a device name used twice in one run fails here
        // instead of mixing two tests' files.
        if (!QFile::copy(file, copy))
            return QString();
    }
    // The loop above visits files only, so folders that are empty in the template would be missing
    // from the copy.
    for (const char* empty : {"DCIM/101SHOTS", "Photos"})
        QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(empty));
    return folder;
}

// There are three outcomes: a device, null with *failed set to true when the library refused it,
// and null with *failed false when no answer came in time. If the marker cannot be written,
// *failed is left alone, so callers start it at false.
IIPod* tst_HostileDeviceFolders::plug(const QString& name, bool* failed, int timeoutMs)
{
    int before = 0;
    {
        QMutexLocker lock(&m_listener.mutex);
        // Counted before the marker is written. Counting later could skip a quick answer, and not
        // counting would take the answer to an earlier test's device for this one.
        before = int(m_listener.events.size());
    }
    // The marker is written here, not by the tool: the tool refuses some of these folders.
    QFile marker(m_root->filePath(name + QStringLiteral("/CONNECTED")));
    // Opening for writing creates the file; it stays empty, as its presence is the signal.
    if (!marker.open(QIODevice::WriteOnly))
        return nullptr;
    marker.close();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        {
            // The lock covers the scan only and is released before the wait, so that new events
            // can be recorded between two looks.
            QMutexLocker lock(&m_listener.mutex);
            for (int i = before; i < m_listener.events.size(); ++i) {
                const int event = m_listener.events[i].event;
                // Other kinds of events may come first and are passed over.
                if (event == DeviceEventReady || event == DeviceEventFailed) {
                    if (failed)
                        *failed = event == DeviceEventFailed;
                    return event == DeviceEventReady ? m_listener.events[i].device : nullptr;
                }
            }
        }
        QTest::qWait(20);
    }
    if (failed)
        *failed = false;
    return nullptr;
}

void tst_HostileDeviceFolders::linkedMediaFolders_data()
{
    QTest::addColumn<QString>("folder");
    // This row has to stay first. The export targets are named by track id, the rows use copies of
    // one device, and the other rows may leave exported files under the same names.
    QTest::addRow("Media") << QStringLiteral("Media");
    QTest::addRow("Photos") << QStringLiteral("Photos");
    QTest::addRow("DCIM") << QStringLiteral("DCIM");
}

void tst_HostileDeviceFolders::linkedMediaFolders()
{
    // The device's own folder, moved out and linked back: its files are outside files now,
    // and deleting or exporting the device's items must leave every one of them alone.
    QFETCH(QString, folder);
    const QString name = QStringLiteral("lf-") + folder.toLower();
    const QString dir = makeDevice(name);
    QVERIFY(!dir.isEmpty());
    const QString target = outside(name);
    QVERIFY(linkOut(dir, folder, target));
    const QMap<QString, QByteArray> before = snapshot(target);
    // An empty snapshot would make the comparison at the end pass without having watched a single
    // file.
    QVERIFY(!before.isEmpty());

    IIPod* device = plug(name);
    QVERIFY(device);
    for (ITrackMetadata* track : objects<ITrackMetadata>(device->allTracks())) {
        taskitem_st* item = nullptr;
        // The export comes before the delete, because the track is the source of the copy and may
        // be gone from the device afterwards.
        tasklist_st* copy = taskNode(TaskDeviceMediaToComputer, &item);
        const QString stolen = m_files.filePath(QStringLiteral("stolen-%1").arg(track->id()));
        item->source = track;
        // The item needs a heap copy: the bytes made by toUtf8() die at the end of this statement.
        item->targetPath = strdup(stolen.toUtf8().constData());
        runTask(copy);
        freeTaskNode(copy);
        // In the other rows "Media" is an ordinary folder of the device, so exporting a track from
        // it is allowed.
        if (folder == QLatin1String("Media"))
            QVERIFY2(!QFileInfo::exists(stolen), "a file of a linked media folder was exported");
        deleteItem(device, TaskDeleteMedia, track->id());
    }
    // No check for null: with its folder linked away the device may offer no such playlist, and
    // then there is nothing to delete.
    if (IIPodPlaylist* library = playlistOfKind(device, PlaylistKindPhotoAlbum)) {
        for (IIPodPhoto* photo : objects<IIPodPhoto>(library->photos()))
            deleteItem(device, TaskDeletePhoto, photo->id());
    }
    for (int kind : {int(PlaylistKindCameraRoll), int(PlaylistKindCameraShots)}) {
        if (IIPodPlaylist* camera = playlistOfKind(device, kind)) {
            for (IIPodCameraItem* shot : objects<IIPodCameraItem>(camera->cameraItems()))
                deleteItem(device, TaskDeletePhoto, shot->id());
        }
    }
    QCOMPARE(snapshot(target), before);
    // Outside files left alone are not enough: the link itself must still be there, neither
    // removed nor replaced by a real folder.
    QVERIFY(QFileInfo(dir + QLatin1Char('/') + folder).isSymLink());
}

void tst_HostileDeviceFolders::linkedStores_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("catalogue");
    // A row expects 0 for a store behind the link and 1 for the others. "Databases" holds both
    // databases, so both are 0 here, while the catalogue below "Media" stays 1.
    QTest::addRow("Databases folder") << QStringLiteral("Databases") << 0 << 0 << 1;
    QTest::addRow("device database") << QStringLiteral("Databases/Library.sqlite") << 0 << 1 << 1;
    QTest::addRow("iTunes database") << QStringLiteral("Databases/iTunesDB.json") << 1 << 0 << 1;
    QTest::addRow("catalogue") << QStringLiteral("Media/Catalogue.json") << 1 << 1 << 0;
}

void tst_HostileDeviceFolders::linkedStores()
{
    // A store (or its folder) linked to a file outside: it is not read, and a save, which
    // writes every store, never writes through the link.
    QFETCH(QString, store);
    QFETCH(int, sqdb);
    QFETCH(int, itdb);
    QFETCH(int, catalogue);
    const QString name = uniqueName(QStringLiteral("ls"));
    const QString dir = makeDevice(name);
    QVERIFY(!dir.isEmpty());
    // Only the last part of the store's path is kept: "Databases/Library.sqlite" of device ls2
    // moves to "outside/ls2/Library.sqlite".
    const QString target = outside(name) + QStringLiteral("/") + QFileInfo(store).fileName();
    QVERIFY(linkOut(dir, store, target));
    // Taken of the parent folder, not just of the target, so that a journal or temporary file
    // written next to the target shows up as well.
    const QMap<QString, QByteArray> before = snapshot(outside(name));

    IIPod* device = plug(name);
    QVERIFY(device);
    QCOMPARE(m_listener.status.sqdbStatus, sqdb);
    QCOMPARE(m_listener.status.itdbStatus, itdb);
    QCOMPARE(m_listener.status.mediadirStatus, catalogue);

    IIPodPlaylist* created = nullptr;
    // Gives the commits below a change to save.
    device->createPlaylist(L"Saved", &created, PlaylistKindUser, 0);
    // The results are not checked, since a save to a linked store may well fail. What counts is
    // that nothing changed outside.
    device->commitStep2();
    device->commitStep1();
    device->commitStep3();
    QCOMPARE(snapshot(outside(name)), before);
}

void tst_HostileDeviceFolders::linkedDeviceIniIsNeitherReadNorWritten()
{
    // Trusting the computer writes "Device.ini" back: through a link that would change an
    // outside file. A linked identity is no device at all.
    const QString dir = makeDevice(QStringLiteral("ini-link"));
    QVERIFY(!dir.isEmpty());
    // Untrusted before the link is made, so that the write described above would be due when the
    // device is plugged.
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("ini-link")}), 0);
    const QString target = outside(QStringLiteral("ini-link/Device.ini"));
    QVERIFY(linkOut(dir, QStringLiteral("Device.ini"), target));
    const QByteArray before = readAll(target);
    bool failed = false;
    QVERIFY(!plug(QStringLiteral("ini-link"), &failed));
    // A null device alone could also mean that no answer came in time. This makes sure the library
    // refused the device.
    QVERIFY(failed);
    QCOMPARE(readAll(target), before);
}

void tst_HostileDeviceFolders::hardLinkedMediaIsNotTagged()
{
    // A media file that is another name of an outside file: tagging it would change the
    // outside file, so the tags stay in the databases.
    const QString dir = makeDevice(QStringLiteral("hardlink"));
    QVERIFY(!dir.isEmpty());
    const QString secret = outside(QStringLiteral("hardlink/secret.mp3"));
    QDir().mkpath(QFileInfo(secret).absolutePath());
    QVERIFY(sine(secret));
    const QByteArray secretBytes = readAll(secret);

    IIPod* device = plug(QStringLiteral("hardlink"));
    QVERIFY(device);
    ITrackMetadata* track = nullptr;
    for (ITrackMetadata* t : objects<ITrackMetadata>(device->allTracks())) {
        if (trackPath(t).endsWith(QLatin1String(".mp3")))
            track = t;
    }
    QVERIFY(track);
    const QString path = trackPath(track);
    // Swapped after the device was opened, so the library meets the new file at the commit. link()
    // does not replace an existing name, hence the removal first.
    QVERIFY(QFile::remove(path));
    // Unlike a symbolic link, this is a regular file inside the device by every look at its path.
    // Only its link count, now 2, tells that it has another name.
    QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(path).constData()) == 0);

    QCOMPARE(track->setTitle("Overwritten"), 0);
    // The commit must still report success through a value other than 0, though the file was not
    // written: the new title is readable below while the outside bytes are the same.
    QVERIFY(track->commit() != 0);
    QCOMPARE(readAll(secret), secretBytes);
    wchar_t title[64] = {};
    QVERIFY(track->title(title, 64));
    QCOMPARE(QString::fromWCharArray(title), QStringLiteral("Overwritten"));
}

void tst_HostileDeviceFolders::fifoInTheMediaFolders_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addRow("export") << QStringLiteral("export");
    QTest::addRow("title commit") << QStringLiteral("commit");
    QTest::addRow("artwork") << QStringLiteral("artwork");
    QTest::addRow("photo thumbnail") << QStringLiteral("thumbnail");
    QTest::addRow("full photo") << QStringLiteral("photo");
    QTest::addRow("camera picture") << QStringLiteral("camera");
}

void tst_HostileDeviceFolders::fifoInTheMediaFolders()
{
    // A media file replaced by a FIFO after the device was opened: every read of it fails
    // at once instead of waiting for a writer that never comes.
    QFETCH(QString, operation);
    const QString name = QStringLiteral("fifo-") + operation;
    QVERIFY(!makeDevice(name).isEmpty());
    IIPod* device = plug(name);
    QVERIFY(device);

    // The operation is only prepared in the branches and runs after the FIFO is in place. Whatever
    // has to read the real file or its path must happen before that.
    std::function<void()> work;
    QString fifo;
    // Starts as true so that an operation which never reports back fails the last check.
    bool result = true;
    if (operation == QLatin1String("export") || operation == QLatin1String("commit")
        || operation == QLatin1String("artwork")) {
        ITrackMetadata* track = objects<ITrackMetadata>(device->allTracks()).first();
        fifo = trackPath(track);
        if (operation == QLatin1String("export")) {
            const QString target = m_files.filePath(QStringLiteral("fifo-export.mp3"));
            work = [track, target, &result] {
                taskitem_st* item = nullptr;
                tasklist_st* copy = taskNode(TaskDeviceMediaToComputer, &item);
                item->source = track;
                item->targetPath = strdup(target.toUtf8().constData());
                // The status is read only after isRunning() has turned false, and before
                // freeTaskNode() ends the item's life.
                TransferTask task;
                task.StartTask(copy, ignoreTaskCallback, nullptr);
                while (task.isRunning())
                    QThread::msleep(5);
                result = item->status == ItemDone;
                freeTaskNode(copy);
            };
        } else if (operation == QLatin1String("commit")) {
            work = [track] {
                track->setTitle("Through a FIFO");
                track->commit();
            };
            // The commit is judged only by whether it ends. Its return value says nothing about
            // the file, as the title can be kept in the databases alone.
            result = false;
        } else {
            work = [track, &result] {
                unsigned char* pixels = nullptr;
                int w = 0, h = 0;
                result = track->artwork(&pixels, &w, &h);
                if (pixels)
                    track->freeArtwork(pixels);
            };
        }
    } else if (operation == QLatin1String("camera")) {
        IIPodPlaylist* roll = playlistOfKind(device, PlaylistKindCameraRoll);
        QVERIFY(roll);
        IIPodCameraItem* shot = objects<IIPodCameraItem>(roll->cameraItems()).first();
        wchar_t path[1024] = {};
        QVERIFY(shot->path(path, 1024));
        fifo = QString::fromWCharArray(path);
        work = [shot, &result] {
            CameraPictureInfo info{};
            unsigned char* data = shot->pictureData(&info);
            result = data != nullptr;
            shot->freePictureData(data);
        };
    } else {
        IIPodPlaylist* library = playlistOfKind(device, PlaylistKindPhotoAlbum);
        QVERIFY(library);
        IIPodPhoto* photo = objects<IIPodPhoto>(library->photos()).first();
        wchar_t path[1024] = {};
        QVERIFY(photo->path(path, 1024));
        fifo = QString::fromWCharArray(path);
        const bool thumbnail = operation == QLatin1String("thumbnail");
        work = [photo, thumbnail, &result] {
            PhotoPictureInfo info{};
            // 64 x 64 asks for a thumbnail and 0 x 0 for the whole picture, so one closure covers
            // both photo rows.
            info.wantedWidth = thumbnail ? 64 : 0;
            info.wantedHeight = thumbnail ? 64 : 0;
            unsigned char* data = photo->pictureData(&info);
            result = data != nullptr;
            photo->freePictureData(data);
        };
    }
    QVERIFY(makeFifo(fifo));
    QVERIFY2(endsWithin(5000, work, fifo), "an operation waited on a FIFO of the device");
    QVERIFY(!result);
}

void tst_HostileDeviceFolders::fifoAsStore_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("catalogue");
    QTest::addRow("device database") << QStringLiteral("Databases/Library.sqlite") << 0 << 1 << 1;
    QTest::addRow("iTunes database") << QStringLiteral("Databases/iTunesDB.json") << 1 << 0 << 1;
    QTest::addRow("catalogue") << QStringLiteral("Media/Catalogue.json") << 1 << 1 << 0;
    // -2 is no expected status but a mark for a device that must not open at all. The test looks
    // for it in the first column and returns before it compares any status.
    QTest::addRow("identity") << QStringLiteral("Device.ini") << -2 << -2 << -2;
}

void tst_HostileDeviceFolders::fifoAsStore()
{
    // A store that is a FIFO: opening the device ends (as damaged, or failed without an
    // identity) instead of waiting on it.
    QFETCH(QString, store);
    QFETCH(int, sqdb);
    QFETCH(int, itdb);
    QFETCH(int, catalogue);
    const QString name = uniqueName(QStringLiteral("fs"));
    const QString dir = makeDevice(name);
    QVERIFY(!dir.isEmpty());
    const QString fifo = dir + QLatin1Char('/') + store;
    // In place before the device is plugged, so that opening the device is what meets it.
    QVERIFY(makeFifo(fifo));
    bool failed = false;
    IIPod* device = plug(name, &failed, 5000);
    // Without any answer the library may still be stuck on the FIFO. It is released before the
    // check below leaves the function, or the tests that follow could hang behind it.
    if (!device && !failed)
        releaseFifo(fifo);
    QVERIFY2(device || failed, "opening the device waited on a FIFO");
    if (sqdb == -2) {
        QVERIFY(failed);
        return;
    }
    QCOMPARE(m_listener.status.sqdbStatus, sqdb);
    QCOMPARE(m_listener.status.itdbStatus, itdb);
    QCOMPARE(m_listener.status.mediadirStatus, catalogue);
}

void tst_HostileDeviceFolders::endlessViewIsDamaged()
{
    // "tracks" as a view over a recursive query without end passes the quick check; read
    // in order it would never end and fill the temporary folder. It is no table, so the
    // database is damaged, and the device opens from its iTunes database.
    const QString dir = makeDevice(QStringLiteral("endless"));
    QVERIFY(!dir.isEmpty());
    QStringList columns;
    // Every column becomes an alias of the counter: "n AS id, n AS path" and so on. A reader that
    // asks for a column missing here would fail at once and never try the endless read, so a new
    // column of the table belongs in this list.
    for (const char* c : {"id",
                          "path",
                          "kind",
                          "title",
                          "artist",
                          "album",
                          "genre",
                          "composer",
                          "album_artist",
                          "grouping",
                          "comments",
                          "sort_name",
                          "sort_artist",
                          "sort_album",
                          "sort_album_artist",
                          "sort_composer",
                          "lyrics",
                          "format",
                          "kind_text",
                          "channels",
                          "id3_version",
                          "encoded_with",
                          "year",
                          "track_number",
                          "track_count",
                          "disc_number",
                          "disc_count",
                          "bpm",
                          "compilation",
                          "duration_ms",
                          "file_size",
                          "play_count",
                          "last_played",
                          "date_modified",
                          "sample_rate",
                          "audio_bitrate",
                          "video_bitrate",
                          "width",
                          "height",
                          "media_class"})
        columns << QStringLiteral("n AS %1").arg(QLatin1String(c));
    // The table has to go first, as a view cannot share its name. The view supplies a rowid
    // because it has none of its own. Creating it reads no row, so this returns at once although r
    // counts 1, 2, 3 without a limit.
    QVERIFY(execAll(dir + QStringLiteral("/Databases/Library.sqlite"),
                    {QStringLiteral("DROP TABLE tracks"),
                     QStringLiteral("CREATE VIEW tracks AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                    "FROM r) SELECT n AS rowid, %1 FROM r")
                             .arg(columns.join(QStringLiteral(", ")))}));

    // The tool reads the same store; a small temporary folder of its own keeps a run
    // without end from filling the machine's.
    const QString scratch = m_root->filePath(QStringLiteral("scratch"));
    QDir().mkpath(scratch);
    QProcess list;
    // Starts from the environment of this process, so the tool inherits the device root set in
    // initTestCase().
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), scratch);
    // SQLite looks at SQLITE_TMPDIR before TMPDIR, so a value already set on the machine would win
    // if only the other were changed.
    env.insert(QStringLiteral("SQLITE_TMPDIR"), scratch);
    list.setProcessEnvironment(env);
    // This runs before the library sees the device: a child process that does not end can be
    // killed, a read stuck inside this process cannot.
    list.start(toolPath(), {QStringLiteral("list")});
    const bool ended = list.waitForFinished(20000);
    if (!ended) {
        list.kill();
        // Waits for the killed process to be gone before its QProcess object is destroyed.
        list.waitForFinished();
    }
    QVERIFY2(ended, "reading an endless view did not end");
    // The line says "unplugged" because the marker is written only by plug() below, so the listing
    // has to come first.
    QVERIFY(QString::fromUtf8(list.readAllStandardOutput())
                    .contains(QStringLiteral("endless\tiPhone 4\tunplugged\tdatabase damaged")));

    IIPod* device = plug(QStringLiteral("endless"));
    QVERIFY(device);
    QCOMPARE(m_listener.status.sqdbStatus, 0);
    QCOMPARE(m_listener.status.itdbStatus, 1);
    QVERIFY(device->allTracks());
}

void tst_HostileDeviceFolders::storedIdAtTheTopReplacesNothing()
{
    // An id at the very top of its type: counting on from it wrapped around, and a later
    // import took the id of a track that exists.
    const QString dir = makeDevice(QStringLiteral("topid"));
    QVERIFY(!dir.isEmpty());
    // 9223372036854775807 is 2^63 - 1, the largest integer SQLite stores. One more would wrap to
    // -9223372036854775808.
    QVERIFY(execAll(
            dir + QStringLiteral("/Databases/Library.sqlite"),
            {QStringLiteral("UPDATE tracks SET id = 9223372036854775807 WHERE id = (SELECT MAX(id) FROM tracks)")}));
    IIPod* device = plug(QStringLiteral("topid"));
    QVERIFY(device);
    QMap<long long, QString> before;
    for (ITrackMetadata* t : objects<ITrackMetadata>(device->allTracks())) {
        wchar_t title[256] = {};
        t->title(title, 256);
        before.insert(t->id(), QString::fromWCharArray(title));
    }
    // Two imports, because the second has to get past the id given to the first as well as the one
    // at the top.
    for (int i = 0; i < 2; ++i) {
        const QString file = m_files.filePath(QStringLiteral("top-%1.mp3").arg(i));
        QVERIFY(sine(file, 1));
        taskitem_st* item = nullptr;
        tasklist_st* add = taskNode(TaskFileToDevice, &item);
        item->device = device;
        item->sourcePath = strdup(file.toUtf8().constData());
        runTask(add);
        QCOMPARE(item->status, int(ItemDone));
        freeTaskNode(add);
    }
    QMap<long long, QString> after;
    for (ITrackMetadata* t : objects<ITrackMetadata>(device->allTracks())) {
        wchar_t title[256] = {};
        t->title(title, 256);
        after.insert(t->id(), QString::fromWCharArray(title));
        // An id that wrapped around would be negative.
        QVERIFY(t->id() > 0);
    }
    // The ids are the keys, so two tracks with one id count once: a single reused id would give
    // before.size() + 1 here.
    QCOMPARE(after.size(), before.size() + 2);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
}

void tst_HostileDeviceFolders::storedSizesKeepSpaceInBounds_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("change");
    // Each size is 2^62, which is valid alone. Their sum is 2^63, one more than a signed 64-bit
    // number holds, so a plain addition would wrap below zero.
    QTest::addRow("two sizes near the 64-bit limit")
            << QStringLiteral("sqdb")
            << QStringLiteral("UPDATE tracks SET file_size = 4611686018427387904 WHERE id IN (SELECT id FROM tracks "
                              "ORDER BY id LIMIT 2)");
    QTest::addRow("a negative size")
            << QStringLiteral("sqdb")
            << QStringLiteral(
                       "UPDATE tracks SET file_size = -3000000000000000000 WHERE id = (SELECT MIN(id) FROM tracks)");
    // A double holds this number but no 64-bit integer does, so it has to be bounded before it is
    // converted.
    QTest::addRow("a JSON size of 1e300") << QStringLiteral("itdb") << QStringLiteral("1e300");
    QTest::addRow("a negative JSON size") << QStringLiteral("itdb") << QStringLiteral("-1e300");
}

void tst_HostileDeviceFolders::storedSizesKeepSpaceInBounds()
{
    // Stored sizes out of range: the used space never wraps, free space stays between 0
    // and the capacity, and the free-space check still refuses a file larger than the room.
    QFETCH(QString, store);
    QFETCH(QString, change);
    const QString name = uniqueName(QStringLiteral("size"));
    const QString dir = makeDevice(name);
    QVERIFY(!dir.isEmpty());
    // 2048 KB is 2 MB: small enough for a short sound file to exceed it below.
    QCOMPARE(tool({QStringLiteral("set"), name, QStringLiteral("CapacityKB=2048")}), 0);
    if (store == QLatin1String("sqdb")) {
        QVERIFY(execAll(dir + QStringLiteral("/Databases/Library.sqlite"), {change}));
    } else {
        // With the device database gone the library has to take its sizes from the iTunes
        // database, the store these rows change.
        QCOMPARE(tool({QStringLiteral("damage"), name, QStringLiteral("sqdb"), QStringLiteral("missing")}), 0);
        const QString file = dir + QStringLiteral("/Databases/iTunesDB.json");
        QJsonObject root = QJsonDocument::fromJson(readAll(file)).object();
        QJsonArray tracks = root.value(QStringLiteral("tracks")).toArray();
        QJsonObject first = tracks.at(0).toObject();
        // A plain 0 to be found in the text again: the number is put in as text below, so that the
        // file holds it exactly as the row spells it.
        first.insert(QStringLiteral("size"), 0.0);
        tracks.replace(0, first);
        root.insert(QStringLiteral("tracks"), tracks);
        QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
        json.replace("\"size\":0,", "\"size\":" + change.toLatin1() + ",");
        // The size is followed by a comma, or by a brace when it is the last member of its object,
        // so both forms are replaced.
        json.replace("\"size\":0}", "\"size\":" + change.toLatin1() + "}");
        // Without a match the file would keep its harmless 0 and the row would prove nothing.
        QVERIFY(json.contains(change.toLatin1()));
        // The file is flushed and closed when this block ends, before the device is plugged.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(json);
    }
    IIPod* device = plug(name);
    QVERIFY(device);
    const double capacity = device->totalCapacity();
    QCOMPARE(capacity, 2048.0);
    // Checked one by one, as a negative value in one category could disappear in the sum of all.
    for (const double used :
         {device->usedSpaceAudio(), device->usedSpaceVideo(), device->usedSpacePhotos(), device->usedSpaceBooks()})
        QVERIFY2(used >= 0.0, "a used space went below zero");
    QVERIFY2(device->freeSpace() >= 0.0 && device->freeSpace() <= capacity, "free space left its bounds");

    // A file larger than the whole capacity is still refused for lack of space.
    const QString big = m_files.filePath(QStringLiteral("big-%1.wav").arg(name));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=duration=30"), QStringLiteral("-ac"), QStringLiteral("2"), big}));
    // The capacity is in KB and the file size in bytes. Thirty seconds of 16-bit stereo at 44100
    // Hz make about 5.3 million bytes, against a capacity of 2097152.
    QVERIFY(QFileInfo(big).size() > 2048 * 1024);
    taskitem_st* item = nullptr;
    tasklist_st* add = taskNode(TaskFileToDevice, &item);
    item->device = device;
    item->sourcePath = strdup(big.toUtf8().constData());
    runTask(add);
    QCOMPARE(item->status, int(ItemFailed));
    // A failed item could have many causes; the error code pins it to the lack of space.
    QCOMPARE(device->transferError(), 4);
    freeTaskNode(add);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_HostileDeviceFolders)
#include "tst_HostileDeviceFolders.moc"
