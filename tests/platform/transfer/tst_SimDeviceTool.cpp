// The corvane-simdevice command line: help, refusals of bad arguments, and the device folder it makes.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

using namespace SimFixture;

// Runs the tool's commands through tool(), which gives an exit code and, when asked, the output
// text, then checks what is left on disk under one temporary root. initTestCase points the tool at
// that root and creates the device "dev", which the refusal test and commandsChangeTheFolder
// share. Qt Test runs the slots in declaration order, so the refusals see "dev" untouched before
// commandsChangeTheFolder plugs, alters and finally deletes it. The preset and link tests make
// devices of their own, named from a shared counter. A slot with a matching _data slot runs once
// per row.
class tst_SimDeviceTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void helpForEveryCommand_data();
    void helpForEveryCommand();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
    void presetsDescribeTheirDevice_data();
    void presetsDescribeTheirDevice();
    void commandsChangeTheFolder();
    void tooLongRootIsRefused();
    void linksAreNeverFollowed_data();
    void linksAreNeverFollowed();

private:
    // Device folders are direct children of this root. It goes away with its contents when the
    // test object is destroyed.
    QTemporaryDir m_root;
    // Raised before each use and never reset, so device names stay unique in the shared root. In a
    // full run the twelve preset rows take preset1 to preset12 and the link rows go on from lnk13.
    int m_serial = 0;
};

void tst_SimDeviceTool::initTestCase()
{
    // Must be set before the first tool() call, or "dev" would not land in m_root.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root.path().toUtf8());
    // Names a folder that does not exist yet. commandsChangeTheFolder has the tool create and
    // remove it.
    qputenv("CORVANE_ITUNES_DIR", (m_root.path() + QStringLiteral("/itunes")).toUtf8());
    // The preset matters later: commandsChangeTheFolder expects this device's type text and model
    // code 41. If creation fails here, Qt Test runs none of the tests.
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("dev"), QStringLiteral("--preset"),
                   QStringLiteral("touch")}),
             0);
}

void tst_SimDeviceTool::helpForEveryCommand_data()
{
    QTest::addColumn<QString>("command");
    // The word is both the row's name and its data, so a new command needs one more entry here.
    for (const char* c : {"list", "create", "populate", "add", "plug", "unplug", "lock", "unlock", "trust", "untrust",
                          "damage", "itunes", "delete", "set"})
        QTest::addRow("%s", c) << QString::fromLatin1(c);
}

void tst_SimDeviceTool::helpForEveryCommand()
{
    QFETCH(QString, command);
    QString out;
    // No device name is given, so --help has to be handled before a command checks its other
    // arguments.
    QCOMPARE(tool({command, QStringLiteral("--help")}, &out), 0);
    // The usage text must come first and name the command itself: for "add" the output starts with
    // "Usage: corvane-simdevice add".
    QVERIFY2(out.startsWith(QStringLiteral("Usage: corvane-simdevice ") + command), qPrintable(out));
}

