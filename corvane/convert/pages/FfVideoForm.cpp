/*
 * Builds and runs the conversion page: a tool bar, a stack that shows a start page while the list
 * is empty, the list itself, the track and profile row, and a short bar that comes from
 * ConversionPageHooks. The constructor creates the widgets before it connects them, and setModel
 * later attaches the list, whose signals switch the stack and refresh the buttons. Much of the
 * state hangs on currentItem, which changes are announced for through currentItemChanged. The
 * preview is steered by start and stop signals and by play information given to DeviceModel.
 */
#include "convert/pages/FfVideoForm.h"

#include "convert/pages/ConversionListSources.h"
#include "convert/pages/ConversionPageHooks.h"
#include "convert/pages/GettingStartedFrm.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/ConvertSettingsKeys.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/TrackDisplayCustomStyle.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <prandel/PrandelBox.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A missing or malformed parameter gives 0. Features that are compared with 1 are therefore off
// unless the product switches them on.
int productNumber(const char* name)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

// The layout's constructor installs it on parent, which is why a caller may drop the result and
// toolButton can find it again through parent->layout().
QHBoxLayout* bareRow(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

FfVideoForm::FfVideoForm(QWidget* parent)
    : QFrame(parent)
{
    // Has to come first: the lines below and the connections use the widgets it creates.
    setUpForm();
    ffVideoView->installEventFilter(this);

    const bool drops = productNumber("enableVideoInput") == 1;
    frmGettingStarted->setAcceptDrops(drops);
    ffVideoView->setAcceptDrops(drops);
    // In a scroll area the viewport is the widget that receives drag and drop events, so setting
    // the view alone would not be enough.
    ffVideoView->viewport()->setAcceptDrops(drops);
    btnBDPlaylistMode->hide();
    btnBDFileMode->hide();

    // Runs before a model is attached; the mode is a property of the view and stays when setModel
    // comes later.
    chooseViewMode();

    connect(btnMerge, &QToolButton::clicked, this, &FfVideoForm::onActMerge);
    connect(btnRename, &QToolButton::clicked, this, &FfVideoForm::onActRename);
    connect(btnRemove, &QToolButton::clicked, this, &FfVideoForm::onActRemove);
    connect(btnRemoveAll, &QToolButton::clicked, this, &FfVideoForm::onActRemoveAll);
    connect(btnProperties, &QToolButton::clicked, this, &FfVideoForm::onActProperty);
    connect(btnMoveUp, &QToolButton::clicked, this, &FfVideoForm::onActMoveUp);
    connect(btnMoveDown, &QToolButton::clicked, this, &FfVideoForm::onActMoveDown);
    connect(btnBDPlaylistMode, &QToolButton::clicked, this, &FfVideoForm::onBtnBDPlaylistModeClicked);
    connect(btnBDFileMode, &QToolButton::clicked, this, &FfVideoForm::onBtnBDFileModeClicked);
    connect(ffVideoView, &FfVideoView::selectedItemsChanged, this, &FfVideoForm::onFfVideoViewSelectedItemsChanged);
    connect(ffVideoView, &FfVideoView::fileDropped, this, &FfVideoForm::onFfVideoViewFileDropped);
    connect(ffVideoView, &QWidget::customContextMenuRequested, this, &FfVideoForm::onFfVideoViewContextMenu);
    connect(ffVideoView, &QAbstractItemView::doubleClicked, this, &FfVideoForm::onFfVideoViewDoubleClicked);
    connect(frmGettingStarted, &GettingStartedFrm::fileDropped, this, &FfVideoForm::onFfVideoViewFileDropped);
    connect(frmGettingStarted, &QWidget::customContextMenuRequested, this, &FfVideoForm::onFfVideoViewContextMenu);

    setUpControls();
    updateButtons();

    // An action without text that sits in no menu. Adding it to the page is what makes its
    // shortcut work while the page's window is active.
    auto* withProfiles = new QAction(this);
    withProfiles->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_P));
    connect(withProfiles, &QAction::triggered, this, &FfVideoForm::onAccelLoadFilesWithProfiles);
    addAction(withProfiles);
    auto* withH264 = new QAction(this);
    withH264->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_H));
    connect(withH264, &QAction::triggered, this, &FfVideoForm::onAccelLoadFilesWithH264Profiles);
    addAction(withH264);
    setAcceptDrops(true);
}

FfVideoForm::~FfVideoForm() = default;

FfVideoModel* FfVideoForm::model() const { return videoModel; }

// parent must already have a layout, since the button is appended to it at once. The order of the
// calls is thus the order on the bar. The object name is what style sheets select by.
QToolButton* FfVideoForm::toolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    parent->layout()->addWidget(button);
    return button;
}

