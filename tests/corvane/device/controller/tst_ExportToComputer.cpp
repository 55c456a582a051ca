// Export to the computer from simulated devices through the real device controller and
// the "Task Process" runner: checked, selected and whole lists and all media of a device
// into a folder with kind and tag sub-folders, the copy rule over files already there,
// the free-space refusal before anything is written, the confirmation and the folder
// dialog. The files written are compared with the device's own files.

#include "DeviceEditingFixture.h"
#include "MessageBoxAnswerer.h"

#include "device/nodes/AbstractTrack.h"
#include "device/prompts/RePlaceDlg.h"
#include "device/settings/ExportDestination.h"
#include "transfer/OptionDialog.h"
#include "transfer/exportMessageDlg.h"

#include <OvSettings.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStorageInfo>

using namespace DeviceEditingFixture;

namespace {

// Every file below the folder, relative to it, with its contents.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    // The map is sorted by path, so two folders compare equal whatever order the directory is read
    // in. Only files are listed, hidden ones too, so a stray partial file makes a comparison fail
    // while an empty folder goes unnoticed.
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(QDir(folder).relativeFilePath(path), SimFixture::readAll(path));
    }
    return found;
}

// The place a song of the device lands in, from its tags as the device folder keeps
// them: Music, then genre, artist and album as the preferences say, then the title.
QString songPath(const SimDeviceFolder::Track& track)
{
    // The flags are indexed artist 0, album 1, genre 2, but the folders nest genre first. With all
    // three set, a song T of genre G, artist A and album B gives Music/G/A/B/T.mp3. An empty tag
    // drops its level, and any output rule other than 1 gives plain Music/T.mp3.
    QString path = QStringLiteral("Music");
    if (currentPreferences.outputRule == 1) {
        if (currentPreferences.subFolderRule[2] && !track.genre.isEmpty())
            path += QLatin1Char('/') + track.genre;
        if (currentPreferences.subFolderRule[0] && !track.artist.isEmpty())
            path += QLatin1Char('/') + track.artist;
        if (currentPreferences.subFolderRule[1] && !track.album.isEmpty())
            path += QLatin1Char('/') + track.album;
    }
    return path + QLatin1Char('/') + track.title + QLatin1Char('.') + QFileInfo(track.path).suffix();
}

// The setting outlives a single test, so init() turns it off again; a confirmation that no
// answerer closes would block the export call.
void setConfirmation(bool shown) { OvSettings::instance()->setApplicationParam(exportMessageDlg::showKey, shown); }

// Answers the next dialog of class T inside the active modal window.
template <class T>
class DialogAnswerer : public QObject
{
public:
    // An exec()-style dialog keeps the controller call from returning, so the answer has to come
    // from a timer that fires inside the dialog's own event loop. Create the answerer before the
    // call that opens the dialog.
    explicit DialogAnswerer(std::function<void(T*)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // The dialog may be the modal window itself or a child of it, so both are tried.
            QWidget* modal = QApplication::activeModalWidget();
            T* dialog = modal ? qobject_cast<T*>(modal) : nullptr;
            if (!dialog && modal)
                dialog = modal->findChild<T*>();
            // A dialog that stays open over several polls is answered and counted once.
            if (!dialog || dialog == m_last)
                return;
            // Remembered before the answer runs, so that a poll arriving during the answer does
            // not answer the same dialog again.
            m_last = dialog;
            ++shown;
            m_answer(dialog);
        });
        m_poll.start();
    }
    // Number of dialogs answered so far; tests compare it to prove that a dialog did or did not
    // appear.
    int shown = 0;

private:
    std::function<void(T*)> m_answer;
    QTimer m_poll;
    // A QPointer becomes null when its dialog is destroyed, so a later dialog at the same address
    // still counts as a new one.
    QPointer<T> m_last;
};

