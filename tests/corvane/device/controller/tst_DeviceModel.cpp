#include "InertTestDevice.h"
#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/TipDevice.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/PreferenceParams.h"
#include "pim/contacts/ContactModel.h"
#include "pim/messages/SmsChartModel.h"

#include <transfer/IIPod.h>

#include <velloric/FfVideoModel.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>

// A device object of the library, enough for the listener: opening tells the test
// that the library thread is inside the listener call.
class FakeIPod : public InertTestDevice
{
public:
    QSemaphore opened;

    int reload(int*) override { return 0; }
    bool openDatabase(DeviceDBStatus_st*, OpenDatabaseProgress, void*) override
    {
        opened.release();
        return true;
    }
};

class tst_DeviceModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void singletonLifecycle();
    void freshControllerShape();
    void modelsAreOwnedAndFreed();
    void resourceRootIsShared();
    void listenerCountsOnLibraryThread();
    void listenerNeverDeletesFixedNodes();
    void playInfoRelays();
    void shutdownServesHandOverInProgress();

private:
    // Runs the listener call on a thread of its own, as the device library does.
    static void notifyFromThread(DeviceModel* model, int event, IIPod* device);
};

void tst_DeviceModel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<TrackSelectMsgData*>();
    // No cache folder: the cache list has nothing to load.
    currentPreferences.cacheDirectory.clear();
}

void tst_DeviceModel::cleanup()
{
    DeviceModel::destroyInstance();
    QVERIFY(!DeviceModel::existingInstance());
}

