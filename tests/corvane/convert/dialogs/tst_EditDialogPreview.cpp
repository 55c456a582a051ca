// The playing preview of the item edit dialog: it plays the trimmed section at the
// edited volume and the preview's listening level, with the picture edits on every
// played picture; it pauses, stops, and goes quiet when the dialog closes or the item
// leaves the list. DVD titles play from their disc inside their trim.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "ReviewShots.h"

#include "convert/dialogs/FfVideoEditDlg.h"

#include <mipsora/QFFPreviewWrapper.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/Velloric.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ConversionFixture;

namespace {

// Opens the real edit dialog on small generated clips and DVD titles and judges the preview by
// what its player reports: seconds, position, output volume and pictures. Test data and profiles
// are made once in initTestCase(), while init() gives every run an empty list. A test puts a
// source in the list, passes its index to the dialog's init(), shows the dialog and waits in
// playingPlayer() until playing has begun. Spies and handlers are connected after that wait, so
// checks on the start of playing allow for reports that came earlier.
constexpr int PlayTimeoutMs = 30000;

// A name that isn't found is logged before null is returned, so the log tells which widget was
// missing even where the caller uses the result at once.
template <typename T>
T* child(QObject* parent, const char* name)
{
    auto* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// The dialog's player once the dialog has started it.
QFFPreviewWrapper* playingPlayer(FfVideoEditDlg& dialog)
{
    QFFPreviewWrapper* player = nullptr;
    const bool playing = QTest::qWaitFor(
            [&] {
                // Looked up again at every poll, because the dialog may create its player only
                // some time after show().
                player = dialog.findChild<QFFPreviewWrapper*>(QStringLiteral("previewPlayer"));
                return player && player->ffPreviewState() == QFFPreviewWrapper::FfPreviewPlaying;
            },
            PlayTimeoutMs);
    // After a timeout the player may exist without playing. Null is returned then too, so one
    // QVERIFY(player) in the caller covers both cases.
    return playing ? player : nullptr;
}

// The picture a label shows; null when it shows none.
QImage shownPicture(FfVideoEditDlg& dialog, const char* label)
{
    return child<QLabel>(&dialog, label)->pixmap().toImage();
}

// A quarter of a picture, well inside its corner or centre.
QRect part(const QImage& image, const QString& where)
{
    // The area is an eighth of the width and of the height. In a 320x240 picture it is 40x30, at
    // (20,15) for the top left, (260,195) for the bottom right and (140,105) for the centre, so it
    // keeps clear of the picture's edges and of the blurred border between two halves.
    const int w = image.width();
    const int h = image.height();
    const QSize size(w / 8, h / 8);
    if (where == QLatin1String("top left"))
        return {QPoint(w / 16, h / 16), size};
    if (where == QLatin1String("bottom right"))
        return {QPoint(w - w * 3 / 16, h - h * 3 / 16), size};
    // Any other word, "centre" among them, ends up here.
    return {QPoint(w * 7 / 16, h * 7 / 16), size};
}

QString describe(const QImage& image, const QRect& area)
{
    return QStringLiteral("%1x%2, brightness %3 in (%4,%5 %6x%7)")
            .arg(image.width())
            .arg(image.height())
            .arg(brightness(image, area))
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
}

} // namespace

// Qt Test calls init() before every data row, not just before every function, so a row never sees
// items or trims left by another one.
class tst_EditDialogPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void playsTheTrimmedSection_data();
    void playsTheTrimmedSection();
    void pausesResumesAndStops();
    void listeningLevelReachesThePlayer_data();
    void listeningLevelReachesThePlayer();
    void stopsWhenTheDialogOrItemGoes_data();
    void stopsWhenTheDialogOrItemGoes();
    void playedPicturesShowTheEdits_data();
    void playedPicturesShowTheEdits();
    void effectChangedWhilePlayingShowsAtOnce();
    void dvdTitlePlaysInsideItsTrim_data();
    void dvdTitlePlaysInsideItsTrim();

private:
    // Lists clip.mp4 with the given trim; a length of 0 stands for the whole clip. An invalid
    // index means that the file was not accepted.
    QModelIndex listed(double start = 0.0, double length = 0.0);
    QModelIndex listedFile(const QString& name);
    // The row counts titles below the disc item, from 0, and start and length are seconds in that
    // title's own time.
    QModelIndex dvdTitle(int row, double start, double length);

