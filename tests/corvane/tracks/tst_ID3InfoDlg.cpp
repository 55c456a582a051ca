// The track information editor and its save on the MP3 and M4A tracks of a simulated
// device and on a file of the cache folder: fields loaded from the tracks and written back
// into their files (read back from the files), the mirrored fields, the save question, the
// order of the device's commit steps, a save that does not reach its track, Cancel and
// the artwork buttons.

#include "DeviceModelFixture.h"
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"

#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrack.h"
#include "tracks/ID3InfoDlg.h"

#include <OvDialogContainer.h>

#include <transfer/TagInfo.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace DeviceModelFixture;

namespace {

// The tags of a file as the device library's tag functions read them from the file.
struct FileTags
{
    // Loads the file when constructed, so an object made after a save sees what that save wrote.
    // One made earlier would not show it.
    explicit FileTags(const QString& path)
        : handle(loadID3Info(path.toUtf8().constData()))
    {
    }
    ~FileTags() { freeID3Info(handle); }
    QString text(const char* (*read)(int)) const
    {
        // A handle of 0 and a tag that is not there both read as an empty string. Where that
        // difference matters, a test checks the handle or the text first. The text is copied, so
        // it outlives the handle.
        const char* value = handle ? read(handle) : nullptr;
        return value ? QString::fromUtf8(value) : QString();
    }
    int handle;
};

// A new QFileInfo for each call, because an existing one may answer from the values it has cached.
QDateTime modified(const QString& path) { return QFileInfo(path).fileTime(QFileDevice::FileModificationTime); }

} // namespace

// The tests share one simulated device and change the same MP3 and M4A files, and QtTest runs the
// slots in the order they are declared. So a test may find the tags an earlier one left behind,
// and texts that must be recognised again are made different for each data row.
class tst_ID3InfoDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fieldsLoadFromTheTrack_data();
    // Has to stay ahead of the saving tests, because it expects the tags that initTestCase() gave
    // the files.
    void fieldsLoadFromTheTrack();
    void savedIntoTheFile_data();
    void savedIntoTheFile();
    void cacheFileSavedIntoTheFile();
    void mirroredFields_data();
    void mirroredFields();
    void saveQuestion_data();
    void saveQuestion();
    void commitOrder_data();
    void commitOrder();
    void cancelEndsRejected();
    void okWithoutChangesWritesNothing();
    void deleteFollowsTheArtwork();
    void aMovieShowsItsOwnPicture();
    void aSaveThatFailsSaysSo();
    void theEditorEndsWhenItsDeviceLeaves_data();
    void theEditorEndsWhenItsDeviceLeaves();
    void refusedArtworkChangesNothing_data();
    void refusedArtworkChangesNothing();

private:
    // Searches only the list that is selected at the moment and returns null when nothing there
    // matches, so the right list has to be selected first.
    MediaTrack* trackWithSuffix(const QString& suffix) const;
    QString devicePath(MediaTrack* track) const { return SimFixture::trackPath(track->metadata()); }
    template <typename T>
    T* field(ID3InfoDlg& editor, const char* name) const
    {
        // Looks the widget up by its object name and type. A wrong name or type gives null, so the
        // names in the tests have to be spelled just as the editor spells them.
        return editor.findChild<T*>(QString::fromLatin1(name));
    }
    void type(ID3InfoDlg& editor, const char* name, const QString& text) const
    {
        auto* edit = field<QLineEdit>(editor, name);
        // Selecting everything first makes the keys replace the old text. Real key events are sent
        // because a line edit reports them as edits by the user, which setText() does not. With an
        // empty text no key would be typed, so Delete removes the selection instead.
        edit->selectAll();
        QTest::keyClicks(edit, text.isEmpty() ? QString() : text);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }

    StubHttpServer m_server;
    // Both folders are removed with their contents when the test object is destroyed, so the
    // generated media lasts through all tests.
    QTemporaryDir m_media;
    QTemporaryDir m_cacheFolder;
    AppleDevice* m_device = nullptr;
    QString m_deviceFolder;
};