// Widgets are created without texts here, and the closing call to retranslate fills them in; a
// language change uses the same method. That call must stay last, as it touches widgets from all
// parts of the form.
void FfVideoForm::setUpForm()
{
    setObjectName(QStringLiteral("FfVideoForm"));
    resize(1415, 344);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    frmTopToolBar = new QFrame(this);
    frmTopToolBar->setObjectName(QStringLiteral("frmTopToolBar"));
    bareRow(frmTopToolBar);
    btnLoadDVDRom = toolButton(frmTopToolBar, "btnLoadDVDRom");
    btnLoadDVDFolder = toolButton(frmTopToolBar, "btnLoadDVDFolder");
    btnLoadIfoFiles = toolButton(frmTopToolBar, "btnLoadIfoFiles");
    btnAddFiles = toolButton(frmTopToolBar, "btnAddFiles");
    btnAddFolder = toolButton(frmTopToolBar, "btnAddFolder");
    btnLoadBD = toolButton(frmTopToolBar, "btnLoadBD");
    btnAddVideo = toolButton(frmTopToolBar, "btnAddVideo");
    btnLoadDVD = toolButton(frmTopToolBar, "btnLoadDVD");
    btnVideoFormEdit = toolButton(frmTopToolBar, "btnVideoFormEdit");
    btnEffect = toolButton(frmTopToolBar, "btnEffect");
    btnTrim = toolButton(frmTopToolBar, "btnTrim");
    btnCrop = toolButton(frmTopToolBar, "btnCrop");
    btnWatermark = toolButton(frmTopToolBar, "btnWatermark");
    btnPreferences = toolButton(frmTopToolBar, "btnPreferences");
    // Splits the bar: buttons made before this stay at the left, those made after it go to the
    // right. The cast holds because bareRow gave the bar a QHBoxLayout.
    static_cast<QHBoxLayout*>(frmTopToolBar->layout())->addStretch();
    btnViewReport = toolButton(frmTopToolBar, "btnViewReport");
    btnViewList = toolButton(frmTopToolBar, "btnViewList");
    btnViewThumbnail = toolButton(frmTopToolBar, "btnViewThumbnail");
    btnCUDAFlag = toolButton(frmTopToolBar, "btnCUDAFlag");
    btnATIFlag = toolButton(frmTopToolBar, "btnATIFlag");
    // The toggled signal and setChecked, which setUpControls and the setting slots use for the two
    // acceleration buttons, have an effect only on checkable buttons.
    for (QToolButton* b : {btnViewReport, btnViewList, btnViewThumbnail, btnCUDAFlag, btnATIFlag})
        b->setCheckable(true);
    column->addWidget(frmTopToolBar);

    // The order of the addWidget calls gives the start page index 0 and the list index 1. The
    // model slots switch by these bare numbers, so a page put in between would break them.
    stackedContent = new QStackedWidget(this);
    stackedContent->setObjectName(QStringLiteral("stackedContent"));
    auto* pageGettingStarted = new QWidget(stackedContent);
    pageGettingStarted->setObjectName(QStringLiteral("pageGettingStarted"));
    auto* startColumn = new QVBoxLayout(pageGettingStarted);
    startColumn->setContentsMargins(0, 0, 0, 0);
    frmGettingStarted = new GettingStartedFrm(pageGettingStarted);
    frmGettingStarted->setObjectName(QStringLiteral("frmGettingStarted"));
    startColumn->addWidget(frmGettingStarted);
    stackedContent->addWidget(pageGettingStarted);

    auto* pageView = new QWidget(stackedContent);
    pageView->setObjectName(QStringLiteral("pageFfVideoView"));
    auto* viewColumn = new QVBoxLayout(pageView);
    viewColumn->setContentsMargins(0, 0, 0, 0);
    viewColumn->setSpacing(0);
    auto* frmView = new QFrame(pageView);
    frmView->setObjectName(QStringLiteral("frmView"));
    auto* frameColumn = new QVBoxLayout(frmView);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->setSpacing(0);
    ffVideoView = new FfVideoView(frmView);
    ffVideoView->setObjectName(QStringLiteral("ffVideoView"));
    ffVideoView->setFrameShape(QFrame::NoFrame);
    ffVideoView->setFrameShadow(QFrame::Plain);
    ffVideoView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Without this policy the view does not send customContextMenuRequested, and its context menu
    // would not open.
    ffVideoView->setContextMenuPolicy(Qt::CustomContextMenu);
    frameColumn->addWidget(ffVideoView);
    frmBottomToolBar = new QFrame(frmView);
    frmBottomToolBar->setObjectName(QStringLiteral("frmBottomToolBar"));
    auto* bottom = bareRow(frmBottomToolBar);
    // One stretch before the middle group and one after it centre the group and push the two move
    // buttons to the right edge.
    bottom->addStretch();
    btnMerge = toolButton(frmBottomToolBar, "btnMerge");
    btnRename = toolButton(frmBottomToolBar, "btnRename");
    btnRemove = toolButton(frmBottomToolBar, "btnRemove");
    btnRemoveAll = toolButton(frmBottomToolBar, "btnRemoveAll");
    btnBDPlaylistMode = toolButton(frmBottomToolBar, "btnBDPlaylistMode");
    btnBDFileMode = toolButton(frmBottomToolBar, "btnBDFileMode");
    btnProperties = toolButton(frmBottomToolBar, "btnProperties");
    bottom->addStretch();
    btnMoveUp = toolButton(frmBottomToolBar, "btnMoveUp");
    btnMoveDown = toolButton(frmBottomToolBar, "btnMoveDown");
    frameColumn->addWidget(frmBottomToolBar);
    viewColumn->addWidget(frmView);
    stackedContent->addWidget(pageView);
    stackedContent->setCurrentIndex(0);
    column->addWidget(stackedContent, 1);

    frmOutput = new QFrame(this);
    frmOutput->setObjectName(QStringLiteral("frmOutput"));
    auto* grid = new QGridLayout(frmOutput);
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 6, 6);
    label_3 = new QLabel(frmOutput);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_4 = new QLabel(frmOutput);
    label_4->setObjectName(QStringLiteral("label_4"));
    label = new QLabel(frmOutput);
    label->setObjectName(QStringLiteral("label"));
    for (QLabel* l : {label_3, label_4, label})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbAudioTrack = new QComboBox(frmOutput);
    cmbAudioTrack->setObjectName(QStringLiteral("cmbAudioTrack"));
    cmbSubtitle = new QComboBox(frmOutput);
    cmbSubtitle->setObjectName(QStringLiteral("cmbSubtitle"));
    cmbAudioTrack->setMinimumWidth(160);
    cmbSubtitle->setMinimumWidth(160);
    cmbProfile = new PrandelBox(frmOutput);
    cmbProfile->setObjectName(QStringLiteral("cmbProfile"));
    btnProfileSetting = new QToolButton(frmOutput);
    btnProfileSetting->setObjectName(QStringLiteral("btnProfileSetting"));
    btnProfileApplyToAll = new QToolButton(frmOutput);
    btnProfileApplyToAll->setObjectName(QStringLiteral("btnProfileApplyToAll"));
    // The audio box, the subtitle label and the subtitle box share one layout that spans the
    // columns 1 to 3, so the row ends flush with the "Apply to All" button in the row below.
    auto* tracks = new QHBoxLayout;
    tracks->addWidget(cmbAudioTrack, 1);
    tracks->addWidget(label_4);
    tracks->addWidget(cmbSubtitle, 1);
    grid->addWidget(label_3, 0, 0);
    grid->addLayout(tracks, 0, 1, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(cmbProfile, 1, 1);
    grid->addWidget(btnProfileSetting, 1, 2);
    grid->addWidget(btnProfileApplyToAll, 1, 3);
    grid->setColumnStretch(1, 1);
    column->addWidget(frmOutput);

    // The hook is asked once, while the page is being built. One installed later has no effect on
    // this page, which then keeps the default bar without commands.
    frmShortToolBar = ConversionPageHooks::instance().makeToolBar(this);
    frmShortToolBar->setObjectName(QStringLiteral("frmShortToolBar"));
    column->addWidget(frmShortToolBar);
    retranslate();
}

