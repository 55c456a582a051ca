// Playlist and album edits: each is stored at once and keeps object identity.
#include "SimDeviceFixture.h"

#include <QDir>
#include <memory>
#include <string>

using namespace SimFixture;

namespace {

QString nameOf(IIPodPlaylist* p)
{
    wchar_t buffer[1024] = {};
    return p->name(buffer, 1024) ? QString::fromWCharArray(buffer) : QString();
}

// A caller-owned node list, as the application builds one for a single call.
struct Nodes
{
    QList<ObjectNode> nodes;
    explicit Nodes(const QList<void*>& objects)
    {
        for (void* o : objects)
            nodes.append(ObjectNode{o, nullptr});
        for (int i = 0; i + 1 < nodes.size(); ++i)
            nodes[i].next = &nodes[i + 1];
    }
    ObjectNode* head() { return nodes.isEmpty() ? nullptr : &nodes[0]; }
};

template <typename T>
QList<void*> asVoid(const QList<T*>& list)
{
    QList<void*> out;
    for (T* t : list)
        out.append(t);
    return out;
}

} // namespace

class tst_PlaylistEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trackPlaylists();
    void photoAlbums();
    void refusedEditsChangeNothing();

private:
    IIPodPlaylist* find(IIPod* device, int kind, const QString& name);
    int reloadedPlaylistCount(IIPod* device);

    std::unique_ptr<QTemporaryDir> m_root;
    Listener m_listener;
    IIPod* m_phone = nullptr;
    IIPod* m_classic = nullptr;
};

void tst_PlaylistEdits::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cve-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
    m_phone = connectDevice(&m_listener, QStringLiteral("phone"));
    m_classic = connectDevice(&m_listener, QStringLiteral("classic"), QStringLiteral("classic"));
    QVERIFY(m_phone && m_classic);
}

void tst_PlaylistEdits::cleanupTestCase() { _Uninitialize_IPodBase(); }

IIPodPlaylist* tst_PlaylistEdits::find(IIPod* device, int kind, const QString& name)
{
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        if (p->kind() == kind && nameOf(p) == name)
            return p;
    }
    return nullptr;
}

int tst_PlaylistEdits::reloadedPlaylistCount(IIPod* device)
{
    int counts[3] = {};
    device->reload(counts);
    return counts[2];
}

void tst_PlaylistEdits::trackPlaylists()
{
    const QList<ITrackMetadata*> all = objects<ITrackMetadata>(m_phone->allTracks());
    QVERIFY(all.size() >= 4);
    const int lists = reloadedPlaylistCount(m_phone);

    IIPodPlaylist* road = nullptr;
    const std::wstring roadName = L"Road Trip";
    QCOMPARE(m_phone->createPlaylist(roadName.c_str(), &road, PlaylistKindUser, 0), 0);
    QVERIFY(road);
    QCOMPARE(find(m_phone, PlaylistKindUser, QStringLiteral("Road Trip")), road);
    QVERIFY(road->canRename() && road->canDelete() && !road->isReadOnly());

    Nodes firstTwo(asVoid(all.mid(0, 2)));
    Nodes target({road});
    QCOMPARE(m_phone->updateTracks(firstTwo.head(), target.head(), 0), 0);
    QCOMPARE(objects<ITrackMetadata>(road->tracks()), all.mid(0, 2));

    IIPodPlaylist* night = nullptr;
    Nodes lastTwo(asVoid(all.mid(2, 2)));
    const std::wstring nightName = L"Night";
    QCOMPARE(m_phone->createPlaylistAndPutTracks(nightName.c_str(), lastTwo.head(), &night, PlaylistKindUser), 0);
    QVERIFY(night);
    QCOMPARE(night->itemCount(), 2);

    // Move the first track from Road Trip to Night.
    Nodes first(asVoid(all.mid(0, 1)));
    Nodes toNight({night});
    QCOMPARE(m_phone->updatePlaylistTracks(first.head(), road, toNight.head()), 0);
    QCOMPARE(objects<ITrackMetadata>(road->tracks()), all.mid(1, 1));
    QCOMPARE(night->itemCount(), 3);

    const std::wstring renamed = L"Long Road";
    QCOMPARE(m_phone->renamePlaylist(road, renamed.c_str(), 0), 0);
    QCOMPARE(nameOf(road), QStringLiteral("Long Road"));

    // Everything was stored: a reload reads it back into the same objects.
    QCOMPARE(reloadedPlaylistCount(m_phone), lists + 2);
    QCOMPARE(find(m_phone, PlaylistKindUser, QStringLiteral("Long Road")), road);
    QCOMPARE(night->itemCount(), 3);

    QCOMPARE(m_phone->deletePlaylist(night, false), 0);
    QCOMPARE(find(m_phone, PlaylistKindUser, QStringLiteral("Night")), nullptr);
    QCOMPARE(objects<ITrackMetadata>(m_phone->allTracks()).size(), all.size()); // the tracks stay
    QCOMPARE(night->itemCount(), 0); // a deleted list's handle stays harmless
    QCOMPARE(m_phone->deletePlaylist(road, true), 0);
    QCOMPARE(objects<ITrackMetadata>(m_phone->allTracks()).size(), all.size() - 1); // with its items
    QCOMPARE(reloadedPlaylistCount(m_phone), lists);
}

