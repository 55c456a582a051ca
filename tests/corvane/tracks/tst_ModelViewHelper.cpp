// The preview reader behind a track table, through the real device controller on a
// simulated device and on the cache folder: only the newest request reaches the
// preview, whatever the timing; rows, selections and steps; the cache of device
// readings and its flush after a reload; cache files read from the file.

#include "DeviceModelFixture.h"

#include "device/nodes/AbstractTrack.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "tracks/ModelViewHelper.h"

#include <OvWaitingWidget.h>

#include <transfer/ITrackMetadata.h>
#include <transfer/TransferTypes.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceModelFixture;

namespace {

// What reached the preview: the paths of the records, "-" for a cleared preview.
class PreviewLog : public QObject
{
public:
    PreviewLog()
    {
        connect(DeviceModel::instance(), &DeviceModel::trackPlayInfoChange, this, [this](TrackSelectMsgData* data) {
            paths << (data ? data->path : QStringLiteral("-"));
            if (data) {
                hasNext << data->hasNext;
                hasPrevious << data->hasPrevious;
                artworkSizes << data->artwork.size();
                deviceIds << data->deviceId;
            }
        });
    }
    QString lastPath() const { return paths.isEmpty() ? QString() : paths.last(); }
    void clear()
    {
        paths.clear();
        hasNext.clear();
        hasPrevious.clear();
        artworkSizes.clear();
        deviceIds.clear();
    }
    QStringList paths;
    QList<int> hasNext;
    QList<int> hasPrevious;
    QList<QSize> artworkSizes;
    QList<qint64> deviceIds;
};

// Counts the waiting dialogs that were shown.
class WaitingWatcher : public QObject
{
public:
    WaitingWatcher() { qApp->installEventFilter(this); }
    ~WaitingWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<OvWaitingWidget*>(object))
            ++shown;
        return false;
    }
    int shown = 0;
};

} // namespace

class tst_ModelViewHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void quickRunPreviewsOnlyTheLastRow();
    void answerOvertakenOnItsWayIsDropped();
    void sameRowOtherColumnIssuesNoRequest();
    void selectionRules();
    void stepsMoveTheCurrentRow_data();
    void stepsMoveTheCurrentRow();
    void filteredTableEndsAtItsLastVisibleRow();
    void cacheAnswersTheSecondRequestAndAReloadFlushesIt();
    void cameraItemHasNoReading();
    void cacheFilesAreReadFromTheFile();
    void helperGoesWhileTheReaderWaitsForItsDialog();

private:
    void selectRow(int row, int column = 2);
    void settle() { QTest::qWait(150); }
    bool showMusic();

    StubHttpServer m_server;
    QTemporaryDir m_cacheFolder;
    AppleDevice* m_device = nullptr;
    MediaTrackModel* m_tracks = nullptr;
    std::unique_ptr<QTableView> m_view;
    ModelViewHelper* m_helper = nullptr;
    std::unique_ptr<PreviewLog> m_log;
};

void tst_ModelViewHelper::initTestCase()
{
    QVERIFY(m_cacheFolder.isValid());
    const QString cover = m_cacheFolder.filePath("cover.png");
    QVERIFY(SimFixture::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=48x32:rate=1", "-frames:v", "1", cover}));
    QVERIFY(SimFixture::ffmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-i", cover, "-map", "0", "-map", "1", "-c:a",
                                "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic",
                                m_cacheFolder.filePath("a covered.mp3")}));
    QVERIFY(SimFixture::sine(m_cacheFolder.filePath("b plain.m4a"), 1));
    QVERIFY(QFile::remove(cover));

    showMediaLists();
    QVERIFY(startEngine(m_server, m_cacheFolder.path()));
    m_device = connectDevice(QStringLiteral("reader"), 24);
    QVERIFY(m_device);
    QVERIFY(showMusic());
    m_tracks = DeviceModel::instance()->mediaTrackModel();
    QCOMPARE(m_tracks->rowCount(), 24);
    m_view.reset(bindTable(m_tracks));
    m_view->resize(600, 500);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_helper = new ModelViewHelper(m_view.get(), m_tracks);
    m_log = std::make_unique<PreviewLog>();
}