// Needs the widgets of setUpForm. The menu texts are set apart in retranslateMenus, because the
// menus do not exist yet when setUpForm calls this.
void FfVideoForm::retranslate()
{
    const auto set = [](QToolButton* button, const QString& tip, const QString& text) {
        button->setToolTip(tip);
        button->setText(text);
    };
    set(btnLoadDVDRom, tr("Load DVD Rom"), tr("Load DVD Rom"));
    set(btnLoadDVDFolder, tr("Load DVD Folder"), tr("Load DVD Folder"));
    set(btnLoadIfoFiles, tr("Load IFO Files"), tr("Load IFO Files"));
    set(btnAddFiles, tr("Add File(s)"), tr("Add File(s)"));
    set(btnAddFolder, tr("Add Folder"), tr("Add Folder"));
    set(btnLoadBD, tr("Load Blu-ray"), tr("Load Blu-ray"));
    set(btnAddVideo, tr("Add file(s)"), tr("Add File"));
    set(btnLoadDVD, tr("Load disc"), tr("Load Disc"));
    set(btnVideoFormEdit, tr("Edit effect, trim, crop, watermark settings for current item"), tr("Edit"));
    set(btnEffect, tr("Edit effect settings for current item"), tr("Effect"));
    set(btnTrim, tr("Edit trim settings for current item"), tr("Trim"));
    set(btnCrop, tr("Edit crop settings for current item"), tr("Crop"));
    set(btnWatermark, tr("Edit watermark settings for current item"), tr("Watermark"));
    set(btnPreferences, tr("Edit preferences"), tr("Preferences"));
    set(btnViewReport, tr("Report view"), tr("Report view"));
    set(btnViewList, tr("List view"), tr("List view"));
    set(btnViewThumbnail, tr("Thumbnail view"), tr("Thumbnail view"));
    set(btnCUDAFlag, tr("Enable/Disable NVIDIA GPU acceleration"), tr("Enable/Disable NVIDIA GPU acceleration"));
    set(btnATIFlag, tr("Enable/Disable AMD APP acceleration"), tr("Enable/Disable AMD APP acceleration"));
    set(btnMerge, tr("Merge selected items as one output."), tr("Merge"));
    set(btnRename, tr("Rename output file."), tr("Rename"));
    set(btnRemove, tr("Remove selection."), tr("Remove"));
    set(btnRemoveAll, tr("Clear all input items."), tr("Clear All"));
    set(btnBDPlaylistMode, tr("View Blu-ray playlist file(s)."), tr("Toggle"));
    set(btnBDFileMode, tr("View Blu-ray filelist file(s)."), tr("Toggle"));
    set(btnProperties, tr("View current item properties."), tr("Properties"));
    set(btnMoveUp, tr("Move current item up."), tr("^"));
    set(btnMoveDown, tr("Move current item down."), tr("v"));
    label_3->setText(tr("Audio Track:"));
    label_4->setText(tr("Subtitle:"));
    label->setText(tr("Profile:"));
    set(btnProfileSetting, tr("Edit advanced profile settings"), tr("Settings"));
    set(btnProfileApplyToAll, tr("Apply current profile setting to all other item(s)"), tr("Apply to All"));
}

