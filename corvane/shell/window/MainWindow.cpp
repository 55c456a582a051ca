/*
 * Ties the page stack, the device tree and the shared DeviceModel together. The model reports
 * arrivals, failures and selection changes; onDeviceOrPlaylistChanged turns a selection into a
 * display code, and showDisplay announces that code and shows the page pageOf gives for it. An
 * arrival opens one modal loading dialog watched by one timer, and loading ends through endLoading
 * or the timeout. The conversion, ringtone, cache and track pages are filled by makers registered
 * in setUpLaterPages, so their pointers stay null until a page is shown or asked for.
 */
#include "shell/window/MainWindow.h"
#include "ui_MainWindow.h"

#include "convert/commands/ConversionPageCommands.h"
#include "convert/pages/FfVideoForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "convert/ringtone/RingtonePageCommands.h"
#include "device/controller/DeviceModel.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/prompts/LoadingDeviceDlg.h"
#include "device/settings/ProductConfiguration.h"
#include "repair/command/RepairCommand.h"
#include "shell/overview/DevicecapacityForm.h"
#include "shell/preview/MediaPreviewPane.h"
#include "shell/promotion/PromotionDownload.h"
#include "shell/tree/DeviceTreeForm.h"
#include "shell/window/MyCacheForm.h"
#include "shell/window/TrackView.h"
#include "tracks/TrackMetaform.h"

#include <OvDialogContainer.h>
#include <OvMainWindow.h>
#include <OvMessageBox.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <transfer/IIPod.h>
#include <transfer/IPodBase.h>

#include <QEvent>
#include <QLabel>
#include <QStandardItem>
#include <QTimer>

#include <atomic>

namespace {

// Shared by all windows of the process, in milliseconds: two minutes unless setLoadingTimeout
// changes it.
std::atomic<int> g_loadingTimeoutMs{120000};

// A megabyte is 1048576 bytes here, so 1572864 bytes read "1.50".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 2); }

// An hour is 3600000 ms, so 5400000 ms read "1.50".
QString hours(qint64 milliseconds) { return QString::number(double(milliseconds) / 3600000.0, 'f', 2); }

// Whether windows made now leave their track page for later.
bool trackPageMadeLater = false;

} // namespace

// The order of the steps counts. The pages are stacked before makers are set for them, and the two
// command objects exist before setUpLaterPages, because a maker hands its new page to one of them.
// In the ringtone product the first showPage below already runs such a maker.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    // Made in its frame's client area, it is a plain widget there before anything is made
    // in it: every widget is then styled once, where it stays, and not again on a move.
    if (parent)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    m_ui->setupUi(this);
    m_ui->stackedWidget->takeChildPages();
    m_conversion = new ConversionPageCommands(this);
    m_ringtone = new RingtonePageCommands(this);
    setUpLaterPages();
    DeviceModel* model = DeviceModel::instance();
    setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    m_ui->frmDevicecapacity->setPictureFolder(
            QStringLiteral("%1/device_ico").arg(OvResourceMgr::instance()->productResourceRoot()));

    emit MenuInputEditEnable(0);
    emit curDisplayPage(WelcomeDisplay);
    showPage(m_ui->pgGettingStart);
    updateDeviceStatus();
    // The member is used and not trackView(), which would make a page that was meant to wait.
    if (m_trackView)
        m_trackView->UpdateButtonStatus();

    if (ProductType == ProductTypes::Ringtones)
        m_ui->frmDeviceTree->hide();

    // Asks the promotion server, without a word to the user whatever it answers.
    m_promotion = new PromotionDownload(this);
    m_promotion->start();

    // The framework's title bar is the only one shown.
    m_ui->frmTitle->hide();
    model->setDialogParent(this);

    // Made before connectDeviceModel, since the handlers connected there start and stop the timer
    // without checking that it exists.
    m_loadingTimer = new QTimer(this);
    m_loadingTimer->setSingleShot(true);
    connect(m_loadingTimer, &QTimer::timeout, this, &MainWindow::onLoadingTimedOut);

    setUpDeviceTree();
    connectDeviceModel();
    setUpMenus();

    const OvProductInfo* product = OvProductInfo::instance();
    writeLog(product->productName() + product->productVersion());
}

