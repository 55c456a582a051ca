/*
 * Loads albums of made-up photos into a PhotoTrackModel and checks the rows, thumbnails and
 * signals that come out. The fakes hand over picture data from memory; PhotoTrack wraps them, a
 * FakeAlbum holds the tracks, and load() takes the album. Rows arrive later through the event
 * loop, so a test waits for loadPhotoFinished before it reads them. The photos belong to the test
 * and the row records to the model, so clear() comes before the photos are destroyed.
 */
#include "HeldTrackList.h"
#include "device/models/ItemEditData.h"
#include "device/models/PhotoPreviewThread.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/PhotoTrack.h"

#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/TransferTypes.h>

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cstdlib>
#include <cstring>

namespace {

// An album photo whose picture comes as packed RGB pixels (format 0) or as encoded
// bytes (format 1, here undecodable).
class FakePhoto : public IIPodPhoto
{
public:
    // The format only picks what pictureData returns. The photo never holds any pixels itself.
    FakePhoto(long long id, int format)
        : m_id(id)
        , m_format(format)
    {
    }
    virtual ~FakePhoto() = default;
    bool name(wchar_t* buffer, int len) override { return QStringLiteral("photo").toWCharArray(buffer) < len; }
    long long id() override { return m_id; }
    bool albumName(wchar_t* buffer, int) override
    {
        buffer[0] = 0;
        return true;
    }
    bool isBitmap() override { return false; }
    bool path(wchar_t* buffer, int) override
    {
        buffer[0] = 0;
        return true;
    }
    long long orderKey() override { return m_id; }
    // Format 0 gives 9 * 6 * 3 = 162 zero bytes, a black picture with three bytes to a pixel.
    // Format 1 gives five zero bytes, which no image reader accepts, while the width and height
    // still claim 9 x 6. The caller owns the block until it passes it to freePictureData.
    unsigned char* pictureData(PhotoPictureInfo* info) override
    {
        info->format = m_format;
        info->width = 9;
        info->height = 6;
        info->byteCount = m_format == 0 ? 9 * 6 * 3 : 5;
        return static_cast<unsigned char*>(std::calloc(size_t(info->byteCount), 1));
    }
    void freePictureData(unsigned char* data) override { std::free(data); }

private:
    long long m_id;
    int m_format;
};

// A camera-roll picture: encoded bytes with an orientation code, or nothing readable.
class FakeCameraItem : public IIPodCameraItem
{
public:
    FakeCameraItem(int orientation, bool readable)
        : m_orientation(orientation)
    {
        // The readable picture is encoded once here, and pictureData then hands out copies of it.
        // PNG keeps the 640 x 480 size, and no orientation is written into the bytes.
        if (readable) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QBuffer buffer(&m_bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            m_bytes = "not a picture";
        }
    }
    virtual ~FakeCameraItem() = default;
    long long id() override { return 1; }
    bool name(wchar_t* buffer, int len) override { return QStringLiteral("IMG_0001.JPG").toWCharArray(buffer) < len; }
    long long duration() override { return 0; }
    bool fileName(wchar_t* buffer, int) override
    {
        buffer[0] = 0;
        return true;
    }
    long long fileSize() override { return m_bytes.size(); }
    bool path(wchar_t* buffer, int) override
    {
        buffer[0] = 0;
        return true;
    }
    long long orderKey() override { return 1; }
    unsigned char* pictureData(CameraPictureInfo* info) override
    {
        // The orientation travels beside the bytes, so the loader has to take it from here to
        // stand the picture upright.
        info->orientation = m_orientation;
        info->byteCount = int(m_bytes.size());
        // A fresh block for each call, to match the free() in freePictureData. Handing out m_bytes
        // itself would have that memory freed twice.
        auto* data = static_cast<unsigned char*>(std::malloc(size_t(m_bytes.size())));
        std::memcpy(data, m_bytes.constData(), size_t(m_bytes.size()));
        return data;
    }
    void freePictureData(unsigned char* data) override { std::free(data); }

private:
    int m_orientation;
    QByteArray m_bytes;
};

// A photo album of the test's own photos.
class FakeAlbum : public HeldTrackList
{
public:
    FakeAlbum(AbstractDevice* device, AbstractTrackModel* model)
        : HeldTrackList(device, model, 15, 3)
    {
    }
};

} // namespace

class tst_PhotoTrackModel : public QObject
{
    Q_OBJECT

private slots:
    void fitSize_data();
    void fitSize();
    void rowsArriveOneByOneThenInGroups();
    void thumbnails();
    void aNewLoadDropsTheOldOne();

private:
    // The model stores the address of a row's record as a number under the display role, and this
    // turns it back into a pointer. The model owns the record: the pointer is no longer valid
    // after clear(), and the row must exist.
    static ItemEditData* recordOf(PhotoTrackModel& model, int row)
    {
        return reinterpret_cast<ItemEditData*>(
                qintptr(model.itemModel()->item(row)->data(Qt::DisplayRole).toLongLong()));
    }
};

