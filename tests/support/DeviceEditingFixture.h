#pragma once

// Editing and export tests over simulated devices through the real device controller:
// devices made quickly from generated media, the rows of the tree, what the device folder
// holds in the same form, and recorders for what the controller asks of the tree, the
// status line and its dialogs.

#include "DeviceModelFixture.h"
#include "ReviewShots.h"
#include "SimDeviceFolder.h"

#include "convert/dialogs/AddVideoFileListDlg.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "tracks/ID3SaveProcessDialog.h"
#include "transfer/SingleSelectListDlg.h"
#include "transfer/TransferProgressForm.h"

#include <OvWaitingWidget.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace DeviceEditingFixture {

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

inline constexpr int kPlaylistKind = 16;
inline constexpr int kAlbumKind = 3;

inline DeviceModel* controller() { return DeviceModel::instance(); }

inline QStandardItem* rowOf(AbstractDevice* device)
{
    const QModelIndex index = controller()->indexOfDevice(device);
    return index.isValid() ? controller()->deviceItemModel()->itemFromIndex(index) : nullptr;
}

// The rows of that item type below the device, in tree order.
inline QList<DeviceItem*> rowsOfType(AbstractDevice* device, int type)
{
    QList<DeviceItem*> rows;
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* item) {
        for (int i = 0; item && i < item->rowCount(); ++i) {
            auto* row = dynamic_cast<DeviceItem*>(item->child(i));
            if (row && row->playlist() && row->itemType() == type)
                rows.append(row);
            walk(item->child(i));
        }
    };
    walk(rowOf(device));
    return rows;
}

// What the tree shows of the user lists of a type ("name (count)"), sorted, and what the
// device folder holds, in the same form.
inline QStringList treeTexts(AbstractDevice* device, int type)
{
    QStringList texts;
    // The user's own lists: the photo library the device lists as an album is not one.
    for (DeviceItem* row : rowsOfType(device, type)) {
        if (row->playlist()->canDelete())
            texts << row->text();
    }
    texts.sort();
    return texts;
}

inline QStringList folderTexts(const QString& device, int kind)
{
    QStringList texts;
    const QMap<QString, QList<qint64>> lists = SimDeviceFolder::lists(device, kind);
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        texts << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value().size());
    texts.sort();
    return texts;
}

inline AbstractPlaylist* listNamed(AbstractDevice* device, int type, const QString& name)
{
    for (DeviceItem* row : rowsOfType(device, type)) {
        if (row->playlist()->name() == name)
            return row->playlist();
    }
    return nullptr;
}

// A generated picture or tone for the devices; empty when it could not be made.
inline QTemporaryDir& mediaFolder()
{
    static QTemporaryDir folder;
    return folder;
}

inline QString newPicture(const QString& tag)
{
    const QString path = mediaFolder().filePath(tag + QStringLiteral(".jpg"));
    return SimFixture::picture(path) ? path : QString();
}

inline QString newTone(const QString& tag)
{
    const QString path = mediaFolder().filePath(tag + QStringLiteral(".mp3"));
    return SimFixture::sine(path, 1) ? path : QString();
}

// Makes a device from a preset with generated media (a copy of one made once per preset,
// which is quicker than generating the media again), changes its configuration, adds
// files, plugs it and waits until the controller shows it with its limits.
inline AppleDevice* plugNew(const QString& name, const QString& preset, const QVariantMap& config = {},
                            const QList<QStringList>& additions = {})
{
    using SimFixture::tool;
    const QString model = QStringLiteral("model-") + preset;
    if (!QFileInfo::exists(SimDeviceFolder::folderOf(model))
        && (tool({QStringLiteral("create"), model, QStringLiteral("--preset"), preset}) != 0
            || tool({QStringLiteral("populate"), model, QStringLiteral("--tracks"), QStringLiteral("4")}) != 0))
        return nullptr;
    if (QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-a"), SimDeviceFolder::folderOf(model), SimDeviceFolder::folderOf(name)})
        != 0)
        return nullptr;
    SimDeviceFolder::setConfig(name, QStringLiteral("Identity/Name"), name);
    SimDeviceFolder::setConfig(name, QStringLiteral("Identity/SerialNumber"), QStringLiteral("SIM-") + name);
    for (auto it = config.cbegin(); it != config.cend(); ++it)
        SimDeviceFolder::setConfig(name, it.key(), it.value());
    for (const QStringList& add : additions) {
        if (tool(QStringList{QStringLiteral("add"), name} + add) != 0)
            return nullptr;
    }
    return plugAndWait(name);
}

// Reads the device again through the refresh thread and waits until its node is rebuilt.
inline bool refresh(AppleDevice* device)
{
    QSignalSpy refreshed(controller(), &DeviceModel::deviceRefreshed);
    QSignalSpy ended(controller(), &DeviceModel::endRefreshDevice);
    controller()->onRefreshDevice(device);
    return refreshed.wait(60000) && (ended.count() > 0 || ended.wait(60000));
}

// What the controller asks the tree to do with its rows (the arguments are rows, which a
// signal spy cannot keep).
class RowRequests : public QObject
{
public:
    RowRequests()
    {
        connect(controller(), &DeviceModel::startEditing, this, [this](QStandardItem* row) { editing << row; });
        connect(controller(), &DeviceModel::selectDeviceItem, this, [this](QStandardItem* row) { selected << row; });
        connect(controller(), &DeviceModel::expandDeviceItem, this, [this](QStandardItem* row) { expanded << row; });
    }
    QList<QStandardItem*> editing;
    QList<QStandardItem*> selected;
    QList<QStandardItem*> expanded;
};