MainWindow::~MainWindow()
{
    // A pop-up started by the promotion ends with the window.
    delete m_promotion;
}

void MainWindow::connectDeviceModel()
{
    DeviceModel* model = DeviceModel::instance();
    connect(this, &MainWindow::loadDVDRomSignal, model, &DeviceModel::on_LoadDVDRom);
    connect(this, &MainWindow::loadBDImplSignal, model, &DeviceModel::on_LoadBDImpl);
    connect(this, &MainWindow::updateTreeNodeText, model, &DeviceModel::updateNodeText);
    connect(this, &MainWindow::MenuInputEditEnable, model, &DeviceModel::MenuInputEditEnable);
    connect(this, &MainWindow::updateSubpartState, model, &DeviceModel::updateSubpartState);

    connect(model, &DeviceModel::deviceAdding, this, &MainWindow::onBeginLoadingDevice);
    connect(model, &DeviceModel::deviceAdded, this, &MainWindow::onEndLoadingDevice);
    connect(model, &DeviceModel::deviceAddFail, this, &MainWindow::onEndLoadingDeviceForFail);
    connect(model, &DeviceModel::deviceAddNetWorkError, this, &MainWindow::onNetWorkError);
    connect(model, &DeviceModel::deviceAddHaveNewVersion, this, &MainWindow::onHaveNewVersion);
    connect(model, &DeviceModel::deviceAddNewViesionAutoUpdata, this, &MainWindow::onAddNewViesionAutoUpdata);
    connect(model, &DeviceModel::canNotInput, this, &MainWindow::onCanNotInput);
    connect(model, &DeviceModel::canNotDoctor, this, &MainWindow::onCanNotDoctor);
    connect(model, &DeviceModel::loadItdbError, this, &MainWindow::onLoadItdbError);
    connect(model, &DeviceModel::iTunesUpdateTip, this, &MainWindow::oniTunesUpdateTip);
    connect(model, &DeviceModel::AccessNetworkFail4ATHDev, this, &MainWindow::onOffNetworkTip);
    connect(model, &DeviceModel::deviceCanNotSupportDevice, this, &MainWindow::ondeviceCanNotSupportDevice);
    connect(model, &DeviceModel::deviceDeleted, this, &MainWindow::onDeviceDeleted);
    connect(model, &DeviceModel::deviceItemChanged, this, &MainWindow::onDeviceOrPlaylistChanged);
    connect(model, &DeviceModel::UpdateStatusInfo, this, &MainWindow::onUpdateStatusInfo);
    connect(model, &DeviceModel::updateContactStatusInfo, this, &MainWindow::onUpdateContactInfo);
    connect(model, &DeviceModel::deviceNeedRepair, this, &MainWindow::onDeviceNeedRepair);
    // The stages are reported from the library's thread right after the arrival, so
    // they are taken here, in the order they were sent, rather than by a connection
    // made only when the dialog opens. Each shows that the library still works on it.
    connect(model, &DeviceModel::updateLoadingInfo, this, [this](int stage) {
        // A stage that comes after the dialog has closed is dropped and must not start the timer
        // again.
        if (!m_loadingDialog)
            return;
        m_loadingDialog->m_pContent->onUpdateLoadingInfo(stage);
        // Starting a running timer begins its interval anew, so the limit counts from the latest
        // stage and not from the arrival: a slow device that keeps reporting is never timed out.
        m_loadingTimer->start(loadingTimeout());
    });
}

void MainWindow::setUpDeviceTree()
{
    DeviceTreeForm* tree = m_ui->frmDeviceTree;
    connect(this, &MainWindow::curDisplayPage, tree, &DeviceTreeForm::onChangeButtonState);
    connect(this, &MainWindow::updateNodeDisplay, tree, &DeviceTreeForm::onUpdateNodeDisplay);
    connect(tree, &DeviceTreeForm::fileDropped2RingtoneView, this, &MainWindow::onRingtoneViewFileDropped);
    connect(tree, &DeviceTreeForm::fileDropped2VideoView, this, &MainWindow::onVideoViewFileDropped);
    // Disc changes are reported by the framework's frame, so they are heard only when the window
    // was made inside an OvMainWindow.
    if (auto* frame = qobject_cast<OvMainWindow*>(parentWidget()))
        connect(frame, &OvMainWindow::DVDMoveComplete, this, &MainWindow::onDiscMoveComplete);
}

