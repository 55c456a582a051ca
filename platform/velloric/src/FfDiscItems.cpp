/*
 * Builds the model rows for a disc and for its single titles. Both title constructors bring their
 * description into one DiscStreams, which discBlock turns into an edit block and stream maps
 * before adoptInput hands the block to the item. The two kinds part when ffmpeg reads them: a DVD
 * title goes to ffmpeg's standard input as a program stream from openSourceFeed, while a Blu-ray
 * playlist is named by folder and number. Each title item keeps its root and description, from
 * which clone rebuilds the item; the DVD one also compares its description with the disc before a
 * feed is opened.
 */
#include "FfDiscItems.h"

#include "FfSourceFeed.h"

#include <mipsora/MediaRecords.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// N is deduced from the array itself, so this takes real char arrays, not pointers. At most N - 1
// bytes of the UTF-8 form are copied and the rest is zeroed, so the text always ends in a zero:
// "eng" in a char[8] gives three letters and five zeros, "abcd" in a char[4] becomes "abc".
template <size_t N>
void copyText(char (&target)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t length = qMin(size_t(bytes.size()), N - 1);
    std::memcpy(target, bytes.constData(), length);
    std::memset(target + length, 0, N - length);
}

std::unique_ptr<CIInput> emptyBlock(const QString& root)
{
    auto block = std::make_unique<CIInput>();
    // Clearing raw bytes means CIInput has to stay plain data, with no members that need a
    // constructor. Zero is also the neutral value of the colour effects; the fields for which zero
    // is not neutral are set below.
    std::memset(block.get(), 0, sizeof(CIInput));
    copyText(block->path, root);
    block->marker = CIInput::ItemBlockMarker;
    block->effect.volume = CIInput::ItemVolumeUnity;
    // After the memset these would read as stream 0; -1 says that no stream is chosen.
    block->videoStreamId = -1;
    block->audioStreamId = -1;
    block->subtitleId = -1;
    return block;
}

// The translation context is given as text, so it has to match the one in the translation files
// whatever class calls this.
QString titleName(int number) { return QCoreApplication::translate("FfVideoModelItem", "Title %1").arg(number); }

// What a disc's own tables say about the streams of a title (a Blu-ray's described as a
// DVD's are, without sample rates).
struct DiscStreams
{
    double duration = 0.0;
    int videoId = -1;
    int width = 0;
    int height = 0;
    int aspectWidth = 0;
    int aspectHeight = 0;
    double frameRate = 0.0;
    QString videoCodec;
    QList<DvdTitle::Audio> audios;
    QList<DvdTitle::Subtitle> subtitles;
};

// The edit block of a disc title: its one picture, its sound tracks and subtitles as the
// disc describes them, the first sound track chosen; the stream descriptions go into the
// item's maps as well.
std::unique_ptr<CIInput> discBlock(const QString& root, const DiscStreams& streams,
                                   QMap<int, FfAudioStreamInfo>& audioInfo,
                                   QMap<int, FfSubtitleStreamInfo>& subtitleInfo)
{
    // The block starts with no streams chosen; the maps are the caller's and are added to, not
    // cleared.
    auto block = emptyBlock(root);
    AVFileMediaInfo& media = block->mediaInfo;
    media.duration = streams.duration;
    media.videoStreamCount = 1;
    AVVideoInfo& video = media.videos[0];
    video.streamId = streams.videoId;
    video.width = streams.width;
    video.height = streams.height;
    video.aspectWidth = streams.aspectWidth;
    video.aspectHeight = streams.aspectHeight;
    video.frameRate = streams.frameRate;
    copyText(video.codecName, streams.videoCodec);
    // The chosen picture stream and the block's own size repeat the first video record, so the two
    // must be changed together.
    block->videoStreamId = video.streamId;
    block->videoWidth = streams.width;
    block->videoHeight = streams.height;
    // The limit is tested before anything is stored, so tracks beyond AVMaxAudioStreams are
    // missing from the block and from the map alike. The map is keyed by stream id: a repeated id
    // replaces the map's entry but still adds a record to the block.
    for (const DvdTitle::Audio& audio : streams.audios) {
        if (media.audioStreamCount >= AVMaxAudioStreams)
            break;
        AVAudioInfo& record = media.audios[media.audioStreamCount++];
        record.streamId = audio.id;
        record.sampleRate = audio.sampleRate;
        record.channels = audio.channels;
        copyText(record.description1, audio.codec);
        copyText(record.languageCode, audio.language);
        FfAudioStreamInfo info{};
        info.id = audio.id;
        copyText(info.codecName, audio.codec);
        copyText(info.languageCode, audio.language);
        audioInfo.insert(audio.id, info);
    }
    // Same limit and same pairing of record and map entry as for the sound tracks.
    for (const DvdTitle::Subtitle& subtitle : streams.subtitles) {
        if (media.subtitleCount >= AVMaxSubtitleStreams)
            break;
        AVSubtitleInfo& record = media.subtitles[media.subtitleCount++];
        record.streamId = subtitle.id;
        copyText(record.languageCode, subtitle.language);
        FfSubtitleStreamInfo info{};
        info.id = subtitle.id;
        copyText(info.languageCode, subtitle.language);
        subtitleInfo.insert(subtitle.id, info);
    }
    // A title without sound keeps -1. The subtitle choice is left at -1 from emptyBlock, so
    // subtitles are listed but none is chosen.
    block->audioStreamId = media.audioStreamCount > 0 ? media.audios[0].streamId : -1;
    return block;
}

} // namespace

