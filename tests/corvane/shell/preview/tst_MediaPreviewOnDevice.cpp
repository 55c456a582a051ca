// The preview pane with the track table of a simulated device, through the real device
// controller and preview reader: previous and next with their delay, the play that
// follows a step, the buttons that follow the rows, a device that leaves while its
// track plays or is paused, and a video of the device playing in the pane.

#include "DeviceModelFixture.h"
#include "PreviewTestSupport.h"
#include "ReviewShots.h"

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "tracks/ModelViewHelper.h"

#include <OvResourceMgr.h>

#include <mipsora/QFFPreviewWrapper.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace DeviceModelFixture;
using PreviewTest::PaneParts;

class tst_MediaPreviewOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void quickStepsMoveOneRowAndPlayIt_data();
    void quickStepsMoveOneRowAndPlayIt();
    void stepButtonsFollowTheRows_data();
    void stepButtonsFollowTheRows();
    void deviceLeaves_data();
    void deviceLeaves();
    void playsAVideoOfTheDevice();

private:
    QFFPreviewWrapper::FfPreviewState state() const { return m_pane->player()->ffPreviewState(); }
    // Selects the row and waits until the pane has its record.
    bool preview(int row);

    StubHttpServer m_server;
    AppleDevice* m_device = nullptr;
    MediaTrackModel* m_tracks = nullptr;
    std::unique_ptr<QWidget> m_window;
    QTableView* m_view = nullptr;
    MediaPreviewPane* m_pane = nullptr;
};

void tst_MediaPreviewOnDevice::initTestCase()
{
    showMediaLists();
    QVERIFY(startEngine(m_server));
    OvResourceMgr* resources = OvResourceMgr::instance();
    DeviceModel::instance()->setProductResourceRoot(resources->productResourceRoot());
    ReviewShots::applySkin();
    // Made as the start command makes the demo device.
    m_device = connectDevice(QStringLiteral("demo"), 6);
    QVERIFY(m_device);
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Music));
    m_tracks = DeviceModel::instance()->mediaTrackModel();
    QCOMPARE(m_tracks->rowCount(), 6);

    // The pane under the tree's place, beside the track table, as the main window holds them.
    m_window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(m_window.get());
    m_pane = new MediaPreviewPane(m_window.get());
    m_pane->setFixedWidth(240);
    m_view = bindTable(m_tracks);
    layout->addWidget(m_pane, 0, Qt::AlignBottom);
    layout->addWidget(m_view, 1);
    new ModelViewHelper(m_view, m_tracks);
    m_window->resize(760, 420);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_MediaPreviewOnDevice::init()
{
    m_pane->toggleStopState();
    m_view->clearSelection();
    QTest::qWait(50);
}

void tst_MediaPreviewOnDevice::cleanupTestCase()
{
    m_window.reset();
    unplug(QStringLiteral("demo"));
    DeviceModel::destroyInstance();
}

bool tst_MediaPreviewOnDevice::preview(int row)
{
    m_view->setCurrentIndex(m_tracks->model()->index(row, 2));
    const QString path = devicePathOfRow(m_tracks, row);
    return QTest::qWaitFor([&] { return m_pane->record() && m_pane->record()->path == path; }, 20000);
}

void tst_MediaPreviewOnDevice::quickStepsMoveOneRowAndPlayIt_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("expected");
    QTest::addRow("one click on next") << 1 << 1 << true << 2;
    QTest::addRow("three quick clicks on next") << 1 << 3 << true << 2;
    QTest::addRow("three quick clicks on previous") << 4 << 3 << false << 3;
}

void tst_MediaPreviewOnDevice::quickStepsMoveOneRowAndPlayIt()
{
    QFETCH(int, start);
    QFETCH(int, clicks);
    QFETCH(bool, next);
    QFETCH(int, expected);
    PaneParts parts(*m_pane);
    QVERIFY(preview(start));
    parts.play->click();
    QCOMPARE(state(), QFFPreviewWrapper::FfPreviewPlaying);

    QElapsedTimer sinceRecord;
    connect(DeviceModel::instance(), &DeviceModel::trackPlayInfoChange, this, [&sinceRecord](TrackSelectMsgData* r) {
        if (r)
            sinceRecord.start();
    });
    qint64 startedAfter = -1;
    connect(m_pane->player(), &QFFPreviewWrapper::previewStarted, this, [&] {
        if (sinceRecord.isValid() && startedAfter < 0)
            startedAfter = sinceRecord.elapsed();
    });
    // The stepped-to track has played when its position moved on, or when it played to
    // its end before the test looked (its tracks are three seconds long).
    bool advanced = false;
    connect(m_pane->player(), &QFFPreviewWrapper::progressChanged, this, [&](int seconds) {
        if (startedAfter >= 0 && seconds > 0)
            advanced = true;
    });
    connect(m_pane->player(), &QFFPreviewWrapper::previewStopped, this, [&](bool failed) {
        if (startedAfter >= 0 && !failed)
            advanced = true;
    });
    for (int i = 0; i < clicks; ++i)
        (next ? parts.next : parts.prior)->click();
    QCOMPARE(m_pane->pendingSteps(), clicks);
    // Still playing until the delayed step comes.
    QCOMPARE(state(), QFFPreviewWrapper::FfPreviewPlaying);

    QTRY_COMPARE_WITH_TIMEOUT(m_view->currentIndex().row(), expected, 20000);
    QCOMPARE(m_pane->pendingSteps(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_pane->record() && m_pane->record()->path == devicePathOfRow(m_tracks, expected), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QFFPreviewWrapper::FfPreviewPlaying, 20000);
    QVERIFY2(startedAfter >= 90, qPrintable(QString::number(startedAfter)));
    // Exactly one step, however many clicks.
    QTest::qWait(400);
    QCOMPARE(m_view->currentIndex().row(), expected);
    QTRY_VERIFY_WITH_TIMEOUT(advanced || m_pane->player()->positionMs() > 0, 20000);
    disconnect(DeviceModel::instance(), &DeviceModel::trackPlayInfoChange, this, nullptr);
    disconnect(m_pane->player(), nullptr, this, nullptr);
}

void tst_MediaPreviewOnDevice::stepButtonsFollowTheRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addRow("first row") << 0 << false << true;
    QTest::addRow("middle row") << 3 << true << true;
    QTest::addRow("last row") << 5 << true << false;
}

