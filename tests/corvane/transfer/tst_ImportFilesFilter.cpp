// The import scan over real files on simulated devices, through the real device model:
// a folder tree with nested folders, a link that loops, unreadable and broken files, files
// of every filter kind and names in several scripts; what the "Scanning File(s)" window
// shows; a second scan adding to the first; cancelling; and the profile scan with its
// device record.
#include "DeviceModelFixture.h"
#include "DialogAnswers.h"
#include "PreferencesTestEnvironment.h"
#include "ReviewShots.h"
#include "SimDeviceFixture.h"
#include "TestMedia.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/IMFileInputFilter.h"
#include "device/utils/SharedUtils.h"
#include "transfer/AddFileProcessingDlg.h"
#include "transfer/ImportFilesFilter.h"
#include "transfer/ScanFilesThread.h"

#include <OvResourceMgr.h>

#include <transfer/IIPod.h>
#include <velloric/COOutput.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

using namespace DialogAnswers;

namespace {

using SimFixture::tool;

// ffmpeg with the lavfi input given, writing out.
bool ffmpeg(const QStringList& args, const QString& out) { return TestMedia::ffmpeg(args + QStringList{out}); }

// Input arguments only. Codec and format options are appended after them, because ffmpeg applies
// options to the next file named, which is then the output.
const QStringList sine{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:duration=1")};
// One second of test pattern at 10 frames a second, without sound.
const QStringList picture{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=160x120:rate=10:duration=1")};

// Makes the missing folders first, so callers can name a new one. A short write counts as failure,
// like a file that cannot be opened.
bool writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// What the scan window showed: each time its bar moved, the bar and the result line.
struct WindowRecord
{
    QString title;
    // values, maximums and results grow together, one entry for each move of the bar, so the same
    // index in all three belongs to the same file.
    QList<int> values;
    QList<int> maximums;
    QStringList results;
    bool processingLine = true;
};

// Watches the next scan window from the moment it is painted, before its worker starts.
void watchNextScanWindow(WindowRecord* record)
{
    // Scans block their caller, so this has to be called before the scan: the timer fires once the
    // scan runs an event loop with its window up. The record must outlive that scan. If no window
    // is found the record stays empty, and the caller's comparisons fail.
    QTimer::singleShot(0, qApp, [record] {
        AddFileProcessingDlg* dialog = shownWindow<AddFileProcessingDlg>();
        if (!dialog)
            return;
        record->title = dialog->window()->windowTitle();
        auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("loadProgress"));
        auto* result = dialog->findChild<QLabel*>(QStringLiteral("lblProcessResult"));
        auto* processing = dialog->findChild<QLabel*>(QStringLiteral("lblProcessFilePath"));
        // The labels are read at the moment the bar moves, so the window must have written a
        // file's result before it counts that file. With the dialog as context, the connection
        // ends with it.
        QObject::connect(bar, &QProgressBar::valueChanged, dialog, [=](int value) {
            // A picture of the window for a person to look at, when one is asked for.
            const QString shots = ReviewShots::folder();
            if (!shots.isEmpty() && value == 5)
                dialog->window()->grab().save(shots + QStringLiteral("/scan-window.png"));
            record->values << value;
            record->maximums << bar->maximum();
            // Cuts the prefix: "Result:Need Convert" is recorded as "Need Convert".
            record->results << result->text().mid(QStringLiteral("Result:").size());
            // One line without the prefix turns this false for the rest of the scan.
            record->processingLine = record->processingLine && processing->text().startsWith("Processing:");
        });
    });
}

} // namespace

// The tests share one file tree, one device model and two plugged devices, Phone and Shuffle. Qt
// runs the slots in the order declared, and that order counts: scanOfAFolderTree() compares the
// tree's whole content, and booksOnADeviceWithout() later adds a file to it.
class tst_ImportFilesFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void scanOfAFolderTree();
    void booksOnADeviceWithout_data();
    void booksOnADeviceWithout();
    void secondScanAddsToTheFirst();
    void emptyList();
    void cancelStopsAfterTheFileInHand();
    void workerStopsAfterTheResultInHand();
    void deviceGoneDuringTheScan();
    void profileScan_data();
    void profileScan();
    void profileScanWithoutAConversionList();
    void profileRecord_data();
    void profileRecord();
    void profileScanOverTheConversionList();

private:
    AppleDevice* device(const QString& name) const;
    bool plug(const QString& name, const QString& preset);
    bool unplug(const QString& name);
    // Native separators, because these paths are compared as plain strings with the ones a scan
    // gives back.
    QString file(const QString& relative) const { return QDir::toNativeSeparators(m_tree.filePath(relative)); }

