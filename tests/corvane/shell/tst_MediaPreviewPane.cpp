// The preview pane on real files handed to it through the device controller: its
// set-up from the settings and the product, the transport buttons, seeking, volume and
// mute, the messages for what cannot be played, pictures and picture sizes.

#include "PreviewTestSupport.h"
#include "TestUserFolders.h"

#include "device/DeviceModel.h"
#include "shell/ProductConfiguration.h"

#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <mipsora/QFFPreviewWrapper.h>
#include <velloric/FfVideoModelItem.h>

#include <transfer/TransferTypes.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using PreviewTest::fileRecord;
using PreviewTest::MessageCatcher;
using PreviewTest::PaneParts;

namespace {

// The tests write these two keys before a pane is built and read them back after it is destroyed,
// so the strings must match the ones the pane itself uses.
const QString kDisplayKey = QStringLiteral("Application/PreviewDisplay");
const QString kZoomKey = QStringLiteral("Application/PreviewZoom");

// QImage equality compares size, format and pixels, so a test that gets this picture back equal
// knows that the pane did not scale or convert it.
QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill a later comparison would rest on
    // chance.
    image.fill(colour);
    return image;
}

// An invalid QVariant stands for "not stored": the key is removed, which puts the settings in the
// state of a first start. Any valid value, false included, is written.
void storeOrRemove(const QString& key, const QVariant& value)
{
    // A QSettings without arguments takes its place from the organization and application names,
    // so main() has to set those before any test runs.
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

} // namespace

// Each test builds its own pane, but all of them share the DeviceModel singleton, the two product
// globals, the stored settings and the media folder. QtTest runs init() and cleanup() around every
// data row, not just every function, and that keeps the rows independent of each other.
class tst_MediaPreviewPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void settingsRestoreDisplayAndZoom_data();
    void settingsRestoreDisplayAndZoom();
    void productVariants_data();
    void productVariants();
    void playPauseStop_data();
    void playPauseStop();
    void seekFromThePositionBar();
    void volumeAndMute_data();
    void volumeAndMute();
    void whatCannotBePlayed_data();
    void whatCannotBePlayed();
    void fileRemovedWhilePlayingStopsThePane();
    void pictures_data();
    void pictures();
    void pictureSizeFollowsTheShownViewer_data();
    void pictureSizeFollowsTheShownViewer();
    void conversionItems_data();
    void conversionItems();
    void fitVideoSize_data();
    void fitVideoSize();
    void stopPreviewAndClear();

private:
    // Only joins the name to the folder and does not look for the file, so a test can also ask for
    // the path of a file that was never made, such as gone.mp4.
    QString media(const QString& name) const { return m_dir.filePath(name); }
    // A shown pane with a record of the file.
    std::unique_ptr<MediaPreviewPane> paneWith(const QString& path, int kind);
    // Asks the player itself, not the buttons, so that a test can check the two against each
    // other.
    QFFPreviewWrapper::FfPreviewState state(MediaPreviewPane& pane) const { return pane.player()->ffPreviewState(); }

    // Lives as long as the test object, and the folder is removed with its contents when that
    // object goes. A test that deletes or changes a file should work on its own copy.
    QTemporaryDir m_dir;
};

