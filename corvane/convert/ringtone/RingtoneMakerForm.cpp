/*
 * Runs the ringtone page: it stacks a tool bar, the source list or a start page, the section
 * editor and two bottom bars, and keeps them in step with one shared list model. The constructor
 * builds the widgets first, then attaches the model, then loads the profiles, since each stage
 * uses what the one before created. Afterwards the page is driven by signals: list and selection
 * changes arrive from the model and the view, page changes and numbered commands from the device
 * model. Handlers that change what can be done end in updateActions, and the selected item reaches
 * the editor through currentItemChanged.
 */
#include "convert/ringtone/RingtoneMakerForm.h"

#include "convert/pages/ConversionPageHooks.h"
#include "convert/pages/GettingStartedFrm.h"
#include "convert/ringtone/ManagerRingtoneDlg.h"
#include "convert/ringtone/RingtoneEditorForm.h"
#include "convert/ringtone/RingtoneToolbarForm.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/TrackDisplayCustomStyle.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <mipsora/Acceleration.h>
#include <prandel/FfFileInputFilter.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Reads a product parameter as a decimal number. A missing or non-numeric parameter gives 0, so
// "1" gives 1 and "yes" gives 0, and the tests for 1 in this file treat an absent switch as off.
int productNumber(const char* name)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

// Makes a layout without gaps or margins. Passing the parent to the constructor also installs it
// as that widget's layout, which toolButton relies on when it asks frmTopToolBar for its layout.
template <class Layout>
Layout* bareLayout(QWidget* parent, const char* name)
{
    auto* layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The profile group and profile every ringtone source is given.
constexpr int RingtoneGroupId = 1;
constexpr int RingtoneProfileId = 35;
// The profile set of the ringtone page in the profile database.
constexpr int RingtoneProfileSet = 1;

} // namespace

RingtoneMakerForm::RingtoneMakerForm(QWidget* parent)
    : QFrame(parent)
{
    // Must come first: the calls below dereference the widgets it creates.
    setUpForm();

    ffVideoView->installEventFilter(this);
    ffVideoView->setAlternatingRowColors(true);
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(ffVideoView);
    ffVideoView->setStyle(style);
    ffVideoView->setContextMenuPolicy(Qt::CustomContextMenu);

    // Both add buttons lead to the same slot.
    connect(btnAddFiles, &QToolButton::clicked, this, &RingtoneMakerForm::onActAddVideo);
    connect(btnAddFileDisc, &QToolButton::clicked, this, &RingtoneMakerForm::onActAddVideo);
    connect(btnLoadDVD, &QToolButton::clicked, this, &RingtoneMakerForm::onBtnLoadDVDClick);
    connect(btnRemove, &QToolButton::clicked, this, &RingtoneMakerForm::onActRemove);
    connect(btnManager, &QToolButton::clicked, this, &RingtoneMakerForm::onBtnManagerClick);

    setUpSourceMenus();
    chooseViewMode();
    // Sets videoModel before updateActions and setupProfiles read it. Both also cope with a null
    // model, which leaves the page with an empty list and conversion disabled.
    bindModel();
    updateActions();
    setupProfiles();
}

RingtoneMakerForm::~RingtoneMakerForm() = default;

// Creates a button and appends it to the top bar, so the order of the calls is the order on
// screen. frmTopToolBar and its layout must exist already. Texts are left to retranslate, so they
// can change with the language.
QToolButton* RingtoneMakerForm::toolButton(const char* name)
{
    auto* button = new QToolButton(frmTopToolBar);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    frmTopToolBar->layout()->addWidget(button);
    return button;
}