    QTemporaryDir m_dir;
    QString m_dvd;
    // Declared before m_model and therefore destroyed after it: the list is given this object's
    // address in init().
    PrandelModel m_profiles;
    std::unique_ptr<FfVideoModel> m_model;
};

void tst_EditDialogPreview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(QStringLiteral("http://127.0.0.1:1/")));
    QVERIFY(loadShipped(&m_profiles, 2));
    // The trim rows count on the six seconds of this clip, for example 4.5 + 1.5 = 6.0, so a
    // change of its length must be carried over to them.
    QVERIFY(clip(m_dir.filePath(QStringLiteral("clip.mp4")), QStringLiteral("320x240"), 6));
    // Pictures of known colours: mid grey; black; white on the left half, black on the right.
    const QStringList pictures{QStringLiteral("color=c=0x808080:size=320x240:rate=25:duration=6"),
                               QStringLiteral("color=c=black:size=320x240:rate=25:duration=6"),
                               QStringLiteral("color=c=black:size=320x240:rate=25:duration=6,"
                                              "drawbox=x=0:y=0:w=160:h=240:color=white:t=fill")};
    // Paired by position with the pictures above: the loop writes pictures.at(i) to names.at(i),
    // so both lists must keep the same order and size.
    const QStringList names{QStringLiteral("grey.mp4"), QStringLiteral("black.mp4"), QStringLiteral("halves.mp4")};
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), pictures.at(i),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=duration=6"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                        QStringLiteral("-shortest"), m_dir.filePath(names.at(i))}));
    m_dvd = dvdFolder(m_dir.path());
    QVERIFY(!m_dvd.isEmpty());
}

void tst_EditDialogPreview::init()
{
    // Replacing the pointer destroys the previous row's list. The dialogs are local to the test
    // functions, so none is still showing an item of it.
    m_model = std::make_unique<FfVideoModel>();
    m_model->setProfileModel(&m_profiles);
}

QModelIndex tst_EditDialogPreview::listed(double start, double length)
{
    if (!m_model->appendFiles({m_dir.filePath(QStringLiteral("clip.mp4"))}, false,
                              m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr))
        return {};
    // The new item is taken as the last row right after the call, which relies on appendFiles()
    // having added it by the time it returns.
    const QModelIndex index = m_model->index(m_model->rowCount() - 1, 0);
    CIInput* block = m_model->itemByModelIndex(index)->input();
    // The trim goes straight into the item's input block, so it has to be written before a dialog
    // is initialised with the index.
    block->sectionStart = start;
    block->sectionLength = length;
    return index;
}

void tst_EditDialogPreview::playsTheTrimmedSection_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length"); // 0: the whole clip
    // In the trimmed rows this is start + length. A negative value means that the end is read from
    // the listed item after playing.
    QTest::addColumn<double>("end");
    QTest::addRow("a section inside the clip") << 2.0 << 2.0 << 4.0;
    QTest::addRow("the clip's first seconds") << 0.0 << 2.0 << 2.0;
    QTest::addRow("a section to the clip's end") << 4.5 << 1.5 << 6.0;
    // The source's own end: its streams may run a moment past the six seconds.
    QTest::addRow("the whole clip") << 0.0 << 0.0 << -1.0;
}

