/*
 * Converts short black clips with a white picture or a text as watermark, then measures how bright
 * chosen parts of the decoded frames are. initTestCase makes the media and loads the profiles
 * once, and the tests share both. A typical test lists a clip with listBlack, sets a watermark on
 * its item, runs convert into a temporary folder of its own and checks a frame with area. The
 * editor tests use the same listed items but read the dialog's widgets, or its preview label,
 * instead of a written file.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfWatermark.h>
#include <velloric/Velloric.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ConversionFixture;

// Watermarks drawn into what the converter writes, seen in its decoded pictures; and the
// editor's watermark page.
class tst_Watermark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void watermarkIsDrawnWhereAsked_data();
    void watermarkIsDrawnWhereAsked();
    void eachPartOfAMergedItemHasItsOwn();
    void unreadablePictureFailsThePart();
    void editorPageWritesTheWatermark();
    void editorPreviewShowsTheWatermark();
    void soundHasNoWatermarkPage();

private:
    QString media(const QString& name) const { return m_dir.filePath(name); }
    // A black clip listed with the iPod nano profile (its 320x240 picture is kept).
    QModelIndex listBlack(FfVideoModel& model, const QString& name = QStringLiteral("black.mp4"));
    // Converts the item of index into the folder; its output, empty on failure.
    static QString convert(FfVideoModel& model, const QModelIndex& index, const QString& folder,
                           QString* error = nullptr);
    // Areas of a picture where a watermark of the default margin and the test's sizes lies.
    static QRect area(const QImage& image, int position);

    // Deleted with everything in it when the test object goes; outputs go to separate folders, so
    // this one holds only input media.
    QTemporaryDir m_dir;
    // Path of the shared white square, set by initTestCase. A test that needs the file to vanish
    // must work on a copy.
    QString m_picture;
    // Handed by address to each test's model, so it has to outlive them; as a member it does.
    PrandelModel m_profiles;
};

void tst_Watermark::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles, 2));
    // On black, any bright pixel must come from the watermark. Two seconds put the frame at 1.0 s
    // in the middle of the clip.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("color=c=black:size=320x240:rate=25:duration=2"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"),
                    QStringLiteral("-shortest"), media("black.mp4")}));
    // Same content and length under a second name, so a difference between the parts of a merged
    // item can come only from their watermarks.
    QVERIFY(QFile::copy(media("black.mp4"), media("black2.mp4")));
    QVERIFY(tone(media("song.wav"), 2));
    // A white square in a folder whose name holds what a filter graph would read as its
    // own syntax.
    const QString folder = m_dir.filePath(QStringLiteral("marks, [1]; it's"));
    QVERIFY(QDir().mkpath(folder));
    // The file name adds a colon, which separates filter options, and a percent sign, which starts
    // a number pattern in image sequence names.
    m_picture = folder + QStringLiteral("/logo:1%.png");
    // The colour source has no end of its own; the limit of one frame is what makes ffmpeg stop.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("color=c=white:size=64x64"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                    m_picture}));
}

// Returns the index of the appended row, or an invalid index when the file was not accepted.
QModelIndex tst_Watermark::listBlack(FfVideoModel& model, const QString& name)
{
    // Comes before appendFiles, because the profile index passed there belongs to this profile
    // model.
    model.setProfileModel(&m_profiles);
    if (!model.appendFiles({media(name)}, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr))
        return {};
    return model.index(model.rowCount() - 1, 0);
}

// Runs one conversion to its end and returns the path of the first output. The error text is
// filled only once the converter has started; an item missing from the conversion list gives an
// empty path and leaves error untouched.
QString tst_Watermark::convert(FfVideoModel& model, const QModelIndex& index, const QString& folder, QString* error)
{
    QList<QModelIndex> items;
    double total = 0;
    if (!model.createConvertItemList(items, total, nullptr, folder) || !items.contains(index))
        return {};
    FfVideoConverter converter;
    converter.setCurrentItem(index, 0);
    // Connected before the start so that the spy records the signal; wait() then runs the event
    // loop for up to a minute.
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    // The order matters: after a timeout the spy may be empty, and first() must not be called on
    // it. A true first argument counts as failure.
    if (!stopped.wait(60000) || stopped.first().first().toBool()) {
        if (error)
            *error = converter.lastError();
        return {};
    }
    return QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path);
}

QRect tst_Watermark::area(const QImage& image, int position)
{
    // A tenth of the picture, well inside where a 20 % picture with a 3 % margin lies.
    const int w = image.width();
    const int h = image.height();
    // For 320x240 this is 32x24, and the bottom right case then starts at 320 - 48 = 272 and 240 -
    // 36 = 204.
    const QSize size(w / 10, h / 10);
    switch (position) {
    case FfWatermark::TopLeft: return QRect(QPoint(w / 20, h / 20), size);
    case FfWatermark::TopRight: return QRect(QPoint(w - w * 3 / 20, h / 20), size);
    case FfWatermark::BottomLeft: return QRect(QPoint(w / 20, h - h * 3 / 20), size);
    case FfWatermark::BottomRight: return QRect(QPoint(w - w * 3 / 20, h - h * 3 / 20), size);
    // Covers Centre: 9/20 of the width plus half of the tenth is the middle, so 144 to 175 in a
    // width of 320.
    default: return QRect(QPoint(w * 9 / 20, h * 9 / 20), size);
    }
}

void tst_Watermark::watermarkIsDrawnWhereAsked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("opacity");
    // Mean brightness of the watermark's area (pictures) or its least number of bright
    // pixels (texts).
    QTest::addColumn<int>("low");
    // Read for pictures only; text rows give -1. A low of -1 means that nothing at all may be
    // drawn.
    QTest::addColumn<int>("high");

    QTest::addRow("picture top left") << int(FfWatermark::PictureWatermark) << QString() << int(FfWatermark::TopLeft)
                                      << 100 << 220 << 255;
    // White at 50 % over black is about 128, and the bounds leave room for losses in encoding.
    QTest::addRow("picture bottom right, half seen")
            << int(FfWatermark::PictureWatermark) << QString() << int(FfWatermark::BottomRight) << 50 << 90 << 170;
    QTest::addRow("picture in the centre")
            << int(FfWatermark::PictureWatermark) << QString() << int(FfWatermark::Centre) << 100 << 220 << 255;
    QTest::addRow("text top right") << int(FfWatermark::TextWatermark) << QStringLiteral("Corvane")
                                    << int(FfWatermark::TopRight) << 100 << 20 << -1;
    // The test counts bright pixels and does not read the letters, so this row shows that such
    // text is drawn, not that each character is right.
    QTest::addRow("text of filter syntax bottom left")
            << int(FfWatermark::TextWatermark) << QStringLiteral("It's: [a], b; 100% \\ %{pts} x=1")
            << int(FfWatermark::BottomLeft) << 100 << 20 << -1;
    QTest::addRow("blank text draws nothing")
            << int(FfWatermark::TextWatermark) << QStringLiteral("   ") << int(FfWatermark::TopLeft) << 100 << -1 << -1;
}

void tst_Watermark::watermarkIsDrawnWhereAsked()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, opacity);
    QFETCH(int, low);
    QFETCH(int, high);
    FfVideoModel model;
    const QModelIndex index = listBlack(model);
    QVERIFY(index.isValid());
    FfWatermark watermark;
    watermark.kind = kind;
    watermark.text = text;
    watermark.picturePath = m_picture;
    watermark.position = position;
    watermark.opacityPercent = opacity;
    // A picture needs 20 % for area() to lie inside it; text is looked for in a whole quadrant
    // instead.
    watermark.sizePercent = kind == FfWatermark::PictureWatermark ? 20 : 10;
    model.itemByModelIndex(index)->setWatermark(watermark);
    QTemporaryDir out;
    QString error;
    const QString output = convert(model, index, out.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage picture = frameAt(output, 1.0);
    QCOMPARE(picture.size(), QSize(320, 240));

    // Relies on diagonally opposite corners having values that add up to 3. The centre has no
    // opposite, so the top left corner is checked for it.
    const int opposite = position == FfWatermark::Centre ? FfWatermark::TopLeft : 3 - position;
    const QRect quarter(QPoint(0, 0), picture.size() / 2);
    // Moves the top left quarter to the asked corner: in 320x240, bottom right is shifted by 160
    // and 120. The width of a text depends on its font, so a small fixed area could miss it.
    const auto quadrant = [&](int at) {
        const bool right = at == FfWatermark::TopRight || at == FfWatermark::BottomRight;
        const bool bottom = at == FfWatermark::BottomLeft || at == FfWatermark::BottomRight;
        return quarter.translated(right ? quarter.width() : 0, bottom ? quarter.height() : 0);
    };
    if (low < 0) {
        QCOMPARE(brightPixels(picture, picture.rect(), 40), 0);
    } else if (kind == FfWatermark::PictureWatermark) {
        const double here = brightness(picture, area(picture, position));
        QVERIFY2(here >= low && here <= high, qPrintable(QString::number(here)));
        // The opposite corner must stay dark, or a picture brightened all over would pass too.
        QVERIFY(brightness(picture, area(picture, opposite)) < 20);
    } else {
        const int here = brightPixels(picture, quadrant(position));
        QVERIFY2(here >= low, qPrintable(QString::number(here)));
        QCOMPARE(brightPixels(picture, quadrant(opposite)), 0);
    }
}

void tst_Watermark::eachPartOfAMergedItemHasItsOwn()
{
    FfVideoModel model;
    const QModelIndex first = listBlack(model);
    const QModelIndex second = listBlack(model, QStringLiteral("black2.mp4"));
    FfWatermark watermark;
    watermark.kind = FfWatermark::PictureWatermark;
    watermark.picturePath = m_picture;
    watermark.position = FfWatermark::TopLeft;
    watermark.sizePercent = 20;
    watermark.opacityPercent = 100;
    // Only the second clip gets a watermark, so one that leaked into the first part would show in
    // the early frame.
    model.itemByModelIndex(second)->setWatermark(watermark);
    model.uncheckAll();
    QVERIFY(model.appendMergedItem({first, second}));
    QTemporaryDir out;
    QString error;
    // The merged item is the third row, after the two clips it was made from.
    const QString output = convert(model, model.index(2, 0), out.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage early = frameAt(output, 1.0);
    // Each part lasts 2 s, so 3.0 s is one second into the second part.
    const QImage late = frameAt(output, 3.0);
    QVERIFY(brightness(early, area(early, FfWatermark::TopLeft)) < 20);
    QVERIFY(brightness(late, area(late, FfWatermark::TopLeft)) > 220);
}

void tst_Watermark::unreadablePictureFailsThePart()
{
    const QString picture = m_dir.filePath(QStringLiteral("gone.png"));
    QVERIFY(QFile::copy(m_picture, picture));
    FfVideoModel model;
    const QModelIndex index = listBlack(model);
    FfWatermark watermark;
    watermark.kind = FfWatermark::PictureWatermark;
    watermark.picturePath = picture;
    model.itemByModelIndex(index)->setWatermark(watermark);
    // Removed after the watermark is set and before the conversion, so the file is missing just
    // when the converter needs it.
    QVERIFY(QFile::remove(picture));
    QTemporaryDir out;
    QString error;
    QVERIFY(convert(model, index, out.path(), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("gone.png")), qPrintable(error));
    // A failed conversion must not leave a partial output behind.
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

void tst_Watermark::editorPageWritesTheWatermark()
{
    FfVideoModel model;
    const QModelIndex index = listBlack(model);
    FfVideoModelItem* item = model.itemByModelIndex(index);
    Velloric editor;
    QVERIFY(editor.Init(index, Velloric::WatermarkPage));
    QCOMPARE(editor.currentPage(), int(Velloric::WatermarkPage));
    QVERIFY(!editor.isParamsChanged());
    auto* kind = editor.findChild<QComboBox*>(QStringLiteral("cmbWatermark"));
    auto* text = editor.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"));
    auto* position = editor.findChild<QComboBox*>(QStringLiteral("cmbWatermarkPosition"));
    auto* opacity = editor.findChild<QSpinBox*>(QStringLiteral("spnWatermarkOpacity"));
    QVERIFY(kind && text && position && opacity);

    // A text watermark without text draws nothing, so nothing has changed.
    kind->setCurrentIndex(kind->findData(int(FfWatermark::TextWatermark)));
    QVERIFY(!editor.isParamsChanged());
    text->setText(QStringLiteral("Holiday 2026"));
    position->setCurrentIndex(position->findData(int(FfWatermark::TopLeft)));
    opacity->setValue(40);
    QVERIFY(editor.isParamsChanged());
    // Starts as true so that the check below proves GetEditParams has set it to false.
    bool all = true;
    QVERIFY(editor.GetEditParams(index, all));
    QVERIFY(!all);
    QCOMPARE(item->watermark().kind, int(FfWatermark::TextWatermark));
    QCOMPARE(item->watermark().text, QStringLiteral("Holiday 2026"));
    QCOMPARE(item->watermark().position, int(FfWatermark::TopLeft));
    QCOMPARE(item->watermark().opacityPercent, 40);

    // The next editor starts from it; Restore Defaults on the page takes it away.
    Velloric again;
    QVERIFY(again.Init(index, Velloric::WatermarkPage));
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"))->text(), QStringLiteral("Holiday 2026"));
    QVERIFY(!again.isParamsChanged());
    // The reset changes only the editor, and counts as a change against the stored watermark; the
    // item keeps its text until GetEditParams writes the page back.
    again.resetCurrentPage();
    QVERIFY(again.isParamsChanged());
    QVERIFY(again.GetEditParams(index, all));
    QVERIFY(!item->watermark().isActive());
}

void tst_Watermark::editorPreviewShowsTheWatermark()
{
    FfVideoModel model;
    const QModelIndex index = listBlack(model);
    FfWatermark watermark;
    watermark.kind = FfWatermark::PictureWatermark;
    watermark.picturePath = m_picture;
    watermark.position = FfWatermark::BottomRight;
    watermark.sizePercent = 20;
    watermark.opacityPercent = 100;
    model.itemByModelIndex(index)->setWatermark(watermark);
    Velloric editor;
    QVERIFY(editor.Init(index, Velloric::WatermarkPage));
    editor.show();
    editor.on_play();
    auto* label = editor.findChild<QLabel*>(QStringLiteral("lblPicture"));
    // The label has no pixmap until the preview delivers a picture, so this polls for up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap().isNull(), 20000);
    const QImage shown = label->pixmap().toImage();
    // area() works in fractions of the image, so it fits whatever size the preview has.
    QVERIFY2(brightness(shown, area(shown, FfWatermark::BottomRight)) > 200,
             qPrintable(QString::number(brightness(shown, area(shown, FfWatermark::BottomRight)))));
    QVERIFY(brightness(shown, area(shown, FfWatermark::TopLeft)) < 30);
}

void tst_Watermark::soundHasNoWatermarkPage()
{
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({media("song.wav")}, false, m_profiles.indexByGroupIDAndProfileID(3, 26), nullptr));
    Velloric editor;
    QVERIFY(editor.Init(model.index(0, 0), Velloric::WatermarkPage));
    // Asking for the hidden page must not fail Init; the editor opens on the effect page instead.
    QCOMPARE(editor.currentPage(), int(Velloric::EffectPage));
    // The page value doubles as the tab index, so the tabs must keep the order of the page
    // numbers.
    QVERIFY(!editor.findChild<QTabWidget*>()->isTabVisible(Velloric::WatermarkPage));
}

// Creates the application object that the editor's widgets need, then runs the private slots.
QTEST_MAIN(tst_Watermark)
#include "tst_Watermark.moc"
