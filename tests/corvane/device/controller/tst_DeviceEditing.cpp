// Deleting checked and selected tracks on simulated devices (through the "Task Process"
// runner) and from My Cache, re-reading a device on the refresh thread, and the status
// numbers of a list, each compared with what the device's folder and files hold.

#include "DeviceEditingFixture.h"
#include "MessageBoxAnswerer.h"

#include "device/nodes/CacheDevice.h"
#include "device/threads/RefreshDeviceThread.h"

using namespace DeviceEditingFixture;

// Works on the controller's current list as a user would: a simulated device is plugged in, a list
// is shown, rows are checked or selected, and a command is called. The outcome is compared with
// SimDeviceFolder, which is asked by device name and not through the model. The device tests
// unplug their device at the end, and the My Cache test puts the old cache folder back.
class tst_DeviceEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deleteTracks_data();
    void deleteTracks();
    void aPartlyDoneDeleteReloadsTheList();
    void cacheListDeletesLocalFiles();
    void refreshReadsTheFolderAgain();
    void refreshOfADeviceThatLeft();
    void statusNumbers();

private:
    // One session serves all the tests. initTestCase starts it, and cacheListDeletesLocalFiles
    // returns to its cache folder when done.
    EditingSession m_session;
    // Raised before each use, so in a full run the seven rows of deleteTracks take deletetracks1
    // to deletetracks7 and aPartlyDoneDeleteReloadsTheList takes deletetracks8. No test meets the
    // deletions of an earlier one.
    int m_deviceCount = 0;
};

// Qt Test skips the remaining tests when this one fails, so they can rely on a started session.
void tst_DeviceEditing::initTestCase() { QVERIFY(m_session.start()); }

void tst_DeviceEditing::deleteTracks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<int>>("rows");
    // The button that answers the question; 0 means that no question may appear at all.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("blockFirst");
    // How many tracks must leave the device. For the camera roll the files themselves are looked
    // at instead.
    QTest::addColumn<int>("deleted");
    // checked: the rows are the ones left checked; selected: the rows selected.
    QTest::addRow("checked songs") << int(ItemType::Music) << true << QList<int>{0, 2, 3} << int(QDialogButtonBox::Yes)
                                   << false << 3;
    QTest::addRow("selected songs") << int(ItemType::Music) << false << QList<int>{1, 2} << int(QDialogButtonBox::Yes)
                                    << false << 2;
    QTest::addRow("selected songs, answered No")
            << int(ItemType::Music) << false << QList<int>{1} << int(QDialogButtonBox::No) << false << 0;
    // Both tracks count as deleted although the first path is a link by then, so 2 of 2 are
    // expected.
    QTest::addRow("a song whose file is a link: the song goes, what the link names stays")
            << int(ItemType::Music) << true << QList<int>{0, 1} << int(QDialogButtonBox::Yes) << true << 2;
    // With no rows and a Yes the question names 0 items, and the run still counts as done:
    // updateNodeText comes once and the row count stays.
    QTest::addRow("nothing checked still asks")
            << int(ItemType::Music) << true << QList<int>{} << int(QDialogButtonBox::Yes) << false << 0;
    // The question does appear and gets a Yes, yet the photo has to stay and no updateNodeText may
    // follow.
    QTest::addRow("checked photos of the camera roll are refused")
            << int(ItemType::CameraRoll) << true << QList<int>{0} << int(QDialogButtonBox::Yes) << false << 0;
    QTest::addRow("selected photos of the camera roll are never deleted")
            << int(ItemType::CameraRoll) << false << QList<int>{0} << 0 << false << 0;
}

