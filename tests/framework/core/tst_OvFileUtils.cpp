/*
 * Checks the static helpers of OvFileUtils on temporary folders: path separators, the probe for
 * writable folders, drive letters as mask bits, disc detection by folder names, and the listing of
 * optical drives. The drive tests replace the block-device folder by one they fill themselves, so
 * results don't depend on the machine's hardware. That folder is state shared by the static calls,
 * so each of these tests sets it before its queries and sets it again at the end.
 */
#include "OvFileUtils.h"

#include "OvCoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class tst_OvFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void makeOSLikePath_data();
    void makeOSLikePath();
    void writableProbeTakesFreeNameAndLeavesNothing_data();
    void writableProbeTakesFreeNameAndLeavesNothing();
    void unwritableFolders_data();
    void unwritableFolders();
    void deviceIdFromChar_data();
    void deviceIdFromChar();
    void discFolders_data();
    void discFolders();
    void opticalDrivesFromBlockDevices();
    void opticalDriveQueriesWithoutDrives();
    void volumeNameOnlyForUdfRoots();

private:
    // Creates the file or replaces its content. It is flushed and closed when the QFile goes out
    // of scope, so the function under test sees the complete file.
    static void touch(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

void tst_OvFileUtils::makeOSLikePath_data()
{
    QTest::addColumn<QString>("path");
    // Linux paths keep their separators: a backslash would break every later use.
    QTest::addRow("absolute") << QStringLiteral("/home/a/b");
    QTest::addRow("relative") << QStringLiteral("c/d.mp3");
    QTest::addRow("no separator") << QStringLiteral("Song_0.mp3");
    QTest::addRow("empty") << QString();
}

void tst_OvFileUtils::makeOSLikePath()
{
    QFETCH(QString, path);
    QCOMPARE(OvFileUtils::makeOSLikePath(path), path);
}

void tst_OvFileUtils::writableProbeTakesFreeNameAndLeavesNothing_data()
{
    // The names already present are the ones the probe would try: 1.temp first, then 1(0).temp.
    // With both taken it has to go on to a further name.
    QTest::addColumn<QStringList>("existing");
    QTest::addRow("empty folder") << QStringList();
    QTest::addRow("1.temp taken") << QStringList{QStringLiteral("1.temp")};
    QTest::addRow("1.temp and 1(0).temp taken") << QStringList{QStringLiteral("1.temp"), QStringLiteral("1(0).temp")};
}

void tst_OvFileUtils::writableProbeTakesFreeNameAndLeavesNothing()
{
    QFETCH(QStringList, existing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each file holds its own name, so the check further down notices if the probe overwrote or
    // swapped one.
    for (const QString& name : existing)
        touch(dir.filePath(name), "keep " + name.toUtf8());

    QVERIFY(OvFileUtils::isFolderPathWritable(dir.path()));

    // Exactly the files that were there, each with its own content.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), [&] {
        QStringList sorted = existing;
        // The folder is listed by name, where 1(0).temp comes before 1.temp because the bracket
        // sorts ahead of the dot. The row gives them the other way round.
        sorted.sort();
        return sorted;
    }());
    for (const QString& name : existing) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "keep " + name.toUtf8());
    }
}

void tst_OvFileUtils::unwritableFolders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("missing folder") << QStringLiteral("missing");
    QTest::addRow("a file, not a folder") << QStringLiteral("file");
    QTest::addRow("empty path") << QStringLiteral("empty");
    QTest::addRow("read-only folder") << QStringLiteral("readonly");
}

void tst_OvFileUtils::unwritableFolders()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stays empty for the "empty path" row, which has no branch below.
    QString folder;
    if (kind == QLatin1String("missing")) {
        // Neither "not" nor "there" exists, so the probe can't create its file without making
        // folders first.
        folder = dir.filePath(QStringLiteral("not/there"));
    } else if (kind == QLatin1String("file")) {
        folder = dir.filePath(QStringLiteral("plain"));
        touch(folder, "x");
    } else if (kind == QLatin1String("readonly")) {
        // The super-user may write in spite of the permission bits, so the folder would rightly
        // count as writable and the row would fail.
        if (::geteuid() == 0)
            QSKIP("permission bits do not bind the super-user");
        folder = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        // Reading and entering stay allowed and only writing is taken away, so the answer must
        // come from the missing write permission.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QVERIFY(!OvFileUtils::isFolderPathWritable(folder));
    if (kind == QLatin1String("readonly")) {
        // A refused probe must leave nothing behind either. The folder can still be read, so this
        // check works before the permissions are restored.
        QVERIFY(QDir(folder).isEmpty());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void tst_OvFileUtils::deviceIdFromChar_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<uint>("bit");
    // The bit is 1 shifted by the letter's distance from A, regardless of case: D is three places
    // on and gives 8, Z is 25 places on. Anything but a letter gives 0, which matches no drive.
    QTest::addRow("A") << QChar(u'A') << 1u;
    QTest::addRow("a") << QChar(u'a') << 1u;
    QTest::addRow("D") << QChar(u'D') << 8u;
    QTest::addRow("e") << QChar(u'e') << 16u;
    QTest::addRow("E") << QChar(u'E') << 16u;
    QTest::addRow("Z") << QChar(u'Z') << (1u << 25);
    QTest::addRow("not a letter") << QChar(u'1') << 0u;
}

void tst_OvFileUtils::deviceIdFromChar()
{
    QFETCH(QChar, letter);
    QFETCH(uint, bit);
    QCOMPARE(OvFileUtils::getDeviceIDFromChar(letter), bit);
}

void tst_OvFileUtils::discFolders_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("dvd");
    QTest::addColumn<bool>("bd");
    QTest::addRow("empty root") << QStringList() << QStringList() << false << false;
    QTest::addRow("DVD") << QStringList{QStringLiteral("VIDEO_TS"), QStringLiteral("AUDIO_TS")} << QStringList() << true
                         << false;
    // The name has to match in case: on a case-sensitive file system this folder isn't taken for a
    // DVD.
    QTest::addRow("lower-case video_ts") << QStringList{QStringLiteral("video_ts")} << QStringList() << false << false;
    QTest::addRow("Blu-ray") << QStringList{QStringLiteral("BDMV"), QStringLiteral("CERTIFICATE")} << QStringList()
                             << false << true;
    QTest::addRow("both") << QStringList{QStringLiteral("VIDEO_TS"), QStringLiteral("BDMV")} << QStringList() << true
                          << true;
    // Only the existence of the name is looked at, so a plain file called BDMV is enough.
    QTest::addRow("entries as files count") << QStringList() << QStringList{QStringLiteral("BDMV")} << false << true;
    QTest::addRow("only below the top level")
            << QStringList{QStringLiteral("disc/VIDEO_TS")} << QStringList() << false << false;
}

