// The preview pane playing real files handed to it through the device controller: play,
// pause and stop with their buttons, seeking from the position bar, volume and mute,
// conversion items, the commands of other parts, and a file that goes while it plays.

#include "MessageBoxAnswerer.h"
#include "PreviewTestSupport.h"

#include "device/controller/DeviceModel.h"

#include <OvResourceMgr.h>

#include <mipsora/QFFPreviewWrapper.h>
#include <velloric/FfVideoModelItem.h>

#include <transfer/TransferTypes.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using PreviewTest::PaneParts;

class tst_MediaPreviewPlayback : public PreviewTest::PaneTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(prepare()); }
    void init() { reset(); }
    void cleanup() { DeviceModel::instance()->setTrackPlayInfo(nullptr); }
    void cleanupTestCase() { DeviceModel::destroyInstance(); }

    void playPauseStop_data();
    void playPauseStop();
    void seekFromThePositionBar();
    void volumeAndMute_data();
    void volumeAndMute();
    void conversionItems_data();
    void conversionItems();
    void outsideCommands_data();
    void outsideCommands();
    void fileRemovedWhilePlayingStopsThePane();
};

void tst_MediaPreviewPlayback::playPauseStop_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("video");
    QTest::addRow("sound of the cache folder")
            << QStringLiteral("ufile:") + media("tone.m4a") << int(MediaKindMusic) << false;
    QTest::addRow("video by its device path") << media("clip.mp4") << int(MediaKindMovie) << true;
}

void tst_MediaPreviewPlayback::playPauseStop()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(bool, video);
    auto pane = paneWith(path, kind);
    QVERIFY(pane);
    PaneParts parts(*pane);
    QVERIFY(pane->record());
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
    QCOMPARE(parts.position->maximum(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:00/00:00:01"), 3000);
    QCOMPARE(pane->hasVideo(), video);
    if (video) {
        QTRY_VERIFY_WITH_TIMEOUT(!parts.narrow->currentVideo().isNull(), 3000);
        QVERIFY(!parts.narrow->isShowingStaticPicture());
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
    QVERIFY(parts.narrow->isShowingStaticPicture());
    QVERIFY(parts.narrow->currentVideo().isNull());

    // Played again, to its end. The label is read as each second is reported (after the
    // pane's own update), so a slow machine cannot hide the last second from the test.
    QSignalSpy stopped(pane->player(), &QFFPreviewWrapper::previewStopped);
    QStringList shown;
    QObject watcher;
    connect(pane->player(), &QFFPreviewWrapper::progressChanged, &watcher,
            [&shown, &parts] { shown << parts.label->text(); });
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(stopped.count() > 0, 20000);
    QVERIFY2(shown.contains(QStringLiteral("00:00:01/00:00:01")), qPrintable(shown.join(QLatin1String(", "))));
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
}

void tst_MediaPreviewPlayback::seekFromThePositionBar()
{
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() > 200, 3000);
    QCOMPARE(parts.position->maximum(), 4);
    QCOMPARE(parts.position->usableEnd(), 4);

    // A click on the bar at 3 s seeks there; the player's own reports never seek.
    QTest::mouseClick(parts.position, Qt::LeftButton, {},
                      QPoint(parts.position->positionOf(3), parts.position->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() >= 2900, 3000);
    QVERIFY(pane->player()->positionMs() < 3900);
    QTRY_COMPARE_WITH_TIMEOUT(parts.label->text(), QStringLiteral("00:00:03/00:00:04"), 3000);
    QCOMPARE(parts.position->value(), 3);
    parts.stop->click();
}

void tst_MediaPreviewPlayback::volumeAndMute_data()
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

void tst_MediaPreviewPlayback::volumeAndMute()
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

    parts.volume->setValue(sliderAtStart);
    if (mutedAtStart)
        parts.mute->click();
    parts.play->click();
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewPlaying);
    QCOMPARE(pane->player()->outputVolume(), levelAtStart);

    bool muted = mutedAtStart;
    if (toggleMuteLater) {
        (muted ? parts.unmute : parts.mute)->click();
        muted = !muted;
    }
    parts.volume->setValue(sliderLater);
    QCOMPARE(pane->player()->outputVolume(), levelLater);
    QCOMPARE(parts.volume->toolTip(), QStringLiteral("%1%").arg(sliderLater));
    QCOMPARE(parts.volume->isEnabled(), !muted);
    QCOMPARE(parts.mute->isHidden(), muted);
    QCOMPARE(parts.unmute->isHidden(), !muted);
    parts.stop->click();
}

