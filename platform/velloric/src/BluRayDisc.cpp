/*
 * Reads what a Blu-ray folder holds. Playlists and protection flags come from libbluray, whose
 * numeric stream codes are turned into ffmpeg codec names, picture sizes and rates; clip names and
 * the scramble test use plain file access and need no library handle. Nothing is kept between
 * calls: a function that needs libbluray opens the disc for itself and closes it on return.
 */
#include "BluRayDisc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libbluray/bluray.h>
#include <libbluray/log_control.h>

#include <algorithm>

namespace {

// Owns one libbluray handle for a scope. bd stays null when the disc does not open, so it is
// tested before use; copying is deleted because two owners would close the same handle twice.
struct BluRayHandle
{
    BLURAY* bd = nullptr;
    explicit BluRayHandle(const QString& root)
    {
        // libbluray reports missing key files and the like on the terminal.
        bd_set_debug_mask(0);
        bd = bd_open(QFile::encodeName(QDir::cleanPath(root)).constData(), nullptr);
    }
    ~BluRayHandle()
    {
        if (bd)
            bd_close(bd);
    }
    BluRayHandle(const BluRayHandle&) = delete;
    BluRayHandle& operator=(const BluRayHandle&) = delete;
};

// An unknown code gives an empty name and does not drop the playlist.
QString videoCodec(int coding)
{
    switch (coding) {
    case 0x01:
    case 0x02: return QStringLiteral("mpeg2video");
    case 0x1B: return QStringLiteral("h264");
    case 0x20: return QStringLiteral("h264");
    case 0x24: return QStringLiteral("hevc");
    case 0xEA: return QStringLiteral("vc1");
    default: return QString();
    }
}

// Several codes share a name: 0x81, 0x84 and 0xA1 all give ac3, so the variants cannot be told
// apart afterwards.
QString audioCodec(int coding)
{
    switch (coding) {
    case 0x80: return QStringLiteral("pcm_bluray");
    case 0x81:
    case 0x84:
    case 0xA1: return QStringLiteral("ac3");
    case 0x82:
    case 0x85:
    case 0x86:
    case 0xA2: return QStringLiteral("dts");
    case 0x83: return QStringLiteral("truehd");
    default: return QString();
    }
}

// The format is a code, not a count: 3 means two channels, 6 and 12 both count as six. Unknown
// codes fall back to two.
int audioChannels(int format)
{
    switch (format) {
    case 1: return 1;
    case 3: return 2;
    case 6:
    case 12: return 6;
    default: return 2;
    }
}

// Exactly three bytes are read, without relying on a closing zero. Zero bytes are removed
// afterwards, so an unset code of three zeros becomes an empty string.
QString languageOf(const uint8_t* code)
{
    QString text = QString::fromLatin1(reinterpret_cast<const char*>(code), 3).trimmed();
    text.remove(QChar(0));
    return text;
}

} // namespace

// A detected scheme counts only while it is not handled. A disc that does not open also gives
// false, so false alone does not prove that it can be read.
bool BluRayDisc::isProtected(const QString& root)
{
    BluRayHandle handle(root);
    if (!handle.bd)
        return false;
    const BLURAY_DISC_INFO* info = bd_get_disc_info(handle.bd);
    if (!info)
        return false;
    return (info->aacs_detected && !info->aacs_handled) || (info->bdplus_detected && !info->bdplus_handled);
}

