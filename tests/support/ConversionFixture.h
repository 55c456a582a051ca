#pragma once

// Shared helpers of the conversion tests: media made with ffmpeg's generators, ffprobe's
// view of a file, and the profile database the product ships.

#include "TestMedia.h"

#include <prandel/PrandelModel.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ConversionFixture {

using TestMedia::ffmpeg;

// A clip with a test picture and a tone; codecs and container follow the extension
// unless given.
inline bool clip(const QString& path, const QString& size, double seconds, const QStringList& codecs = {})
{
    QStringList args{
            QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds),
            QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
    args << codecs << QStringLiteral("-shortest") << path;
    return ffmpeg(args);
}

inline bool tone(const QString& path, double seconds)
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), path});
}

inline QByteArray readAllOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// ffprobe's description of a file: "format" and "streams".
inline QJsonObject probe(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
                   QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!process.waitForFinished(30000))
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The first stream of a kind ("video", "audio", "subtitle") in a probe.
inline QJsonObject stream(const QJsonObject& probed, const QString& kind)
{
    for (const QJsonValue& value : probed.value(QLatin1String("streams")).toArray()) {
        if (value.toObject().value(QLatin1String("codec_type")).toString() == kind)
            return value.toObject();
    }
    return {};
}

inline int streamCount(const QJsonObject& probed, const QString& kind)
{
    int count = 0;
    for (const QJsonValue& value : probed.value(QLatin1String("streams")).toArray())
        count += value.toObject().value(QLatin1String("codec_type")).toString() == kind ? 1 : 0;
    return count;
}

inline double duration(const QJsonObject& probed)
{
    return probed.value(QLatin1String("format")).toObject().value(QLatin1String("duration")).toString().toDouble();
}

inline QString shippedProfiles()
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/product/profile.data");
}

// The product's profile set (2: device video and audio; 1: ringtones).
inline bool loadShipped(PrandelModel* model, int set = 2)
{
    return model->loadProfileFromDB(shippedProfiles(), set, QString(), QString(), QString());
}

} // namespace ConversionFixture