void RingtoneMakerForm::setUpForm()
{
    setObjectName(QStringLiteral("RingtoneMakerForm"));
    resize(655, 428);
    auto* column = bareLayout<QVBoxLayout>(this, "verticalLayout_4");

    frmTopToolBar = new QFrame(this);
    frmTopToolBar->setObjectName(QStringLiteral("frmTopToolBar"));
    auto* top = bareLayout<QHBoxLayout>(frmTopToolBar, "horizontalLayout");
    // This expanding spacer and its twin after the last button share the spare width equally,
    // which keeps the buttons centred.
    top->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnAddFileDisc = toolButton("btnAddFileDisc");
    btnAddFiles = toolButton("btnAddFiles");
    btnLoadDVD = toolButton("btnLoadDVD");
    btnRemove = toolButton("btnRemove");
    btnManager = toolButton("btnManager");
    btnAddFileDisc->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    btnAddFiles->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnLoadDVD->setIcon(style()->standardIcon(QStyle::SP_DriveDVDIcon));
    btnRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnManager->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    top->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(frmTopToolBar);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Created without a parent because adding the page to the stacked widget below makes that
    // widget its owner.
    pageView = new QWidget;
    pageView->setObjectName(QStringLiteral("pageView"));
    auto* viewRow = bareLayout<QHBoxLayout>(pageView, "horizontalLayout_4");
    frmVideoView = new QFrame(pageView);
    frmVideoView->setObjectName(QStringLiteral("frmVideoView"));
    auto* viewColumn = bareLayout<QVBoxLayout>(frmVideoView, "verticalLayout_2");
    ffVideoView = new FfVideoView(frmVideoView);
    ffVideoView->setObjectName(QStringLiteral("ffVideoView"));
    ffVideoView->setFrameShape(QFrame::NoFrame);
    ffVideoView->setFrameShadow(QFrame::Plain);
    viewColumn->addWidget(ffVideoView);
    viewRow->addWidget(frmVideoView);
    stackedWidget->addWidget(pageView);
    pageGettingStarted = new QWidget;
    pageGettingStarted->setObjectName(QStringLiteral("pageGettingStarted"));
    auto* startRow = bareLayout<QHBoxLayout>(pageGettingStarted, "horizontalLayout_3");
    frmGettingStarted = new GettingStartedFrm(pageGettingStarted);
    frmGettingStarted->setObjectName(QStringLiteral("frmGettingStarted"));
    startRow->addWidget(frmGettingStarted);
    stackedWidget->addWidget(pageGettingStarted);
    column->addWidget(stackedWidget);

    frmEditor = new RingtoneEditorForm(this);
    frmEditor->setObjectName(QStringLiteral("frmEditor"));
    column->addWidget(frmEditor);
    frmRingtoneMakerToolBar = new RingtoneToolbarForm(this);
    frmRingtoneMakerToolBar->setObjectName(QStringLiteral("frmRingtoneMakerToolBar"));
    column->addWidget(frmRingtoneMakerToolBar);
    // Both this bar and the ringtone bar above are created whatever the product is. setupProfiles
    // later shows exactly one of them, and updateActions can use either without a null check.
    frmBottomToolBar = ConversionPageHooks::instance().makeRingtoneToolBar(this);
    frmBottomToolBar->setObjectName(QStringLiteral("frmBottomToolBar"));
    column->addWidget(frmBottomToolBar);
    // Runs last, since it sets texts on buttons that must all exist by then.
    retranslate();
}

void RingtoneMakerForm::retranslate()
{
    btnAddFileDisc->setText(tr("Add File/Disc"));
    btnAddFileDisc->setToolTip(tr("Add file(s) and disc"));
    btnAddFiles->setText(tr("Add File"));
    btnAddFiles->setToolTip(tr("Add file(s)"));
    btnLoadDVD->setText(tr("Load Disc"));
    btnLoadDVD->setToolTip(tr("Load disc"));
    btnRemove->setText(tr("Remove"));
    btnRemove->setToolTip(tr("Delete selected file(s)"));
    btnManager->setText(tr("Manage Ringtone"));
    btnManager->setToolTip(tr("Manage Ringtone"));
}

// Qt sends LanguageChange when a translator is installed or removed. Texts set from code don't
// follow by themselves, so buttons and menus are filled again here.
void RingtoneMakerForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        retranslateMenus();
    }
}