// If a check fails here, QtTest runs none of the tests. The order matters: the media exist before
// the engine starts and before the device is filled, and the device is filled before it is plugged
// in.
void tst_ID3InfoDlg::initTestCase()
{
    QVERIFY(m_media.isValid() && m_cacheFolder.isValid());
    ReviewShots::applySkin();
    const QString mp3 = m_media.filePath(QStringLiteral("song.mp3"));
    const QString m4a = m_media.filePath(QStringLiteral("tune.m4a"));
    // These tags are the expected values of the first row of fieldsLoadFromTheTrack(). From "3/12"
    // the editor is to show 3 as the track number.
    QVERIFY(SimFixture::ffmpeg({"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "libmp3lame", "-metadata",
                                "title=Song Title", "-metadata", "artist=Song Artist", "-metadata", "album=Song Album",
                                "-metadata", "genre=Jazz", "-metadata", "date=1999", "-metadata", "track=3/12", mp3}));
    // It has no track number, so that field has to come up empty, and its genre is one that the
    // editor's list does not contain.
    QVERIFY(SimFixture::ffmpeg({"-f", "lavfi", "-i", "sine=duration=3", "-c:a", "aac", "-f", "ipod", "-metadata",
                                "title=Tune Title", "-metadata", "artist=Tune Artist", "-metadata",
                                "genre=Ambient Drone", "-metadata", "date=2011", m4a}));
    // A plain red movie without artwork of its own.
    const QString movie = m_media.filePath(QStringLiteral("film.mp4"));
    // The single flat colour lets aMovieShowsItsOwnPicture() recognise the frame by one pixel.
    QVERIFY(SimFixture::ffmpeg(
            {"-f", "lavfi", "-i", "color=c=red:size=160x120:rate=10:duration=1", "-pix_fmt", "yuv420p", movie}));
    // Placed in the cache folder before the engine is started on that folder, so it is there when
    // the folder is first read.
    QVERIFY(SimFixture::sine(m_cacheFolder.filePath(QStringLiteral("cached.mp3")), 1));
    showMediaLists();
    QVERIFY(startEngine(m_server, m_cacheFolder.path()));
    DeviceModel::instance()->setProductResourceRoot(qEnvironmentVariable("CORVANE_BIN_DIR")
                                                    + QStringLiteral("/product"));
    using SimFixture::tool;
    QVERIFY(tool({"create", "editor", "--preset", "iphone"}) == 0);
    QVERIFY(tool({"add", "editor", mp3, m4a, "--kind", "music"}) == 0);
    QVERIFY(tool({"add", "editor", movie, "--kind", "movie"}) == 0);
    QVERIFY(tool({"plug", "editor"}) == 0);
    // The assignment is part of the polled condition: m_device is looked up again on each try
    // until it is no longer null, for at most 20 seconds. The inner parentheses mark the
    // assignment as intended.
    QTRY_VERIFY_WITH_TIMEOUT((m_device = deviceNamed(QStringLiteral("editor"))), 20000);
    // Waits until no version check is running any more, so that none of them overlaps with the
    // first test.
    QTRY_VERIFY_WITH_TIMEOUT(DeviceModel::instance()->runningVersionChecks().isEmpty(), 20000);
    m_deviceFolder = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QStringLiteral("/editor");
}

// Selected again before every test and data row, because the cache test and the movie test leave
// another list selected, in which trackWithSuffix() would not find the music.
void tst_ID3InfoDlg::init() { QVERIFY(selectList(m_device, AbstractDeviceItemData::Music)); }

void tst_ID3InfoDlg::cleanupTestCase()
{
    // The device is unplugged while the model still exists, and only then is the model destroyed.
    unplug(QStringLiteral("editor"));
    DeviceModel::destroyInstance();
}

MediaTrack* tst_ID3InfoDlg::trackWithSuffix(const QString& suffix) const
{
    AbstractTrackModel* tracks = DeviceModel::instance()->mediaTrackModel();
    for (int row = 0; row < tracks->rowCount(); ++row) {
        auto* track = qobject_cast<MediaTrack*>(tracks->trackAt(row));
        // Rows that are not a MediaTrack or have no metadata are skipped. The first match wins,
        // which is enough as the device gets one file of each type. The comparison is
        // case-sensitive and the suffix includes the dot.
        if (track && track->metadata() && SimFixture::trackPath(track->metadata()).endsWith(suffix))
            return track;
    }
    return nullptr;
}

void tst_ID3InfoDlg::fieldsLoadFromTheTrack_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("trackNumber");
    QTest::addColumn<QString>("genre");
    // The list has 29 entries of its own. A genre that is not among them is added when the track
    // is loaded, so the M4A file's "Ambient Drone" makes it 29 + 1 = 30.
    QTest::addColumn<int>("genreCount");
    QTest::addRow("mp3, listed genre") << ".mp3"
                                       << "Song Title"
                                       << "1999"
                                       << "3"
                                       << "Jazz" << 29;
    QTest::addRow("m4a, genre of its own added") << ".m4a"
                                                 << "Tune Title"
                                                 << "2011"
                                                 << ""
                                                 << "Ambient Drone" << 30;
}

