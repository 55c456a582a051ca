#include "device/utils/SharedUtils.h"

#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <cwchar>

class tst_SharedUtils : public QObject
{
    Q_OBJECT

private slots:
    void defaultArtwork_data();
    void defaultArtwork();
    void artworkFromPixels_data();
    void artworkFromPixels();
    void artworkRefused_data();
    void artworkRefused();
    void safeFileName_data();
    void safeFileName();
    void appendPathPart_data();
    void appendPathPart();
    void uniqueFilePath_data();
    void uniqueFilePath();
    void formatGigabytes_data();
    void formatGigabytes();
    void lowDiskSpace_data();
    void lowDiskSpace();
    void freeDiskSpace_data();
    void freeDiskSpace();
    void devicePictureName_data();
    void devicePictureName();
    void profileId_data();
    void profileId();
    void taskListOwnsItsStrings();
    void objectNodesKeepOrder();
    void toWCharDup_data();
    void toWCharDup();
    void collectFilesRecursively();
    void collectFilesSurvivesLinkLoops();
    void collectFilesWalksALinkChainOnce();
    void collectFilesListsAFileOnce_data();
    void collectFilesListsAFileOnce();
    void copyDirectory_data();
    void copyDirectory();
    void copyDirectoryRefusesItsOwnInside();
    void removePathRecursivelyNeverFollowsLinks();

private:
    static void writeFile(const QString& path, const QByteArray& content);
    static QByteArray readFile(const QString& path);
};

void tst_SharedUtils::writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray tst_SharedUtils::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SharedUtils::defaultArtwork_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    const QList<QPair<int, QString>> rows{{1, QStringLiteral("audio_back")},    {11, QStringLiteral("audio_back")},
                                          {2, QStringLiteral("movie_back")},    {0, QStringLiteral("movie_back")},
                                          {13, QStringLiteral("movie_back")},   {-3, QStringLiteral("movie_back")},
                                          {3, QStringLiteral("ringtone_back")}, {4, QStringLiteral("itunsu_back")},
                                          {5, QStringLiteral("podcasts_back")}, {6, QStringLiteral("tvshow_back")},
                                          {7, QStringLiteral("record_back")},   {8, QStringLiteral("epub_book_back")},
                                          {9, QStringLiteral("pdf_book_back")}, {10, QStringLiteral("audio_book_back")},
                                          {12, QStringLiteral("picture_back")}};
    for (const auto& row : rows)
        QTest::addRow("kind %d", row.first) << row.first << row.second;
}

void tst_SharedUtils::defaultArtwork()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);
    QCOMPARE(defaultArtworkPath(QStringLiteral("/root"), TransferMediaKind(kind), 0),
             QStringLiteral("/root/device_ico/%1.png").arg(picture));
    QCOMPARE(defaultArtworkPath(QStringLiteral("/root"), TransferMediaKind(kind), 1),
             QStringLiteral("/root/device_ico/") + picture + QStringLiteral("169.png"));
    // Only 1 selects the wide form.
    QCOMPARE(defaultArtworkPath(QStringLiteral("/root"), TransferMediaKind(kind), 2),
             QStringLiteral("/root/device_ico/%1.png").arg(picture));

    // Without pixels there is always an image; a missing picture file gives a null one.
    QScopedPointer<QImage> image(createArtworkImage(TransferMediaKind(kind), nullptr, 0, 0, 0));
    QVERIFY(image);
    QVERIFY(image->isNull());
}

void tst_SharedUtils::artworkFromPixels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addRow("music, odd width") << 1 << 5 << 3 << 3;
    QTest::addRow("movie, width 4") << 2 << 4 << 2 << 3;
    QTest::addRow("music video, one column") << 11 << 1 << 4 << 3;
    QTest::addRow("epub, 32-bit") << 8 << 3 << 3 << 4;
}

