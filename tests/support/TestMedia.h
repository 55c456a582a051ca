#pragma once

// Media files for tests, generated on the fly with ffmpeg's lavfi sources.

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
    return p.waitForFinished(60000) && p.exitCode() == 0;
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

} // namespace TestMedia