void FfVideoForm::retranslateMenus()
{
    // The menus and their actions are created together in setUpControls, so this one pointer
    // stands for the whole group.
    if (!menuLoadBD)
        return;
    menuLoadBD->setTitle(tr("Load BD Disc"));
    actLoadBDFolder->setText(tr("Load BD Folder"));
    menuLoadDVD->setTitle(tr("Load DVD Disc"));
    actLoadDVDFolder->setText(tr("Load DVD Folder"));
    actLoadIfoFiles->setText(tr("Load IFO Files"));
    actAddFiles->setText(tr("Add File(s)..."));
    actAddFolder->setText(tr("Add Folder..."));
}

void FfVideoForm::setUpControls()
{
    profileSyncEnabled = true;
    isConverting = false;
    dvdRipMode = false;
    ffVideoView->setAlternatingRowColors(true);
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(ffVideoView);
    ffVideoView->setStyle(style);

    // The same feature decides in setModel whether the column for the trimmed length is hidden,
    // and in setDVDRipMode whether the edit button is shown.
    const bool edit = ProductFeatures.enableEditVideo != 0;
    btnProfileSetting->setVisible(edit);
    btnProfileApplyToAll->setVisible(edit);
    for (QToolButton* b : {btnCUDAFlag, btnATIFlag, btnViewList, btnViewReport, btnViewThumbnail})
        b->hide();

    // The buttons follow the shared holder, so a change made through it from another place shows
    // up here as well.
    connect(ConverterOptionHolder::instance(), &ConverterOptionHolder::CUDAAccelerationChanged, this,
            &FfVideoForm::onCUDASettingChanged);
    connect(ConverterOptionHolder::instance(), &ConverterOptionHolder::ATIAccelerationChanged, this,
            &FfVideoForm::onATISettingChanged);

    // This menu and actLoadBDFolder are shared: they appear under btnLoadBD, in CameraRoll2 also
    // in menuLoadDisc, and in the context menu in DVD mode. All three show the same objects, so
    // changing one of them changes it in each place.
    menuLoadBD = new QMenu(this);
    menuLoadBD->setObjectName(QStringLiteral("menuLoadBD"));
    connect(menuLoadBD, &QMenu::aboutToShow, this, &FfVideoForm::onLoadBDMenuAboutToShow);
    actLoadBDFolder = new QAction(this);
    connect(actLoadBDFolder, &QAction::triggered, this, &FfVideoForm::onActLoadBDFolder);
    auto* bdMenu = new QMenu(this);
    bdMenu->addMenu(menuLoadBD);
    bdMenu->addAction(actLoadBDFolder);
    btnLoadBD->setMenu(bdMenu);
    // Splits the button in two: the main part sends clicked, and the arrow beside it opens the
    // menu. That is why the buttons with menus have a clicked connection too.
    btnLoadBD->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnLoadBD, &QToolButton::clicked, this, &FfVideoForm::onBtnLoadBD);

    menuLoadDVD = new QMenu(this);
    connect(menuLoadDVD, &QMenu::aboutToShow, this, &FfVideoForm::onLoadDVDMenuAboutToShow);
    actLoadDVDFolder = new QAction(this);
    connect(actLoadDVDFolder, &QAction::triggered, this, &FfVideoForm::onActLoadDVDFolder);
    actLoadIfoFiles = new QAction(this);
    connect(actLoadIfoFiles, &QAction::triggered, this, &FfVideoForm::onActLoadDVDIfos);
    menuLoadDisc = new QMenu(this);
    // Only this product gets Blu-ray entries in the disc menu, in step with
    // ConversionListSources::loadFirstDisc, which looks for a Blu-ray first in the same product.
    if (ProductType == ProductTypes::CameraRoll2) {
        menuLoadDisc->addMenu(menuLoadBD);
        menuLoadDisc->addAction(actLoadBDFolder);
        menuLoadDisc->addSeparator();
    }
    menuLoadDisc->addMenu(menuLoadDVD);
    menuLoadDisc->addAction(actLoadDVDFolder);
    menuLoadDisc->addAction(actLoadIfoFiles);
    btnLoadDVD->setMenu(menuLoadDisc);
    btnLoadDVD->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnLoadDVD, &QToolButton::clicked, this, &FfVideoForm::onBtnLoadDVDClick);
    btnLoadDVDRom->setMenu(menuLoadDVD);
    btnLoadDVDRom->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnLoadDVDRom, &QToolButton::clicked, this, &FfVideoForm::onBtnLoadDVDClick);
    connect(btnLoadDVDFolder, &QToolButton::clicked, this, &FfVideoForm::onActLoadDVDFolder);
    connect(btnLoadIfoFiles, &QToolButton::clicked, this, &FfVideoForm::onActLoadDVDIfos);

    actAddFiles = new QAction(this);
    connect(actAddFiles, &QAction::triggered, this, &FfVideoForm::onActAddVideo);
    actAddFolder = new QAction(this);
    connect(actAddFolder, &QAction::triggered, this, &FfVideoForm::onActAddFolder);
    menuAddVideo = new QMenu(this);
    menuAddVideo->addAction(actAddFiles);
    menuAddVideo->addAction(actAddFolder);
    btnAddVideo->setMenu(menuAddVideo);
    btnAddVideo->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnAddVideo, &QToolButton::clicked, this, &FfVideoForm::onActAddVideo);
    connect(btnAddFiles, &QToolButton::clicked, this, &FfVideoForm::onActAddVideo);
    connect(btnAddFolder, &QToolButton::clicked, this, &FfVideoForm::onActAddFolder);
    retranslateMenus();

    // The page listens to its own signals. One emit of currentItemChanged therefore tells outside
    // listeners and runs the page's own update together.
    connect(this, &FfVideoForm::currentItemChanged, this, &FfVideoForm::onCurrentItemChanged);
    connect(this, &FfVideoForm::currentItemProfileChanged, this, &FfVideoForm::onCurrentItemProfileChanged);
    // A combo box sends activated only for a choice made by the user. Filling the boxes or setting
    // their index from code does not run these two slots.
    connect(cmbAudioTrack, qOverload<int>(&QComboBox::activated), this, &FfVideoForm::onAudioTrackSelectChanged);
    connect(cmbSubtitle, qOverload<int>(&QComboBox::activated), this, &FfVideoForm::onSubtitleSelectChanged);
    connect(cmbProfile, &PrandelBox::currentItemIndexChanged, this, &FfVideoForm::onProfileItemChanged);
    connect(btnProfileSetting, &QToolButton::clicked, this, &FfVideoForm::onBtnProfileSettingClicked);
    connect(btnProfileApplyToAll, &QToolButton::clicked, this, &FfVideoForm::onBtnProfileApplyToAllClicked);
    connect(this, &FfVideoForm::cmdActPreferences, this, &FfVideoForm::onActionOptionsClicked);
    connect(btnVideoFormEdit, &QToolButton::clicked, this, &FfVideoForm::onActEffect);
    connect(btnEffect, &QToolButton::clicked, this, &FfVideoForm::onActEffect);
    connect(btnTrim, &QToolButton::clicked, this, &FfVideoForm::onActTrim);
    connect(btnCrop, &QToolButton::clicked, this, &FfVideoForm::onActCrop);
    connect(btnWatermark, &QToolButton::clicked, this, &FfVideoForm::onActWatermark);
    connect(btnPreferences, &QToolButton::clicked, this, &FfVideoForm::onActionOptionsClicked);
    // toggled is also sent when code calls setChecked, but only if the state really changes.
    // Together with the test for equal values in setSwitch, the button and the CUDA option settle
    // after one round.
    connect(btnCUDAFlag, &QToolButton::toggled, this, &FfVideoForm::onCUDAFlagChanged);
    connect(btnATIFlag, &QToolButton::toggled, this, &FfVideoForm::onATIFlagChanged);
    connect(btnViewList, &QToolButton::clicked, this, &FfVideoForm::onViewListMode);
    connect(btnViewReport, &QToolButton::clicked, this, &FfVideoForm::onViewReportMode);

    DeviceModel* device = DeviceModel::instance();
    connect(device, &DeviceModel::ConvertShowup, this, &FfVideoForm::onNotifyConvertState);
    // Arrives for a change to any page; prepareViewWhenShow finds out for itself whether this page
    // is the one now shown.
    connect(device, &DeviceModel::deviceItemChanged, this, &FfVideoForm::prepareViewWhenShow);
    connect(device, &DeviceModel::deviceItemBeforeChange, this, &FfVideoForm::processViewWhenHide);
}