bool tst_ModelViewHelper::showMusic() { return selectList(m_device, AbstractDeviceItemData::Music); }

void tst_ModelViewHelper::init()
{
    m_tracks->onSearchValueChanged(FilterAny, QString());
    m_view->clearSelection();
    settle();
    m_log->clear();
}

void tst_ModelViewHelper::cleanupTestCase()
{
    m_log.reset();
    m_view.reset();
    unplug(QStringLiteral("reader"));
    DeviceModel::destroyInstance();
}

void tst_ModelViewHelper::selectRow(int row, int column)
{
    m_view->setCurrentIndex(m_tracks->model()->index(row, column));
}

void tst_ModelViewHelper::quickRunPreviewsOnlyTheLastRow()
{
    QSignalSpy requests(m_helper, &ModelViewHelper::ReadPreviewData);
    // Twenty rows, one after the other, faster than the reader answers.
    for (int row = 0; row < 20; ++row)
        selectRow(row);
    QCOMPARE(requests.count(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(!m_log->paths.isEmpty(), 5000);
    settle();
    QCOMPARE(m_log->paths, QStringList{devicePathOfRow(m_tracks, 19)});
    QCOMPARE(DeviceModel::instance()->trackPlayInfo()->path, devicePathOfRow(m_tracks, 19));
    QCOMPARE(m_log->deviceIds.first(), qint64(reinterpret_cast<quintptr>(m_device->iPod())));
}

void tst_ModelViewHelper::answerOvertakenOnItsWayIsDropped()
{
    selectRow(5);
    // The reader answers row 5 while this thread looks away, so its answer is on its
    // way when row 6 is asked for.
    QThread::msleep(400);
    selectRow(6);
    QTRY_VERIFY_WITH_TIMEOUT(!m_log->paths.isEmpty(), 5000);
    settle();
    QCOMPARE(m_log->paths, QStringList{devicePathOfRow(m_tracks, 6)});
}

void tst_ModelViewHelper::sameRowOtherColumnIssuesNoRequest()
{
    QSignalSpy requests(m_helper, &ModelViewHelper::ReadPreviewData);
    selectRow(3, 2);
    selectRow(3, 4);
    selectRow(3, 1);
    QCOMPARE(requests.count(), 1);
    selectRow(4, 4);
    QCOMPARE(requests.count(), 2);
    // Asked for at once, only the second is answered.
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths, QStringList{devicePathOfRow(m_tracks, 4)}, 5000);
}

void tst_ModelViewHelper::selectionRules()
{
    selectRow(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths, QStringList{devicePathOfRow(m_tracks, 2)}, 5000);

    // Ctrl-click on a second row makes it current and previews it; the two-row
    // selection itself changes nothing.
    const QRect second = m_view->visualRect(m_tracks->model()->index(7, 2));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    QCOMPARE(m_view->selectionModel()->selectedRows().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 2, 5000);
    settle();
    QCOMPARE(m_log->paths.last(), devicePathOfRow(m_tracks, 7));

    // Nothing selected: the preview is cleared.
    m_view->clearSelection();
    QCOMPARE(m_log->paths.last(), QStringLiteral("-"));
    QVERIFY(!DeviceModel::instance()->trackPlayInfo());
    // The same row may be asked for again afterwards.
    selectRow(7);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->lastPath(), devicePathOfRow(m_tracks, 7), 5000);
}

void tst_ModelViewHelper::stepsMoveTheCurrentRow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("hasNext");
    QTest::addColumn<int>("hasPrevious");
    QTest::addRow("next from the first row") << 0 << true << 1 << 1 << 1;
    QTest::addRow("previous from the middle") << 5 << false << 4 << 1 << 1;
    QTest::addRow("next on the last row does nothing") << 23 << true << 23 << 0 << 1;
    QTest::addRow("previous on the first row does nothing") << 0 << false << 0 << 1 << 0;
}

