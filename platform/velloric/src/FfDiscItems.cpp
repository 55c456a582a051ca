#include "FfDiscItems.h"

#include "FfSourceFeed.h"

#include <mipsora/MediaRecords.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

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
    std::memset(block.get(), 0, sizeof(CIInput));
    copyText(block->path, root);
    block->marker = CIInput::ItemBlockMarker;
    block->effect.volume = CIInput::ItemVolumeUnity;
    block->videoStreamId = -1;
    block->audioStreamId = -1;
    block->subtitleId = -1;
    return block;
}

QString titleName(int number) { return QCoreApplication::translate("FfVideoModelItem", "Title %1").arg(number); }

} // namespace

FfDiscItem::FfDiscItem(const QString& root, bool bluRay, int mode, const QString& volumeName)
    : FfVideoModelItem(root)
    , m_bluRay(bluRay)
    , m_mode(mode)
    , m_volumeName(volumeName)
{
    setSourceKind(DiscSource);
    setDisplayName(volumeName.isEmpty() ? QDir(root).dirName() : volumeName);
}

bool FfDiscItem::isSourceAvailable() const
{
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
    setOutputName(QStringLiteral("%1_Title%2")
                          .arg(volumeName.isEmpty() ? QStringLiteral("DVD") : volumeName)
                          .arg(title.number));

    auto block = emptyBlock(root);
    AVFileMediaInfo& media = block->mediaInfo;
    media.duration = title.duration;
    media.videoStreamCount = 1;
    AVVideoInfo& video = media.videos[0];
    video.streamId = 0x1E0;
    video.width = title.width;
    video.height = title.height;
    video.aspectWidth = title.aspectWidth;
    video.aspectHeight = title.aspectHeight;
    copyText(video.codecName, QStringLiteral("mpeg2video"));
    video.frameRate = title.frameRate;
    block->videoStreamId = video.streamId;
    block->videoWidth = title.width;
    block->videoHeight = title.height;
    for (const DvdTitle::Audio& audio : title.audios) {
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
        m_audioInfo.insert(audio.id, info);
    }
    for (const DvdTitle::Subtitle& subtitle : title.subtitles) {
        if (media.subtitleCount >= AVMaxSubtitleStreams)
            break;
        AVSubtitleInfo& record = media.subtitles[media.subtitleCount++];
        record.streamId = subtitle.id;
        copyText(record.languageCode, subtitle.language);
        FfSubtitleStreamInfo info{};
        info.id = subtitle.id;
        copyText(info.languageCode, subtitle.language);
        m_subtitleInfo.insert(subtitle.id, info);
    }
    block->audioStreamId = media.audioStreamCount > 0 ? media.audios[0].streamId : -1;
    adoptInput(std::move(block));
}

FfVideoModelItem* FfDvdTitleItem::clone() const
{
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
    setDisplayName(QCoreApplication::translate("FfVideoModelItem", "Title %1 (%2.mpls)")
                           .arg(number)
                           .arg(playlist.playlist, 5, 10, QLatin1Char('0')));
    setOutputName(
            QStringLiteral("%1_Title%2").arg(volumeName.isEmpty() ? QStringLiteral("BD") : volumeName).arg(number));

    auto block = emptyBlock(root);
    AVFileMediaInfo& media = block->mediaInfo;
    media.duration = playlist.duration;
    media.videoStreamCount = 1;
    AVVideoInfo& video = media.videos[0];
    video.streamId = playlist.videoPid;
    video.width = playlist.width;
    video.height = playlist.height;
    video.aspectWidth = playlist.aspectWidth;
    video.aspectHeight = playlist.aspectHeight;
    video.frameRate = playlist.frameRate;
    copyText(video.codecName, playlist.videoCodec);
    block->videoStreamId = video.streamId;
    block->videoWidth = playlist.width;
    block->videoHeight = playlist.height;
    for (const BluRayPlaylist::Stream& audio : playlist.audios) {
        if (media.audioStreamCount >= AVMaxAudioStreams)
            break;
        AVAudioInfo& record = media.audios[media.audioStreamCount++];
        record.streamId = audio.pid;
        record.channels = audio.channels;
        copyText(record.description1, audio.codec);
        copyText(record.languageCode, audio.language);
        FfAudioStreamInfo info{};
        info.id = audio.pid;
        copyText(info.codecName, audio.codec);
        copyText(info.languageCode, audio.language);
        m_audioInfo.insert(audio.pid, info);
    }
    for (const BluRayPlaylist::Stream& subtitle : playlist.subtitles) {
        if (media.subtitleCount >= AVMaxSubtitleStreams)
            break;
        AVSubtitleInfo& record = media.subtitles[media.subtitleCount++];
        record.streamId = subtitle.pid;
        copyText(record.languageCode, subtitle.language);
        FfSubtitleStreamInfo info{};
        info.id = subtitle.pid;
        copyText(info.languageCode, subtitle.language);
        m_subtitleInfo.insert(subtitle.pid, info);
    }
    block->audioStreamId = media.audioStreamCount > 0 ? media.audios[0].streamId : -1;
    adoptInput(std::move(block));
}

FfVideoModelItem* FfBluRayPlaylistItem::clone() const
{
    auto* copy = new FfBluRayPlaylistItem(m_root, m_playlist, 0, QString());
    copy->copyStateFrom(*this);
    return copy;
}

QStringList FfBluRayPlaylistItem::inputArguments() const
{
    return {QStringLiteral("-playlist"), QString::number(m_playlist.playlist), QStringLiteral("-i"),
            QStringLiteral("bluray:") + QDir::cleanPath(m_root)};
}

bool FfBluRayPlaylistItem::isSourceAvailable() const
{
    return QFileInfo(QDir(m_root).filePath(QStringLiteral("BDMV"))).isDir();
}