void tst_SharedUtils::artworkFromPixels()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bytesPerPixel);
    QByteArray pixels(width * height * bytesPerPixel, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i * 7 + 1);

    QScopedPointer<QImage> image(createArtworkImage(
            TransferMediaKind(kind), reinterpret_cast<const unsigned char*>(pixels.constData()), width, height, 0));
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(width, height));
    QCOMPARE(image->format(), bytesPerPixel == 4 ? QImage::Format_RGB32 : QImage::Format_RGB888);
    // Every row keeps its own pixels, whatever the padding of the image's rows.
    for (int y = 0; y < height; ++y) {
        const QByteArray expected = pixels.mid(y * width * bytesPerPixel, width * bytesPerPixel);
        const QByteArray row(reinterpret_cast<const char*>(image->constScanLine(y)), width * bytesPerPixel);
        QCOMPARE(row, expected);
    }
}

void tst_SharedUtils::artworkRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("pdf has no artwork") << 9 << 2 << 2;
    QTest::addRow("picture kind") << 12 << 2 << 2;
    QTest::addRow("no kind") << 0 << 2 << 2;
    QTest::addRow("kind above 12") << 13 << 2 << 2;
    QTest::addRow("zero width") << 1 << 0 << 2;
    QTest::addRow("negative height") << 1 << 2 << -1;
    QTest::addRow("absurd size") << 1 << 1000000 << 1000000;
}

void tst_SharedUtils::artworkRefused()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    const unsigned char pixels[16] = {};
    QVERIFY(!createArtworkImage(TransferMediaKind(kind), pixels, width, height, 0));
}

void tst_SharedUtils::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::addRow("all nine reserved") << QStringLiteral("\\/:*?\"<>|") << QStringLiteral("_________");
    QTest::addRow("mixed, blanks kept") << QStringLiteral(" AC/DC: Back? ") << QStringLiteral(" AC_DC_ Back_ ");
    QTest::addRow("unicode kept") << QStringLiteral("Björk – Jóga") << QStringLiteral("Björk – Jóga");
    QTest::addRow("control characters") << QStringLiteral("a\nb\tc") + QChar(0) << QStringLiteral("a_b_c_");
    QTest::addRow("parent folder") << QStringLiteral("..") << QStringLiteral("__");
    QTest::addRow("this folder") << QStringLiteral(".") << QStringLiteral("_");
    QTest::addRow("dots inside kept") << QStringLiteral("a..b.mp3") << QStringLiteral("a..b.mp3");
    QTest::addRow("path climbing") << QStringLiteral("../../etc/passwd") << QStringLiteral(".._.._etc_passwd");
    QTest::addRow("long name keeps its suffix") << QString(300, QLatin1Char('a')) + QStringLiteral(".mp3")
                                                << QString(196, QLatin1Char('a')) + QStringLiteral(".mp3");
    QTest::addRow("long name without suffix") << QString(300, QLatin1Char('b')) << QString(200, QLatin1Char('b'));
    // Two bytes a letter in UTF-8: the cut never splits one.
    QTest::addRow("long accented name") << QString(150, QChar(0xE9)) << QString(100, QChar(0xE9));
    QTest::addRow("long name of emoji") << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(60)
                                        << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(50);
}

void tst_SharedUtils::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString safe = ::safeFileName(name);
    QCOMPARE(safe, expected);
    QVERIFY(safe.toUtf8().size() <= 255);
    // The result is one usable name inside a folder, never a way out of it.
    QTemporaryDir dir;
    QFile file(dir.filePath(safe));
    if (!safe.isEmpty()) {
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        QCOMPARE(QFileInfo(file).absolutePath(), QDir(dir.path()).absolutePath());
    }
}

