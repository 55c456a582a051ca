// The photo list over albums of a simulated device: 2,000 photos arrive one by one and
// then in groups while a view scrolls over them, and every row shows its own photo's
// thumbnail at every step; a newer album chosen while one still loads leaves nothing of
// the first behind.

#include "PhotoDeviceFixture.h"

#include "device/nodes/PhotoTrack.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PhotoDeviceFixture;

namespace {

// Photo number n is a picture of exactly this colour (PNG, so no loss), named "n<number>".
QRgb codeColour(int number) { return qRgb(number % 256, 20 + (number / 256) * 20, 128); }

int numberOfColour(const QColor& colour)
{
    return colour.blue() > 118 && colour.blue() < 138 ? colour.red() + ((colour.green() - 20 + 10) / 20) * 256 : -1;
}

bool writePng(const QString& path, int number)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(codeColour(number));
    return image.save(path, "PNG");
}

int numberOfName(const QString& name)
{
    bool ok = false;
    const int number = name.mid(1).section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? number : -1;
}

} // namespace

class tst_PhotoAlbumOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyRowShowsItsOwnPhotoWhileScrolling();
    void aNewerAlbumLeavesNothingOfTheFirst();

private:
    // Empty when every row holds its own track's photo, named and coloured as that photo;
    // else the first row that does not.
    QString rowsMismatch() const;

    StubHttpServer m_server;
    QTemporaryDir m_folder;
    AppleDevice* m_device = nullptr;
};

void tst_PhotoAlbumOnDevice::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QStringList big, small;
    for (int i = 0; i < 2000; ++i) {
        big << m_folder.filePath(QStringLiteral("n%1.png").arg(i));
        QVERIFY(writePng(big.last(), i));
    }
    for (int i = 3000; i < 3030; ++i) {
        small << m_folder.filePath(QStringLiteral("n%1.png").arg(i));
        QVERIFY(writePng(small.last(), i));
    }
    showPhotoLists();
    QVERIFY(DeviceModelFixture::startEngine(m_server));
    m_device =
            photoDevice(QStringLiteral("albums"), {{QStringLiteral("Thousands"), big}, {QStringLiteral("Few"), small}});
    QVERIFY(m_device);
}

void tst_PhotoAlbumOnDevice::cleanupTestCase()
{
    DeviceModelFixture::unplug(QStringLiteral("albums"));
    DeviceModel::destroyInstance();
}

QString tst_PhotoAlbumOnDevice::rowsMismatch() const
{
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    for (int row = 0; row < photos->rowCount(); ++row) {
        auto* track = qobject_cast<PhotoTrack*>(photos->trackAt(row));
        ItemEditData* record = recordOfRow(row);
        if (!track || !record || record->photo != track->photo() || record->name != track->name())
            return QStringLiteral("row %1 holds another track's record").arg(row);
        const int number = numberOfName(track->name());
        if (!record->thumbnail || numberOfColour(centreColour(*record->thumbnail)) != number)
            return QStringLiteral("row %1 (%2) shows photo %3")
                    .arg(row)
                    .arg(track->name())
                    .arg(record->thumbnail ? numberOfColour(centreColour(*record->thumbnail)) : -1);
    }
    return QString();
}

void tst_PhotoAlbumOnDevice::everyRowShowsItsOwnPhotoWhileScrolling()
{
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    QAbstractItemModelTester tester(photos->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QListView view;
    view.setViewMode(QListView::IconMode);
    view.setUniformItemSizes(true);
    view.setGridSize(QSize(60, 40));
    view.setModel(photos->model());
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy finished(photos, &PhotoTrackModel::loadPhotoFinished);
    int changes = 0;
    QStringList mismatches;
    QList<int> rowsAtChange;
    connect(photos, &AbstractTrackModel::modelChanged, this, [&] {
        ++changes;
        rowsAtChange << photos->rowCount();
        // The user keeps scrolling to the newest photos as they come in.
        view.scrollToBottom();
        view.viewport()->repaint();
        const QString mismatch = rowsMismatch();
        if (!mismatch.isEmpty())
            mismatches << mismatch;
    });
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Thousands"), false));
    QVERIFY(finished.wait(120000));
    disconnect(photos, &AbstractTrackModel::modelChanged, this, nullptr);
    QCOMPARE(mismatches, QStringList());
    QCOMPARE(photos->rowCount(), 2000);
    // One row at a time up to 36, then groups of 12, and the last 8 at the end.
    QCOMPARE(changes, 36 + 163 + 1);
    QCOMPARE(rowsAtChange.at(35), 36);
    QCOMPARE(rowsAtChange.at(36), 48);
    QCOMPARE(rowsAtChange.last(), 2000);
    QCOMPARE(finished.count(), 1);
    // Scrolled back up, the first photos are still their own.
    view.scrollToTop();
    QCOMPARE(rowsMismatch(), QString());
}

void tst_PhotoAlbumOnDevice::aNewerAlbumLeavesNothingOfTheFirst()
{
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    QSignalSpy finished(photos, &PhotoTrackModel::loadPhotoFinished);
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Thousands"), false));
    QTRY_VERIFY_WITH_TIMEOUT(photos->rowCount() >= 20, 20000);
    QVERIFY(photos->isLoading());
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Few")));
    // Whatever the first album's thread had queued arrives now and is dropped.
    QTest::qWait(200);
    QCOMPARE(photos->rowCount(), 30);
    QCOMPARE(rowsMismatch(), QString());
    for (int row = 0; row < photos->rowCount(); ++row)
        QVERIFY(numberOfName(photos->trackAt(row)->name()) >= 3000);
    QCOMPARE(finished.count(), 1);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_PhotoAlbumOnDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PhotoAlbumOnDevice.moc"
