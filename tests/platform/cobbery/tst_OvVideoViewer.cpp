// The picture area: the display sizes it offers a player, and what it draws for still
// pictures, video pictures and its padding.

#include <cobbery/OvVideoViewer.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Works on a widget that is not shown, as grab() renders it into a pixmap. The middle is taken
// from the size of the shot, which is in device pixels and may be larger than the widget.
QColor centre(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// Samples column 2, which lies in the padding whenever the picture leaves a strip of three or more
// pixels on the left.
QColor leftEdge(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    return shot.pixelColor(2, shot.height() / 2);
}

} // namespace

class tst_OvVideoViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calcVideoHint_data();
    void calcVideoHint();
    void keepsTheShapeOfItsAspect_data();
    void keepsTheShapeOfItsAspect();
    void drawsStillPicturesVideoAndPadding();

private:
    QTemporaryDir m_dir;
};

void tst_OvVideoViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(filled(QSize(16, 12), Qt::red).save(m_dir.filePath("padding.png")));
    QVERIFY(filled(QSize(40, 30), Qt::yellow).save(m_dir.filePath("still.png")));
}

void tst_OvVideoViewer::calcVideoHint_data()
{
    QTest::addColumn<int>("aspectRatio");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("aspectWidth");
    QTest::addColumn<int>("aspectHeight");
    QTest::addColumn<QSize>("expected");
    QTest::addRow("4:3 picture fills a 4:3 area")
            << 1 << QSize(224, 168) << QSize(320, 240) << 4 << 3 << QSize(224, 168);
    // 16:9 at the full width of 224 is 224 * 9 / 16 = 126 high, which fits into 168. The next row
    // is bound by the height instead: 126 * 4 / 3 = 168 wide.
    QTest::addRow("wide picture in a 4:3 area")
            << 1 << QSize(224, 168) << QSize(640, 360) << 16 << 9 << QSize(224, 126);
    QTest::addRow("4:3 picture in a wide area") << 2 << QSize(224, 126) << QSize(320, 240) << 4 << 3 << QSize(168, 126);
    // 720 by 576 is 5:4 in pixels, yet the aspect passed in decides: 224 by 126 again.
    QTest::addRow("anamorphic picture takes its display aspect")
            << 1 << QSize(224, 168) << QSize(720, 576) << 16 << 9 << QSize(224, 126);
    // 3:1 from 300 by 100 gives 224 / 3 = 74.67, cut to 74.
    QTest::addRow("no aspect: the picture's own")
            << 1 << QSize(224, 168) << QSize(300, 100) << 0 << 0 << QSize(224, 74);
    // 172 * 4 / 3 = 229.33, and the next multiple of 4 below is 228.
    QTest::addRow("width down to a multiple of 4")
            << 1 << QSize(230, 172) << QSize(320, 240) << 4 << 3 << QSize(228, 172);
    // 300 * 9 / 16 = 168.75, which ends as 168.
    QTest::addRow("height down to an even number")
            << 2 << QSize(300, 169) << QSize(1280, 720) << 16 << 9 << QSize(300, 168);
    QTest::addRow("no picture") << 1 << QSize(224, 168) << QSize() << 4 << 3 << QSize();
}

void tst_OvVideoViewer::calcVideoHint()
{
    QFETCH(int, aspectRatio);
    QFETCH(QSize, area);
    QFETCH(QSize, picture);
    QFETCH(int, aspectWidth);
    QFETCH(int, aspectHeight);
    QFETCH(QSize, expected);
    OvVideoViewer viewer;
    viewer.setAspectRatio(aspectRatio);
    // Resized last, so the area is the row's even if setAspectRatio changes the size.
    viewer.resize(area);
    QCOMPARE(viewer.calcVideoHint(picture, aspectWidth, aspectHeight), expected);
}

void tst_OvVideoViewer::keepsTheShapeOfItsAspect_data()
{
    QTest::addColumn<int>("aspectRatio");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("heightFor224");
    QTest::addRow("4:3") << 1 << 1 << 168;
    QTest::addRow("16:9") << 2 << 2 << 126;
    QTest::addRow("anything else is 4:3") << 7 << 1 << 168;
}

void tst_OvVideoViewer::keepsTheShapeOfItsAspect()
{
    QFETCH(int, aspectRatio);
    QFETCH(int, kept);
    QFETCH(int, heightFor224);
    OvVideoViewer viewer;
    // sizeHint() below is expected to be this wide, with the height that belongs to the aspect:
    // 224 * 3 / 4 = 168 or 224 * 9 / 16 = 126.
    viewer.setMinimumWidth(224);
    viewer.setAspectRatio(aspectRatio);
    QCOMPARE(viewer.aspectRatio(), kept);
    QVERIFY(viewer.hasHeightForWidth());
    QCOMPARE(viewer.heightForWidth(224), heightFor224);
    QCOMPARE(viewer.sizeHint(), QSize(224, heightFor224));
}

void tst_OvVideoViewer::drawsStillPicturesVideoAndPadding()
{
    OvVideoViewer viewer;
    viewer.resize(200, 150);
    // Black without padding picture.
    QCOMPARE(centre(viewer), QColor(Qt::black));
    viewer.setPaddingBrush(m_dir.filePath("padding.png"));
    QCOMPARE(centre(viewer), QColor(Qt::red));

    // A square still picture sits in the middle; the padding shows beside it.
    viewer.setShowStaticPicture(true, filled(QSize(100, 100), Qt::blue));
    QVERIFY(viewer.isShowingStaticPicture());
    QCOMPARE(centre(viewer), QColor(Qt::blue));
    // The square can be at most 150 wide in a viewer of 200 by 150, which leaves at least 25
    // pixels on either side.
    QCOMPARE(leftEdge(viewer), QColor(Qt::red));

    // Video pictures wait behind the still picture, and show once it goes.
    viewer.onUpdateVideo(filled(QSize(160, 120), Qt::green));
    QCOMPARE(centre(viewer), QColor(Qt::blue));
    viewer.setShowStaticPicture(false);
    QCOMPARE(centre(viewer), QColor(Qt::green));
    // 160 by 120 has the same 4:3 shape as the viewer, so the video reaches the edge and hides the
    // padding.
    QCOMPARE(leftEdge(viewer), QColor(Qt::green));
    viewer.ClearVideo();
    QVERIFY(viewer.currentVideo().isNull());
    QCOMPARE(centre(viewer), QColor(Qt::red));

    // A still picture from a file, and from a file that is not there.
    viewer.setShowStaticPicture(true, m_dir.filePath("still.png"));
    QCOMPARE(centre(viewer), QColor(Qt::yellow));
    viewer.setShowStaticPicture(true, m_dir.filePath("missing.png"));
    // The yellow picture must not stay: a file that cannot be loaded leaves just the padding.
    QCOMPARE(centre(viewer), QColor(Qt::red));
}

QTEST_MAIN(tst_OvVideoViewer)
#include "tst_OvVideoViewer.moc"
