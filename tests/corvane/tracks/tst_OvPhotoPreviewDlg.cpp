// The photo viewer on the photos of a simulated device: the aspect fit, pictures never
// enlarged, camera pictures stood upright by their Exif orientation, quarter turns and
// the wrap at both ends of the list; message pictures with the GIF page and the sticky
// message mode; and a framed viewer closed through its window.

#include "PhotoDeviceFixture.h"

#include "pim/messages/SmsChartModel.h"
#include "tracks/OvPhotoPreviewDlg.h"

#include "ReviewShots.h"

#include <transfer/PimRecords.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace PhotoDeviceFixture;

namespace {

// A picture whose left half and right half differ, to see which way it was turned.
QByteArray halvesJpeg(const QSize& size, int orientation)
{
    // RGB32 stores a pixel in four bytes, so a scan line can be filled as an array of QRgb. With
    // an odd width the right half gets the extra column.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + size.width() / 2, size.width() - size.width() / 2,
                    qRgb(0, 0, 255));
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    // Orientation 0 stands for a picture with no Exif block at all, so nothing is spliced in.
    if (orientation == 0)
        return plain;
    // The same Exif block the fixture writes, over these pixels.
    const QByteArray marked = jpegBytes(QSize(8, 8), Qt::black, orientation);
    // After the two bytes of the start marker come the segment's marker (bytes 2 and 3) and its
    // big-endian length (bytes 4 and 5). That length counts its own two bytes but not the marker,
    // so the whole segment is length + 2 bytes: a length of 34 means 36 bytes to copy. This relies
    // on the Exif block being the first segment of the fixture's picture.
    const int segment = 4 + ((uchar(marked.at(4)) << 8) | uchar(marked.at(5))) - 2;
    // The segment goes right behind the start marker, and the rest of the plain picture follows
    // unchanged. The pixels are not encoded again.
    return plain.left(2) + marked.mid(2, segment) + plain.mid(2);
}

// The wide limits leave room for JPEG loss. A blend at the seam between the halves, such as 128
// red and 128 blue, counts as neither colour.
bool isRed(const QColor& c) { return c.red() > 180 && c.blue() < 80; }
bool isBlue(const QColor& c) { return c.blue() > 180 && c.red() < 80; }

// One message attachment row of the chat model, as the message loader makes them.
struct Attachment
{
    // Owns the picture data that record.data points into. It must not be changed or resized once
    // the record is filled in.
    QByteArray bytes;
    QByteArray type;
    // Holds bare pointers into the two arrays above, so it is valid only as long as this
    // Attachment lives.
    SmsAttachment record{};
};

} // namespace

// The tests share one simulated device and the one DeviceModel instance, whose photo list holds
// whatever was chosen last. A test that shows device photos therefore chooses its own list first,
// and the viewer tests make a fresh viewer so that no turn or message mode carries over.
class tst_OvPhotoPreviewDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, not in the order of their definitions
    // below. initTestCase comes first and cleanupTestCase last, wherever they stand.
    void initTestCase();
    void cleanupTestCase();

    void fitSize_data();
    void fitSize();
    void displaySize_data();
    void displaySize();
    void rotation_data();
    void rotation();
    void pagingWraps_data();
    void pagingWraps();
    void messagePictures();
    void closedThroughItsFrame();
    // Runs before opensSizedToThePicture, which still needs the shared device. That is why this
    // test brings a device of its own to unplug.
    void endsWhenItsDeviceLeaves();
    void opensSizedToThePicture();

private:
    // Returns null when the window does not appear. QVERIFY returns without a value and cannot be
    // used in here, so the callers check the result.
    std::unique_ptr<OvPhotoPreviewDlg> openViewer();
    int rowOfCamera(const QString& name) const;
    int photoNumber(int row) const;

    StubHttpServer m_server;
    // Holds p0.jpg to p3.jpg for the whole run. endsWhenItsDeviceLeaves builds its second device
    // from the first two of them.
    QTemporaryDir m_folder;
    AppleDevice* m_device = nullptr;
};