FfDiscItem::FfDiscItem(const QString& root, bool bluRay, int mode, const QString& volumeName)
    : FfVideoModelItem(root)
    , m_bluRay(bluRay)
    , m_mode(mode)
    , m_volumeName(volumeName)
{
    setSourceKind(DiscSource);
    // A disc without a volume name is shown under the name of its folder.
    setDisplayName(volumeName.isEmpty() ? QDir(root).dirName() : volumeName);
}

bool FfDiscItem::isSourceAvailable() const
{
    // Only the presence of the folder is tested, not whether it is still the disc that was listed.
    return QFileInfo(QDir(root()).filePath(m_bluRay ? QStringLiteral("BDMV") : QStringLiteral("VIDEO_TS"))).isDir();
}

FfDvdTitleItem::FfDvdTitleItem(const QString& root, const DvdTitle& title, int mode, const QString& volumeName)
    : FfVideoModelItem(root, title.duration)
    , m_root(root)
    , m_title(title)
    , m_mode(mode)
{
    setSourceKind(DvdTitleSource);
    setDisplayName(titleName(title.number));
    // Title 3 of a volume MOVIE is written as "MOVIE_Title3", or "DVD_Title3" when the volume has
    // no name. The display name leaves the volume out.
    setOutputName(QStringLiteral("%1_Title%2")
                          .arg(volumeName.isEmpty() ? QStringLiteral("DVD") : volumeName)
                          .arg(title.number));

    DiscStreams streams;
    streams.duration = title.duration;
    // DVD titles all get this one picture id and the codec name below, whereas a Blu-ray playlist
    // brings its own.
    streams.videoId = 0x1E0;
    streams.width = title.width;
    streams.height = title.height;
    streams.aspectWidth = title.aspectWidth;
    streams.aspectHeight = title.aspectHeight;
    streams.frameRate = title.frameRate;
    streams.videoCodec = QStringLiteral("mpeg2video");
    streams.audios = title.audios;
    streams.subtitles = title.subtitles;
    auto block = discBlock(root, streams, m_audioInfo, m_subtitleInfo);
    // The block's ownership passes to the item; the local pointer is empty afterwards.
    adoptInput(std::move(block));
}

FfVideoModelItem* FfDvdTitleItem::clone() const
{
    // The volume name is not stored, so the constructor first builds the copy with the "DVD"
    // fallback name; copyStateFrom has to run after it to bring over this item's state.
    auto* copy = new FfDvdTitleItem(m_root, m_title, m_mode, QString());
    copy->copyStateFrom(*this);
    return copy;
}

QStringList FfDvdTitleItem::inputArguments() const
{
    // A title's sound streams may start late in the stream: look further than usual.
    return {QStringLiteral("-probesize"), QStringLiteral("20M"),   QStringLiteral("-analyzeduration"),
            QStringLiteral("10M"),        QStringLiteral("-f"),    QStringLiteral("mpeg"),
            QStringLiteral("-i"),         QStringLiteral("pipe:0")};
}

