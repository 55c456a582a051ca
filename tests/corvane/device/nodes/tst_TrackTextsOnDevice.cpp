// The texts and numbers a simulated device's tracks show, through the real device
// controller: every list's track objects and the track table give what a plain SQLite
// read of the device database gives, for a table of tagged songs (shared artists and
// albums, characters of every plane, long and empty tags), also after a reload and a
// title change; the tracks of a list that share a text keep one copy of it.

#include "DeviceModelFixture.h"
#include "SimDeviceFolder.h"

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/MediaTrack.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceModelFixture;

namespace {

struct Song
{
    const char* file;
    QString title;
    QString artist;
    QString album;
    QString genre;
    int seconds;
};

const QString longTitle = QStringLiteral("A very long title ").repeated(40).trimmed();

QList<Song> songs()
{
    return {
            {"plain", QStringLiteral("Evening Song"), QStringLiteral("Shared Artist"), QStringLiteral("Shared Album"),
             QStringLiteral("Jazz"), 2},
            {"same-album", QStringLiteral("Morning Song"), QStringLiteral("Shared Artist"),
             QStringLiteral("Shared Album"), QStringLiteral("Jazz"), 3},
            {"accents-cjk", QStringLiteral("夜の歌 – Café"), QStringLiteral("Ünïcødé Ärtist"), QStringLiteral("Альбом"),
             QStringLiteral("Électronique"), 1},
            {"astral", QStringLiteral("Clef 𝄞 and note 🎵"), QStringLiteral("🎸 Band"), QStringLiteral("Shared Album"),
             QStringLiteral("Jazz"), 1},
            {"high-bmp", QStringLiteral("Full width ＡＢＣ \uE000 \uFFFD"), QStringLiteral("Ｆｕｌｌ"),
             QStringLiteral("한국어 앨범"), QStringLiteral("Jazz"), 1},
            {"long", longTitle, QStringLiteral("Shared Artist"), QStringLiteral("Another Album"), QString(), 1},
            {"no-tags", QString(), QString(), QString(), QString(), 1},
            {"spaces", QStringLiteral("  padded title  "), QStringLiteral(" Shared Artist"),
             QStringLiteral("Shared Album "), QStringLiteral(" Jazz "), 1},
    };
}

using StoredRow = SimDeviceFolder::Track;

} // namespace

class tst_TrackTextsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // First, while the tracks are as the list's build made them.
    void sharedTextsAreKeptOnce();
    void tracksReadAsTheDatabase_data();
    void tracksReadAsTheDatabase();
    void textsSurviveReloadAndTitleChange_data();
    void textsSurviveReloadAndTitleChange();

private:
    void songRows();
    // The row of the song at that index of songs(), read with Qt's SQLite driver.
    StoredRow storedRow(int index) const;
    MediaTrack* trackOf(int listType, qint64 id) const;
    void compareWithRow(MediaTrack* track, const StoredRow& row) const;

    StubHttpServer m_server;
    QTemporaryDir m_media;
    AppleDevice* m_device = nullptr;
};

void tst_TrackTextsOnDevice::initTestCase()
{
    QVERIFY(m_media.isValid());
    QStringList files;
    for (const Song& song : songs()) {
        const QString path = m_media.filePath(QLatin1String(song.file) + QStringLiteral(".mp3"));
        QStringList args = {QStringLiteral("-f"),   QStringLiteral("lavfi"),
                            QStringLiteral("-i"),   QStringLiteral("sine=duration=%1").arg(song.seconds),
                            QStringLiteral("-c:a"), QStringLiteral("libmp3lame")};
        const QPair<const char*, QString> tags[] = {
                {"title", song.title}, {"artist", song.artist}, {"album", song.album}, {"genre", song.genre}};
        for (const auto& tag : tags) {
            if (!tag.second.isEmpty())
                args << QStringLiteral("-metadata") << QLatin1String(tag.first) + QLatin1Char('=') + tag.second;
        }
        QVERIFY(SimFixture::ffmpeg(args << path));
        files << path;
    }
    showMediaLists();
    QVERIFY(startEngine(m_server));
    using SimFixture::tool;
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("texts"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool(QStringList{QStringLiteral("add"), QStringLiteral("texts")} << files << QStringLiteral("--kind")
                                                                              << QStringLiteral("music")),
             0);
    m_device = plugAndWait(QStringLiteral("texts"));
    QVERIFY(m_device);
}

void tst_TrackTextsOnDevice::cleanupTestCase()
{
    unplug(QStringLiteral("texts"));
    DeviceModel::destroyInstance();
}

void tst_TrackTextsOnDevice::songRows()
{
    QTest::addColumn<int>("index");
    const QList<Song> all = songs();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s", all.at(i).file) << i;
}

StoredRow tst_TrackTextsOnDevice::storedRow(int index) const
{
    // The songs were added in their order, and ids follow it.
    return SimDeviceFolder::tracks(QStringLiteral("texts")).values().value(index);
}

