#include "repair/pages/DRRepairResultFrame.h"

#include "repair/pages/DRFormParts.h"

#include "device/controller/DeviceModel.h"
#include "device/utils/SharedUtils.h"
#include "tracks/CapacityDistribution.h"
#include "tracks/DistrubutionGraphForm.h"

#include <OvResourceMgr.h>
#include <transfer/IIPod.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

struct DRRepairResultFrame::Form
{
    QLabel* lblDevicePicture;
    QLabel* lblDeviceName;
    QLabel *lblDeviceTypeTip, *lblDeviceType;
    QLabel *lblDeviceCapacityTip, *lblDeviceCapacity;
    QLabel *lblDeviceVersionTip, *lblDeviceVersion;
    QLabel *lblSNTip, *lblSN;
    QLabel *lblDeviceFormatTip, *lblDeviceFormat;
    QLabel* lblTotalCapTip;
    QLabel* lblTotalCap;
    DistrubutionGraphForm* frmGraph;
    QFrame* frmDistributionLabel;
    struct Entry
    {
        QFrame* frame;
        QLabel* marker;
        QLabel* name;
        QLabel* size;
    };
    Entry audio, video, photos, books, others, freeSpace;
    QToolButton* toolButtonClose;
};

namespace {
using namespace DRFormParts;

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A text the device library writes into a zero-filled buffer of 1,024 wide characters.
QString wideText(IIPod* device, bool (IIPod::*getter)(wchar_t*, int))
{
    wchar_t buffer[1024] = {};
    (device->*getter)(buffer, 1024);
    buffer[1023] = 0;
    return QString::fromWCharArray(buffer);
}
} // namespace

