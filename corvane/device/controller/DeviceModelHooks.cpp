#include "device/controller/DeviceModelHooks.h"

#include "device/log/Logging.h"
#include "device/utils/FolderWalk.h"
#include "device/utils/SharedUtils.h"

#include <OvWaitingWidget.h>

#include <QDialog>
#include <QDir>
#include <QSet>
#include <QThread>

namespace {

void setDefaults(DeviceModelHooks& hooks)
{
    hooks.isConfirmationShown = [](DeviceModelHooks::Confirmation) { return false; };
    hooks.confirm = [](DeviceModelHooks::Confirmation, QWidget*, const QString&) { return true; };
    hooks.runWaitDialog = [](QWidget* parent, const QString& title, const std::function<void(QDialog*)>& opened) {
        OvWaitingWidget box(parent);
        box.setWindowTitle(title);
        box.setModal(true);
        if (opened)
            opened(&box);
        box.exec();
    };
    hooks.chooseDevices = [](DeviceModel*, QWidget*, const QString&, const QStringList&,
                             const QList<QPointer<AppleDevice>>&) { return QList<int>(); };
    hooks.pickLists = [](QWidget*, const QString&, const QString&, const QMap<int, QString>&) { return QList<int>(); };
    hooks.confirmConversionList = [](QWidget*, const QString&, QStringList*, QMap<QString, QString>*) { return true; };
    hooks.acceptUnsupportedProfiles = [](QWidget*, const QString&, const QString&, const QString&, const QStringList&) {
        return true;
    };
    hooks.scanImportFiles = [](QWidget*, const QStringList& files, int, AbstractDevice*, QStringList*,
                               QStringList* justTransfer, QStringList*) {
        if (justTransfer)
            justTransfer->append(files);
    };
    hooks.walkImportFolders = [](QWidget*, const QStringList& entries, QStringList* files, QStringList* leftOut) {
        FolderWalk walk;
        for (const QString& entry : entries) {
            if (!walk.add(entry) && leftOut)
                leftOut->append(QDir::toNativeSeparators(entry));
        }
        if (files)
            *files = walk.files();
        if (leftOut) {
            for (const FolderWalk::Skipped& skipped : walk.skipped())
                leftOut->append(QDir::toNativeSeparators(skipped.path));
        }
        return true;
    };
    hooks.notKeptLines = [](const QStringList& given, const QStringList& kept) {
        const QSet<QString> taken(kept.cbegin(), kept.cend());
        QStringList lines;
        for (const QString& file : given) {
            if (!taken.contains(file))
                lines.append(QDir::toNativeSeparators(file));
        }
        return lines;
    };
    hooks.tellNothingImported = [](QWidget*, const QStringList&) {};
    hooks.scanConvertItems = [](QWidget*, const QModelIndexList& items, AbstractDevice*, QModelIndexList* accepted,
                                QStringList*) {
        if (accepted)
            accepted->append(items);
    };
    hooks.runTaskList = [](tasklist_st* head, bool, QWidget*, const QString&) { runTaskListUntilEnded(head); };
    hooks.runImport = [](const TransferWindowSetup&) {
        qCWarning(lcCorvaneDevice) << "import asked for without the transfer window: nothing runs";
    };
    hooks.runCacheConversion = [](const TransferWindowSetup&) {
        qCWarning(lcCorvaneDevice) << "conversion asked for without the transfer window: nothing runs";
    };
}

} // namespace

DeviceModelHooks& DeviceModelHooks::instance()
{
    static DeviceModelHooks hooks = []() {
        DeviceModelHooks made;
        setDefaults(made);
        return made;
    }();
    return hooks;
}

void DeviceModelHooks::runWhile(QThread* thread, QWidget* parent, const QString& title)
{
    if (!thread)
        return;
    instance().runWaitDialog(parent, title, [thread](QDialog* box) {
        // The end arrives queued, inside the box's loop, however quick the thread is.
        QObject::connect(thread, &QThread::finished, box, &QDialog::accept, Qt::QueuedConnection);
        thread->start(QThread::InheritPriority);
    });
    thread->wait();
}

void DeviceModelHooks::restoreDefaults() { setDefaults(instance()); }