void tst_ID3InfoDlg::fieldsLoadFromTheTrack()
{
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QFETCH(QString, year);
    QFETCH(QString, trackNumber);
    QFETCH(QString, genre);
    QFETCH(int, genreCount);
    MediaTrack* track = trackWithSuffix(suffix);
    QVERIFY(track);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    QCOMPARE(field<QLineEdit>(editor, "lineEditName")->text(), name);
    QCOMPARE(field<QLineEdit>(editor, "sorttab_NamelineEdit")->text(), name);
    QCOMPARE(field<QLineEdit>(editor, "lineEditYear")->text(), year);
    // Numbers below 1 show as an empty field.
    QCOMPARE(field<QLineEdit>(editor, "lineEditTrackNumber")->text(), trackNumber);
    QCOMPARE(field<QLineEdit>(editor, "lineEditBPM")->text(), QString());
    QCOMPARE(field<QComboBox>(editor, "cmbGenre")->currentText(), genre);
    QCOMPARE(field<QComboBox>(editor, "cmbGenre")->count(), genreCount);
    // The entry contains a no-break space, U+00A0. With an ordinary space the comparison would
    // fail although both look alike.
    QCOMPARE(field<QComboBox>(editor, "cmbGenre")->itemText(14), QStringLiteral("iTunes\u00a0U"));
    // Filling the fields must not count as an edit, or leaving an untouched editor would ask
    // whether to save.
    QVERIFY(!editor.isChanged());
    QVERIFY(!field<QToolButton>(editor, "btnDeleteImage")->isEnabled());
    // The pictures are taken for one row only, since both rows would write them under the same
    // names.
    if (suffix == QLatin1String(".mp3")) {
        editor.resize(560, 520);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setCurrentTab(ID3InfoDlg::InfoTab);
        ReviewShots::shoot(&editor, QStringLiteral("editor-info"));
        editor.setCurrentTab(ID3InfoDlg::SummaryTab);
        ReviewShots::shoot(&editor, QStringLiteral("editor-summary"));
    }
}

void tst_ID3InfoDlg::savedIntoTheFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("genreShown");
    QTest::addColumn<QString>("genreStored");
    QTest::addColumn<QString>("year"); // as typed
    // The number the file should hold for the typed text: "2020" gives 2020, while an empty field
    // and "x" both give 0.
    QTest::addColumn<int>("yearStored");
    QTest::addRow("mp3 from the Info tab") << ".mp3" << int(ID3InfoDlg::InfoTab) << "Rock"
                                           << "Rock"
                                           << "2020" << 2020;
    QTest::addRow("m4a from the Sorting tab") << ".m4a" << int(ID3InfoDlg::SortingTab) << "Classical"
                                              << "Classical"
                                              << "" << 0;
    QTest::addRow("mp3, a listed genre stored by its own name") << ".mp3" << int(ID3InfoDlg::InfoTab) << "iTunes\u00a0U"
                                                                << "iTunes\u00a0U"
                                                                << "x" << 0;
}