// A failure here makes QtTest skip all test functions, so the later tests may take the media files
// and the product pictures for granted.
void tst_MediaPreviewPane::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PreviewTest::makeMedia(m_dir.path()));
    QFile plain(media("tone.m4a"));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QByteArray bytes = plain.readAll();
    // Turns the plain sound file into one marked as protected. Both codes have four bytes, so
    // every size and offset stored in the file still holds; a replacement of another length would
    // give a broken file instead of a protected one.
    bytes.replace("mp4a", "drms");
    QFile drm(media("drm.m4a"));
    QVERIFY(drm.open(QIODevice::WriteOnly));
    drm.write(bytes);
    // Closing writes out the buffered bytes, so the file is complete on disk before a test hands
    // its path to the player.
    drm.close();
    QFile text(media("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // This file exists and can be opened but has no media in it, a different failure from a path
    // with no file behind it.
    text.write("no media\n");
    text.close();

    // The product pictures are installed beside the program.
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    // A picture that fails to load is a null QImage, and two null images compare equal. Without
    // this check a wrong resource root could let picture comparisons pass with nothing loaded.
    QVERIFY(QFile::exists(OvResourceMgr::instance()->productResourceRoot() + "/device_ico/movie_back.png"));
}

// Puts back the defaults that productVariants() and settingsRestoreDisplayAndZoom() change. It
// must run before a test creates its pane, because the pane is set up from these values.
void tst_MediaPreviewPane::init()
{
    ProductFeatures.isContainPlayer = 1;
    ProductType = ProductTypes::CameraRoll;
    storeOrRemove(kDisplayKey, QVariant());
    storeOrRemove(kZoomKey, QVariant());
}

// Runs after a failed row too, where the test returned early. The pane of the test is already
// destroyed by then, so this only empties the controller for the next row.
void tst_MediaPreviewPane::cleanup() { DeviceModel::instance()->setTrackPlayInfo(nullptr); }

// main() calls qExec() while the QApplication is alive, so the singleton goes before the
// application does.
void tst_MediaPreviewPane::cleanupTestCase() { DeviceModel::destroyInstance(); }

// The window is shown and exposed before the record is set, so the pane already has its real size
// when the file arrives. Returns null when the window is never exposed, so callers check the
// result before they use it. The caller owns the pane.
std::unique_ptr<MediaPreviewPane> tst_MediaPreviewPane::paneWith(const QString& path, int kind)
{
    auto pane = std::make_unique<MediaPreviewPane>();
    pane->resize(240, 320);
    pane->show();
    if (!QTest::qWaitForWindowExposed(pane.get()))
        return nullptr;
    // The pane is not told about the file directly: the record reaches it through the controller,
    // the same way as in the program.
    DeviceModel::instance()->setTrackPlayInfo(fileRecord(path, kind));
    return pane;
}

// An invalid QVariant in the first two columns means that the key is absent. Zoom index 0 is 4:3
// and 1 is 16:9. The user action is a list of words, and each word found in it triggers one step.
void tst_MediaPreviewPane::settingsRestoreDisplayAndZoom_data()
{
    QTest::addColumn<QVariant>("storedDisplay");
    QTest::addColumn<QVariant>("storedZoom");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("zoomIndex");
    QTest::addColumn<QString>("userAction");
    QTest::addColumn<bool>("savedDisplay");
    QTest::addColumn<QString>("savedZoom");
    // With nothing stored and nothing clicked, the defaults must still have been written once the
    // pane is gone: shown, and 4:3.
    QTest::addRow("first start") << QVariant() << QVariant() << true << 0 << "" << true << "4:3";
    QTest::addRow("hidden and wide kept") << QVariant(false) << QVariant("16:9") << false << 1 << "" << false << "16:9";
    QTest::addRow("user hides the pictures")
            << QVariant(true) << QVariant("4:3") << true << 0 << "hide" << false << "4:3";
    QTest::addRow("user shows them and picks 16:9")
            << QVariant(false) << QVariant("4:3") << false << 0 << "show wide" << true << "16:9";
    QTest::addRow("user goes back to 4:3")
            << QVariant(true) << QVariant("16:9") << true << 1 << "narrow" << true << "4:3";
}

// Runs each row through two starts of the pane, so that what the first one saved is proved by what
// the second one shows.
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

    for (int start = 0; start < 2; ++start) {
        auto pane = std::make_unique<MediaPreviewPane>();
        PaneParts parts(*pane);
        QVERIFY(parts.complete());
        // The pane is never shown in this test, so isVisible() would be false for every part.
        // isVisibleTo() tells whether the part would appear if the pane did.
        QCOMPARE(parts.pictures->isVisibleTo(pane.get()), shown);
        QCOMPARE(parts.hide->isVisibleTo(pane.get()), shown);
        QCOMPARE(parts.show->isVisibleTo(pane.get()), !shown);
        QCOMPARE(pane->previewShown(), shown);
        QCOMPARE(parts.zoom->currentIndex(), zoomIndex);
        // The viewers are checked by their own hidden flag, because the choice between them must
        // hold even while the whole picture area is hidden.
        QCOMPARE(parts.narrow->isHidden(), zoomIndex == 1);
        QCOMPARE(parts.wide->isHidden(), zoomIndex == 0);
        QCOMPARE(parts.narrow->aspectRatio(), int(OvVideoViewer::Aspect4x3));
        QCOMPARE(parts.wide->aspectRatio(), int(OvVideoViewer::Aspect16x9));
        if (start == 1)
            break;

        // None of the four words is contained in another, so a plain substring test is enough.
        // "show wide" runs two steps: first the click on show, then the change to 16:9.
        if (userAction.contains("hide"))
            parts.hide->click();
        if (userAction.contains("show"))
            parts.show->click();
        if (userAction.contains("wide"))
            parts.zoom->setCurrentIndex(1);
        if (userAction.contains("narrow"))
            parts.zoom->setCurrentIndex(0);
        // The pane has to be gone before the settings are read, so that values it writes only on
        // destruction are counted too.
        pane.reset();
        QCOMPARE(QSettings().value(kDisplayKey).toBool(), savedDisplay);
        QCOMPARE(QSettings().value(kZoomKey).toString(), savedZoom);
        // The next start shows what was saved.
        shown = savedDisplay;
        // The saved text becomes the expectation for the second start: "16:9" gives index 1,
        // anything else 0.
        zoomIndex = savedZoom == QLatin1String("16:9") ? 1 : 0;
    }
}