    QTemporaryDir m_tree;
    DeviceModel* m_model = nullptr;
    QStringList m_plugged;
};

void tst_ImportFilesFilter::initTestCase()
{
    QVERIFY(PreferencesTestEnvironment::loadProduct());
    QVERIFY(m_tree.isValid());
    if (!ReviewShots::folder().isEmpty()) {
        // Pictures are taken in the product's own skin.
        OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
        if (OvResourceMgr::instance()->installSkins().contains(QStringLiteral("default")))
            OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    }
    // A product without the online device check, so no server is needed.
    ProductType = ProductTypes::Basic;
    // The product type is set by now, so it already holds when the first device arrives.
    m_model = DeviceModel::instance();
    QVERIFY(m_model->initDeviceEngine());
    QVERIFY(plug(QStringLiteral("Phone"), QStringLiteral("iphone")));
    QVERIFY(plug(QStringLiteral("Shuffle"), QStringLiteral("shuffle")));

    // The tree: every filter kind, nested folders, names in several scripts, broken files.
    const QStringList aac{QStringLiteral("-c:a"), QStringLiteral("aac")};
    // ffmpeg does not create folders, so those it writes to are made here. Books and Broken are
    // left to writeText(), which is why a text file is written into Broken before anything is
    // copied there.
    for (const char* folder : {"Music/日本語", "Music/Ελληνικά", "Video", "Tones", "Pictures"})
        QVERIFY(QDir().mkpath(file(QString::fromUtf8(folder))));
    QVERIFY(ffmpeg(sine, file("Music/song.mp3")));
    QVERIFY(ffmpeg(sine + aac, file("Music/日本語/歌.m4a")));
    QVERIFY(ffmpeg(sine, file("Music/Ελληνικά/песня.wav")));
    QVERIFY(ffmpeg(sine, file("Music/old.flac")));
    // H.264 in an mp4 is the case the phone takes as it is. The pixel format is given because the
    // test pattern is RGB and the encoder would otherwise choose one with full colour resolution.
    QVERIFY(ffmpeg(picture
                           + QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                         QStringLiteral("yuv420p")},
                   file("Video/clip.mp4")));
    // The same content under an upper-case ending, so a different answer could come from the name
    // alone.
    QVERIFY(QFile::copy(file("Video/clip.mp4"), file("Video/upper.M4V")));
    // The ending matches clip.mp4 but the codec does not: the scan has to look inside the file to
    // tell them apart.
    QVERIFY(ffmpeg(picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg2video")},
                   file("Video/other codec.mp4")));
    QVERIFY(ffmpeg(picture, file("Video/film.mkv")));
    // The container is named, since the ending m4r is not one that ffmpeg would derive it from.
    QVERIFY(ffmpeg(sine + aac + QStringList{QStringLiteral("-f"), QStringLiteral("ipod")}, file("Tones/ring.m4r")));
    // A single frame makes a still picture.
    QVERIFY(ffmpeg(picture + QStringList{QStringLiteral("-frames:v"), QStringLiteral("1")}, file("Pictures/φωτο.jpg")));
    QVERIFY(writeText(file("Books/book.pdf"), "%PDF-1.4\n%%EOF\n"));
    QVERIFY(writeText(file("Books/Книга.epub"), "PK\x03\x04"));
    QVERIFY(writeText(file("notes.txt"), "not a media file"));
    QVERIFY(writeText(file("Broken/fake.mp3"), "this is no sound"));
    QVERIFY(QFile::copy(file("Music/song.mp3"), file("Broken/locked.mp3")));
    // No permission for anyone. A test run as root can read the file all the same, which the
    // expected results allow for.
    QVERIFY(QFile::setPermissions(file("Broken/locked.mp3"), QFileDevice::Permissions()));
    // The first argument is the target, which is never created.
    QVERIFY(QFile::link(file("Broken/missing target.mp3"), file("Broken/dangling.mp3")));
    // This link leads back to the root of the tree, so a search that followed it would go round
    // and find the same files again.
    QVERIFY(QFile::link(m_tree.path(), file("Music/loop")));
    QVERIFY(writeText(file("Broken/vanishes.mp3"), "soon gone"));
}