void tst_ModelViewHelper::stepsMoveTheCurrentRow()
{
    QFETCH(int, start);
    QFETCH(bool, next);
    QFETCH(int, expected);
    QFETCH(int, hasNext);
    QFETCH(int, hasPrevious);
    selectRow(start);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    next ? m_tracks->playNext() : m_tracks->playPrevious();
    QCOMPARE(m_view->currentIndex().row(), expected);
    settle();
    QTRY_COMPARE_WITH_TIMEOUT(m_log->lastPath(), devicePathOfRow(m_tracks, expected), 5000);
    QCOMPARE(m_log->paths.size(), start == expected ? 1 : 2);
    QCOMPARE(m_log->hasNext.last(), hasNext);
    QCOMPARE(m_log->hasPrevious.last(), hasPrevious);
}

void tst_ModelViewHelper::filteredTableEndsAtItsLastVisibleRow()
{
    // "Tone 1" and "Tone 10" to "Tone 19": the last of them is followed by hidden rows.
    m_tracks->onSearchValueChanged(FilterTitle, QStringLiteral("Tone 1"));
    const int visible = m_tracks->rowCount();
    QCOMPARE(visible, 11);
    AbstractTrack* last = m_tracks->trackAt(visible - 1);
    m_tracks->onSearchValueChanged(FilterAny, QString());
    int unfiltered = -1;
    for (int row = 0; row < m_tracks->rowCount(); ++row) {
        if (m_tracks->trackAt(row) == last)
            unfiltered = row;
    }
    QVERIFY(unfiltered >= 0 && unfiltered < m_tracks->rowCount() - 1);

    // Read once where a row follows it, then again in the filtered table: the kept
    // reading answers, with the neighbours of the row as it stands now.
    selectRow(unfiltered);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->lastPath(), devicePathOfRow(m_tracks, unfiltered), 5000);
    QCOMPARE(m_log->hasNext.last(), 1);
    m_tracks->onSearchValueChanged(FilterTitle, QStringLiteral("Tone 1"));
    m_view->clearSelection();
    settle();
    m_log->clear();
    selectRow(visible - 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    QCOMPARE(m_log->paths.last(), devicePathOfRow(m_tracks, visible - 1));
    QCOMPARE(m_log->hasNext.last(), 0);
    QCOMPARE(m_log->hasPrevious.last(), 1);
    m_tracks->onSearchValueChanged(FilterAny, QString());
    QCOMPARE(m_tracks->rowCount(), 24);
}

void tst_ModelViewHelper::cacheAnswersTheSecondRequestAndAReloadFlushesIt()
{
    WaitingWatcher waiting;
    selectRow(9);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    QVERIFY(m_log->artworkSizes.last().isEmpty());

    // The track gets artwork on the device; the reader's kept record does not know.
    QTemporaryDir dir;
    const QString picture = dir.filePath("art.png");
    QVERIFY(SimFixture::picture(picture));
    ITrackMetadata* track = m_tracks->trackAt(9)->metadata();
    QCOMPARE(track->setArtworkFile(picture.toUtf8().constData()), 0);
    track->commit();
    track->finishCommit();

    selectRow(10);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 2, 5000);
    selectRow(9);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 3, 5000);
    QCOMPARE(m_log->paths.last(), devicePathOfRow(m_tracks, 9));
    QVERIFY(m_log->artworkSizes.last().isEmpty());
    QCOMPARE(waiting.shown, 0);

    // After a reload the first device request empties the cache behind the waiting
    // dialog, and the new artwork is read; later requests do not wait.
    QVERIFY(showMusic());
    m_view->clearSelection();
    m_log->clear();
    selectRow(9);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    QCOMPARE(waiting.shown, 1);
    const QSize artwork = m_log->artworkSizes.last();
    QVERIFY(!artwork.isEmpty());
    QCOMPARE(artwork.width() * 3, artwork.height() * 5);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 3000);
    selectRow(10);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 2, 5000);
    QCOMPARE(waiting.shown, 1);
}