// Has to be called before a window is constructed, because the constructor reads the flag once,
// through setUpLaterPages.
void MainWindow::setTrackPageMadeLater(bool later) { trackPageMadeLater = later; }

// The first call may run the maker, which fills m_trackView; after that no maker is left and the
// same view is returned. Code that must not bring the page into being reads m_trackView instead.
TrackView* MainWindow::trackView()
{
    m_ui->stackedWidget->makePage(m_ui->pgDeviceData);
    return m_trackView;
}

TrackView* MainWindow::makeTrackView(QWidget* slot)
{
    m_trackView = new TrackView(slot);
    m_trackView->setObjectName(QStringLiteral("frmTracList"));
    MediaPreviewPane* preview = m_ui->frmDeviceTree->previewPane();
    // The track page's play (menu, double click) plays in the tree pane's preview.
    connect(m_trackView->trackMetaform(), &TrackMetaform::playselection, preview, &MediaPreviewPane::onPlaySelection);
    // So does a click on a message's sound or video.
    connect(m_trackView, &TrackView::playselection, preview, &MediaPreviewPane::onPlaySelection);
    // A page made late has missed the update in the constructor, so its buttons are brought up to
    // date here.
    m_trackView->UpdateButtonStatus();
    return m_trackView;
}

// The root is kept in the model alone; the window holds no copy that could differ from it.
QString MainWindow::productResourceRoot() const { return DeviceModel::instance()->productResourceRoot(); }

void MainWindow::setProductResourceRoot(const QString& root) { DeviceModel::instance()->setProductResourceRoot(root); }

// Registers how each later page is filled. A slot stays empty until it is shown or makePage is
// called for it, and its maker runs once, since the stack removes the maker before calling it.
void MainWindow::setUpLaterPages()
{
    MainPageStack* stack = m_ui->stackedWidget;
    stack->setPageMaker(m_ui->pgRipperForm, [this](QWidget* slot) { return makeConversionPage(slot, true); });
    stack->setPageMaker(m_ui->pgVideoForm, [this](QWidget* slot) { return makeConversionPage(slot, false); });
    stack->setPageMaker(m_ui->pgRingtoneMaker, [this](QWidget* slot) { return makeRingtonePage(slot); });
    stack->setPageMaker(m_ui->pgMyCache, [this](QWidget* slot) {
        m_myCache = new MyCacheForm(slot);
        m_myCache->setObjectName(QStringLiteral("frmMyCache"));
        return m_myCache;
    });
    stack->setPageMaker(m_ui->pgDeviceData, [this](QWidget* slot) { return makeTrackView(slot); });
    // Unless told otherwise, the track page is made together with the window; its maker connects
    // to the tree's preview pane, which setupUi has already made.
    if (!trackPageMadeLater)
        stack->makePage(m_ui->pgDeviceData);
}

// Serves two slots with the same kind of form. The flag decides the object name and which of the
// two roles m_conversion gives the page, so both pages can exist side by side.
FfVideoForm* MainWindow::makeConversionPage(QWidget* slot, bool dvdRip)
{
    auto* page = new FfVideoForm(slot);
    page->setObjectName(dvdRip ? QStringLiteral("frmRipper") : QStringLiteral("frmVideo"));
    if (dvdRip)
        m_conversion->setDvdRipPage(page);
    else
        m_conversion->setConverterPage(page);
    MediaPreviewPane* preview = m_ui->frmDeviceTree->previewPane();
    connect(page, &FfVideoForm::startPlaySelection, preview, &MediaPreviewPane::togglePlayState);
    connect(page, &FfVideoForm::stopPlaySelection, preview, &MediaPreviewPane::toggleStopState);
    return page;
}

QWidget* MainWindow::makeRingtonePage(QWidget* slot)
{
    auto* page = new RingtoneMakerForm(slot);
    page->setObjectName(QStringLiteral("frmRingtoneMaker"));
    // Style sheets key on this property.
    page->setProperty("RingtoneProduct",
                      ProductType == ProductTypes::Ringtones ? QStringLiteral("1") : QStringLiteral("0"));
    // From here on showDisplay reaches the page through m_ringtone, as the window keeps no pointer
    // of its own.
    m_ringtone->setPage(page);
    return page;
}