void tst_ID3InfoDlg::savedIntoTheFile()
{
    QFETCH(QString, suffix);
    QFETCH(int, tab);
    QFETCH(QString, genreShown);
    QFETCH(QString, genreStored);
    QFETCH(QString, year);
    QFETCH(int, yearStored);
    MediaTrack* track = trackWithSuffix(suffix);
    QVERIFY(track);
    const QString path = devicePath(track);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    editor.setCurrentTab(tab);
    // For the first row this is " mp3 mp3 from the Info tab", with mid(1) dropping the dot of the
    // suffix. The rows write to the same files, so without it a value left by an earlier row could
    // pass for a new one.
    const QString tag = QStringLiteral(" %1 %2").arg(suffix.mid(1), QTest::currentDataTag());
    // Fields of several tabs are filled whichever tab is current, so a save that took only the
    // visible tab's fields would fail the comparisons below.
    type(editor, "lineEditName", QStringLiteral("Name") + tag);
    type(editor, "lineEditArtist", QStringLiteral("Artist") + tag);
    type(editor, "lineEditAlbum", QStringLiteral("Album") + tag);
    type(editor, "lineEditAlbumArtist", QStringLiteral("Album Artist") + tag);
    type(editor, "lineEditComposer", QStringLiteral("Composer") + tag);
    type(editor, "lineEditGrouping", QStringLiteral("Grouping"));
    type(editor, "lineEditYear", year);
    type(editor, "lineEditTrackNumber", QStringLiteral("4"));
    type(editor, "lineEditMaxTrackNumber", QStringLiteral("9"));
    type(editor, "lineEditDiscNumber", QStringLiteral("1"));
    type(editor, "lineEditMaxDiscNumber", QStringLiteral("2"));
    type(editor, "lineEditBPM", QStringLiteral("128"));
    type(editor, "sorttab_sortNamelineEdit", QStringLiteral("Sorted name"));
    type(editor, "sorttab_sortArtistlineEdit", QStringLiteral("Sorted artist"));
    field<QTextEdit>(editor, "textEditComments")->setPlainText(QStringLiteral("A comment"));
    field<QTextEdit>(editor, "lyricstextEdit")->setPlainText(QStringLiteral("La la la\nla"));
    field<QCheckBox>(editor, "cbPartof")->setChecked(true);
    auto* genres = field<QComboBox>(editor, "cmbGenre");
    // findText() gives -1 for a text that is not listed, which would clear the selection. So
    // genreShown has to be an entry of the list, no-break space included.
    genres->setCurrentIndex(genres->findText(genreShown));
    QVERIFY(editor.isChanged());
    editor.saveID3Info();
    // The result and the file are looked at straight after the call, without waiting. So
    // saveID3Info() may return only when the writing is finished.
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(!editor.isChanged());

    FileTags file(path);
    // Checked first because without a handle every text below would read as empty and the failure
    // would point at the title instead of the file.
    QVERIFY(file.handle);
    QCOMPARE(file.text(gettitle), QStringLiteral("Name") + tag);
    QCOMPARE(file.text(getartist), QStringLiteral("Artist") + tag);
    QCOMPARE(file.text(getalbum), QStringLiteral("Album") + tag);
    QCOMPARE(file.text(getalbumartist), QStringLiteral("Album Artist") + tag);
    QCOMPARE(file.text(getcomposer), QStringLiteral("Composer") + tag);
    QCOMPARE(file.text(getgrouping), QStringLiteral("Grouping"));
    QCOMPARE(file.text(getcomments), QStringLiteral("A comment"));
    QCOMPARE(file.text(getgenre), genreStored);
    QCOMPARE(file.text(getsortName), QStringLiteral("Sorted name"));
    QCOMPARE(file.text(getsortArtist), QStringLiteral("Sorted artist"));
    QCOMPARE(file.text(getlyrics), QStringLiteral("La la la\nla"));
    QCOMPARE(getyear(file.handle), yearStored);
    QCOMPARE(gettrack_nr(file.handle), 4);
    QCOMPARE(gettracks(file.handle), 9);
    QCOMPARE(getcdnr(file.handle), 1);
    QCOMPARE(getcds(file.handle), 2);
    QCOMPARE(getbpm(file.handle), 128);
    QCOMPARE(getcompilation(file.handle), 1);

    // Loaded again, the editor shows what the track now holds; a year of 0 shows empty.
    ID3InfoDlg again;
    // The track is not told to reload here, so this also requires that the save brought the
    // track's own data up to date.
    again.loadTrack(track);
    QCOMPARE(field<QLineEdit>(again, "lineEditName")->text(), QStringLiteral("Name") + tag);
    QCOMPARE(field<QLineEdit>(again, "lineEditYear")->text(), yearStored ? QString::number(yearStored) : QString());
    QCOMPARE(field<QComboBox>(again, "cmbGenre")->currentText(), genreShown);
}

void tst_ID3InfoDlg::cacheFileSavedIntoTheFile()
{
    DeviceModel* model = DeviceModel::instance();
    // The signal is awaited only while the list is empty. If loading had already finished, the
    // signal would be past and the wait would run into its 20 seconds and fail.
    if (model->cacheDevice()->cachePlaylist()->tracks(false).isEmpty()) {
        QSignalSpy loaded(model, &DeviceModel::CacheTrackLoadDone);
        QVERIFY(loaded.wait(20000));
    }
    // Replaces the Music list that init() selected, so row 0 is now the track from the cache
    // folder.
    model->onCacheListSelected();
    auto* track = qobject_cast<MediaTrack*>(model->mediaTrackModel()->trackAt(0));
    QVERIFY(track);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    // Its tags carry no artwork through the tag functions, so none can be added.
    QVERIFY(!field<QToolButton>(editor, "btnAddImage")->isEnabled());
    type(editor, "lineEditName", QStringLiteral("Cached name"));
    type(editor, "lineEditYear", QStringLiteral("1987"));
    editor.saveID3Info();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // This track's file is found through its own filePath(), not through devicePath(), which is
    // for tracks on the simulated device.
    FileTags file(track->filePath());
    QCOMPARE(file.text(gettitle), QStringLiteral("Cached name"));
    QCOMPARE(getyear(file.handle), 1987);
}

void tst_ID3InfoDlg::mirroredFields_data()
{
    QTest::addColumn<QString>("edited");
    // The rows go both ways, from the information fields to the sorting tab and back. The odd
    // spellings are the object names in use and have to stay as they are.
    QTest::addColumn<QString>("mirror"); // empty: nothing else changes
    QTest::addRow("name") << "lineEditName"
                          << "sorttab_NamelineEdit";
    QTest::addRow("sorting album to info album") << "sorttab_ablumlineEdit"
                                                 << "lineEditAlbum";
    QTest::addRow("album artist") << "lineEditAlbumArtist"
                                  << "sorttab_albumartistlineEdit";
    QTest::addRow("sorting composer") << "sorttab_composerlineEdit"
                                      << "lineEditComposer";
    QTest::addRow("artist") << "lineEditArtist"
                            << "sorttab_ArtiselineEdit";
    QTest::addRow("a sort field alone") << "sorttab_sortAlbumlineEdit"
                                        << "";
}

