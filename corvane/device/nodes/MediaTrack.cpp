/*
 * Holds the texts and numbers that derived tracks fill in, turns them into display text, and maps
 * a media kind to its icon, task number and export folder by scanning small constant tables. Size
 * and duration texts stay empty until factsRead, which derived classes override, returns true.
 * Artwork sits in a separate record that setArtwork or markArtworkAsked creates on first need, and
 * newPreviewData copies it into a preview record. Derived classes build export names through
 * composeExportName, passing the folder and a file name that supplies the extension.
 */
#include "device/nodes/MediaTrack.h"

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"

#include <transfer/TransferTask.h>

namespace {

struct KindText
{
    TransferMediaKind kind;
    const char* text;
};

struct KindNumber
{
    TransferMediaKind kind;
    int number;
};

struct KindFolder
{
    TransferMediaKind kind;
    const char* folder;
    bool subFolders;
};

// A kind without a row here gets an empty icon path.
const KindText kindIcons[] = {
        {MediaKindMusic, "/device_ico/music_ico.png"},
        {MediaKindMovie, "/device_ico/movie_ico.png"},
        {MediaKindRingtone, "/device_ico/ringtone_ico.png"},
        {MediaKindITunesU, "/device_ico/itunes_ico.png"},
        {MediaKindPodcast, "/device_ico/podcasts_ico.png"},
        {MediaKindTVShow, "/device_ico/tv_shows_ico.png"},
        {MediaKindVoiceMemo, "/device_ico/record_ico.png"},
        {MediaKindEPub, "/device_ico/epub_ico.png"},
        {MediaKindPdf, "/device_ico/pdf_ico.png"},
        {MediaKindAudioBook, "/device_ico/audio_book_ico.png"},
        {MediaKindMusicVideo, "/device_ico/music_video_ico.png"},
        {MediaKindPicture, "/device_ico/picture_ico.png"},
};

// Several kinds share a number: ePub, PDF and audio books are 5, music and music video are 1.
// Pictures carry 0, the same value exportKindOf returns for a kind without a row.
const KindNumber exportKinds[] = {
        {MediaKindMusic, 1},   {MediaKindMovie, 2},     {MediaKindRingtone, 7},   {MediaKindITunesU, 6},
        {MediaKindPodcast, 3}, {MediaKindTVShow, 4},    {MediaKindVoiceMemo, 8},  {MediaKindEPub, 5},
        {MediaKindPdf, 5},     {MediaKindAudioBook, 5}, {MediaKindMusicVideo, 1}, {MediaKindPicture, 0},
};

// Kinds that share a folder still need a row each, because the lookup compares the exact kind.
// Pictures have no row, so exportFolderOf gives them an empty folder.
const KindFolder exportFolders[] = {
        {MediaKindMusic, "/Music", true},
        {MediaKindMovie, "/Movies", true},
        {MediaKindRingtone, "/Ringtones", true},
        {MediaKindITunesU, "/iTunes U", true},
        {MediaKindPodcast, "/Podcasts", true},
        {MediaKindTVShow, "/TV Shows", true},
        {MediaKindVoiceMemo, "/Voice Memos", false},
        {MediaKindEPub, "/Books", true},
        {MediaKindPdf, "/Books", true},
        {MediaKindAudioBook, "/Books", true},
        {MediaKindMusicVideo, "/Music", true},
};

} // namespace

MediaTrack::MediaTrack(AbstractPlaylist* owner, QObject* parent)
    : AbstractTrack(owner, parent)
{
}

MediaTrack::~MediaTrack() = default;

qint64 MediaTrack::id() const { return m_id; }

const QString& MediaTrack::name() const { return m_name; }

qint64 MediaTrack::fileSize() const { return m_fileSize; }

qint64 MediaTrack::duration() const { return m_duration; }

int MediaTrack::mediaKind() const { return m_mediaKind; }

tasklist_st* MediaTrack::createDeleteTask(tasklist_st** head) { return appendDeleteTask(head, TaskDeleteMedia); }

// Changes the text in memory alone. MediaTrackMeta overrides this and calls it once its title task
// has reported success.
bool MediaTrack::setName(const QString& name)
{
    m_name = name;
    return true;
}

const QString& MediaTrack::artist() const { return m_artist; }

const QString& MediaTrack::album() const { return m_album; }

const QString& MediaTrack::genre() const { return m_genre; }

// Made when asked for, not kept: a table shows them once a load, and a device's
// thousands of tracks would otherwise each hold two more strings.
QString MediaTrack::sizeText() const { return factsRead() ? formatSize(m_fileSize) : QString(); }

QString MediaTrack::durationText() const { return factsRead() ? formatDuration(m_duration) : QString(); }

QString MediaTrack::mediaKindIconPath() const
{
    for (const KindText& entry : kindIcons) {
        if (entry.kind == m_mediaKind)
            return DeviceNodeHooks::instance().resourceRoot() + QLatin1String(entry.text);
    }
    return QString();
}