void tst_EditDialogPreview::playsTheTrimmedSection()
{
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(double, end);
    const QModelIndex index = listed(start, length);
    QVERIFY(index.isValid());
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::TrimPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QCOMPARE(child<QPushButton>(&dialog, "btnPlay")->text(), QStringLiteral("Pause"));
    QVERIFY(child<QPushButton>(&dialog, "btnStop")->isEnabled());

    QList<int> seconds;
    // The furthest position is kept beside the whole seconds, because a second such as 3 would not
    // show an overrun of a few hundred milliseconds.
    qint64 furthestMs = 0;
    connect(player, &QFFPreviewWrapper::progressChanged, this, [&](int second) {
        seconds << second;
        furthestMs = qMax(furthestMs, player->positionMs());
        // Taken one second into a section that starts later than 0: at second 3 for the start 2.0
        // and at second 5 for the start 4.5.
        if (start > 0 && length > 0 && second == int(start) + 1)
            ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing-section"));
    });
    // The label's parent is the stack that switches between the played picture and the still; its
    // current page tells which of the two is shown.
    auto* screen = child<QLabel>(&dialog, "lblVideo")->parentWidget();
    bool framesShown = false;
    // Once true it stays true, since it is checked after the stop, when the label need not hold a
    // played picture any more.
    connect(player, &QFFPreviewWrapper::gotOutputRender, this,
            [&] { framesShown = framesShown || !child<QLabel>(&dialog, "lblVideo")->pixmap().isNull(); });
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    // The section ends the playing by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), PlayTimeoutMs);
    QVERIFY(!seconds.isEmpty());
    // The start is cut to whole seconds: a section from 4.5 may report second 4 first. A later
    // first second is accepted too, as the handler was connected while the clip was already
    // playing.
    QVERIFY2(seconds.first() >= int(start), qPrintable(QString::number(seconds.first())));
    const bool whole = end < 0;
    if (whole)
        end = m_model->itemByModelIndex(index)->duration();
    // A section from 2.0 to 4.0 may report 2 and 3 but not 4. For the whole clip the last second
    // itself is allowed: with a duration of 6.02, second 6 passes.
    for (int second : std::as_const(seconds))
        QVERIFY2(whole ? second <= int(end) : second < end,
                 qPrintable(QStringLiteral("second %1 reported").arg(second)));
    // A quarter of a second is allowed beyond the end, so a section ending at 4.0 may reach 4250
    // ms.
    QVERIFY2(furthestMs <= qint64(end * 1000) + 250, qPrintable(QString::number(furthestMs)));
    QVERIFY(framesShown);
    // Stopped, the edited still shows again.
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(qobject_cast<QStackedWidget*>(screen)->currentWidget(), child<QLabel>(&dialog, "lblPicture"));
    QCOMPARE(child<QPushButton>(&dialog, "btnPlay")->text(), QStringLiteral("Play"));
    QVERIFY(!child<QPushButton>(&dialog, "btnStop")->isEnabled());
}

void tst_EditDialogPreview::pausesResumesAndStops()
{
    const QModelIndex index = listed();
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::EffectPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    // Playing can begin before the first picture is there; the wait makes sure that the screenshot
    // has one.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(&dialog, "lblVideo")->pixmap().isNull(), PlayTimeoutMs);
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing"));
    auto* play = child<QPushButton>(&dialog, "btnPlay");
    play->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPaused);
    QCOMPARE(play->text(), QStringLiteral("Play"));
    // The state is compared straight after the click, with no wait, so pausing and resuming must
    // take effect within the click itself.
    play->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
    child<QPushButton>(&dialog, "btnStop")->click();
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(!child<QPushButton>(&dialog, "btnStop")->isEnabled());
    // Play after a stop starts the section again.
    QSignalSpy started(player, &QFFPreviewWrapper::previewStarted);
    // The spy was created after the stop, so the first start is not in its count, and
    // previewStarted must be emitted during this click to be counted.
    play->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
}

void tst_EditDialogPreview::listeningLevelReachesThePlayer_data()
{
    QTest::addColumn<int>("itemVolume");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("previewVolume");
    // The expected level is item volume times listening level, both in percent, limited to 1.0: 50
    // and 80 give 0.5 * 0.8 = 0.4, while 200 and 100 would give 2.0 and are held at 1.0. With the
    // sound off it is 0 whatever the volumes are.
    QTest::addColumn<double>("level");
    QTest::addRow("full") << 100 << true << 100 << 1.0;
    QTest::addRow("half the listening level") << 100 << true << 50 << 0.5;
    QTest::addRow("edited volume times listening level") << 50 << true << 80 << 0.4;
    QTest::addRow("sound off") << 100 << false << 100 << 0.0;
    QTest::addRow("louder than the source is heard at full level") << 200 << true << 100 << 1.0;
}