void tst_SharedUtils::appendPathPart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    QTest::addRow("cleaned and trimmed") << QStringLiteral("a:b ") << QString() << QStringLiteral("/base/a_b");
    QTest::addRow("blanks, no fallback") << QStringLiteral("   ") << QString() << QStringLiteral("/base");
    QTest::addRow("blanks, fallback") << QStringLiteral("  ") << QStringLiteral("Unknown Artist")
                                      << QStringLiteral("/base/Unknown Artist");
    QTest::addRow("parent folder stays inside") << QStringLiteral("..") << QString() << QStringLiteral("/base/__");
    QTest::addRow("slashes stay one part")
            << QStringLiteral("x/../../y") << QString() << QStringLiteral("/base/x_.._.._y");
    // Padded dots (a genre ".. ", an artist " ..", an album name) are never a step.
    QTest::addRow("dots, blank after") << QStringLiteral(".. ") << QString() << QStringLiteral("/base/__");
    QTest::addRow("dots, blank before") << QStringLiteral(" ..") << QString() << QStringLiteral("/base/__");
    QTest::addRow("dot, blanks around") << QStringLiteral("  .  ") << QStringLiteral("Unknown")
                                        << QStringLiteral("/base/_");
    QTest::addRow("dots and blanks") << QStringLiteral(". . .") << QString() << QStringLiteral("/base/_ _ _");
    QTest::addRow("three dots") << QStringLiteral("...") << QString() << QStringLiteral("/base/___");
    QTest::addRow("dots in a name stay") << QStringLiteral(" ..a.. ") << QString() << QStringLiteral("/base/..a..");
}

void tst_SharedUtils::appendPathPart()
{
    QFETCH(QString, name);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    QString base = QStringLiteral("/base");
    QString& result = ::appendPathPart(base, name, fallback);
    QCOMPARE(&result, &base);
    QCOMPARE(base, expected);
}

void tst_SharedUtils::uniqueFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    QTest::addRow("free name") << QStringList() << QStringLiteral("x.vcf") << QStringLiteral("x.vcf");
    QTest::addRow("taken once") << QStringList{QStringLiteral("x.vcf")} << QStringLiteral("x.vcf")
                                << QStringLiteral("x_0.vcf");
    QTest::addRow("taken twice") << QStringList{QStringLiteral("x.vcf"), QStringLiteral("x_0.vcf")}
                                 << QStringLiteral("x.vcf") << QStringLiteral("x_1.vcf");
    QTest::addRow("no suffix") << QStringList{QStringLiteral("notes")} << QStringLiteral("notes")
                               << QStringLiteral("notes_0.");
    QTest::addRow("two suffixes") << QStringList{QStringLiteral("a.tar.gz")} << QStringLiteral("a.tar.gz")
                                  << QStringLiteral("a.tar_0.gz");
}

void tst_SharedUtils::uniqueFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString& name : existing)
        writeFile(dir.filePath(name), "x");
    QCOMPARE(::uniqueFilePath(dir.filePath(asked)), dir.filePath(expected));
}

void tst_SharedUtils::formatGigabytes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::addRow("zero") << 0.0 << QStringLiteral("0.01 GB");
    QTest::addRow("negative") << -5.0 << QStringLiteral("0.01 GB");
    QTest::addRow("tiny") << 10.0 << QStringLiteral("0.01 GB");
    QTest::addRow("one") << 1048576.0 << QStringLiteral("1.00 GB");
    QTest::addRow("two decimals") << 1048576.0 * 15.5 << QStringLiteral("15.50 GB");
}

void tst_SharedUtils::formatGigabytes()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::formatGigabytes(value), expected);
}

void tst_SharedUtils::lowDiskSpace_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("low");
    QTest::addRow("just below") << qint64(52428799) << true;
    QTest::addRow("threshold") << qint64(52428800) << false;
    QTest::addRow("negative") << qint64(-1) << true;
    QTest::addRow("zero") << qint64(0) << true;
}

void tst_SharedUtils::lowDiskSpace()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, low);
    QCOMPARE(isLowDiskSpace(bytes), low);
}