// Picks the list's view mode and stores the result. The stored choice counts only if it is 1 to 3
// and the product allows switching; otherwise the product default applies. For example, a stored 1
// with switching off and a default of 2 becomes 2.
void RingtoneMakerForm::chooseViewMode()
{
    int mode = ConverterOptionHolder::instance()->videoViewShowMode();
    if ((mode != 1 && mode != 2 && mode != 3) || productNumber("switchVideoShowMode") != 1)
        mode = productNumber("defaultVideoShowMode");
    // Reduces the result to two modes: 1 stays 1, and everything else becomes 2, including 3 and
    // the 0 of a missing default.
    mode = mode == 1 ? 1 : 2;
    ffVideoView->setViewMode(mode);
    ConverterOptionHolder::instance()->setVideoViewShowMode(mode);
}

void RingtoneMakerForm::bindModel()
{
    ffVideoView->hideProfileColumn();
    videoModel = DeviceModel::instance()->ringtoneModel();
    DeviceModel* device = DeviceModel::instance();
    if (videoModel) {
        // The list ends with a null pointer in place of a count, so a new column goes before it.
        // The array is static, so it remains valid after this function returns. Its order matches
        // the widths set below for columns 0 to 3.
        static const char* const columns[] = {
                FfVideoModelItem::ffvideo_column_name, FfVideoModelItem::ffvideo_column_duration,
                FfVideoModelItem::ffvideo_column_trimmed_length, FfVideoModelItem::ffvideo_column_output, nullptr};
        ffVideoView->setModel(videoModel);
        videoModel->setFfVideoView(ffVideoView);
        videoModel->setShownColumns(columns);
        ffVideoView->setRootIsDecorated(true);
        // Widths are given for a zoom of 1 and scaled. At 1.5 the columns become 300, 156, 156 and
        // 270 pixels wide.
        const double zoom = OvResourceMgr::instance()->getZoomDPI();
        const int timeWidth = int(104 * zoom);
        ffVideoView->setColumnWidth(0, int(200 * zoom));
        ffVideoView->setColumnWidth(1, timeWidth);
        ffVideoView->setColumnWidth(2, timeWidth);
        ffVideoView->setColumnWidth(3, int(180 * zoom));
        connect(videoModel, &QAbstractItemModel::dataChanged, this, &RingtoneMakerForm::onModeldataChanged);
        connect(videoModel, &QAbstractItemModel::rowsInserted, this, &RingtoneMakerForm::onModelRowsInserted);
        connect(videoModel, &QAbstractItemModel::rowsRemoved, this, &RingtoneMakerForm::onModelRowsRemoved);
        connect(videoModel, &QAbstractItemModel::modelReset, this, &RingtoneMakerForm::onModelReset);
        connect(videoModel, &FfVideoModel::filesAppended, this, &RingtoneMakerForm::onFilesAppended);
    }
    ffVideoView->setAcceptDrops(true);
    ffVideoView->viewport()->setAcceptDrops(true);
    connect(ffVideoView, &FfVideoView::selectedItemsChanged, this,
            &RingtoneMakerForm::onFfVideoViewSelectedItemsChanged);
    connect(ffVideoView, &FfVideoView::fileDropped, this, &RingtoneMakerForm::onFfVideoViewFileDropped);
    connect(ffVideoView, &QWidget::customContextMenuRequested, this, &RingtoneMakerForm::onFfVideoViewContextMenu);
    // The editor is never called directly about the selection. It hears of it through this signal,
    // with an invalid index when there is no single selected item.
    connect(this, &RingtoneMakerForm::currentItemChanged, frmEditor, &RingtoneEditorForm::SelectedItemsChanged);
    connect(device, &DeviceModel::ferrySignal2RingtoneMakerForm, this, &RingtoneMakerForm::onSignalProcessing);
    connect(device, &DeviceModel::ConvertShowup, this, &RingtoneMakerForm::onNotifyConvertState);
    // These two signals bracket a page change: processViewWhenHide stops the preview beforehand,
    // and prepareViewWhenShow restores a selection afterwards.
    connect(device, &DeviceModel::deviceItemChanged, this, &RingtoneMakerForm::prepareViewWhenShow);
    connect(device, &DeviceModel::deviceItemBeforeChange, this, &RingtoneMakerForm::processViewWhenHide);
}