void tst_DeviceEditing::deleteTracks()
{
    QFETCH(int, type);
    QFETCH(bool, checked);
    QFETCH(QList<int>, rows);
    QFETCH(int, answer);
    QFETCH(bool, blockFirst);
    QFETCH(int, deleted);
    const QString name = QStringLiteral("deletetracks%1").arg(++m_deviceCount);
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"));
    QVERIFY(device);
    QVERIFY(m_session.show(device, type));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    const int rowCount = model->rowCount();
    QVERIFY(rowCount >= 1);
    // Every row is set, not just the wanted ones, so the state the list came up with does not
    // matter. With {0, 2, 3} row 1 ends unchecked.
    if (checked) {
        for (int row = 0; row < rowCount; ++row)
            model->itemModel()->item(row, 0)->setCheckState(rows.contains(row) ? Qt::Checked : Qt::Unchecked);
    } else {
        m_session.selectRows(rows);
    }
    // Ids and paths are noted now, since after the delete the same row numbers can stand for other
    // tracks.
    QList<qint64> ids;
    QStringList files;
    for (int row : rows) {
        ids << model->trackAt(row)->id();
        files << model->trackAt(row)->filePath();
    }
    const QString linked = mediaFolder().path();
    // Kept to show later that deleting through the link took nothing out of the folder it names.
    const QStringList linkedFiles = QDir(linked).entryList(QDir::Files);
    if (blockFirst) {
        // The device removes only regular files: a link is never followed out of its folder.
        QVERIFY(QFile::remove(files.first()));
        // QFile::link does not overwrite an existing file, so the song's file had to be removed
        // first.
        QVERIFY(QFile::link(linked, files.first()));
    }
    const int before = int(SimDeviceFolder::tracks(name).size());

    // Prepared before the command, because the question opens and closes within that call. The
    // recorded titles also reveal a second, unexpected box.
    MessageBoxAnswerer boxes;
    if (answer)
        boxes.answer(QDialogButtonBox::StandardButton(answer));
    QSignalSpy texts(controller(), &DeviceModel::updateNodeText);
    checked ? controller()->onDeleteChecked() : controller()->onDeleteSelected();

    if (answer) {
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Delete File(s)")});
        const int n = int(rows.size());
        // One arg() call fills both places of %1, so three checked rows give an anchor named 3
        // that also shows 3, followed by the sentence for checked items.
        QCOMPARE(boxes.texts.value(0),
                 QStringLiteral("<a name=\"%1\" style=\"color:rgb(255,0,0)\">%1</a>").arg(n)
                         + (checked ? QStringLiteral(" checked item(s) will be deleted. Are you sure?")
                                    : QStringLiteral(" selected item(s) will be deleted. Are you sure?")));
    } else {
        QCOMPARE(boxes.titles.size(), 0);
    }
    const QMap<qint64, SimDeviceFolder::Track> after = SimDeviceFolder::tracks(name);
    if (type != ItemType::CameraRoll)
        QCOMPARE(int(after.size()), before - deleted);
    // The total alone could hide that the wrong tracks went. If the device has 3 fewer and 3 of
    // the asked ids are missing, the loss is exactly the asked tracks.
    int gone = 0;
    for (int i = 0; i < ids.size(); ++i) {
        if (type == ItemType::CameraRoll)
            QVERIFY(QFileInfo::exists(files.at(i)));
        else if (!after.contains(ids.at(i))) {
            ++gone;
            // QFileInfo::exists follows links, and this one leads to a folder that stays, so the
            // first path may still exist when it was replaced.
            QVERIFY(!QFileInfo::exists(files.at(i)) || (blockFirst && i == 0));
        }
    }
    if (type != ItemType::CameraRoll)
        QCOMPARE(gone, deleted);
    // A delete that did not all succeed is no success: the list is not reloaded as if
    // the files were gone.
    QCOMPARE(QDir(linked).entryList(QDir::Files), linkedFiles);
    // A Yes is not enough: the camera roll refuses after it, and then no updateNodeText may be
    // sent.
    const bool allDone = answer == QDialogButtonBox::Yes && type != ItemType::CameraRoll;
    QCOMPARE(texts.count(), allDone ? 1 : 0);
    // The track model is fetched again through the controller, so nothing depends on the earlier
    // pointer outliving the reload.
    if (allDone)
        QCOMPARE(controller()->currentPlaylist()->trackModel()->rowCount(), rowCount - deleted);
    // After a new read of the device the list must still match its database, so the smaller row
    // count was not just a change in memory.
    QVERIFY(refresh(device));
    QVERIFY(m_session.show(device, type));
    if (type != ItemType::CameraRoll)
        QCOMPARE(controller()->currentPlaylist()->trackModel()->rowCount(),
                 int(SimDeviceFolder::tracks(name, type == ItemType::Music ? 1 : 0).size()));
    QVERIFY(unplug(name));
}

