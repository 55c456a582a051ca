// Export into the simulated iTunes through the real device controller and the "Task
// Process" runner: the checked, selected and whole-list commands and all media of a
// device land in the iTunes library with the device's own bytes; without iTunes nothing
// moves; the new files of My Cache become to-iTunes tasks once the cache has read them.

#include "DeviceEditingFixture.h"
#include "MessageBoxAnswerer.h"

#include "device/nodes/AbstractTrack.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/utils/SharedUtils.h"
#include "transfer/TransferProgressForm.h"
#include "transfer/exportMessageDlg.h"

#include <OvDialogContainer.h>
#include <OvSettings.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <transfer/TransferTask.h>

using namespace DeviceEditingFixture;

namespace {

// The folder is read from the environment on each call, so it follows whatever the test
// environment has set by then.
QString iTunesFolder() { return qEnvironmentVariable("CORVANE_ITUNES_DIR"); }

// The library's entries: the copied file and its title.
QList<QPair<QString, QString>> libraryEntries()
{
    QList<QPair<QString, QString>> entries;
    // Text that is not valid JSON, or an object without a "tracks" array, falls through Qt's
    // defaults to an empty list instead of an error. Callers therefore compare the size with a
    // count they know to be above zero.
    const QJsonArray tracks = QJsonDocument::fromJson(SimFixture::readAll(iTunesFolder() + "/Library.json"))
                                      .object()
                                      .value(QStringLiteral("tracks"))
                                      .toArray();
    for (const QJsonValue& track : tracks)
        entries.append({track[QStringLiteral("path")].toString(), track[QStringLiteral("title")].toString()});
    return entries;
}

// Decides whether an export command asks first. It has to be written before the command is issued,
// and init() switches it off for each test.
void setConfirmation(bool shown) { OvSettings::instance()->setApplicationParam(exportMessageDlg::showKey, shown); }

// Accepts the next transfer confirmation and keeps its text.
class ConfirmationAnswerer : public QObject
{
public:
    ConfirmationAnswerer()
    {
        m_poll.setInterval(5);
        // A modal dialog keeps the export command from returning, so the test cannot answer it in
        // its own next line. The timer goes on firing inside the dialog's event loop and answers
        // from there.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // findChild() looks only at descendants, so this finds an exportMessageDlg that sits
            // inside another modal window, not one that is the modal window itself.
            auto* dialog = modal ? modal->findChild<exportMessageDlg*>() : nullptr;
            // An accepted dialog may still be found at the next poll, 5 ms later; without the
            // check against m_last its text would be recorded twice.
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            texts << dialog->findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text();
            dialog->accept();
        });
        m_poll.start();
    }
    // One text for each dialog answered, in order. An empty list means that no confirmation was
    // met.
    QStringList texts;

private:
    QTimer m_poll;
    // A QPointer turns null when the dialog is destroyed, so a later dialog at the same address
    // still counts as a new one.
    QPointer<exportMessageDlg> m_last;
};

// The export command a data row exercises. It travels through the test table as an int and is cast
// back in the switch.
enum Command {
    Checked,
    Selected,
    WholeList,
    AllMedia
};

} // namespace

// One device stays plugged in for the whole class, while init() gives each test and each data row
// a fresh iTunes and an empty staging folder. The tests compare the library as a whole, so they
// rely on that reset.
class tst_ExportToITunes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tracksLandInTheLibrary_data();
    void tracksLandInTheLibrary();
    void nothingMovesWithoutITunes();
    void photosOnlyDeviceAsksNothing();
    void newCacheFilesBecomeITunesTasks();

private:
    EditingSession m_session;
    // Plugged in once by initTestCase() and shared by the tests, which export from it but do not
    // edit it.
    AppleDevice* m_device = nullptr;
    AppleDevice* m_photosOnly = nullptr;
    // Replaced in init(); destroying the old object also removes the previous test's folder and
    // the copies in it.
    std::unique_ptr<QTemporaryDir> m_staging;
};

void tst_ExportToITunes::initTestCase()
{
    QVERIFY(m_session.start());
    m_device = plugNew(QStringLiteral("feeder"), QStringLiteral("iphone"));
    QVERIFY(m_device);
}