// The list is cleared first, so a failure leaves it empty. error receives a short code, "open" or
// "empty", not a sentence to show; it and volumeName may be null.
bool BluRayDisc::readPlaylists(const QString& root, QList<BluRayPlaylist>& playlists, QString* volumeName,
                               QString* error)
{
    playlists.clear();
    BluRayHandle handle(root);
    if (!handle.bd) {
        if (error)
            *error = QStringLiteral("open");
        return false;
    }
    if (volumeName) {
        // An empty disc name counts as missing and the volume identifier is tried next; the
        // folder's name comes last.
        const BLURAY_DISC_INFO* info = bd_get_disc_info(handle.bd);
        *volumeName = info && info->disc_name && info->disc_name[0] ? QString::fromUtf8(info->disc_name)
                      : info && info->udf_volume_id                 ? QString::fromUtf8(info->udf_volume_id)
                                                                    : QDir(root).dirName();
    }
    // Must run before bd_get_title_info, whose index counts within this filtered list and is not
    // the playlist's number.
    const uint32_t count = bd_get_titles(handle.bd, TITLES_RELEVANT, 0);
    for (uint32_t i = 0; i < count; ++i) {
        BLURAY_TITLE_INFO* title = bd_get_title_info(handle.bd, i, 0);
        if (!title)
            continue;
        BluRayPlaylist playlist;
        playlist.playlist = int(title->playlist);
        // Durations come in 90 kHz ticks: 5400000 ticks are 60 seconds.
        playlist.duration = title->duration / 90000.0;
        if (title->clip_count > 0) {
            // The first clip's streams stand for the whole playlist; later clips are not looked
            // at.
            const BLURAY_CLIP_INFO& clip = title->clips[0];
            if (clip.video_stream_count > 0) {
                const BLURAY_STREAM_INFO& video = clip.video_streams[0];
                playlist.videoPid = video.pid;
                playlist.videoCodec = videoCodec(video.coding_type);
                // Indexed by the format code: 4 gives 1080 lines, 5 gives 720. An unknown code
                // gives height 0, and the width then ends up as 720.
                static const int heights[] = {0, 480, 576, 480, 1080, 720, 1080, 576, 2160};
                playlist.height = video.format < 9 ? heights[video.format] : 0;
                playlist.width = playlist.height == 2160   ? 3840
                                 : playlist.height == 1080 ? 1920
                                 : playlist.height == 720  ? 1280
                                                           : 720;
                if (video.aspect == 2) {
                    playlist.aspectWidth = 4;
                    playlist.aspectHeight = 3;
                }
                // Code 1 gives 23.976; a rate of 0 means that it is unknown.
                static const double rates[] = {0, 23.976, 24, 25, 29.97, 0, 50, 59.94};
                playlist.frameRate = video.rate < 8 ? rates[video.rate] : 0;
            }
            for (int a = 0; a < clip.audio_stream_count; ++a) {
                const BLURAY_STREAM_INFO& s = clip.audio_streams[a];
                playlist.audios.append({s.pid, audioCodec(s.coding_type), languageOf(s.lang), audioChannels(s.format)});
            }
            for (int p = 0; p < clip.pg_stream_count; ++p) {
                const BLURAY_STREAM_INFO& s = clip.pg_streams[p];
                playlist.subtitles.append({s.pid, QStringLiteral("hdmv_pgs_subtitle"), languageOf(s.lang), 0});
            }
        }
        // Freed before the filter below so that skipped playlists release theirs too; playlist
        // holds its own copies by now.
        bd_free_title_info(title);
        // videoPid is still -1 when the first clip has no video stream, which drops sound-only
        // playlists.
        if (playlist.duration >= 1.0 && playlist.videoPid >= 0)
            playlists.append(playlist);
    }
    if (playlists.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty");
        return false;
    }
    return true;
}

// A missing folder gives an empty list. Suffixes are compared in lower case, so 00001.M2TS is
// found too.
QStringList BluRayDisc::streamFiles(const QString& root)
{
    const QDir stream(QDir(root).filePath(QStringLiteral("BDMV/STREAM")));
    QStringList files;
    const QFileInfoList entries = stream.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString suffix = entry.suffix().toLower();
        if (suffix == QLatin1String("m2ts") || suffix == QLatin1String("mts"))
            files.append(entry.absoluteFilePath());
    }
    return files;
}

// Judges the clip by its first packets alone, and one bad packet is enough. A file that cannot be
// opened or holds fewer than two packets gives false.
bool BluRayDisc::isClipScrambled(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One aligned unit: 32 source packets of 192 bytes. Protected units keep only their
    // first 16 bytes in the clear, and their packets carry the copy-permission bits.
    const QByteArray unit = file.read(6144);
    // Only whole packets count: a file of 1000 bytes gives 5, and the remaining 40 bytes are
    // ignored.
    const int packets = int(unit.size() / 192);
    if (packets < 2)
        return false;
    for (int i = 0; i < packets; ++i) {
        const auto* packet = reinterpret_cast<const unsigned char*>(unit.constData()) + i * 192;
        // Four extra bytes precede each transport packet, so the sync byte 0x47 sits at offset 4
        // and the copy-permission bits are the top two of byte 0.
        if (packet[4] != 0x47 || (packet[0] & 0xC0) != 0)
            return true;
    }
    return false;
}