void tst_OvPhotoPreviewDlg::initTestCase()
{
    QVERIFY(m_folder.isValid());
    ReviewShots::applySkin();
    QStringList album;
    // A colour for each photo lets a test tell from the pixels alone which photo is on show.
    for (int i = 0; i < 4; ++i) {
        album << m_folder.filePath(QStringLiteral("p%1.jpg").arg(i));
        QVERIFY(writeFile(album.last(), jpegBytes(QSize(640, 480), colourOf(i))));
    }
    // The sizes and orientations are picked for the tests that use them: larger than the view,
    // smaller than the view, and in halves to show a turn. IMG_1003 is stored lying down and
    // stands 3000 x 4000 by orientation 6. IMG_1005 is stored upside down, so its red half is on
    // the right once upright.
    const QList<QPair<QString, QByteArray>> camera = {
            {QStringLiteral("IMG_1001.JPG"), jpegBytes(QSize(4000, 3000), colourOf(10))},
            {QStringLiteral("IMG_1002.JPG"), jpegBytes(QSize(300, 200), colourOf(11))},
            {QStringLiteral("IMG_1003.JPG"), halvesJpeg(QSize(4000, 3000), 6)},
            {QStringLiteral("IMG_1004.JPG"), halvesJpeg(QSize(2000, 1000), 0)},
            {QStringLiteral("IMG_1005.JPG"), halvesJpeg(QSize(2000, 1000), 3)},
    };
    showPhotoLists();
    QVERIFY(DeviceModelFixture::startEngine(m_server));
    m_device = photoDevice(QStringLiteral("viewer"), {{QStringLiteral("Seaside"), album}}, camera);
    QVERIFY(m_device);
}

void tst_OvPhotoPreviewDlg::cleanupTestCase()
{
    DeviceModelFixture::unplug(QStringLiteral("viewer"));
    // The instance is shared by all the tests above, so it goes only here, after the device has
    // been unplugged.
    DeviceModel::destroyInstance();
}

std::unique_ptr<OvPhotoPreviewDlg> tst_OvPhotoPreviewDlg::openViewer()
{
    // The frame's size is fixed before the window is shown, so the layout cannot stretch it to
    // suit the screen. The expected sizes in the tests that load large pictures are worked out
    // from this box.
    auto viewer = std::make_unique<OvPhotoPreviewDlg>();
    // The view box is then 480 x 359.
    viewer->findChild<QFrame*>(QStringLiteral("FramePhotoViewReal"))->setFixedSize(481, 360);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    return viewer;
}

// Finds the row by the part of the name before the first dot: "IMG_1003.JPG" is looked up as
// "IMG_1003", so the extension in the record does not matter. The camera roll must have been
// chosen before. Returns -1 when no row matches.
int tst_OvPhotoPreviewDlg::rowOfCamera(const QString& name) const
{
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    for (int row = 0; row < photos->rowCount(); ++row) {
        if (ItemEditData* record = recordOfRow(row); record && record->name.startsWith(name.section('.', 0, 0)))
            return row;
    }
    return -1;
}

// The number in the album photo's name ("p2" -> 2).
int tst_OvPhotoPreviewDlg::photoNumber(int row) const
{
    ItemEditData* record = recordOfRow(row);
    // Takes a single digit, which is enough for the four album photos. A row without a record
    // gives -1, which is no photo's number.
    return record ? record->name.mid(1, 1).toInt() : -1;
}

void tst_OvPhotoPreviewDlg::fitSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<QSize>("result");
    // The height limits here: 359 * 4 / 3 = 478.67 is cut to 478, and the height taken back from
    // that width, 478 * 3 / 4 = 358.5, is cut to 358. So the result is one row short of the box,
    // not the full 359.
    QTest::addRow("wider box, truncated twice") << QSize(4000, 3000) << QSize(480, 359) << true << QSize(478, 358);
    // The same double cut: 64 * 4 / 3 = 85.33 gives 85, and 85 * 3 / 4 = 63.75 gives 63.
    QTest::addRow("thumbnail, landscape") << QSize(640, 480) << QSize(96, 64) << true << QSize(85, 63);
    QTest::addRow("thumbnail, portrait") << QSize(480, 640) << QSize(96, 64) << true << QSize(48, 64);
    // fitSize itself enlarges: 480 wide gives 480 * 2 / 3 = 320 high. Keeping small pictures at
    // their own size is the viewer's part, tested in displaySize.
    QTest::addRow("small picture is fitted up") << QSize(300, 200) << QSize(480, 359) << true << QSize(480, 320);
    // With an empty side there is no ratio to keep. The call answers false and must leave the box
    // as it was passed in.
    QTest::addRow("empty picture") << QSize(0, 200) << QSize(480, 359) << false << QSize(480, 359);
    QTest::addRow("empty box") << QSize(300, 200) << QSize(480, 0) << false << QSize(480, 0);
}

