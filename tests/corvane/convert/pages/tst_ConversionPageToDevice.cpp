// The video converter page on a simulated iPhone: a dropped file and a DVD loaded from a
// "drive", the file trimmed in the edit dialog, the checked list sent to the phone with
// the tool bar's button. The device model converts and transfers; every output is
// checked with ffprobe.

#include "ConversionRunFixture.h"
#include "DeviceModelFixture.h"

#include "convert/dialogs/FfVideoEditDlg.h"
#include "convert/pages/FfVideoForm.h"
#include "shell/toolbars/BShortToolBarForm.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "transfer/exportMessageDlg.h"

#include <OvSettings.h>

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>
#include <velloric/Velloric.h>

#include <QDoubleSpinBox>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using namespace ConversionRun;
using namespace TaskWindowProbe;

// Confirms the transfer question and closes the "Task Process" window once its run ends.
class RunDriver : public QObject
{
public:
    RunDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = shownContent<exportMessageDlg>(); box && box != m_lastBox) {
                m_lastBox = box;
                box->accept();
                return;
            }
            if (auto* form = shownContent<TransferProgressForm>(); form && form != m_lastForm && hasEnded(form)) {
                m_lastForm = form;
                ++runs;
                details = TaskWindowProbe::details(form);
                child<QPushButton>(form, "btnOk")->click();
            }
        });
        m_poll.start(10);
    }
    int runs = 0;
    QString details;

private:
    QTimer m_poll;
    QPointer<exportMessageDlg> m_lastBox;
    QPointer<TransferProgressForm> m_lastForm;
};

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
    }
    void cleanupTestCase() { tearDown(); }
    void init() { prepare(); }
    void cleanup() { checkNothingLeft(); }

    void checkedListIsConvertedAndTransferred();

private:
    QString m_dvd;
};

void tst_ConversionPageToDevice::checkedListIsConvertedAndTransferred()
{
    ToolBarCommands::installDeviceCommands(m_model);
    FfVideoForm page;
    page.setDVDRipMode(false);
    FfVideoModel* list = m_model->videoConverterModel();
    page.setModel(list);
    page.resize(1000, 600);
    page.show();
    m_model->onVideoConverterSelected();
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
    auto* toDevice = page.shortToolBar()->findChild<QToolButton*>(QStringLiteral("btnToDevice"));
    QVERIFY(toDevice);
    QVERIFY(toDevice->isEnabled());
    const int before = phoneTracks();
    RunDriver driver;
    QSignalSpy shown(m_model, &DeviceModel::ConvertShowup);
    toDevice->click();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 180000);
    QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: 3")), qPrintable(driver.details));
    QCOMPARE(phoneTracks(), before + 3);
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

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ConversionPageToDevice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ConversionPageToDevice.moc"