void tst_MediaPreviewOnDevice::stepButtonsFollowTheRows()
{
    QFETCH(int, row);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    PaneParts parts(*m_pane);
    QVERIFY(preview(row));
    QCOMPARE(parts.prior->isEnabled(), previous);
    QCOMPARE(parts.next->isEnabled(), next);
    // The controller's report of the neighbours is taken over.
    DeviceModel::instance()->emitUpdatePlayPrevNextStatus(0, 1);
    QCOMPARE(parts.next->isEnabled(), false);
    QCOMPARE(parts.prior->isEnabled(), true);
}

void tst_MediaPreviewOnDevice::deviceLeaves_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addRow("while it plays") << false;
    QTest::addRow("while it is paused") << true;
}

void tst_MediaPreviewOnDevice::deviceLeaves()
{
    QFETCH(bool, paused);
    const QString name = paused ? QStringLiteral("leaving-paused") : QStringLiteral("leaving-playing");
    AppleDevice* leaving = connectDevice(name, 2);
    QVERIFY(leaving);
    // The table shows another device's list; the preview is a track of the leaving one,
    // made by the track itself.
    AbstractTrack* track = nullptr;
    for (AbstractPlaylist* list : leaving->playlists()) {
        if (list->itemType() == AbstractDeviceItemData::Music && !list->tracks(false).isEmpty())
            track = list->tracks(false).first();
    }
    QVERIFY(track);
    DeviceModel::instance()->setTrackPlayInfo(track->previewData());
    QVERIFY(m_pane->record());
    QCOMPARE(m_pane->record()->deviceId, qint64(reinterpret_cast<quintptr>(leaving->iPod())));
    PaneParts parts(*m_pane);
    parts.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_pane->player()->positionMs() > 100, 20000);
    if (paused)
        parts.pause->click();

    QSignalSpy deleting(DeviceModel::instance(), &DeviceModel::deviceDeleting);
    QVERIFY(unplug(name));
    QVERIFY(deleting.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 20000);
    if (paused)
        QTest::qWait(100); // nothing is to come: paused stays paused
    else
        QTRY_COMPARE_WITH_TIMEOUT(state(), QFFPreviewWrapper::FfPreviewStopped, 20000);
    if (paused) {
        // Paused stays paused: the record holds nothing of the device that went.
        QCOMPARE(state(), QFFPreviewWrapper::FfPreviewPaused);
        QVERIFY(parts.play->isEnabled());
    } else {
        QCOMPARE(state(), QFFPreviewWrapper::FfPreviewStopped);
        QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
        QVERIFY(!parts.stop->isEnabled());
        QCOMPARE(parts.narrow->staticPicture(),
                 QImage(OvResourceMgr::instance()->productResourceRoot() + "/video_padding_black.png"));
    }
    m_pane->stopPreviewAndClear();
}

void tst_MediaPreviewOnDevice::playsAVideoOfTheDevice()
{
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Movies));
    QVERIFY(m_tracks->rowCount() >= 1);
    PaneParts parts(*m_pane);
    QVERIFY(preview(0));
    QCOMPARE(m_pane->record()->mediaKind, int(MediaKindMovie));
    ReviewShots::shoot(m_pane, QStringLiteral("pane-stopped"));
    parts.play->click();
    QCOMPARE(state(), QFFPreviewWrapper::FfPreviewPlaying);
    QVERIFY(m_pane->hasVideo());
    QTRY_VERIFY_WITH_TIMEOUT(!parts.narrow->currentVideo().isNull(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_pane->player()->positionMs() > 900, 20000);

    // The picture drawn in the pane is the player's latest video picture.
    const QImage shown = parts.narrow->grab().toImage();
    const QImage frame = parts.narrow->currentVideo();
    const QColor drawn = shown.pixelColor(shown.width() / 2, shown.height() / 4);
    const QColor decoded = frame.pixelColor(frame.width() / 2, frame.height() / 4);
    QVERIFY2(qAbs(drawn.red() - decoded.red()) < 40 && qAbs(drawn.green() - decoded.green()) < 40
                     && qAbs(drawn.blue() - decoded.blue()) < 40,
             qPrintable(drawn.name() + QLatin1Char(' ') + decoded.name()));
    QVERIFY(parts.label->text().startsWith(QStringLiteral("00:00:0")));
    QVERIFY(parts.label->text().endsWith(QStringLiteral("/00:00:02")));

    if (!ReviewShots::folder().isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:01/00:00:02"), 20000);
        ReviewShots::shoot(m_window.get(), QStringLiteral("window-playing"));
        ReviewShots::shoot(m_pane, QStringLiteral("pane-playing"));
    }
    parts.stop->click();
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Music));
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_MediaPreviewOnDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MediaPreviewOnDevice.moc"
