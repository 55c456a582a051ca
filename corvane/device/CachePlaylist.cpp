#include "device/CachePlaylist.h"

#include "device/CacheLoadingThread.h"
#include "device/DeviceModel.h"
#include "device/MediaTrackCache.h"
#include "transfer/PreferenceParams.h"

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
    stopLoader();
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
    clear();
    // The folder is listed on the loader's thread; its tracks follow from there.
    stopLoader();
    m_pLoader = new CacheLoadingThread(m_folder, this);
    connect(m_pLoader, &CacheLoadingThread::cacheFilesFound, this, &CachePlaylist::onCacheFilesFound,
            Qt::QueuedConnection);
    m_pLoader->start(QThread::InheritPriority);
}

void CachePlaylist::onCacheFilesFound(QStringList paths)
{
    // A listing overtaken by a newer load or an announcement is of no use any more.
    if (!m_pLoader || sender() != m_pLoader)
        return;
    QList<MediaTrackCache*> found;
    for (const QString& path : std::as_const(paths))
        found.append(new MediaTrackCache(this, m_nNextId++, path, this));
    startLoading(found);
}

void CachePlaylist::stopLoader()
{
    if (!m_pLoader)
        return;
    // Tracks it handed over before it stopped are still on their way and are taken.
    m_pLoader->stop();
    m_pLoader->wait();
    delete m_pLoader;
    m_pLoader = nullptr;
}

void CachePlaylist::startLoading(const QList<MediaTrackCache*>& tracks)
{
    stopLoader();
    m_pLoader = new CacheLoadingThread(tracks, this);
    connect(m_pLoader, &CacheLoadingThread::gotNewCacheTrack, this, &CachePlaylist::onGotCacheTrack,
            Qt::QueuedConnection);
    connect(m_pLoader, &QThread::finished, this, &CachePlaylist::onLoadingDone, Qt::QueuedConnection);
    m_pLoader->start(QThread::InheritPriority);
}

void CachePlaylist::removeTrackOfFile(const QFileInfo& file)
{
    for (int i = 0; i < m_tracks.size(); ++i) {
        auto* track = qobject_cast<MediaTrackCache*>(m_tracks.at(i));
        if (track && QFileInfo(track->filePath()) == file) {
            m_tracks.removeAt(i);
            m_newTracks.removeAll(track);
            track->deleteLater();
            return;
        }
    }
}

bool CachePlaylist::deleteTracks(const QList<AbstractTrack*>& tracks, QWidget*)
{
    bool allRemoved = true;
    for (AbstractTrack* track : tracks) {
        auto* cache = qobject_cast<MediaTrackCache*>(track);
        if (!cache || !m_tracks.contains(cache))
            continue;
        const QString path = cache->filePath();
        // A file that cannot be removed stays listed, so nothing claims it is gone.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            allRemoved = false;
            continue;
        }
        m_tracks.removeAll(cache);
        m_newTracks.removeAll(cache);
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
    for (const QString& path : files) {
        const QFileInfo info(path);
        if (info.size() <= 0)
            continue;
        removeTrackOfFile(info);
        auto* track = new MediaTrackCache(this, m_nNextId++, path, this);
        load.append(track);
        m_newTracks.append(track);
    }
    startLoading(load);
}

void CachePlaylist::onGotCacheTrack(MediaTrackCache* track)
{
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