// Makes the form on first use, in the same way as trackView().
MyCacheForm* MainWindow::myCacheForm()
{
    m_ui->stackedWidget->makePage(m_ui->pgMyCache);
    return m_myCache;
}

// In the ringtone product every request ends on the ringtone page, whatever page was asked for, so
// callers cannot assume that their own page has been made or shown.
void MainWindow::showPage(QWidget* page)
{
    m_ui->stackedWidget->showPage(ProductType == ProductTypes::Ringtones ? m_ui->pgRingtoneMaker : page);
}

// Both device data and the cache are shown on the track page, so MyCacheDisplay does not lead to
// pgMyCache. An unknown code gives null, for which the stack makes nothing and keeps its current
// page.
QWidget* MainWindow::pageOf(int displayCode) const
{
    switch (displayCode) {
    case WelcomeDisplay: return m_ui->pgGettingStart;
    case OverviewDisplay: return m_ui->pgDeviceKinds;
    case DeviceDataDisplay:
    case MyCacheDisplay: return m_ui->pgDeviceData;
    case DvdRipDisplay: return m_ui->pgRipperForm;
    case VideoConverterDisplay: return m_ui->pgVideoForm;
    case RingtoneMakerDisplay: return m_ui->pgRingtoneMaker;
    default: return nullptr;
    }
}

// Input is switched off first for every display. A caller whose page allows it must emit
// MenuInputEditEnable(1) after this call, or the 0 sent here would win.
void MainWindow::showDisplay(int displayCode)
{
    emit MenuInputEditEnable(0);
    emit curDisplayPage(displayCode);
    showPage(pageOf(displayCode));
    if (displayCode == DvdRipDisplay || displayCode == VideoConverterDisplay) {
        m_conversion->checkATINotice();
        // Read after showPage, which may have just made the page. It can still be missing, because
        // the ringtone product shows another page instead; hence the check.
        FfVideoForm* page = displayCode == DvdRipDisplay ? m_conversion->dvdRipPage() : m_conversion->converterPage();
        if (page)
            page->focusVideoView();
    } else if (displayCode == RingtoneMakerDisplay) {
        if (RingtoneMakerForm* page = m_ringtone->page())
            page->focusVideoView();
    }
}

// The menu action that was triggered carries the drive in its data. Called in any other way,
// sender() is no action, the drive stays empty and nothing happens.
void MainWindow::onActLoadDVDRom()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QString drive = action ? action->data().toString() : QString();
    if (drive.isEmpty())
        return;
    // Both command objects know the drive before the signal goes out, so that whatever it sets off
    // finds the new one.
    m_conversion->setDVDRomDrive(drive);
    m_ringtone->setDVDRomDrive(drive);
    emit loadDVDRomSignal();
}

// Works like onActLoadDVDRom, but only the conversion side takes these discs; the ringtone side is
// not told.
void MainWindow::onActLoadBDDisc()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QString drive = action ? action->data().toString() : QString();
    if (drive.isEmpty())
        return;
    m_conversion->setBDDiscDrive(drive);
    emit loadBDImplSignal();
}

void MainWindow::onDiscMoveComplete(uint unitMask)
{
    m_conversion->onDiscMoveComplete(unitMask);
    m_ringtone->onDiscMoveComplete(unitMask);
}

// The display is switched before the files are handed over, because showing the converter page is
// what makes it when it still waits.
void MainWindow::onVideoViewFileDropped(QStringList& files)
{
    showDisplay(VideoConverterDisplay);
    m_conversion->dropOnConverter(files);
}

// Here the change of page is left to the model, which is told that the ringtone entry was
// selected, and not made directly as for a video drop.
void MainWindow::onRingtoneViewFileDropped(QStringList& files)
{
    DeviceModel::instance()->onRingtoneMakerSelected();
    m_ringtone->dropOnRingtone(files);
}

void MainWindow::updateDeviceStatus()
{
    const bool connected = DeviceModel::instance()->deviceCount() > 0;
    m_ui->lblDeviceState->setText(connected ? tr("Device connected.") : tr("No device detected."));
    m_ui->lblDeviceoConnectedStateIco->setVisible(connected);
    m_ui->lblDeviceoDisconnectStateIco->setVisible(!connected);
}