void tst_OvPhotoPreviewDlg::fitSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    QFETCH(bool, fitted);
    QFETCH(QSize, result);
    // The two variables carry the box in and the fitted size out, so they are set afresh for each
    // data row.
    int width = box.width();
    int height = box.height();
    QCOMPARE(OvPhotoPreviewDlg::fitSize(source.width(), source.height(), &width, &height), fitted);
    QCOMPARE(QSize(width, height), result);
}

void tst_OvPhotoPreviewDlg::displaySize_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("upright");
    QTest::addRow("large photo fitted") << "IMG_1001.JPG" << QSize(478, 358) << QSize(4000, 3000);
    // Fitting alone would make this 480 x 320. The viewer has to stop at the picture's own 300 x
    // 200.
    QTest::addRow("small photo never enlarged") << "IMG_1002.JPG" << QSize(300, 200) << QSize(300, 200);
    // The fit must use the upright 3000 x 4000, not the stored 4000 x 3000: 359 * 3 / 4 = 269.25
    // gives 269 wide, and 269 * 4 / 3 = 358.67 gives 358 high.
    QTest::addRow("orientation 6 stands upright") << "IMG_1003.JPG" << QSize(269, 358) << QSize(3000, 4000);
}

void tst_OvPhotoPreviewDlg::displaySize()
{
    QFETCH(QString, picture);
    QFETCH(QSize, shown);
    QFETCH(QSize, upright);
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::CameraRoll));
    // The row is looked up only after choosePhotos, since the row numbers belong to the list
    // chosen last.
    const int row = rowOfCamera(picture);
    QVERIFY(row >= 0);
    auto viewer = openViewer();
    QVERIFY(viewer);
    viewer->showImage(DeviceModel::instance()->photoTrackModel()->model()->index(row, 0));
    QCOMPARE(viewer->displaySize(), shown);
    QCOMPARE(viewer->displayImage().size(), shown);
    // imageSize reports the whole picture after the Exif turn and before the fit, so for IMG_1003
    // width and height are swapped against the file.
    QCOMPARE(viewer->imageSize(), upright);
    // Standing a picture upright does not count as a turn by the user: the angle is still 0 for
    // orientation 6.
    QCOMPARE(viewer->rotation(), 0);
    if (picture == QLatin1String("IMG_1003.JPG")) {
        // The left half of the picture as taken is on top once it stands upright: turned
        // once, not twice.
        const QImage& image = viewer->displayImage();
        // The probes lie an eighth from the top and the bottom. At 269 x 358 that is rows 44 and
        // 313, far from the seam near row 179, where JPEG blends the colours.
        QVERIFY(isRed(image.pixelColor(image.width() / 2, image.height() / 8)));
        QVERIFY(isBlue(image.pixelColor(image.width() / 2, image.height() * 7 / 8)));
        ReviewShots::shoot(viewer.get(), QStringLiteral("viewer-upright"));
    }
    // Painted centred in the view, nothing beside it.
    const QImage painted = viewer->findChild<QFrame*>(QStringLiteral("FramePhotoViewReal"))->grab().toImage();
    // The middle of the 481 x 360 frame, which is also the middle of a centred picture.
    const QColor middle = painted.pixelColor(240, 180);
    QVERIFY(sameColour(middle, viewer->displayImage().pixelColor(shown.width() / 2, shown.height() / 2), 40));
    // The free strip left of a centred picture: 90 pixels for the 300 wide one, 106 for the 269
    // wide one, but only 1 for the 478 wide one. That last strip is too narrow to probe three
    // pixels outside the picture, so the edge checks are left out for it.
    const int left = (481 - shown.width()) / 2;
    if (left > 2) {
        // Two pixels inside the edge the picture must already be there. The probes keep a little
        // off the edge itself so that rounding by a pixel does not matter.
        QVERIFY(sameColour(painted.pixelColor(left + 2, 180), middle, 40)
                || sameColour(painted.pixelColor(left + 2, 180),
                              viewer->displayImage().pixelColor(2, shown.height() / 2), 40));
        // Three pixels outside the edge the picture's colour must be gone. A picture drawn too
        // large or off centre to the left would show here.
        QVERIFY(!sameColour(painted.pixelColor(left - 3, 180), viewer->displayImage().pixelColor(2, shown.height() / 2),
                            40));
    }
}