// A stored mode counts only if it is 1, 2 or 3 and the product allows switching; otherwise the
// product's default is used. Whatever comes out is then narrowed to 1 or 2: a stored 3 becomes 2,
// and so does a missing default, which reads as 0. The result is written back, so the next start
// finds one of the two.
void FfVideoForm::chooseViewMode()
{
    int mode = ConverterOptionHolder::instance()->videoViewShowMode();
    if ((mode != 1 && mode != 2 && mode != 3) || productNumber("switchVideoShowMode") != 1)
        mode = productNumber("defaultVideoShowMode");
    mode = mode == 1 ? 1 : 2;
    ffVideoView->setViewMode(mode);
    ConverterOptionHolder::instance()->setVideoViewShowMode(mode);
}

void FfVideoForm::onViewListMode()
{
    ffVideoView->setViewMode(FfVideoView::ListMode);
    // The number stored must be the one setViewMode understands, because chooseViewMode passes the
    // stored value straight to the view. The same goes for the 2 in onViewReportMode.
    ConverterOptionHolder::instance()->setVideoViewShowMode(1);
}

void FfVideoForm::onViewReportMode()
{
    ffVideoView->setViewMode(FfVideoView::ReportMode);
    ConverterOptionHolder::instance()->setVideoViewShowMode(2);
}

void FfVideoForm::setModel(FfVideoModel* model)
{
    if (!model)
        return;
    // Cuts the connections from the earlier model to this page, the lambdas included, since they
    // have the page as their context. Without this a model set twice would have its signals
    // handled twice.
    if (videoModel)
        disconnect(videoModel, nullptr, this, nullptr);
    videoModel = model;
    const bool edit = ProductFeatures.enableEditVideo != 0;
    model->setTransferMode(true, true, edit);
    if (!edit)
        ffVideoView->hideTrimmedLengthColumn();
    ffVideoView->setModel(model);
    model->setFfVideoView(ffVideoView);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) { onModeldataChanged(a, b); });
    connect(model, &FfVideoModel::editDataChanged, this, &FfVideoForm::onModelEditDataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FfVideoForm::onModelRowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FfVideoForm::onModelRowsRemoved);
    // The items go with a reset: the page must not show the one it had as current.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { currentItem = nullptr; });
    connect(model, &QAbstractItemModel::modelReset, this, &FfVideoForm::onModelReset);
    connect(model, &FfVideoModel::filesAppended, this, &FfVideoForm::onFilesAppended);
    connect(model, &FfVideoModel::selectPrevious2Play, this, &FfVideoForm::onPlayPreviousItem);
    connect(model, &FfVideoModel::selectNext2Play, this, &FfVideoForm::onPlayNextItem);
    // The profiles are set up only once the model is stored in videoModel and connected.
    initProfiles();
    updateButtons();
}

