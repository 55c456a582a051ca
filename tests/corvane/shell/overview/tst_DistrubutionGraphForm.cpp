/*
 * Tests the capacity bar in two steps: the static layout() as plain arithmetic, and the painted
 * widget by rendering it into an image and reading the colours back. For the painting,
 * initTestCase() writes single-coloured pictures into a temporary folder, so each pixel tells
 * which segment it belongs to. paint() renders onto a transparent image and runs() turns its
 * middle row into a list of colour stretches. The last test repeats the painting with the pictures
 * the product ships.
 */
#include "tracks/CapacityDistribution.h"
#include "tracks/DistrubutionGraphForm.h"

#include "TestUserFolders.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

using Piece = DistrubutionGraphForm::Piece;
using Pieces = QList<Piece>;

// Dividing by a capacity of 0 gives these values, infinity for x / 0 and NaN for 0 / 0, so
// layout() has to accept both as shares.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// audio, others, video, photos, books, free: the order of the record.
CapacityDistribution shares(double audio, double others, double video, double photos, double books, double free)
{
    // Others comes second here but is drawn after books. shares(0.25, 0.2, 0.1, 0, 0.05, 0.4)
    // therefore means 0.2 of others and 0.1 of video.
    CapacityDistribution d;
    d.audio = audio;
    d.others = others;
    d.video = video;
    d.photos = photos;
    d.books = books;
    d.free = free;
    return d;
}

// Listed in the order in which the pieces follow each other on the bar, from left to right.
const DistrubutionGraphForm::Segment A = DistrubutionGraphForm::AudioSegment;
const DistrubutionGraphForm::Segment V = DistrubutionGraphForm::VideoSegment;
const DistrubutionGraphForm::Segment P = DistrubutionGraphForm::PhotosSegment;
const DistrubutionGraphForm::Segment B = DistrubutionGraphForm::BooksSegment;
const DistrubutionGraphForm::Segment O = DistrubutionGraphForm::OthersSegment;
const DistrubutionGraphForm::Segment F = DistrubutionGraphForm::FreeSegment;

// Goes with kNames index by index: initTestCase() writes the pictures from the pairs, and runs()
// uses them to turn a pixel back into a name. All six are opaque and distinct.
const QRgb kColours[] = {qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 255, 0),
                         qRgb(255, 128, 0), qRgb(255, 255, 0), qRgb(255, 255, 255)};
const char* const kNames[] = {"blue", "red", "green", "orange", "yellow", "white"};

// Keeps an alpha channel, which the mask needs. The file type follows from the suffix of the path,
// and false means that it could not be saved.
bool writePicture(const QString& path, const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path);
}

// Each run of one colour along the middle row: (colour name, first x, width).
QStringList runs(const QImage& image)
{
    QStringList out;
    const int y = image.height() / 2;
    int start = 0;
    // Runs one step past the last pixel, so that the final stretch is closed too. In an image 199
    // wide and all blue, x = 199 gives "blue 0 199".
    for (int x = 1; x <= image.width(); ++x) {
        // The width is tested first, which keeps the extra step from reading a pixel outside the
        // image.
        if (x < image.width() && image.pixel(x, y) == image.pixel(start, y))
            continue;
        const QRgb colour = image.pixel(start, y);
        // Fully transparent pixels are "none", and a colour outside the table is written as six
        // hex digits, so a failed comparison shows what was painted.
        QString name = qAlpha(colour) == 0 ? QStringLiteral("none")
                                           : QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
        for (int i = 0; i < 6; ++i) {
            // Only opaque pixels get a name. A half transparent or blended edge keeps its hex form
            // and makes the comparison fail.
            if (qAlpha(colour) == 255 && (colour & 0xffffff) == (kColours[i] & 0xffffff))
                name = QLatin1String(kNames[i]);
        }
        out << QStringLiteral("%1 %2 %3").arg(name).arg(start).arg(x - start);
        start = x;
    }
    return out;
}

} // namespace

// Lets the record be used as a column type with addColumn() and QFETCH.
Q_DECLARE_METATYPE(CapacityDistribution)

class tst_DistrubutionGraphForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layout_data();
    void layout();
    void workedExampleIsPainted();
    void fullDeviceOfOneKindIsPainted();
    void freeReplacementLastsUntilTheNextDistribution();
    void nothingWithoutFolderOrMask_data();
    void nothingWithoutFolderOrMask();
    void missingPictureShowsItsColour();
    void maskShapesTheBar();
    void shippedPicturesLoad();

private:
    QImage paint(DistrubutionGraphForm& graph, int width, int height = 24);

    QTemporaryDir m_dir;
    QString m_pictures;
};