// Picks the folder in a folder dialog and accepts it.
void chooseFolder(QFileDialog* dialog, const QString& folder)
{
    dialog->setDirectory(folder);
    dialog->selectFile(folder);
    // QFileDialog's own accept() is protected. The call through the public base method is virtual
    // and still runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace

class tst_ExportToComputer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void checkedSongsWithSubFolders_data();
    void checkedSongsWithSubFolders();
    void selectedAndWholeLists_data();
    void selectedAndWholeLists();
    void photosAndAllMediaThroughTheFolderDialog();
    void copyRuleOverExistingFiles_data();
    void copyRuleOverExistingFiles();
    void sameNamesAnsweredReplace_data();
    void sameNamesAnsweredReplace();
    void freeSpaceRefusedBeforeAnythingIsWritten();
    void confirmationOnce();
    void folderDialogAnswers_data();
    void folderDialogAnswers();

private:
    AppleDevice* device();

    // One session serves the whole run, so the shown list, check marks and selection carry over
    // from test to test; each test shows the list it needs first.
    EditingSession m_session;
    // Plugged in once by initTestCase() and shared by the tests; the free-space test plugs in a
    // device of its own because it changes recorded file sizes.
    AppleDevice* m_device = nullptr;
    // Replaced before every test and data row. Destroying the old object deletes its folder, so
    // each one starts with an empty target.
    std::unique_ptr<QTemporaryDir> m_target;
};

// The pictures a and b form the album Trip, and the doubled tone gives the pair of equal names
// that the collision tests need. If a check fails here, Qt Test skips the test functions.
void tst_ExportToComputer::initTestCase()
{
    QVERIFY(m_session.start());
    const QString tone = newTone(QStringLiteral("twice"));
    // Two tracks of one name, from one file added twice.
    m_device = plugNew(QStringLiteral("exporter"), QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}},
                       {{newPicture(QStringLiteral("a")), newPicture(QStringLiteral("b")), QStringLiteral("--kind"),
                         QStringLiteral("photo"), QStringLiteral("--album"), QStringLiteral("Trip")},
                        {tone, QStringLiteral("--kind"), QStringLiteral("music")},
                        {tone, QStringLiteral("--kind"), QStringLiteral("music")}});
    QVERIFY(m_device);
}

// Runs before every data row and resets the globals that tests change, such as the product type.
// The sub-folder flags are not reset: a test that sets output rule 1 must set all three itself.
void tst_ExportToComputer::init()
{
    // The products that export into the tool bar's folder, without a dialog.
    ProductType = ProductTypes::Basic;
    ProductFeatures.toiTunesChecked = 0;
    m_target = std::make_unique<QTemporaryDir>();
    exportDestinationDir = m_target->path();
    // Rule 2 renames on a clash, so by default no replace dialog appears and songs of one name are
    // both written.
    currentPreferences.copyRule = 2;
    currentPreferences.outputRule = 0;
    setConfirmation(false);
}

AppleDevice* tst_ExportToComputer::device() { return m_device; }

void tst_ExportToComputer::checkedSongsWithSubFolders_data()
{
    QTest::addColumn<int>("outputRule");
    QTest::addColumn<QByteArray>("subFolders");
    // The bytes are the artist, album and genre flags in that order. All are set here although
    // output rule 0 must ignore them. The explicit length 3 matters: without it the array would
    // end at the first zero byte, and a row starting with \x00 would be empty.
    QTest::addRow("one folder per kind") << 0 << QByteArray("\x01\x01\x01", 3);
    QTest::addRow("genre, artist and album") << 1 << QByteArray("\x01\x01\x01", 3);
    QTest::addRow("artist only") << 1 << QByteArray("\x01\x00\x00", 3);
    QTest::addRow("album and genre") << 1 << QByteArray("\x00\x01\x01", 3);
}

