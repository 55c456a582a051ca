// corvane-bench-folderwalk [--levels N]
//
// A chain of N folders (default 16), each holding a song and two links to the next, as a
// drop or "Add Folder" meets it. Walked by the import's folder walk (each real folder
// once, links followed) beside the yardstick, a plain QDirIterator over the same real
// folders that follows no link. Goal: well under a second, within ten times the yardstick;
// every song listed once.

#include "device/utils/FolderWalk.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int levels = 16;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--levels")));
    if (at >= 0 && at + 1 < args.size())
        levels = args.at(at + 1).toInt();

    QTemporaryDir dir;
    for (int level = 0; level <= levels; ++level) {
        const QString folder = dir.filePath(QStringLiteral("level%1").arg(level));
        QDir().mkpath(folder);
        QFile song(folder + QStringLiteral("/song.mp3"));
        if (!song.open(QIODevice::WriteOnly) || song.write("x") != 1)
            return 1;
    }
    for (int level = 0; level < levels; ++level) {
        const QString next = dir.filePath(QStringLiteral("level%1").arg(level + 1));
        for (const char* name : {"a", "b"})
            QFile::link(next, dir.filePath(QStringLiteral("level%1/%2").arg(level).arg(QLatin1String(name))));
    }

    QElapsedTimer timer;
    timer.start();
    qsizetype plain = 0;
    QDirIterator it(dir.path(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++plain;
    }
    const double baseline = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    FolderWalk walk;
    walk.add(dir.filePath(QStringLiteral("level0")));
    const double walked = double(timer.nsecsElapsed()) / 1e6;

    std::printf("folder walk of a %d-level link chain: %.2f ms, %lld files (each song once: %s)\n", levels, walked,
                static_cast<long long>(walk.files().size()), walk.files().size() == levels + 1 ? "yes" : "NO");
    std::printf("baseline, plain walk of the real folders: %.2f ms, %lld files\n", baseline,
                static_cast<long long>(plain));
    std::printf("ratio: %.1f (goal: under 10, and well under 1,000 ms)\n", baseline > 0 ? walked / baseline : 0.0);
    return walk.files().size() == levels + 1 ? 0 : 1;
}