void tst_SimDeviceTool::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    // Code 2 is expected where the arguments, or a name in them, cannot be used. The message
    // column holds a fragment that is searched for anywhere in the output.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
    QTest::addRow("no name") << QStringList{"create", "--preset", "iphone"} << 2 << "a device name is needed";
    // Joined to the root, this name would lead to a sibling of the root. The test looks for
    // exactly that path afterwards.
    QTest::addRow("name with a path") << QStringList{"create", "../escape", "--preset", "iphone"} << 2
                                      << "is not a device name";
    QTest::addRow("unknown preset") << QStringList{"create", "x", "--preset", "walkman"} << 2 << "unknown preset";
    QTest::addRow("no preset") << QStringList{"create", "x"} << 2 << "--preset is needed";
    QTest::addRow("preset without value") << QStringList{"create", "x", "--preset"} << 2 << "needs a value";
    QTest::addRow("bad capacity") << QStringList{"create", "x", "--preset", "nano", "--capacity-gb", "lots"} << 2
                                  << "--capacity-gb";
    // Qt's own number parsing accepts "nan" and "inf" as doubles, so a check that the text parses
    // is not enough to refuse this row and the next.
    QTest::addRow("capacity not a number")
            << QStringList{"create", "x", "--preset", "nano", "--capacity-gb", "nan"} << 2 << "--capacity-gb";
    QTest::addRow("capacity infinite") << QStringList{"create", "x", "--preset", "nano", "--capacity-gb", "inf"} << 2
                                       << "--capacity-gb";
    // The one row with code 1: the arguments are well formed, but initTestCase has already made
    // "dev".
    QTest::addRow("existing device") << QStringList{"create", "dev", "--preset", "nano"} << 1 << "already exists";
    QTest::addRow("missing device") << QStringList{"plug", "ghost"} << 2 << "there is no device";
    QTest::addRow("missing file") << QStringList{"add", "dev", "/no/such/file.mp3"} << 2 << "no such file";
    // The message must be about the kind. On a system without /etc/hostname the row therefore
    // passes only if the bad kind is still reported.
    QTest::addRow("unknown kind") << QStringList{"add", "dev", "--kind", "hologram", "/etc/hostname"} << 2
                                  << "unknown kind";
    QTest::addRow("damage without mode") << QStringList{"damage", "dev", "sqdb"} << 2 << "damage needs";
    QTest::addRow("damage unknown artifact")
            << QStringList{"damage", "dev", "brain", "corrupt"} << 2 << "unknown artifact";
    QTest::addRow("bad version") << QStringList{"itunes", "install", "--version", "new"} << 2 << "not a dotted version";
    // A value that is no number is answered with the expected form. The next row has a proper
    // number, so there the key itself is refused.
    QTest::addRow("bad setting") << QStringList{"set", "dev", "Colour=red"} << 2 << "KEY=NUMBER";
    QTest::addRow("unknown setting") << QStringList{"set", "dev", "Colour=1"} << 2 << "unknown key";
    QTest::addRow("too many tracks") << QStringList{"populate", "dev", "--tracks", "100000"} << 2 << "--tracks";
    // Without the extra word these would be valid commands on "dev". The refusal must come before
    // any effect: a "delete dev now" that went ahead would take away the device that later tests
    // use.
    for (const char* command : {"plug", "unplug", "lock", "unlock", "trust", "delete"})
        QTest::addRow("%s with an extra argument", command)
                << QStringList{command, "dev", "now"} << 2 << "unexpected argument \"now\"";
}

void tst_SimDeviceTool::badArgumentsAreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QString out;
    QCOMPARE(tool(args, &out), code);
    QVERIFY2(out.contains(message), qPrintable(out));
    // Several rows try to create "x". A refusal must not leave even a half-made folder behind.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("x"))));
    // cleanPath folds the ".." without looking at the disk: a root of /tmp/abc gives /tmp/escape.
    QVERIFY(!QFileInfo::exists(QDir::cleanPath(m_root.path() + QStringLiteral("/../escape"))));
    // A refused command leaves the device as it was.
    QVERIFY(QFileInfo::exists(m_root.filePath(QStringLiteral("dev/Device.ini"))));
    // Holds because nothing has plugged "dev" yet. The row "plug dev now" would leave this marker
    // if it acted before it refused.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("dev/CONNECTED"))));
}