void tst_EditDialogPreview::listeningLevelReachesThePlayer()
{
    QFETCH(int, itemVolume);
    QFETCH(bool, sound);
    QFETCH(int, previewVolume);
    QFETCH(double, level);
    const QModelIndex index = listed();
    // The level handed in before the dialog plays.
    {
        FfVideoEditDlg dialog;
        dialog.setPreviewVolume(sound, previewVolume);
        QVERIFY(dialog.init(index, Velloric::EffectPage));
        // Moved before show(), so the player has to start at this volume and not merely follow a
        // later change.
        child<QSlider>(&dialog, "sldVolume")->setValue(itemVolume);
        dialog.show();
        QFFPreviewWrapper* player = playingPlayer(dialog);
        QVERIFY(player);
        QVERIFY2(qAbs(player->outputVolume() - level) < 0.01, qPrintable(QString::number(player->outputVolume())));
        int volume = 0;
        // The switch and the level are reported apart: with the sound off the call returns false
        // and still writes 100 to volume.
        QCOMPARE(dialog.previewVolume(volume), sound);
        QCOMPARE(volume, previewVolume);
    }
    // The same level set with the controls while it plays is heard at once.
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::EffectPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    // The first dialog was destroyed without being accepted, so its edited volume must not have
    // reached the item. This one starts at 100 percent of both volumes, even in the row that set
    // the item to 50.
    QVERIFY(qAbs(player->outputVolume() - 1.0) < 0.01);
    child<QSlider>(&dialog, "sldVolume")->setValue(itemVolume);
    child<QSlider>(&dialog, "sldPreviewVolume")->setValue(previewVolume);
    child<QCheckBox>(&dialog, "chkPreviewSound")->setChecked(sound);
    QVERIFY2(qAbs(player->outputVolume() - level) < 0.01, qPrintable(QString::number(player->outputVolume())));
    int volume = 0;
    QCOMPARE(dialog.previewVolume(volume), sound);
    QCOMPARE(volume, previewVolume);
}

void tst_EditDialogPreview::stopsWhenTheDialogOrItemGoes_data()
{
    QTest::addColumn<bool>("removeItem");
    QTest::addRow("the dialog closes") << false;
    QTest::addRow("the item leaves the list") << true;
}

void tst_EditDialogPreview::stopsWhenTheDialogOrItemGoes()
{
    QFETCH(bool, removeItem);
    const QModelIndex index = listed();
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::TrimPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    // Created while the preview plays, so the stop caused below is the one it counts.
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    if (removeItem) {
        // The list is emptied while the dialog is still open on its item. The dialog has to notice
        // this itself and leave nothing to play.
        QVERIFY(m_model->removeAll());
        QVERIFY(!child<QPushButton>(&dialog, "btnPlay")->isEnabled());
    } else {
        dialog.reject();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Read without a wait: the stop must happen inside removeAll() or reject(), and exactly once,
    // although closing and stopping could both report it.
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
}

QModelIndex tst_EditDialogPreview::listedFile(const QString& name)
{
    if (!m_model->appendFiles({m_dir.filePath(name)}, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr))
        return {};
    return m_model->index(m_model->rowCount() - 1, 0);
}

void tst_EditDialogPreview::playedPicturesShowTheEdits_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("where");
    // The bounds leave room for lossy coding around a calculated value. Grey without saturation,
    // for instance, should stay at 128 and may lie between 115 and 140.
    QTest::addColumn<double>("least"); // the brightness the edited part has at least ...
    QTest::addColumn<double>("most");  // ... and at most
    // Mid grey lifted by 0.3 of the range: 128 + 77.
    QTest::addRow("brightness") << "grey.mp4"
                                << "brightness"
                                << "centre" << 190.0 << 220.0;
    // White at 255 brought halfway to 128 is about 191. Unchanged white would be above the upper
    // bound.
    QTest::addRow("contrast lowered") << "halves.mp4"
                                      << "contrast"
                                      << "top left" << 150.0 << 210.0;
    QTest::addRow("no saturation keeps grey") << "grey.mp4"
                                              << "saturation"
                                              << "centre" << 115.0 << 140.0;
    // The white left half fills the whole picture; the black half is cut away.
    QTest::addRow("crop to the white half") << "halves.mp4"
                                            << "crop"
                                            << "bottom right" << 225.0 << 255.0;
    // The test sets no position, so this row and the next one rely on the dialog placing a new
    // watermark at the bottom right. The next row shows that the picture away from the text stays
    // black.
    QTest::addRow("text watermark") << "black.mp4"
                                    << "watermark"
                                    << "bottom right" << 20.0 << 255.0;
    QTest::addRow("no watermark elsewhere") << "black.mp4"
                                            << "watermark"
                                            << "top left" << 0.0 << 15.0;
}

