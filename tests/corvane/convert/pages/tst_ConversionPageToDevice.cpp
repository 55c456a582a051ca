// The video converter page on a simulated iPhone: a dropped file and a DVD loaded from a
// "drive", the file trimmed in the edit dialog, the checked list sent to the phone with
// the tool bar's button; and two files merged into one output, one of them with a
// watermark; and a DVD title merged with a file. The device model converts and
// transfers; every output is checked with ffprobe, the watermark and the order of the
// parts in decoded pictures.

#include "ConversionRunFixture.h"
#include "DeviceModelFixture.h"
#include "TransferRunDriver.h"

#include "convert/dialogs/FfVideoEditDlg.h"
#include "convert/pages/FfVideoForm.h"
#include "shell/toolbars/BShortToolBarForm.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "transfer/exportMessageDlg.h"

#include <OvSettings.h>

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>
#include <velloric/FfWatermark.h>
#include <velloric/Velloric.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using namespace ConversionRun;
using namespace TaskWindowProbe;

} // namespace

class tst_ConversionPageToDevice : public Fixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DeviceModelFixture::showMediaLists();
        ProductFeatures.enableEditVideo = 1;
        setUp({QStringLiteral("holiday.avi")});
        m_dvd = ConversionFixture::dvdFolder(m_media.path());
        QVERIFY(!m_dvd.isEmpty());
        // A dark clip, on which a white watermark is easily seen.
        QVERIFY(ConversionFixture::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                           QStringLiteral("color=c=black:size=320x240:rate=25:duration=2"),
                                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                           QStringLiteral("sine=duration=2"), QStringLiteral("-shortest"),
                                           media(QStringLiteral("night.mp4"))}));
    }
    void cleanupTestCase() { tearDown(); }
    void init() { prepare(); }
    void cleanup() { checkNothingLeft(); }

    void checkedListIsConvertedAndTransferred();
    void mergedItemIsOneTrackOnThePhone();
    void mergedDvdTitleIsOneTrackOnThePhone();

private:
    // The converter page on the device model's list, shown and selected as the main
    // window does; its list.
    FfVideoModel* showConverterPage(FfVideoForm& page)
    {
        ToolBarCommands::installDeviceCommands(m_model);
        page.setDVDRipMode(false);
        FfVideoModel* list = m_model->videoConverterModel();
        page.setModel(list);
        page.resize(1000, 600);
        page.show();
        m_model->onVideoConverterSelected();
        return list;
    }
    // The tool bar's "to device" button hands the checked items to the device model; the
    // run ends with count of them converted and on the phone.
    void sendCheckedToPhone(FfVideoForm& page, int count)
    {
        auto* toDevice = page.shortToolBar()->findChild<QToolButton*>(QStringLiteral("btnToDevice"));
        QVERIFY(toDevice);
        QVERIFY(toDevice->isEnabled());
        const int before = phoneTracks();
        TransferRunDriver driver;
        toDevice->click();
        QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 180000);
        QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: %1").arg(count)), qPrintable(driver.details));
        QCOMPARE(phoneTracks(), before + count);
    }

    QString m_dvd;
};