void tst_MediaPreviewPlayback::fileRemovedWhilePlayingStopsThePane()
{
    const QString copy = media("doomed.mp4");
    QVERIFY(QFile::copy(media("long.mp4"), copy));
    auto pane = paneWith(copy, MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() > 200, 3000);
    QVERIFY(QFile::remove(copy));
    QTRY_COMPARE_WITH_TIMEOUT(state(*pane), QFFPreviewWrapper::FfPreviewStopped, 3000);
    QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    QVERIFY(parts.play->isEnabled() && !parts.play->isHidden());
    QVERIFY(!parts.stop->isEnabled());
    QVERIFY(parts.narrow->isShowingStaticPicture());

    // Asked to play again, it stays quiet and stopped.
    MessageBoxAnswerer catcher;
    catcher.answer(QDialogButtonBox::Ok);
    parts.play->click();
    QTest::qWait(200);
    QCOMPARE(state(*pane), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(catcher.texts.isEmpty());
}

void tst_MediaPreviewPlayback::conversionItems_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("itemVolume");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("background");
    // A video item shows its thumbnail, a sound item the sound background.
    QTest::addRow("video section") << "long.mp4" << 1.0 << 1.5 << 256 << 100 << 1.0 << "thumbnail";
    QTest::addRow("whole video, item at half, slider at half")
            << "clip.mp4" << 0.0 << 0.0 << 128 << 50 << 0.25 << "thumbnail";
    // 256 x 80 / 100 in whole steps of 1/256.
    QTest::addRow("sound item") << "tone.m4a" << 0.0 << 0.0 << 256 << 80 << 204.0 / 256 << "audio_back";
}

void tst_MediaPreviewPlayback::conversionItems()
{
    QFETCH(QString, file);
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(int, itemVolume);
    QFETCH(int, slider);
    QFETCH(double, level);
    QFETCH(QString, background);
    QString error;
    std::unique_ptr<FfVideoModelItem> item(FfVideoModelItem::fromFile(media(file), &error));
    QVERIFY2(item, qPrintable(error));
    CIInput* block = item->input();
    block->sectionStart = start;
    block->sectionLength = length;
    block->effect.volume = itemVolume;
    block->cropX = 16;
    block->cropWidth = 160;
    const QByteArray before(reinterpret_cast<const char*>(block), sizeof(CIInput));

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
    QCOMPARE(parts.position->usableEnd(), int(start) + (int(length) < 1 ? duration : int(length)));
    QCOMPARE(parts.position->value(), int(start));
    const QString root = OvResourceMgr::instance()->productResourceRoot() + "/device_ico/";
    if (background == QLatin1String("thumbnail")) {
        QVERIFY(item->hasThumbnail());
        QImage thumbnail;
        item->thumbnail(thumbnail);
        QCOMPARE(parts.narrow->staticPicture(), thumbnail);
        QCOMPARE(parts.wide->staticPicture(), thumbnail);
    } else {
        QCOMPARE(parts.narrow->staticPicture(), QImage(root + background + ".png"));
        QCOMPARE(parts.wide->staticPicture(), QImage(root + background + "169.png"));
    }
    QVERIFY(parts.play->isEnabled());

    parts.volume->setValue(slider);
    parts.play->click();
    QCOMPARE(state(pane), QFFPreviewWrapper::FfPreviewPlaying);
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
    QCOMPARE(parts.position->value(), int(start));
    DeviceModel::instance()->setTrackPlayInfo(nullptr);
}

void tst_MediaPreviewPlayback::outsideCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expected");
    QTest::addRow("the controller stops the player") << "stopPlayer" << int(QFFPreviewWrapper::FfPreviewStopped);
    QTest::addRow("a conversion starts") << "ConvertShowup" << int(QFFPreviewWrapper::FfPreviewStopped);
    QTest::addRow("the current item changed") << "updateCurrentPlayItem" << int(QFFPreviewWrapper::FfPreviewStopped);
    QTest::addRow("play the selection starts again") << "onPlaySelection" << int(QFFPreviewWrapper::FfPreviewPlaying);
}

void tst_MediaPreviewPlayback::outsideCommands()
{
    QFETCH(QString, command);
    QFETCH(int, expected);
    auto pane = paneWith(media("long.mp4"), MediaKindMovie);
    QVERIFY(pane);
    PaneParts parts(*pane);
    parts.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->positionMs() > 800, 3000);
    DeviceModel* model = DeviceModel::instance();
    if (command == QLatin1String("stopPlayer"))
        emit model->stopPlayer();
    else if (command == QLatin1String("ConvertShowup"))
        emit model->ConvertShowup(true);
    else if (command == QLatin1String("updateCurrentPlayItem"))
        model->emitUpdateCurrentPlayItem();
    else
        pane->onPlaySelection();
    QCOMPARE(int(state(*pane)), expected);
    if (expected == QFFPreviewWrapper::FfPreviewPlaying) {
        // From the start again.
        QTest::qWait(250);
        QVERIFY(pane->player()->positionMs() < 700);
    } else {
        QCOMPARE(parts.label->text(), QStringLiteral("Preview"));
    }
    QVERIFY(pane->record());
    pane->toggleStopState();
}

int main(int argc, char** argv) { return PreviewTest::runPaneTest<tst_MediaPreviewPlayback>(argc, argv); }

#include "tst_MediaPreviewPlayback.moc"