// Adapts the page to the product and loads the profiles and the input filter. It needs bindModel
// to have run, because the finished profile model and filter are handed to videoModel at the end.
void RingtoneMakerForm::setupProfiles()
{
    const bool ringtoneProduct = ProductType == ProductTypes::Ringtones;
    btnManager->setVisible(ringtoneProduct);
    for (QWidget* frame : {static_cast<QWidget*>(frmTopToolBar), static_cast<QWidget*>(frmVideoView),
                           static_cast<QWidget*>(frmEditor), static_cast<QWidget*>(frmGettingStarted)})
        frame->setProperty("RingtoneProduct", ringtoneProduct ? QStringLiteral("1") : QStringLiteral("0"));
    // The list is the starting page for every product. Only the ringtone product then swaps it for
    // the start page when the list is empty.
    stackedWidget->setCurrentWidget(pageView);
    if (ringtoneProduct) {
        connect(frmRingtoneMakerToolBar, &RingtoneToolbarForm::deviceListChanged, this,
                &RingtoneMakerForm::onUpdateManagerBtn);
        frmGettingStarted->setAcceptDrops(true);
        frmGettingStarted->setStyleSheet(
                QStringLiteral("QFrame#frmGettingStarted{border-image: url(%1/getting_start_bg_ringtone.png);}")
                        .arg(OvResourceMgr::instance()->productResourceRoot()));
        frmGettingStarted->setRingtoneMode();
        // The start page covers the list while there are no sources, so its drops and context menu
        // requests go to the same slots as those of the list.
        connect(frmGettingStarted, &GettingStartedFrm::fileDropped, this, &RingtoneMakerForm::onFfVideoViewFileDropped);
        connect(frmGettingStarted, &QWidget::customContextMenuRequested, this,
                &RingtoneMakerForm::onFfVideoViewContextMenu);
        showListOrStart();
    }
    frmBottomToolBar->setVisible(!ringtoneProduct);
    frmRingtoneMakerToolBar->setVisible(ringtoneProduct);

    OvResourceMgr* resources = OvResourceMgr::instance();
    profileModel = new PrandelModel(this);
    profileModel->loadProfileFromDB(resources->profileFilePath(), RingtoneProfileSet, resources->profileIconsPath(),
                                    resources->profileUserGroupFilePath(), resources->profileRecentUsedGroupFilePath());
    // The system is asked for support only if the product switch is 1, since the left operand is
    // tested first.
    profileModel->setCUDAShow(productNumber("showCUDAControls") == 1 && Mipsora::isCUDASystemSupported());
    profileModel->setATIShow(productNumber("showATIControls") == 1 && Mipsora::isATISystemSupported());
    inputFilter = new FfFileInputFilter(this);
    inputFilter->loadFileInputFilterFromDB(resources->profileFilePath(), productNumber("input_set_id"));

    int group = 0;
    int profile = 0;
    QString videoCodec;
    QString audioCodec;
    int width = 0, height = 0, frameRate = 0, videoBitRate = 0, ratioWidth = 0, ratioHeight = 0;
    int sampleRate = 0, audioBitRate = 0, channels = 0;
    // Despite its name the call serves here to fetch the remembered profile: the variables go in
    // as zero or empty, and what they hold afterwards is tested and used.
    OvSettings::instance()->registerProfile(group, profile, videoCodec, width, height, frameRate, videoBitRate,
                                            ratioWidth, ratioHeight, audioCodec, sampleRate, audioBitRate, channels);
    // Both numbers must lie in 1 to 65535 and the group must exist in the loaded database.
    // Otherwise, as with the initial zeros, the product's default group and profile are used.
    if (group >= 1 && group <= 65535 && profile >= 1 && profile <= 65535 && profileModel->groupByID(group)) {
        PrandelItem* remembered = profileModel->profileByID(profile);
        // The remembered values replace the profile's own only if both codecs are present and the
        // profile was found. If not, the remembered numbers still choose the default index below,
        // but the profile keeps its database values.
        if (!videoCodec.isEmpty() && !audioCodec.isEmpty() && remembered) {
            remembered->setVideoCodec(videoCodec);
            remembered->setWidth(width);
            remembered->setHeight(height);
            remembered->setFrameRate(frameRate);
            remembered->setVideoBitRate(videoBitRate);
            remembered->setDisplayRatioWidth(ratioWidth);
            remembered->setDisplayRatioHeight(ratioHeight);
            remembered->setAudioCodec(audioCodec);
            remembered->setSampleRate(sampleRate);
            remembered->setAudioBitRate(audioBitRate);
            remembered->setChannels(channels);
        }
    } else {
        group = productNumber("profile_group_id");
        profile = productNumber("profile_item_id");
    }
    // Done after the branch above, so the chosen profile already carries its remembered values
    // when it becomes the default.
    profileModel->setDefaultIndex(profileModel->indexByGroupIDAndProfileID(group, profile));
    if (videoModel) {
        videoModel->setProfileModel(profileModel);
        videoModel->setFileInputFilter(inputFilter);
    }
    frmEditor->setModel(videoModel);
}