// The colour pictures are uniform, so it makes no difference to the result whether the widget
// tiles or stretches them.
void tst_DistrubutionGraphForm::initTestCase()
{
    m_pictures = m_dir.path() + QStringLiteral("/device_ico");
    QVERIFY(QDir().mkpath(m_pictures));
    for (int i = 0; i < 6; ++i)
        QVERIFY(writePicture(QStringLiteral("%1/%2.png").arg(m_pictures, QLatin1String(kNames[i])), QSize(8, 8),
                             kColours[i]));
    // A mask that covers everything: the whole widget shows.
    QVERIFY(writePicture(m_pictures + QStringLiteral("/capacity_mask.png"), QSize(40, 24), qRgba(0, 0, 0, 255)));
}

// Renders the widget without showing it. Whatever the graph leaves unpainted stays transparent.
QImage tst_DistrubutionGraphForm::paint(DistrubutionGraphForm& graph, int width, int height)
{
    graph.resize(width, height);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the image
    // and hide the "none" stretches.
    graph.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// freeAfter is the free share that layout() leaves in the record. It turns into 0.999 when nothing
// is used or when free is 1 or more, and otherwise stays as given.
void tst_DistrubutionGraphForm::layout_data()
{
    QTest::addColumn<CapacityDistribution>("distribution");
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<double>("freeAfter");

    // A widget 199 pixels wide measures its bar as 200.
    QTest::addRow("worked example") << shares(0.25, 0.2, 0.1, 0, 0.05, 0.4)
                                    << Pieces{{A, 0, 50}, {V, 50, 20}, {B, 70, 10}, {O, 80, 40}, {F, 120, 80}} << 0.4;
    QTest::addRow("nothing read yet") << shares(0, 0, 0, 0, 0, 0) << Pieces{{F, 0, 200}} << 0.999;
    QTest::addRow("empty device") << shares(0, 0, 0, 0, 0, 1) << Pieces{{F, 0, 200}} << 0.999;
    // NaN in each field counts as nothing known and gives the same bar as a record of zeros.
    QTest::addRow("total of 0") << shares(kNaN, kNaN, kNaN, kNaN, kNaN, kNaN) << Pieces{{F, 0, 200}} << 0.999;
    QTest::addRow("infinite shares") << shares(kInf, -kInf, kInf, 0, 0, kInf) << Pieces{{F, 0, 200}} << 0.999;
    // 0.001 of 200 is 0.2 pixels, which is raised to 1 so that the kind remains visible. Free
    // takes what is left, 199, and not its own rounded width.
    QTest::addRow("too small for a pixel")
            << shares(0.001, 0, 0, 0, 0, 0.999) << Pieces{{A, 0, 1}, {F, 1, 199}} << 0.999;
    QTest::addRow("half a pixel goes up")
            << shares(0.0025, 0, 0, 0, 0, 0.9975) << Pieces{{A, 0, 1}, {F, 1, 199}} << 0.9975;
    QTest::addRow("full of one kind") << shares(1, 0, 0, 0, 0, 0) << Pieces{{A, 0, 200}} << 0.0;
    QTest::addRow("full device") << shares(0.5, 0, 0.5, 0, 0, 0) << Pieces{{A, 0, 100}, {V, 100, 100}} << 0.0;
    // 0.3324 of 200 is 66.48, so each piece gets 66 and the three end at 198. With no free part to
    // fill the rest, the last piece grows to 68.
    QTest::addRow("full, rounding leaves no gap")
            << shares(0.3324, 0, 0.3324, 0.3324, 0, 0) << Pieces{{A, 0, 66}, {V, 66, 66}, {P, 132, 68}} << 0.0;
    // The positive shares add up to 1.3 and are scaled down by it: 0.8 / 1.3 of 200 is 123 and 0.5
    // / 1.3 is 77. The negative others share is left out.
    QTest::addRow("used over capacity") << shares(0.8, -0.3, 0.5, 0, 0, 0) << Pieces{{A, 0, 123}, {V, 123, 77}} << 0.0;
    QTest::addRow("one kind over capacity") << shares(1.3, -0.3, 0, 0, 0, 0) << Pieces{{A, 0, 200}} << 0.0;
    QTest::addRow("free of 1 or more") << shares(0.25, 0, 0, 0, 0, 1.2) << Pieces{{A, 0, 50}, {F, 50, 150}} << 0.999;
    // 0.4975 of 200 is 99.5 and rounds up to 100, so two pieces already fill the bar. Photos and
    // free still get one pixel each, at 200 and 201.
    QTest::addRow("rounding past the end") << shares(0.4975, 0, 0.4975, 0.0025, 0, 0.0025)
                                           << Pieces{{A, 0, 100}, {V, 100, 100}, {P, 200, 1}, {F, 201, 1}} << 0.0025;
    QTest::addRow("negative and unknown shares")
            << shares(-0.2, kNaN, 0.3, 0, 0, 0.7) << Pieces{{V, 0, 60}, {F, 60, 140}} << 0.7;
}

// The bar is laid out in 200 pixels for each row, and both the pieces and the changed record are
// checked.
void tst_DistrubutionGraphForm::layout()
{
    QFETCH(CapacityDistribution, distribution);
    QFETCH(Pieces, pieces);
    QFETCH(double, freeAfter);

    const Pieces laid = DistrubutionGraphForm::layout(distribution, 200);
    // Compared by hand so that the failure message can list segment, position and width of each
    // piece that came out.
    if (laid != pieces) {
        QStringList got;
        for (const Piece& piece : laid)
            got << QStringLiteral("%1 %2 %3").arg(piece.segment).arg(piece.x).arg(piece.width);
        QFAIL(qPrintable(got.join(QStringLiteral("; "))));
    }
    QCOMPARE(distribution.free, freeAfter);
}

// The row "worked example" again, this time through the widget. At 199 pixels the free piece, 80
// wide from 120 on, is cut to 79.
void tst_DistrubutionGraphForm::workedExampleIsPainted()
{
    DistrubutionGraphForm graph;
    graph.setImageFolder(m_pictures);
    graph.setDistribution(shares(0.25, 0.2, 0.1, 0, 0.05, 0.4));
    // What lies beyond the 199 pixels of the widget does not show.
    QCOMPARE(runs(paint(graph, 199)),
             (QStringList{QStringLiteral("blue 0 50"), QStringLiteral("red 50 20"), QStringLiteral("orange 70 10"),
                          QStringLiteral("yellow 80 40"), QStringLiteral("white 120 79")}));
}

void tst_DistrubutionGraphForm::fullDeviceOfOneKindIsPainted()
{
    DistrubutionGraphForm graph;
    graph.setImageFolder(m_pictures);
    graph.setDistribution(shares(1, 0, 0, 0, 0, 0));
    QCOMPARE(runs(paint(graph, 199)), QStringList{QStringLiteral("blue 0 199")});
    graph.setDistribution(shares(0, 0, 1, 0, 0, 0));
    QCOMPARE(runs(paint(graph, 199)), QStringList{QStringLiteral("red 0 199")});
}

// The replaced free share is written back into the widget's own record while painting, which is
// why it is read after paint(). The next setDistribution() must overwrite it, checked before any
// further painting.
void tst_DistrubutionGraphForm::freeReplacementLastsUntilTheNextDistribution()
{
    DistrubutionGraphForm graph;
    graph.setImageFolder(m_pictures);
    graph.setDistribution(shares(0, 0, 0, 0, 0, 0));
    QCOMPARE(runs(paint(graph, 99)), QStringList{QStringLiteral("white 0 99")});
    QCOMPARE(graph.distribution().free, 0.999);
    graph.setDistribution(shares(0.5, 0, 0, 0, 0, 0.5));
    QCOMPARE(graph.distribution().free, 0.5);
    // A widget 99 wide measures its bar as 100: half of it is 50, and 49 of the free pixels are
    // visible.
    QCOMPARE(runs(paint(graph, 99)), (QStringList{QStringLiteral("blue 0 50"), QStringLiteral("white 50 49")}));
}

void tst_DistrubutionGraphForm::nothingWithoutFolderOrMask_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addRow("no folder") << false;
    QTest::addRow("no mask picture") << true;
}

