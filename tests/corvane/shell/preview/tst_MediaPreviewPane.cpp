// The preview pane on real files handed to it through the device controller: its
// set-up from the settings and the product, the messages for what cannot be played,
// pictures and picture sizes, clearing and translating.

#include "MessageBoxAnswerer.h"
#include "PreviewTestSupport.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"

#include <OvResourceMgr.h>

#include <mipsora/QFFPreviewWrapper.h>

#include <transfer/TransferTypes.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

using PreviewTest::fileRecord;
using PreviewTest::PaneParts;

namespace {

// The pane is expected to restore itself from these two keys when it is built and to leave its
// state in them when it is gone.
const QString kDisplayKey = QStringLiteral("Application/PreviewDisplay");
const QString kZoomKey = QStringLiteral("Application/PreviewZoom");

// The fill has to come before any use, because a QImage made from a size and a format starts with
// uninitialised pixels.
QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An invalid QVariant stands for a key that was never stored. Removing the key also drops a value
// left by an earlier row, so "first start" really begins without settings.
void storeOrRemove(const QString& key, const QVariant& value)
{
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

} // namespace

// The tests build their own panes, but the panes share the DeviceModel singleton, the stored
// settings and the product globals. What a test needs from these is therefore set before its pane
// is made or before the pane is asked to play.
class tst_MediaPreviewPane : public PreviewTest::PaneTestCase
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase and cleanupTestCase once for the whole class, but init and
    // cleanup around each data row, so rows of one test are kept apart as well.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test finds the rows of a test by the name with "_data" added. Renaming one of the two
    // alone separates the test from its rows.
    void settingsRestoreDisplayAndZoom_data();
    void settingsRestoreDisplayAndZoom();
    void productVariants_data();
    void productVariants();
    void whatCannotBePlayed_data();
    void whatCannotBePlayed();
    void pictures_data();
    void pictures();
    void pictureSizeFollowsTheShownViewer_data();
    void pictureSizeFollowsTheShownViewer();
    void fitVideoSize_data();
    void fitVideoSize();
    void stopPreviewAndClear();
    void languageChangeTranslatesAgain();
};

// A failure here makes Qt Test skip all the test functions, so none runs on a half-made set-up.
void tst_MediaPreviewPane::initTestCase() { QVERIFY(prepare()); }

void tst_MediaPreviewPane::init() { reset(); }

// The record lives in the singleton and not only in the pane, so it would outlast the pane of the
// row. The "no record" row of pictures() counts on starting without one.
void tst_MediaPreviewPane::cleanup() { DeviceModel::instance()->setTrackPlayInfo(nullptr); }

// Only here may the singleton go, since cleanup() still uses it after the last row.
void tst_MediaPreviewPane::cleanupTestCase() { DeviceModel::destroyInstance(); }

// The stored values are what the first pane finds, shown and zoomIndex what it must look like. The
// saved values are what the settings hold after it is destroyed. Zoom index 0 is 4:3 and 1 is
// 16:9.
void tst_MediaPreviewPane::settingsRestoreDisplayAndZoom_data()
{
    QTest::addColumn<QVariant>("storedDisplay");
    QTest::addColumn<QVariant>("storedZoom");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("zoomIndex");
    QTest::addColumn<QString>("userAction");
    QTest::addColumn<bool>("savedDisplay");
    QTest::addColumn<QString>("savedZoom");
    // Without stored values the pane shows its pictures in 4:3, and both defaults are written out
    // although the user touched nothing.
    QTest::addRow("first start") << QVariant() << QVariant() << true << 0 << "" << true << "4:3";
    QTest::addRow("hidden and wide kept") << QVariant(false) << QVariant("16:9") << false << 1 << "" << false << "16:9";
    QTest::addRow("user hides the pictures")
            << QVariant(true) << QVariant("4:3") << true << 0 << "hide" << false << "4:3";
    QTest::addRow("user shows them and picks 16:9")
            << QVariant(false) << QVariant("4:3") << false << 0 << "show wide" << true << "16:9";
    QTest::addRow("user goes back to 4:3")
            << QVariant(true) << QVariant("16:9") << true << 1 << "narrow" << true << "4:3";
}