void tst_ID3InfoDlg::mirroredFields()
{
    QFETCH(QString, edited);
    QFETCH(QString, mirror);
    ID3InfoDlg editor;
    editor.loadTrack(trackWithSuffix(QStringLiteral(".mp3")));
    // Keeps the text of every line edit, so the test notices not just a missing mirror but also
    // any other field that changes along with it.
    QMap<QString, QString> before;
    for (QLineEdit* edit : editor.findChildren<QLineEdit*>())
        before[edit->objectName()] = edit->text();
    auto* source = editor.findChild<QLineEdit*>(edited);
    if (!source) // the sort album field's own name
        source = editor.findChild<QLineEdit*>(QStringLiteral("sorttab_sortablumlineEdit"));
    QVERIFY(source);
    source->selectAll();
    QTest::keyClicks(source, QStringLiteral("Mirrored"));
    QVERIFY(editor.isChanged());
    for (QLineEdit* edit : editor.findChildren<QLineEdit*>()) {
        if (edit == source)
            continue;
        // Every field except the edited one goes through here. For the row "name",
        // sorttab_NamelineEdit has to read "Mirrored" and all the others have to keep their
        // earlier text.
        const QString expected =
                edit->objectName() == mirror ? QStringLiteral("Mirrored") : before.value(edit->objectName());
        QCOMPARE(edit->text(), expected);
    }
}

void tst_ID3InfoDlg::saveQuestion_data()
{
    QTest::addColumn<QString>("leave"); // close, next, previous, cancel
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("changedAfter");
    // Yes saves and carries out the step, and Cancel drops the step and keeps the edits marked as
    // changed. No saves nothing and clears the mark: after close the editor is gone, after next or
    // previous it stays on its track.
    QTest::addRow("close, Yes") << "close" << int(QDialogButtonBox::Yes) << false << false << true << false;
    QTest::addRow("close, No") << "close" << int(QDialogButtonBox::No) << false << false << false << false;
    QTest::addRow("close, Cancel") << "close" << int(QDialogButtonBox::Cancel) << true << false << false << true;
    QTest::addRow("next, Yes") << "next" << int(QDialogButtonBox::Yes) << true << true << true << false;
    QTest::addRow("next, No") << "next" << int(QDialogButtonBox::No) << true << false << false << false;
    QTest::addRow("previous, No") << "previous" << int(QDialogButtonBox::No) << true << false << false << false;
    QTest::addRow("Cancel button, Cancel")
            << "cancel" << int(QDialogButtonBox::Cancel) << true << false << false << true;
}

void tst_ID3InfoDlg::saveQuestion()
{
    QFETCH(QString, leave);
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);
    QFETCH(bool, moved);
    QFETCH(bool, saved);
    QFETCH(bool, changedAfter);
    MediaTrack* first = trackWithSuffix(QStringLiteral(".mp3"));
    MediaTrack* second = trackWithSuffix(QStringLiteral(".m4a"));
    const QString path = devicePath(first);
    // Each row has its own title, such as "Asked next, Yes". The file keeps the title of the last
    // row that saved, so a shared one would make the rows that must not save look saved.
    const QString title = QStringLiteral("Asked ") + QTest::currentDataTag();
    ID3InfoDlg editor;
    // The editor does not pick its neighbour itself. It emits a signal and whoever is connected
    // loads the next track into it, which here is the M4A track in both directions.
    connect(&editor, &ID3InfoDlg::getNextMateID3Info, this, [&](ID3InfoDlg* d) { d->loadTrack(second); });
    connect(&editor, &ID3InfoDlg::getPriorMateID3Info, this, [&](ID3InfoDlg* d) { d->loadTrack(second); });
    editor.loadTrack(first);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    type(editor, "lineEditName", title);
    MessageBoxAnswerer answers;
    // Lined up before the step that opens the question, because the code after that step is
    // reached only once the question has been answered.
    answers.answer(QDialogButtonBox::StandardButton(answer));
    if (leave == QLatin1String("close"))
        editor.close();
    else if (leave == QLatin1String("next"))
        QTest::mouseClick(field<QPushButton>(editor, "btnNext"), Qt::LeftButton);
    else if (leave == QLatin1String("previous"))
        QTest::mouseClick(field<QPushButton>(editor, "btnPrevious"), Qt::LeftButton);
    else
        editor.exitDlg();
    // Nothing pending means that the question did appear and took the answer. The list of texts
    // then shows that it was the only box.
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("You have modified some ID3 info. Do you want to save?")});
    QCOMPARE(editor.isVisible(), stillOpen);
    QCOMPARE(editor.track(), moved ? second : first);
    QCOMPARE(editor.isChanged(), changedAfter);
    // Compared with the expected flag, so a title that was written although it should not be fails
    // just like one that is missing.
    QCOMPARE(FileTags(path).text(gettitle) == title, saved);
    // True for "next, No" and "previous, No" only: the other rows have moved, are closed or still
    // count as changed.
    if (!moved && stillOpen && !changedAfter) {
        // Answered No: the edits still show, and the next step moves without asking.
        QCOMPARE(field<QLineEdit>(editor, "lineEditName")->text(), title);
        QTest::mouseClick(field<QPushButton>(editor, "btnNext"), Qt::LeftButton);
        // No answer is left for a second question here, so this step has to load the other track
        // without asking.
        QCOMPARE(editor.track(), second);
    }
}