void tst_ExportToComputer::checkedSongsWithSubFolders()
{
    QFETCH(int, outputRule);
    QFETCH(QByteArray, subFolders);
    currentPreferences.outputRule = outputRule;
    for (int i = 0; i < 3; ++i)
        currentPreferences.subFolderRule[i] = uchar(subFolders.at(i));
    QVERIFY(m_session.show(device(), ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    QVERIFY(model->rowCount() >= 4);
    // Row 2 is left out on purpose: exporting the span from first to last, or the whole list,
    // would add a file and fail the comparison.
    const QList<int> checked{0, 1, 3};
    EditingSession::checkRows(checked);
    // The map is keyed by track id, which links a row of the model to the record kept in the
    // device folder.
    const QMap<qint64, SimDeviceFolder::Track> songs = SimDeviceFolder::tracks(QStringLiteral("exporter"), 1);
    QMap<QString, QByteArray> expected;
    for (int row : checked) {
        const SimDeviceFolder::Track track = songs.value(model->trackAt(row)->id());
        // A second song with the same path is expected under a _0 name: Music/X.mp3 is taken, so
        // it becomes Music/X_0.mp3. This covers one clash per path; a third song of that name in
        // the fixture would need more logic here.
        QString path = songPath(track);
        // The two songs of one name are both kept.
        if (expected.contains(path))
            path = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("_0.")
                   + QFileInfo(track.path).suffix();
        expected.insert(path, SimFixture::readAll(track.path));
    }
    // The folder is compared straight after this call, without waiting, so the test relies on the
    // call returning only when the files are written.
    controller()->onExportChecked2PC();
    QCOMPARE(filesBelow(m_target->path()), expected);
    // The list keeps its check marks.
    QCOMPARE(int(model->checkedIndexes().size()), int(checked.size()));
}

void tst_ExportToComputer::selectedAndWholeLists_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("shownType");
    QTest::addRow("selected rows") << false << int(ItemType::Music);
    // With Movies shown, the music has to come from the device's music list and not from the rows
    // on screen.
    QTest::addRow("whole list while another is shown") << true << int(ItemType::Movies);
    QTest::addRow("whole list while it is shown") << true << int(ItemType::Music);
}

void tst_ExportToComputer::selectedAndWholeLists()
{
    QFETCH(bool, whole);
    QFETCH(int, shownType);
    // Only the artist folder is switched on, so the paths differ from the plain one-folder layout
    // for songs that have an artist.
    currentPreferences.outputRule = 1;
    currentPreferences.subFolderRule[0] = 1;
    currentPreferences.subFolderRule[1] = 0;
    currentPreferences.subFolderRule[2] = 0;
    // The tool bar's to-iTunes box is not for exports of a whole list.
    ProductFeatures.toiTunesChecked = whole ? 1 : 0;
    QVERIFY(m_session.show(device(), shownType));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // Row 0 is checked while rows 1 and 2 get selected below, so an export that took the checked
    // rows by mistake would write one file instead of two.
    EditingSession::checkRows({0});
    const QMap<qint64, SimDeviceFolder::Track> songs = SimDeviceFolder::tracks(QStringLiteral("exporter"), 1);
    QStringList expected;
    if (whole) {
        for (const SimDeviceFolder::Track& track : songs)
            expected << songPath(track);
        controller()->onExportSelectType2PC(ItemType::Music);
    } else {
        m_session.selectRows({1, 2});
        for (AbstractTrack* track : model->tracksOf(model->selectedIndexes()))
            expected << songPath(songs.value(track->id()));
        controller()->onExportSelected2PC();
    }
    QStringList written = filesBelow(m_target->path()).keys();
    // Two songs of one name: the second gets a free name.
    expected.removeDuplicates();
    // Files are counted against the songs, not against the expected paths. Two songs of one name
    // share an expected path, so N songs give at most N-1 paths but must still give N files.
    QCOMPARE(written.size(), whole ? int(songs.size()) : 2);
    for (const QString& path : expected)
        QVERIFY2(written.contains(path), qPrintable(path));
    QVERIFY(!QFileInfo::exists(m_target->path() + QStringLiteral("/iTunes")));
    // The shown list still shows its rows with their check marks.
    QCOMPARE(controller()->currentItemType(), shownType);
    QTRY_VERIFY_WITH_TIMEOUT(controller()->currentPlaylist()->trackModel()->rowCount() > 0, 5000);
    // The single mark is the one set on row 0 before the export; neither the selection nor an
    // export of another list may change it.
    QCOMPARE(int(controller()->currentPlaylist()->trackModel()->checkedIndexes().size()), 1);
}

void tst_ExportToComputer::photosAndAllMediaThroughTheFolderDialog()
{
    // A product that asks for the folder.
    ProductType = ProductTypes::CameraRoll;
    QTemporaryDir chosen;
    QVERIFY(m_session.show(device(), ItemType::PhotoAlbum, QStringLiteral("Trip")));
    EditingSession::checkRows({0, 1});
    {
        // Each answerer lives only as long as its dialog is expected, so that no other one
        // answers a later dialog.
        DialogAnswerer<QFileDialog> folder([&](QFileDialog* dialog) { chooseFolder(dialog, chosen.path()); });
        controller()->onExportChecked2PC();
        QCOMPARE(folder.shown, 1);
    }
    const QMap<QString, QByteArray> photos = filesBelow(chosen.path());
    QCOMPARE(photos.size(), 2);
    for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
        QVERIFY2(it.key().startsWith(QStringLiteral("Picture/Trip/")) && it.key().endsWith(QStringLiteral(".jpg")),
                 qPrintable(it.key()));
        QVERIFY(!it.value().isEmpty());
    }
    // The accepted folder is also remembered as the last one used.
    QCOMPARE(OptionDialog::lastVideoFolder(), chosen.path());

    // All media of the device: the file of every track and photo of its lists, once each.
    QTemporaryDir all;
    {
        DialogAnswerer<QFileDialog> allFolder([&](QFileDialog* dialog) { chooseFolder(dialog, all.path()); });
        controller()->onExportAllType2PC();
        QCOMPARE(allFolder.shown, 1);
    }
    const QMap<QString, QByteArray> everything = filesBelow(all.path());
    // Contents are compared instead of paths, because clashing names may have been changed on the
    // way. Sorted lists keep duplicates, so a file exported twice fails just as a lost one does.
    QList<QByteArray> written = everything.values();
    QList<QByteArray> onDevice;
    const QString exporter = QStringLiteral("exporter");
    for (const SimDeviceFolder::Track& track : SimDeviceFolder::tracks(exporter))
        onDevice << SimFixture::readAll(track.path);
    for (const QString& photo : SimDeviceFolder::photos(exporter))
        onDevice << SimFixture::readAll(photo);
    // Camera shots are read from the DCIM folder itself, with the same helper that reads the
    // export folder.
    for (const QByteArray& shot : filesBelow(SimDeviceFolder::folderOf(exporter) + QStringLiteral("/DCIM")))
        onDevice << shot;
    std::sort(written.begin(), written.end());
    std::sort(onDevice.begin(), onDevice.end());
    QVERIFY2(written == onDevice, qPrintable(everything.keys().join(QLatin1Char('\n'))));
    // Every kind in its folder, a photo of an album under the album, a shot named once.
    for (const QString& path : {QStringLiteral("Music/Tone 1.mp3"), QStringLiteral("Books/Test Manual.pdf"),
                                QStringLiteral("Picture/Trip/a.jpg"), QStringLiteral("Camera Roll/IMG_0004.JPG"),
                                QStringLiteral("Camera Shot/IMG_0003.MOV")})
        QVERIFY2(everything.contains(path), qPrintable(path));
    // Exactly the two album pictures, so no photo was written under the album a second time.
    QCOMPARE(everything.keys().filter(QStringLiteral("Picture/Trip/")).size(), 2);
}

