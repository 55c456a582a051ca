/*
 * Builds a small DVD folder and a Blu-ray folder once, then loads them into FfVideoModel and
 * checks the rows, stream details, play order, merging and converted files that come out. The
 * setup also makes a copy of each with scrambling bits set, which the model has to refuse. Each
 * test creates its own model, so no list state passes between tests, but they all depend on the
 * fixture folders and the profile table from initTestCase. Tests with a _data partner run once per
 * row of that table, mostly to take the same checks through different load modes.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfSourceFeed.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ConversionFixture;

// DVD folders and Blu-ray folders as list sources: what they list and what a title
// converts to. The fixtures are made with dvdauthor and ffmpeg at the start.
class tst_DiscSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dvdListsItsTitles_data();
    void dvdListsItsTitles();
    void ifoFilesLoadTheirTitleSet();
    void secondDvdReplacesTheFirst();
    void bluRayListsItsClips();
    void refusedSources_data();
    void refusedSources();
    void removingADiscNamesTheNextRow();
    void titleConvertsToItsSection_data();
    void titleConvertsToItsSection();
    void rowsMoveWithinTheirParent();
    void titleFeedKnowsItsSize_data();
    void titleFeedKnowsItsSize();

private:
    // Profile 26 is looked up in group 3 and every other id in group 2, so profile(45), which the
    // tests use, asks group 2. The profile table has to be loaded first.
    QModelIndex profile(int id) const { return m_profiles.indexByGroupIDAndProfileID(id == 26 ? 3 : 2, id); }
    // Sets one sector's scrambling bits in every video packet of the first sectors.
    static bool scramble(const QString& vob);

    // Holds all fixture folders and is removed with the test object. The refused-source rows name
    // their folders relative to it.
    QTemporaryDir m_dir;
    QString m_dvd;
    QString m_bd;
    QString m_lockedDvd;
    QString m_lockedBd;
    PrandelModel m_profiles;
    // Closes the model's message boxes (refused discs) as soon as they open.
    QTimer m_closer;
};

void tst_DiscSources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles, 2));
    // A modal message box runs its own event loop, in which this timer still fires. The load call
    // that opened the box can then return without anyone clicking.
    m_closer.setInterval(20);
    connect(&m_closer, &QTimer::timeout, this, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Other top-level widgets are left alone, and so are message boxes that are not
            // showing.
            if (widget->inherits("QMessageBox") && widget->isVisible())
                widget->close();
        }
    });
    m_closer.start();
    m_dvd = dvdFolder(m_dir.path());
    QVERIFY2(!m_dvd.isEmpty(), "dvdauthor could not make the DVD folder");
    m_bd = bluRayFolder(m_dir.path());
    QVERIFY(!m_bd.isEmpty());

    // Copies whose packets say they are scrambled, as on a protected disc read without keys.
    m_lockedDvd = m_dir.filePath(QStringLiteral("LOCKED_DVD"));
    QVERIFY(QDir().mkpath(m_lockedDvd + QStringLiteral("/VIDEO_TS")));
    // QFile::copy copies single files and fails if the target exists, so the folder is made first
    // and its files are copied one by one.
    for (const QString& name : QDir(m_dvd + QStringLiteral("/VIDEO_TS")).entryList(QDir::Files))
        QVERIFY(QFile::copy(m_dvd + QStringLiteral("/VIDEO_TS/") + name,
                            m_lockedDvd + QStringLiteral("/VIDEO_TS/") + name));
    // Only this VOB is changed and the other files stay identical to the DVD that loads. A refusal
    // of the copy therefore comes from its packet bits and not from a damaged disc structure.
    QVERIFY(scramble(m_lockedDvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")));

    m_lockedBd = m_dir.filePath(QStringLiteral("LOCKED_BD"));
    QVERIFY(QDir().mkpath(m_lockedBd + QStringLiteral("/BDMV/STREAM")));
    QByteArray clip = readAllOf(m_bd + QStringLiteral("/BDMV/STREAM/00001.m2ts"));
    // The loop below changes the first 6144 bytes, which are 32 packets of 192 bytes, so the clip
    // has to be longer than that.
    QVERIFY(clip.size() > 6144);
    // Packets start at 0, 192 and so on up to 5952, whose end is exactly 6144. In each one the top
    // two bits of the first byte are set, so 0x00 becomes 0xC0 and the lower six bits are kept.
    for (int i = 0; i + 192 <= 6144; i += 192)
        clip[i] = char(clip[i] | 0xC0); // copy-permission bits of the packet header
    QVERIFY(writeFile(m_lockedBd + QStringLiteral("/BDMV/STREAM/00001.m2ts"), clip));
}

bool tst_DiscSources::scramble(const QString& vob)
{
    QFile file(vob);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Reads at most 64 sectors of 2048 bytes, or 131072 bytes. A shorter file gives less, and the
    // loop skips an incomplete sector at the end.
    QByteArray data = file.read(64 * 2048);
    for (int sector = 0; sector + 2048 <= data.size(); sector += 2048) {
        auto* pack = reinterpret_cast<unsigned char*>(data.data()) + sector;
        // The pack header takes 14 bytes plus the stuffing bytes counted in the low three bits of
        // byte 13. A value of 0xF8 puts the first packet at offset 14, and 0xFB puts it at 17.
        int offset = 14 + (pack[13] & 7);
        // Goes on while a 00 00 01 start code follows. The bound keeps the id, the two length
        // bytes and the flag byte at offset + 6 inside the sector.
        while (offset + 7 < 2048 && pack[offset] == 0 && pack[offset + 1] == 0 && pack[offset + 2] == 1) {
            const int id = pack[offset + 3];
            // 0xE0 is the first video stream and 0xBD the private stream that carries AC-3 sound.
            // Setting 0x10 makes the packet's two scrambling bits non-zero, and the break leaves
            // later packets of the sector as they are.
            if (id == 0xE0 || id == 0xBD) {
                pack[offset + 6] |= 0x10;
                break;
            }
            // The length field counts the bytes after the six-byte packet start. Length bytes 03
            // D4 mean 980, so a packet at offset 14 is followed by one at 1000.
            offset += 6 + ((pack[offset + 4] << 8) | pack[offset + 5]);
        }
    }
    // Writes the changed sectors back over the same bytes at the start, leaving the rest of the
    // file alone. A short write counts as failure.
    return file.seek(0) && file.write(data) == data.size();
}

void tst_DiscSources::dvdListsItsTitles_data()
{
    QTest::addColumn<int>("mode");
    // Chooses between appendDVDFolder and appendDVD. Both must build the same tree, since the test
    // body makes the same checks for every row.
    QTest::addColumn<bool>("folderCall");
    QTest::addRow("navigator, disc") << 3 << false;
    QTest::addRow("parser, folder") << 2 << true;
    QTest::addRow("old stored mode 1 reads as navigator") << 1 << true;
}

void tst_DiscSources::dvdListsItsTitles()
{
    QFETCH(int, mode);
    QFETCH(bool, folderCall);
    FfVideoModel model;
    // The tester follows the model's signals and checks its indexes, parents and row counts as
    // rows come and go. A broken rule is reported as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProfileModel(&m_profiles);
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    const bool loaded = folderCall ? model.appendDVDFolder(m_dvd, false, profile(45), nullptr, false, mode)
                                   : model.appendDVD(m_dvd, false, profile(45), nullptr, false, mode);
    QVERIFY2(loaded, qPrintable(model.lastLoadErrors().join(QLatin1Char('\n'))));
    QCOMPARE(appended.count(), 0); // queued, after the call
    QVERIFY(appended.wait(5000));

    QCOMPARE(model.rowCount(), 1);
    FfVideoModelItem* disc = model.getDVDItem();
    QVERIFY(disc);
    QCOMPARE(disc, model.itemByModelIndex(model.index(0, 0)));
    QCOMPARE(disc->sourceKind(), int(FfVideoModelItem::DiscSource));
    // The disc row has no output of its own. Each title below it has one, and that is what gets
    // converted.
    QCOMPARE(disc->outputCount(), 0);
    QVERIFY(!model.getBDItem());
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);

    // Title lengths in seconds as the fixture makes them. The tolerance of 0.3 is well below the
    // one second between them, so swapped titles would fail.
    const double lengths[] = {4.0, 3.0};
    for (int t = 0; t < 2; ++t) {
        FfVideoModelItem* title = disc->child(t);
        QCOMPARE(title->sourceKind(), int(FfVideoModelItem::DvdTitleSource));
        QCOMPARE(title->row(), t);
        QCOMPARE(title->outputCount(), 1);
        QVERIFY2(qAbs(title->duration() - lengths[t]) < 0.3, qPrintable(QString::number(title->duration())));
        QVERIFY(title->profileIndex().isValid());
        const CIInput* block = title->input();
        QVERIFY(block);
        QCOMPARE(block->mediaInfo.videoStreamCount, 1);
        QCOMPARE(block->mediaInfo.videos[0].width, 720);
        QCOMPARE(block->mediaInfo.videos[0].height, 576);
        // This is the whole start code 00 00 01 E0 as a number, where scramble() compares the last
        // byte alone.
        QCOMPARE(block->videoStreamId, 0x1E0);
    }
    // Title 1 has both declared tracks with their languages, title 2 the one it carries.
    const CIInput* first = disc->child(0)->input();
    QCOMPARE(first->mediaInfo.audioStreamCount, 2);
    QCOMPARE(first->mediaInfo.audios[0].streamId, 0x80);
    QCOMPARE(first->mediaInfo.audios[1].streamId, 0x81);
    QCOMPARE(QByteArray(first->mediaInfo.audios[0].languageCode), QByteArray("en"));
    QCOMPARE(QByteArray(first->mediaInfo.audios[1].languageCode), QByteArray("de"));
    // The first listed track is the one selected until setAudioTrack picks another.
    QCOMPARE(first->audioStreamId, 0x80);
    const auto* info = disc->child(0)->audioStreamInfo();
    QVERIFY(info);
    QCOMPARE(QByteArray(info->value(0x81).languageCode), QByteArray("de"));
    QCOMPARE(QByteArray(info->value(0x81).codecName), QByteArray("ac3"));
    QVERIFY(disc->child(1)->input()->mediaInfo.audioStreamCount >= 1);
    QVERIFY(disc->child(0)->setAudioTrack(0x81));
    // No track has the id 0x85, so the call has to refuse it and not select a stream the title
    // lacks.
    QVERIFY(!disc->child(0)->setAudioTrack(0x85));

    // Only the disc row has a check box; converting it lists its titles.
    QVERIFY(model.data(model.index(0, 0), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(model.index(0, 0, model.index(0, 0)), Qt::CheckStateRole).isValid());
    // The titles carry the profiles: the disc can be converted as it is.
    QVERIFY(model.isAllItemsConvertable(nullptr));
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, m_dir.filePath(QStringLiteral("out-list"))));
    QCOMPARE(items.size(), 2);
    // The total is in position units and not in seconds: 4 s and 3 s make 7 times
    // PositionUnitsPerSecond. The margin of 5 is in those units as well.
    QVERIFY(qAbs(total - 7.0 * FfVideoConverter::PositionUnitsPerSecond) < 5);
    QVERIFY(model.isItemValid(model.itemByModelIndex(items.first())));
}

void tst_DiscSources::ifoFilesLoadTheirTitleSet()
{
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendDVDIfos({m_dvd + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO")}, false, profile(45), nullptr, false,
                                2));
    QVERIFY(model.getDVDItem());
    QCOMPARE(model.getDVDItem()->childCount(), 2);
    // The item's path is the disc's root folder, although the call was given a file inside
    // VIDEO_TS. Comparing as QDir lets the two spellings differ, for example by a trailing slash.
    QCOMPARE(QDir(model.getDVDItem()->filePath()), QDir(m_dvd));

    // A title set the disc does not have lists nothing.
    FfVideoModel other;
    QVERIFY(!other.appendDVDIfos({m_dvd + QStringLiteral("/VIDEO_TS/VTS_07_0.IFO")}, false, profile(45), nullptr, false,
                                 2));
    QCOMPARE(other.rowCount(), 0);
    // This file exists and belongs to a title set that loads, so it is refused for not being an
    // IFO file.
    QVERIFY(!other.appendDVDIfos({m_dvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")}, false, profile(45), nullptr, false,
                                 2));
}

void tst_DiscSources::secondDvdReplacesTheFirst()
{
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({m_bd + QStringLiteral("/BDMV/STREAM/00002.m2ts")}, false, profile(45), nullptr));
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, 3));
    // A file after the disc makes the row check meaningful. The first DVD sits in row 1 between
    // two files, and a replacement that was simply appended would end up last, in row 2.
    QVERIFY(model.appendFiles({m_bd + QStringLiteral("/BDMV/STREAM/00001.m2ts")}, false, profile(45), nullptr));
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, 2));
    // The new disc takes the old one's row.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.itemByModelIndex(model.index(1, 0)), model.getDVDItem());
    QCOMPARE(model.getDVDItem()->childCount(), 2);
}

void tst_DiscSources::bluRayListsItsClips()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProfileModel(&m_profiles);
    // A folder of clips without playlists: the playlist mode lists the clips.
    QVERIFY2(model.appendBD(m_bd, false, profile(45), nullptr, 1, true),
             qPrintable(model.lastLoadErrors().join(QLatin1Char('\n'))));
    FfVideoModelItem* disc = model.getBDItem();
    QVERIFY(disc);
    QVERIFY(!model.getDVDItem());
    QCOMPARE(disc->childCount(), 2);
    const double lengths[] = {3.0, 2.0};
    for (int i = 0; i < 2; ++i) {
        FfVideoModelItem* clip = disc->child(i);
        QCOMPARE(clip->sourceKind(), int(FfVideoModelItem::BluRayTitleSource));
        // The clips are expected in the order of their file names, so row 0 is 00001.m2ts and row
        // 1 is 00002.m2ts.
        QCOMPARE(clip->name(), QStringLiteral("0000%1.m2ts").arg(i + 1));
        QVERIFY(qAbs(clip->duration() - lengths[i]) < 0.3);
        QCOMPARE(clip->input()->mediaInfo.videoStreamCount, 1);
        QCOMPARE(clip->input()->mediaInfo.videos[0].width, 1280);
        QCOMPARE(clip->input()->mediaInfo.audioStreamCount, 1);
        // Transport-stream streams keep their packet ids.
        QVERIFY(clip->input()->mediaInfo.videos[0].streamId > 0
                && clip->input()->mediaInfo.videos[0].streamId < AVStreamIndexIdBase);
    }
    // Already in file mode; no playlists to switch to.
    QVERIFY(!model.changeLoadBDMode(0));
    QVERIFY(!model.changeLoadBDMode(1));
    // Both refused mode changes must leave the list as it was, without dropping or doubling clips.
    QCOMPARE(model.getBDItem()->childCount(), 2);
    // A DVD and a Blu-ray can be listed together, so this adds a second row. Only a disc of the
    // same kind is replaced.
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, 3));
    QCOMPARE(model.rowCount(), 2);
}

void tst_DiscSources::refusedSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // The last column is text that the model's load errors have to contain, so a source refused
    // for some other reason fails the test.
    QTest::addRow("copy-protected DVD") << "dvd"
                                        << "LOCKED_DVD"
                                        << "copy-protected";
    QTest::addRow("copy-protected Blu-ray") << "bd"
                                            << "LOCKED_BD"
                                            << "copy-protected";
    // The kinds are crossed in this row and the next: the DVD loader gets BD and the Blu-ray
    // loader gets DVD. The expected text is the subfolder that each loader misses.
    QTest::addRow("folder without VIDEO_TS") << "dvd"
                                             << "BD"
                                             << "VIDEO_TS";
    QTest::addRow("folder without BDMV") << "bd"
                                         << "DVD"
                                         << "BDMV";
    // A folder that does not exist is reported in the same way as one without VIDEO_TS.
    QTest::addRow("missing folder") << "dvd"
                                    << "nowhere"
                                    << "VIDEO_TS";
}

void tst_DiscSources::refusedSources()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    const QString root = m_dir.filePath(path);
    const bool loaded = kind == QLatin1String("dvd") ? model.appendDVD(root, false, profile(45), nullptr, false, 3)
                                                     : model.appendBD(root, false, profile(45), nullptr, 1, true);
    QVERIFY(!loaded);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY2(model.lastLoadErrors().join(QLatin1Char(' ')).contains(reason),
             qPrintable(model.lastLoadErrors().join(QLatin1Char(' '))));
    // filesAppended is delivered through the event loop, so pending events have to run before the
    // count means anything. Without this, a signal wrongly queued by a refused load would go
    // unnoticed.
    QTest::qWait(0);
    QCOMPARE(appended.count(), 0);
}

void tst_DiscSources::removingADiscNamesTheNextRow()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, 3));
    QVERIFY(model.appendFiles({m_bd + QStringLiteral("/BDMV/STREAM/00002.m2ts")}, false, profile(45), nullptr));
    // The item is kept as a pointer because its row changes from 1 to 0 once the disc above it is
    // removed.
    FfVideoModelItem* file = model.itemByModelIndex(model.index(1, 0));
    FfVideoModelItem* next = nullptr;
    // With no Blu-ray in the list the call returns false and leaves next null.
    QVERIFY(!model.clearBDModel(next));
    QVERIFY(!next);
    QVERIFY(model.removeDVDItem(next));
    // The item handed back is the one that moves into the removed disc's place, so a caller can
    // select it.
    QCOMPARE(next, file);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.getDVDItem());
    // With the disc already gone, a second removal reports false.
    QVERIFY(!model.removeDVDItem(next));
}

void tst_DiscSources::titleConvertsToItsSection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("title");
    // Start and length are in seconds, and a length of 0 takes the whole title. With start 1.0 and
    // length 2.0, title 1 of 4 seconds gives 2 seconds of output.
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("expected");
    QTest::addRow("DVD title 1, parser") << "dvd" << 2 << 0 << 0.0 << 0.0 << 4.0;
    QTest::addRow("DVD title 2, navigator") << "dvd" << 3 << 1 << 0.0 << 0.0 << 3.0;
    QTest::addRow("DVD title 1 trimmed, navigator") << "dvd" << 3 << 0 << 1.0 << 2.0 << 2.0;
    QTest::addRow("Blu-ray clip 1") << "bd" << 1 << 0 << 0.0 << 0.0 << 3.0;
    QTest::addRow("Blu-ray clip 1 trimmed") << "bd" << 1 << 0 << 0.5 << 1.5 << 1.5;
}

void tst_DiscSources::titleConvertsToItsSection()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(int, title);
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(double, expected);
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    const bool dvd = kind == QLatin1String("dvd");
    QVERIFY(dvd ? model.appendDVD(m_dvd, false, profile(45), nullptr, false, mode)
                : model.appendBD(m_bd, false, profile(45), nullptr, mode, true));
    FfVideoModelItem* disc = dvd ? model.getDVDItem() : model.getBDItem();
    FfVideoModelItem* item = disc->child(title);
    // The section is written straight into the item's input block, before the convert list is made
    // and the conversion starts, so both work with the trimmed range.
    item->input()->sectionStart = start;
    item->input()->sectionLength = length;
    // Title 1 is the one with two tracks, so its conversions run with the second track in place of
    // the preselected 0x80.
    if (dvd && title == 0)
        QVERIFY(item->setAudioTrack(0x81));

    QList<QModelIndex> items;
    double total = 0;
    QTemporaryDir out;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    FfVideoConverter converter;
    converter.showPreview(false);
    const QModelIndex index = model.itemIndex(item, 0);
    // The list holds all titles or clips of the disc, while this test converts only the one named
    // by its data row.
    QVERIFY(items.contains(index));
    converter.setCurrentItem(index, 0);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    QVERIFY(stopped.wait(120000));
    QCOMPARE(stopped.first().at(0).toBool(), false);

    const QString written = QString::fromUtf8(item->output(0)->path);
    const QJsonObject probed = probe(written);
    QCOMPARE(stream(probed, QStringLiteral("video")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("h264"));
    QCOMPARE(stream(probed, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("aac"));
    // The DVD titles are 720 wide and the Blu-ray clips 1280, so a width of at most 640 shows that
    // the picture was scaled down.
    QVERIFY(stream(probed, QStringLiteral("video")).value(QLatin1String("width")).toInt() <= 640);
    // Half a second of tolerance still tells a trimmed run from a full one: 2.0 against 4.0 for
    // the DVD title and 1.5 against 3.0 for the clip.
    QVERIFY2(qAbs(duration(probed) - expected) < 0.5, qPrintable(QString::number(duration(probed))));
}

void tst_DiscSources::rowsMoveWithinTheirParent()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, 3));
    QVERIFY(model.appendFiles(
            {m_bd + QStringLiteral("/BDMV/STREAM/00001.m2ts"), m_bd + QStringLiteral("/BDMV/STREAM/00002.m2ts")}, false,
            profile(45), nullptr));
    FfVideoModelItem* disc = model.getDVDItem();
    // Each move returns the new row, or -1 if the item is already at that end. The disc goes from
    // row 0 to 2, then to 1 and back to 0, which restores the order that the checks further down
    // rely on.
    QCOMPARE(model.moveBottom(model.index(0, 0)), 2);
    QCOMPARE(model.itemByModelIndex(model.index(2, 0)), disc);
    QCOMPARE(model.moveBottom(model.index(2, 0)), -1);
    QCOMPARE(model.moveUp(model.index(2, 0)), 1);
    QCOMPARE(model.moveTop(model.index(1, 0)), 0);
    QCOMPARE(model.moveTop(model.index(0, 0)), -1);
    // A title moves among the disc's titles only.
    const QModelIndex discIndex = model.itemIndex(disc, 0);
    FfVideoModelItem* second = disc->child(1);
    QCOMPARE(model.moveUp(model.index(1, 0, discIndex)), 0);
    QCOMPARE(disc->child(0), second);
    // The title pushed down to row 1 is the last one in its disc, so it cannot go lower, although
    // two files follow the disc in the list.
    QCOMPARE(model.moveDown(model.index(1, 0, discIndex)), -1);

    // Play order: titles inside their disc, then the files.
    const QModelIndex firstTitle = model.index(0, 0, discIndex);
    // The titles were swapped above, so this is the disc's former second title. Nothing precedes
    // it, because the disc's own row is not a play item.
    QVERIFY(!model.previousPlayItem(firstTitle).isValid());
    QCOMPARE(model.itemByModelIndex(model.nextPlayItem(firstTitle)), disc->child(1));
    QCOMPARE(model.itemByModelIndex(model.nextPlayItem(model.index(1, 0, discIndex))),
             model.itemByModelIndex(model.index(1, 0)));
    // DVD titles are parts like files, with each other and beside files; the disc's
    // own row is no part.
    QVERIFY(model.isMergeCanPerformed({model.index(0, 0, discIndex), model.index(1, 0, discIndex)}));
    const QModelIndex file = model.nextPlayItem(model.index(1, 0, discIndex));
    QVERIFY(model.isMergeCanPerformed({model.index(0, 0, discIndex), file}));
    QVERIFY(!model.isMergeCanPerformed({discIndex, file}));
    const QModelIndex other = model.nextPlayItem(file);
    QVERIFY(model.isMergeCanPerformed({model.index(0, 0, discIndex), file, other}));
    // The parts are passed as file, title, file, so the result shows whether the model sorts them
    // or keeps the order of the call.
    QVERIFY(model.appendMergedItem({file, model.index(0, 0, discIndex), other}));
    // In the list's order: the title first; its copy stays a title of that disc.
    const FfVideoModelItem* merged = model.itemByModelIndex(model.index(model.rowCount() - 1, 0));
    QCOMPARE(merged->childCount(), 3);
    QCOMPARE(merged->child(0)->sourceKind(), int(FfVideoModelItem::DvdTitleSource));
    // Equal input arguments and duration show that the copied part still reads the same title as
    // the original row.
    QCOMPARE(merged->child(0)->inputArguments(), disc->child(0)->inputArguments());
    QCOMPARE(merged->child(0)->duration(), disc->child(0)->duration());
    QVERIFY(merged->child(0)->isSourceAvailable());
}

void tst_DiscSources::titleFeedKnowsItsSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("title");
    QTest::addRow("title 1, parser") << 2 << 0;
    QTest::addRow("title 2, parser") << 2 << 1;
    QTest::addRow("title 1, navigator") << 3 << 0;
}

void tst_DiscSources::titleFeedKnowsItsSize()
{
    // The size shows how far the copy of a title has come: it is what the feed gives.
    QFETCH(int, mode);
    QFETCH(int, title);
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendDVD(m_dvd, false, profile(45), nullptr, false, mode));
    const std::unique_ptr<FfSourceFeed> feed = model.getDVDItem()->child(title)->openSourceFeed();
    QVERIFY(feed);
    // The buffer is reused for every read and its content is not looked at, so it needs no initial
    // value.
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 read = 0;
    qint64 got = 0;
    while ((got = feed->read(block.data(), block.size())) > 0)
        read += got;
    // The loop ends on 0 as well as on a negative result, and only 0 means that the feed was read
    // to its end.
    QCOMPARE(got, qint64(0));
    // At least 204800 bytes must have come through, so an empty or nearly empty feed cannot pass
    // by matching a tiny size.
    QVERIFY(read > 100 * 2048);
    // The parser's size has to match to the byte. The navigator's may be off by a twentieth: for
    // 1000000 bytes read, up to 50000 either way.
    if (mode == 2)
        QCOMPARE(feed->size(), read);
    else
        QVERIFY2(qAbs(feed->size() - read) <= read / 20,
                 qPrintable(QStringLiteral("%1 %2").arg(feed->size()).arg(read)));
}

QTEST_MAIN(tst_DiscSources)
#include "tst_DiscSources.moc"