// In DVD mode with ExpandInputBtn set, the disc, IFO and folder buttons show side by side; without
// it there is the single btnLoadDVD, plus btnLoadBD if the product takes Blu-ray. In file mode
// ExpandInputBtn brings out btnAddFiles and btnAddFolder. btnAddVideo shows in both modes.
void FfVideoForm::setDVDRipMode(bool dvdRip)
{
    dvdRipMode = dvdRip;
    const bool expand = ProductFeatures.ExpandInputBtn != 0;
    const bool bluRay = productNumber("enableBDInput") == 1;
    btnVideoFormEdit->setVisible(ProductFeatures.enableEditVideo != 0);
    for (QToolButton* b : {btnEffect, btnTrim, btnCrop, btnWatermark, btnPreferences, btnBDPlaylistMode, btnBDFileMode})
        b->setVisible(false);
    btnLoadBD->setVisible(dvdRip && !expand && bluRay);
    btnLoadDVD->setVisible(dvdRip && !expand);
    for (QToolButton* b : {btnLoadDVDRom, btnLoadIfoFiles, btnLoadDVDFolder})
        b->setVisible(dvdRip && expand);
    btnAddFiles->setVisible(!dvdRip && expand);
    btnAddFolder->setVisible(!dvdRip && expand);
    btnAddVideo->setVisible(true);
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    // The rule selects by object name, so it works only as long as setUpForm gives the frame this
    // same name. %1 becomes the product's resource folder.
    frmGettingStarted->setStyleSheet(
            (dvdRip ? QStringLiteral("QFrame#frmGettingStarted{border-image: url(%1/getting_start_bg_dvd.png);}")
                    : QStringLiteral("QFrame#frmGettingStarted{border-image: url(%1/getting_start_bg_video.png);}"))
                    .arg(root));
    frmGettingStarted->setConverterMode();
}

void FfVideoForm::focusVideoView() { ffVideoView->setFocus(Qt::OtherFocusReason); }

bool FfVideoForm::hasItems() const { return itemCount() > 0; }

// Counts the first level only. Titles are children of their disc item, so a disc with ten titles
// counts as one. Without a model the count is 0.
int FfVideoForm::itemCount() const { return videoModel ? videoModel->rowCount() : 0; }

// With some items checked and others not, this and canUncheckAll are both true, so both menu
// entries are enabled.
bool FfVideoForm::canCheckAll() const { return videoModel && !videoModel->isAllFirstLevelItemStatus(Qt::Checked); }

bool FfVideoForm::canUncheckAll() const { return videoModel && !videoModel->isAllFirstLevelItemStatus(Qt::Unchecked); }

// Exactly one output is asked for, so a new name has a single file to go to.
bool FfVideoForm::isRenameCanPerformed() const { return currentItem && currentItem->outputCount(0) == 1; }

// The input is also what decides whether an item can be played: onActPlay, a double click and the
// context menu make the same test.
bool FfVideoForm::isPropertyCanPerformed() const { return currentItem && currentItem->input(); }

void FfVideoForm::selectDVDItem() { sources().selectFirstTitle(videoModel ? videoModel->getDVDItem() : nullptr); }

void FfVideoForm::selectBDItem() { sources().selectFirstTitle(videoModel ? videoModel->getBDItem() : nullptr); }

void FfVideoForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        retranslateMenus();
        // Called directly instead of being emitted, so that other listeners of currentItemChanged
        // do not hear of a change of item when only the language changed.
        onCurrentItemChanged(currentItem, true);
    }
}

// Selection, preview and the model ----------------------------------------------------------

void FfVideoForm::emitStartPlayLater() { QTimer::singleShot(1, this, &FfVideoForm::startPlaySelection); }

void FfVideoForm::onModelRowsInserted(const QModelIndex&, int, int)
{
    // rowsInserted is also sent for rows below an item, so the page is chosen by the count of
    // first-level rows and not by the arguments.
    if (hasItems())
        stackedContent->setCurrentIndex(1);
    updateButtons();
}

void FfVideoForm::onModelRowsRemoved(const QModelIndex&, int, int)
{
    // The current item may be among the rows that have just gone, and its pointer must not be used
    // after that. Each removal therefore announces that no item is current; a later selection
    // names one again.
    emit currentItemChanged(nullptr, false);
    if (!hasItems())
        stackedContent->setCurrentIndex(0);
    updateButtons();
}

void FfVideoForm::onModelReset()
{
    // A reset may leave rows or none, so unlike the insert and remove slots this one can switch
    // the stack in either direction.
    stackedContent->setCurrentIndex(hasItems() ? 1 : 0);
    updateButtons();
}

void FfVideoForm::onFilesAppended() { selectLastRow(); }