// Zero or a negative value brings back the default of 120000. A timer that is already running
// keeps its old interval until it is next started.
void MainWindow::setLoadingTimeout(int milliseconds)
{
    g_loadingTimeoutMs.store(milliseconds > 0 ? milliseconds : 120000);
}

int MainWindow::loadingTimeout() { return g_loadingTimeoutMs.load(); }

// The item type is stored and passed on before any decision, so the subpart state follows even
// those rows that leave the page alone.
void MainWindow::onDeviceOrPlaylistChanged()
{
    const int type = DeviceModel::instance()->currentItemType();
    m_currentItemType = type;
    emit updateSubpartState(type);
    // Relies on the order of the enum: a type outside AllTracks to ContactEntries changes no page.
    // A type added to the enum must lie within these bounds to reach the switch.
    if (type < AbstractDeviceItemData::AllTracks || type > AbstractDeviceItemData::ContactEntries)
        return;

    switch (type) {
    case AbstractDeviceItemData::PlaylistsHeader:
    case AbstractDeviceItemData::PhotosHeader:
    case AbstractDeviceItemData::RecordingsHeader:
    case AbstractDeviceItemData::IPhonesHeader:
        // A category header keeps the page.
        return;
    case AbstractDeviceItemData::BackupSource:
    case AbstractDeviceItemData::SmsHeader:
    case AbstractDeviceItemData::ContactsHeader:
    case AbstractDeviceItemData::CallListHeader:
        // The backup rows keep the page; the overview's tool bar follows them.
        m_ui->frmDevicecapacity->refreshToolBar();
        return;
    case AbstractDeviceItemData::NoDevice:
        showDisplay(WelcomeDisplay);
        updateDeviceStatus();
        // Goes through trackView(), so a track page that was left for later is made at this point
        // at the latest.
        trackView()->UpdateButtonStatus();
        return;
    case AbstractDeviceItemData::ConnectedDevice:
        // The overview gets its device before it is shown, so it does not appear with the previous
        // one.
        if (auto* device = qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice()))
            m_ui->frmDevicecapacity->setDevice(device);
        showDisplay(OverviewDisplay);
        updateDeviceStatus();
        trackView()->UpdateButtonStatus();
        return;
    case AbstractDeviceItemData::CacheSource:
    case AbstractDeviceItemData::CachePlaylistType:
        showDisplay(MyCacheDisplay);
        // Must follow showDisplay, which has just sent 0.
        emit MenuInputEditEnable(1);
        return;
    case AbstractDeviceItemData::DvdRipPage: showDisplay(DvdRipDisplay); return;
    case AbstractDeviceItemData::VideoConverterPage: showDisplay(VideoConverterDisplay); return;
    case AbstractDeviceItemData::RingtoneMakerPage: showDisplay(RingtoneMakerDisplay); return;
    default:
        // Tracks, photos, recordings, phone data and their backups.
        showDisplay(DeviceDataDisplay);
        // Sent after showDisplay for the same reason as for the cache.
        emit MenuInputEditEnable(1);
        return;
    }
}

// A second device arriving while the dialog is open shares it, and does not prolong the time limit
// by its arrival.
void MainWindow::onBeginLoadingDevice()
{
    if (m_loadingDialog)
        return;
    m_loadingDialog = new OvDialogContainer<LoadingDeviceDlg>(this, true);
    m_loadingDialog->setModal(true);
    m_loadingDialog->show();
    m_loadingTimer->start(loadingTimeout());
}

// Can be called without a dialog; the timer is stopped in any case. The pointer is cleared at once
// while the object itself lives until the event loop runs again, so a new arrival opens a fresh
// dialog.
void MainWindow::closeLoadingDialog()
{
    m_loadingTimer->stop();
    if (!m_loadingDialog)
        return;
    m_loadingDialog->hide();
    m_loadingDialog->deleteLater();
    m_loadingDialog = nullptr;
}

// With two devices on their way, the first to finish finds the other still pending and leaves
// dialog and timer running; the second closes them. The device status is brought up to date both
// times.
void MainWindow::endLoading()
{
    if (m_loadingDialog && !DeviceModel::instance()->hasPendingDevice())
        closeLoadingDialog();
    updateDeviceStatus();
    // Each end of a load queues its own check a second later, so several can fall due close
    // together; onCheckItunesVersion guards against a second warning.
    QTimer::singleShot(1000, this, &MainWindow::onCheckItunesVersion);
}