// The six numbers of the status line the controller sends.
class StatusNumbers : public QObject
{
public:
    StatusNumbers()
    {
        connect(controller(), &DeviceModel::UpdateStatusInfo, this,
                [this](QList<qint64>& numbers) { sent << numbers; });
    }
    QList<QList<qint64>> sent;
};

// Records the titles of the modal waits the commands run behind, as each is shown (a
// wait may end before any timer could look at it).
class WaitRecorder : public QObject
{
public:
    WaitRecorder() { qApp->installEventFilter(this); }
    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The controller's waits are saving windows; a node's own wait outside the
            // program's start-up is the plain waiting box.
            QWidget* wait = qobject_cast<ID3SaveProcessDialog*>(watched);
            if (!wait)
                wait = qobject_cast<OvWaitingWidget*>(watched);
            if (wait && wait != m_last) {
                m_last = wait;
                titles << wait->windowTitle();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_last;
};

// Picks the named row in the next target dialog and presses OK (or Cancel for an empty name).
class TargetPicker : public QObject
{
public:
    // Ticks the lists named in picks (none: cancels) in whichever target dialog opens.
    explicit TargetPicker(const QStringList& picks)
        : m_picks(picks)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &TargetPicker::poll);
        m_poll.start();
    }
    explicit TargetPicker(const QString& pick)
        : TargetPicker(pick.isEmpty() ? QStringList() : QStringList{pick})
    {
    }
    QStringList offered;
    QString title;
    // The class of the last dialog shown: SingleSelectListDlg or AddVideoFileListDlg.
    QString dialogClass;
    int shown = 0;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        QDialog* dialog = nullptr;
        if (modal) {
            dialog = modal->findChild<SingleSelectListDlg*>();
            if (!dialog)
                dialog = modal->findChild<AddVideoFileListDlg*>();
        }
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        ++shown;
        title = dialog->windowTitle();
        dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        auto* model = dialog->findChild<QTableView*>()
                              ? qobject_cast<QStandardItemModel*>(dialog->findChild<QTableView*>()->model())
                              : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                QStandardItem* item = model->item(row, column);
                if (!item || item->text().isEmpty())
                    continue;
                offered << item->text();
                for (const QString& pick : std::as_const(m_picks)) {
                    if (item->text().startsWith(pick + QStringLiteral(" (")))
                        model->item(row, 0)->setCheckState(Qt::Checked);
                }
            }
        }
        ReviewShots::shoot(modal, QStringLiteral("target-lists-") + dialogClass);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        box->button(m_picks.isEmpty() ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
    }
    QStringList m_picks;
    QTimer m_poll;
    QPointer<QDialog> m_last;
};

// The controller's engine over simulated devices as the application starts it (the
// "Task Process" runner installed, closing itself at the end of a list), a tree pane's
// part (a row the controller selects becomes the current list) and a table over each
// track model whose selection the models take as from the track table.
class EditingSession : public QObject
{
public:
    bool start()
    {
        showMediaLists();
        ProductFeatures.isContainCustomPlaylist = 1;
        ProductFeatures.isContainSmartPlaylist = 1;
        ProductFeatures.isContainPictures = 1;
        ProductFeatures.isContainCameraRoll = 1;
        ProductFeatures.isSupportOperatePlaylist = 1;
        ProductFeatures.isContainSMS = 1;
        if (!startEngine(m_server, m_cache.path()))
            return false;
        TransferProgressForm::installHooks();
        AddVideoFileListDlg::installTargetListsPicker();
        currentPreferences.promptInfo[0] = 1;
        new QAbstractItemModelTester(controller()->deviceItemModel(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, this);
        connect(controller(), &DeviceModel::selectDeviceItem, this, [](QStandardItem* item) {
            if (item)
                controller()->onDeviceItemSelected(item->index());
        });
        m_mediaTable.reset(bindTable(controller()->mediaTrackModel()));
        m_photoTable.reset(bindTable(controller()->photoTrackModel()));
        return true;
    }

    // The list of that type (the first one, or the one named) becomes the current one.
    bool show(AppleDevice* device, int type, const QString& name = QString())
    {
        // The photo model hands its rows in once its thumbnail thread has read them.
        QSignalSpy photosLoaded(controller()->photoTrackModel(), &PhotoTrackModel::loadPhotoFinished);
        bool shown = false;
        if (name.isEmpty()) {
            shown = selectList(device, type);
        } else {
            AbstractPlaylist* list = listNamed(device, type, name);
            if (!list || !list->deviceItem())
                return false;
            controller()->onDeviceItemSelected(list->deviceItem()->index());
            shown = controller()->currentPlaylist() == list;
        }
        if (shown && controller()->currentPlaylist()->trackModel() == controller()->photoTrackModel()
            && photosLoaded.isEmpty())
            shown = photosLoaded.wait(60000);
        return shown;
    }

    // The table's rows with those numbers become the selection.
    void selectRows(const QList<int>& rows)
    {
        const bool photos = controller()->currentPlaylist()
                            && controller()->currentPlaylist()->trackModel() == controller()->photoTrackModel();
        QTableView* view = photos ? m_photoTable.get() : m_mediaTable.get();
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Leaves the rows of the current list checked as given.
    static void checkRows(const QList<int>& rows)
    {
        AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
        for (int row = 0; row < model->rowCount(); ++row)
            model->itemModel()->item(row, 0)->setCheckState(rows.contains(row) ? Qt::Checked : Qt::Unchecked);
    }

    // The My Cache folder the engine was started with.
    QString cacheFolder() const { return m_cache.path(); }

private:
    StubHttpServer m_server;
    QTemporaryDir m_cache;
    std::unique_ptr<QTableView> m_mediaTable;
    std::unique_ptr<QTableView> m_photoTable;
};

} // namespace DeviceEditingFixture
