#pragma once

// Helpers shared by the fuzz targets: one application object and one scratch folder per
// process, files written from the input, and inputs made of several parts.

#include "TestUserFolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace FuzzSupport {

// A private home and temporary folder, then the application object (once).
inline QCoreApplication* application()
{
    static QCoreApplication* app = [] {
        TestUserFolders::isolate(QStringLiteral("corvane-fuzz"), QStringLiteral("output"));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "corvane-fuzz";
        static char* argv[] = {name, nullptr};
        return new QCoreApplication(argc, argv);
    }();
    return app;
}

inline QString scratch()
{
    static const QString folder = [] {
        application();
        const QString path = QDir::tempPath() + QStringLiteral("/scratch");
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The input cut at each separator line into at most count parts (missing ones empty), so
// the corpus files stay readable and mutations can move bytes between parts.
inline QList<QByteArray> parts(const uint8_t* data, size_t size, int count)
{
    static const QByteArray separator = QByteArrayLiteral("\n--corvane-part--\n");
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> out;
    qsizetype from = 0;
    while (out.size() < count - 1) {
        const qsizetype at = all.indexOf(separator, from);
        if (at < 0)
            break;
        out << all.mid(from, at - from);
        from = at + separator.size();
    }
    out << all.mid(from);
    while (out.size() < count)
        out << QByteArray();
    return out;
}

// Stops the run with a report when an invariant of the code under test does not hold.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        qFatal("fuzz invariant broken: %s", what);
    }
}

} // namespace FuzzSupport