void tst_SimDeviceTool::presetsDescribeTheirDevice_data()
{
    // model, colour, generation, device type, product type, capacity (KB), system, disk
    // format, largest video and the capabilities set, as each preset always made them.
    QTest::addColumn<QString>("preset");
    // Eight texts in the order of the keys array in presetsDescribeTheirDevice. They are compared
    // by position, so both lists must change together.
    QTest::addColumn<QStringList>("identity");
    QTest::addColumn<QString>("maxVideo");
    // Names must be in alphabetical order, because the test sorts what it finds before it
    // compares.
    QTest::addColumn<QStringList>("capabilities");
    const QStringList phoneSet{"Books",     "CallList", "Camera",    "Contacts", "Messages", "ReloadsAfterAlbumEdit",
                               "Ringtones", "Video",    "VoiceMemos"};
    // A tablet has the phone's capabilities without CallList, eight instead of nine. Removing an
    // entry keeps the order sorted.
    QStringList tabletSet = phoneSet;
    tabletSet.removeOne(QStringLiteral("CallList"));
    // The capacity is in units of 1024 bytes: 16 GB is 16 * 1024 * 1024 = 16777216. The empty last
    // text stands for no disk format.
    const QStringList phone{"26", "39", "IPHONE_4", "iPhone 4", "iPhone3,1", "16777216", "7.0.4", ""};
    const QStringList touch{"41", "36", "TOUCH_5", "iPod touch (5th generation)", "iPod5,1", "33554432", "7.0.4", ""};
    const QStringList pad{"34", "43", "IPAD_2", "iPad 2", "iPad2,1", "33554432", "7.0.4", ""};
    const QStringList classic{"28",           "35",        "CLASSIC_3",      "iPod classic",
                              "iPodClassic3", "167772160", "IPODOS_VERSION", "FAT32"};
    const QStringList nano{"29",        "18",       "NANO_6",         "iPod nano (6th generation)",
                           "iPodNano6", "16777216", "IPODOS_VERSION", "FAT32"};
    const QStringList shuffle{"22",           "27",      "SHUFFLE_4",      "iPod shuffle (4th generation)",
                              "iPodShuffle4", "2097152", "IPODOS_VERSION", "FAT32"};
    // Each device is listed under two preset names that must give the same result. "Pad" and
    // "IPOD-SHUFFLE" also show that capitals are accepted.
    QTest::addRow("iphone") << "iphone" << phone << "1920x1080" << phoneSet;
    QTest::addRow("phone") << "phone" << phone << "1920x1080" << phoneSet;
    QTest::addRow("touch") << "touch" << touch << "1920x1080" << tabletSet;
    QTest::addRow("ipod-touch") << "ipod-touch" << touch << "1920x1080" << tabletSet;
    QTest::addRow("ipad") << "ipad" << pad << "1920x1080" << tabletSet;
    QTest::addRow("pad") << "Pad" << pad << "1920x1080" << tabletSet;
    QTest::addRow("classic") << "classic" << classic << "640x480" << QStringList{"Books", "PhotoAlbums", "Video"};
    QTest::addRow("ipod-classic") << "ipod-classic" << classic << "640x480"
                                  << QStringList{"Books", "PhotoAlbums", "Video"};
    // An empty largest video goes with a set that lacks Video.
    QTest::addRow("nano") << "nano" << nano << "" << QStringList{"PhotoAlbums"};
    QTest::addRow("ipod-nano") << "ipod-nano" << nano << "" << QStringList{"PhotoAlbums"};
    QTest::addRow("shuffle") << "shuffle" << shuffle << "" << QStringList();
    QTest::addRow("IPOD-SHUFFLE") << "IPOD-SHUFFLE" << shuffle << "" << QStringList();
}