void FfVideoForm::onModeldataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    updateButtons();
    if (!videoModel || !currentItem)
        return;
    // Both corners have to belong to the current item. A change to another row, or one that spans
    // several rows, ends here after the buttons were refreshed.
    if (videoModel->itemByModelIndex(topLeft) != currentItem
        || videoModel->itemByModelIndex(bottomRight) != currentItem)
        return;
    // Columns can lie in a different order per mode, so the key is turned into a column number
    // first. With the profile in column 4, a change of the columns 0 to 6 goes on and one of 0 to
    // 3 returns.
    const int column = videoModel->keyColumn(FfVideoModelItem::ffvideo_column_profile);
    if (column < topLeft.column() || column > bottomRight.column())
        return;
    emit currentItemProfileChanged(currentItem);
    // Read before the stop signal goes out, as stopping may change it. A state of 0 leaves the
    // preview alone, any other stops it, and only 1 also starts it again, now with the new
    // profile.
    const int state = currentItem->playState();
    if (state != 0) {
        emit stopPlaySelection();
        DeviceModel::instance()->emitUpdateCurrentPlayItem();
        // The start goes through a one-millisecond timer, so it runs from the event loop after
        // this slot and the handling of the stop have returned.
        if (state == 1)
            emitStartPlayLater();
    }
}

// An edit of the current item stops the preview whatever its state, while onModeldataChanged does
// so only for a state other than 0. The restart follows the same rule in both: only a state of 1
// read before the stop leads to one.
void FfVideoForm::onModelEditDataChanged(const QModelIndex& index)
{
    updateButtons();
    if (!videoModel || !currentItem || videoModel->itemByModelIndex(index) != currentItem)
        return;
    const int state = currentItem->playState();
    emit stopPlaySelection();
    DeviceModel::instance()->emitUpdateCurrentPlayItem();
    if (state == 1)
        emitStartPlayLater();
}

void FfVideoForm::onFfVideoViewSelectedItemsChanged(const QModelIndexList& items)
{
    // No row or several rows are looked up as an invalid index, so only a selection of a single
    // row can make that row's item current.
    const QModelIndex index = items.size() == 1 ? items.first() : QModelIndex();
    FfVideoModelItem* item = videoModel ? videoModel->itemByModelIndex(index) : nullptr;
    // Selecting the same item again announces nothing, so listeners may take the signal as a real
    // change of item.
    if (item != currentItem) {
        emit currentItemChanged(item, false);
        updateButtons();
    }
}

// A null item, or a page without a model, clears the play information. Otherwise a new record is
// handed to DeviceModel and the page keeps no pointer to it. It carries the item's plain pointer,
// so it is of use only while the item is in the list.
void FfVideoForm::publishPlayInfo(FfVideoModelItem* item)
{
    if (!item || !videoModel) {
        DeviceModel::instance()->setTrackPlayInfo(nullptr);
        return;
    }
    auto* record = new TrackSelectMsgData;
    record->isVideoItem = true;
    record->videoItem = item;
    const QModelIndex index = videoModel->itemIndex(item, 0);
    record->hasPrevious = videoModel->previousPlayItem(index).isValid() ? 1 : 0;
    record->hasNext = videoModel->nextPlayItem(index).isValid() ? 1 : 0;
    DeviceModel::instance()->setTrackPlayInfo(record);
}

// Sends only the two flags for the neighbours of index and builds no record as publishPlayInfo
// does. The order of the arguments is next first, then previous.
void FfVideoForm::updatePlayNavigation(const QModelIndex& index)
{
    if (!videoModel || !videoModel->itemByModelIndex(index))
        return;
    DeviceModel::instance()->emitUpdatePlayPrevNextStatus(videoModel->nextPlayItem(index).isValid() ? 1 : 0,
                                                          videoModel->previousPlayItem(index).isValid() ? 1 : 0);
}

void FfVideoForm::onFfVideoViewDoubleClicked(const QModelIndex& index)
{
    if (!videoModel || !index.isValid())
        return;
    FfVideoModelItem* item = videoModel->itemByModelIndex(index);
    if (!item)
        return;
    // Selecting the row first makes the clicked item current through the selection signal. The
    // start comes later from the timer and so meets the new item.
    if (item != currentItem)
        ffVideoView->selectItem(index);
    if (item->input())
        emitStartPlayLater();
}

void FfVideoForm::onActPlay()
{
    if (!currentItem || !currentItem->input())
        return;
    // Stopping first lets an item that is already playing begin again. A double click sends no
    // stop of its own.
    emit stopPlaySelection();
    emitStartPlayLater();
}

void FfVideoForm::onPlayPreviousItem()
{
    if (!currentItem || !videoModel)
        return;
    // Only the current row is moved here; the view's selection signal then makes the item current.
    // Before the first item that can be played the index is invalid and the row stays.
    // onPlayNextItem works the same way at the other end.
    const QModelIndex previous = videoModel->previousPlayItem(videoModel->itemIndex(currentItem, 0));
    if (previous.isValid())
        ffVideoView->setCurrentIndex(previous);
}

void FfVideoForm::onPlayNextItem()
{
    if (!currentItem || !videoModel)
        return;
    const QModelIndex next = videoModel->nextPlayItem(videoModel->itemIndex(currentItem, 0));
    if (next.isValid())
        ffVideoView->setCurrentIndex(next);
}