std::unique_ptr<FfSourceFeed> FfDvdTitleItem::openSourceFeed() const
{
    // The disc in a drive may have been changed since the title was listed (a merged item
    // keeps its titles when their disc goes): only the same title, in the same sectors,
    // is read, never whatever the other disc holds there.
    QList<DvdTitle> titles;
    // Only the title set that holds this title is read again, and in ParserMode whatever the
    // item's own mode is; m_mode matters only when the feed is opened. Failing here gives no feed.
    if (!DvdDisc::readTitles(m_root, DvdDisc::ParserMode, {m_title.titleSet}, titles, nullptr, nullptr))
        return nullptr;
    // The number alone would match almost any disc, so the cells have to be equal too.
    const bool same = std::any_of(titles.cbegin(), titles.cend(), [this](const DvdTitle& title) {
        return title.number == m_title.number && title.cells == m_title.cells;
    });
    if (!same)
        return nullptr;
    return DvdDisc::openFeed(m_root, m_title, m_mode);
}

bool FfDvdTitleItem::isSourceAvailable() const
{
    return QFileInfo(QDir(m_root).filePath(QStringLiteral("VIDEO_TS"))).isDir();
}

FfBluRayPlaylistItem::FfBluRayPlaylistItem(const QString& root, const BluRayPlaylist& playlist, int number,
                                           const QString& volumeName)
    : FfVideoModelItem(root, playlist.duration)
    , m_root(root)
    , m_playlist(playlist)
{
    setSourceKind(BluRayTitleSource);
    // The playlist number is padded to five digits, as the files on the disc are named: number 1
    // and playlist 800 give "Title 1 (00800.mpls)".
    setDisplayName(QCoreApplication::translate("FfVideoModelItem", "Title %1 (%2.mpls)")
                           .arg(number)
                           .arg(playlist.playlist, 5, 10, QLatin1Char('0')));
    setOutputName(
            QStringLiteral("%1_Title%2").arg(volumeName.isEmpty() ? QStringLiteral("BD") : volumeName).arg(number));

    // The playlist is put into the DVD's terms so that discBlock serves both kinds, with packet
    // ids as stream ids.
    DiscStreams streams;
    streams.duration = playlist.duration;
    streams.videoId = playlist.videoPid;
    streams.width = playlist.width;
    streams.height = playlist.height;
    streams.aspectWidth = playlist.aspectWidth;
    streams.aspectHeight = playlist.aspectHeight;
    streams.frameRate = playlist.frameRate;
    streams.videoCodec = playlist.videoCodec;
    // The values are given by position, so they depend on the field order of DvdTitle::Audio; the
    // closing 0 is the unknown sample rate.
    for (const BluRayPlaylist::Stream& audio : playlist.audios)
        streams.audios.append({audio.pid, audio.codec, audio.language, audio.channels, 0});
    for (const BluRayPlaylist::Stream& subtitle : playlist.subtitles)
        streams.subtitles.append({subtitle.pid, subtitle.language});
    auto block = discBlock(root, streams, m_audioInfo, m_subtitleInfo);
    adoptInput(std::move(block));
}

FfVideoModelItem* FfBluRayPlaylistItem::clone() const
{
    // Number 0 and the empty volume name only serve to construct the copy, giving "BD_Title0"
    // until copyStateFrom has run.
    auto* copy = new FfBluRayPlaylistItem(m_root, m_playlist, 0, QString());
    copy->copyStateFrom(*this);
    return copy;
}

QStringList FfBluRayPlaylistItem::inputArguments() const
{
    // An input option counts for the -i that follows it, so -playlist has to come first. Playlist
    // 800 under /media/disc gives "-playlist 800 -i bluray:/media/disc", the number without
    // padding here.
    return {QStringLiteral("-playlist"), QString::number(m_playlist.playlist), QStringLiteral("-i"),
            QStringLiteral("bluray:") + QDir::cleanPath(m_root)};
}

bool FfBluRayPlaylistItem::isSourceAvailable() const
{
    return QFileInfo(QDir(m_root).filePath(QStringLiteral("BDMV"))).isDir();
}