// QtTest runs this before each test function and before each data row.
void tst_ExportToITunes::init()
{
    // A product that exports through the iTunes staging folder, not the tool bar's.
    ProductType = ProductTypes::CameraRoll;
    ProductFeatures.toiTunesChecked = 0;
    setConfirmation(false);
    // Removing comes before installing so that entries of the row before cannot stay in the
    // library and spoil the exact comparisons. Removal must also report 0 when a test has already
    // taken iTunes away.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    m_staging = std::make_unique<QTemporaryDir>();
    // QTemporaryDir::path() ends without a separator, so the slash is added here.
    currentPreferences.iTunesDirectory = m_staging->path() + QStringLiteral("/");
}

void tst_ExportToITunes::tracksLandInTheLibrary_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("confirmed");
    QTest::addRow("checked songs, confirmed") << int(Checked) << true;
    QTest::addRow("selected songs") << int(Selected) << false;
    QTest::addRow("the whole music list") << int(WholeList) << false;
    QTest::addRow("all media of the device") << int(AllMedia) << false;
}

// The expected tracks are collected from the model before the command runs. Afterwards the library
// must list exactly these titles with exactly these bytes.
void tst_ExportToITunes::tracksLandInTheLibrary()
{
    QFETCH(int, command);
    QFETCH(bool, confirmed);
    setConfirmation(confirmed);
    QVERIFY(m_session.show(m_device, ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // The cases below use rows 0, 1 and 2.
    QVERIFY(model->rowCount() >= 3);

    // The device files and titles expected in the library.
    QList<AbstractTrack*> tracks;
    // Must exist before the command, which does not return while its confirmation is open.
    ConfirmationAnswerer confirmation;
    switch (Command(command)) {
    case Checked:
        // Two rows are checked, so the confirmation further down has to speak of "The 2 file(s)".
        EditingSession::checkRows({0, 2});
        tracks = model->tracksOf(model->checkedIndexes());
        controller()->onExportChecked2iTunes();
        break;
    case Selected:
        m_session.selectRows({1});
        tracks = model->tracksOf(model->selectedIndexes());
        controller()->onExportSelected2iTunes();
        break;
    case WholeList:
        tracks = controller()->currentPlaylist()->tracks(false);
        controller()->onExportSelectType2iTunes(ItemType::Music);
        break;
    case AllMedia:
        // Every list but the photo ones, each file once.
        for (AbstractPlaylist* list : m_device->playlists()) {
            // The type is tested against a list of accepted ones, so a list of any other type adds
            // nothing to the expectation.
            const int type = list->itemType();
            if (type != ItemType::Music && type != ItemType::Movies && type != ItemType::Ringtones
                && type != ItemType::TVShows && type != ItemType::Podcasts && type != ItemType::ITunesU
                && type != ItemType::VoiceRecordings && type != ItemType::CameraShots && type != ItemType::Books)
                continue;
            for (AbstractTrack* track : list->tracks(false)) {
                // Paths are compared, not pointers: a file shown in two lists may be represented
                // by two track objects but must land only once.
                if (std::none_of(tracks.cbegin(), tracks.cend(),
                                 [track](AbstractTrack* t) { return t->filePath() == track->filePath(); }))
                    tracks.append(track);
            }
        }
        controller()->onExportAllType2iTunes();
        break;
    }
    // With no tracks the comparisons below would pass without having tested anything.
    QVERIFY(!tracks.isEmpty());
    // Comparing the whole list also proves that the question came exactly once.
    if (confirmed)
        QCOMPARE(confirmation.texts, QStringList{QStringLiteral("The %1 file(s) you have checked will be imported into "
                                                                "iTunes.")
                                                         .arg(tracks.size())});
    else
        QVERIFY(confirmation.texts.isEmpty());

    const QList<QPair<QString, QString>> entries = libraryEntries();
    QCOMPARE(entries.size(), tracks.size());
    // A multimap keeps both tracks when two share a title, and its sorting makes the order in
    // which different titles reached the library irrelevant.
    QMultiMap<QString, QByteArray> expected;
    for (AbstractTrack* track : std::as_const(tracks))
        expected.insert(track->name(), SimFixture::readAll(track->filePath()));
    QMultiMap<QString, QByteArray> landed;
    for (const auto& entry : entries) {
        // The copy the library lists is the one in the staging folder, byte for byte.
        QVERIFY2(entry.first.startsWith(m_staging->path()), qPrintable(entry.first));
        landed.insert(entry.second, SimFixture::readAll(entry.first));
    }
    QCOMPARE(landed, expected);
}

void tst_ExportToITunes::nothingMovesWithoutITunes()
{
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QVERIFY(m_session.show(m_device, ItemType::Music));
    EditingSession::checkRows({0});
    MessageBoxAnswerer boxes;
    // One answer is queued for each of the two commands, since each has to raise its own message
    // box.
    boxes.answer(QDialogButtonBox::Ok);
    boxes.answer(QDialogButtonBox::Ok);
    controller()->onExportChecked2iTunes();
    controller()->onExportAllType2iTunes();
    QCOMPARE(boxes.texts, QStringList({QStringLiteral("Please install iTunes first."),
                                       QStringLiteral("Please install iTunes first.")}));
    // The staging folder must stay empty too: the refusal has to come before any file is copied.
    QCOMPARE(QDir(m_staging->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void tst_ExportToITunes::photosOnlyDeviceAsksNothing()
{
    // Without iTunes any attempt would say so: nothing at all is asked or shown.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    using SimFixture::tool;
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("pictures"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool({QStringLiteral("add"), QStringLiteral("pictures"), newPicture(QStringLiteral("only")),
                   QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                   QStringLiteral("Trip")}),
             0);
    // Set before the device is plugged in, so that it is in place when the device is first read.
    SimDeviceFolder::setConfig(QStringLiteral("pictures"), QStringLiteral("Capabilities/PhotoAlbums"), true);
    AppleDevice* pictures = DeviceModelFixture::plugAndWait(QStringLiteral("pictures"));
    QVERIFY(pictures);
    QVERIFY(m_session.show(pictures, ItemType::PhotoAlbum));
    // The export command takes no device argument, so the test first makes sure that the photo
    // device is the current one.
    QCOMPARE(controller()->currentDevice(), pictures);
    MessageBoxAnswerer boxes;
    // This answer is meant to stay unused. Should a box appear after all, it is closed and
    // recorded, and the checks below fail instead of the test hanging.
    boxes.answer(QDialogButtonBox::Ok);
    controller()->onExportAllType2iTunes();
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(boxes.pending(), 1);
    QVERIFY(DeviceModelFixture::unplug(QStringLiteral("pictures")));
    // Waits until the model has dropped the device, so the next test does not start with it.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceModelFixture::deviceNamed(QStringLiteral("pictures")), 20000);
}

void tst_ExportToITunes::newCacheFilesBecomeITunesTasks()
{
    CachePlaylist* cache = controller()->cacheDevice()->cachePlaylist();
    QVERIFY(cache);
    // Nothing new in the cache: no list.
    {
        // wait() counts only signals that arrive while it runs, so the cache has to report after
        // onFindNewCacheFiles() has returned.
        QSignalSpy loaded(controller(), &DeviceModel::CacheTrackLoadDone);
        cache->onFindNewCacheFiles({});
        QVERIFY(loaded.wait(10000));
        QCOMPARE(controller()->createNewCacheTracksTaskList(), nullptr);
    }

    const QString song = m_session.cacheFolder() + QStringLiteral("/converted song.mp3");
    QVERIFY(SimFixture::sine(song, 1));
    QSignalSpy loaded(controller(), &DeviceModel::CacheTrackLoadDone);
    cache->onFindNewCacheFiles({song});
    QVERIFY(loaded.wait(10000));
    QCOMPARE(cache->newTracks().size(), 1);
    const QString title = cache->newTracks().first()->name();
    // The caller owns the returned list and releases it with freeTaskList() once the runner is
    // done.
    tasklist_st* list = controller()->createNewCacheTracksTaskList();
    QVERIFY(list);
    QCOMPARE(list->type, int(TaskCacheFileToITunes));
    // One new file gives one task, so the chain ends at its first node.
    QVERIFY(!list->next);
    TransferProgressForm::runTaskList(list, true, nullptr, QStringLiteral("Task Process"));
    freeTaskList(list);

    const QList<QPair<QString, QString>> entries = libraryEntries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().second, title);
    QCOMPARE(SimFixture::readAll(entries.first().first), SimFixture::readAll(song));
    // The export copies: the file in the cache folder must still be there.
    QVERIFY(QFileInfo::exists(song));
}

int main(int argc, char** argv)
{
    // Comes before QApplication is constructed, so the isolated environment is already in place
    // when the application starts.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ExportToITunes test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ExportToITunes.moc"