MediaTrack* tst_TrackTextsOnDevice::trackOf(int listType, qint64 id) const
{
    for (AbstractPlaylist* list : m_device->playlists()) {
        if (list->itemType() != listType)
            continue;
        for (AbstractTrack* track : list->tracks(false)) {
            if (track->id() == id)
                return qobject_cast<MediaTrack*>(track);
        }
    }
    return nullptr;
}

void tst_TrackTextsOnDevice::compareWithRow(MediaTrack* track, const StoredRow& row) const
{
    QVERIFY(track);
    QCOMPARE(track->name(), row.title);
    QCOMPARE(track->artist(), row.artist);
    QCOMPARE(track->album(), row.album);
    QCOMPARE(track->genre(), row.genre);
    QCOMPARE(track->fileSize(), row.fileSize);
    QCOMPARE(track->duration(), row.durationMs);
    QCOMPARE(track->sizeText(), MediaTrack::formatSize(row.fileSize));
    QCOMPARE(track->durationText(), MediaTrack::formatDuration(row.durationMs));
    // A kept text takes the room of its characters, not twice that.
    for (const QString* text : {&track->name(), &track->artist(), &track->album(), &track->genre()})
        QVERIFY2(text->capacity() <= text->size() + 1, qPrintable(*text));
}

void tst_TrackTextsOnDevice::tracksReadAsTheDatabase_data() { songRows(); }

void tst_TrackTextsOnDevice::tracksReadAsTheDatabase()
{
    QFETCH(int, index);
    const StoredRow row = storedRow(index);
    QVERIFY(row.id != 0);
    QVERIFY(row.fileSize > 0 && row.durationMs > 0);
    QVERIFY(!row.title.isEmpty());

    compareWithRow(trackOf(AbstractDeviceItemData::AllTracks, row.id), row);
    if (QTest::currentTestFailed())
        return;
    compareWithRow(trackOf(AbstractDeviceItemData::Music, row.id), row);
    if (QTest::currentTestFailed())
        return;

    // The track table shows the same texts.
    QVERIFY(selectList(m_device, AbstractDeviceItemData::AllTracks));
    AbstractTrackModel* tracks = DeviceModel::instance()->mediaTrackModel();
    QAbstractItemModel* table = tracks->model();
    int shown = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (tracks->trackAt(r) && tracks->trackAt(r)->id() == row.id)
            shown = r;
    }
    QVERIFY(shown >= 0);
    const QStringList expected = {row.title,
                                  row.artist,
                                  row.album,
                                  row.genre,
                                  MediaTrack::formatSize(row.fileSize),
                                  MediaTrack::formatDuration(row.durationMs)};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(table->index(shown, MediaTrackModel::TitleColumn + i).data().toString(), expected.at(i));
}

void tst_TrackTextsOnDevice::textsSurviveReloadAndTitleChange_data() { songRows(); }

void tst_TrackTextsOnDevice::textsSurviveReloadAndTitleChange()
{
    QFETCH(int, index);
    StoredRow row = storedRow(index);
    MediaTrack* track = trackOf(AbstractDeviceItemData::AllTracks, row.id);
    QVERIFY(track);
    track->reloadInfo();
    compareWithRow(track, row);
    if (QTest::currentTestFailed())
        return;

    const QString original = row.title;
    const QString changed = original.left(20) + QStringLiteral(" – ✓ 𝄞 changed");
    QVERIFY(track->setName(changed));
    row = storedRow(index);
    QCOMPARE(row.title, changed);
    // The new tag changes the file's size too; the track reads it at its next reload.
    QCOMPARE(track->name(), changed);
    QCOMPARE(track->artist(), row.artist);
    QCOMPARE(track->album(), row.album);
    QCOMPARE(track->genre(), row.genre);
    track->reloadInfo();
    compareWithRow(track, row);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(track->setName(original));
    row = storedRow(index);
    QCOMPARE(row.title, original);
    track->reloadInfo();
    compareWithRow(track, row);
}

void tst_TrackTextsOnDevice::sharedTextsAreKeptOnce()
{
    const StoredRow plain = storedRow(0);
    const StoredRow sameAlbum = storedRow(1);
    const StoredRow astral = storedRow(3);
    MediaTrack* a = trackOf(AbstractDeviceItemData::AllTracks, plain.id);
    MediaTrack* b = trackOf(AbstractDeviceItemData::AllTracks, sameAlbum.id);
    MediaTrack* c = trackOf(AbstractDeviceItemData::AllTracks, astral.id);
    QVERIFY(a && b && c);

    // The tracks of a list hold one copy of a text they share.
    QCOMPARE(a->artist().constData(), b->artist().constData());
    QCOMPARE(a->album().constData(), b->album().constData());
    QCOMPARE(a->album().constData(), c->album().constData());
    QCOMPARE(a->genre().constData(), c->genre().constData());
    QVERIFY(a->artist() != c->artist());
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_TrackTextsOnDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TrackTextsOnDevice.moc"