void MainWindow::onLoadingTimedOut()
{
    // The library has not finished with the device: the program is not held up for
    // it. A device that still gets ready appears in the tree as usual.
    if (!m_loadingDialog)
        return;
    qCWarning(lcCorvaneShell) << "a connected device did not finish loading within" << loadingTimeout() << "ms";
    // Unlike endLoading this does not ask for pending devices: once the limit has passed, the
    // dialog goes even though the library is still busy. It is closed before the message opens.
    closeLoadingDialog();
    updateDeviceStatus();
    showInformation(tr("The device is taking too long to connect. It appears in the device list when it is "
                       "ready; if it does not, please disconnect it and connect it again."));
}

void MainWindow::showInformation(const QString& text)
{
    OvMessageBox::information(this, tr("Information"), text, QDialogButtonBox::Ok);
}

void MainWindow::onEndLoadingDevice() { endLoading(); }

void MainWindow::onEndLoadingDeviceForFail()
{
    // Called before the message, as in the other handlers that end a load, so that the modal
    // loading dialog is gone by then unless another device is pending.
    endLoading();
    showInformation(tr("Device load failed! Please try to fix it as below:<br>1.Please install the latest "
                       "iTunes.<br>2.Please restart the program to try again."));
}

void MainWindow::onNetWorkError()
{
    endLoading();
    // Escaped because it is put into HTML, both inside a quoted attribute and as visible text.
    // Passing both values to one arg call keeps a "%2" within the address from being taken for a
    // placeholder.
    const QString mail = OvProductInfo::instance()->supportEMail().toHtmlEscaped();
    showInformation(tr("Connect to server failed. <br>Please check your computer connected to network or not, and "
                       "the firewall prevented the program to network or not. <br>Then restart the program. <br>If "
                       "still failed to connect, please contact our Support Team by:")
                    + QStringLiteral("<a href=\"mailto:%1\">%2</a>").arg(mail, mail) + QLatin1Char('.'));
}

void MainWindow::onHaveNewVersion()
{
    endLoading();
    const OvProductInfo* product = OvProductInfo::instance();
    const QString url = product->productUrl().toHtmlEscaped();
    // Without a product address the message names none.
    const QString address =
            url.isEmpty() ? QString()
                          : QLatin1Char(' ') + QStringLiteral("<a href=\"%1\">%2</a>").arg(url, url) + QLatin1Char('.');
    // The address is appended after arg has run, so percent signs in it are left alone.
    showInformation(tr("There is an update version of current program. Please free download it from %1 official "
                       "website to have more disabled functions due to iOS version limitation become enabled.")
                            .arg(product->companyTitle())
                    + address);
}

void MainWindow::onAddNewViesionAutoUpdata()
{
    endLoading();
    showInformation(tr("The program has got update automatically, so some of disabled functions due to the iOS "
                       "version limitation become enabled."));
}

void MainWindow::ondeviceCanNotSupportDevice(QString name)
{
    Q_UNUSED(name);
    endLoading();
    showInformation(tr("For the current iOS version of the device, the program does not support your device "
                       "temporarily."));
}

// This message and the four tips that follow do not call endLoading: they tell what is limited or
// wrong with a device but do not mean that its loading is over.
void MainWindow::onCanNotInput()
{
    showInformation(tr("For the current iOS version of the device, the program does not support the editing "
                       "functions (import files, delete files, edit ID3 and Playlist) temporarily."));
}

void MainWindow::onCanNotDoctor()
{
    showInformation(tr("For the current iOS version of the device, the program does not support repairing function "
                       "temporarily."));
}

void MainWindow::onLoadItdbError()
{
    showInformation(tr("The database of your device has been damaged,<br>please sync with the iTunes or contact the "
                       "support."));
}

void MainWindow::oniTunesUpdateTip()
{
    showInformation(tr("For you to use the editing (Import,Delete,ID3 Edit,Playlist) functions of the current "
                       "device, you must update to a later version of iTunes."));
}

void MainWindow::onOffNetworkTip()
{
    showInformation(tr("iOS 5 and above device need network connection when writing files. Please ensure that you "
                       "have normal internet connectivity."));
}

