#ifndef TRANSFER_MEDIAPROBE_H
#define TRANSFER_MEDIAPROBE_H

#include <QImage>
#include <QSize>
#include <QString>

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

// libavformat reads the file through a descriptor the caller opened and checked (a
// regular file), never by path; name only helps it guess the format. Frames larger than
// kMaxFramePixels are not decoded at all.
namespace MediaProbe {

constexpr qint64 kMaxFramePixels = qint64(8192) * 8192;
// The box a poster frame is scaled into while it is converted.
inline QSize posterBox() { return QSize(1920, 1920); }

StreamFacts probe(int fd, const QString& name);
// A local file by path (links followed, anything but a regular file refused).
StreamFacts probe(const QString& path);
// First decodable video frame scaled to fit box, or a null image.
QImage posterFrame(int fd, const QString& name, const QSize& box = posterBox());
QImage posterFrame(const QString& path, const QSize& box = posterBox());

} // namespace MediaProbe

#endif