void tst_MediaPreviewPane::settingsRestoreDisplayAndZoom()
{
    QFETCH(QVariant, storedDisplay);
    QFETCH(QVariant, storedZoom);
    QFETCH(bool, shown);
    QFETCH(int, zoomIndex);
    QFETCH(QString, userAction);
    QFETCH(bool, savedDisplay);
    QFETCH(QString, savedZoom);
    storeOrRemove(kDisplayKey, storedDisplay);
    storeOrRemove(kZoomKey, storedZoom);

    // Two starts of the program in a row: the first pane takes the user's action and is destroyed,
    // the second must come up with what the first one saved.
    for (int start = 0; start < 2; ++start) {
        auto pane = std::make_unique<MediaPreviewPane>();
        PaneParts parts(*pane);
        QVERIFY(parts.complete());
        // The pane is never shown by this test, so isVisible() would be false throughout.
        // isVisibleTo() asks whether the part would appear if the pane did.
        QCOMPARE(parts.pictures->isVisibleTo(pane.get()), shown);
        QCOMPARE(parts.hide->isVisibleTo(pane.get()), shown);
        QCOMPARE(parts.show->isVisibleTo(pane.get()), !shown);
        QCOMPARE(pane->previewShown(), shown);
        QCOMPARE(parts.zoom->currentIndex(), zoomIndex);
        // isHidden() looks at the viewer's own flag, so the choice of viewer is checked even in
        // the rows where the pictures around it are hidden.
        QCOMPARE(parts.narrow->isHidden(), zoomIndex == 1);
        QCOMPARE(parts.wide->isHidden(), zoomIndex == 0);
        QCOMPARE(parts.narrow->aspectRatio(), int(OvVideoViewer::Aspect4x3));
        QCOMPARE(parts.wide->aspectRatio(), int(OvVideoViewer::Aspect16x9));
        if (start == 1)
            break;

        // An action may hold several words, and none of the words contains another. "show wide"
        // clicks show and then picks index 1.
        if (userAction.contains("hide"))
            parts.hide->click();
        if (userAction.contains("show"))
            parts.show->click();
        if (userAction.contains("wide"))
            parts.zoom->setCurrentIndex(1);
        if (userAction.contains("narrow"))
            parts.zoom->setCurrentIndex(0);
        // The pane must be gone before the settings are read, so the check covers a value saved on
        // the click as well as one saved at the end.
        pane.reset();
        QCOMPARE(QSettings().value(kDisplayKey).toBool(), savedDisplay);
        QCOMPARE(QSettings().value(kZoomKey).toString(), savedZoom);
        // The next start shows what was saved.
        shown = savedDisplay;
        // For "show wide" the first pane starts hidden at index 0 and saves true and "16:9", so
        // the second round expects shown pictures and index 1.
        zoomIndex = savedZoom == QLatin1String("16:9") ? 1 : 0;
    }
}

// The controls and pictures columns follow the player feature, transport follows the product type
// alone. "no player" therefore keeps transport true although its controls are not visible.
void tst_MediaPreviewPane::productVariants_data()
{
    QTest::addColumn<int>("withPlayer");
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("controls");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("transport");
    QTest::addRow("player") << 1 << int(ProductTypes::CameraRoll) << true << true << true;
    QTest::addRow("no player") << 0 << int(ProductTypes::CameraRoll) << false << false << true;
    QTest::addRow("books product") << 1 << int(ProductTypes::Books) << true << true << false;
}