void tst_ImportFilesFilter::cleanupTestCase()
{
    // Devices go while the model still exists; the singleton is destroyed last.
    for (const QString& name : std::as_const(m_plugged))
        tool({QStringLiteral("unplug"), name});
    DeviceModel::destroyInstance();
}

AppleDevice* tst_ImportFilesFilter::device(const QString& name) const { return DeviceModelFixture::deviceNamed(name); }

bool tst_ImportFilesFilter::plug(const QString& name, const QString& preset)
{
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0
        || tool({QStringLiteral("plug"), name}) != 0)
        return false;
    // Noted before the wait, so that a device the model never reports is still unplugged at the
    // end.
    m_plugged << name;
    return DeviceModelFixture::waitForDevice(name) != nullptr;
}

bool tst_ImportFilesFilter::unplug(const QString& name)
{
    if (tool({QStringLiteral("unplug"), name}) != 0)
        return false;
    // Taken off the list, so that the final cleanup does not unplug it a second time.
    m_plugged.removeAll(name);
    return DeviceModelFixture::waitUntilGone(name);
}

void tst_ImportFilesFilter::scanOfAFolderTree()
{
    AppleDevice* phone = device(QStringLiteral("Phone"));
    QVERIFY(phone);
    // The files as the add-folder command finds them: nested, the loop not followed, the
    // dangling link and the text file left out by the filter.
    QStringList found;
    // Listing and filtering are two steps here: the first knows nothing of endings, the second
    // uses the device's model code to choose them.
    QVERIFY(collectFilesRecursively(m_tree.path(), found));
    const QStringList files = IMFileInputFilter().filterSupportedFiles(found, phone->iPod()->modelCode());
    QVERIFY(!files.contains(file("notes.txt")));
    QVERIFY(!files.contains(file("Broken/dangling.mp3")));
    // Exactly one: a second would mean that the loop was followed.
    QCOMPARE(files.count(file("Music/song.mp3")), 1);
    QVERIFY(QFile::remove(file("Broken/vanishes.mp3"))); // gone between listing and scan
    // An empty path goes in front, to be answered like a file that is missing, without stopping
    // the scan.
    const QStringList scanned = QStringList{QString()} + files;

    // Asked of the system rather than assumed, because permissions do not bind root. The expected
    // result for the locked file follows from it.
    const bool lockedReadable = QFileInfo(file("Broken/locked.mp3")).isReadable();
    const QMap<QString, QString> expected{
            {QString(), QStringLiteral("File Not Exist")},
            {file("Music/song.mp3"), QStringLiteral("Just Transfer")},
            {file("Music/日本語/歌.m4a"), QStringLiteral("Just Transfer")},
            {file("Music/Ελληνικά/песня.wav"), QStringLiteral("Just Transfer")},
            {file("Music/old.flac"), QStringLiteral("Need Convert")},
            {file("Video/clip.mp4"), QStringLiteral("Just Transfer")},
            {file("Video/upper.M4V"), QStringLiteral("Just Transfer")},
            {file("Video/other codec.mp4"), QStringLiteral("Need Convert")},
            {file("Video/film.mkv"), QStringLiteral("Need Convert")},
            {file("Tones/ring.m4r"), QStringLiteral("Just Transfer")},
            {file("Pictures/φωτο.jpg"), QStringLiteral("Just Transfer")},
            {file("Books/book.pdf"), QStringLiteral("Just Transfer")},
            {file("Books/Книга.epub"), QStringLiteral("Just Transfer")},
            {file("Broken/fake.mp3"), QStringLiteral("Not Supported")},
            {file("Broken/locked.mp3"),
             lockedReadable ? QStringLiteral("Just Transfer") : QStringLiteral("Not Supported")},
            {file("Broken/vanishes.mp3"), QStringLiteral("File Not Exist")},
    };
    // Both directions are checked: no file in the tree lacks an expected result, and none is
    // expected that the scan is not given. Sets are used because the order of the listing is not
    // fixed.
    QCOMPARE(QSet<QString>(scanned.cbegin(), scanned.cend()), QSet<QString>(expected.keyBegin(), expected.keyEnd()));

    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    // Returns when the window has closed, so the lists and the record can be read straight after.
    filter.scanFiles(nullptr, scanned, AbstractDeviceItemData::Music, phone);

    QStringList texts;
    QStringList justTransfer;
    QStringList needConvert;
    // The expected lists are built in scan order, since the filter keeps that order. A path
    // answered with "File Not Exist" goes into neither list.
    for (const QString& path : scanned) {
        const QString text = expected.value(path);
        texts << text;
        if (text == QLatin1String("Just Transfer"))
            justTransfer << path;
        // Files the device refuses as they are are offered for conversion.
        else if (text == QLatin1String("Need Convert") || (text == QLatin1String("Not Supported")))
            needConvert << path;
    }
    QCOMPARE(window.title, QStringLiteral("Scanning File(s)"));
    QCOMPARE(window.results, texts);
    QList<int> counts;
    for (int i = 1; i <= scanned.size(); ++i)
        counts << i;
    // The 15 files left after filtering and the empty path make 16: the bar shows 1 to 16, each
    // time with 16 as its maximum. A missing file moves it like any other.
    QCOMPARE(window.values, counts);
    QCOMPARE(window.maximums, QList<int>(scanned.size(), int(scanned.size())));
    QVERIFY(window.processingLine);
    QCOMPARE(filter.justTransferFiles(), justTransfer);
    QCOMPARE(filter.needConvertFiles(), needConvert);
    // A scan of files leaves the profile results alone.
    QVERIFY(filter.failedProfileFiles().isEmpty());
    QCOMPARE(filter.progressCount(), int(scanned.size()));
    QVERIFY(!shownWindow<AddFileProcessingDlg>());
}