// The second row has all six colour pictures and lacks just the mask, so the empty result can only
// come from the mask.
void tst_DistrubutionGraphForm::nothingWithoutFolderOrMask()
{
    QFETCH(bool, folder);
    QTemporaryDir noMask;
    DistrubutionGraphForm graph;
    if (folder) {
        for (int i = 0; i < 6; ++i)
            QVERIFY(writePicture(QStringLiteral("%1/%2.png").arg(noMask.path(), QLatin1String(kNames[i])), QSize(8, 8),
                                 kColours[i]));
        graph.setImageFolder(noMask.path());
    }
    graph.setDistribution(shares(0.25, 0.2, 0.1, 0, 0.05, 0.4));
    QCOMPARE(runs(paint(graph, 199)), QStringList{QStringLiteral("none 0 199")});
}

void tst_DistrubutionGraphForm::missingPictureShowsItsColour()
{
    QTemporaryDir partial;
    QVERIFY(QFile::copy(m_pictures + QStringLiteral("/capacity_mask.png"),
                        partial.path() + QStringLiteral("/capacity_mask.png")));
    QVERIFY(QFile::copy(m_pictures + QStringLiteral("/blue.png"), partial.path() + QStringLiteral("/blue.png")));
    DistrubutionGraphForm graph;
    graph.setImageFolder(partial.path());
    graph.setDistribution(shares(0.5, 0, 0.25, 0, 0, 0.25));
    // In the bar of 200, audio covers 0 to 99, video 100 to 149 and free 150 onwards. The columns
    // 10, 120 and 180 lie well inside them.
    const QImage image = paint(graph, 199);
    // Blue from its picture; video and free in their own plain colours, never the blue again.
    QCOMPARE(image.pixel(10, 12), kColours[0]);
    QCOMPARE(QColor(image.pixel(120, 12)), DistrubutionGraphForm::fallbackColor(DistrubutionGraphForm::VideoSegment));
    QCOMPARE(QColor(image.pixel(180, 12)), DistrubutionGraphForm::fallbackColor(DistrubutionGraphForm::FreeSegment));
}