void MainWindow::onDeviceDeleted() { updateDeviceStatus(); }

// The result goes back through repaired, which may be null and is only ever set to true, so the
// sender has to give it its starting value.
void MainWindow::onDeviceNeedRepair(IIPod* device, DeviceDBStatus_st* status, bool* repaired)
{
    const bool loading = m_loadingDialog != nullptr;
    if (loading) {
        // Time spent in the repair wizard must not count as the library being slow, and the modal
        // dialog would stand in the wizard's way.
        m_loadingTimer->stop();
        m_loadingDialog->hide();
    }
    if (RepairCommand::repairAtConnection(this, device, status) && repaired)
        *repaired = true;
    // The dialog may have been closed while the wizard was open.
    if (loading && m_loadingDialog) {
        m_loadingDialog->show();
        // The device gets a full interval again, not what was left of the earlier one.
        m_loadingTimer->start(loadingTimeout());
    }
}

void MainWindow::onUpdateStatusInfo(QList<qint64>& values)
{
    // These products do not count files in this label; its text is left as it is.
    if (ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst
        || ProductType == ProductTypes::Ringtones)
        return;
    // A missing entry reads as -1, and a negative value leaves its part out, while 0 is shown. The
    // list 12, 1572864, 5400000, 3 gives "Total: 12 file(s), 1.50 MB, 1.50 hour(s);Checked: 3
    // file(s)".
    const auto value = [&values](int i) { return i < values.size() ? values.at(i) : qint64(-1); };
    // For books a playing time is left out even when the list carries one.
    const bool withHours = ProductType != ProductTypes::Books;
    QString text;
    // Count, bytes and milliseconds of all rows, then of the checked ones.
    const auto append = [&](int first, const QString& countText) {
        if (value(first) >= 0)
            text += countText.arg(value(first));
        if (value(first + 1) >= 0)
            text += tr(", %1 MB").arg(megabytes(value(first + 1)));
        if (value(first + 2) >= 0 && withHours)
            text += tr(", %1 hour(s)").arg(hours(value(first + 2)));
    };
    append(0, tr("Total: %1 file(s)"));
    append(3, tr(";Checked: %1 file(s)"));
    m_ui->lblDeviceInfo->setText(text);
}

// A negative count leaves its part out: 5 and -1 give "Total: 5 Contact(s)", and two negative
// counts empty the label.
void MainWindow::onUpdateContactInfo(qint32 total, qint32 checked)
{
    QString text;
    if (total >= 0)
        text += tr("Total: %1 Contact(s)").arg(total);
    if (checked >= 0)
        text += tr(";Checked: %1 Contact(s)").arg(checked);
    m_ui->lblDeviceInfo->setText(text);
}

void MainWindow::onCheckItunesVersion()
{
    // The guard only keeps a second warning away while one is open: a version that
    // could not be read now is read again at the next device.
    if (m_checkingItunesVersion)
        return;
    const char* version = _itunesVersion();
    if (!version)
        return;
    const QStringList parts = QString::fromUtf8(version).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // A version without a dot cannot be split into major and minor, and no warning is given for
    // it.
    if (parts.size() < 2)
        return;
    const int major = parts.at(0).toInt();
    const int minor = parts.at(1).toInt();
    // Warns for major versions 1 to 9 and for 10 below 10.6. "10.5.3" gives 10 and 5 and warns;
    // "10.10" gives minor 10, compared as a number, and does not. Text that is no number reads as
    // 0, which lies outside the range, so it stays silent.
    if (!((major >= 1 && major <= 9) || (major == 10 && minor < 6)))
        return;
    m_checkingItunesVersion = true;
    OvMessageBox::warning(this, tr("Information"),
                          tr("To ensure your normal usage of the program, please update iTunes to the latest (The "
                             "current version of your iTunes is not the newest)."),
                          QDialogButtonBox::Ok);
    m_checkingItunesVersion = false;
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Puts the form's own texts back, also over labels that were filled while running. The steps
    // below therefore come after it: the tree texts are renewed, the model is asked for the status
    // information again, and the connection text is set in the new language.
    m_ui->retranslateUi(this);
    emit updateTreeNodeText();
    DeviceModel::instance()->onGetCurStatusInfo();
    updateDeviceStatus();
}