void tst_EditDialogPreview::playedPicturesShowTheEdits()
{
    QFETCH(QString, source);
    QFETCH(QString, edit);
    QFETCH(QString, where);
    QFETCH(double, least);
    QFETCH(double, most);
    const QModelIndex index = listedFile(source);
    QVERIFY(index.isValid());
    FfVideoEditDlg dialog;
    // The dialog opens on the page that holds the edited controls; brightness, contrast and
    // saturation share the effect page.
    QVERIFY(dialog.init(index, edit == QLatin1String("crop")        ? Velloric::CropPage
                               : edit == QLatin1String("watermark") ? Velloric::WatermarkPage
                                                                    : Velloric::EffectPage));
    // The edit is set before the preview starts (a 1 ms timer of the dialog's).
    if (edit == QLatin1String("brightness")) {
        child<QSlider>(&dialog, "sldBrightness")->setValue(30);
    } else if (edit == QLatin1String("contrast")) {
        // Half the contrast brings white halfway to grey.
        child<QSlider>(&dialog, "sldContrast")->setValue(-50);
    } else if (edit == QLatin1String("saturation")) {
        child<QSlider>(&dialog, "sldSaturation")->setValue(-100);
    } else if (edit == QLatin1String("crop")) {
        child<QCheckBox>(&dialog, "chkCrop")->setChecked(true);
        // Half of the 320 pixels, with the left edge untouched, keeps x = 0 to 159, which is the
        // white part of halves.mp4.
        child<QSpinBox>(&dialog, "spnCropWidth")->setValue(160);
    } else {
        auto* kind = child<QComboBox>(&dialog, "cmbWatermark");
        // Chosen by its stored value and not by its row, so the order of the entries in the box
        // doesn't matter.
        kind->setCurrentIndex(kind->findData(int(FfWatermark::TextWatermark)));
        child<QLineEdit>(&dialog, "edtWatermarkText")->setText(QStringLiteral("WWWWWWWW"));
        child<QSpinBox>(&dialog, "spnWatermarkSize")->setValue(20);
        child<QSpinBox>(&dialog, "spnWatermarkOpacity")->setValue(100);
    }
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    auto* screen = qobject_cast<QStackedWidget*>(child<QLabel>(&dialog, "lblVideo")->parentWidget());
    // Both conditions are needed: the label may hold a picture while the still is in front, and it
    // may be in front before the first picture has come.
    QTRY_VERIFY_WITH_TIMEOUT(screen->currentWidget() == child<QLabel>(&dialog, "lblVideo")
                                     && !shownPicture(dialog, "lblVideo").isNull(),
                             PlayTimeoutMs);
    const QImage played = shownPicture(dialog, "lblVideo");
    const QRect area = part(played, where);
    const double level = brightness(played, area);
    QVERIFY2(level >= least && level <= most, qPrintable(describe(played, area)));
    if (edit == QLatin1String("crop")) {
        // The cropped part keeps its shape: half as wide as high.
        QVERIFY2(qAbs(double(played.width()) / played.height() - 2.0 / 3.0) < 0.05, qPrintable(describe(played, area)));
    }
    // The still of the section's start has the same edits.
    QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(dialog, "lblPicture").isNull(), PlayTimeoutMs);
    const QImage still = shownPicture(dialog, "lblPicture");
    // The sizes must agree first, because the area measured in the played picture is used again on
    // the still below.
    QCOMPARE(still.size(), played.size());
    QVERIFY2(qAbs(brightness(still, area) - level) < 15.0,
             qPrintable(describe(still, area) + QStringLiteral(" against ") + describe(played, area)));
}

