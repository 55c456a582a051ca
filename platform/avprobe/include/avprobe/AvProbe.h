#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct AVFileMediaInfo;

// Stream facts of a media file, read with libavformat.
struct StreamFacts
{
    bool ok = false;
    bool hasAudio = false;
    bool hasVideo = false; // a real video stream (an attached cover picture does not count)
    int durationMs = 0;
    int audioBitRate = 0; // kbps
    int videoBitRate = 0; // kbps
    int sampleRate = 0;
    int channels = 0;
    int width = 0;
    int height = 0;
    QString container;  // e.g. "mp3", "mov,mp4,m4a,3gp,3g2,mj2"
    QString audioCodec; // e.g. "aac", "mp3"
    QString videoCodec; // e.g. "h264"
};

// The media libraries' readers (FFmpeg), kept in a module of their own that is loaded
// on the first call: loading FFmpeg with its hundred codec libraries costs a noticeable
// part of the program's start, and most starts never read a media file's streams.
// A call whose module cannot be loaded answers as for an unreadable file.
namespace AvProbe {

// Frames larger than this are not decoded at all.
constexpr qint64 kMaxFramePixels = qint64(8192) * 8192;

// The file behind a descriptor the caller opened and checked (a regular file); name only
// helps to guess the format.
StreamFacts probe(int fd, const QString& name);
// Its first decodable video frame scaled to fit box, or a null image.
QImage posterFrame(int fd, const QString& name, const QSize& box);
// Every stream of a file by path, as the media library reports it; false for a file
// without video or sound.
bool fileInfo(const QString& path, AVFileMediaInfo* info);
// The same for media held in memory (the whole file's bytes).
bool bufferInfo(const QByteArray& bytes, AVFileMediaInfo* info);

// Where the readers' own messages about the files go (level as FFmpeg's, lower is more
// severe); by default nowhere. Set once, before the first call.
using MessageSink = void (*)(int level, const QString& text);
void setMessageSink(MessageSink sink);

// Whether the readers' module is loaded, and why not when it could not be.
bool isLoaded();
QString loadError();

} // namespace AvProbe