// The entries from Play to Properties are created by the menu and go with it, so their pointers
// are set anew on each rebuild. The load menus and actions belong to the page, survive the
// deletion and are only added again. On the first call contextMenu has to be null, which delete
// accepts.
void FfVideoForm::rebuildContextMenu()
{
    delete contextMenu;
    contextMenu = new QMenu(this);
    if (dvdRipMode) {
        contextMenu->addMenu(menuLoadBD);
        contextMenu->addAction(actLoadBDFolder);
        contextMenu->addSeparator();
        contextMenu->addMenu(menuLoadDVD);
        contextMenu->addAction(actLoadDVDFolder);
        contextMenu->addAction(actLoadIfoFiles);
    } else {
        contextMenu->addAction(actAddFiles);
        contextMenu->addAction(actAddFolder);
    }
    // These texts are translated each time the menu is built, which is why they need no part in
    // retranslateMenus.
    actPlay = contextMenu->addAction(tr("Play"), this, &FfVideoForm::onActPlay);
    actCheckAll = contextMenu->addAction(tr("Check All"), this, &FfVideoForm::onActCheckAll);
    actUncheckAll = contextMenu->addAction(tr("Uncheck All"), this, &FfVideoForm::onActUncheckAll);
    actSelectAll = contextMenu->addAction(tr("Select All"), this, &FfVideoForm::onSelectAll);
    actRemove = contextMenu->addAction(tr("Remove"), this, &FfVideoForm::onActRemove);
    actClearAll = contextMenu->addAction(tr("Clear All"), this, &FfVideoForm::onActRemoveAll);
    actRename = contextMenu->addAction(tr("Rename"), this, &FfVideoForm::onActRename);
    contextMenu->addSeparator();
    actProperties = contextMenu->addAction(tr("Properties"), this, &FfVideoForm::onActProperty);
    connect(contextMenu, &QMenu::aboutToShow, this, &FfVideoForm::onContextMenuAboutToShow);
}

// The position passed in is relative to the widget that sent it, and both the list and the start
// page do so; the cursor's global position fits either. exec sends aboutToShow before the menu
// appears, so onContextMenuAboutToShow sets the entries in time.
void FfVideoForm::onFfVideoViewContextMenu(const QPoint&)
{
    rebuildContextMenu();
    contextMenu->exec(QCursor::pos());
}

void FfVideoForm::onContextMenuAboutToShow()
{
    const bool bluRay = productNumber("enableBDInput") == 1;
    // Both belong to the page and are shared with the button menus, so hiding them here hides them
    // there too. Outside DVD mode they are not in this menu.
    menuLoadBD->menuAction()->setVisible(bluRay);
    actLoadBDFolder->setVisible(bluRay);
    const bool playable = currentItem && currentItem->input();
    actPlay->setEnabled(playable);
    actProperties->setEnabled(playable);
    actCheckAll->setEnabled(canCheckAll());
    actUncheckAll->setEnabled(canUncheckAll());
    actSelectAll->setEnabled(itemCount() != 0);
    actRemove->setEnabled(isRemoveCanPerformed());
    actClearAll->setEnabled(hasItems());
    actRename->setEnabled(isRenameCanPerformed());
}

void FfVideoForm::onActCheckAll()
{
    if (videoModel)
        videoModel->checkAll();
    updateButtons();
}

void FfVideoForm::onActUncheckAll()
{
    if (videoModel)
        videoModel->uncheckAll();
    updateButtons();
}

void FfVideoForm::onSelectAll() { ffVideoView->selectAll(); }

void FfVideoForm::onCUDAFlagChanged(bool on) { ConverterOptionHolder::instance()->setCUDAEnabled(on); }

void FfVideoForm::onATIFlagChanged(bool on)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(ConvertSettingsKeys::atiEnabled), on);
}

// Reads the value back from the holder and ignores the argument; the holder stores before it
// signals, so both agree. A disabled button is left as it is.
void FfVideoForm::onCUDASettingChanged(bool)
{
    if (btnCUDAFlag->isEnabled())
        btnCUDAFlag->setChecked(ConverterOptionHolder::instance()->isCUDAEnabled());
}

void FfVideoForm::onATISettingChanged(bool)
{
    if (btnATIFlag->isEnabled())
        btnATIFlag->setChecked(ConverterOptionHolder::instance()->isATIEnabled());
}

// Brings both buttons in line with the stored options at a moment when no change signal has been
// sent.
void FfVideoForm::onUpdateCudaState()
{
    if (btnCUDAFlag->isEnabled())
        btnCUDAFlag->setChecked(ConverterOptionHolder::instance()->isCUDAEnabled());
    if (btnATIFlag->isEnabled())
        btnATIFlag->setChecked(ConverterOptionHolder::instance()->isATIEnabled());
}

void FfVideoForm::prepareViewWhenShow()
{
    // The page answers to the DVD code only when it is in DVD mode and the product contains that
    // page. In DVD mode without the feature it still goes by VideoConverterPage.
    const int code = dvdRipMode && ProductFeatures.isContainDVDRip ? AbstractDeviceItemData::DvdRipPage
                                                                   : AbstractDeviceItemData::VideoConverterPage;
    if (DeviceModel::instance()->currentItemType() != code || !videoModel)
        return;
    // With a single row selected nothing changes in the selection and no signal would come, so the
    // play information is published directly. With none or several, the first row is selected and
    // the view's signal takes over.
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() == 1)
        publishPlayInfo(videoModel->itemByModelIndex(selected.first()));
    else if (hasItems())
        ffVideoView->selectItem(videoModel->index(0, 0));
}

void FfVideoForm::processViewWhenHide() {}

// Keeps the last state that ConvertShowup reported; until the first report it is false, as set in
// setUpControls.
void FfVideoForm::onNotifyConvertState(bool running) { isConverting = running; }
