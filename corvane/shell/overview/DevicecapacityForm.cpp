#include "shell/overview/DevicecapacityForm.h"
#include "ui_DevicecapacityForm.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "device/settings/ProductVariants.h"
#include "device/utils/SharedUtils.h"
#include "shell/overview/thread_getDeviceSpace.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/BOptionToolBarForm.h"
#include "tracks/CapacityDistribution.h"
#include "tracks/DistrubutionGraphForm.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace {

constexpr int kNameWidth = 150;
constexpr int kReaderWaitMs = 3000;

} // namespace

DevicecapacityForm::DevicecapacityForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::DevicecapacityForm>())
{
    m_ui->setupUi(this);
    connect(this, &DevicecapacityForm::UpdateDeviceImage, this, &DevicecapacityForm::onUpdateDeviceImage);
    connect(this, &DevicecapacityForm::UpdateIPodInfo, this, &DevicecapacityForm::onUpdateIpodInfo);
    connect(DeviceModel::instance(), &DeviceModel::deviceCapacityChange, this, &DevicecapacityForm::onGetCapacity);

    m_ui->frmWorkZone->updateButtonState();
    m_ui->frmWorkZone_topc->updateButtonState();
    m_ui->frmWorkZone_topc->setPhoneProductMode(1);

    const bool optionBar = exportsToComputer();
    m_ui->frmWorkZone_topc->setVisible(optionBar);
    m_ui->frmWorkZone->setVisible(!optionBar);
}

DevicecapacityForm::~DevicecapacityForm()
{
    if (!m_spaceThread)
        return;
    disconnect(m_spaceThread, nullptr, this, nullptr);
    if (m_spaceThread->isRunning() && !m_spaceThread->wait(kReaderWaitMs)) {
        // A device that does not answer does not hold up the window: the reading keeps
        // its own values and goes when it ends.
        m_spaceThread->setParent(nullptr);
        connect(m_spaceThread, &QThread::finished, m_spaceThread, &QObject::deleteLater);
        return;
    }
    delete m_spaceThread;
}

BLongToolBarForm* DevicecapacityForm::longToolBar() const { return m_ui->frmWorkZone; }
BOptionToolBarForm* DevicecapacityForm::optionToolBar() const { return m_ui->frmWorkZone_topc; }
DistrubutionGraphForm* DevicecapacityForm::graph() const { return m_ui->frmGraph; }
bool DevicecapacityForm::isReading() const { return m_spaceThread && m_spaceThread->isRunning(); }

bool DevicecapacityForm::setDevice(AbstractDevice* device)
{
    if (!device)
        return false;
    auto* apple = qobject_cast<AppleDevice*>(device);
    m_iPod = apple ? apple->iPod() : nullptr;
    if (!m_iPod)
        return false;
    m_device = device;
    emit UpdateIPodInfo();
    m_ui->frmWorkZone->updateButtonState();
    return true;
}

void DevicecapacityForm::refreshToolBar() { m_ui->frmWorkZone->updateButtonState(); }

void DevicecapacityForm::onUpdateIpodInfo()
{
    auto* device = qobject_cast<AppleDevice*>(m_device.data());
    if (!m_iPod || !device)
        return;
    emit UpdateDeviceImage();

    m_deviceName = device->deviceInfo(4);
    // Measured with the default font, whatever font the skin gives the label.
    const QString shown = QFontMetrics(QFont()).elidedText(m_deviceName, Qt::ElideMiddle, kNameWidth);
    m_ui->lblDeviceName->setText(shown);
    m_ui->lblDeviceName->setToolTip(shown != m_deviceName ? m_deviceName : QString());

    const auto orUnknown = [this](const QString& text) { return text.isEmpty() ? tr("Unknown") : text; };
    m_ui->lblDeviceType->setText(orUnknown(device->deviceInfo(5)));
    // The total comes with the capacity reading, off this thread; until then it is blank.
    m_ui->lblDeviceCapacity->clear();
    m_ui->lblDeviceVersion->setText(orUnknown(device->deviceInfo(6)));
    m_ui->lblSN->setText(orUnknown(device->deviceInfo(7)));

    const QString format = device->deviceInfo(8);
    m_ui->lblDeviceFormatTip->setVisible(!format.isEmpty());
    m_ui->lblDeviceFormat->setVisible(!format.isEmpty());
    m_ui->lblDeviceFormat->setText(orUnknown(format));

    onGetCapacity();
}