void tst_ConversionPageToDevice::checkedListIsConvertedAndTransferred()
{
    FfVideoForm page;
    FfVideoModel* list = showConverterPage(page);
    QCOMPARE(page.stack()->currentIndex(), 0); // the start page while the list is empty

    // A dropped file, then a DVD from a "drive".
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    page.onFfVideoViewFileDropped({media(QStringLiteral("holiday.avi"))});
    QVERIFY(appended.wait(20000));
    QCOMPARE(page.stack()->currentIndex(), 1);
    page.setDVDRomDrive(m_dvd);
    ConverterOptionHolder::instance();
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    page.onActLoadDVDRom();
    QVERIFY(list->getDVDItem());
    QCOMPARE(list->getDVDItem()->childCount(), 2);
    QCOMPARE(list->rowCount(), 2);

    // The file is trimmed to 1.0 .. 3.0 s in the edit dialog.
    FfVideoModelItem* file = list->itemByModelIndex(list->index(0, 0));
    page.videoView()->selectItem(list->index(0, 0));
    QCOMPARE(page.currentVideoItem(), file);
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY_WITH_TIMEOUT(shownContent<FfVideoEditDlg>(), 5000);
        FfVideoEditDlg* dialog = shownContent<FfVideoEditDlg>();
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spnTrimStart"))->setValue(1.0);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spnTrimEnd"))->setValue(3.0);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    page.onActTrim();
    QCOMPARE(file->trimmedLength(), 2.0);
    QCOMPARE(list->data(list->index(0, list->keyColumn(FfVideoModelItem::ffvideo_column_trimmed_length))).toString(),
             QStringLiteral("00:00:02"));

    // The tool bar's "to device" button hands the checked list to the device model.
    QSignalSpy shown(m_model, &DeviceModel::ConvertShowup);
    sendCheckedToPhone(page, 3);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!shown.isEmpty());

    // Each output as the phone's profile has it, as long as its source or its trim.
    QMap<QString, double> lengths{
            {QStringLiteral("holiday"), 2.0}, {QStringLiteral("DVD_Title1"), 4.0}, {QStringLiteral("DVD_Title2"), 3.0}};
    int checked = 0;
    for (const QString& name : cacheFiles()) {
        const QString base = QFileInfo(name).completeBaseName();
        if (!lengths.contains(base))
            continue;
        const QJsonObject probed = ConversionFixture::probe(m_cache.filePath(name));
        const QJsonObject video = ConversionFixture::stream(probed, QStringLiteral("video"));
        QCOMPARE(video.value(QLatin1String("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(ConversionFixture::stream(probed, QStringLiteral("audio"))
                         .value(QLatin1String("codec_name"))
                         .toString(),
                 QStringLiteral("aac"));
        QVERIFY(video.value(QLatin1String("width")).toInt() <= 1920);
        QVERIFY(video.value(QLatin1String("height")).toInt() <= 1080);
        QVERIFY(video.value(QLatin1String("width")).toInt() >= 640);
        const double length = ConversionFixture::duration(probed);
        QVERIFY2(qAbs(length - lengths.value(base)) < 0.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(length)));
        ++checked;
    }
    QCOMPARE(checked, 3);
    list->removeAll();
    ToolBarCommands::reset();
}

void tst_ConversionPageToDevice::mergedItemIsOneTrackOnThePhone()
{
    FfVideoForm page;
    FfVideoModel* list = showConverterPage(page);
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    page.onFfVideoViewFileDropped({media(QStringLiteral("holiday.avi")), media(QStringLiteral("night.mp4"))});
    QVERIFY(appended.wait(20000));
    QCOMPARE(list->rowCount(), 2);

    // The dark clip gets a text in its top left corner on the editor's watermark page.
    page.videoView()->selectItem(list->index(1, 0));
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY_WITH_TIMEOUT(shownContent<FfVideoEditDlg>(), 5000);
        FfVideoEditDlg* dialog = shownContent<FfVideoEditDlg>();
        auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("cmbWatermark"));
        kind->setCurrentIndex(kind->findData(int(FfWatermark::TextWatermark)));
        dialog->findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"))->setText(QStringLiteral("Corvane"));
        auto* position = dialog->findChild<QComboBox*>(QStringLiteral("cmbWatermarkPosition"));
        position->setCurrentIndex(position->findData(int(FfWatermark::TopLeft)));
        dialog->findChild<QSpinBox*>(QStringLiteral("spnWatermarkOpacity"))->setValue(100);
        ReviewShots::shoot(dialog->window(), QStringLiteral("convert-edit-dialog-watermark-page"));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    page.onActWatermark();
    QCOMPARE(list->itemByModelIndex(list->index(1, 0))->watermark().text, QStringLiteral("Corvane"));

    // Both merged; only the merged item is checked.
    page.onSelectAll();
    page.btnMerge->click();
    QCOMPARE(list->rowCount(), 3);
    page.onActUncheckAll();
    QVERIFY(list->setData(list->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    ReviewShots::shoot(&page, QStringLiteral("convert-merged-item-on-the-page"));

    sendCheckedToPhone(page, 1);
    if (QTest::currentTestFailed())
        return;

    // One file, as long as both sources, the dark part with its watermark.
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("holiday_merged.mp4")});
    const QString output = m_cache.filePath(QStringLiteral("holiday_merged.mp4"));
    const QJsonObject probed = ConversionFixture::probe(output);
    const QJsonObject video = ConversionFixture::stream(probed, QStringLiteral("video"));
    QCOMPARE(video.value(QLatin1String("codec_name")).toString(), QStringLiteral("h264"));
    QCOMPARE(ConversionFixture::stream(probed, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("aac"));
    QCOMPARE(video.value(QLatin1String("width")).toInt(), 640);
    QCOMPARE(video.value(QLatin1String("height")).toInt(), 480);
    QVERIFY2(qAbs(ConversionFixture::duration(probed) - 7.0) < 0.5,
             qPrintable(QString::number(ConversionFixture::duration(probed))));
    const QImage dark = ConversionFixture::frameAt(output, 6.0);
    QCOMPARE(dark.size(), QSize(640, 480));
    const QRect topLeft(0, 0, 320, 240);
    QVERIFY(ConversionFixture::brightPixels(dark, topLeft) > 50);
    QCOMPARE(ConversionFixture::brightPixels(dark, topLeft.translated(320, 240), 60), 0);
    list->removeAll();
    ToolBarCommands::reset();
}