void tst_DeviceEditing::aPartlyDoneDeleteReloadsTheList()
{
    const QString name = QStringLiteral("deletetracks%1").arg(++m_deviceCount);
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"));
    QVERIFY(device);
    QVERIFY(m_session.show(device, ItemType::Music));
    AbstractPlaylist* playlist = controller()->currentPlaylist();
    AbstractTrackModel* model = playlist->trackModel();
    const int rowCount = model->rowCount();
    // Three rows get checked, so a fourth is needed for the list to keep something that must not
    // go.
    QVERIFY(rowCount >= 4);
    for (int row = 0; row < rowCount; ++row)
        model->itemModel()->item(row, 0)->setCheckState(row < 3 ? Qt::Checked : Qt::Unchecked);
    AbstractTrack* first = model->trackAt(0);
    const int before = int(SimDeviceFolder::tracks(name).size());

    // While the question is open the first song goes another way, so that its own task
    // finds nothing: the run ends with two of its three files deleted.
    MessageBoxAnswerer boxes;
    // Runs while the question is open and deletes straight through the playlist, without a second
    // question. A failing QVERIFY in here leaves just the lambda; the test function goes on with
    // the failure recorded.
    boxes.answer(QDialogButtonBox::Yes, [playlist, first] { QVERIFY(playlist->deleteTracks({first}, nullptr)); });
    QSignalSpy texts(controller(), &DeviceModel::updateNodeText);
    controller()->onDeleteChecked();
    // Nothing pending means the question really came, and with it the early delete.
    QCOMPARE(boxes.pending(), 0);
    // One track went through the lambda and two through the run, which makes three.
    QCOMPARE(int(SimDeviceFolder::tracks(name).size()), before - 3);
    // The list shows what the device holds: none of the three stays listed.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(controller()->currentPlaylist()->trackModel()->rowCount(), rowCount - 3);
    QVERIFY(unplug(name));
}

void tst_DeviceEditing::cacheListDeletesLocalFiles()
{
    // My Cache is deleted from without asking any device's limits, and its files leave
    // the disk; files that were not checked stay.
    QTemporaryDir cache;
    QStringList files;
    for (const QString& name : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}) {
        files << cache.filePath(name + QStringLiteral(".mp3"));
        QVERIFY(SimFixture::sine(files.last(), 1));
    }
    // Set up before the preferences are applied, so that a quick load cannot finish unseen.
    QSignalSpy loaded(controller(), &DeviceModel::CacheTrackLoadDone);
    currentPreferences.cacheDirectory = cache.path();
    controller()->applyPreferences();
    QVERIFY(loaded.wait(10000));
    controller()->onCacheListSelected();
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 3, 10000);
    // The paths come from the rows, because the list need not show the files in the order they
    // were made.
    QStringList doomed;
    for (int row : {0, 2})
        doomed << model->trackAt(row)->filePath();
    EditingSession::checkRows({0, 2});

    MessageBoxAnswerer boxes;
    boxes.answer(QDialogButtonBox::Yes);
    // canNotInput would tell of a device limit; the cache has to get by without it.
    QSignalSpy refused(controller(), &DeviceModel::canNotInput);
    controller()->onDeleteChecked();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Delete File(s)")});
    QCOMPARE(refused.count(), 0);
    for (const QString& file : files)
        QCOMPARE(QFileInfo::exists(file), !doomed.contains(file));
    // The list catches up with the disk later, so it is polled until the one unchecked file is
    // left.
    QTRY_COMPARE_WITH_TIMEOUT(controller()->currentPlaylist()->trackModel()->rowCount(), 1, 10000);
    // Later tests share these preferences, and the temporary folder disappears when this function
    // returns.
    currentPreferences.cacheDirectory = m_session.cacheFolder();
    controller()->applyPreferences();
}

void tst_DeviceEditing::refreshReadsTheFolderAgain()
{
    const QString name = QStringLiteral("refresh");
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"));
    QVERIFY(device);
    QVERIFY(m_session.show(device, ItemType::Music));
    // Changed behind the program's back.
    const QString tone = newTone(QStringLiteral("refresh"));
    QCOMPARE(SimFixture::tool({QStringLiteral("add"), name, tone, QStringLiteral("--kind"), QStringLiteral("music"),
                               QStringLiteral("--playlist"), QStringLiteral("Later")}),
             0);
    // The tree must be out of date at this point, otherwise the comparison after the refresh would
    // pass without any refresh.
    QVERIFY(treeTexts(device, ItemType::UserPlaylist) != folderTexts(name, kPlaylistKind));

    QSignalSpy begun(controller(), &DeviceModel::beginRefreshDevice);
    RowRequests requests;
    QVERIFY(refresh(device));
    QCOMPARE(begun.count(), 1);
    QCOMPARE(treeTexts(device, ItemType::UserPlaylist), folderTexts(name, kPlaylistKind));
    // The refresh has to end with the device's own row as the last one asked to be selected.
    QCOMPARE(requests.selected.last(), rowOf(device));
    QVERIFY(m_session.show(device, ItemType::Music));
    QCOMPARE(controller()->currentPlaylist()->trackModel()->rowCount(), int(SimDeviceFolder::tracks(name, 1).size()));
    QVERIFY(unplug(name));
}