void tst_ImportFilesFilter::booksOnADeviceWithout_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("listed");
    // Here "Not Supported" does not lead to an offer to convert, unlike the broken mp3 of the tree
    // scan: the book ends up in neither list.
    QTest::addRow("shuffle: not supported, in no list") << "Shuffle"
                                                        << "Not Supported" << false;
    QTest::addRow("phone: asked, taken") << "Phone"
                                         << "Just Transfer" << true;
}

void tst_ImportFilesFilter::booksOnADeviceWithout()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, result);
    QFETCH(bool, listed);
    AppleDevice* target = device(deviceName);
    QVERIFY(target);
    const QStringList books{file("Books/book.pdf"), file("Books/КНИГА.EPUB")};
    // The function runs once for each data row. QFile::copy() does not overwrite, so in the second
    // row it fails and the copy from the first is used.
    QVERIFY(QFile::copy(file("Books/Книга.epub"), books.at(1)) || QFileInfo::exists(books.at(1)));
    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    filter.scanFiles(nullptr, books, AbstractDeviceItemData::Books, target);
    QCOMPARE(window.results, QStringList(2, result));
    QCOMPARE(filter.justTransferFiles(), listed ? books : QStringList());
    QVERIFY(filter.needConvertFiles().isEmpty());
}

void tst_ImportFilesFilter::secondScanAddsToTheFirst()
{
    AppleDevice* phone = device(QStringLiteral("Phone"));
    ImportFilesFilter filter;
    // Leaves one file in each list and a count of 2. It is not watched; the watcher is set
    // afterwards and so records the second window alone.
    filter.scanFiles(nullptr, {file("Music/song.mp3"), file("Video/film.mkv")}, AbstractDeviceItemData::Music, phone);
    WindowRecord window;
    watchNextScanWindow(&window);
    filter.scanFiles(nullptr, {file("Tones/ring.m4r"), file("Music/old.flac"), file("Pictures/φωτο.jpg")},
                     AbstractDeviceItemData::Music, phone);
    // Results of the first scan stay in front of those of the second.
    QCOMPARE(filter.justTransferFiles(),
             (QStringList{file("Music/song.mp3"), file("Tones/ring.m4r"), file("Pictures/φωτο.jpg")}));
    QCOMPARE(filter.needConvertFiles(), (QStringList{file("Video/film.mkv"), file("Music/old.flac")}));
    // The bar goes on from the first scan's count, to a maximum that leaves room for it.
    QCOMPARE(window.values, (QList<int>{3, 4, 5}));
    QCOMPARE(window.maximums, (QList<int>{5, 5, 5}));
    QCOMPARE(filter.progressCount(), 5);
}