void tst_ID3InfoDlg::commitOrder_data()
{
    QTest::addColumn<bool>("changeValue");
    QTest::addColumn<bool>("committed");
    QTest::addRow("a changed title commits the device") << true << true;
    QTest::addRow("the same values skip the device commit") << false << false;
}

void tst_ID3InfoDlg::commitOrder()
{
    QFETCH(bool, changeValue);
    QFETCH(bool, committed);
    MediaTrack* track = trackWithSuffix(QStringLiteral(".m4a"));
    const QString itunes = m_deviceFolder + QStringLiteral("/Databases/iTunesDB.json");
    const QString library = m_deviceFolder + QStringLiteral("/Databases/Library.sqlite");
    const QString catalogue = m_deviceFolder + QStringLiteral("/Media/Catalogue.json");
    // Taken before the editor opens, in the order iTunes database, device database, file
    // catalogue. The array after the save uses the same order.
    const QDateTime before[] = {modified(itunes), modified(library), modified(catalogue)};
    // Lets the clock move on, so that a file written now gets a later time than before even where
    // time stamps are coarse.
    QTest::qWait(20);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    const QString name = field<QLineEdit>(editor, "lineEditName")->text();
    // Edited either way, so that OK saves; the second time back to the same text.
    type(editor, "lineEditName", changeValue ? name + QStringLiteral(" again") : name + QStringLiteral("x"));
    // Typing the old name again does not take the changed mark back. So the save does run, and it
    // has to find out by itself that the values are the same.
    if (!changeValue)
        type(editor, "lineEditName", name);
    QVERIFY(editor.isChanged());
    editor.saveID3Info();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const QDateTime after[] = {modified(itunes), modified(library), modified(catalogue)};
    if (!committed) {
        // Equal times mean that none of the three files was written, not even with the same
        // contents.
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[1], before[1]);
        QCOMPARE(after[2], before[2]);
        return;
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(after[i] > before[i]);
    // The iTunes database first, then the device database, then the file catalogue.
    QVERIFY(after[0] <= after[1]);
    // Equal times are accepted between the steps, since two quick writes can get the same time
    // stamp. Only a reversed order fails.
    QVERIFY(after[1] <= after[2]);
}