void tst_DeviceEditing::refreshOfADeviceThatLeft()
{
    const QString name = QStringLiteral("leaving");
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"));
    QVERIFY(device);
    QVERIFY(unplug(name));
    // The thread may start only once the tree has dropped the node, or it would find a device to
    // refresh.
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 10000);
    // The node is gone: its old address is only compared, never followed.
    RefreshDeviceThread thread(controller(), device);
    QSignalSpy begun(&thread, &RefreshDeviceThread::beginRefreshDevice);
    QSignalSpy ended(&thread, &RefreshDeviceThread::endRefreshDevice);
    QSignalSpy refreshed(controller(), &DeviceModel::deviceRefreshed);
    thread.start();
    QVERIFY(thread.wait(10000));
    // wait() blocked this thread, so whatever the worker queued for it is delivered here, before
    // the counts are read.
    QCoreApplication::processEvents();
    // Begin and end still come as a pair for a missing device; just deviceRefreshed stays away.
    QCOMPARE(begun.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(refreshed.count(), 0);
}

void tst_DeviceEditing::statusNumbers()
{
    const QString name = QStringLiteral("status");
    const QString a = newPicture(QStringLiteral("status"));
    // The one photo in the album Trip is what the album counts further down rest on.
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}},
                                  {{a, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                                    QStringLiteral("Trip")}});
    QVERIFY(device);
    StatusNumbers status;
    QVERIFY(m_session.show(device, ItemType::Music));
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    // The other rows are expected to be checked from the start, so the checked count is one below
    // the total.
    model->itemModel()->item(0, 0)->setCheckState(Qt::Unchecked);

    // The numbers of the real files: their sizes on disk, and their durations as ffprobe
    // measures them.
    const QMap<qint64, SimDeviceFolder::Track> music = SimDeviceFolder::tracks(name, 1);
    qint64 size = 0;
    qint64 duration = 0;
    qint64 checkedSize = 0;
    qint64 checkedDuration = 0;
    // Matched by id, since the map's order need not be the order of the rows.
    const qint64 unchecked = model->trackAt(0)->id();
    for (const SimDeviceFolder::Track& track : music) {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), track.path});
        QVERIFY(probe.waitForFinished(20000));
        // ffprobe prints seconds as a decimal number with a line end: 1.0123 becomes 1012 ms.
        const qint64 ms = qRound64(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble() * 1000);
        const qint64 bytes = QFileInfo(track.path).size();
        size += bytes;
        duration += ms;
        if (track.id != unchecked) {
            checkedSize += bytes;
            checkedDuration += ms;
        }
    }
    // Showing the list may already have sent numbers; the ones asked for now must stand alone.
    status.sent.clear();
    controller()->onGetCurStatusInfo();
    QCOMPARE(status.sent.size(), 1);
    const QList<qint64> numbers = status.sent.first();
    // Count, size and duration of the whole list come first, then the same three for the checked
    // rows.
    QCOMPARE(numbers.size(), 6);
    QCOMPARE(numbers.at(0), qint64(music.size()));
    QCOMPARE(numbers.at(1), size);
    // Durations may differ by 50 ms a track, so 4 songs allow 200 ms; sizes must match to the
    // byte.
    QVERIFY2(qAbs(numbers.at(2) - duration) <= 50 * music.size(), qPrintable(QString::number(numbers.at(2))));
    QCOMPARE(numbers.at(3), qint64(music.size() - 1));
    QCOMPARE(numbers.at(4), checkedSize);
    QVERIFY(qAbs(numbers.at(5) - checkedDuration) <= 50 * music.size());

    // A photo album gives its counts only; the messages list gives nothing.
    QVERIFY(m_session.show(device, ItemType::PhotoAlbum, QStringLiteral("Trip")));
    status.sent.clear();
    controller()->onGetCurStatusInfo();
    const QList<qint64> album = status.sent.last();
    // -1 marks a number that is not given, here size and duration in both halves.
    QCOMPARE(album, (QList<qint64>{1, -1, -1, 1, -1, -1}));
    QVERIFY(m_session.show(device, ItemType::Messages));
    status.sent.clear();
    controller()->onGetCurStatusInfo();
    QCOMPARE(status.sent.last(), QList<qint64>(6, -1));
    QVERIFY(unplug(name));
}

int main(int argc, char** argv)
{
    // Runs before QApplication exists, so the isolated surroundings are in place when the
    // application starts up.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_DeviceEditing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceEditing.moc"