void tst_ImportFilesFilter::emptyList()
{
    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    // The window opens even with nothing to scan, which the title proves, and closes again without
    // a move of the bar.
    filter.scanFiles(nullptr, {}, AbstractDeviceItemData::Music, device(QStringLiteral("Phone")));
    QCOMPARE(window.title, QStringLiteral("Scanning File(s)"));
    QVERIFY(window.values.isEmpty());
    QVERIFY(!shownWindow<AddFileProcessingDlg>());
    QVERIFY(filter.justTransferFiles().isEmpty() && filter.needConvertFiles().isEmpty());
    QCOMPARE(filter.progressCount(), 0);
}

void tst_ImportFilesFilter::cancelStopsAfterTheFileInHand()
{
    // Many files that each ask the device, so the worker is still busy when Cancel comes.
    const QStringList files(3000, file("Music/song.mp3"));
    ImportFilesFilter filter;
    QTimer::singleShot(0, qApp, [] {
        AddFileProcessingDlg* dialog = shownWindow<AddFileProcessingDlg>();
        auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("loadProgress"));
        // Cancel is clicked from inside the first move of the bar, while the worker is still going
        // through the list.
        QObject::connect(bar, &QProgressBar::valueChanged, dialog, [dialog](int value) {
            if (value == 1)
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
    });
    filter.scanFiles(nullptr, files, AbstractDeviceItemData::Music, device(QStringLiteral("Phone")));
    const int examined = filter.progressCount();
    // Where the worker stops depends on timing, so only the bounds are fixed: at least the first
    // file, fewer than all 3000.
    QVERIFY2(examined >= 1 && examined < files.size(), qPrintable(QString::number(examined)));
    // Count and list must agree: a counted file is never missing from the list, and none is added
    // after the count has stopped.
    QCOMPARE(filter.justTransferFiles(), files.mid(0, examined));
    QVERIFY(!shownWindow<AddFileProcessingDlg>());
}

void tst_ImportFilesFilter::workerStopsAfterTheResultInHand()
{
    // None of these files exists. The worker is used without a window and without a device, so
    // nothing but its own loop is tested.
    const QStringList files{file("a.doc"), file("b.doc"), file("c.doc"), file("d.doc"), file("e.doc")};
    ScanFilesThread worker;
    worker.setFiles(files, AbstractDeviceItemData::Music);
    // Cancel while the third file is examined, on the worker's own thread.
    connect(
            &worker, &ScanFilesThread::startScanSingleFile, &worker,
            [&](const QString& path) {
                if (path == files.at(2))
                    worker.stop();
            },
            Qt::DirectConnection);
    // A QSignalSpy records directly on the emitting thread, so both are read only after wait() has
    // returned.
    QSignalSpy results(&worker, &ScanFilesThread::ScanFileResult);
    QSignalSpy started(&worker, &ScanFilesThread::startScanSingleFile);
    worker.start();
    QVERIFY(worker.wait(10000));
    // stop() does not break off the file in hand: the third is announced and gets its result, the
    // fourth is not announced.
    QCOMPARE(started.count(), 3);
    QCOMPARE(results.count(), 3);
    QCOMPARE(results.at(2).at(0).toString(), files.at(2));
    // A missing file with an ending no device plays is still NeedConvert here; the worker does not
    // report it as missing.
    QCOMPARE(results.at(2).at(1).toInt(), int(ScanFilesThread::NeedConvert));
}

void tst_ImportFilesFilter::deviceGoneDuringTheScan()
{
    // The worker keeps the device library's object, never the tree node, which goes with
    // the device; asked after that, the library answers for a device that is gone.
    QVERIFY(plug(QStringLiteral("Brief"), QStringLiteral("touch")));
    // Filled while the device is connected. The model code is copied as a number, and device
    // points to the library's object, so nothing here refers to the tree node that unplug() makes
    // disappear.
    ScanTarget target;
    target.device = device(QStringLiteral("Brief"))->iPod();
    target.modelCode = target.device->modelCode();
    // The same file is taken first and refused later, so the change can only come from the
    // device's departure.
    QCOMPARE(ScanFilesThread::classifyFile(file("Music/song.mp3"), target), int(ScanFilesThread::JustTransfer));
    QVERIFY(unplug(QStringLiteral("Brief")));
    // The library learns of the removal on its own watch, which may end after the node went.
    QTRY_COMPARE_WITH_TIMEOUT(ScanFilesThread::classifyFile(file("Music/song.mp3"), target),
                              int(ScanFilesThread::RefusedAsIs), 10000);
    // This ending needs conversion whether the device is there or not, so it is not reported as
    // refused.
    QCOMPARE(ScanFilesThread::classifyFile(file("x.doc"), target), int(ScanFilesThread::NeedConvert));
}

void tst_ImportFilesFilter::profileScan_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QStringList>("outputs"); // output name and size, "name WxH"
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("valid");
    QTest::addColumn<QStringList>("failed");
    // Items 0 and 3 share the ending mp4, so it is the size of 4096x2160 that makes item 3 fail.
    // Item 1 fails at the size that item 0 passes with. That leaves 0, 2 and 4 as valid rows.
    QTest::addRow("phone") << "Phone"
                           << QStringList{"/out/a.mp4 640x480", "/out/b.mkv 640x480", "/out/c.m4r 0x0",
                                          "/out/d.mp4 4096x2160", "/out/e.m4a 0x0"}
                           << QStringList{"Succeeded", "Failed", "Succeeded", "Failed", "Succeeded"}
                           << QList<int>{0, 2, 4} << QStringList{"item 1", "item 3"};
    // The first two fail for their kind, at a small size; the mp3 shows that sound still passes.
    QTest::addRow("shuffle: no video, no ringtones")
            << "Shuffle" << QStringList{"/out/a.mp4 320x240", "/out/c.m4r 0x0", "/out/e.mp3 0x0"}
            << QStringList{"Failed", "Failed", "Succeeded"} << QList<int>{2} << QStringList{"item 0", "item 1"};
}

