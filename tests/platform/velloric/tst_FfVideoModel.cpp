/*
 * Drives the conversion list's model through adding files, check states, profile choice, listing a
 * run and naming its outputs. The sources are made once in a temporary folder and shared by the
 * tests, so the test that deletes a source works on a copy. Tests of structure fill the model by
 * hand with made-up paths and lengths, while the others let it probe real files. Adding files ends
 * with a signal that arrives only once the event loop runs. Where a message box may open, a timer
 * is set beforehand to close it, because its modal loop would otherwise block the test.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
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
#include <QWidget>

using namespace ConversionFixture;

// Qt Test runs the private slots in declaration order, initTestCase first, and a slot ending in
// _data supplies the rows for the slot it is named after. Models and items are local to the tests;
// only the folder and the profiles are carried from one test to the next.
class tst_FfVideoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyModel();
    void checkStates_data();
    void checkStates();
    void convertList();
    void convertListStops_data();
    void convertListStops();
    void profilesDecideConvertable();
    void playSteps();
    void appendFilesProbesAndNamesBadInput();
    void appendFilesWithNothingUsableFails();
    void blockDescribesTheSource();
    void outputPathsAreUniqueAndStayInTheFolder();
    void itemValidity();

private:
    // A file item and a disc item with two titles; the model takes both.
    static void fill(FfVideoModel& model);
    // Closes the message box the model shows over the parent.
    static void closeMessageBoxes();
    QString media(const QString& name) const { return m_dir.filePath(name); }
    // Group 2 is used here for video profiles and group 3 for sound. The index points into
    // m_profiles, so it is of use only after initTestCase has loaded them.
    QModelIndex profile(int group, int id) const { return m_profiles.indexByGroupIDAndProfileID(group, id); }

    // Holds the generated sources; the folder and its content are deleted with the test object.
    QTemporaryDir m_dir;
    PrandelModel m_profiles;
};

// A QVERIFY that fails here makes Qt Test skip the tests that follow, so they may rely on each
// source being there.
void tst_FfVideoModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles));
    // The sound default, 26, is what a song gets when a video profile is asked for it. The video
    // default, 40, differs from the 14 that the tests request, so a wrong fallback to the default
    // would show up.
    m_profiles.setDefaultVideoIndex(profile(2, 40));
    m_profiles.setDefaultAudioIndex(profile(3, 26));
    QVERIFY(clip(media("clip.mp4"), QStringLiteral("320x240"), 2));
    QVERIFY(tone(media("song.mp3"), 2));
    // Plain text under a film's extension: the probe has to judge the content, not the name.
    QVERIFY(writeFile(media("notes.mp4"), "these are notes, not a film\n"));
    // Only the first 3000 bytes of a real clip, so it begins like an MP4 but ends long before its
    // data does.
    QVERIFY(writeFile(media("cut.mp4"), readAllOf(media("clip.mp4")).left(3000)));
    // Wrapped in Matroska, this one subtitle gives a file that is real media yet has neither
    // picture nor sound to convert.
    QVERIFY(writeFile(media("words.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHello\n"));
    QVERIFY(ffmpeg({QStringLiteral("-i"), media("words.srt"), media("words.mkv")}));
    // The order of the -map options fixes the stream indexes: picture 0, English sound 1, German
    // sound 2. blockDescribesTheSource relies on these numbers, and the two sine tones give it a
    // second track to switch to.
    QVERIFY(ffmpeg({QStringLiteral("-f"),
                    QStringLiteral("lavfi"),
                    QStringLiteral("-i"),
                    QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"),
                    QStringLiteral("-f"),
                    QStringLiteral("lavfi"),
                    QStringLiteral("-i"),
                    QStringLiteral("sine=duration=2"),
                    QStringLiteral("-f"),
                    QStringLiteral("lavfi"),
                    QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=880:duration=2"),
                    QStringLiteral("-map"),
                    QStringLiteral("0"),
                    QStringLiteral("-map"),
                    QStringLiteral("1"),
                    QStringLiteral("-map"),
                    QStringLiteral("2"),
                    QStringLiteral("-metadata:s:a:0"),
                    QStringLiteral("language=eng"),
                    QStringLiteral("-metadata:s:a:1"),
                    QStringLiteral("language=ger"),
                    media("two.mkv")}));
}

// The lengths are handed in rather than probed, so nothing has to exist at these paths. They add
// up to 12.5 + 100 + 50 = 162.5 seconds; the disc item itself counts for 0.
void tst_FfVideoModel::fill(FfVideoModel& model)
{
    model.appendItem(new FfVideoModelItem(QStringLiteral("/media/clip.mp4"), 12.5));
    auto* disc = new FfVideoModelItem(QStringLiteral("/media/DVD"), 0.0);
    disc->appendChild(new FfVideoModelItem(QStringLiteral("/media/DVD/title1"), 100.0));
    disc->appendChild(new FfVideoModelItem(QStringLiteral("/media/DVD/title2"), 50.0));
    model.appendItem(disc);
}

void tst_FfVideoModel::closeMessageBoxes()
{
    // The timer has to be set before the call that opens the box. That call blocks in the box's
    // own event loop, where the timer then fires and closes it. When no box appears, the timer
    // finds nothing to close and does no harm.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QMessageBox"))
                widget->close();
        }
    });
}

void tst_FfVideoModel::emptyModel()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.canPerformConvert());
    // With no rows both questions are answered yes, as no item contradicts either. Code that sets
    // a "check all" box from these answers must therefore look at the row count too.
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Checked));
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Unchecked));
}

void tst_FfVideoModel::checkStates_data()
{
    QTest::addColumn<int>("firstState");
    QTest::addColumn<int>("secondState");
    QTest::addColumn<bool>("allChecked");
    QTest::addColumn<bool>("allUnchecked");
    QTest::addColumn<bool>("canConvert");
    // The numbers are Qt::CheckState values: 2 is Qt::Checked and 0 is Qt::Unchecked. One checked
    // item is enough for a run, while a mixed list is neither all checked nor all unchecked.
    QTest::addRow("both checked") << 2 << 2 << true << false << true;
    QTest::addRow("one checked") << 2 << 0 << false << false << true;
    QTest::addRow("none checked") << 0 << 0 << false << true << false;
}

void tst_FfVideoModel::checkStates()
{
    QFETCH(int, firstState);
    QFETCH(int, secondState);
    QFETCH(bool, allChecked);
    QFETCH(bool, allUnchecked);
    QFETCH(bool, canConvert);

    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(model);
    // The spy is made after fill, so it counts only changes of data made by the two calls below.
    // Exactly one signal is expected for each, also when the new state equals the old one, as
    // items start out checked.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 0), firstState, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(1, 0), secondState, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 2);
    // Titles of a disc have no check box of their own.
    QVERIFY(!model.setData(model.index(0, 0, model.index(1, 0)), 0, Qt::CheckStateRole));

    QCOMPARE(model.isAllFirstLevelItemStatus(Qt::Checked), allChecked);
    QCOMPARE(model.isAllFirstLevelItemStatus(Qt::Unchecked), allUnchecked);
    QCOMPARE(model.canPerformConvert(), canConvert);
}

void tst_FfVideoModel::convertList()
{
    FfVideoModel model;
    fill(model);
    // Profiles go to the file and to each title, not to the disc row, because the titles are what
    // gets converted.
    model.itemByModelIndex(model.index(0, 0))->setProfile(profile(2, 14));
    for (int title = 0; title < 2; ++title)
        model.itemByModelIndex(model.index(title, 0, model.index(1, 0)))->setProfile(profile(2, 14));
    QTemporaryDir out;
    QList<QModelIndex> items;
    // Starts at a value no list can add up to, so the comparison below proves that the call wrote
    // the total.
    double total = -1.0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path(), false));
    // The disc is replaced by its titles: one file and two titles make three entries, in the order
    // of the rows.
    QCOMPARE(items.size(), 3);
    QCOMPARE(model.itemByModelIndex(items.at(0))->filePath(), QStringLiteral("/media/clip.mp4"));
    QCOMPARE(model.itemByModelIndex(items.at(2))->filePath(), QStringLiteral("/media/DVD/title2"));
    // The total is in the converter's units, as the run's progress is.
    QCOMPARE(total, 162.5 * FfVideoConverter::PositionUnitsPerSecond);
}

void tst_FfVideoModel::convertListStops_data()
{
    QTest::addColumn<bool>("uncheckAll");
    QTest::addColumn<bool>("folder");
    QTest::addRow("nothing checked") << true << true;
    QTest::addRow("no output folder") << false << false;
}

void tst_FfVideoModel::convertListStops()
{
    QFETCH(bool, uncheckAll);
    QFETCH(bool, folder);
    FfVideoModel model;
    fill(model);
    if (uncheckAll) {
        model.setData(model.index(0, 0), 0, Qt::CheckStateRole);
        model.setData(model.index(1, 0), 0, Qt::CheckStateRole);
    }
    QTemporaryDir out;
    // Both results start with leftovers, an invalid index and 7.0, to show that a refused call
    // clears them instead of leaving old values for the caller.
    QList<QModelIndex> items{QModelIndex()};
    double total = 7.0;
    closeMessageBoxes();
    // An empty folder name stands for no output folder chosen; the call must stop there although
    // items are checked.
    QVERIFY(!model.createConvertItemList(items, total, nullptr, folder ? out.path() : QString(), false));
    QVERIFY(items.isEmpty());
    QCOMPARE(total, 0.0);
}

void tst_FfVideoModel::profilesDecideConvertable()
{
    FfVideoModel model;
    fill(model);

    closeMessageBoxes();
    // No item has a profile yet, so the answer is no, and the model may say so in a box.
    QVERIFY(!model.isAllItemsConvertable(nullptr));

    QVERIFY(model.itemByModelIndex(model.index(0, 0))->setProfile(profile(2, 14)));
    // The disc is unchecked, so only the file needs a profile.
    model.setData(model.index(1, 0), 0, Qt::CheckStateRole);
    QVERIFY(model.isAllItemsConvertable(nullptr));
}

void tst_FfVideoModel::playSteps()
{
    FfVideoModel model;
    // The model holds no items here: the steps are plain requests passed on as signals, one for
    // each call.
    QSignalSpy next(&model, &FfVideoModel::selectNext2Play);
    QSignalSpy previous(&model, &FfVideoModel::selectPrevious2Play);
    model.playNext();
    model.playPrevious();
    model.playPrevious();
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 2);
}

void tst_FfVideoModel::appendFilesProbesAndNamesBadInput()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProfileModel(&m_profiles);
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    QSignalSpy failed(&model, &FfVideoModel::loadFileFailed);
    // Four ways to be unusable: text, a truncated film, subtitles only, and a file that is not
    // there. They stand between the two good files, so the song after them shows that a bad file
    // does not end the loading.
    const QStringList bad{media("notes.mp4"), media("cut.mp4"), media("words.mkv"), media("gone.mp4")};
    closeMessageBoxes();
    QVERIFY(model.appendFiles(QStringList{media("clip.mp4")} + bad + QStringList{media("song.mp3")}, false,
                              profile(2, 14), nullptr));
    // Callers connect after the call: nothing is announced inside it.
    QCOMPARE(appended.count(), 0);
    // QTRY_COMPARE runs the event loop until the signal has arrived or its time limit is reached;
    // a plain QCOMPARE would still see 0.
    QTRY_COMPARE(appended.count(), 1);
    QCOMPARE(failed.count(), 0);

    QCOMPARE(model.rowCount(), 2);
    const QStringList errors = model.lastLoadErrors();
    // One message for each bad file, in the order given, each opening with the file's name and a
    // colon.
    QCOMPARE(errors.size(), bad.size());
    for (int i = 0; i < bad.size(); ++i)
        QVERIFY2(errors.at(i).startsWith(QFileInfo(bad.at(i)).fileName() + QLatin1Char(':')), qPrintable(errors.at(i)));
    QVERIFY(errors.last().contains(QLatin1String("does not exist")));

    FfVideoModelItem* film = model.itemByModelIndex(model.index(0, 0));
    FfVideoModelItem* song = model.itemByModelIndex(model.index(1, 0));
    QCOMPARE(film->output(0)->profileId, 14);
    // A video profile cannot serve a song: the list's default sound profile does.
    QCOMPARE(song->output(0)->profileId, 26);
    QCOMPARE(song->output(0)->audioOnly, 1);
    // The column shows the source's base name with the extension of the chosen profile, so
    // song.mp3 becomes song.m4a. The duration is shown in whole seconds.
    QCOMPARE(film->data(FfVideoModelItem::ffvideo_column_output), QVariant(QStringLiteral("clip.mp4")));
    QCOMPARE(song->data(FfVideoModelItem::ffvideo_column_output), QVariant(QStringLiteral("song.m4a")));
    QCOMPARE(film->data(FfVideoModelItem::ffvideo_column_duration), QVariant(QStringLiteral("00:00:02")));
}

void tst_FfVideoModel::appendFilesWithNothingUsableFails()
{
    FfVideoModel model;
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    QSignalSpy failed(&model, &FfVideoModel::loadFileFailed);
    closeMessageBoxes();
    // With no usable file the call returns false and loadFileFailed replaces filesAppended. The
    // signal comes late here too, hence 0 first and 1 after waiting.
    QVERIFY(!model.appendFiles({media("notes.mp4")}, false, profile(2, 14), nullptr));
    QCOMPARE(failed.count(), 0);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(appended.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void tst_FfVideoModel::blockDescribesTheSource()
{
    QString error;
    // The caller owns the item that fromFile returns, as no model takes it over. A null result
    // leaves its reason in error.
    std::unique_ptr<FfVideoModelItem> item(FfVideoModelItem::fromFile(media("two.mkv"), &error));
    QVERIFY2(item, qPrintable(error));
    // The pointer leads to the item's own block, not to a snapshot: the track change made further
    // down is read back through it.
    const CIInput* block = item->input();
    QVERIFY(block);
    QCOMPARE(QString::fromUtf8(block->path), QFileInfo(media("two.mkv")).absoluteFilePath());
    QCOMPARE(block->marker, CIInput::ItemBlockMarker);
    QCOMPARE(block->effect.volume, CIInput::ItemVolumeUnity);
    QCOMPARE(block->mediaInfo.audioStreamCount, 2);
    QCOMPARE(QByteArray(block->mediaInfo.audios[1].languageCode), QByteArray("ger"));
    // Matroska numbers no stream: they are known by their index above the base.
    QCOMPARE(block->videoStreamId, AVStreamIndexIdBase + 0);
    QCOMPARE(block->audioStreamId, AVStreamIndexIdBase + 1);
    QCOMPARE(block->subtitleId, -1);
    QCOMPARE(block->videoWidth, 320);
    QVERIFY(qAbs(item->trimmedLength() - 2.0) < 0.1);

    QVERIFY(item->setAudioTrack(AVStreamIndexIdBase + 2));
    QCOMPARE(block->audioStreamId, AVStreamIndexIdBase + 2);
    QVERIFY(!item->setAudioTrack(AVStreamIndexIdBase + 2)); // no change
    QVERIFY(!item->setAudioTrack(1234));                    // no such track
    QVERIFY(!item->setSubtitle(AVStreamIndexIdBase + 7));
    // No stream has the id -1, yet it is accepted where 1234 is refused: it selects no track at
    // all.
    QVERIFY(item->setAudioTrack(-1));

    // MP4 numbers its tracks: they keep those numbers.
    std::unique_ptr<FfVideoModelItem> film(FfVideoModelItem::fromFile(media("clip.mp4"), &error));
    QVERIFY(film);
    QCOMPARE(film->input()->videoStreamId, 1);
    QCOMPARE(film->input()->audioStreamId, 2);

    // A profile for pictures refuses a source without one, and says why.
    std::unique_ptr<FfVideoModelItem> song(FfVideoModelItem::fromFile(media("song.mp3"), &error));
    QVERIFY(song);
    QString why;
    // The refusal must also leave the output untouched, which the profile id of 0 shows. A sound
    // profile is then accepted by the same item.
    QVERIFY(!song->setProfile(profile(2, 14), 0, 0, &why));
    QVERIFY(why.contains(QLatin1String("song.mp3")));
    QCOMPARE(song->output(0)->profileId, 0);
    QVERIFY(song->setProfile(profile(3, 27)));
}

void tst_FfVideoModel::outputPathsAreUniqueAndStayInTheFolder()
{
    FfVideoModel model;
    model.setTransferMode(true, true, true);
    closeMessageBoxes();
    // The same file three times gives three rows, as duplicates are kept. All of them would like
    // to be written as clip.mp4, which forces the model to find distinct names.
    QVERIFY(model.appendFiles({media("clip.mp4"), media("clip.mp4"), media("clip.mp4")}, false, profile(2, 14),
                              nullptr));
    QTemporaryDir out;
    QVERIFY(writeFile(out.filePath(QStringLiteral("clip.mp4")), "someone else's file"));
    const int column = model.keyColumn(FfVideoModelItem::ffvideo_column_output);
    QVERIFY(column >= 0);
    QVERIFY(model.flags(model.index(2, column)) & Qt::ItemIsEditable);
    // The edit is accepted, but the name must not lead out of the folder. In the result the
    // slashes have become underscores and the dots at the front are gone: "../../escape/passwd"
    // ends as "_.._escape_passwd.mp4".
    QVERIFY(model.setData(model.index(2, column), QStringLiteral("../../escape/passwd"), Qt::EditRole));
    // Only blanks and dots, so no usable name would remain, and the edit is refused.
    QVERIFY(!model.setData(model.index(2, column), QStringLiteral(" ... "), Qt::EditRole));

    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QCOMPARE(items.size(), 3);
    QStringList paths;
    for (const QModelIndex& index : items)
        paths.append(QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path));
    // clip.mp4 is taken by the file already in the folder, so the first item gets "(1)". The
    // second must also avoid the first one's name, although nothing has been written under it yet.
    QCOMPARE(paths.at(0), out.filePath(QStringLiteral("clip (1).mp4")));
    QCOMPARE(paths.at(1), out.filePath(QStringLiteral("clip (2).mp4")));
    QCOMPARE(QFileInfo(paths.at(2)).absolutePath(), QDir(out.path()).absolutePath());
    QCOMPARE(QFileInfo(paths.at(2)).fileName(), QStringLiteral("_.._escape_passwd.mp4"));
    // The 19 bytes of "someone else's file" are still there: listing a run overwrites nothing.
    QCOMPARE(QFile(out.filePath(QStringLiteral("clip.mp4"))).size(), qint64(19));
}

// An item is valid while three things hold: it belongs to the model asked, its output has a path,
// and its source exists. The source is removed at the end, so the test takes a copy and leaves
// clip.mp4 to the others.
void tst_FfVideoModel::itemValidity()
{
    const QString copy = media("copy.mp4");
    QVERIFY(QFile::copy(media("clip.mp4"), copy));
    FfVideoModel model;
    FfVideoModel other;
    QVERIFY(model.appendFiles({copy}, false, profile(2, 14), nullptr));
    FfVideoModelItem* item = model.itemByModelIndex(model.index(0, 0));
    QVERIFY(!model.isItemValid(item)); // no output path before a run lists it
    QList<QModelIndex> items;
    double total = 0;
    QTemporaryDir out;
    // Listing the run is what gives the output its path, and with it the item turns valid.
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QVERIFY(model.isItemValid(item));
    QVERIFY(!other.isItemValid(item));
    QVERIFY(!model.isItemValid(nullptr));
    QVERIFY(QFile::remove(copy));
    QVERIFY(!model.isItemValid(item));
}

// Supplies main with an application object, which the message boxes need. The moc include must
// follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_FfVideoModel)
#include "tst_FfVideoModel.moc"