void tst_DistrubutionGraphForm::maskShapesTheBar()
{
    // A mask with a transparent border of 3 pixels and a solid middle: the border stays
    // 3 pixels wide however wide the bar is stretched, so the corners are clipped.
    QTemporaryDir shaped;
    for (int i = 0; i < 6; ++i)
        QVERIFY(QFile::copy(QStringLiteral("%1/%2.png").arg(m_pictures, QLatin1String(kNames[i])),
                            QStringLiteral("%1/%2.png").arg(shaped.path(), QLatin1String(kNames[i]))));
    QImage mask(40, 24, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    // The solid part spans 3 to 36 across and 3 to 20 down, which leaves 3 pixels on each side.
    // The temporary painter ends with this statement, before the mask is saved.
    QPainter(&mask).fillRect(QRect(3, 3, 34, 18), Qt::black);
    QVERIFY(mask.save(shaped.path() + QStringLiteral("/capacity_mask.png")));

    DistrubutionGraphForm graph;
    graph.setImageFolder(shaped.path());
    graph.setDistribution(shares(1, 0, 0, 0, 0, 0));
    // At 300 by 40 the solid part must span 3 to 296 and 3 to 36. Plain scaling would widen the
    // side borders to 22.5 pixels, and the pixel at 3 would be transparent.
    const QImage image = paint(graph, 300, 40);
    QCOMPARE(qAlpha(image.pixel(1, 20)), 0);
    QCOMPARE(image.pixel(3, 20), kColours[0]);
    QCOMPARE(image.pixel(296, 20), kColours[0]);
    QCOMPARE(qAlpha(image.pixel(298, 20)), 0);
    QCOMPARE(qAlpha(image.pixel(150, 1)), 0);
    QCOMPARE(image.pixel(150, 3), kColours[0]);
    QCOMPARE(qAlpha(image.pixel(150, 38)), 0);
}

void tst_DistrubutionGraphForm::shippedPicturesLoad()
{
    // The product's own pictures, placed in the product resource root by the build.
    const QString folder = qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/product/device_ico");
    // The pictures are loaded one by one first, because the graph would paint a plain colour in
    // place of an absent one and the check below could still pass.
    for (const char* name : {"capacity_mask", "blue", "red", "green", "orange", "yellow", "white"})
        QVERIFY2(!QImage(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name))).isNull(), name);
    DistrubutionGraphForm graph;
    graph.setImageFolder(folder);
    graph.setDistribution(shares(0.25, 0.2, 0.1, 0, 0.05, 0.4));
    const QImage image = paint(graph, 199);
    // Blue-ish audio at the start, a light free part at the end.
    const QColor audio(image.pixel(30, 12));
    // Column 30 lies in the audio piece, 0 to 49, and column 170 in the free piece, from 120 on.
    // The limits are loose, since the shipped pictures need not be uniform.
    const QColor free(image.pixel(170, 12));
    QVERIFY(audio.blue() > audio.red() + 60);
    QVERIFY(free.lightness() > 200);
}

// The user folders are redirected before QApplication is created, so start-up code already finds
// the test's own folders.
int main(int argc, char** argv)
{
    TestUserFolders::isolate(QStringLiteral("corvane-graph-test"), QStringLiteral("test-output"));
    QApplication app(argc, argv);
    tst_DistrubutionGraphForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DistrubutionGraphForm.moc"