void tst_ConversionPageToDevice::mergedDvdTitleIsOneTrackOnThePhone()
{
    FfVideoForm page;
    FfVideoModel* list = showConverterPage(page);
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    page.onFfVideoViewFileDropped({media(QStringLiteral("night.mp4"))});
    QVERIFY(appended.wait(20000));
    page.setDVDRomDrive(m_dvd);
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    page.onActLoadDVDRom();
    QVERIFY(list->getDVDItem());
    QCOMPARE(list->rowCount(), 2);

    // The dark clip and the DVD's second title (3 s) selected together and merged: no
    // message, one merged item after them.
    const QModelIndex title = list->index(1, 0, list->itemIndex(list->getDVDItem(), 0));
    page.videoView()->selectItem(list->index(0, 0));
    page.videoView()->selectionModel()->select(title, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(page.videoView()->selectedItems().size(), 2);
    page.btnMerge->click();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(list->rowCount(), 3);
    page.onActUncheckAll();
    QVERIFY(list->setData(list->index(2, 0), Qt::Checked, Qt::CheckStateRole));

    sendCheckedToPhone(page, 1);
    if (QTest::currentTestFailed())
        return;

    // One file as long as both parts: dark first, then the title's bright test picture.
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("night_merged.mp4")});
    const QString output = m_cache.filePath(QStringLiteral("night_merged.mp4"));
    const QJsonObject probed = ConversionFixture::probe(output);
    QVERIFY2(qAbs(ConversionFixture::duration(probed) - 5.0) < 0.5,
             qPrintable(QString::number(ConversionFixture::duration(probed))));
    const QImage dark = ConversionFixture::frameAt(output, 1.0);
    const QImage bright = ConversionFixture::frameAt(output, 3.5);
    QVERIFY(!dark.isNull() && !bright.isNull());
    QVERIFY(ConversionFixture::brightness(dark, dark.rect()) < 40);
    QVERIFY(ConversionFixture::brightness(bright, bright.rect()) > 90);
    // The title's copy made for the merge is gone.
    QVERIFY(QDir::temp().entryList({QStringLiteral("corvane-merge-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    list->removeAll();
    ToolBarCommands::reset();
}

int main(int argc, char** argv)
{
    const QString base = DeviceTestEnvironment::isolateWithSimulatedDevices();
    // A temporary folder of the test's own, in which nothing of a merge may be left.
    QDir().mkpath(base + QStringLiteral("/tmp"));
    qputenv("TMPDIR", QFile::encodeName(base + QStringLiteral("/tmp")));
    QApplication app(argc, argv);
    tst_ConversionPageToDevice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ConversionPageToDevice.moc"
