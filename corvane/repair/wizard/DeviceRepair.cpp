/*
 * Wraps the wizard frame in a dialog that stays open until m_done is set. accept() and reject(),
 * which QDialog also calls for keys such as Escape, do nothing before that. The wizard's signals
 * arrive in accept2 and reject2, and a leaving device in deviceChange; these three set m_done and
 * then close the dialog.
 */
#include "repair/wizard/DeviceRepair.h"

#include "device/controller/DeviceModel.h"
#include "repair/wizard/DeviceRepairFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

DeviceRepair::DeviceRepair(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DeviceRepairClass"));
    resize(704, 545);
    setMinimumSize(650, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new DeviceRepairFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_frame);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frmDeviceRepairBottom"));
    layout->addWidget(bottom);
    retranslate();
    // Done before the dialog is shown, because changing the flags of a visible window hides it.
    setWindowFlags(windowFlags()
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    connect(m_frame, &DeviceRepairFrame::accepted, this, &DeviceRepair::accept2);
    connect(m_frame, &DeviceRepairFrame::rejected, this, &DeviceRepair::reject2);
    connect(DeviceModel::instance(), &DeviceModel::deviceDeleting, this, &DeviceRepair::deviceChange);
}

DeviceRepair::~DeviceRepair() = default;

// The address is widened with its sign: on a 32-bit system 0x90000000 becomes 0xFFFFFFFF90000000.
// The result is compared for equality in deviceChange, so both sides must form it the same way. A
// null device gives 0.
qulonglong DeviceRepair::idOf(IIPod* device) { return qulonglong(qint64(reinterpret_cast<intptr_t>(device))); }

void DeviceRepair::retranslate() { setWindowTitle(QCoreApplication::translate("DeviceRepairClass", "Repair Device")); }

void DeviceRepair::setDevice(IIPod* device, DeviceDBStatus_st* status)
{
    m_deviceId = idOf(device);
    m_frame->setDevice(device, status);
}

void DeviceRepair::startRepair(IIPod* device)
{
    m_deviceId = idOf(device);
    m_frame->startRepair(device);
}

void DeviceRepair::accept()
{
    if (m_done)
        QDialog::accept();
}

void DeviceRepair::reject()
{
    if (m_done)
        QDialog::reject();
}

void DeviceRepair::accept2()
{
    // Must be set first, or accept() below would ignore the call.
    m_done = true;
    accept();
}

void DeviceRepair::reject2()
{
    m_done = true;
    reject();
}

void DeviceRepair::deviceChange(qulonglong id)
{
    // 0 means that no device has been set yet, so even a signal carrying 0 does not close the
    // dialog.
    if (id != m_deviceId || m_deviceId == 0)
        return;
    m_done = true;
    reject();
}

void DeviceRepair::closeEvent(QCloseEvent* event)
{
    // Covers ways of closing that remain without the title bar button, such as a system shortcut.
    if (m_done)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void DeviceRepair::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