// The player flag decides over the controls and the pictures, the product type over the transport.
// The row without a player still expects the transport, because those parts are checked by their
// own hidden flag and not by whether their parent shows.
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
    // Both globals must be set before paneWith() builds the pane. init() restores them for the
    // next row.
    ProductFeatures.isContainPlayer = (unsigned char)withPlayer;
    ProductType = productType;
    auto pane = paneWith(media("clip.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QCOMPARE(parts.controls->isVisibleTo(pane.get()), controls);
    QCOMPARE(parts.pictures->isVisibleTo(pane.get()), pictures);
    QCOMPARE(parts.hide->isVisibleTo(pane.get()), pictures);
    QVERIFY(!parts.show->isVisibleTo(pane.get()));
    QVERIFY(pane->findChild<QWidget*>("btnOutlayPreview")->isHidden());

    // Whatever the player does, the books product keeps the transport hidden.
    pane->togglePlayState();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    // Play and unmute are left out of this list: while a file plays with the sound on, both are
    // hidden in every variant.
    for (QWidget* part : std::initializer_list<QWidget*>{parts.pause, parts.stop, parts.mute, parts.volume, parts.zoom,
                                                         pane->findChild<QWidget*>("frmSlidePreviewProcess")})
        QCOMPARE(!part->isHidden(), transport);
    pane->togglePauseState();
    // Pausing and stopping each bring the play button back, which would reveal it in the books
    // product if the pane did not check the product at every change of state.
    QCOMPARE(!parts.play->isHidden(), transport);
    QVERIFY(parts.unmute->isHidden());
    pane->toggleStopState();
    QCOMPARE(!parts.play->isHidden(), transport);
}

// One path has the "ufile:" prefix and the other is a plain path; both forms must end up playing.
// The sound row also shows that a file without video keeps its still picture.
void tst_MediaPreviewPane::playPauseStop_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("video");
    QTest::addRow("sound of the cache folder")
            << QStringLiteral("ufile:") + media("tone.m4a") << int(MediaKindMusic) << false;
    QTest::addRow("video by its device path") << media("clip.mp4") << int(MediaKindMovie) << true;
}