void tst_SharedUtils::freeDiskSpace_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("likeTheFolder");
    QTest::addRow("existing folder") << QString() << true;
    QTest::addRow("missing folder below it") << QStringLiteral("not/made/yet") << true;
    QTest::addRow("empty path") << QStringLiteral("<empty>") << false;
}

void tst_SharedUtils::freeDiskSpace()
{
    QFETCH(QString, relative);
    QFETCH(bool, likeTheFolder);
    QTemporaryDir dir;
    const QString path = relative == QLatin1String("<empty>") ? QString()
                         : relative.isEmpty()                 ? dir.path()
                                                              : dir.filePath(relative);
    const qint64 bytes = ::freeDiskSpace(path);
    if (!likeTheFolder) {
        QCOMPARE(bytes, qint64(0));
        return;
    }
    // Free space moves while the suite runs; the same volume is what matters.
    const qint64 expected = QStorageInfo(dir.path()).bytesAvailable();
    QVERIFY(bytes > 0);
    QVERIFY(qAbs(bytes - expected) < 64 * 1024 * 1024);
}

void tst_SharedUtils::devicePictureName_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("picture");
    QTest::addRow("first row") << 4 << 1 << QStringLiteral("undevice.png");
    QTest::addRow("nano 5 red") << 22 << 29 << QStringLiteral("nano red 5.png");
    QTest::addRow("shuffle 3 any silver") << 33 << 11 << QStringLiteral("shuffle silver 3.png");
    QTest::addRow("phone 4 second model") << 39 << 35 << QStringLiteral("iphone 4.png");
    QTest::addRow("touch 4 other colour") << 46 << 36 << QStringLiteral("itouch 4.png");
    QTest::addRow("mini 2, last real row") << 48 << 45 << QStringLiteral("iPad mini 2.png");
    QTest::addRow("colour not listed for model") << 38 << 26 << QStringLiteral("undevice.png");
    QTest::addRow("unknown pair") << 99 << 99 << QStringLiteral("undevice.png");
    QTest::addRow("zero pair") << 0 << 0 << QString();
}

void tst_SharedUtils::devicePictureName()
{
    QFETCH(int, color);
    QFETCH(int, model);
    QFETCH(QString, picture);
    QCOMPARE(::devicePictureName(color, model), picture);
}

void tst_SharedUtils::profileId_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("profile");
    const int rows[][2] = {{40, 40}, {27, 36}, {26, 14}, {32, 1},  {41, 1}, {42, 45}, {34, 25},
                           {37, 39}, {39, 49}, {46, 49}, {38, 46}, {0, 0},  {35, 0},  {-1, 0}};
    for (const auto& row : rows)
        QTest::addRow("model %d", row[0]) << row[0] << row[1];
}

void tst_SharedUtils::profileId()
{
    QFETCH(int, model);
    QFETCH(int, profile);
    QCOMPARE(profileIdForModel(model), profile);
    QCOMPARE(profileIdForDevice(nullptr), 0);
}

void tst_SharedUtils::taskListOwnsItsStrings()
{
    tasklist_st* head = nullptr;
    tasklist_st* first = appendTaskNode(&head);
    QVERIFY(first);
    QCOMPARE(head, first);
    QVERIFY(first->item);
    QCOMPARE(first->item->status, 0);
    QCOMPARE(first->type, 0);
    first->type = 1;
    first->item->name = ::toWCharDup(QStringLiteral("Song"));
    first->item->targetPath = strdup("/tmp/Song.mp3");

    tasklist_st* second = appendTaskNode(&head);
    tasklist_st* third = appendTaskNode(&head);
    QCOMPARE(head->next, second);
    QCOMPARE(second->next, third);
    QVERIFY(!third->next);
    // Every owned text of an item is released with it (the leak checker run of this
    // test shows nothing left behind).
    taskitem_st* item = third->item;
    item->name = ::toWCharDup(QStringLiteral("a"));
    item->targetPath = strdup("b");
    item->albumName = strdup("c");
    item->sourcePath = strdup("d");
    item->deleteAlbumName = strdup("e");
    item->cacheFilePath = ::toWCharDup(QStringLiteral("f"));
    item->destinationFolder = ::toWCharDup(QStringLiteral("g"));
    item->cacheTitle = ::toWCharDup(QStringLiteral("h"));
    item->cacheDisplayName = ::toWCharDup(QStringLiteral("i"));
    item->exportFilePath = strdup("j");
    item->importFilePath = strdup("k");
    item->nodeExportFilePath = strdup("l");
    item->contactSourcePath = strdup("m");
    std::free(second->item);
    second->item = nullptr; // a node without item is freed as well

    QCOMPARE(freeTaskList(head), 0);
    QCOMPARE(freeTaskList(nullptr), 0);
}