void tst_ImportFilesFilter::profileScan()
{
    QFETCH(QString, deviceName);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, valid);
    QFETCH(QStringList, failed);

    // The list is there to provide real model indexes; its cells stay empty.
    QStandardItemModel list(int(outputs.size()), 1);
    QList<ProfileScanItem> items;
    for (int i = 0; i < outputs.size(); ++i) {
        const QStringList parts = outputs.at(i).split(QLatin1Char(' '));
        const QStringList size = parts.at(1).split(QLatin1Char('x'));
        // Zeroed, so fields not set below hold 0 and the texts are empty.
        COOutput output{};
        // qstrncpy() cuts a text that is too long and always ends it with a NUL.
        qstrncpy(output.path, parts.at(0).toUtf8().constData(), sizeof output.path);
        output.width = size.at(0).toInt();
        output.height = size.at(1).toInt();
        // A size of 0x0 marks sound only: "/out/c.m4r 0x0" gives 1, "/out/a.mp4 640x480" gives 0.
        output.audioOnly = output.width == 0 ? 1 : 0;
        items.append({list.index(i, 0), QStringLiteral("item %1").arg(i), ImportFilesFilter::profileRecord(output)});
    }
    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    // The number passed separately is the total for the window, here the same as the number of
    // items.
    filter.scanProfiles(nullptr, items, int(items.size()), device(deviceName));
    QCOMPARE(window.results, texts);
    QModelIndexList indexes;
    for (int row : valid)
        indexes << list.index(row, 0);
    QCOMPARE(filter.validProfileIndexes(), indexes);
    // Failures are reported by the item's name, successes by its model index.
    QCOMPARE(filter.failedProfileFiles(), failed);
    QVERIFY(filter.justTransferFiles().isEmpty());
}