void tst_ExportToComputer::copyRuleOverExistingFiles_data()
{
    // As the rows show, rule 1 replaces, 2 renames, 3 skips and 0 asks. An answer of 0 marks the
    // rows in which no dialog may appear.
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("exported");
    // existing: what the file there holds afterwards ("old" or "device");
    // exported: where the device's file went ("" for nowhere).
    QTest::addRow("replace") << 1 << 0 << "device"
                             << "Tone 1.mp3";
    QTest::addRow("skip") << 3 << 0 << "old"
                          << "";
    QTest::addRow("rename") << 2 << 0 << "old"
                            << "Tone 1_0.mp3";
    QTest::addRow("ask: replace") << 0 << int(RePlaceDlg::ReplaceFile) << "device"
                                  << "Tone 1.mp3";
    QTest::addRow("ask: skip") << 0 << int(RePlaceDlg::SkipFile) << "old"
                               << "";
    QTest::addRow("ask: rename") << 0 << int(RePlaceDlg::RenameFile) << "old"
                                 << "Tone 1_0.mp3";
    QTest::addRow("ask: cancel") << 0 << int(RePlaceDlg::Declined) << "old"
                                 << "";
}

void tst_ExportToComputer::copyRuleOverExistingFiles()
{
    QFETCH(int, rule);
    QFETCH(int, answer);
    QFETCH(QString, existing);
    QFETCH(QString, exported);
    currentPreferences.copyRule = rule;
    QVERIFY(m_session.show(device(), ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // The row is found by name because the list order is not fixed here; -1 remains if the song is
    // missing, and the check below stops the test.
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->trackAt(i)->name() == QStringLiteral("Tone 1"))
            row = i;
    }
    QVERIFY(row >= 0);
    // The device path is taken before the export, and its bytes are what a replaced or renamed
    // file must hold.
    const QString devicePath = model->trackAt(row)->filePath();
    QVERIFY(devicePath.endsWith(QStringLiteral(".mp3")));
    QVERIFY(QDir().mkpath(m_target->filePath(QStringLiteral("Music"))));
    // The file already there holds the three bytes "old", which tells it apart from the device's
    // song in the checks below.
    QFile old(m_target->filePath(QStringLiteral("Music/Tone 1.mp3")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    m_session.selectRows({row});

    int asked = 0;
    // The answerer is also active for the rules that do not ask, so an unexpected dialog is
    // counted instead of blocking the test.
    DialogAnswerer<RePlaceDlg> replace([&](RePlaceDlg* dialog) {
        ++asked;
        // Declining closes the dialog through its No path without touching the radio buttons; the
        // other answers choose a button first and then confirm.
        if (answer == RePlaceDlg::Declined) {
            dialog->no();
            return;
        }
        const char* radio = answer == RePlaceDlg::ReplaceFile
                                    ? "ReplaceradioButton"
                                    : (answer == RePlaceDlg::RenameFile ? "renameadioButton" : "skipradioButton");
        dialog->findChild<QRadioButton*>(QLatin1String(radio))->setChecked(true);
        dialog->yes();
    });
    controller()->onExportSelected2PC();
    // Any non-zero answer means exactly one question, since one file clashes.
    QCOMPARE(asked, answer ? 1 : 0);
    const QMap<QString, QByteArray> files = filesBelow(m_target->path());
    const QByteArray deviceBytes = SimFixture::readAll(devicePath);
    QCOMPARE(files.value(QStringLiteral("Music/Tone 1.mp3")),
             existing == QLatin1String("old") ? QByteArray("old") : deviceBytes);
    // Skip, cancel and replace leave one file. A rename leaves two: the old Tone 1.mp3 and the new
    // Tone 1_0.mp3.
    QCOMPARE(files.size(), exported.isEmpty() || exported == QLatin1String("Tone 1.mp3") ? 1 : 2);
    if (!exported.isEmpty())
        QCOMPARE(files.value(QStringLiteral("Music/") + exported), deviceBytes);
}

void tst_ExportToComputer::sameNamesAnsweredReplace_data()
{
    // The number of dialogs depends on the rule: when asking, the second song clashes with the
    // file just written for the first, so two questions are expected.
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("asked");
    QTest::addRow("replace") << 1 << 0;
    QTest::addRow("ask, answered Replace each time") << 0 << 2;
}

void tst_ExportToComputer::sameNamesAnsweredReplace()
{
    // Two songs of one name over a file of that name: the file is replaced once, and the
    // second song gets a free name instead of overwriting the first.
    QFETCH(int, rule);
    QFETCH(int, asked);
    currentPreferences.copyRule = rule;
    QVERIFY(m_session.show(device(), ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // The name of the doubled song is not written down here; the pair is found as the name that
    // occurs on exactly two rows.
    QMap<QString, QList<int>> rowsByName;
    for (int row = 0; row < model->rowCount(); ++row)
        rowsByName[model->trackAt(row)->name()] << row;
    QList<int> twins;
    for (const QList<int>& rows : std::as_const(rowsByName)) {
        if (rows.size() == 2)
            twins = rows;
    }
    QCOMPARE(twins.size(), 2);
    const QString name = model->trackAt(twins.at(0))->name();
    const QByteArray deviceBytes = SimFixture::readAll(model->trackAt(twins.at(0))->filePath());
    // Both songs hold the same bytes, so the expected files below do not depend on which of them
    // was exported first.
    QCOMPARE(SimFixture::readAll(model->trackAt(twins.at(1))->filePath()), deviceBytes);
    QVERIFY(QDir().mkpath(m_target->filePath(QStringLiteral("Music"))));
    QFile old(m_target->filePath(QStringLiteral("Music/%1.mp3").arg(name)));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    m_session.selectRows(twins);

    DialogAnswerer<RePlaceDlg> replace([](RePlaceDlg* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("ReplaceradioButton"))->setChecked(true);
        dialog->yes();
    });
    controller()->onExportSelected2PC();
    QCOMPARE(replace.shown, asked);
    // Comparing the whole folder shows that "old" is gone, that the second song did not overwrite
    // the first, and that nothing else was written.
    const QMap<QString, QByteArray> expected{{QStringLiteral("Music/%1.mp3").arg(name), deviceBytes},
                                             {QStringLiteral("Music/%1_0.mp3").arg(name), deviceBytes}};
    QCOMPARE(filesBelow(m_target->path()), expected);
}

void tst_ExportToComputer::freeSpaceRefusedBeforeAnythingIsWritten()
{
    // A device whose songs together are larger than the space left on the target drive:
    // the first song fits with a gigabyte to spare, the second would need a gigabyte more
    // than is left, so nothing is exported. Margins of a gigabyte, so that other writers
    // on the drive do not matter.
    const QString name = QStringLiteral("bigsongs");
    // Plugging the device in once creates its folder and database. It is unplugged before the
    // database is edited, and plugged in again so that the new sizes are read.
    QVERIFY(plugNew(name, QStringLiteral("iphone")));
    QVERIFY(unplug(name));
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 10000);
    // Measured on the target folder's drive, since that is where the export would write.
    const qint64 free = QStorageInfo(m_target->path()).bytesAvailable();
    if (free <= 2LL * 1024 * 1024 * 1024)
        QSKIP("the test folder's drive has less than the 2 GB this case leaves as margins");
    QList<qint64> songs = SimDeviceFolder::tracks(name, 1).keys();
    std::sort(songs.begin(), songs.end());
    QVERIFY(songs.size() >= 2);
    {
        // The inner scope destroys the query and the connection object before removeDatabase(),
        // which Qt requires no longer to be in use at that point.
        const QString connection = QStringLiteral("grow");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(SimDeviceFolder::folderOf(name) + QStringLiteral("/Databases/Library.sqlite"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Only the recorded sizes change; the song files stay as small as they were. With 10 GB
        // free the songs become 9 GB and 2 GB: the first fits alone, both together need 11 GB. The
        // refusal therefore has to add up the sizes of the whole selection.
        QVERIFY(q.exec(QStringLiteral("UPDATE tracks SET file_size = %1 WHERE id = %2")
                               .arg(free - 1024LL * 1024 * 1024)
                               .arg(songs.at(0))));
        QVERIFY(q.exec(QStringLiteral("UPDATE tracks SET file_size = %1 WHERE id = %2")
                               .arg(2LL * 1024 * 1024 * 1024)
                               .arg(songs.at(1))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grow"));
    AppleDevice* big = plugAndWait(name);
    QVERIFY(big);
    QVERIFY(m_session.show(big, ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // Rows are looked up by id because the list need not be in id order.
    QList<int> both;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->trackAt(row)->id() == songs.at(0) || model->trackAt(row)->id() == songs.at(1))
            both << row;
    }
    QCOMPARE(both.size(), 2);
    // In the order of the ids, so the one that fits comes first.
    if (model->trackAt(both.at(0))->id() != songs.at(0))
        std::swap(both[0], both[1]);
    m_session.selectRows(both);
    // Guards the premise of the test: if the song that does not fit came first, a check of that
    // song alone could pass too.
    QCOMPARE(model->tracksOf(model->selectedIndexes()).first()->id(), songs.at(0));

    MessageBoxAnswerer boxes;
    boxes.answer(QDialogButtonBox::Ok);
    int runners = 0;
    // Watches for the progress window; a count of zero shows the refusal came before the transfer
    // started.
    DialogAnswerer<TransferProgressForm> runner([&](TransferProgressForm*) { ++runners; });
    controller()->onExportSelected2PC();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Export")});
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("There is not enough space for \"%1\". Please choose another folder.")
                                 .arg(m_target->path())});
    QCOMPARE(runners, 0);
    QCOMPARE(filesBelow(m_target->path()).size(), 0);
    // Leaves the shared device as the one for the tests that follow.
    QVERIFY(unplug(name));
}

void tst_ExportToComputer::confirmationOnce()
{
    setConfirmation(true);
    QVERIFY(m_session.show(device(), ItemType::Music));
    EditingSession::checkRows({0, 1});
    {
        QStringList messages;
        DialogAnswerer<exportMessageDlg> confirm([&](exportMessageDlg* dialog) {
            // The text is read before the dialog is accepted, so the number of files in the
            // message can be checked.
            messages << dialog->findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text();
            dialog->accept();
        });
        controller()->onExportChecked2PC();
        QCOMPARE(messages, QStringList{QStringLiteral("The 2 file(s) you have checked will be exported to computer.")});
        QCOMPARE(filesBelow(m_target->path()).size(), 2);
        // The next export of selected tracks asks nothing.
        m_session.selectRows({2});
        // The answerer is still active, so a second confirmation would add a message and fail the
        // count. Row 2 was not in the first export, which takes the folder from two files to
        // three.
        controller()->onExportSelected2PC();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(filesBelow(m_target->path()).size(), 3);
    }

    // A rejected confirmation exports nothing.
    QTemporaryDir other;
    // A fresh folder, so that the three files written above cannot hide or confuse the result of
    // the refused export.
    exportDestinationDir = other.path();
    // The accepting answerer ended with the block above; if it were still alive, it could accept
    // the dialog this one must reject. The rows checked at the start are exported again.
    DialogAnswerer<exportMessageDlg> refuse([&](exportMessageDlg* dialog) { dialog->reject(); });
    controller()->onExportChecked2PC();
    QCOMPARE(refuse.shown, 1);
    QCOMPARE(filesBelow(other.path()).size(), 0);
}

void tst_ExportToComputer::folderDialogAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fromPlaylist");
    QTest::addColumn<QString>("message");
    // An empty answer cancels the dialog, "ok" stands for a new temporary folder, and anything
    // else is used as the path itself.
    QTest::addRow("cancelled") << "" << false << "";
    QTest::addRow("a folder that cannot be written")
            << "/proc" << false << "\"/proc\" is not writable. Please select another one.";
    QTest::addRow("a user playlist adds its own folder") << "ok" << true << "";
}

void tst_ExportToComputer::folderDialogAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, fromPlaylist);
    QFETCH(QString, message);
    ProductType = ProductTypes::CameraRoll;
    QTemporaryDir chosen;
    const QString folder = answer == QLatin1String("ok") ? chosen.path() : answer;
    QStringList titles;
    DialogAnswerer<QFileDialog> dialog([&](QFileDialog* files) {
        titles << files->windowTitle();
        if (folder.isEmpty())
            files->reject();
        else
            chooseFolder(files, folder);
    });
    MessageBoxAnswerer boxes;
    // A message box is answered only in the row that expects one.
    if (!message.isEmpty())
        boxes.answer(QDialogButtonBox::Ok);
    QVERIFY(fromPlaylist ? m_session.show(device(), ItemType::UserPlaylist, QStringLiteral("Favourites"))
                         : m_session.show(device(), ItemType::Music));
    EditingSession::checkRows({0});
    controller()->onExportChecked2PC();
    // One title means the folder dialog opened once; after the refusal of /proc it does not come
    // back by itself.
    QCOMPARE(titles, QStringList{QStringLiteral("Select Folder")});
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    const QMap<QString, QByteArray> files = filesBelow(chosen.path());
    // In the cancelled and refused rows the temporary folder was not chosen, so it must stay
    // empty; the playlist row exports its one checked song there.
    QCOMPARE(files.size(), fromPlaylist ? 1 : 0);
    if (fromPlaylist)
        QVERIFY2(files.firstKey().startsWith(QStringLiteral("Favourites/Music/")), qPrintable(files.firstKey()));
}

int main(int argc, char** argv)
{
    // Isolation comes first, so that the application object and the test's session are created
    // inside the simulated environment.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ExportToComputer test;
    // The number of failed tests becomes the exit code, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ExportToComputer.moc"