void tst_MediaPreviewPane::productVariants()
{
    QFETCH(int, withPlayer);
    QFETCH(int, productType);
    QFETCH(bool, controls);
    QFETCH(bool, pictures);
    QFETCH(bool, transport);
    // Both are globals and have to be set before paneWith() is called, so that the pane comes up
    // as this variant.
    ProductFeatures.isContainPlayer = (unsigned char)withPlayer;
    ProductType = productType;
    auto pane = paneWith(media("clip.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QCOMPARE(parts.controls->isVisibleTo(pane.get()), controls);
    QCOMPARE(parts.pictures->isVisibleTo(pane.get()), pictures);
    QCOMPARE(parts.hide->isVisibleTo(pane.get()), pictures);
    QVERIFY(!parts.show->isVisibleTo(pane.get()));
    // This part is found by its object name, so a new name in the pane has to be carried over
    // here.
    QVERIFY(pane->findChild<QWidget*>("btnOutlayPreview")->isHidden());

    // Whatever the player does, the books product keeps the transport hidden.
    pane->togglePlayState();
    // Playing is expected in all three rows, even where the controls are out of sight.
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    // The list type is spelled out because the parts are of different widget classes and no common
    // type could be deduced. isHidden() reads each part's own flag, which keeps the check valid
    // under a hidden parent.
    for (QWidget* part : std::initializer_list<QWidget*>{parts.pause, parts.stop, parts.mute, parts.volume, parts.zoom,
                                                         pane->findChild<QWidget*>("frmSlidePreviewProcess")})
        QCOMPARE(!part->isHidden(), transport);
    pane->togglePauseState();
    QCOMPARE(!parts.play->isHidden(), transport);
    // Nothing has muted the sound, so the unmute button stays hidden whatever the product.
    QVERIFY(parts.unmute->isHidden());
    pane->toggleStopState();
    QCOMPARE(!parts.play->isHidden(), transport);
}

// An empty message means that no message box may appear at all.
void tst_MediaPreviewPane::whatCannotBePlayed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<QString>("message");
    QTest::addRow("protected file") << media("drm.m4a") << int(MediaKindMusic) << true
                                    << "Protected files. The program does not support playing them.";
    QTest::addRow("no file path") << QString() << int(MediaKindMusic) << true << "The music/movie could not be played";
    // Only an empty path is reported to the user. A path that leads to no file, or to a file
    // without media, fails silently.
    QTest::addRow("missing file") << media("gone.mp4") << int(MediaKindMovie) << true << "";
    QTest::addRow("no media in the file") << media("notes.txt") << int(MediaKindMovie) << true << "";
    // The file is the same clip that productVariants() plays, so only the kind of the record can
    // stand in the way of playing.
    QTest::addRow("book") << media("clip.mp4") << int(MediaKindEPub) << false << "";
    QTest::addRow("picture") << media("clip.mp4") << int(MediaKindPicture) << false << "";
}

void tst_MediaPreviewPane::whatCannotBePlayed()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(bool, playEnabled);
    QFETCH(QString, message);
    auto pane = paneWith(path, kind);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QCOMPARE(parts.play->isEnabled(), playEnabled);
    // Its artwork shows all the same.
    QVERIFY(parts.narrow->isShowingStaticPicture());

    // The answerer has to be ready before the play call, since a message box can run its own event
    // loop and hold up the test until it is answered.
    MessageBoxAnswerer catcher;
    catcher.answer(QDialogButtonBox::Ok);
    // The slot is called directly because click() does nothing on a disabled button, and the book
    // and picture rows would then test nothing.
    pane->togglePlayState();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    if (message.isEmpty()) {
        // That no box comes cannot be waited for, so a late one gets 300 ms to show itself.
        QTest::qWait(300);
        QCOMPARE(catcher.texts, QStringList());
    } else {
        // The whole list is compared, so a second box would fail the row just as a wrong text
        // would.
        QTRY_COMPARE_WITH_TIMEOUT(catcher.texts, QStringList{message}, 3000);
        QCOMPARE(catcher.titles, QStringList{QStringLiteral("Information")});
    }
    // Checked again after the event loop has run, since a failure that arrives late must not leave
    // the pane playing or its pause button showing.
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(parts.pause->isHidden());
}