// Follows the buttons through play, pause, resume and stop, then plays again up to the natural
// end. After each step the player's state and the buttons must agree.
void tst_MediaPreviewPane::playPauseStop()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(bool, video);
    auto pane = paneWith(path, kind);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QVERIFY(pane->record());
    // The record keeps the path as it was given, prefix included.
    QCOMPARE(pane->record()->path, path);
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
    QVERIFY(parts.pause->isHidden());
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(!parts.position->isEnabled());
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));

    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    QVERIFY(parts.play->isHidden());
    QVERIFY(!parts.pause->isHidden() && parts.pause->isEnabled());
    QVERIFY(parts.stop->isEnabled());
    QVERIFY(parts.position->isEnabled());
    // The bar counts whole seconds, so its maximum of 1 matches the 00:00:01 at the end of the
    // label.
    QCOMPARE(parts.position->maximum(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:00/00:00:01"), 3000);
    QCOMPARE(pane->hasVideo(), video);
    if (video) {
        // The state changes at once but the first frame comes later, so the frame is waited for
        // and not compared directly.
        QTRY_VERIFY_WITH_TIMEOUT(!parts.narrow->currentVideo().isNull(), 3000);
        QVERIFY(!parts.narrow->isShowingStaticPicture());
        // Frames arrive already scaled to the size the viewer was given as its input, so the two
        // sizes must be equal.
        QCOMPARE(parts.narrow->currentVideo().size(), parts.narrow->inputVideo());
    } else {
        QVERIFY(parts.narrow->isShowingStaticPicture());
    }

    parts.pause->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPaused);
    QVERIFY(!parts.play->isHidden() && parts.play->isEnabled());
    QVERIFY(parts.pause->isHidden() && !parts.pause->isEnabled());
    QVERIFY(parts.stop->isEnabled());
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);

    parts.stop->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    QCOMPARE(parts.position->value(), 0);
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
    // Stopping has to drop the last frame as well; otherwise it would remain in place of the
    // artwork.
    QVERIFY(parts.narrow->isShowingStaticPicture());
    QVERIFY(parts.narrow->currentVideo().isNull());

    // Played again, to its end.
    QSignalSpy stopped(pane->player(), &QFFPreviewWrapper::previewStopped);
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    // This wait must come before the one for the signal. The last second shows only while the file
    // still plays, since stopping sets the label back to "Preview", and wait() counts only a
    // signal that arrives after it is called.
    QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:01/00:00:01"), 4000);
    QVERIFY(stopped.wait(4000));
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
}

// Clicks on the bar during playback and checks that the player, the label and the bar all arrive
// at the same second.
void tst_MediaPreviewPane::seekFromThePositionBar()
{
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    // Waits for real progress, so that the seek happens in a running playback and not during its
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() > 200, 3000);
    QCOMPARE(parts.position->maximum(), 4);
    QCOMPARE(parts.position->usableEnd(), 4);

    // A click on the bar at 3 s seeks there; the player's own reports never seek.
    QTest::mouseClick(parts.position, Qt::LeftButton, {},
                      QPoint(parts.position->positionOf(3), parts.position->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() >= 2900, 3000);
    // The two limits allow a landing up to 100 ms early but keep the position within the fourth
    // second of the file, where the label still reads 00:00:03.
    QVERIFY(pane->player()->positionMs() < 3900);
    QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:03/00:00:04"), 3000);
    QCOMPARE(parts.position->value(), 3);
    parts.stop->click();
}

// The expected level is the slider divided by 100, or 0 while muted. In "muted, then open at 80"
// the level starts at 0.0 although the slider is at 50, and is 0.8 after unmuting. The last flag
// toggles the mute; it does not set it.
void tst_MediaPreviewPane::volumeAndMute_data()
{
    QTest::addColumn<int>("sliderAtStart");
    QTest::addColumn<bool>("mutedAtStart");
    QTest::addColumn<int>("sliderLater");
    QTest::addColumn<bool>("toggleMuteLater");
    QTest::addColumn<double>("levelAtStart");
    QTest::addColumn<double>("levelLater");
    QTest::addRow("full") << 100 << false << 100 << false << 1.0 << 1.0;
    QTest::addRow("half at the start is half") << 50 << false << 50 << false << 0.5 << 0.5;
    QTest::addRow("moved while playing") << 50 << false << 80 << false << 0.5 << 0.8;
    QTest::addRow("muted, then open at 80") << 50 << true << 80 << true << 0.0 << 0.8;
    QTest::addRow("muted while playing") << 70 << false << 70 << true << 0.7 << 0.0;
    QTest::addRow("silent slider") << 0 << false << 30 << false << 0.0 << 0.3;
}

void tst_MediaPreviewPane::volumeAndMute()
{
    QFETCH(int, sliderAtStart);
    QFETCH(bool, mutedAtStart);
    QFETCH(int, sliderLater);
    QFETCH(bool, toggleMuteLater);
    QFETCH(double, levelAtStart);
    QFETCH(double, levelLater);
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QCOMPARE(parts.volume->value(), 100);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("100%"));
    QVERIFY(parts.unmute->isHidden());

    // Slider and mute are set before playback starts, so this checks that the player takes over
    // settings made while it was stopped.
    parts.volume->setValue(sliderAtStart);
    if (mutedAtStart)
        parts.mute->click();
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    // QCOMPARE on doubles allows a tiny relative difference, but against 0.0 only an exact zero
    // passes, so the muted rows demand complete silence.
    QCOMPARE(pane->player()->outputVolume(), levelAtStart);

    bool muted = mutedAtStart;
    if (toggleMuteLater) {
        (muted ? parts.unmute : parts.mute)->click();
        muted = !muted;
    }
    parts.volume->setValue(sliderLater);
    QCOMPARE(pane->player()->outputVolume(), levelLater);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("%1%").arg(sliderLater));
    // A muted pane locks the slider, and just one of the two mute buttons shows at a time.
    QCOMPARE(parts.volume->isEnabled(), !muted);
    QCOMPARE(parts.mute->isHidden(), muted);
    QCOMPARE(parts.unmute->isHidden(), !muted);
    parts.stop->click();
}