void DevicecapacityForm::onUpdateDeviceImage()
{
    if (!m_iPod)
        return;
    const QString picture = QStringLiteral("%1/%2").arg(m_pictureFolder, devicePictureName(m_iPod));
    // Quoted: the picture names hold blanks.
    m_ui->lblDevicePicture->setStyleSheet(QStringLiteral("border-image: url(\"%1\");").arg(picture));
}

void DevicecapacityForm::onGetCapacity()
{
    if (m_spaceThread && m_spaceThread->isRunning()) {
        m_readingPending = true;
        return;
    }
    m_readingPending = false;
    delete m_spaceThread;
    m_spaceThread = new thread_getDeviceSpace(m_device, this);
    // Queued: the thread ends on its own thread, the page takes the values on this one.
    connect(m_spaceThread, &QThread::finished, this, &DevicecapacityForm::onUpdateCapacityDistrubution,
            Qt::QueuedConnection);
    m_spaceThread->start(QThread::InheritPriority);
}

void DevicecapacityForm::onUpdateCapacityDistrubution()
{
    const thread_getDeviceSpace* reading = m_spaceThread;
    if (!reading || reading->isRunning())
        return;
    const bool wanted = m_iPod && DeviceModel::instance()->currentItemType() == AbstractDeviceItemData::ConnectedDevice;
    if (!wanted) {
        // The user moved on; showing the device again reads it again.
        m_readingPending = false;
        return;
    }
    // A reading of another device than the one shown now (the user switched devices
    // while it ran) is not shown; the reading asked for meanwhile follows.
    if (reading->device() == m_device) {
        if (reading->hasDevice()) {
            m_spaceValues = reading->values();
            m_valuesDevice = m_device;
        } else if (m_valuesDevice != m_device) {
            // The device left before it was read: it has no figures of its own to show.
            m_spaceValues = DeviceSpaceValues();
            m_valuesDevice = m_device;
        }
        showCapacity();
    }
    if (m_readingPending)
        onGetCapacity();
}

void DevicecapacityForm::showCapacity()
{
    DeviceSpaceValues& v = m_spaceValues;
    const double total = v.total;
    m_ui->lblDeviceCapacity->setText(total > 0 ? formatGigabytes(total) : tr("Unknown"));
    if (ProductType == ProductTypes::Ringtones)
        return;

    m_ui->frmGraph->setImageFolder(QStringLiteral("%1/device_ico").arg(DeviceModel::instance()->productResourceRoot()));
    v.others = total - (v.audio + v.video + v.photos + v.books + v.free);
    CapacityDistribution shares;
    shares.audio = v.audio / total;
    shares.others = v.others / total;
    shares.video = v.video / total;
    shares.photos = v.photos / total;
    shares.books = v.books / total;
    shares.free = v.free / total;
    m_ui->frmGraph->setDistribution(shares);

    if (total > 0)
        m_ui->lblTotalCap->setText(formatGigabytes(total));
    const struct
    {
        double value;
        QFrame* frame;
        QLabel* label;
    } categories[] = {
            {v.audio, m_ui->frmAudioCap, m_ui->lblAudioCap},    {v.video, m_ui->frmVideoCap, m_ui->lblVideoCap},
            {v.photos, m_ui->frmPhotoCap, m_ui->lblPhotoCap},   {v.books, m_ui->frmePubCap, m_ui->lblePubCap},
            {v.others, m_ui->frmOthersCap, m_ui->lblOthersCap}, {v.free, m_ui->frmFreeSpaceCap, m_ui->lblFreeSpaceCap}};
    for (const auto& category : categories) {
        // Not a number is not above 0 either.
        const bool shown = category.value > 0;
        category.frame->setVisible(shown);
        if (shown)
            category.label->setText(formatGigabytes(category.value));
    }
    m_ui->frmDistributionLabel->update();
}

void DevicecapacityForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