void tst_OvPhotoPreviewDlg::rotation_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("turns"); // c clockwise, a counter-clockwise
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("redSide"); // where the picture's red left half went
    // A quarter turn makes the 2000 x 1000 picture 1000 x 2000, and it is fitted anew: 359 / 2 =
    // 179.5 gives 179 wide and twice that, 358, high. Unturned it fills the width at 480 x 240.
    QTest::addRow("one clockwise") << "IMG_1004.JPG"
                                   << "c" << 90 << QSize(179, 358) << "top";
    QTest::addRow("two clockwise") << "IMG_1004.JPG"
                                   << "cc" << 180 << QSize(480, 240) << "right";
    QTest::addRow("four clockwise come back") << "IMG_1004.JPG"
                                              << "cccc" << 0 << QSize(480, 240) << "left";
    // The angle is counted clockwise from 0 to 270, so one turn the other way reads 270 and not
    // -90.
    QTest::addRow("one counter-clockwise") << "IMG_1004.JPG"
                                           << "a" << 270 << QSize(179, 358) << "bottom";
    QTest::addRow("there and back") << "IMG_1004.JPG"
                                    << "ac" << 0 << QSize(480, 240) << "left";
    // Orientation 3 has already moved the red half to the right, and a clockwise quarter turn
    // takes the right side to the bottom. Turning the stored pixels instead would put red on top.
    QTest::addRow("turns start from the upright picture") << "IMG_1005.JPG"
                                                          << "c" << 90 << QSize(179, 358) << "bottom";
}

void tst_OvPhotoPreviewDlg::rotation()
{
    QFETCH(QString, picture);
    QFETCH(QString, turns);
    QFETCH(int, angle);
    QFETCH(QSize, shown);
    QFETCH(QString, redSide);
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::CameraRoll));
    auto viewer = openViewer();
    QVERIFY(viewer);
    viewer->showImage(DeviceModel::instance()->photoTrackModel()->model()->index(rowOfCamera(picture), 0));
    // A copy, not a reference: it has to keep the first picture while the turns below replace the
    // one in the viewer.
    const QImage before = viewer->displayImage();
    auto* clockwise = viewer->findChild<QToolButton*>(QStringLiteral("btnRotateCW"));
    auto* counter = viewer->findChild<QToolButton*>(QStringLiteral("btnRotateCCW"));
    for (const QChar turn : turns)
        QTest::mouseClick(turn == QLatin1Char('c') ? clockwise : counter, Qt::LeftButton);
    // The angle, the fitted size and the pixels are checked separately, since a viewer could count
    // a turn without drawing it or draw it without fitting the picture again.
    QCOMPARE(viewer->rotation(), angle);
    QCOMPARE(viewer->displaySize(), shown);
    const QImage& image = viewer->displayImage();
    const int w = image.width(), h = image.height();
    // One probe for each side, an eighth in from the edge and halfway along it. For 179 x 358
    // "top" is the pixel (89, 44), well inside the red half.
    const QMap<QString, QPoint> sides = {{"left", {w / 8, h / 2}},
                                         {"right", {w * 7 / 8, h / 2}},
                                         {"top", {w / 2, h / 8}},
                                         {"bottom", {w / 2, h * 7 / 8}}};
    QVERIFY2(isRed(image.pixelColor(sides.value(redSide))), qPrintable(redSide));
    if (angle == 0 && picture == QLatin1String("IMG_1004.JPG"))
        QCOMPARE(image, before); // turned from the base picture every time: nothing lost
}