void tst_EditDialogPreview::effectChangedWhilePlayingShowsAtOnce()
{
    const QModelIndex index = listedFile(QStringLiteral("grey.mp4"));
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::CropPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(dialog, "lblVideo").isNull(), PlayTimeoutMs);
    QImage played = shownPicture(dialog, "lblVideo");
    // The starting level is checked first, so that the darker picture later can be put down to the
    // edit.
    QVERIFY2(qAbs(brightness(played, part(played, "centre")) - 128) < 12,
             qPrintable(describe(played, part(played, "centre"))));
    // Darker and cropped, before the next picture comes.
    child<QSlider>(&dialog, "sldBrightness")->setValue(-30);
    child<QCheckBox>(&dialog, "chkCrop")->setChecked(true);
    child<QSpinBox>(&dialog, "spnCropHeight")->setValue(120);
    // No events are processed between the edits and this reading, so the dialog must have redrawn
    // the picture it already had.
    played = shownPicture(dialog, "lblVideo");
    // Thirty percent of the range is about 77, and 128 - 77 = 51 lies below the limit of 65.
    QVERIFY2(brightness(played, part(played, "centre")) < 65, qPrintable(describe(played, part(played, "centre"))));
    // Cropped to 320x120 the picture is 2.67 times as wide as high; uncropped it would be 1.33
    // times.
    QVERIFY2(played.width() > played.height() * 2, qPrintable(describe(played, part(played, "centre"))));
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing-edited"));
    QCOMPARE(player->ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
    // Later pictures keep the edits.
    QSignalSpy rendered(player, &QFFPreviewWrapper::gotOutputRender);
    QVERIFY(rendered.wait(PlayTimeoutMs));
    // Lets events still pending after the signal run, so that the label is read with the new
    // picture in it.
    QTest::qWait(0);
    played = shownPicture(dialog, "lblVideo");
    QVERIFY2(brightness(played, part(played, "centre")) < 65, qPrintable(describe(played, part(played, "centre"))));
}

QModelIndex tst_EditDialogPreview::dvdTitle(int row, double start, double length)
{
    if (!m_model->appendDVDFolder(m_dvd, false, m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr, false, 3))
        return {};
    // The titles may appear below the disc after the call has returned. The list was empty before,
    // so the disc is row 0, and the folder made in initTestCase() has two titles.
    if (!QTest::qWaitFor([&] { return m_model->rowCount(m_model->index(0, 0)) == 2; }, 10000))
        return {};
    const QModelIndex index = m_model->index(row, 0, m_model->index(0, 0));
    CIInput* block = m_model->itemByModelIndex(index)->input();
    block->sectionStart = start;
    block->sectionLength = length;
    return index;
}

void tst_EditDialogPreview::dvdTitlePlaysInsideItsTrim_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length"); // 0: the whole title
    // Counted from the beginning of the title, as the start is: 1.5 + 1.5 = 3.0 is the end of the
    // second title, wherever that title lies on the disc.
    QTest::addColumn<double>("end");
    QTest::addRow("inside the first title") << 0 << 1.0 << 2.0 << 3.0;
    QTest::addRow("the second title's end") << 1 << 1.5 << 1.5 << 3.0;
    // The second title lies behind the first in its title set: it ends with its own end.
    QTest::addRow("the whole second title") << 1 << 0.0 << 0.0 << 3.0;
}