void tst_ID3InfoDlg::cancelEndsRejected()
{
    ID3InfoDlg editor;
    editor.loadTrack(trackWithSuffix(QStringLiteral(".mp3")));
    editor.show();
    // Nothing was edited, so no save question is expected and no answer is lined up for one.
    QTest::mouseClick(field<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // Nothing was saved, so the table has nothing to refresh.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
}

void tst_ID3InfoDlg::okWithoutChangesWritesNothing()
{
    MediaTrack* track = trackWithSuffix(QStringLiteral(".mp3"));
    const QString path = devicePath(track);
    const QDateTime before = modified(path);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    editor.show();
    QTest::mouseClick(field<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // OK ends Accepted even without edits, so the result cannot tell whether anything was written.
    // The file's modification time can.
    QCOMPARE(modified(path), before);
}

void tst_ID3InfoDlg::deleteFollowsTheArtwork()
{
    const QString cover = m_media.filePath(QStringLiteral("cover.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(cover));
    MediaTrack* track = trackWithSuffix(QStringLiteral(".mp3"));
    const QString path = devicePath(track);
    {
        // Artwork added through the track's save: written into the file.
        ID3InfoDlg editor;
        editor.loadTrack(track);
        // Relies on the MP3 file having no artwork so far. The end of this test takes the picture
        // out again and so leaves the file as it was in that respect.
        QVERIFY(!field<QToolButton>(editor, "btnDeleteImage")->isEnabled());
        // Takes the values as the fields show them and adds only the picture, so the save is run
        // directly, without the editor's button for adding one.
        ID3WriteValues values = editor.values();
        values.artworkFile = cover;
        SaveID3Thread save(track->metadata(), m_device->iPod(), QString(), 0, values);
        save.start();
        // The outcome is read only after the thread has ended, as before that it would not be
        // settled.
        QVERIFY(save.wait(20000));
        QVERIFY(save.succeeded());
        // Both temporaries live until the end of the whole expression and then free their handles.
        // So the buffer is only tested for null here and never kept.
        QVERIFY(FileTags(path).handle && getartworkbuf(FileTags(path).handle));
    }
    // The save above went past the editor that is opened next, so the track has to read its data
    // again to know of the picture.
    track->reloadInfo();
    ID3InfoDlg editor;
    editor.loadTrack(track);
    // Delete starts disabled and is offered once the stored artwork shows.
    QVERIFY(!field<QToolButton>(editor, "btnDeleteImage")->isEnabled());
    // The button follows only after loadTrack() has returned, so it is polled for up to 3 seconds
    // instead of being checked once.
    QTRY_VERIFY_WITH_TIMEOUT(field<QToolButton>(editor, "btnDeleteImage")->isEnabled(), 3000);
    QTest::mouseClick(field<QToolButton>(editor, "btnDeleteImage"), Qt::LeftButton);
    QVERIFY(editor.isChanged());
    QVERIFY(!field<QToolButton>(editor, "btnDeleteImage")->isEnabled());
    // The click changed only the editor. The picture leaves the file with this save, which is why
    // the file is opened afterwards.
    editor.saveID3Info();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    FileTags file(path);
    QVERIFY(!getartworkbuf(file.handle));
}

void tst_ID3InfoDlg::aMovieShowsItsOwnPicture()
{
    // Replaces the Music list from init(), in which the movie would not be found.
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Movies));
    MediaTrack* movie = trackWithSuffix(QStringLiteral(".mp4"));
    QVERIFY(movie);
    OvDialogContainer<ID3InfoDlg> dialog(nullptr, true);
    // The container made the editor itself, and the test only borrows the pointer. It must not be
    // used once the container is gone.
    ID3InfoDlg* editor = dialog.m_pContent;
    editor->loadTrack(movie);
    editor->setCurrentTab(ID3InfoDlg::ArtworkTab);
    dialog.show();
    auto* picture = field<QLabel>(*editor, "artworklabelImage");
    // Samples the middle of the label as it is painted, because the picture need not fill the
    // label up to its edges.
    const auto centreColour = [picture] {
        const QImage shown = picture->grab().toImage();
        return shown.pixelColor(shown.rect().center());
    };
    // Once the artwork is read, both pictures show the movie's red frame.
    QTRY_VERIFY_WITH_TIMEOUT(centreColour().red() > 180 && centreColour().green() < 80, 10000);
    const QImage summary = field<QLabel>(*editor, "lblSImage")->grab().toImage();
    QVERIFY(summary.pixelColor(summary.rect().center()).red() > 180);
    ReviewShots::shoot(&dialog, QStringLiteral("editor-movie-artwork"));
    // The frame is not stored artwork: there is nothing to delete.
    QVERIFY(!field<QToolButton>(*editor, "btnDeleteImage")->isEnabled());
    dialog.close();
}

void tst_ID3InfoDlg::aSaveThatFailsSaysSo()
{
    MediaTrack* track = trackWithSuffix(QStringLiteral(".m4a"));
    const QString path = devicePath(track);
    // The file became another file's hard link: the device library no longer tags it.
    const QString twin = m_media.filePath(QStringLiteral("twin.m4a"));
    QFile::remove(twin);
    // A hard link works only within one file system, so the temporary folder and the simulated
    // device have to share one. It also fails if the name exists, hence the removal just before.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(twin).constData()) == 0);
    ID3InfoDlg editor;
    editor.loadTrack(track);
    editor.show();
    type(editor, "lineEditName", QStringLiteral("Never written"));
    MessageBoxAnswerer answers;
    answers.answer(QDialogButtonBox::Ok);
    editor.saveID3Info();
    // Removed before the checks, because a failed check returns at once and would leave the
    // device's file linked twice for the tests that follow.
    QFile::remove(twin);
    QCOMPARE(answers.pending(), 0);
    // Exactly one box may open, and it has to be the message about the failure rather than the
    // save question.
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains(QStringLiteral("could not be saved")));
    // The editor stays open with its edits, and the file is as it was.
    QVERIFY(editor.isVisible());
    QVERIFY(editor.isChanged());
    QCOMPARE(field<QLineEdit>(editor, "lineEditName")->text(), QStringLiteral("Never written"));
    QVERIFY(FileTags(path).text(gettitle) != QStringLiteral("Never written"));
}

void tst_ID3InfoDlg::theEditorEndsWhenItsDeviceLeaves_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addRow("on its own") << false;
    QTest::addRow("in its frame") << true;
}