// Gives the index of the fixed ringtone profile, group 1 and profile 35, independently of the
// default index chosen in setupProfiles. Without a profile model the index is invalid, so callers
// should check it.
QModelIndex RingtoneMakerForm::ringtoneProfileIndex() const
{
    return profileModel ? profileModel->indexByGroupIDAndProfileID(RingtoneGroupId, RingtoneProfileId) : QModelIndex();
}

void RingtoneMakerForm::focusVideoView() { ffVideoView->setFocus(Qt::OtherFocusReason); }

FfVideoModel* RingtoneMakerForm::model() const { return videoModel; }

// A missing model counts as an empty list, which lets showListOrStart and the row handlers do
// without a null check.
int RingtoneMakerForm::itemCount() const { return videoModel ? videoModel->rowCount() : 0; }

// Recomputes every button state from the current selection, model and device list instead of
// tracking changes, so it may be called at any time and repeatedly. Without a model, convertible
// is false.
void RingtoneMakerForm::updateActions()
{
    btnRemove->setEnabled(isRemoveCanPerformed());
    const bool convertible = videoModel && videoModel->canPerformConvert();
    ConversionPageHooks::instance().setToolBarActionsEnabled(frmBottomToolBar, convertible);
    if (ProductType == ProductTypes::Ringtones) {
        btnManager->setEnabled(!frmRingtoneMakerToolBar->listedDevices().isEmpty());
        frmRingtoneMakerToolBar->onInputDataChanged(convertible);
    }
}

void RingtoneMakerForm::selectLastRow()
{
    if (!videoModel)
        return;
    // Rows count from 0, so with 3 sources this selects row 2, the one appended last.
    ffVideoView->setCurrentIndex(videoModel->index(videoModel->rowCount() - 1, 0));
    updateActions();
}

// Chooses between list and start page from the row count. For other products it does nothing, so
// they stay on the list even when it is empty.
void RingtoneMakerForm::showListOrStart()
{
    if (ProductType != ProductTypes::Ringtones)
        return;
    stackedWidget->setCurrentWidget(itemCount() > 0 ? pageView : pageGettingStarted);
}

// Turns command numbers from the device model into calls on this page. Numbers without a case are
// ignored. The numbers are a contract with the sender and must change on both sides together.
void RingtoneMakerForm::onSignalProcessing(qint32 code)
{
    switch (code) {
    case 2: onActAddVideo(); break;
    case 3: onActAddFolder(); break;
    case 4: onActLoadDVDRom(); break;
    case 5: onActLoadDVDFolder(); break;
    case 6: onActLoadDVDIfos(); break;
    case 9: onSelectedAll(); break;
    case 11: onActCheckAll(); break;
    case 12: onActUncheckAll(); break;
    case 13: onActRemove(); break;
    case 17:
        postConvertRemoveDiscItems();
        // A queued disc removal changes the list: the buttons follow it.
        updateActions();
        break;
    default: break;
    }
}