void tst_EditDialogPreview::dvdTitlePlaysInsideItsTrim()
{
    QFETCH(int, row);
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(double, end);
    const QModelIndex index = dvdTitle(row, start, length);
    QVERIFY(index.isValid());
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(index, Velloric::TrimPage));
    dialog.show();
    QFFPreviewWrapper* player = playingPlayer(dialog);
    QVERIFY(player);
    QList<int> seconds;
    qint64 furthestMs = 0;
    connect(player, &QFFPreviewWrapper::progressChanged, this, [&](int second) {
        seconds << second;
        furthestMs = qMax(furthestMs, player->positionMs());
    });
    QImage played;
    int frames = 0;
    connect(player, &QFFPreviewWrapper::gotOutputRender, this, [&] {
        // The position is read at every picture as well, since progress comes in whole seconds and
        // would be too coarse for the lower limit checked at the end.
        furthestMs = qMax(furthestMs, player->positionMs());
        // Keeps the first picture seen, which is taken before the crop at the third one; the shape
        // checked below is therefore that of the unedited title.
        if (played.isNull())
            played = shownPicture(dialog, "lblVideo");
        // Edits made while the title plays (for a look at it): they change nothing of its timing.
        if (++frames == 3 && row == 0) {
            child<QSlider>(&dialog, "sldBrightness")->setValue(15);
            child<QSlider>(&dialog, "sldSaturation")->setValue(60);
            child<QCheckBox>(&dialog, "chkCrop")->setChecked(true);
            child<QSpinBox>(&dialog, "spnCropLeft")->setValue(96);
            child<QSpinBox>(&dialog, "spnCropWidth")->setValue(528);
            dialog.editor()->findChild<QTabWidget*>()->setCurrentIndex(Velloric::CropPage);
        }
        if (frames == 5 && row == 0)
            ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-playing-dvd-edited"));
    });
    QSignalSpy stopped(player, &QFFPreviewWrapper::previewStopped);
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), PlayTimeoutMs);
    // The signal's flag is expected to be false when the section runs out by itself.
    QCOMPARE(stopped.first().first().toBool(), false);
    QVERIFY(!seconds.isEmpty());
    QVERIFY2(seconds.first() >= int(start), qPrintable(QString::number(seconds.first())));
    for (int second : std::as_const(seconds))
        QVERIFY2(second < end + (length > 0 ? 0.0 : 1.0), qPrintable(QStringLiteral("second %1 reported").arg(second)));
    QVERIFY2(furthestMs <= qint64(end * 1000) + 250, qPrintable(QString::number(furthestMs)));
    // The section's length was played, not a moment of it.
    const double playedLength = length > 0 ? length : end;
    // Catches a preview that stops too early: from 1.0 for 2.0 seconds the position must get to at
    // least 3000 - 1000 = 2000 ms.
    QVERIFY2(furthestMs >= qint64((start + playedLength) * 1000) - 1000, qPrintable(QString::number(furthestMs)));
    QVERIFY(!played.isNull());
    // The 4:3 PAL title is shown in its shape.
    QVERIFY2(qAbs(double(played.width()) / played.height() - 4.0 / 3.0) < 0.05,
             qPrintable(describe(played, played.rect())));
    // The first played picture is the title's still once it stops.
    QVERIFY(!shownPicture(dialog, "lblPicture").isNull());
    QCOMPARE(child<QPushButton>(&dialog, "btnPlay")->text(), QStringLiteral("Play"));
    QVERIFY(child<QPushButton>(&dialog, "btnPlay")->isEnabled());
}

int main(int argc, char** argv)
{
    // Done before the application object exists, so that nothing read or written during its start
    // touches the real user folders. This and the skin, which is applied once the application is
    // there, are why the test has its own main().
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    ReviewShots::applySkin();
    tst_EditDialogPreview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_EditDialogPreview.moc"