void tst_OvFileUtils::discFolders()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(bool, dvd);
    QFETCH(bool, bd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // mkpath also creates parents, which the row with disc/VIDEO_TS needs. Only the top level is
    // searched, so that row must find nothing.
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(dir.filePath(folder)));
    for (const QString& file : files)
        touch(dir.filePath(file), "x");
    QCOMPARE(OvFileUtils::isDVDDiscInDriver(dir.path()), dvd);
    QCOMPARE(OvFileUtils::isBDDiscInDriver(dir.path()), bd);
}

void tst_OvFileUtils::opticalDrivesFromBlockDevices()
{
    // A block-device listing as the system gives it; none of these discs is mounted.
    QTemporaryDir blocks;
    QVERIFY(blocks.isValid());
    // Made out of order and mixed with names to be skipped: disks, a partition, a loop device, and
    // srx, which has the right prefix but no number.
    for (const char* name : {"sda", "sda1", "sr10", "loop0", "sr1", "sr0", "srx"})
        QVERIFY(QDir().mkdir(blocks.filePath(QLatin1String(name))));
    // Applies to the static calls that follow, not just to this test, so it mustn't still point
    // here once the temporary folder is deleted.
    OvFileUtils::setBlockDeviceDir(blocks.path());

    // Starts with an entry in it, to show that the list is replaced and not added to.
    QStringList drives{QStringLiteral("left over")};
    QVERIFY(OvFileUtils::getCDDrivers(drives));
    // Device-number order, so each drive keeps its mask bit.
    QCOMPARE(drives,
             (QStringList{QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1"), QStringLiteral("/dev/sr10")}));

    QCOMPARE(OvFileUtils::getDeviceIDFromDrive(QStringLiteral("/dev/sr0")), 1u);
    // The bit follows the place in the sorted list and not the device number: sr10 comes third, so
    // it gets 1 shifted by 2, which is 4.
    QCOMPARE(OvFileUtils::getDeviceIDFromDrive(QStringLiteral("/dev/sr10")), 4u);
    QCOMPARE(OvFileUtils::getDeviceIDFromDrive(QStringLiteral("/dev/sda")), 0u);

    QVERIFY(OvFileUtils::isCDDriver(QStringLiteral("/dev/sr1")));
    // The prefix alone is no drive, and sr11 looks right but isn't in the listing, so a match on
    // the form of the name isn't enough.
    QVERIFY(!OvFileUtils::isCDDriver(QStringLiteral("/dev/sr")));
    QVERIFY(!OvFileUtils::isCDDriver(QStringLiteral("/dev/sr11")));
    QVERIFY(!OvFileUtils::isCDDriver(QString()));

    OvFileUtils::setBlockDeviceDir(blocks.filePath(QStringLiteral("gone")));
    // A folder that can't be read is a failure, and the three drives found earlier must not remain
    // in the list.
    QVERIFY(!OvFileUtils::getCDDrivers(drives));
    QVERIFY(drives.isEmpty());
    QVERIFY(!OvFileUtils::isCDDriver(QStringLiteral("/dev/sr1")));

    OvFileUtils::setBlockDeviceDir(QString());
}

void tst_OvFileUtils::opticalDriveQueriesWithoutDrives()
{
    QTemporaryDir blocks;
    QVERIFY(blocks.isValid());
    // There is one block device but no optical one, so the listing can be read and yields nothing.
    // That is success with an empty list, unlike the missing folder in the test above.
    QVERIFY(QDir().mkdir(blocks.filePath(QStringLiteral("vda"))));
    OvFileUtils::setBlockDeviceDir(blocks.path());

    QStringList drives;
    QVERIFY(OvFileUtils::getCDDrivers(drives)); // no drive is no failure
    QVERIFY(drives.isEmpty());
    QVERIFY(!OvFileUtils::isCDDriver(QStringLiteral("/")));
    QCOMPARE(OvFileUtils::getDeviceIDFromDrive(QStringLiteral("/")), 0u);

    OvFileUtils::setBlockDeviceDir(QString());
}

void tst_OvFileUtils::volumeNameOnlyForUdfRoots()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Not a volume root, and not a UDF file system.
    QCOMPARE(OvFileUtils::getCDVolumeName(dir.path()), QString());
    // The root is a real volume root, so here the type of the file system is what rules out a
    // name.
    QCOMPARE(OvFileUtils::getCDVolumeName(QStringLiteral("/")), QString());
    QCOMPARE(OvFileUtils::getCDVolumeName(QString()), QString());
}

CORVANE_CORE_TEST_MAIN(tst_OvFileUtils)
#include "tst_OvFileUtils.moc"