void tst_MediaPreviewPane::pictures_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<bool>("withArtwork");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("narrowFile");
    QTest::addColumn<QString>("wideFile");
    // The file names stay empty because the test returns before it would read them.
    QTest::addRow("artwork of the track") << true << true << int(MediaKindMusic) << ""
                                          << "";
    QTest::addRow("movie without artwork") << true << false << int(MediaKindMovie) << "device_ico/movie_back.png"
                                           << "device_ico/movie_back169.png";
    QTest::addRow("book without artwork") << true << false << int(MediaKindEPub) << "device_ico/epub_book_back.png"
                                          << "device_ico/epub_book_back169.png";
    // The kind is a filler here: without a record no kind reaches the pane.
    QTest::addRow("no record") << false << false << 0 << "video_padding_black.png"
                               << "video_padding_black169.png";
}

void tst_MediaPreviewPane::pictures()
{
    QFETCH(bool, withRecord);
    QFETCH(bool, withArtwork);
    QFETCH(int, kind);
    QFETCH(QString, narrowFile);
    QFETCH(QString, wideFile);
    // The pane exists before the record is set, and no event loop runs before the checks. The new
    // pictures must be in place when setTrackPlayInfo() returns.
    MediaPreviewPane pane;
    PaneParts parts(pane);
    const QImage artwork = filled(QSize(60, 60), Qt::red);
    if (withRecord)
        DeviceModel::instance()->setTrackPlayInfo(
                fileRecord(media("tone.m4a"), kind, withArtwork ? artwork : QImage()));
    QVERIFY(parts.narrow->isShowingStaticPicture());
    QVERIFY(parts.wide->isShowingStaticPicture());
    if (withArtwork) {
        QCOMPARE(parts.narrow->staticPicture(), artwork);
        QCOMPARE(parts.wide->staticPicture(), artwork);
        return;
    }
    const QString root = OvResourceMgr::instance()->productResourceRoot() + QLatin1Char('/');
    QCOMPARE(parts.narrow->staticPicture(), QImage(root + narrowFile));
    QCOMPARE(parts.wide->staticPicture(), QImage(root + wideFile));
    // A QImage of a file that cannot be loaded is null, and two null images compare equal. Without
    // this line a missing file would pass the comparison above; for the wide picture the size
    // check does the same.
    QVERIFY(!parts.narrow->staticPicture().isNull());
    QCOMPARE(parts.wide->staticPicture().size(), QSize(320, 180));
}

void tst_MediaPreviewPane::pictureSizeFollowsTheShownViewer_data()
{
    QTest::addColumn<int>("zoomIndex");
    QTest::addColumn<bool>("hidden");
    QTest::addRow("4:3 viewer") << 0 << false;
    QTest::addRow("16:9 viewer") << 1 << false;
    QTest::addRow("pictures hidden") << 0 << true;
}

void tst_MediaPreviewPane::pictureSizeFollowsTheShownViewer()
{
    QFETCH(int, zoomIndex);
    QFETCH(bool, hidden);
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.zoom->setCurrentIndex(zoomIndex);
    if (hidden)
        parts.hide->click();
    // Qt lays out again through posted events, so the event loop runs briefly to let the viewers
    // take their new geometry before playing and measuring start.
    QTest::qWait(20);
    parts.play->click();
    OvVideoViewer* viewer = zoomIndex == 1 ? parts.wide : parts.narrow;
    // With the pictures hidden there is no shown viewer to measure, so the default box of 224x168
    // scaled by the zoom factor is used. At a factor of 1.5 that is 336x252, which the 4:3 source
    // fills exactly.
    const QSize expected = hidden ? MediaPreviewPane::fitVideoSize(QSize(224, 168) * OvResourceMgr::getZoomDPI(),
                                                                   QSize(320, 240), 4, 3)
                                  : viewer->calcVideoHint(QSize(320, 240), 4, 3);
    // Both viewers are given the size, not just the one on show.
    QCOMPARE(parts.narrow->inputVideo(), expected);
    QCOMPARE(parts.wide->inputVideo(), expected);
    // The first picture is decoded some time after the click, so it has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentVideo().isNull(), 3000);
    QCOMPARE(viewer->currentVideo().size(), expected);
    if (!hidden) {
        // The picture fills the shown viewer's height (4:3 source).
        QCOMPARE(expected.height(), viewer->height() / 2 * 2);
    }
    parts.stop->click();
}

