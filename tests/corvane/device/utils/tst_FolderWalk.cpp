// The folder walk of an import: what it leaves out and why, files given beside folders,
// and a stop before it is through.
#include "device/utils/FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(FolderWalk::SkipReason)

namespace {

bool writeFile(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Makes the special entry a row names at path: "fifo", "socket", "dangling link" or
// "latin-1 name" (a song whose name is not UTF-8; path then names its folder).
bool makeEntry(const QString& kind, const QByteArray& path)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(path.constData(), 0600) == 0;
    if (kind == QLatin1String("dangling link"))
        return ::symlink("/no/such/file.mp3", path.constData()) == 0;
    if (kind == QLatin1String("latin-1 name")) {
        // Made by its bytes: Qt's own file names are always UTF-8.
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0600);
        return fd >= 0 && ::write(fd, "x", 1) == 1 && ::close(fd) == 0;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

class tst_FolderWalk : public QObject
{
    Q_OBJECT

private slots:
    void leftOutWithItsReason_data();
    void leftOutWithItsReason();
    void filesGivenBesideFolders();
    void stopEndsTheWalk();
};

void tst_FolderWalk::leftOutWithItsReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<FolderWalk::SkipReason>("reason");
    QTest::addRow("a pipe") << QStringLiteral("fifo") << QByteArray("pipe.mp3") << FolderWalk::SpecialFile;
    QTest::addRow("a socket") << QStringLiteral("socket") << QByteArray("s.mp3") << FolderWalk::SpecialFile;
    QTest::addRow("a dangling link") << QStringLiteral("dangling link") << QByteArray("gone.mp3")
                                     << FolderWalk::NotReachable;
    QTest::addRow("a name that is not UTF-8")
            << QStringLiteral("latin-1 name") << QByteArray("Caf\xe9.mp3") << FolderWalk::NameNotUtf8;
}

void tst_FolderWalk::leftOutWithItsReason()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    QFETCH(FolderWalk::SkipReason, reason);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    QVERIFY(writeFile(folder + "/song.mp3"));
    QVERIFY(makeEntry(kind, folder + '/' + name));

    FolderWalk walk;
    QVERIFY(walk.add(dir.path()));
    QCOMPARE(walk.files(), QStringList{dir.filePath(QStringLiteral("song.mp3"))});
    QCOMPARE(walk.skipped().size(), 1);
    QCOMPARE(walk.skipped().first().reason, reason);
    QCOMPARE(walk.skipped().first().path, QFile::decodeName(folder + '/' + name));
    QVERIFY(!walk.stopped());
}

void tst_FolderWalk::filesGivenBesideFolders()
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("album"))));
    QVERIFY(writeFile(root + "/album/one.mp3"));
    QVERIFY(writeFile(root + "/loose.mp3"));
    QVERIFY(::link((root + "/loose.mp3").constData(), (root + "/album/hard.mp3").constData()) == 0);
    QVERIFY(::mkfifo((root + "/pipe.mp3").constData(), 0600) == 0);

    FolderWalk walk;
    // The hard link names the same file as the loose one given first; the album given
    // twice (once with a trailing slash) is walked once.
    QVERIFY(walk.add(dir.filePath(QStringLiteral("loose.mp3"))));
    QVERIFY(walk.add(dir.filePath(QStringLiteral("album/"))));
    QVERIFY(walk.add(dir.filePath(QStringLiteral("album"))));
    QVERIFY(walk.add(dir.filePath(QStringLiteral("pipe.mp3"))));
    QVERIFY(!walk.add(dir.filePath(QStringLiteral("missing.mp3"))));
    QCOMPARE(walk.files(),
             (QStringList{dir.filePath(QStringLiteral("loose.mp3")), dir.filePath(QStringLiteral("album/one.mp3"))}));
    QCOMPARE(walk.skipped().size(), 1);
    QCOMPARE(walk.skipped().first().reason, FolderWalk::SpecialFile);
}

void tst_FolderWalk::stopEndsTheWalk()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
    QVERIFY(writeFile(QFile::encodeName(dir.filePath(QStringLiteral("a/b/song.mp3")))));
    std::atomic<bool> stop{false};
    FolderWalk walk(&stop);
    QStringList entered;
    walk.setFolderCallback([&](const QString& folder) {
        entered.append(folder);
        stop.store(true);
    });
    QVERIFY(walk.add(dir.path()));
    QVERIFY(walk.stopped());
    QCOMPARE(entered, QStringList{dir.path()});
    QVERIFY(walk.files().isEmpty());
}

QTEST_GUILESS_MAIN(tst_FolderWalk)
#include "tst_FolderWalk.moc"
