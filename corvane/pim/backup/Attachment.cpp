#include "pim/backup/Attachment.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/prompts/LoadingDeviceDlg.h"
#include "pim/backup/AttachmentThread.h"

#include <OvDialogContainer.h>
#include <OvWaitingWidget.h>

#include <memory>

Attachment::Attachment(QObject* parent)
    : QObject(parent)
{
}

Attachment::~Attachment() = default;

QWidget* Attachment::dialogParent() const { return qobject_cast<QWidget*>(parent()); }

void Attachment::onBeginWait()
{
    auto* widget = new OvWaitingWidget(dialogParent());
    m_waitingWidget = widget;
    widget->setModal(true);
    widget->exec();
    delete widget;
}

void Attachment::onEndWait()
{
    if (m_waitingWidget) {
        m_waitingWidget->closeDialog();
        m_waitingWidget = nullptr;
    }
}

void Attachment::onBeginLoadContact(const QString& text)
{
    if (m_processingShown)
        return;
    m_processingShown = true;
    OvDialogContainer<LoadingDeviceDlg> dialog(dialogParent(), true);
    m_processingContent = dialog.m_pContent;
    dialog.m_pContent->setWindowTitle(tr("Processing"));
    dialog.m_pContent->setLoadingTip(text);
    dialog.setModal(true);
    dialog.exec();
    m_processingContent = nullptr;
    m_processingShown = false;
}

void Attachment::onEndLoadContact()
{
    if (m_processingContent) {
        m_processingContent->done(0);
        m_processingContent = nullptr;
    }
}

namespace {

// Starts the job, shows the wait until the job's end closes it, then collects the thread.
template <typename ShowWait, typename EndWait>
void runJob(AttachmentThread* thread, Attachment* owner, ShowWait show, EndWait end)
{
    QObject::connect(thread, &QThread::finished, owner, end, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    show();
    thread->wait();
}

} // namespace

void Attachment::loadSmsAndContacts(IIPodPlaylist* playlistObject)
{
    DeviceModel* model = DeviceModel::existingInstance();
    AbstractDevice* current = model ? model->currentDevice() : nullptr;
    auto* device = current && current->itemType() == AbstractDeviceItemData::ConnectedDevice
                           ? qobject_cast<AppleDevice*>(current)
                           : nullptr;
    // The library keeps what it read until the device loads again.
    if (!device || device->markSmsLoaded() > 0)
        return;
    auto thread = std::make_unique<AttachmentThread>();
    thread->setLoadJob(playlistObject);
    runJob(
            thread.get(), this,
            [this] { onBeginLoadContact(tr("Loading SMS and Contacts, this may last several minutes.")); },
            &Attachment::onEndLoadContact);
}

bool Attachment::renamePlaylistInThread(AppleDevice* device, AbstractPlaylist* playlist, const QString& name)
{
    if (!device || !playlist)
        return false;
    std::function<bool()> task = device->renameTask(playlist, name);
    if (!task)
        return false;
    auto thread = std::make_unique<AttachmentThread>();
    thread->setRenameJob(std::move(task));
    DeviceModel* model = DeviceModel::existingInstance();
    if (model) {
        connect(thread.get(), &QThread::finished, model, &DeviceModel::onEndWaitDlg, Qt::QueuedConnection);
        thread->start(QThread::InheritPriority);
        model->showWaitDialog(tr("Processing"));
        thread->wait();
    } else {
        thread->start(QThread::InheritPriority);
        thread->wait();
    }
    return thread->result();
}

QStringList Attachment::runBackup(PimDataSource* messagesSource, PimDataSource* contactsSource,
                                  PimDataSource* callListSource, SmsListData* messagesRoot, const QString& deviceName,
                                  const QString& backupRoot)
{
    if (!messagesSource && !contactsSource && !callListSource)
        return {};
    auto thread = std::make_unique<AttachmentThread>();
    thread->setBackupJob(messagesSource, contactsSource, callListSource, messagesRoot, deviceName, backupRoot);
    runJob(
            thread.get(), this, [this] { onBeginWait(); }, &Attachment::onEndWait);
    return thread->results();
}