void tst_SimDeviceTool::presetsDescribeTheirDevice()
{
    QFETCH(QString, preset);
    QFETCH(QStringList, identity);
    QFETCH(QString, maxVideo);
    QFETCH(QStringList, capabilities);
    const QString name = QStringLiteral("preset%1").arg(++m_serial);
    QCOMPARE(tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}), 0);
    QSettings ini(m_root.path() + '/' + name + QStringLiteral("/Device.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value("Identity/Name").toString(), name);
    // Only the prefix is checked, as the rest of the serial number is not part of the preset.
    QVERIFY(ini.value("Identity/SerialNumber").toString().startsWith(QLatin1String("SIM")));
    const char* keys[] = {"ModelCode",   "ColorCode",  "Generation", "DeviceType",
                          "ProductType", "CapacityKB", "OSVersion",  "DiskFormat"};
    QStringList found;
    // A missing key reads as an empty text, which is what the phones expect for DiskFormat.
    // QSettings reads an unquoted "iPhone3,1" as a list of two, whose toString() is empty, so the
    // product type must be written quoted to match.
    for (const char* key : keys)
        found.append(ini.value(QStringLiteral("Identity/") + QLatin1String(key)).toString());
    QCOMPARE(found, identity);
    // Keys are now relative to this group, so childKeys() gives bare names such as "Video".
    ini.beginGroup(QStringLiteral("Capabilities"));
    QCOMPARE(ini.value("MaxVideo").toString(), maxVideo);
    QStringList set;
    for (const QString& key : ini.childKeys()) {
        // MaxVideo is a text, not a flag: "1920x1080" would count as true and slip into the set. A
        // capability stored as false counts the same as one that is not stored.
        if (key != QLatin1String("MaxVideo") && ini.value(key).toBool())
            set.append(key);
    }
    set.sort();
    QCOMPARE(set, capabilities);
}

// The steps build on each other and share one device, so their order matters.
void tst_SimDeviceTool::commandsChangeTheFolder()
{
    const QString folder = m_root.filePath(QStringLiteral("dev"));
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("dev")}), 0);
    // This marker file is what makes the device plugged. Unplugging must remove it again.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/CONNECTED")));
    QString out;
    QCOMPARE(tool({QStringLiteral("list")}, &out), 0);
    // Fields are separated by tabs. startsWith also asks that "dev" be listed first, although the
    // root holds the preset devices by now.
    QVERIFY2(out.startsWith(QStringLiteral("dev\tiPod touch (5th generation)\tplugged\t0 tracks")), qPrintable(out));
    QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("dev")}), 0);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/CONNECTED")));

    QCOMPARE(tool({QStringLiteral("lock"), QStringLiteral("dev")}), 0);
    // The option decides which value is stored: Trust must read "ios7" below.
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("dev"), QStringLiteral("--ios7")}), 0);
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("dev"), QStringLiteral("TransferKBps=64"),
                   QStringLiteral("FailOpen=1")}),
             0);
    {
        // The inner scope ends this reader before the next commands change the folder.
        QSettings ini(folder + QStringLiteral("/Device.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Behaviour/Passcode")).toString(), QStringLiteral("locked"));
        QCOMPARE(ini.value(QStringLiteral("Behaviour/Trust")).toString(), QStringLiteral("ios7"));
        QCOMPARE(ini.value(QStringLiteral("Behaviour/TransferKBps")).toInt(), 64);
        QCOMPARE(ini.value(QStringLiteral("Behaviour/FailOpen")).toBool(), true);
        // Lock, untrust and set wrote to the same file. The model code from creation shows that
        // they kept the other section.
        QCOMPARE(ini.value(QStringLiteral("Identity/ModelCode")).toInt(), 41);
    }
    QCOMPARE(tool({QStringLiteral("damage"), QStringLiteral("dev"), QStringLiteral("sqdb"), QStringLiteral("corrupt")}),
             0);
    // Corrupting leaves the device listed, with the damage reported in its line.
    QCOMPARE(tool({QStringLiteral("list")}, &out), 0);
    QVERIFY2(out.contains(QStringLiteral("database damaged")), qPrintable(out));
    // The mode "missing" deletes the store's file instead of altering it.
    QCOMPARE(tool({QStringLiteral("damage"), QStringLiteral("dev"), QStringLiteral("itdb"), QStringLiteral("missing")}),
             0);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Databases/iTunesDB.json")));

    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    // No version was given, so this is the default one. trimmed() lets the file end in a line
    // break.
    QCOMPARE(readAll(m_root.filePath(QStringLiteral("itunes/version.txt"))).trimmed(), QByteArray("12.1.2"));
    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    // Removing must take the whole folder, not just version.txt.
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("itunes"))));

    // Comes last because the steps above need "dev". The tests that follow do not use it.
    QCOMPARE(tool({QStringLiteral("delete"), QStringLiteral("dev")}), 0);
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_SimDeviceTool::tooLongRootIsRefused()
{
    // Device paths are read into 256-character buffers: a root that leaves no room is refused.
    const QString deep = m_root.path() + QLatin1Char('/') + QString(200, QLatin1Char('d'));
    // Two slashes, 200 letters and the 16 of "long-device-name" take 218 of the 256 characters,
    // before the temporary path and the files inside are counted. The folder must exist, so that
    // its length is the reason for the refusal.
    QVERIFY(QDir().mkpath(deep));
    const QByteArray saved = qgetenv("CORVANE_SIMDEVICE_ROOT");
    qputenv("CORVANE_SIMDEVICE_ROOT", deep.toUtf8());
    QString out;
    const int code = tool({QStringLiteral("create"), QStringLiteral("long-device-name"), QStringLiteral("--preset"),
                           QStringLiteral("nano")},
                          &out);
    // Restored before the checks: a failing QCOMPARE returns at once and would leave the later
    // tests with the long root.
    qputenv("CORVANE_SIMDEVICE_ROOT", saved);
    QCOMPARE(code, 1);
    QVERIFY2(out.contains(QStringLiteral("too long")), qPrintable(out));
    // The length must be checked before anything is made, so no part of a device folder may
    // remain.
    QVERIFY(QDir(deep).isEmpty());
}

