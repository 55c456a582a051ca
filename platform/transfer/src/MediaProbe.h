#ifndef TRANSFER_MEDIAPROBE_H
#define TRANSFER_MEDIAPROBE_H

#include <QImage>
#include <QSize>
#include <QString>

#include <avprobe/AvProbe.h>

// libavformat reads the file through a descriptor the caller opened and checked (a
// regular file), never by path; name only helps it guess the format. Frames larger than
// kMaxFramePixels are not decoded at all.
namespace MediaProbe {

constexpr qint64 kMaxFramePixels = AvProbe::kMaxFramePixels;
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