DRRepairResultFrame::DRRepairResultFrame(QWidget* parent)
    : QFrame(parent)
    , m_form(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DRRepairResultFrameClass"));
    resize(669, 457);
    Form& f = *m_form;
    auto* page = layoutOn<QVBoxLayout>(this, "verticalLayout_4");

    auto* info = named<QFrame>(this, "frmDeviceInformation");
    info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* infoLayout = layoutOn<QHBoxLayout>(info, "horizontalLayout_7", {0, 0, 9, 0});
    infoLayout->addItem(hSpacer(40));
    f.lblDevicePicture = named<QLabel>(info, "lblDevicePicture");
    infoLayout->addWidget(f.lblDevicePicture);
    auto* baseInfo = named<QFrame>(info, "frmDeviceBaseInfo");
    auto* baseLayout = layoutOn<QVBoxLayout>(baseInfo, "verticalLayout_2");
    baseLayout->addItem(vSpacer());
    auto* basePage = named<QFrame>(baseInfo, "frmDeviceBaseInfoPage");
    auto* rows = layoutOn<QVBoxLayout>(basePage, "verticalLayout");
    f.lblDeviceName = named<QLabel>(basePage, "lblDeviceName");
    rows->addWidget(f.lblDeviceName);
    const auto pair = [&](const char* layout, const char* tip, const char* value, QLabel** tipOut, QLabel** valueOut) {
        auto* row = new QHBoxLayout;
        row->setObjectName(QLatin1String(layout));
        *tipOut = named<QLabel>(basePage, tip);
        *valueOut = named<QLabel>(basePage, value);
        row->addWidget(*tipOut);
        row->addWidget(*valueOut);
        row->addItem(hSpacer(40));
        rows->addLayout(row);
    };
    pair("horizontalLayout", "lblDeviceTypeTip", "lblDeviceType", &f.lblDeviceTypeTip, &f.lblDeviceType);
    pair("horizontalLayout_6", "lblDeviceCapacityTip", "lblDeviceCapacity", &f.lblDeviceCapacityTip,
         &f.lblDeviceCapacity);
    pair("horizontalLayout_2", "lblDeviceVersionTip", "lblDeviceVersion", &f.lblDeviceVersionTip, &f.lblDeviceVersion);
    pair("horizontalLayout_3", "lblSNTip", "lblSN", &f.lblSNTip, &f.lblSN);
    pair("horizontalLayout_4", "lblDeviceFormatTip", "lblDeviceFormat", &f.lblDeviceFormatTip, &f.lblDeviceFormat);
    baseLayout->addWidget(basePage);
    baseLayout->addItem(vSpacer());
    infoLayout->addWidget(baseInfo);
    infoLayout->addItem(hSpacer(40));
    page->addWidget(info);

    auto* capacity = named<QFrame>(this, "frmCapacity");
    capacity->setMinimumSize(0, 130);
    capacity->setMaximumSize(16777215, 130);
    auto* capacityLayout = layoutOn<QHBoxLayout>(capacity, "horizontalLayout_16");
    auto* left = named<QFrame>(capacity, "frame");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* capInfo = named<QFrame>(left, "frmCapacityInfo");
    auto* grid = new QGridLayout(capInfo);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    f.lblTotalCapTip = named<QLabel>(capInfo, "lblTotalCapTip");
    grid->addWidget(f.lblTotalCapTip, 0, 0);
    auto* graphFrame = named<QFrame>(capInfo, "frmDistributionGraph");
    f.frmGraph = named<DistrubutionGraphForm>(graphFrame, "frmGraph");
    layoutOn<QVBoxLayout>(graphFrame, "verticalLayout_6")->addWidget(f.frmGraph);
    grid->addWidget(graphFrame, 0, 1);
    f.lblTotalCap = named<QLabel>(capInfo, "lblTotalCap");
    grid->addWidget(f.lblTotalCap, 1, 0);
    f.frmDistributionLabel = named<QFrame>(capInfo, "frmDistributionLabel");
    f.frmDistributionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* legendOuter = layoutOn<QHBoxLayout>(f.frmDistributionLabel, "horizontalLayout_15");
    auto* legend = new QHBoxLayout;
    legend->setObjectName(QStringLiteral("horizontalLayout_13"));
    const auto entry = [&](Form::Entry& e, const char* frame, const char* marker, const char* name, const char* size) {
        e.frame = named<QFrame>(f.frmDistributionLabel, frame);
        auto* column = new QVBoxLayout(e.frame);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* row = new QHBoxLayout;
        e.marker = named<QLabel>(e.frame, marker);
        e.name = named<QLabel>(e.frame, name);
        row->addWidget(e.marker);
        row->addWidget(e.name);
        row->addItem(new QSpacerItem(8, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        column->addLayout(row);
        e.size = named<QLabel>(e.frame, size);
        column->addWidget(e.size);
        legend->addWidget(e.frame);
    };
    entry(f.audio, "frmAudioCap", "lblAudioIco", "lblAudioCapTip", "lblAudioCap");
    entry(f.video, "frmVideoCap", "lblVideoIco", "lblVideoCapTip", "lblVideoCap");
    entry(f.photos, "frmPhotoCap", "lblPhotoIco", "lblPhotoCapTip", "lblPhotoCap");
    entry(f.books, "frmePubCap", "lblePubIco", "lblePubCapTip", "lblePubCap");
    entry(f.others, "frmOthersCap", "lblOthersIco", "lblOthersCapTip", "lblOthersCap");
    entry(f.freeSpace, "frmFreeSpaceCap", "lblFreeSpaceIco", "lblFreeSpaceTip", "lblFreeSpaceCap");
    legendOuter->addLayout(legend);
    legendOuter->addItem(hSpacer(40));
    grid->addWidget(f.frmDistributionLabel, 1, 1);
    leftLayout->addWidget(capInfo);
    leftLayout->addItem(new QSpacerItem(20, 61, QSizePolicy::Minimum, QSizePolicy::Expanding));
    capacityLayout->addWidget(left, 1);
    auto* right = named<QFrame>(capacity, "frame_2");
    auto* rightLayout = layoutOn<QHBoxLayout>(right, "horizontalLayout_18");
    f.toolButtonClose = named<QToolButton>(right, "toolButtonClose");
    f.toolButtonClose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    rightLayout->addWidget(f.toolButtonClose);
    capacityLayout->addWidget(right);
    page->addWidget(capacity);

    retranslateForm();
    m_pictureFolder = QStringLiteral("%1/device_ico").arg(OvResourceMgr::instance()->productResourceRoot());
    connect(f.toolButtonClose, &QToolButton::clicked, this, &DRRepairResultFrame::closeClicked);
}

DRRepairResultFrame::~DRRepairResultFrame() { delete m_form; }

void DRRepairResultFrame::retranslateForm()
{
    Form& f = *m_form;
    setWindowTitle(QCoreApplication::translate("DRRepairResultFrameClass", "DRRepairResultFrame"));
    f.lblDeviceTypeTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Type:"));
    f.lblDeviceCapacityTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Capacity:"));
    f.lblDeviceVersionTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Version:"));
    f.lblSNTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Serial Number:"));
    f.lblDeviceFormatTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Format:"));
    f.lblTotalCapTip->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Capacity"));
    f.audio.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Audio"));
    f.video.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Video"));
    f.photos.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Photos"));
    f.books.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Books"));
    f.others.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Other"));
    f.freeSpace.name->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Free"));
    f.toolButtonClose->setText(QCoreApplication::translate("DRRepairResultFrameClass", "Complete"));
}

void DRRepairResultFrame::setDevice(IIPod* device, bool repaired)
{
    m_device = device;
    m_repaired = repaired;
    updateDeviceInfo();
}

void DRRepairResultFrame::closeClicked() { emit closeFromRepairResult(m_repaired); }

void DRRepairResultFrame::updateDeviceInfo()
{
    if (!m_device)
        return;
    Form& f = *m_form;
    f.lblDevicePicture->setStyleSheet(QStringLiteral("border-image: url(%1);")
                                              .arg(m_pictureFolder + QLatin1Char('/') + devicePictureName(m_device)));
    const QString name = wideText(m_device, &IIPod::deviceName);
    const QString elided = f.lblDeviceName->fontMetrics().elidedText(name, Qt::ElideMiddle, f.lblDeviceName->width());
    f.lblDeviceName->setText(elided);
    f.lblDeviceName->setToolTip(elided != name ? name : QString());
    f.lblDeviceType->setText(wideText(m_device, &IIPod::deviceType));
    f.lblDeviceCapacity->setText(formatGigabytes(m_device->totalCapacity()));
    f.lblDeviceVersion->setText(wideText(m_device, &IIPod::osVersion));
    f.lblSN->setText(wideText(m_device, &IIPod::serialNumber));
    const QString format = wideText(m_device, &IIPod::diskFormat);
    f.lblDeviceFormat->setVisible(!format.isEmpty());
    f.lblDeviceFormatTip->setVisible(!format.isEmpty());
    f.lblDeviceFormat->setText(format);
    updateCapacityDistribution();
}

void DRRepairResultFrame::updateCapacityDistribution()
{
    Form& f = *m_form;
    const double total = m_device->totalCapacity();
    const double audio = m_device->usedSpaceAudio();
    const double video = m_device->usedSpaceVideo();
    const double photos = m_device->usedSpacePhotos();
    const double books = m_device->usedSpaceBooks();
    const double free = m_device->freeSpace();
    const double others = total - (audio + video + photos + books + free);
    CapacityDistribution d;
    if (total != 0) {
        d.audio = audio / total;
        d.others = others / total;
        d.video = video / total;
        d.photos = photos / total;
        d.books = books / total;
        d.free = free / total;
    }
    f.frmGraph->setImageFolder(QStringLiteral("%1/device_ico").arg(DeviceModel::instance()->productResourceRoot()));
    f.frmGraph->setDistribution(d);
    f.lblTotalCap->setText(formatGigabytes(total));
    showCategorySize(f.audio.size, f.audio.frame, audio);
    showCategorySize(f.video.size, f.video.frame, video);
    showCategorySize(f.photos.size, f.photos.frame, photos);
    showCategorySize(f.books.size, f.books.frame, books);
    showCategorySize(f.others.size, f.others.frame, others);
    showCategorySize(f.freeSpace.size, f.freeSpace.frame, free);
    f.frmDistributionLabel->update();
}

void DRRepairResultFrame::showCategorySize(QLabel* label, QWidget* entry, double kilobytes)
{
    if (kilobytes > 0) {
        entry->show();
        label->setText(formatGigabytes(kilobytes));
    } else {
        entry->hide();
    }
}

void DRRepairResultFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}