// Whether play is enabled depends on the kind of the record, not on the file: broken files still
// offer it, while a book or a picture does not, even with a playable clip behind it. An empty
// message means that the pane must stay silent.
void tst_MediaPreviewPane::whatCannotBePlayed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<QString>("message");
    QTest::addRow("protected file") << media("drm.m4a") << int(MediaKindMusic) << true
                                    << "Protected files. The program does not support playing them.";
    QTest::addRow("no file path") << QString() << int(MediaKindMusic) << true << "The music/movie could not be played";
    QTest::addRow("missing file") << media("gone.mp4") << int(MediaKindMovie) << true << "";
    QTest::addRow("no media in the file") << media("notes.txt") << int(MediaKindMovie) << true << "";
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

    // The catcher has to exist before playback is asked for, so that a message raised at once is
    // caught too.
    MessageCatcher catcher;
    // Calls the pane directly, because a click on a disabled button does nothing. That way the
    // book and picture rows test the refusal of the pane itself.
    pane->togglePlayState();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    if (message.isEmpty()) {
        // Silence can only be shown by waiting: a message that comes with a delay would turn up in
        // this time.
        QTest::qWait(300);
        QCOMPARE(catcher.texts, QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(catcher.texts, QStringList{message}, 3000);
        QCOMPARE(catcher.titles, QStringList{QStringLiteral("Information")});
    }
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(parts.pause->isHidden());
}

void tst_MediaPreviewPane::fileRemovedWhilePlayingStopsThePane()
{
    // Works on a copy, because other tests still need long.mp4.
    const QString copy = media("doomed.mp4");
    QVERIFY(QFile::copy(media("long.mp4"), copy));
    auto pane = paneWith(copy, MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() > 200, 3000);
    QVERIFY(QFile::remove(copy));
    // The file runs for about four seconds and playback has only just passed 200 ms, so a stop
    // within three seconds comes from the removal and not from the natural end.
    QTRY_COMPARE_WITH_TIMEOUT(state(*pane), QFFPreviewWrapper::FfPreviewStopped, 3000);
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(parts.narrow->isShowingStaticPicture());

    // Asked to play again, it stays quiet and stopped.
    MessageCatcher catcher;
    parts.play->click();
    QTest::qWait(200);
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(catcher.texts.isEmpty());
}

// The file names are relative to the product resource root. The artwork row leaves them empty,
// because the test returns before it would use them.
void tst_MediaPreviewPane::pictures_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<bool>("withArtwork");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("narrowFile");
    QTest::addColumn<QString>("wideFile");
    QTest::addRow("artwork of the track") << true << true << int(MediaKindMusic) << ""
                                          << "";
    QTest::addRow("movie without artwork") << true << false << int(MediaKindMovie) << "device_ico/movie_back.png"
                                           << "device_ico/movie_back169.png";
    QTest::addRow("book without artwork") << true << false << int(MediaKindEPub) << "device_ico/epub_book_back.png"
                                          << "device_ico/epub_book_back169.png";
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
    // The pane is not shown here; the still pictures must be set without a visible window.
    MediaPreviewPane pane;
    PaneParts parts(pane);
    const QImage artwork = filled(QSize(60, 60), Qt::red);
    // Without a record nothing is sent, so the last row checks the picture a new pane starts with.
    if (withRecord)
        DeviceModel::instance()->setTrackPlayInfo(
                fileRecord(media("tone.m4a"), kind, withArtwork ? artwork : QImage()));
    QVERIFY(parts.narrow->isShowingStaticPicture());
    QVERIFY(parts.wide->isShowingStaticPicture());
    // Both viewers get the same artwork, whatever their shape, while the default pictures come in
    // one version for each shape.
    if (withArtwork) {
        QCOMPARE(parts.narrow->staticPicture(), artwork);
        QCOMPARE(parts.wide->staticPicture(), artwork);
        return;
    }
    const QString root = OvResourceMgr::instance()->productResourceRoot() + QLatin1Char('/');
    QCOMPARE(parts.narrow->staticPicture(), QImage(root + narrowFile));
    QCOMPARE(parts.wide->staticPicture(), QImage(root + wideFile));
    // Guards the comparisons above, which would also pass if both sides were null.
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