void tst_PlaylistEdits::photoAlbums()
{
    QVERIFY(m_classic->canCreatePhotoAlbum());
    IIPodPlaylist* holiday = find(m_classic, PlaylistKindPhotoAlbum, QStringLiteral("Holiday"));
    QVERIFY(holiday);
    const QList<IIPodPhoto*> photos = objects<IIPodPhoto>(holiday->photos());
    QCOMPARE(photos.size(), 3);
    IIPodPlaylist* best = nullptr;
    Nodes two(asVoid(photos.mid(0, 2)));
    const std::wstring bestName = L"Best";
    QCOMPARE(m_classic->createPlaylistAndPutTracks(bestName.c_str(), two.head(), &best, PlaylistKindPhotoAlbum), 0);
    QCOMPARE(best->itemCount(), 2);
    IIPodPlaylist* empty = nullptr;
    const std::wstring otherName = L"Other";
    QCOMPARE(m_classic->createPlaylist(otherName.c_str(), &empty, PlaylistKindPhotoAlbum, 0), 0);
    Nodes one(asVoid(photos.mid(2, 1)));
    Nodes toOther({empty});
    QCOMPARE(m_classic->updatePhotos(one.head(), toOther.head(), 0), 0);
    QCOMPARE(empty->itemCount(), 1);
    Nodes moved(asVoid(photos.mid(0, 1)));
    QCOMPARE(m_classic->updateAlbumPhotos(moved.head(), best, toOther.head()), 0);
    QCOMPARE(best->itemCount(), 1);
    QCOMPARE(empty->itemCount(), 2);
    wchar_t album[500] = {};
    QVERIFY(photos[2]->albumName(album, 500));
    QCOMPARE(reloadedPlaylistCount(m_classic) > 0, true);
    QCOMPARE(empty->itemCount(), 2);
    const double before = m_classic->usedSpacePhotos();
    QCOMPARE(m_classic->deletePlaylist(empty, true), 0);
    QVERIFY(m_classic->usedSpacePhotos() < before);
}

void tst_PlaylistEdits::refusedEditsChangeNothing()
{
    const int lists = reloadedPlaylistCount(m_phone);
    IIPodPlaylist* out = reinterpret_cast<IIPodPlaylist*>(1);
    const std::wstring name = L"Album";
    QVERIFY(m_phone->createPlaylist(name.c_str(), &out, PlaylistKindPhotoAlbum, 0) != 0); // no albums on this model
    QCOMPARE(out, nullptr);
    QVERIFY(m_phone->createPlaylist(L"", &out, PlaylistKindUser, 0) != 0);
    IIPodPlaylist* music = nullptr;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(m_phone->playlists())) {
        if (p->kind() == PlaylistKindMusic)
            music = p;
    }
    QVERIFY(music);
    QVERIFY(!music->canDelete());
    QVERIFY(m_phone->deletePlaylist(music, true) != 0);
    QVERIFY(m_phone->renamePlaylist(music, name.c_str(), 0) != 0);
    IIPodPlaylist* recent = find(m_phone, PlaylistKindUser, QStringLiteral("Recently Added"));
    QVERIFY(recent && recent->isReadOnly());
    QVERIFY(m_phone->deletePlaylist(recent, false) != 0);
    // Handles of another device, or no list at all, are refused.
    IIPodPlaylist* foreign = find(m_classic, PlaylistKindPhotoAlbum, QStringLiteral("Holiday"));
    QVERIFY(m_phone->renamePlaylist(foreign, name.c_str(), 0) != 0);
    QVERIFY(m_phone->deletePlaylist(nullptr, false) != 0);
    QCOMPARE(reloadedPlaylistCount(m_phone), lists);
}

QTEST_GUILESS_MAIN(tst_PlaylistEdits)
#include "tst_PlaylistEdits.moc"