void tst_OvPhotoPreviewDlg::pagingWraps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("steps"); // p previous, n next
    QTest::addColumn<int>("end");
    QTest::addRow("next") << 0 << "n" << 1;
    QTest::addRow("previous on the first shows the last") << 0 << "p" << 3;
    QTest::addRow("next on the last shows the first") << 3 << "n" << 0;
    // Passes over the end in the middle of the run: 2, 3, 0, 1, 2.
    QTest::addRow("round the list") << 2 << "nnnn" << 2;
    // Passes over the start: from 1 to 0, on to 3, and forward again to 0.
    QTest::addRow("back and forth") << 1 << "ppn" << 0;
}

void tst_OvPhotoPreviewDlg::pagingWraps()
{
    QFETCH(int, start);
    QFETCH(QString, steps);
    QFETCH(int, end);
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Seaside")));
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    // The expected rows and the modulo below count on exactly four photos.
    QCOMPARE(photos->rowCount(), 4);
    auto viewer = openViewer();
    QVERIFY(viewer);
    viewer->showImage(photos->model()->index(start, 0));
    auto* previous = viewer->findChild<QToolButton*>(QStringLiteral("btnPreviousPhoto"));
    auto* next = viewer->findChild<QToolButton*>(QStringLiteral("btnNextPhoto"));
    for (const QChar step : steps)
        QTest::mouseClick(step == QLatin1Char('n') ? next : previous, Qt::LeftButton);
    QCOMPARE(viewer->currentIndex().row(), end);
    // The picture shown is that row's photo, read from the device.
    QVERIFY(sameColour(centreColour(viewer->displayImage()), colourOf(photoNumber(end))));
    // A 640 x 480 photo comes from the device library already scaled into the 480 x 359
    // box (478 x 359) and is shown at that size.
    QCOMPARE(viewer->displaySize(), QSize(478, 359));
    // The arrow keys step as the buttons do.
    QTest::keyClick(viewer.get(), Qt::Key_Right);
    // The key press goes one row beyond the button steps and wraps in the same way: after row 3
    // comes (3 + 1) % 4 = 0.
    QCOMPARE(viewer->currentIndex().row(), (end + 1) % 4);
    if (start == 0 && steps == QLatin1String("n"))
        ReviewShots::shoot(viewer.get(), QStringLiteral("viewer-album"));
}