// Stops the preview at both ends of a conversion, whatever the flag says, so none started earlier
// plays on into the new state.
void RingtoneMakerForm::onNotifyConvertState(bool running)
{
    converting = running;
    frmEditor->on_stop();
}

void RingtoneMakerForm::prepareViewWhenShow()
{
    // The signal comes for every page change, so other pages must be filtered out here.
    if (DeviceModel::instance()->currentItemType() != AbstractDeviceItemData::RingtoneMakerPage || !videoModel)
        return;
    const QModelIndexList selected = ffVideoView->selectedItems();
    // The selection has not changed while the page was hidden, so the view would send no signal by
    // itself. Calling the slot directly passes the item to the editor again. With none or several
    // selected, the first row is selected instead.
    if (selected.size() == 1)
        onFfVideoViewSelectedItemsChanged(selected);
    else if (videoModel->rowCount() > 0)
        ffVideoView->selectItem(videoModel->index(0, 0));
}

void RingtoneMakerForm::processViewWhenHide() { frmEditor->on_stop(); }

void RingtoneMakerForm::onFfVideoViewSelectedItemsChanged(const QModelIndexList& items)
{
    // The editor works on one item only: one selected index is passed on, while none or, say,
    // three give an invalid index.
    emit currentItemChanged(items.size() == 1 ? items.first() : QModelIndex());
    updateActions();
}

void RingtoneMakerForm::onModeldataChanged(const QModelIndex&, const QModelIndex&) { updateActions(); }

void RingtoneMakerForm::onModelRowsInserted(const QModelIndex&, int, int)
{
    if (ProductType == ProductTypes::Ringtones && itemCount() > 0)
        stackedWidget->setCurrentWidget(pageView);
    updateActions();
}

void RingtoneMakerForm::onModelRowsRemoved(const QModelIndex&, int, int)
{
    // Only the removal of the last row brings back the start page; going from 3 rows to 2 leaves
    // the list showing.
    if (ProductType == ProductTypes::Ringtones && itemCount() == 0)
        stackedWidget->setCurrentWidget(pageGettingStarted);
    updateActions();
}

void RingtoneMakerForm::onModelReset()
{
    // A reset may leave the model empty or filled, so both pages are possible, unlike after an
    // insertion or a removal.
    showListOrStart();
    // The buttons follow a reset too: Remove must not stay on over an emptied list.
    updateActions();
}

void RingtoneMakerForm::onFilesAppended() { selectLastRow(); }

void RingtoneMakerForm::onUpdateManagerBtn(const QList<AppleDevice*>& devices)
{
    btnManager->setEnabled(!devices.isEmpty());
}

// Opens the manager for the device chosen in the ringtone bar and blocks until it is closed. With
// no current device nothing happens.
void RingtoneMakerForm::onBtnManagerClick()
{
    AppleDevice* device = frmRingtoneMakerToolBar->currentDevice();
    if (!device)
        return;
    DeviceModel* model = DeviceModel::instance();
    {
        // The dialog lives on the stack of this inner block, so it is destroyed before the device
        // model is called below.
        OvDialogContainer<ManagerRingtoneDlg> dialog(this, true);
        ManagerRingtoneDlg* manager = dialog.m_pContent;
        manager->setWindowTitle(tr("Ringtone Manager"));
        dialog.setWindowTitle(tr("Ringtone Manager"));
        manager->setDevice(device);
        // Hands over the present device list first, since the connection below reports only later
        // changes. Qt drops that connection when the manager is destroyed.
        manager->onDevicesChange(frmRingtoneMakerToolBar->listedDevices());
        connect(frmRingtoneMakerToolBar, &RingtoneToolbarForm::deviceListChanged, manager,
                &ManagerRingtoneDlg::onDevicesChange);
        dialog.setModal(true);
        dialog.show();
        dialog.exec();
    }
    model->onRingtoneMakerSelected();
    model->setDialogParent(this);
}
