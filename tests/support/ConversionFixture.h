#pragma once

// Shared helpers of the conversion tests: media made with ffmpeg's generators, ffprobe's
// view of a file, and the profile database the product ships.

#include "TestMedia.h"

#include <prandel/PrandelModel.h>

#include <QDir>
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
    if (!process.waitForFinished(-1))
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

// A PAL DVD folder made with dvdauthor: title 1 is 4 s with an English and a German
// sound track (AC-3) and two chapters, title 2 is 3 s with one track. Returns the folder
// that holds VIDEO_TS, empty when it could not be made.
inline QString dvdFolder(const QString& workFolder)
{
    const QString t1 = workFolder + QStringLiteral("/title1.mpg");
    const QString t2 = workFolder + QStringLiteral("/title2.mpg");
    const QString lavfi = QStringLiteral("lavfi");
    if (!ffmpeg({QStringLiteral("-f"),
                 lavfi,
                 QStringLiteral("-i"),
                 QStringLiteral("testsrc2=size=720x576:rate=25:duration=4"),
                 QStringLiteral("-f"),
                 lavfi,
                 QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=440:duration=4"),
                 QStringLiteral("-f"),
                 lavfi,
                 QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=880:duration=4"),
                 QStringLiteral("-map"),
                 QStringLiteral("0"),
                 QStringLiteral("-map"),
                 QStringLiteral("1"),
                 QStringLiteral("-map"),
                 QStringLiteral("2"),
                 QStringLiteral("-target"),
                 QStringLiteral("pal-dvd"),
                 t1})
        || !ffmpeg({QStringLiteral("-f"), lavfi, QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=720x576:rate=25:duration=3"), QStringLiteral("-f"), lavfi,
                    QStringLiteral("-i"), QStringLiteral("sine=frequency=660:duration=3"), QStringLiteral("-target"),
                    QStringLiteral("pal-dvd"), t2}))
        return {};
    const QString root = workFolder + QStringLiteral("/DVD");
    const QByteArray xml = "<dvdauthor dest=\"" + root.toUtf8()
                           + "\"><vmgm/><titleset><titles><audio lang=\"en\"/><audio lang=\"de\"/>"
                             "<pgc><vob file=\""
                           + t1.toUtf8()
                           + "\" chapters=\"0,0:02\"/></pgc>"
                             "<pgc><vob file=\""
                           + t2.toUtf8()
                           + "\"/></pgc>"
                             "</titles></titleset></dvdauthor>";
    const QString xmlPath = workFolder + QStringLiteral("/dvd.xml");
    if (!writeFile(xmlPath, xml))
        return {};
    QProcess author;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("PAL"));
    author.setProcessEnvironment(env);
    author.start(QStringLiteral("dvdauthor"), {QStringLiteral("-x"), xmlPath});
    if (!author.waitForFinished(-1) || author.exitCode() != 0)
        return {};
    return QFile::exists(root + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO")) ? root : QString();
}

// A Blu-ray folder of clips only (BDMV/STREAM, MPEG-2 transport streams with the 4-byte
// packet headers of a disc): 00001.m2ts of 3 s and 00002.m2ts of 2 s, H.264 and AC-3.
inline QString bluRayFolder(const QString& workFolder)
{
    const QString root = workFolder + QStringLiteral("/BD");
    const QString stream = root + QStringLiteral("/BDMV/STREAM");
    if (!QDir().mkpath(stream))
        return {};
    const double lengths[] = {3, 2};
    for (int i = 0; i < 2; ++i) {
        if (!ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=1280x720:rate=25:duration=%1").arg(lengths[i]), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:duration=%1").arg(lengths[i]), QStringLiteral("-c:v"),
                     QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                     QStringLiteral("-c:a"), QStringLiteral("ac3"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                     QStringLiteral("-mpegts_m2ts_mode"), QStringLiteral("1"),
                     stream + QStringLiteral("/0000%1.m2ts").arg(i + 1)}))
            return {};
    }
    return root;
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
