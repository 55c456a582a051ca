#include "device/nodes/CachePlaylist.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/settings/PreferenceParams.h"
#include "device/threads/CacheLoadingThread.h"

#include <QDir>
#include <QFile>

namespace {

// Paces the view refresh while tracks arrive: every tenth track.
int s_arrivalCounter = 0;

} // namespace

CachePlaylist::CachePlaylist(AbstractDevice* device, AbstractTrackModel* model)
    : AbstractPlaylist(device, model)
{
    applyCacheFolder();
}

CachePlaylist::~CachePlaylist()
{
    // Nothing it still hands over may reach a list that is going away.
    if (m_pLoader)
        m_pLoader->disconnect(this);
    if (m_pLister)
        m_pLister->disconnect(this);
    stopLister();
    qDeleteAll(stopLoader());
    // Tracks still queued for this list are its children and go with it.
    m_inFlight.clear();
    m_newTracks.clear();
}

const QStringList& CachePlaylist::cacheSuffixes()
{
    static const QStringList suffixes{
            QStringLiteral("mp3"),     QStringLiteral("wav"),  QStringLiteral("aiff"), QStringLiteral("m4a"),
            QStringLiteral("mp4"),     QStringLiteral("m4v"),  QStringLiteral("mov"),  QStringLiteral("m4r"),
            QStringLiteral("epub"),    QStringLiteral("pdf"),  QStringLiteral("jpg"),  QStringLiteral("png"),
            QStringLiteral("bmp"),     QStringLiteral("gif"),  QStringLiteral("jpeg"), QStringLiteral("tiff"),
            QStringLiteral("artwork"), QStringLiteral("ico"),  QStringLiteral("pcx"),  QStringLiteral("ras"),
            QStringLiteral("tga"),     QStringLiteral("wbmp"), QStringLiteral("xbm"),  QStringLiteral("xpm")};
    return suffixes;
}

int CachePlaylist::itemType() const { return CachePlaylistType; }

qint64 CachePlaylist::id() const { return -1; }

QList<AbstractTrack*>& CachePlaylist::tracks(bool) { return m_tracks; }

bool CachePlaylist::commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) { return false; }

void CachePlaylist::applyCacheFolder()
{
    if (currentPreferences.cacheDirectory == m_folder)
        return;
    m_folder = currentPreferences.cacheDirectory;
    loadTracks();
}

void CachePlaylist::loadTracks()
{
    // The loader stops first and only then is the list emptied: nothing of the
    // earlier folder arrives afterwards.
    stopLister();
    dropTracksInFlight(stopLoader());
    m_newTracks.clear();
    clear();
    if (isShown())
        loadIntoModel();
    // The folder is listed on a thread of its own; its tracks follow from there.
    m_pLister = new CacheLoadingThread(m_folder, ++m_nLoadGeneration, this);
    connect(m_pLister, &CacheLoadingThread::cacheFilesFound, this, &CachePlaylist::onCacheFilesFound,
            Qt::QueuedConnection);
    m_pLister->start(QThread::InheritPriority);
}

void CachePlaylist::stopLister()
{
    if (!m_pLister)
        return;
    m_pLister->stop();
    m_pLister->wait();
    delete m_pLister;
    m_pLister = nullptr;
}

void CachePlaylist::onCacheFilesFound(quint64 generation, QStringList paths)
{
    // A listing overtaken by a newer load or an announcement is of no use any more.
    if (generation != m_nLoadGeneration)
        return;
    stopLister();
    QList<MediaTrackCache*> found;
    for (const QString& path : std::as_const(paths)) {
        // A file announced while the folder was listed has its track already.
        if (!hasTrackOfFile(QFileInfo(path)))
            found.append(new MediaTrackCache(this, m_nNextId++, path, this));
    }
    startLoading(found);
}

QList<MediaTrackCache*> CachePlaylist::stopLoader()
{
    if (!m_pLoader)
        return {};
    // Tracks it handed over before it stopped are still on their way; its end no
    // longer counts.
    ++m_nLoaderSerial;
    m_pLoader->stop();
    m_pLoader->wait();
    QList<MediaTrackCache*> remaining = m_pLoader->takeRemaining();
    delete m_pLoader;
    m_pLoader = nullptr;
    return remaining;
}

void CachePlaylist::dropTracksInFlight(const QList<MediaTrackCache*>& remaining)
{
    for (MediaTrackCache* track : remaining)
        m_inFlight.remove(track);
    qDeleteAll(remaining);
    // Those already queued are known by not being in flight any more.
    m_inFlight.clear();
}