void tst_SharedUtils::objectNodesKeepOrder()
{
    int a = 0, b = 0;
    ObjectNode* head = nullptr;
    appendObjectNode(&head)->object = &a;
    appendObjectNode(&head)->object = &b;
    QCOMPARE(head->object, static_cast<void*>(&a));
    QCOMPARE(head->next->object, static_cast<void*>(&b));
    QVERIFY(!head->next->next);
    QCOMPARE(freeObjectNodes(head), nullptr);
}

void tst_SharedUtils::toWCharDup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << QString();
    QTest::addRow("latin") << QStringLiteral("Hello World");
    QTest::addRow("outside the basic plane") << QStringLiteral("note \U0001D11E clef");
}

void tst_SharedUtils::toWCharDup()
{
    QFETCH(QString, text);
    wchar_t* copy = ::toWCharDup(text);
    QVERIFY(copy);
    QCOMPARE(QString::fromWCharArray(copy), text);
    QCOMPARE(int(std::wcslen(copy)), int(text.toStdWString().size()));
    std::free(copy);
}

void tst_SharedUtils::collectFilesRecursively()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("b.mp3")), "b");
    writeFile(dir.filePath(QStringLiteral("a.mp3")), "a");
    writeFile(dir.filePath(QStringLiteral("c/d.mp3")), "d");
    writeFile(dir.filePath(QStringLiteral(".hidden.mp3")), "h");

    QStringList files{QStringLiteral("kept")};
    QVERIFY(::collectFilesRecursively(dir.path(), files));
    const QStringList expected{QStringLiteral("kept"), dir.filePath(QStringLiteral("a.mp3")),
                               dir.filePath(QStringLiteral("b.mp3")), dir.filePath(QStringLiteral("c/d.mp3"))};
    QCOMPARE(files, expected);

    QStringList none;
    QVERIFY(!::collectFilesRecursively(dir.filePath(QStringLiteral("missing")), none));
    QVERIFY(none.isEmpty());
}

void tst_SharedUtils::collectFilesSurvivesLinkLoops()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("music/a.mp3")), "a");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("music")), dir.filePath(QStringLiteral("music/loop"))));

    QStringList files;
    QVERIFY(::collectFilesRecursively(dir.filePath(QStringLiteral("music")), files));
    QCOMPARE(files, QStringList{dir.filePath(QStringLiteral("music/a.mp3"))});
}

void tst_SharedUtils::collectFilesWalksALinkChainOnce()
{
    // Sixteen levels, each holding a song and two links to the next level: followed route
    // by route, the walk would reach the last level 65,536 times.
    QTemporaryDir dir;
    const int levels = 16;
    for (int level = 0; level <= levels; ++level)
        writeFile(dir.filePath(QStringLiteral("level%1/song%1.mp3").arg(level)), "x");
    for (int level = 0; level < levels; ++level) {
        const QString next = dir.filePath(QStringLiteral("level%1").arg(level + 1));
        for (const char* name : {"a", "b"})
            QVERIFY(QFile::link(next, dir.filePath(QStringLiteral("level%1/%2").arg(level).arg(QLatin1String(name)))));
    }

    QStringList files;
    QVERIFY(::collectFilesRecursively(dir.filePath(QStringLiteral("level0")), files));
    // Each song once, by the first route to it: the "a" link of every level before it.
    QStringList expected;
    QString folder = dir.filePath(QStringLiteral("level0"));
    for (int level = 0; level <= levels; ++level) {
        expected.append(folder + QStringLiteral("/song%1.mp3").arg(level));
        folder += QStringLiteral("/a");
    }
    QCOMPARE(files, expected);
}

