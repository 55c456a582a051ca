#pragma once

// Media files for tests, generated on the fly with ffmpeg's lavfi sources.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestMedia {

// Runs ffmpeg quietly, overwriting its output; true when it ran and succeeded.
inline bool ffmpeg(const QStringList& args)
{
    QProcess p;
    QStringList all = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                       QStringLiteral("-y")};
    all << args;
    p.start(QStringLiteral("ffmpeg"), all);
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

inline bool sine(const QString& path, int seconds = 2)
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
    if (path.endsWith(QLatin1String(".m4a")))
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-f") << QStringLiteral("ipod");
    args << path;
    return ffmpeg(args);
}

inline bool picture(const QString& path)
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc=size=200x120:rate=1"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                   path});
}

// A copy of an ffmpeg-made .m4a whose sound is marked protected: its sample entry
// renamed to the protected kind, as protected store files have it.
inline bool protectedCopy(const QString& source, const QString& target)
{
    QFile plain(source);
    if (!plain.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = plain.readAll();
    if (bytes.count("mp4a") != 1)
        return false;
    bytes.replace("mp4a", "drms");
    QFile marked(target);
    return marked.open(QIODevice::WriteOnly) && marked.write(bytes) == bytes.size();
}

} // namespace TestMedia