bool CachePlaylist::hasTrackOfFile(const QFileInfo& file) const
{
    for (AbstractTrack* track : m_tracks) {
        auto* cache = qobject_cast<MediaTrackCache*>(track);
        if (cache && QFileInfo(cache->filePath()) == file)
            return true;
    }
    for (MediaTrackCache* cache : m_inFlight) {
        if (QFileInfo(cache->filePath()) == file)
            return true;
    }
    return false;
}

void CachePlaylist::forgetTrack(MediaTrackCache* track)
{
    m_tracks.removeAll(track);
    m_newTracks.removeAll(track);
}

void CachePlaylist::startLoading(const QList<MediaTrackCache*>& tracks)
{
    // A load still running goes on in the new one: what it had not read yet is read
    // after the new tracks, so an announcement never loses the rest of the folder.
    QList<MediaTrackCache*> load = tracks;
    for (MediaTrackCache* track : stopLoader()) {
        // Those replaced meanwhile are not in flight any more.
        if (m_inFlight.contains(track))
            load.append(track);
        else
            delete track;
    }
    for (MediaTrackCache* track : std::as_const(load))
        m_inFlight.insert(track);
    m_pLoader = new CacheLoadingThread(load, this);
    connect(m_pLoader, &CacheLoadingThread::gotNewCacheTrack, this, &CachePlaylist::onGotCacheTrack,
            Qt::QueuedConnection);
    // Only the end of the current load counts, also when a later thread object takes
    // the address of a stopped one.
    const quint64 serial = ++m_nLoaderSerial;
    connect(
            m_pLoader, &QThread::finished, this,
            [this, serial] {
                if (serial == m_nLoaderSerial)
                    onLoadingDone();
            },
            Qt::QueuedConnection);
    m_pLoader->start(QThread::InheritPriority);
}

void CachePlaylist::removeTrackOfFile(const QFileInfo& file)
{
    for (int i = 0; i < m_tracks.size(); ++i) {
        auto* track = qobject_cast<MediaTrackCache*>(m_tracks.at(i));
        if (track && QFileInfo(track->filePath()) == file) {
            forgetTrack(track);
            track->deleteLater();
            return;
        }
    }
    // A track of that file still on its way is not taken when it arrives.
    for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it) {
        if (QFileInfo((*it)->filePath()) == file) {
            m_newTracks.removeAll(*it);
            m_inFlight.erase(it);
            return;
        }
    }
}

bool CachePlaylist::deleteTracks(const QList<AbstractTrack*>& tracks, QWidget*)
{
    bool allRemoved = true;
    const QString folder = m_folder.isEmpty() ? QString() : QDir(m_folder).canonicalPath();
    for (AbstractTrack* track : tracks) {
        auto* cache = qobject_cast<MediaTrackCache*>(track);
        if (!cache || !m_tracks.contains(cache))
            continue;
        const QString path = cache->filePath();
        // Only files of the folder shown are deleted from disk.
        const QFileInfo info(path);
        if (folder.isEmpty() || QDir(info.absolutePath()).canonicalPath() != folder) {
            allRemoved = false;
            continue;
        }
        // A file that cannot be removed stays listed, so nothing claims it is gone.
        if (info.exists() && !QFile::remove(path)) {
            allRemoved = false;
            continue;
        }
        forgetTrack(cache);
        // The track model may still show the row until it reloads.
        cache->deleteLater();
    }
    return allRemoved;
}

bool CachePlaylist::isShown() const
{
    DeviceModel* model = DeviceModel::existingInstance();
    return model && model->currentItemType() == CachePlaylistType;
}

void CachePlaylist::onFindNewCacheFiles(QStringList files)
{
    m_newTracks.clear();
    QList<MediaTrackCache*> load;
    QList<QFileInfo> announced;
    for (const QString& path : files) {
        const QFileInfo info(path);
        // A file named twice in one announcement gives one track.
        if (info.size() <= 0 || announced.contains(info))
            continue;
        announced.append(info);
        // A file converted again replaces its entry, listed or still on its way.
        removeTrackOfFile(info);
        auto* track = new MediaTrackCache(this, m_nNextId++, path, this);
        load.append(track);
        m_newTracks.append(track);
    }
    startLoading(load);
}

void CachePlaylist::onGotCacheTrack(MediaTrackCache* track)
{
    // A track of a stopped load (another folder, a replaced file) is dropped here.
    if (!m_inFlight.remove(track)) {
        m_newTracks.removeAll(track);
        delete track;
        return;
    }
    s_arrivalCounter = (s_arrivalCounter + 1) % 10;
    m_tracks.append(track);
    if (s_arrivalCounter == 0 && isShown())
        loadIntoModel();
}

void CachePlaylist::onLoadingDone()
{
    if (isShown())
        loadIntoModel();
    emit CacheTracksLoadDone();
}
