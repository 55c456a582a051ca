/*
 * Merges files, Blu-ray clips and DVD titles into one item, converts it and examines the single
 * output. A test usually trims the sources first, unchecks them and then merges, because the
 * merged item takes copies and only checked items are converted. Lengths, streams and sizes are
 * read with ffprobe, and the order of parts from the colour of decoded frames. DVD titles are
 * first copied to a temporary folder for ffmpeg to read. The failure and cancel tests therefore
 * also check that this folder and the output folder end up empty.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ConversionFixture;

// Several items merged into one: the list's rules, and the one output ffmpeg writes,
// checked with ffprobe and by its decoded pictures.
class tst_MergedItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mergeNeedsTwoPartsThatCanBeMerged_data();
    void mergeNeedsTwoPartsThatCanBeMerged();
    void mergedItemHoldsCopiesInTheListsOrder();
    void mergedOutputLastsAsLongAsItsParts_data();
    void mergedOutputLastsAsLongAsItsParts();
    void partsAreWrittenInTheirOrder();
    void bluRayClipsAreMergedFromTheirDisc();
    void missingPartFailsTheOutput();
    void dvdTitlesAreMerged_data();
    void dvdTitlesAreMerged();
    void dvdTitlesAreWrittenInTheirOrder();
    void unreadableTitleFailsTheOutput_data();
    void unreadableTitleFailsTheOutput();
    void fullTemporaryDiskFailsTheOutput();
    void cancelStopsTheTitlesCopy();

private:
    QString media(const QString& name) const { return m_dir.filePath(name); }
    // Lists the files with the profile; the indexes of their rows.
    QModelIndexList list(FfVideoModel& model, const QStringList& files, int group, int profile);
    // Converts the model's checked items into the folder; the outputs made. The
    // converter's temporary files go into temporary (when given); arguments gets the
    // last command line.
    QStringList convertAll(FfVideoModel& model, const QString& folder, QString* error = nullptr,
                           const QString& temporary = QString(), QStringList* arguments = nullptr);
    // The model with the DVD fixture loaded (mode 2 parser, 3 navigator) and files after it.
    bool loadDvd(FfVideoModel& model, const QString& root, int mode, const QStringList& files = {});
    // An empty folder for a converter's temporary files, and whether it is empty.
    static bool isEmptyFolder(const QString& folder)
    {
        // Hidden entries are included so that a leftover with a dot name counts as well. "." and
        // ".." are left out, as with them no folder would ever be empty.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }

    // Holds the sources and both disc folders, which are shared; a test that damages a disc or
    // deletes a file makes its own copy first.
    QTemporaryDir m_dir;
    QString m_bd;
    QString m_dvd;
    PrandelModel m_profiles;
    // Kept apart from m_profiles because the ringtone group comes from another load; list() gives
    // the model this one for group 1.
    PrandelModel m_ringtones;
};

void tst_MergedItems::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(loadShipped(&m_ringtones, 1));
    // The lengths of 2 and 3 seconds and the two picture sizes differ so that results can be told
    // apart: a.mp4 and b.mkv together last 5 seconds.
    QVERIFY(clip(media("a.mp4"), QStringLiteral("320x240"), 2));
    QVERIFY(clip(media("b.mkv"), QStringLiteral("640x360"), 3));
    QVERIFY(clip(media("c.ts"), QStringLiteral("320x240"), 2));
    // A picture without any sound track, for merging with parts that do have one.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=320x240:rate=25:duration=2"), media("silent.mp4")}));
    QVERIFY(tone(media("song.wav"), 2));
    m_bd = bluRayFolder(m_dir.path());
    QVERIFY(!m_bd.isEmpty());
    m_dvd = dvdFolder(m_dir.path());
    QVERIFY2(!m_dvd.isEmpty(), "dvdauthor could not make the DVD folder");
    // Together 60 seconds, enough to run into the 40 seconds expected of a ringtone.
    QVERIFY(tone(media("long1.wav"), 30));
    QVERIFY(tone(media("long2.wav"), 30));
    // Plain colours, so that one pixel of a decoded frame tells which part it came from.
    for (const char* colour : {"red", "blue"})
        QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("color=c=%1:size=320x240:rate=25:duration=2").arg(QLatin1String(colour)),
                        media(QStringLiteral("%1.mp4").arg(QLatin1String(colour)))}));
}

QModelIndexList tst_MergedItems::list(FfVideoModel& model, const QStringList& files, int group, int profile)
{
    // The model has to know the same profiles that the index passed to appendFiles comes from,
    // hence the choice by group in both places.
    model.setProfileModel(group == 1 ? &m_ringtones : &m_profiles);
    PrandelModel& profiles = group == 1 ? m_ringtones : m_profiles;
    QStringList paths;
    for (const QString& file : files)
        paths << media(file);
    QModelIndexList rows;
    // Rows already in the model are not returned, only those added by this call. When nothing
    // could be loaded the list is empty, which callers notice by comparing its size.
    const int first = model.rowCount();
    if (!model.appendFiles(paths, false, profiles.indexByGroupIDAndProfileID(group, profile), nullptr))
        return rows;
    for (int row = first; row < model.rowCount(); ++row)
        rows << model.index(row, 0);
    return rows;
}

QStringList tst_MergedItems::convertAll(FfVideoModel& model, const QString& folder, QString* error,
                                        const QString& temporary, QStringList* arguments)
{
    QList<QModelIndex> items;
    double total = 0;
    QStringList outputs;
    // Output paths are assigned in this call, so it has to come before any item is handed to the
    // converter.
    if (!model.createConvertItemList(items, total, nullptr, folder))
        return outputs;
    FfVideoConverter converter;
    if (!temporary.isEmpty())
        converter.setTemporaryFolder(temporary);
    // The total covers all items of the run, so it is set once before the loop.
    converter.setTotalConvertLength(total);
    for (const QModelIndex& index : items) {
        converter.setCurrentItem(index, 0);
        // A new spy for each item: first() below then belongs to this item and not to an earlier
        // one.
        QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
        converter.onConvert();
        // wait() counts only signals that arrive after it is called, so it depends on
        // convertStopped being delivered from the event loop. It gives up after two minutes.
        const bool ended = stopped.wait(120000);
        if (arguments)
            *arguments = converter.lastArguments();
        // The signal's argument is true for a failure. After a timeout the spy may be empty, so
        // that is tested before first() is read. A failed item is skipped and the others still
        // run; error then holds the message of the last failure.
        if (!ended || stopped.first().first().toBool()) {
            if (error)
                *error = converter.lastError();
            continue;
        }
        outputs << QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path);
    }
    return outputs;
}

void tst_MergedItems::mergeNeedsTwoPartsThatCanBeMerged_data()
{
    // Rows: 0 a.mp4, 1 b.mkv, 2 a row without an edit block (as a disc's), 3 a merged
    // item of rows 0 and 1. "3.0" is the merged item's first part.
    QTest::addColumn<QStringList>("selected");
    // Whether the merge is allowed, and so also whether it adds a row.
    QTest::addColumn<bool>("mergeable");
    QTest::addRow("nothing") << QStringList{} << false;
    QTest::addRow("one file") << QStringList{QStringLiteral("0")} << false;
    // "0:1" is row 0, column 1. Both entries mean the same file, so they count as one part, and
    // one is too few.
    QTest::addRow("one file in two columns") << QStringList{QStringLiteral("0"), QStringLiteral("0:1")} << false;
    QTest::addRow("two files") << QStringList{QStringLiteral("1"), QStringLiteral("0")} << true;
    QTest::addRow("a file and a disc row") << QStringList{QStringLiteral("0"), QStringLiteral("2")} << false;
    QTest::addRow("a merged item and a file") << QStringList{QStringLiteral("3"), QStringLiteral("0")} << false;
    // A merged item cannot itself become a part, but a part inside it is an ordinary file with an
    // edit block and can be merged again.
    QTest::addRow("a merged item's part and a file") << QStringList{QStringLiteral("3.0"), QStringLiteral("1")} << true;
}

void tst_MergedItems::mergeNeedsTwoPartsThatCanBeMerged()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, mergeable);
    FfVideoModel model;
    QCOMPARE(list(model, {QStringLiteral("a.mp4"), QStringLiteral("b.mkv")}, 2, 45).size(), 2);
    model.appendItem(new FfVideoModelItem(QStringLiteral("/nowhere/DVD")));
    QVERIFY(model.appendMergedItem({model.index(0, 0), model.index(1, 0)}));
    QModelIndexList indexes;
    // Turns a place into an index. "3.0" gives row 0 under row 3; "0:1" gives row 0, column 1; a
    // plain "0" has no text after a colon, which converts to 0 and so means column 0.
    for (const QString& place : selected) {
        if (place.contains(QLatin1Char('.')))
            indexes << model.index(place.section(QLatin1Char('.'), 1).toInt(), 0,
                                   model.index(place.section(QLatin1Char('.'), 0, 0).toInt(), 0));
        else
            indexes << model.index(place.section(QLatin1Char(':'), 0, 0).toInt(),
                                   place.section(QLatin1Char(':'), 1).toInt());
    }
    // The question and the action must agree: wherever this says no, appendMergedItem has to
    // refuse and leave the number of rows alone.
    QCOMPARE(model.isMergeCanPerformed(indexes), mergeable);
    const int rows = model.rowCount();
    QCOMPARE(model.appendMergedItem(indexes), mergeable);
    QCOMPARE(model.rowCount(), rows + (mergeable ? 1 : 0));
}

void tst_MergedItems::mergedItemHoldsCopiesInTheListsOrder()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTransferMode(true, true, true);
    const QModelIndexList rows = list(model, {QStringLiteral("a.mp4"), QStringLiteral("b.mkv")}, 2, 45);
    QCOMPARE(rows.size(), 2);
    FfVideoModelItem* a = model.itemByModelIndex(rows.at(0));
    FfVideoModelItem* b = model.itemByModelIndex(rows.at(1));
    // Trims b to 1.5 seconds before the merge, so the copy takes the section over. Untrimmed the
    // parts last 2 + 3 = 5 seconds, trimmed 2 + 1.5 = 3.5.
    b->input()->sectionStart = 1.0;
    b->input()->sectionLength = 1.5;

    // Selected from the bottom up, merged in the list's order.
    QVERIFY(model.appendMergedItem({rows.at(1), rows.at(0)}));
    QCOMPARE(model.rowCount(), 3);
    // Merging moves nothing: the sources keep their rows and their objects, and the merged item is
    // added below them.
    QCOMPARE(model.itemByModelIndex(model.index(0, 0)), a);
    QCOMPARE(model.itemByModelIndex(model.index(1, 0)), b);
    FfVideoModelItem* merged = model.itemByModelIndex(model.index(2, 0));
    QVERIFY(merged->isMerged());
    QCOMPARE(merged->childCount(), 2);
    QCOMPARE(merged->child(0)->filePath(), a->filePath());
    QCOMPARE(merged->child(1)->filePath(), b->filePath());
    QVERIFY(merged->child(0) != a);

    // One output, one profile: the merged item's; its parts have none of their own.
    QCOMPARE(merged->outputCount(0), 1);
    QCOMPARE(merged->child(0)->outputCount(0), 0);
    QCOMPARE(merged->profileIndex(), a->profileIndex());
    // The merged item has no edit block of its own; sections and effects stay with the parts. Code
    // that calls input() on a row must be ready for null.
    QVERIFY(!merged->input());
    // The defaults point at the merged item, row 2 at the top level; a parent and a row are passed
    // only to look at one of its parts.
    const auto column = [&](const char* key, const QModelIndex& parent = {}, int row = 2) {
        return model.data(model.index(row, model.keyColumn(key), parent)).toString();
    };
    QCOMPARE(column(FfVideoModelItem::ffvideo_column_name), QStringLiteral("Merged: a.mp4 + b.mkv"));
    QCOMPARE(column(FfVideoModelItem::ffvideo_column_output), QStringLiteral("a_merged.mp4"));
    QCOMPARE(column(FfVideoModelItem::ffvideo_column_duration), QStringLiteral("00:00:05"));
    // The 3.5 seconds are shown without their fraction.
    QCOMPARE(column(FfVideoModelItem::ffvideo_column_trimmed_length), QStringLiteral("00:00:03"));
    QVERIFY(column(FfVideoModelItem::ffvideo_column_profile, model.index(2, 0), 0).isEmpty());
    QVERIFY(model.flags(model.index(2, model.keyColumn(FfVideoModelItem::ffvideo_column_output))) & Qt::ItemIsEditable);

    // The parts are copies: an edit of a source afterwards leaves them as they were.
    a->input()->sectionLength = 0.5;
    QCOMPARE(merged->child(0)->trimmedLength(), 2.0);
    QCOMPARE(b->trimmedLength(), merged->child(1)->trimmedLength());

    // The run lists the merged item itself, with the length of its parts.
    a->setCheckState(Qt::Unchecked);
    b->setCheckState(Qt::Unchecked);
    QTemporaryDir out;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QCOMPARE(items, QList<QModelIndex>{model.index(2, 0)});
    QCOMPARE(total, 3.5 * FfVideoConverter::PositionUnitsPerSecond);
    QVERIFY(model.isItemValid(merged));
    QCOMPARE(QFileInfo(QString::fromUtf8(merged->output(0)->path)).fileName(), QStringLiteral("a_merged.mp4"));

    // A part goes with its merged item, as a title with its disc.
    FfVideoModelItem* next = nullptr;
    // Removing one part takes the whole merged item away, so the 3 rows become 2 and the sources
    // remain.
    QVERIFY(model.removeIndexes({model.index(1, 0, model.index(2, 0))}, next));
    QCOMPARE(model.rowCount(), 2);
}

void tst_MergedItems::mergedOutputLastsAsLongAsItsParts_data()
{
    QTest::addColumn<QStringList>("files");
    // Start and length of each part's section; 0 and 0 for the whole source.
    QTest::addColumn<QList<double>>("sections");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("length");
    QTest::addColumn<QSize>("picture");

    // Two pairs of start and length, one pair for each part.
    const QList<double> whole{0, 0, 0, 0};
    // The first part decides the picture size: a.mp4 is first, so b.mkv's 640x360 is fitted to
    // 320x240. The next row puts b.mkv first and expects 640x360.
    QTest::addRow("two clips of other sizes") << QStringList{QStringLiteral("a.mp4"), QStringLiteral("b.mkv")} << whole
                                              << 2 << 45 << 5.0 << QSize(320, 240);
    // Only the sections count: 1.5 + 1.0 = 2.5 seconds, wherever they start.
    QTest::addRow("trimmed parts") << QStringList{QStringLiteral("b.mkv"), QStringLiteral("a.mp4")}
                                   << QList<double>{1.0, 1.5, 0.5, 1.0} << 2 << 45 << 2.5 << QSize(640, 360);
    // The output still has one sound track, and its length of 2 + 2 seconds includes the part that
    // has no sound to offer.
    QTest::addRow("a part without sound") << QStringList{QStringLiteral("silent.mp4"), QStringLiteral("a.mp4")} << whole
                                          << 2 << 45 << 4.0 << QSize(320, 240);
    QTest::addRow("a transport stream trimmed") << QStringList{QStringLiteral("c.ts"), QStringLiteral("a.mp4")}
                                                << QList<double>{0.5, 1.0, 0, 0} << 2 << 45 << 3.0 << QSize(320, 240);
    // An empty QSize is invalid and means that no picture stream is expected, though a.mp4 has
    // one.
    QTest::addRow("sound only") << QStringList{QStringLiteral("song.wav"), QStringLiteral("a.mp4")} << whole << 3 << 26
                                << 4.0 << QSize();
    // The sources last 30 + 30 = 60 seconds, and the profile's limit applies to the merged output
    // as a whole: it ends at 40.
    QTest::addRow("a ringtone's limit") << QStringList{QStringLiteral("long1.wav"), QStringLiteral("long2.wav")}
                                        << whole << 1 << 35 << 40.0 << QSize();
}

void tst_MergedItems::mergedOutputLastsAsLongAsItsParts()
{
    QFETCH(QStringList, files);
    QFETCH(QList<double>, sections);
    QFETCH(int, group);
    QFETCH(int, profile);
    QFETCH(double, length);
    QFETCH(QSize, picture);
    FfVideoModel model;
    const QModelIndexList rows = list(model, files, group, profile);
    QCOMPARE(rows.size(), files.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Sections are written before the merge because the parts are copies; setting them
        // afterwards would not reach the merged item. Part i finds its pair at 2 * i and 2 * i +
        // 1, so part 1 uses entries 2 and 3.
        CIInput* block = model.itemByModelIndex(rows.at(i))->input();
        block->sectionStart = sections.at(2 * i);
        block->sectionLength = sections.at(2 * i + 1);
        model.itemByModelIndex(rows.at(i))->setCheckState(Qt::Unchecked);
    }
    QVERIFY(model.appendMergedItem(rows));
    QTemporaryDir out;
    QString error;
    const QStringList outputs = convertAll(model, out.path(), &error);
    QVERIFY2(outputs.size() == 1, qPrintable(error));
    // One file altogether, so the parts left no outputs of their own behind.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);

    const QJsonObject probed = probe(outputs.first());
    // Half a second of tolerance, since encoders work in whole frames and sound blocks and rarely
    // hit a length exactly.
    QVERIFY2(qAbs(duration(probed) - length) < 0.5, qPrintable(QString::number(duration(probed))));
    QCOMPARE(streamCount(probed, QStringLiteral("audio")), 1);
    QCOMPARE(streamCount(probed, QStringLiteral("video")), picture.isValid() ? 1 : 0);
    if (picture.isValid()) {
        const QJsonObject video = stream(probed, QStringLiteral("video"));
        QCOMPARE(video.value(QLatin1String("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(QSize(video.value(QLatin1String("width")).toInt(), video.value(QLatin1String("height")).toInt()),
                 picture);
    }
    QCOMPARE(stream(probed, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("aac"));
}

void tst_MergedItems::partsAreWrittenInTheirOrder()
{
    FfVideoModel model;
    const QModelIndexList rows = list(model, {QStringLiteral("red.mp4"), QStringLiteral("blue.mp4")}, 2, 45);
    QCOMPARE(rows.size(), 2);
    // Done before the merge, so that the new item keeps its check mark and is the only one
    // converted.
    model.uncheckAll();
    QVERIFY(model.appendMergedItem(rows));
    // The parts are put the other way round in their merged item.
    const QModelIndex merged = model.index(2, 0);
    // moveUp returns the row the part has now: blue goes from 1 to 0, and red comes second.
    QCOMPARE(model.moveUp(model.index(1, 0, merged)), 0);
    QTemporaryDir out;
    QString error;
    const QStringList outputs = convertAll(model, out.path(), &error);
    QVERIFY2(outputs.size() == 1, qPrintable(error));
    // Each part lasts 2 seconds, so 1.0 and 3.0 lie in the middle of the first and of the second,
    // well away from the join.
    const QImage first = frameAt(outputs.first(), 1.0);
    const QImage second = frameAt(outputs.first(), 3.0);
    QVERIFY(!first.isNull() && !second.isNull());
    const QRgb early = first.pixel(first.width() / 2, first.height() / 2);
    const QRgb late = second.pixel(second.width() / 2, second.height() / 2);
    // Wide limits instead of exact values, because encoding and colour conversion shift pure
    // colours a little.
    QVERIFY2(qBlue(early) > 150 && qRed(early) < 100, qPrintable(QString::number(early, 16)));
    QVERIFY2(qRed(late) > 150 && qBlue(late) < 100, qPrintable(QString::number(late, 16)));
}

void tst_MergedItems::bluRayClipsAreMergedFromTheirDisc()
{
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendBD(m_bd, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr, 0, true));
    // The clips are rows under the disc's row, so its index is the parent for everything below.
    const QModelIndex disc = model.itemIndex(model.getBDItem(), 0);
    QCOMPARE(model.rowCount(disc), 2);
    // The second clip from 0.5 s for 1 s: its stream is cut after decoding.
    model.itemByModelIndex(model.index(1, 0, disc))->input()->sectionStart = 0.5;
    model.itemByModelIndex(model.index(1, 0, disc))->input()->sectionLength = 1.0;
    model.uncheckAll();
    // The first clip is used whole and the second for one second. The expected 4.0 seconds thus
    // leave 3 for the first.
    QVERIFY(model.appendMergedItem({model.index(0, 0, disc), model.index(1, 0, disc)}));
    QTemporaryDir out;
    QString error;
    const QStringList outputs = convertAll(model, out.path(), &error);
    QVERIFY2(outputs.size() == 1, qPrintable(error));
    const QJsonObject probed = probe(outputs.first());
    QVERIFY2(qAbs(duration(probed) - 4.0) < 0.5, qPrintable(QString::number(duration(probed))));
    QCOMPARE(stream(probed, QStringLiteral("video")).value(QLatin1String("width")).toInt(), 640);
}

void tst_MergedItems::missingPartFailsTheOutput()
{
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("gone.mp4"));
    // The source is deleted later, so it has to be a copy; a.mp4 is needed by other tests.
    QVERIFY(QFile::copy(media("a.mp4"), copy));
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({copy, media("b.mkv")}, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr));
    model.uncheckAll();
    QVERIFY(model.appendMergedItem({model.index(0, 0), model.index(1, 0)}));
    QTemporaryDir out;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    // Removed only after the run was listed, while the file still existed. The loss is therefore
    // found by the converter, which must name the missing part and leave no partial output.
    QVERIFY(QFile::remove(copy));
    FfVideoConverter converter;
    converter.setCurrentItem(items.first(), 0);
    // The spy must exist before onConvert, or a quick failure could go unnoticed.
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    QVERIFY(stopped.wait(30000));
    QCOMPARE(stopped.first().first().toBool(), true);
    QVERIFY2(converter.lastError().contains(QStringLiteral("gone.mp4")), qPrintable(converter.lastError()));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// Fails unless the disc has exactly two titles, so the callers can use rows 0 and 1 below it
// without checking. The disc takes the model's row 0 and the files follow from row 1 on.
bool tst_MergedItems::loadDvd(FfVideoModel& model, const QString& root, int mode, const QStringList& files)
{
    model.setProfileModel(&m_profiles);
    const QModelIndex profile = m_profiles.indexByGroupIDAndProfileID(2, 45);
    if (!model.appendDVDFolder(root, false, profile, nullptr, false, mode) || !model.getDVDItem()
        || model.getDVDItem()->childCount() != 2)
        return false;
    QStringList paths;
    for (const QString& file : files)
        paths << media(file);
    return paths.isEmpty() || model.appendFiles(paths, false, profile, nullptr);
}

void tst_MergedItems::dvdTitlesAreMerged_data()
{
    // Parts by name: "t1", "t2" the DVD's titles (4 s, 3 s), or a file of the list.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("parts");
    // Start and length of each part's section; 0 and 0 for the whole source.
    QTest::addColumn<QList<double>>("sections");
    QTest::addColumn<double>("length");
    // Expected length: a.mp4 2 + title 1 4 + b.mkv 3 = 9 seconds, with the title copied and the
    // files read where they are.
    QTest::addRow("a title among files, parser")
            << 2 << QStringList{"a.mp4", "t1", "b.mkv"} << QList<double>{0, 0, 0, 0, 0, 0} << 9.0;
    QTest::addRow("two titles, navigator") << 3 << QStringList{"t1", "t2"} << QList<double>{0, 0, 0, 0} << 7.0;
    // The titles are in reverse order and both trimmed: 1.5 + 2.0 = 3.5 seconds.
    QTest::addRow("two titles trimmed, parser")
            << 2 << QStringList{"t2", "t1"} << QList<double>{0.5, 1.5, 1.0, 2.0} << 3.5;
    QTest::addRow("a title after a file without sound")
            << 3 << QStringList{"silent.mp4", "t2"} << QList<double>{0, 0, 0, 0} << 5.0;
}

void tst_MergedItems::dvdTitlesAreMerged()
{
    QFETCH(int, mode);
    QFETCH(QStringList, parts);
    QFETCH(QList<double>, sections);
    QFETCH(double, length);
    FfVideoModel model;
    // Only the parts that are files are loaded, in the order of the row, so that the counter below
    // can find them again.
    QStringList files;
    for (const QString& part : parts) {
        if (!part.startsWith(QLatin1Char('t')))
            files << part;
    }
    QVERIFY(loadDvd(model, m_dvd, mode, files));
    const QModelIndex disc = model.itemIndex(model.getDVDItem(), 0);
    QModelIndexList rows;
    // Row 0 is the disc, so the first file is at 1. A title is found by its number: "t2" gives 2 -
    // 1, row 1 under the disc.
    int file = 1;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const QModelIndex row = part.startsWith(QLatin1Char('t')) ? model.index(part.mid(1).toInt() - 1, 0, disc)
                                                                  : model.index(file++, 0);
        CIInput* block = model.itemByModelIndex(row)->input();
        block->sectionStart = sections.at(2 * i);
        block->sectionLength = sections.at(2 * i + 1);
        rows << row;
    }
    // The title's second sound track (German, 880 Hz) and an effect go into its part.
    FfVideoModelItem* first = model.getDVDItem()->child(0);
    // The edits come before the merge for the parts to copy them. 0x81 is 129 in decimal, which is
    // how the track appears in ffmpeg's arguments further down; the brightness of 0.2 appears as
    // 0.200.
    QVERIFY(first->setAudioTrack(0x81));
    first->input()->effect.brightness = 0.2;
    model.uncheckAll();
    QVERIFY(model.isMergeCanPerformed(rows));
    QVERIFY(model.appendMergedItem(rows));
    FfVideoModelItem* merged = model.itemByModelIndex(model.index(model.rowCount() - 1, 0));
    QVERIFY(merged->isMerged());
    // Needed for a run to list it; everything else was unchecked above.
    merged->setCheckState(Qt::Checked);

    QTemporaryDir out;
    QTemporaryDir temporary;
    QString error;
    QStringList arguments;
    const QStringList outputs = convertAll(model, out.path(), &error, temporary.path(), &arguments);
    QVERIFY2(outputs.size() == 1, qPrintable(error));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);
    // Every title was read from its copy in the temporary folder, which is gone now.
    const QString command = arguments.join(QLatin1Char(' '));
    // pipe:0 is ffmpeg's name for standard input, which a title in a merge must not use.
    QVERIFY2(!command.contains(QStringLiteral("pipe:0")), qPrintable(command));
    // The temporary path has to occur once for each title and not for files. The cast is there
    // because QCOMPARE wants the same type on both sides.
    QCOMPARE(command.count(QStringLiteral("file:") + temporary.path()),
             int(std::count_if(parts.begin(), parts.end(),
                               [](const QString& part) { return part.startsWith(QLatin1Char('t')); })));
    QVERIFY(isEmptyFolder(temporary.path()));
    // The first title keeps its own choices: its German track and its brightness.
    if (parts.contains(QStringLiteral("t1"))) {
        QVERIFY2(command.contains(QStringLiteral(":i:129]")), qPrintable(command));
        QVERIFY2(command.contains(QStringLiteral("eq=brightness=0.200")), qPrintable(command));
    }

    const QJsonObject probed = probe(outputs.first());
    QVERIFY2(qAbs(duration(probed) - length) < 0.5, qPrintable(QString::number(duration(probed))));
    QCOMPARE(streamCount(probed, QStringLiteral("video")), 1);
    QCOMPARE(streamCount(probed, QStringLiteral("audio")), 1);
    QCOMPARE(stream(probed, QStringLiteral("video")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("h264"));
}

void tst_MergedItems::dvdTitlesAreWrittenInTheirOrder()
{
    FfVideoModel model;
    QVERIFY(loadDvd(model, m_dvd, 2, {QStringLiteral("blue.mp4")}));
    const QModelIndex disc = model.itemIndex(model.getDVDItem(), 0);
    // The disc and blue.mp4 take rows 0 and 1, so the merged item becomes row 2.
    model.uncheckAll();
    QVERIFY(model.appendMergedItem({model.index(0, 0, disc), model.index(1, 0, disc), model.index(1, 0)}));
    // The file is moved before the titles: blue (2 s), title 1 (4 s), title 2 (3 s).
    const QModelIndex merged = model.index(2, 0);
    // Moves the part from row 2 to row 0; the two titles slide down and keep their order.
    QCOMPARE(model.moveTop(model.index(2, 0, merged)), 0);
    model.itemByModelIndex(merged)->setCheckState(Qt::Checked);
    QTemporaryDir out;
    QString error;
    const QStringList outputs = convertAll(model, out.path(), &error);
    QVERIFY2(outputs.size() == 1, qPrintable(error));
    // Low at the left: blue, then title 1's red bar, then title 2's black one.
    const auto sample = [&](double seconds) {
        const QImage frame = frameAt(outputs.first(), seconds);
        return frame.isNull() ? QRgb(0x12345678) : frame.pixel(frame.width() * 4 / 100, frame.height() * 9 / 10);
    };
    // Blue fills 0 to 2 seconds, title 1 goes from 2 to 6 and title 2 from 6 to 9. The samples at
    // 1.0, 4.0 and 7.5 are the middle of each.
    const QRgb blue = sample(1.0);
    const QRgb red = sample(4.0);
    const QRgb black = sample(7.5);
    QVERIFY2(qBlue(blue) > 150 && qRed(blue) < 100, qPrintable(QString::number(blue, 16)));
    QVERIFY2(qRed(red) > 150 && qBlue(red) < 100 && qGreen(red) < 100, qPrintable(QString::number(red, 16)));
    QVERIFY2(qRed(black) < 60 && qGreen(black) < 60 && qBlue(black) < 60, qPrintable(QString::number(black, 16)));
}

void tst_MergedItems::unreadableTitleFailsTheOutput_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("title");
    // %1 is filled in with the disc's folder, written with the platform's separators.
    QTest::addColumn<QString>("message");
    // The title set's information files stay whole; its title ends a third of the way.
    QTest::addRow("a title cut short") << "cut" << 2 << "\"%1\" could not be read to the end of \"Title 2\"";
    // Another disc in the drive since the titles were listed: its first title lies in
    // other sectors and is not read in place of the one merged.
    QTest::addRow("another disc in the drive") << "swap" << 1 << "\"Title 1\" cannot be read from \"%1\"";
}

void tst_MergedItems::unreadableTitleFailsTheOutput()
{
    QFETCH(QString, change);
    QFETCH(int, title);
    QFETCH(QString, message);
    // The disc is damaged or replaced below, so the test works on its own copy of the DVD folder.
    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("DRIVE"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/VIDEO_TS")));
    for (const QString& name : QDir(m_dvd + QStringLiteral("/VIDEO_TS")).entryList(QDir::Files))
        QVERIFY(QFile::copy(m_dvd + QStringLiteral("/VIDEO_TS/") + name, root + QStringLiteral("/VIDEO_TS/") + name));
    FfVideoModel model;
    QVERIFY(loadDvd(model, root, 2, {QStringLiteral("a.mp4")}));
    const QModelIndex disc = model.itemIndex(model.getDVDItem(), 0);
    model.uncheckAll();
    // The file comes first, so the failure lies in the second part; even so, no output may be
    // started.
    QVERIFY(model.appendMergedItem({model.index(1, 0), model.index(title - 1, 0, disc)}));
    model.itemByModelIndex(model.index(2, 0))->setCheckState(Qt::Checked);
    // Either change is made after loading and merging, so the model still describes the disc as it
    // was. The converter has to notice the difference when it reads.
    if (change == QLatin1String("cut")) {
        QFile vob(root + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        QVERIFY(vob.resize(vob.size() / 3));
    } else {
        // A disc of one title, title 2's clip alone, authored where the first one was.
        QVERIFY(QDir(root).removeRecursively());
        QProcess author;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("PAL"));
        author.setProcessEnvironment(env);
        // dvdauthor needs two runs: the first writes the title, the second, with -T, the disc's
        // table of contents. The environment variable sets the video format for both.
        for (const QStringList& args :
             {QStringList{QStringLiteral("-o"), root, QStringLiteral("-t"), media("title2.mpg")},
              QStringList{QStringLiteral("-o"), root, QStringLiteral("-T")}}) {
            author.start(QStringLiteral("dvdauthor"), args);
            QVERIFY(author.waitForFinished(-1) && author.exitCode() == 0);
        }
    }

    QTemporaryDir out;
    QTemporaryDir temporary;
    QString error;
    QStringList arguments;
    QVERIFY(convertAll(model, out.path(), &error, temporary.path(), &arguments).isEmpty());
    QVERIFY2(error.contains(message.arg(QDir::toNativeSeparators(root))), qPrintable(error));
    // No arguments means that ffmpeg was never started: the copying of the titles failed before
    // it.
    QVERIFY(arguments.isEmpty());
    QVERIFY(isEmptyFolder(out.path()));
    QVERIFY(isEmptyFolder(temporary.path()));
}

void tst_MergedItems::fullTemporaryDiskFailsTheOutput()
{
    // A file system of 1 MiB for the temporary files: too small for a title's copy.
    QTemporaryDir mountPoint;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint.path()});
    // The order matters: waitForFinished is false when mount could not be started, and an exit
    // code means something only after a normal exit. Without the right to mount, the test is
    // skipped rather than failed.
    if (!mount.waitForFinished(-1) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("a small file system cannot be mounted here (needs the right to mount)");
    // A failing QVERIFY returns from the function, so the unmounting hangs on a guard. Being
    // declared after mountPoint, it runs before that folder is deleted, which would not work while
    // something is mounted on it.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint.path()}); });

    FfVideoModel model;
    QVERIFY(loadDvd(model, m_dvd, 2, {QStringLiteral("a.mp4")}));
    const QModelIndex disc = model.itemIndex(model.getDVDItem(), 0);
    model.uncheckAll();
    QVERIFY(model.appendMergedItem({model.index(0, 0, disc), model.index(1, 0)}));
    model.itemByModelIndex(model.index(2, 0))->setCheckState(Qt::Checked);
    QTemporaryDir out;
    QString error;
    QStringList arguments;
    QVERIFY(convertAll(model, out.path(), &error, mountPoint.path(), &arguments).isEmpty());
    // The message has to name the folder as well, so that the user knows which disk to make room
    // on.
    QVERIFY2(error.contains(QStringLiteral("is full")) && error.contains(mountPoint.path()), qPrintable(error));
    // ffmpeg never ran, nothing was written, and the partial copy is gone.
    QVERIFY(arguments.isEmpty());
    QVERIFY(isEmptyFolder(out.path()));
    QVERIFY(isEmptyFolder(mountPoint.path()));
}

void tst_MergedItems::cancelStopsTheTitlesCopy()
{
    FfVideoModel model;
    QVERIFY(loadDvd(model, m_dvd, 3, {QStringLiteral("a.mp4")}));
    const QModelIndex disc = model.itemIndex(model.getDVDItem(), 0);
    model.uncheckAll();
    QVERIFY(model.appendMergedItem({model.index(0, 0, disc), model.index(1, 0, disc), model.index(1, 0)}));
    model.itemByModelIndex(model.index(2, 0))->setCheckState(Qt::Checked);
    QTemporaryDir out;
    QTemporaryDir temporary;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QCOMPARE(items.size(), 1);
    // Driven by hand instead of through convertAll, which would wait for the end and leave no
    // chance to pause or cancel.
    FfVideoConverter converter;
    converter.setTemporaryFolder(temporary.path());
    converter.setCurrentItem(items.first(), 0);
    QSignalSpy started(&converter, &FfVideoConverter::convertStarted);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    // Paused while the titles are copied, then cancelled: the copy ends, ffmpeg never
    // starts, and the part reports a cancel, not a failure.
    converter.onConvert();
    // The test runs no event loop of its own between onConvert and onCancel, so pause and cancel
    // reach the converter at the very start of its work.
    converter.onPause();
    QVERIFY(converter.isPaused());
    converter.onCancel();
    // A paused copy must still react to the cancel; if it kept waiting to be continued, this would
    // run into the 30 seconds.
    QVERIFY(stopped.wait(30000));
    QCOMPARE(stopped.size(), 1);
    // False is what a finished run reports as well, so a cancel cannot be told from success by
    // this value alone. The empty output folder shows the difference.
    QCOMPARE(stopped.first().first().toBool(), false);
    // convertStarted announces the run including its copying, so it was sent once although ffmpeg
    // did not run.
    QCOMPARE(started.size(), 1);
    QVERIFY(converter.lastArguments().isEmpty());
    QVERIFY(!converter.isConverting());
    QVERIFY(isEmptyFolder(out.path()));
    QVERIFY(isEmptyFolder(temporary.path()));

    // The same part converts afterwards, and its copies go after it too.
    stopped.clear();
    converter.setCurrentItem(items.first(), 0);
    converter.onConvert();
    // Pausing and continuing at once must not lose the run: it has to go on through the copying
    // and ffmpeg to the end.
    converter.onPause();
    converter.onContinue();
    QVERIFY(stopped.wait(120000));
    QVERIFY2(!stopped.first().first().toBool(), qPrintable(converter.lastError()));
    const QJsonObject probed = probe(QString::fromUtf8(model.itemByModelIndex(items.first())->output(0)->path));
    // Title 1, title 2 and a.mp4 last 4 + 3 + 2 = 9 seconds, so nothing of the cancelled run was
    // left out or added.
    QVERIFY2(qAbs(duration(probed) - 9.0) < 0.5, qPrintable(QString::number(duration(probed))));
    QVERIFY(isEmptyFolder(temporary.path()));
}

QTEST_MAIN(tst_MergedItems)
#include "tst_MergedItems.moc"