void tst_ImportFilesFilter::profileScanWithoutAConversionList()
{
    // The conversion list exists only after the converter page has been chosen, which the last
    // test does. This one has to run before it.
    QVERIFY(!m_model->currentVideoModel());
    QStandardItemModel list(3, 1);
    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    // The indexes belong to a model that is not the conversion list. With no list to look them up
    // in, the window opens and closes with no item counted as valid or failed.
    filter.scanConvertItems(nullptr, {list.index(0, 0), list.index(1, 0), list.index(2, 0)},
                            device(QStringLiteral("Phone")));
    QCOMPARE(window.title, QStringLiteral("Scanning File(s)"));
    QVERIFY(window.values.isEmpty());
    QVERIFY(filter.validProfileIndexes().isEmpty());
    QVERIFY(filter.failedProfileFiles().isEmpty());
    QCOMPARE(filter.progressCount(), 0);
    QVERIFY(!shownWindow<AddFileProcessingDlg>());
}

void tst_ImportFilesFilter::profileRecord_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("profileExtension");
    QTest::addColumn<QByteArray>("extension");
    // The ending of the output path wins over the one given by the profile, which is used when the
    // path has none.
    QTest::addRow("the file's own") << QByteArray("/out/clip.mp4") << QByteArray("m4v") << QByteArray("mp4");
    QTest::addRow("from the local-file form") << QByteArray("ufile:/out/clip.m4a") << QByteArray() << QByteArray("m4a");
    QTest::addRow("no dot: the profile's") << QByteArray("/out/clip") << QByteArray("m4v") << QByteArray("m4v");
    // The dot belongs to a folder. Only the last part of the path is searched, so the result is
    // empty.
    QTest::addRow("a dot in a folder only") << QByteArray("/out.d/clip") << QByteArray() << QByteArray();
    // 16 letters are cut to the first 11. In the row after this, 11 bytes would end inside the
    // sixth two-byte letter, so five letters, 10 bytes, remain.
    QTest::addRow("long extension cut to 11 bytes")
            << QByteArray("/o/a.abcdefghijklmnop") << QByteArray() << QByteArray("abcdefghijk");
    // Eight two-byte letters: 16 bytes, cut before the one that would not fit whole.
    QTest::addRow("extension cut between characters")
            << QString::fromUtf8("/o/a.ääääääää").toUtf8() << QByteArray() << QString::fromUtf8("äääää").toUtf8();
}

void tst_ImportFilesFilter::profileRecord()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, profileExtension);
    QFETCH(QByteArray, extension);
    // Starts zeroed, so what the record holds beyond these texts can only come from the conversion
    // itself.
    COOutput output{};
    qstrncpy(output.path, path.constData(), sizeof output.path);
    qstrncpy(output.extension, profileExtension.constData(), sizeof output.extension);
    // A codec field filled to its end, without a terminating NUL.
    std::memset(output.videoCodec, 'v', sizeof output.videoCodec);
    qstrncpy(output.audioCodec, "aac", sizeof output.audioCodec);
    output.audioOnly = 1;
    // The numbers all differ, so a value that ends up in the wrong field is noticed.
    output.width = 640;
    output.height = 360;
    output.frameRate = 30;
    output.sampleRate = 44100;
    output.channels = 2;
    output.audioBitRate = 128;
    const ConversionProfile_st record = ImportFilesFilter::profileRecord(output);
    QCOMPARE(QByteArray(record.extension), extension);
    QCOMPARE(record.extension[sizeof record.extension - 1], '\0');
    // Reading the field as a C string works only if the record ends it with a NUL, which the
    // source field lacks. The copy therefore has to stop at the source's size.
    QCOMPARE(QByteArray(record.videoCodec), QByteArray(int(sizeof output.videoCodec), 'v'));
    QCOMPARE(QByteArray(record.audioCodec), QByteArray("aac"));
    // videoFlag carries the value of audioOnly, which is 1 here even though width and height are
    // set.
    QCOMPARE(record.videoFlag, 1);
    QCOMPARE(record.width, 640);
    QCOMPARE(record.height, 360);
    // The frame rate of 30 travels in this field.
    QCOMPARE(record.videoBitRate, 30);
    // The last three go over as sample rate, channels, audio bit rate.
    QCOMPARE(record.audioBitRate, 44100);
    QCOMPARE(record.sampleRate, 2);
    QCOMPARE(record.channels, 128);
    // Nothing past the texts' ends.
    const QByteArray tail(record.videoCodec + sizeof output.videoCodec,
                          int(sizeof record.videoCodec - sizeof output.videoCodec));
    // The record's field is longer than the source's. The rest must be zero, so that nothing lying
    // behind the source field was copied along.
    QCOMPARE(tail, QByteArray(tail.size(), '\0'));
}