void tst_SharedUtils::collectFilesListsAFileOnce_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addRow("a linked folder beside its folder") << QStringLiteral("b-link") << QStringLiteral("a");
    QTest::addRow("a linked file beside its file") << QStringLiteral("a/z-link.mp3") << QStringLiteral("a/song.mp3");
    QTest::addRow("a linked folder inside its folder") << QStringLiteral("a/inner") << QStringLiteral("a");
}

void tst_SharedUtils::collectFilesListsAFileOnce()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a/song.mp3")), "x");
    QVERIFY(QFile::link(dir.filePath(target), dir.filePath(link)));

    QStringList files;
    QVERIFY(::collectFilesRecursively(dir.path(), files));
    QCOMPARE(files, QStringList{dir.filePath(QStringLiteral("a/song.mp3"))});
}

void tst_SharedUtils::copyDirectory_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QByteArray>("kept");
    QTest::addRow("keep existing") << false << QByteArray("old");
    QTest::addRow("overwrite") << true << QByteArray("new");
}

void tst_SharedUtils::copyDirectory()
{
    QFETCH(bool, overwrite);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(source + QStringLiteral("/same.txt"), "new");
    writeFile(source + QStringLiteral("/sub/deep.txt"), "deep");
    writeFile(target + QStringLiteral("/same.txt"), "old");

    QVERIFY(::copyDirectory(QDir(source), QDir(target), overwrite));
    QCOMPARE(readFile(target + QStringLiteral("/same.txt")), kept);
    QCOMPARE(readFile(target + QStringLiteral("/sub/deep.txt")), QByteArray("deep"));

    QVERIFY(!::copyDirectory(QDir(dir.filePath(QStringLiteral("missing"))), QDir(target), overwrite));
}

void tst_SharedUtils::copyDirectoryRefusesItsOwnInside()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("source/a.txt")), "a");
    QVERIFY(!::copyDirectory(QDir(dir.filePath(QStringLiteral("source"))),
                             QDir(dir.filePath(QStringLiteral("source/copy"))), false));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("source/copy"))));
}

void tst_SharedUtils::removePathRecursivelyNeverFollowsLinks()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    writeFile(outside + QStringLiteral("/precious.txt"), "keep me");
    const QString doomed = dir.filePath(QStringLiteral("backup"));
    writeFile(doomed + QStringLiteral("/sms.db"), "x");
    writeFile(doomed + QStringLiteral("/.hidden"), "x");
    writeFile(doomed + QStringLiteral("/sub/file"), "x");
    QVERIFY(QFile::link(outside, doomed + QStringLiteral("/sub/link")));
    QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"), doomed + QStringLiteral("/filelink")));

    removePathRecursively(QFileInfo(doomed));
    QVERIFY(!QFileInfo::exists(doomed));
    QCOMPARE(readFile(outside + QStringLiteral("/precious.txt")), QByteArray("keep me"));

    const QString single = dir.filePath(QStringLiteral("single.txt"));
    writeFile(single, "x");
    removePathRecursively(QFileInfo(single));
    QVERIFY(!QFileInfo::exists(single));
    removePathRecursively(QFileInfo(dir.filePath(QStringLiteral("never-there")))); // no effect, no crash
}

QTEST_GUILESS_MAIN(tst_SharedUtils)
#include "tst_SharedUtils.moc"
