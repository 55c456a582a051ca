#ifndef CORVANE_SIMDEVICE_MEDIAGENERATOR_H
#define CORVANE_SIMDEVICE_MEDIAGENERATOR_H

#include <QString>
#include <QStringList>

// Makes real media files with FFmpeg's generated sources (the "ffmpeg" program).
namespace MediaGenerator {

struct Tags
{
    QString title, artist, album, genre;
    int track = 0;
    int year = 0;
};

// kind: "mp3", "m4a", "m4r", "mp4", "mov", "jpg"
bool generate(const QString& kind, const QString& path, const Tags& tags, int seconds, int index, QString* error);
// A small valid PDF of one page.
bool writePdf(const QString& path, const QString& title);
// A small valid ePub (stored zip).
bool writeEpub(const QString& path, const QString& title);

} // namespace MediaGenerator

#endif
