#ifndef TRANSFER_MEDIAPROBE_H
#define TRANSFER_MEDIAPROBE_H

#include <QImage>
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

namespace MediaProbe {

StreamFacts probe(const QString& path);
// First decodable video frame, or a null image.
QImage posterFrame(const QString& path);

} // namespace MediaProbe

#endif