void tst_SimDeviceTool::linksAreNeverFollowed_data()
{
    QTest::addColumn<QString>("linked"); // "device" or the store linked out
    // "@" stands for the device name, which is not known until the row runs.
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("code");
    QTest::addRow("delete a linked device folder") << QStringLiteral("device") << QStringList{"delete", "@"} << 2;
    QTest::addRow("damage through a linked device folder")
            << QStringLiteral("device") << QStringList{"damage", "@", "sqdb", "corrupt"} << 2;
    QTest::addRow("remove through a linked device folder")
            << QStringLiteral("device") << QStringList{"damage", "@", "itdb", "missing"} << 2;
    // Here the device folder is genuine and one store inside it is the link. The command gets as
    // far as the store and fails with 1, where a linked folder gives 2.
    QTest::addRow("damage a linked store")
            << QStringLiteral("Databases/Library.sqlite") << QStringList{"damage", "@", "sqdb", "corrupt"} << 1;
    // The link itself is replaced by the device's own marker.
    QTest::addRow("plug with a linked marker") << QStringLiteral("CONNECTED") << QStringList{"plug", "@"} << 0;
    // Changing trust would write to Device.ini. A link in its place is refused with 2, just like a
    // linked device folder.
    QTest::addRow("trust through a linked identity") << QStringLiteral("Device.ini") << QStringList{"trust", "@"} << 2;
}

void tst_SimDeviceTool::linksAreNeverFollowed()
{
    // A device folder, or one of its files, that is a link to something outside the root:
    // no command changes what the link points to.
    QFETCH(QString, linked);
    QFETCH(QStringList, command);
    QFETCH(int, code);
    const QString name = QStringLiteral("lnk%1").arg(++m_serial);
    // Lies apart from m_root and is new for each row, so the snapshots hold this row's files
    // alone.
    QTemporaryDir outside;
    QCOMPARE(tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("nano")}), 0);
    const QString folder = m_root.filePath(name);
    QString target;
    if (linked == QLatin1String("device")) {
        target = outside.filePath(name);
        // A folder cannot be renamed across file systems. Both temporary folders are made in the
        // same default place, so the move works.
        QVERIFY(QDir().rename(folder, target));
        QVERIFY(QFile::link(target, folder));
    } else {
        target = outside.filePath(QFileInfo(linked).fileName());
        // An existing file is moved out with its contents. A new device has no CONNECTED marker,
        // so for that row an empty file is made as the target.
        if (QFileInfo::exists(folder + QLatin1Char('/') + linked))
            QVERIFY(QFile::rename(folder + QLatin1Char('/') + linked, target));
        else
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, folder + QLatin1Char('/') + linked));
    }
    QMap<QString, QByteArray> before;
    // Hidden files and subfolders are included, so a linked device folder is recorded in full.
    QDirIterator it(outside.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        before.insert(file, readAll(file));
    }
    // Two empty maps would be equal and prove nothing.
    QVERIFY(!before.isEmpty());

    QString out;
    // replaceInStrings changes the list in place: {"plug", "@"} becomes {"plug", "lnk17"} in a
    // full run.
    QVERIFY2(tool(command.replaceInStrings(QStringLiteral("@"), name), &out) == code, qPrintable(out));
    QMap<QString, QByteArray> after;
    QDirIterator again(outside.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (again.hasNext()) {
        const QString file = again.next();
        after.insert(file, readAll(file));
    }
    // Compares paths as well as bytes, so a deleted, added or altered file shows up. This also
    // holds for the plug row, where the command succeeds.
    QCOMPARE(after, before);
}

// Uses a QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_SimDeviceTool)
#include "tst_SimDeviceTool.moc"