void tst_PhotoTrackModel::fitSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("fitted");
    // The thumbnail box is 96 x 64: 64 * 4 / 3 = 85.33 is cut to 85, then 85 * 3 / 4 = 63.75 is
    // cut to 63.
    QTest::addRow("landscape") << QSize(640, 480) << QSize(85, 63);
    QTest::addRow("portrait") << QSize(480, 640) << QSize(48, 64);
    QTest::addRow("small is enlarged") << QSize(48, 32) << QSize(96, 64);
    // A size with an empty side has no ratio to keep, and the answer is the whole box.
    QTest::addRow("empty") << QSize(0, 10) << QSize(96, 64);
}

void tst_PhotoTrackModel::fitSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, fitted);
    // The leading colons are needed: inside the class the plain name would find this test slot
    // instead of the free function.
    QCOMPARE(::fitSize(size), fitted);
}

void tst_PhotoTrackModel::rowsArriveOneByOneThenInGroups()
{
    PhotoTrackModel model;
    // Watches the model during the whole load and fails the test if a row insertion breaks the
    // rules of the item model interface.
    QAbstractItemModelTester tester(model.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    ListlessTestDevice device;
    auto* album = new FakeAlbum(&device, &model);
    QList<FakePhoto*> photos;
    for (int i = 0; i < 100; ++i) {
        photos.append(new FakePhoto(i + 1, 0));
        album->add(new PhotoTrack(nullptr, photos.last(), album));
    }
    QSignalSpy changed(&model, &AbstractTrackModel::modelChanged);
    QSignalSpy finished(&model, &PhotoTrackModel::loadPhotoFinished);
    model.load(album);
    QVERIFY(finished.wait(20000));
    QCOMPARE(model.rowCount(), 100);
    // The first 36 photos come singly. The other 64 make five groups of 12, which is 60, and the
    // last 4 come together at the end: 42 changes in all.
    QCOMPARE(changed.count(), 36 + 5 + 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!model.isLoading());
    // The value 2 is Qt::Checked: a photo starts out ticked.
    QCOMPARE(model.model()->index(0, 0).data(Qt::CheckStateRole).toInt(), 2);
    // Photos have no duration: the list reports none rather than a sum of -1s.
    QCOMPARE(model.checkedDuration(), -1);

    model.clear(); // frees every row's record
    QCOMPARE(model.rowCount(), 0);
    // The photos are the test's own and go last, after the model has dropped the rows made from
    // them.
    qDeleteAll(photos);
}

void tst_PhotoTrackModel::thumbnails()
{
    PhotoTrackModel model;
    ListlessTestDevice device;
    auto* album = new FakeAlbum(&device, &model);
    // These live on the stack and are declared after the model, so they are destroyed before it.
    // The clear() at the end empties the rows while the photos still exist.
    FakePhoto packed(1, 0), undecodable(2, 1);
    FakeCameraItem turned(6, true), broken(1, false);
    album->add(new PhotoTrack(nullptr, &packed, album));
    album->add(new PhotoTrack(nullptr, &undecodable, album));
    album->add(new PhotoTrack(nullptr, &turned, album));
    album->add(new PhotoTrack(nullptr, &broken, album));
    QSignalSpy finished(&model, &PhotoTrackModel::loadPhotoFinished);
    model.load(album);
    QVERIFY(finished.wait(20000));
    // The camera picture that cannot be read gets no row; the album photo does.
    QCOMPARE(model.rowCount(), 3);
    // The 9 x 6 picture is enlarged: its 3 to 2 ratio is that of the box, so it fills 96 x 64
    // exactly.
    QCOMPARE(recordOf(model, 0)->thumbnail->size(), QSize(96, 64));
    // An album photo that cannot be decoded keeps its row, with a null thumbnail, so users of the
    // record have to check for it.
    QVERIFY(!recordOf(model, 1)->thumbnail);
    QCOMPARE(recordOf(model, 2)->kind, 1);
    // Orientation 6 makes 640 x 480 into 480 x 640, and 64 * 3 / 4 = 48 gives the width. Without
    // the turn it would be 85 x 63.
    QCOMPARE(recordOf(model, 2)->thumbnail->size(), QSize(48, 64)); // turned upright
    model.clear();
}

void tst_PhotoTrackModel::aNewLoadDropsTheOldOne()
{
    PhotoTrackModel model;
    ListlessTestDevice device;
    auto* first = new FakeAlbum(&device, &model);
    auto* second = new FakeAlbum(&device, &model);
    QList<FakePhoto*> photos;
    // Fifty photos against one in the second album: a row left over from the first load would show
    // in the count.
    for (int i = 0; i < 50; ++i) {
        photos.append(new FakePhoto(i, 0));
        first->add(new PhotoTrack(nullptr, photos.last(), first));
    }
    photos.append(new FakePhoto(99, 0));
    second->add(new PhotoTrack(nullptr, photos.last(), second));

    QSignalSpy finished(&model, &PhotoTrackModel::loadPhotoFinished);
    model.load(first);
    model.load(second); // stops and deletes the first thread; its queued records are freed
    QVERIFY(finished.wait(20000));
    // Delivers what may still be queued from the first load, so that a late row would be counted
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 1);
    // The count alone could be met by a photo of the first album, so the row's track is compared
    // as well.
    QCOMPARE(model.trackAt(0), second->tracks(false).constFirst());
    model.clear();
    qDeleteAll(photos);
}

QTEST_MAIN(tst_PhotoTrackModel)
#include "tst_PhotoTrackModel.moc"