void tst_DeviceModel::notifyFromThread(DeviceModel* model, int event, IIPod* device)
{
    std::unique_ptr<QThread> thread(QThread::create([=] { model->notify(event, device); }));
    thread->start();
    // The GUI thread keeps serving events while the library thread hands over.
    while (!thread->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread->wait();
}

void tst_DeviceModel::singletonLifecycle()
{
    QVERIFY(!DeviceModel::existingInstance());
    DeviceModel* first = DeviceModel::instance();
    QVERIFY(first);
    QCOMPARE(DeviceModel::instance(), first);
    QCOMPARE(DeviceModel::existingInstance(), first);

    QPointer<DeviceModel> guard(first);
    DeviceModel::destroyInstance();
    QVERIFY(guard.isNull());
    QVERIFY(!DeviceModel::existingInstance());
    DeviceModel::destroyInstance(); // a second call is harmless

    DeviceModel* second = DeviceModel::instance();
    QVERIFY(second);
    QCOMPARE(second->deviceItemModel()->rowCount(), 1);
}

void tst_DeviceModel::freshControllerShape()
{
    DeviceModel* model = DeviceModel::instance();
    DeviceItemModel* tree = model->deviceItemModel();
    QAbstractItemModelTester tester(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(tree->rowCount(), 1);
    auto* row = dynamic_cast<DeviceItem*>(tree->item(0));
    QVERIFY(row);
    QCOMPARE(row->itemType(), 27);
    QVERIFY(qobject_cast<TipDevice*>(row->device()));
    QCOMPARE(model->indexOfDevice(row->device()), tree->index(0, 0));

    // The cache source is kept but has no tree row.
    auto* cache = qobject_cast<CacheDevice*>(row->device()->parent()->findChild<CacheDevice*>());
    QVERIFY(cache);
    QCOMPARE(cache->itemType(), 32);
    QVERIFY(!model->indexOfDevice(cache).isValid());
    QVERIFY(cache->cachePlaylist());
    QCOMPARE(cache->playlists(), QList<AbstractPlaylist*>{cache->cachePlaylist()});

    QCOMPARE(model->currentItemType(), 0);
    QVERIFY(!model->currentDevice());
    QVERIFY(!model->currentPlaylist());
    QCOMPARE(model->deviceCount(), 0);
    QCOMPARE(model->detectedDeviceCount(), 0);
    QVERIFY(!model->hasPendingDevice());
    QVERIFY(model->appleDevices().isEmpty());
    QVERIFY(!model->isPhotoLoading());
    QVERIFY(!model->currentVideoModel()); // only the pages 34-36 have one

    // Three distinct conversion-page models, children of the controller.
    QList<FfVideoModel*> pages{model->dvdRipModel(), model->videoConverterModel(), model->ringtoneModel()};
    for (FfVideoModel* page : pages) {
        QVERIFY(page);
        QCOMPARE(static_cast<QObject*>(page)->parent(), static_cast<QObject*>(model));
        QCOMPARE(pages.count(page), 1);
    }
    QVERIFY(model->smsChartModel());
    QVERIFY(model->contactModel());
    QCOMPARE(model->mediaTrackModel()->itemModel()->columnCount(), 9);
}

void tst_DeviceModel::modelsAreOwnedAndFreed()
{
    DeviceModel* model = DeviceModel::instance();
    QList<QPointer<QObject>> owned{model->deviceItemModel(),     model->mediaTrackModel(), model->photoTrackModel(),
                                   model->smsChartModel(),       model->contactModel(),    model->dvdRipModel(),
                                   model->videoConverterModel(), model->ringtoneModel()};
    auto* tip = dynamic_cast<DeviceItem*>(model->deviceItemModel()->item(0))->device();
    owned.append(tip);
    owned.append(model->findChild<CacheDevice*>());
    for (const auto& object : owned)
        QVERIFY(object);

    DeviceModel::destroyInstance();
    for (const auto& object : owned)
        QVERIFY(object.isNull());
}

void tst_DeviceModel::resourceRootIsShared()
{
    DeviceModel* model = DeviceModel::instance();
    QVERIFY(model->productResourceRoot().isEmpty());
    model->setProductResourceRoot(QStringLiteral("/opt/corvane/product"));
    QString seen;
    std::unique_ptr<QThread> reader(
            QThread::create([&] { seen = DeviceModel::existingInstance()->productResourceRoot(); }));
    reader->start();
    QVERIFY(reader->wait());
    QCOMPARE(seen, QStringLiteral("/opt/corvane/product"));
}

void tst_DeviceModel::listenerCountsOnLibraryThread()
{
    DeviceModel* model = DeviceModel::instance();
    QSignalSpy adding(model, &DeviceModel::deviceAdding);
    QSignalSpy failed(model, &DeviceModel::deviceAddFail);
    QSignalSpy deleting(model, &DeviceModel::deviceDeleting);
    QSignalSpy deleted(model, &DeviceModel::deviceDeleted);

    notifyFromThread(model, 0, nullptr);
    notifyFromThread(model, 0, nullptr);
    QCOMPARE(adding.count(), 2);
    QCOMPARE(model->detectedDeviceCount(), 2);
    QVERIFY(model->hasPendingDevice());

    notifyFromThread(model, 4, nullptr);
    notifyFromThread(model, 4, nullptr);
    QCOMPARE(failed.count(), 2);
    QVERIFY(!model->hasPendingDevice());
    QCOMPARE(model->detectedDeviceCount(), 2); // never counted down

    // A device the model does not know: the removal hand-over finds nothing to do,
    // the key still goes out, and the tree keeps its tip row.
    auto* unknown = reinterpret_cast<IIPod*>(quintptr(0x1000));
    notifyFromThread(model, 2, unknown);
    QCOMPARE(deleting.count(), 1);
    QCOMPARE(deleting.at(0).at(0).toULongLong(), qulonglong(0x1000));
    notifyFromThread(model, 3, unknown);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(model->deviceItemModel()->rowCount(), 1);

    notifyFromThread(model, 99, unknown); // unknown events change nothing
    QCOMPARE(adding.count() + failed.count() + deleting.count() + deleted.count(), 6);
}

void tst_DeviceModel::listenerNeverDeletesFixedNodes()
{
    // Fixed nodes are never deleted through the listener, even when the library names
    // an address equal to one of their keys.
    DeviceModel* model = DeviceModel::instance();
    notifyFromThread(model, 2, reinterpret_cast<IIPod*>(quintptr(DeviceModel::TipDeviceKey)));
    QCOMPARE(model->deviceItemModel()->rowCount(), 1);
    QVERIFY(dynamic_cast<DeviceItem*>(model->deviceItemModel()->item(0))->device());
}

void tst_DeviceModel::playInfoRelays()
{
    DeviceModel* model = DeviceModel::instance();
    QSignalSpy info(model, &DeviceModel::trackPlayInfoChange);
    QSignalSpy current(model, &DeviceModel::updateCurrentPlayItem);
    QSignalSpy prevNext(model, &DeviceModel::updatePlayPrevNextStatus);
    QList<QList<qint64>> statuses;
    connect(model, &DeviceModel::UpdateStatusInfo, this, [&](QList<qint64>& numbers) { statuses.append(numbers); });

    model->setTrackPlayInfo(nullptr);
    model->emitUpdateCurrentPlayItem();
    model->emitUpdatePlayPrevNextStatus(0, 1);
    QCOMPARE(info.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(prevNext.at(0).at(0).toInt(), 0);
    QCOMPARE(prevNext.at(0).at(1).toInt(), 1);

    // Without a current list every status figure is "not shown".
    emit model->deviceItemChanged();
    QCOMPARE(statuses.size(), 1);
    QCOMPARE(statuses.constFirst(), QList<qint64>(6, -1));
}

void tst_DeviceModel::shutdownServesHandOverInProgress()
{
    // A library thread is inside the listener, about to hand a ready device over
    // through the blocking connection, while the GUI thread (whose event loop has
    // ended) starts the shut-down. The shut-down must serve or refuse that hand-over,
    // wait for the listener call to end, and only then free the controller.
    DeviceModel* model = DeviceModel::instance();
    int handOvers = 0;
    connect(
            model, &DeviceModel::internalDeviceAdded, model, [&](IIPod*, DeviceDBStatus_st*, bool) { ++handOvers; },
            Qt::BlockingQueuedConnection);
    QList<AbstractDevice*> added;
    connect(
            model, &DeviceModel::deviceAdded, model, [&](AbstractDevice* node) { added.append(node); },
            Qt::DirectConnection);

    FakeIPod device;
    std::unique_ptr<QThread> library(QThread::create([&] { model->notify(1, &device); }));
    library->start();
    device.opened.acquire();
    DeviceModel::destroyInstance();
    QVERIFY(library->wait());
    QVERIFY(handOvers <= 1);
    QCOMPARE(added, QList<AbstractDevice*>{nullptr});
}

QTEST_MAIN(tst_DeviceModel)
#include "tst_DeviceModel.moc"