void tst_ModelViewHelper::cameraItemHasNoReading()
{
    selectRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    QVERIFY(selectList(m_device, AbstractDeviceItemData::CameraShots));
    QVERIFY(m_tracks->rowCount() > 0);
    // A camera item of the table: it has no track object of the device library.
    const int camera = 0;
    QCOMPARE(m_tracks->trackAt(camera)->sourceKind(), int(AbstractTrack::CameraItem));
    QVERIFY(!m_tracks->trackAt(camera)->metadata());
    settle();
    const QStringList before = m_log->paths;
    TrackSelectMsgData* shown = DeviceModel::instance()->trackPlayInfo();
    QSignalSpy requests(m_helper, &ModelViewHelper::ReadPreviewData);
    selectRow(camera);
    QCOMPARE(requests.count(), 1);
    settle();
    // No reading: the preview stays as it was.
    QCOMPARE(m_log->paths, before);
    QCOMPARE(DeviceModel::instance()->trackPlayInfo(), shown);
    QVERIFY(showMusic());
}

void tst_ModelViewHelper::cacheFilesAreReadFromTheFile()
{
    DeviceModel* model = DeviceModel::instance();
    if (model->cacheDevice()->cachePlaylist()->tracks(false).size() < 2) {
        QSignalSpy loaded(model, &DeviceModel::CacheTrackLoadDone);
        QVERIFY(loaded.wait(10000));
    }
    model->onCacheListSelected();
    QCOMPARE(m_tracks->rowCount(), 2);
    QSignalSpy requests(m_helper, &ModelViewHelper::ReadPreviewModelData);
    int covered = -1;
    for (int row = 0; row < 2; ++row) {
        if (m_tracks->trackAt(row)->filePath().endsWith(QLatin1String("a covered.mp3")))
            covered = row;
    }
    QVERIFY(covered >= 0);
    selectRow(covered);
    QCOMPARE(requests.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 1, 5000);
    QCOMPARE(m_log->paths.last(), QStringLiteral("ufile:") + m_cacheFolder.filePath("a covered.mp3"));
    // The library hands out artwork at its own size; the cover's shape stays.
    const QSize cover = m_log->artworkSizes.last();
    QVERIFY(!cover.isEmpty());
    QCOMPARE(cover.width() * 2 / cover.height(), 3);
    QCOMPARE(m_log->deviceIds.last(), qint64(0));
    QCOMPARE(m_log->hasNext.last(), covered == 0 ? 1 : 0);
    QCOMPARE(m_log->hasPrevious.last(), covered == 0 ? 0 : 1);

    selectRow(1 - covered);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->paths.size(), 2, 5000);
    QCOMPARE(m_log->paths.last(), QStringLiteral("ufile:") + m_cacheFolder.filePath("b plain.m4a"));
    QVERIFY(m_log->artworkSizes.last().isEmpty());
    QVERIFY(showMusic());
}

void tst_ModelViewHelper::helperGoesWhileTheReaderWaitsForItsDialog()
{
    // A second table over the same model; its reader is asked to flush and wait for a
    // dialog that its helper, gone at once, never shows.
    std::unique_ptr<QTableView> view(bindTable(m_tracks));
    auto* helper = new ModelViewHelper(view.get(), m_tracks);
    helper->requestPreview(m_tracks, m_tracks->model()->index(0, 0));
    QVERIFY(showMusic());
    helper->requestPreview(m_tracks, m_tracks->model()->index(3, 0));
    QThread::msleep(100);
    QElapsedTimer clock;
    clock.start();
    view.reset();
    QVERIFY(clock.elapsed() < 2000);
    m_view->clearSelection();
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ModelViewHelper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ModelViewHelper.moc"