void tst_OvPhotoPreviewDlg::messagePictures()
{
    SmsChartModel* chat = DeviceModel::instance()->smsChartModel();
    QStandardItemModel* rows = chat->sourceModel();
    // The chat model is shared through DeviceModel, so the test starts from an empty list. The row
    // numbers checked below are counted from here.
    rows->removeRows(0, rows->rowCount());
    // Qt writes no GIF: a looping two-frame 1 x 1 animation, green then black.
    const QByteArray gif = QByteArray::fromHex("4749463839610100010080000000ff00000000"     // header, two colours
                                               "21ff0b4e45545343415045322e300301000000"     // loop for ever
                                               "21f904000a0000002c000000000100010000020244" // green frame
                                               "010021f904000a0000002c000000000100010000"   // black frame
                                               "02024c01003b");
    // The items keep the address of each record as a number. Holding the attachments through
    // unique_ptr keeps those addresses fixed when the vector grows.
    std::vector<std::unique_ptr<Attachment>> attachments;
    auto addRow = [&](const QString& mediaClass, const QByteArray& bytes, const QByteArray& type) {
        auto attachment = std::make_unique<Attachment>();
        attachment->bytes = bytes;
        attachment->type = type;
        // The record points into the attachment's own array, so the bytes are set before the
        // address is taken.
        attachment->record.data = reinterpret_cast<unsigned char*>(attachment->bytes.data());
        attachment->record.size = int(attachment->bytes.size());
        attachment->record.mimeType = attachment->type.data();
        auto* item = new QStandardItem;
        item->setData(mediaClass, SmsChartModel::MediaClassRole);
        item->setData(qulonglong(quintptr(&attachment->record)), SmsChartModel::AttachmentRole);
        rows->appendRow(item);
        // Moving the unique_ptr hands over ownership without moving the Attachment, so the address
        // stored in the item stays right.
        attachments.push_back(std::move(attachment));
    };
    // The rows become 0 JPEG, 1 text, 2 GIF, 3 sound and 4 JPEG. The text and the sound stand
    // between the pictures so that stepping has something to skip.
    addRow("image", jpegBytes(QSize(200, 100), colourOf(20)), "image/jpeg");
    addRow("text", QByteArray(), QByteArray());
    // The type is written in mixed case on purpose for the check: the row must still open on the
    // GIF page.
    addRow("image", gif, "image/GIF");
    addRow("media", QByteArray("sound"), "audio/amr");
    // The declared type says PNG while the bytes are a JPEG. The picture has to appear all the
    // same, which the check for colour 21 proves.
    addRow("image", jpegBytes(QSize(120, 90), colourOf(21)), "image/png");

    {
        auto viewer = openViewer();
        QVERIFY(viewer);
        // While a viewer is open, the chat's filtered rows are its pictures.
        QCOMPARE(chat->proxyRowCount(), 3);
        auto* stack = viewer->findChild<QStackedWidget*>(QStringLiteral("StackedWidget"));
        auto* clockwise = viewer->findChild<QToolButton*>(QStringLiteral("btnRotateCW"));
        auto* counter = viewer->findChild<QToolButton*>(QStringLiteral("btnRotateCCW"));
        viewer->showSmsImage(rows->index(0, 0));
        QVERIFY(viewer->isMessageMode());
        QCOMPARE(viewer->displaySize(), QSize(200, 100));
        QVERIFY(sameColour(centreColour(viewer->displayImage()), colourOf(20)));

        viewer->onNextImage(); // the text row is not a picture: the GIF comes next
        QCOMPARE(viewer->currentIndex().row(), 2);
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(!clockwise->isEnabled() && !counter->isEnabled());
        // The picture plays as a movie on page 1, so there is no still image to turn: the turn
        // buttons are off and displayImage is null.
        QVERIFY(viewer->movie());
        QCOMPARE(viewer->movie()->state(), QMovie::Running);
        QVERIFY(viewer->displayImage().isNull());

        viewer->onNextImage();
        QCOMPARE(viewer->currentIndex().row(), 4);
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(clockwise->isEnabled() && counter->isEnabled());
        // The movie object is still there after the step to a still picture, but it must have
        // stopped, or it would run on behind the other page.
        QCOMPARE(viewer->movie()->state(), QMovie::NotRunning);
        QVERIFY(sameColour(centreColour(viewer->displayImage()), colourOf(21)));

        viewer->onNextImage(); // wraps to the first picture
        QCOMPARE(viewer->currentIndex().row(), 0);
        viewer->onPreviousImage(); // and back to the last
        QCOMPARE(viewer->currentIndex().row(), 4);

        // Once a message picture was shown, stepping stays with the message pictures.
        QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Seaside")));
        // The album photo is shown in between, yet the next step goes to a row of the chat model:
        // showing a device photo does not end message mode.
        viewer->showImage(DeviceModel::instance()->photoTrackModel()->model()->index(0, 0));
        viewer->onNextImage();
        QCOMPARE(viewer->currentIndex().model(), static_cast<const QAbstractItemModel*>(rows));
    }
    // The viewer gone, the chat steps through its media again.
    QCOMPARE(chat->proxyRowCount(), 1);
    // The rows go before the attachments do, as they hold the addresses of the records.
    rows->removeRows(0, rows->rowCount());
}