// The player scales to one size for both viewers, and that size comes from the viewer on show, or
// from a default box when the pictures are hidden.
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
    // Lets the event loop finish the layout after the switch. Playing sooner could compute the
    // size from the old geometry.
    QTest::qWait(20);
    QSignalSpy rendered(pane->player(), &QFFPreviewWrapper::gotOutputRender);
    parts.play->click();
    OvVideoViewer* viewer = zoomIndex == 1 ? parts.wide : parts.narrow;
    // A hidden viewer gives no useful size, so a box of 224 x 168 times the zoom factor takes its
    // place. With a factor of 1 the 4:3 source of 320 x 240 fits it exactly and gives 224 x 168.
    const QSize expected = hidden ? MediaPreviewPane::fitVideoSize(QSize(224, 168) * OvResourceMgr::getZoomDPI(),
                                                                   QSize(320, 240), 4, 3)
                                  : viewer->calcVideoHint(QSize(320, 240), 4, 3);
    QCOMPARE(parts.narrow->inputVideo(), expected);
    QCOMPARE(parts.wide->inputVideo(), expected);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentVideo().isNull(), 3000);
    QCOMPARE(viewer->currentVideo().size(), expected);
    // Heights are rounded down to even numbers, so a viewer 169 pixels high gets a picture of 168.
    if (!hidden) {
        // The picture fills the shown viewer's height (4:3 source).
        QCOMPARE(expected.height(), viewer->height() / 2 * 2);
    }
    parts.stop->click();
}

// An item volume of 256 is full. The level is item volume times slider divided by 100, in whole
// steps, over 256: 128 x 50 / 100 is 64, and 64 / 256 is 0.25. A length of 0 means that no section
// is set.
void tst_MediaPreviewPane::conversionItems_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("itemVolume");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("background");
    QTest::addRow("video section") << "long.mp4" << 1.0 << 1.5 << 256 << 100 << 1.0 << "video_back";
    QTest::addRow("whole video, item at half, slider at half")
            << "clip.mp4" << 0.0 << 0.0 << 128 << 50 << 0.25 << "video_back";
    // 256 x 80 / 100 in whole steps of 1/256.
    QTest::addRow("sound item") << "tone.m4a" << 0.0 << 0.0 << 256 << 80 << 204.0 / 256 << "audio_back";
}