void tst_ID3InfoDlg::theEditorEndsWhenItsDeviceLeaves()
{
    QFETCH(bool, framed);
    // Each row connects a device of its own name, so the second row cannot find the one that is
    // just leaving from the first.
    const QString name = framed ? QStringLiteral("leavingframed") : QStringLiteral("leaving");
    AppleDevice* device = connectDevice(name, 3);
    QVERIFY(device);
    QVERIFY(selectList(device, AbstractDeviceItemData::Music));
    auto* track = qobject_cast<MediaTrack*>(DeviceModel::instance()->mediaTrackModel()->trackAt(0));
    QVERIFY(track);
    MessageBoxAnswerer answers;
    // Answered only if a box opens, which it must not.
    answers.answer(QDialogButtonBox::Ok);
    // Made in both rows but shown only in the framed one. The editor on its own exists only in the
    // other row, and the reference below hides the difference from the rest of the test.
    OvDialogContainer<ID3InfoDlg> frame(nullptr, true);
    std::unique_ptr<ID3InfoDlg> alone(framed ? nullptr : new ID3InfoDlg);
    ID3InfoDlg& editor = framed ? *frame.m_pContent : *alone;
    editor.loadTrack(track);
    if (framed)
        frame.show();
    else
        editor.show();
    type(editor, "lineEditName", QStringLiteral("Edited while it leaves"));
    QVERIFY(editor.isChanged());
    QVERIFY(unplug(name));
    // Unplugging is noticed with a delay, so the test waits until the model no longer lists the
    // device. From here on neither device nor track may be used, as both belong to what has left.
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 20000);
    // OK after the track went saves nothing into it and asks nothing: the editor ended.
    QTest::mouseClick(field<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    editor.close();
    QVERIFY(!editor.track());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    if (framed)
        QCOMPARE(frame.result(), int(QDialog::Rejected));
    // The answer is still waiting, which shows that no message box opened at any time.
    QCOMPARE(answers.pending(), 1);
    // Goes back to the device that stays, as the list selected until now belonged to the one that
    // left.
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Music));
}

void tst_ID3InfoDlg::refusedArtworkChangesNothing_data()
{
    QTest::addColumn<QString>("artwork");
    // A picture that decodes, made larger than the library takes by bytes after its end.
    const QString large = m_media.filePath(QStringLiteral("large.jpg"));
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(large, "JPG"));
        QFile file(large);
        QVERIFY(file.open(QIODevice::Append));
        // 21 * 1024 * 1024 is 22,020,096 bytes, which is over 20 MB whether that is counted in
        // thousands or in units of 1024.
        QVERIFY(file.write(QByteArray(21 * 1024 * 1024, '\0')) > 0);
        file.close();
        // Shows that the picture still decodes with the extra bytes, so its size is the only
        // reason left to refuse it. The file was closed first so that all bytes are on disk.
        QVERIFY(!QImage(large).isNull());
    }
    const QString text = m_media.filePath(QStringLiteral("notes.png"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
    }
    QTest::addRow("a picture over 20 MB") << large;
    QTest::addRow("a text file named .png") << text;
    QTest::addRow("a folder") << m_media.path();
    // Reading it never reaches an end, so a save that tried to read the whole file would not
    // finish within the 20 seconds the test allows.
    QTest::addRow("an endless device") << QStringLiteral("/dev/zero");
}

void tst_ID3InfoDlg::refusedArtworkChangesNothing()
{
    QFETCH(QString, artwork);
    MediaTrack* track = trackWithSuffix(QStringLiteral(".mp3"));
    QVERIFY(track);
    const QString path = devicePath(track);
    const QString title = FileTags(path).text(gettitle);
    // An unreadable file also gives an empty title, and two empty titles would be equal below. So
    // the test insists on a real one to compare with.
    QVERIFY(!title.isEmpty());

    ID3InfoDlg editor;
    editor.loadTrack(track);
    ID3WriteValues values = editor.values();
    // The name is changed together with the picture, to show that a refused picture stops the
    // whole save and the other fields are not written without it.
    values.name = QStringLiteral("Never written, ") + QTest::currentDataTag();
    values.artworkFile = artwork;
    SaveID3Thread save(track->metadata(), m_device->iPod(), QString(), 0, values);
    save.start();
    QVERIFY(save.wait(20000));
    QVERIFY(!save.succeeded());
    // Nothing reached the file or the device's database, and the save says why.
    QCOMPARE(FileTags(path).text(gettitle), title);
    QVERIFY(!save.deviceCommitted());
    track->reloadInfo();
    // The reload makes the track fetch its data again. An old name here therefore comes from the
    // device and not from values the track was still holding.
    QCOMPARE(track->name(), title);
    QVERIFY(save.artworkRefused());
}

int main(int argc, char** argv)
{
    // Has to come before the QApplication and the first use of the device model, so that both
    // start in the isolated environment. That is why this file has its own main() instead of
    // QTEST_MAIN.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it, along with its server and
    // temporary folders.
    tst_ID3InfoDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ID3InfoDlg.moc"