void tst_OvPhotoPreviewDlg::closedThroughItsFrame()
{
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Seaside")));
    QPointer<OvPhotoPreviewDlg> shown;
    // runForPhoto blocks in its own event loop until the window closes. The timer is set
    // beforehand and fires inside that loop, where the window can be checked and closed.
    QTimer::singleShot(0, this, [&] {
        QWidget* frame = QApplication::activeModalWidget();
        QVERIFY(frame);
        // The viewer is a child of the modal window. The QPointer becomes null when the viewer is
        // deleted, which is how the test sees that it is gone after the run.
        shown = frame->findChild<OvPhotoPreviewDlg*>();
        QVERIFY(shown);
        QCOMPARE(shown->currentIndex().row(), 1);
        QVERIFY(frame->close());
    });
    OvPhotoPreviewDlg::runForPhoto(nullptr, DeviceModel::instance()->photoTrackModel()->model()->index(1, 0));
    // The container alone deleted the viewer, once.
    QVERIFY(shown.isNull());
}

void tst_OvPhotoPreviewDlg::opensSizedToThePicture()
{
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Seaside")));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Filled in by the timer while the window is open, since the viewer no longer exists once
    // runForPhoto returns.
    QSize display;
    QRect frame;
    QTimer::singleShot(0, this, [&] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        auto* viewer = window->findChild<OvPhotoPreviewDlg*>();
        QVERIFY(viewer);
        display = viewer->displaySize();
        frame = window->frameGeometry();
        ReviewShots::shoot(window, QStringLiteral("viewer-opened"));
        window->close();
    });
    OvPhotoPreviewDlg::runForPhoto(nullptr, DeviceModel::instance()->photoTrackModel()->model()->index(0, 0));
    // A 640 x 480 photo shows whole where the screen has room for it, else as large as
    // most of the screen allows; the window stays on the screen.
    const QSize room = QSize(640, 480).scaled(area.size() * 0.85, Qt::KeepAspectRatio);
    // The 40 and 120 pixels are room for what surrounds the picture. With 680 x 510 the width is
    // enough but 510 is less than 600, so the photo need not show whole and only has to be at
    // least 680 * 3 / 4 = 510 wide.
    const bool fits = room.width() >= 640 + 40 && room.height() >= 480 + 120;
    QVERIFY2(fits ? display == QSize(640, 480) : display.width() >= room.width() * 3 / 4,
             qPrintable(QStringLiteral("%1x%2").arg(display.width()).arg(display.height())));
    // Never larger than the picture either, nor the window much larger than it needs.
    QVERIFY(display.width() <= 640 && display.height() <= 480);
    if (fits)
        QVERIFY(frame.width() < 640 + 100);
    // The top left corner must lie in the free area and the size must not exceed it, with the
    // window's frame counted in.
    QVERIFY(area.contains(frame.topLeft()) && frame.width() <= area.width() && frame.height() <= area.height());
}

void tst_OvPhotoPreviewDlg::endsWhenItsDeviceLeaves()
{
    const QString name = QStringLiteral("leaving");
    const QStringList album = {m_folder.filePath(QStringLiteral("p0.jpg")),
                               m_folder.filePath(QStringLiteral("p1.jpg"))};
    AppleDevice* device = photoDevice(name, {{QStringLiteral("Harbour"), album}}, {});
    QVERIFY(device);
    QVERIFY(choosePhotos(device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Harbour")));
    auto viewer = openViewer();
    QVERIFY(viewer);
    viewer->showImage(DeviceModel::instance()->photoTrackModel()->model()->index(0, 0));
    // The photo must be on show first, otherwise the end of the viewer would prove nothing about
    // the records it was using.
    QVERIFY(!viewer->displayImage().isNull());
    QVERIFY(DeviceModelFixture::unplug(name));
    // Removal takes its time, so the test waits until the device is really gone before it looks at
    // the viewer.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceModelFixture::deviceNamed(name), 20000);
    // Its photo's records went with the device: the viewer ended and steps no further.
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible(), 5000);
    QCOMPARE(viewer->result(), int(QDialog::Rejected));
    // The click comes after the records are gone. It must neither reach for another photo nor
    // bring back an index.
    QTest::mouseClick(viewer->findChild<QToolButton*>(QStringLiteral("btnNextPhoto")), Qt::LeftButton);
    QVERIFY(!viewer->currentIndex().isValid());
}

int main(int argc, char** argv)
{
    // Set up before the application object exists, so that whatever the application reads at its
    // start already comes from the isolated environment.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_OvPhotoPreviewDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OvPhotoPreviewDlg.moc"