int MediaTrack::exportKindOf(TransferMediaKind mediaKind)
{
    for (const KindNumber& entry : exportKinds) {
        if (entry.kind == mediaKind)
            return entry.number;
    }
    return 0;
}

QString MediaTrack::exportFolderOf(TransferMediaKind mediaKind, bool* subFolders)
{
    for (const KindFolder& entry : exportFolders) {
        if (entry.kind == mediaKind) {
            if (subFolders)
                *subFolders = entry.subFolders;
            return QLatin1String(entry.folder);
        }
    }
    // Cleared for an unknown kind as well, so the caller's flag has a defined value on both ways
    // out.
    if (subFolders)
        *subFolders = false;
    return QString();
}

QString MediaTrack::formatDuration(qint64 milliseconds)
{
    if (milliseconds <= 0)
        return QString();
    // Rounded to the nearest second; hours keep counting past a day, so long audio
    // books do not wrap to a short time.
    const qint64 seconds = milliseconds / 1000 + (milliseconds % 1000 >= 500 ? 1 : 0);
    // Written digit by digit: a table of many thousands of rows asks for one a row.
    char text[32];
    // The text is filled from the end of the buffer backwards, seconds first. 3725500 ms rounds to
    // 3726 seconds and gives 01:02:06. Even the largest qint64 needs just 13 hour digits plus 6
    // other characters, which fits in 32.
    char* end = text + sizeof(text);
    char* start = end;
    const auto twoDigits = [&start](qint64 value) {
        *--start = char('0' + value % 10);
        *--start = char('0' + value / 10 % 10);
    };
    twoDigits(seconds % 60);
    *--start = ':';
    twoDigits((seconds / 60) % 60);
    *--start = ':';
    qint64 hours = seconds / 3600;
    // The two lowest hour digits are written even when they are zero; the loop then puts any
    // higher ones in front. 100 hours gives 00 first and then 1, so the text reads 100:00:00.
    twoDigits(hours % 100);
    for (hours /= 100; hours > 0; hours /= 10)
        *--start = char('0' + hours % 10);
    // The buffer has no terminating zero, so the length must be passed along.
    return QString::fromLatin1(start, qsizetype(end - start));
}

QString MediaTrack::formatSize(qint64 bytes)
{
    // The divisor is 1024 * 1024: 1572864 bytes read as 1.50M, and 0 bytes as 0.00M.
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QLatin1Char('M');
}

// A derived class that does not override this shows no size or duration, even if it fills the
// fields.
bool MediaTrack::factsRead() const { return false; }

QString MediaTrack::composeExportName(QString folder, const QString& extensionSource) const
{
    appendPathPart(folder, name(), QStringLiteral("Unknown"));
    // Only the part after the last dot counts: holiday.part1.m4a gives m4a.
    const QString extension = extensionSource.section(QLatin1Char('.'), -1);
    if (extension.isEmpty())
        folder += QLatin1String(".Unknown");
    else
        folder += QLatin1Char('.') + extension;
    return folder;
}

QImage MediaTrack::artworkFromPixels(TransferMediaKind mediaKind, const unsigned char* pixels, int width, int height)
{
    if (!pixels)
        return QImage();
    QImage* made = createArtworkImage(mediaKind, pixels, width, height, 0);
    // QImage shares its pixel data by reference count, so the copy keeps the data alive when the
    // heap object is deleted below.
    QImage result = made ? *made : QImage();
    delete made;
    return result;
}

QImage MediaTrack::artwork(int* width, int* height) const
{
    // On this way out the caller's width and height are left untouched, so they must not be read
    // after a null image.
    if (!m_artwork || m_artwork->image.isNull())
        return QImage();
    if (width)
        *width = m_artwork->width;
    if (height)
        *height = m_artwork->height;
    return m_artwork->image;
}

void MediaTrack::setArtwork(const QImage& image, int width, int height)
{
    if (!m_artwork) {
        // Storing "no artwork" in a track that has no record would change nothing, so the
        // allocation is spared.
        if (image.isNull() && width == 0 && height == 0)
            return;
        m_artwork = std::make_unique<Artwork>();
    }
    // An existing record is overwritten even by a null image, which is how an artwork gets
    // cleared. The asked flag keeps its value.
    m_artwork->image = image;
    m_artwork->width = width;
    m_artwork->height = height;
}

bool MediaTrack::artworkAsked() const { return m_artwork && m_artwork->asked; }

void MediaTrack::markArtworkAsked()
{
    // The record is needed here even without an image, because the flag lives in it.
    if (!m_artwork)
        m_artwork = std::make_unique<Artwork>();
    m_artwork->asked = true;
}

TrackSelectMsgData* MediaTrack::newPreviewData(int kind, const QString& path) const
{
    auto* data = new TrackSelectMsgData;
    data->mediaKind = kind;
    // Without a record the preview keeps the artwork values it was constructed with. The image
    // copied here shares its pixels with the track's own.
    if (m_artwork) {
        data->artwork = m_artwork->image;
        data->artworkWidth = m_artwork->width;
        data->artworkHeight = m_artwork->height;
    }
    data->path = path;
    return data;
}