void tst_ImportFilesFilter::profileScanOverTheConversionList()
{
    // Items of the converter page's list, checked against the phone: one it takes, one
    // it refuses, and one whose source has gone, which the list cannot convert any more.
    QTemporaryDir sources;
    QVERIFY(QFile::copy(file("Video/clip.mp4"), sources.filePath(QStringLiteral("a.mp4"))));
    QVERIFY(QFile::copy(file("Video/clip.mp4"), sources.filePath(QStringLiteral("b.mp4"))));
    QVERIFY(QFile::copy(file("Video/clip.mp4"), sources.filePath(QStringLiteral("c.mp4"))));
    // Choosing the converter page is what makes currentVideoModel() return a list.
    m_model->onVideoConverterSelected();
    FfVideoModel* list = m_model->currentVideoModel();
    QVERIFY(list);
    const struct
    {
        const char* source;
        const char* output;
    } rows[] = {{"a.mp4", "/out/a.mp4"}, {"b.mp4", "/out/b.mkv"}, {"c.mp4", "/out/c.mp4"}};
    QModelIndexList indexes;
    for (const auto& row : rows) {
        QString error;
        // Reads the source while it exists, so c.mp4 can be removed only after the items are made.
        FfVideoModelItem* item = FfVideoModelItem::fromFile(sources.filePath(QLatin1String(row.source)), &error);
        QVERIFY2(item, qPrintable(error));
        COOutput* output = item->output(0);
        output->profileId = 1;
        qstrncpy(output->path, row.output, sizeof output->path);
        // A small size for all three, so that the ending mkv is what the phone refuses in the
        // second.
        output->width = 320;
        output->height = 240;
        list->appendItem(item);
        // The index can be asked for only after the item has been put into the list.
        indexes << list->itemIndex(item);
    }
    QVERIFY(QFile::remove(sources.filePath(QStringLiteral("c.mp4"))));

    ImportFilesFilter filter;
    WindowRecord window;
    watchNextScanWindow(&window);
    filter.scanConvertItems(nullptr, indexes, device(QStringLiteral("Phone")));
    // Three items go in and two results come out: the one without a source is passed over and gets
    // no line.
    QCOMPARE(window.results, (QStringList{QStringLiteral("Succeeded"), QStringLiteral("Failed")}));
    // The maximum still counts all three items asked for, although two of them move the bar.
    QCOMPARE(window.maximums, (QList<int>{3, 3}));
    QCOMPARE(filter.validProfileIndexes(), QModelIndexList{indexes.at(0)});
    // The failed item is named after its source, b.mp4, not after its output b.mkv. The item
    // without a source is in neither list.
    QCOMPARE(filter.failedProfileFiles(), QStringList{QStringLiteral("b.mp4")});
    // Empties the list and leaves the converter page, so that the model does not keep this test's
    // items.
    list->removeAll();
    m_model->onCacheListSelected();
}

int main(int argc, char** argv)
{
    // All paths are set before the application and the device model exist, so that devices,
    // library and log lie under the isolated folder from the start.
    const QString base = PreferencesTestEnvironment::isolateUserFolders();
    // encodeName() turns the path into the 8-bit form the file system uses, as qputenv() takes
    // bytes.
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(base + QStringLiteral("/devices")));
    qputenv("CORVANE_ITUNES_DIR", QFile::encodeName(base + QStringLiteral("/itunes")));
    QDir().mkpath(base + QStringLiteral("/devices"));
    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(base + QStringLiteral("/transfer-log")));
    QApplication app(argc, argv);
    tst_ImportFilesFilter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ImportFilesFilter.moc"