// The expected sizes have a width that is a multiple of 4 and an even height, both rounded down.
// An aspect of 0:0 means that the ratio comes from the size itself.
void tst_MediaPreviewPane::fitVideoSize_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("aspectWidth");
    QTest::addColumn<int>("aspectHeight");
    QTest::addColumn<QSize>("expected");
    QTest::addRow("4:3 into the default box") << QSize(224, 168) << QSize(320, 240) << 4 << 3 << QSize(224, 168);
    // The given aspect wins over the stored 720x576: 224 * 9 / 16 = 126.
    QTest::addRow("anamorphic wide") << QSize(224, 168) << QSize(720, 576) << 16 << 9 << QSize(224, 126);
    // The height is the limit here: 168 * 240 / 320 = 126, which goes down to 124.
    QTest::addRow("tall picture") << QSize(224, 168) << QSize(240, 320) << 0 << 0 << QSize(124, 168);
    // 171 * 330 / 250 is about 225.7 and fits into 230, so the width goes down to 224 and the
    // height to 170.
    QTest::addRow("odd sizes round down") << QSize(230, 171) << QSize(330, 250) << 0 << 0 << QSize(224, 170);
    // 336 * 9 / 16 = 189, which goes down to 188.
    QTest::addRow("zoomed box") << QSize(336, 252) << QSize(640, 360) << 16 << 9 << QSize(336, 188);
}

void tst_MediaPreviewPane::fitVideoSize()
{
    QFETCH(QSize, box);
    QFETCH(QSize, size);
    QFETCH(int, aspectWidth);
    QFETCH(int, aspectHeight);
    QFETCH(QSize, expected);
    QCOMPARE(MediaPreviewPane::fitVideoSize(box, size, aspectWidth, aspectHeight), expected);
}

void tst_MediaPreviewPane::stopPreviewAndClear()
{
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    // The checks follow without any waiting, so stopping and clearing must be complete when the
    // call returns.
    pane->stopPreviewAndClear();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    // The record has to leave the controller as well as the pane.
    QVERIFY(!DeviceModel::instance()->trackPlayInfo());
    QVERIFY(!pane->record());
    QVERIFY(!parts.play->isEnabled());
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(!parts.next->isEnabled());
    QVERIFY(!parts.prior->isEnabled());
    QCOMPARE(parts.narrow->staticPicture(),
             QImage(OvResourceMgr::instance()->productResourceRoot() + "/video_padding_black.png"));
}

void tst_MediaPreviewPane::languageChangeTranslatesAgain()
{
    MediaPreviewPane pane;
    PaneParts parts(pane);
    parts.volume->setValue(40);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("40%"));
    // sendEvent() delivers at once and does not take the event over, so it can live on the stack.
    // The change must replace the percentage with the general tool tip until the volume moves
    // again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&pane, &change);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("Adjust volume"));
    QCOMPARE(parts.play->toolTip(), QStringLiteral("Play"));
    QCOMPARE(parts.mute->toolTip(), QStringLiteral("Mute Speakers"));
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    // The value has to differ from 40, because Qt's value widgets signal a change only when there
    // is one.
    parts.volume->setValue(41);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("41%"));
}

int main(int argc, char** argv) { return PreviewTest::runPaneTest<tst_MediaPreviewPane>(argc, argv); }

#include "tst_MediaPreviewPane.moc"