void tst_MediaPreviewPane::conversionItems()
{
    QFETCH(QString, file);
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(int, itemVolume);
    QFETCH(int, slider);
    QFETCH(double, level);
    QFETCH(QString, background);
    QString error;
    // The test keeps ownership of the item. The record only gets a plain pointer to it, so the
    // item has to outlive every use by the pane.
    std::unique_ptr<FfVideoModelItem> item(FfVideoModelItem::fromFile(media(file), &error));
    QVERIFY2(item, qPrintable(error));
    CIInput* block = item->input();
    block->sectionStart = start;
    block->sectionLength = length;
    block->effect.volume = itemVolume;
    block->cropX = 16;
    block->cropWidth = 160;
    // Taken after the edits above and before the pane sees the item, so any later change to the
    // block shows up as a difference in the bytes.
    const QByteArray before(reinterpret_cast<const char*>(block), sizeof(CIInput));

    // Declared after the item and therefore destroyed before it, also when a check fails and the
    // test returns early.
    MediaPreviewPane pane;
    pane.resize(240, 320);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    PaneParts parts(pane);
    auto* record = new TrackSelectMsgData;
    record->isVideoItem = true;
    record->videoItem = item.get();
    DeviceModel::instance()->setTrackPlayInfo(record);
    // The item's block sets the range: its section is the playable part.
    const int duration = int(block->mediaInfo.duration);
    QCOMPARE(parts.position->maximum(), duration);
    QCOMPARE(parts.position->usableStart(), int(start));
    // Seconds are cut to whole numbers: a start of 1.0 and a length of 1.5 give an end of 1 + 1 =
    // 2. A length below 1 counts as the whole duration, so the clip with length 0 ends at its
    // duration.
    QCOMPARE(parts.position->usableEnd(), int(start) + (int(length) < 1 ? duration : int(length)));
    QCOMPARE(parts.position->value(), int(start));
    const QString root = OvResourceMgr::instance()->productResourceRoot() + "/device_ico/";
    QCOMPARE(parts.narrow->staticPicture(), QImage(root + background + ".png"));
    QCOMPARE(parts.wide->staticPicture(), QImage(root + background + "169.png"));
    QVERIFY(parts.play->isEnabled());

    parts.volume->setValue(slider);
    parts.play->click();
    QCOMPARE(state(pane), QFFPreviewWrapper::FfPreviewPlaying);
    // The item carries its own play state next to the player's: 1 while playing, 2 while paused, 0
    // when stopped.
    QCOMPARE(item->playState(), 1);
    QCOMPARE(pane.player()->outputVolume(), level);
    // The pane scaled the crop for the player only; the item keeps its own block.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(block), sizeof(CIInput)), before);
    QTRY_VERIFY_WITH_TIMEOUT(parts.label->text().startsWith(QStringLiteral("00:00:0%1/").arg(int(start))), 3000);
    parts.pause->click();
    QCOMPARE(item->playState(), 2);
    parts.play->click();
    QCOMPARE(item->playState(), 1);
    parts.stop->click();
    QCOMPARE(item->playState(), 0);
    // Stopping returns to the start of the section, not to 0, unlike the stop of a plain file.
    QCOMPARE(parts.position->value(), int(start));
    // Takes the record away while both the item and the pane still exist.
    DeviceModel::instance()->setTrackPlayInfo(nullptr);
}

// In these rows widths come out as multiples of four and heights as even numbers, both rounded
// down. An aspect of 0 and 0 means that the pixel size itself gives the shape.
void tst_MediaPreviewPane::fitVideoSize_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("aspectWidth");
    QTest::addColumn<int>("aspectHeight");
    QTest::addColumn<QSize>("expected");
    QTest::addRow("4:3 into the default box") << QSize(224, 168) << QSize(320, 240) << 4 << 3 << QSize(224, 168);
    // The aspect wins over the pixel size: 224 x 9 / 16 is 126, whereas the shape of 720 x 576
    // alone would give a taller picture.
    QTest::addRow("anamorphic wide") << QSize(224, 168) << QSize(720, 576) << 16 << 9 << QSize(224, 126);
    // The height is the limit here: 168 x 240 / 320 is 126, rounded down to 124.
    QTest::addRow("tall picture") << QSize(224, 168) << QSize(240, 320) << 0 << 0 << QSize(124, 168);
    // A height of 171 allows a width of 171 x 330 / 250, about 225.7, which becomes 224; the
    // height itself drops to 170.
    QTest::addRow("odd sizes round down") << QSize(230, 171) << QSize(330, 250) << 0 << 0 << QSize(224, 170);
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

// Clearing goes further than a stop: the controller and the pane both lose the record, so play is
// disabled too, where an ordinary stop leaves it enabled for another start.
void tst_MediaPreviewPane::stopPreviewAndClear()
{
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    pane->stopPreviewAndClear();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(!DeviceModel::instance()->trackPlayInfo());
    QVERIFY(!pane->record());
    QVERIFY(!parts.play->isEnabled());
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(!parts.next->isEnabled());
    QVERIFY(!parts.prior->isEnabled());
    QCOMPARE(parts.narrow->staticPicture(),
             QImage(OvResourceMgr::instance()->productResourceRoot() + "/video_padding_black.png"));
}

// Written out instead of using a QtTest macro, because the user folders have to be set up before
// the QApplication exists.
int main(int argc, char** argv)
{
    TestUserFolders::isolate(QStringLiteral("corvane-preview-test"), QStringLiteral("test-output"));
    QApplication app(argc, argv);
    // Both names must be set before the first QSettings is made, since the tests find the stored
    // values through them.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Preview Test"));
    QCoreApplication::setApplicationName(QStringLiteral("preview"));
    // Created after the application and destroyed before it. The media folder goes with this
    // object.
    tst_MediaPreviewPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MediaPreviewPane.moc"
