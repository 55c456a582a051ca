// The device tree pane over the real device controller and simulated devices: the
// device cells and their eject button, the tree following the controller's selection
// and devices that come and go, the mode buttons, the context menu by product type
// (also while a device leaves under it) and where dropped files go.

#include "DeviceTreeTestSupport.h"
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"

#include "device/controller/DragImportTask.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/settings/PreferenceParams.h"
#include "pim/PhoneDataCommands.h"
#include "shell/tree/DeviceTreeForm.h"
#include "shell/tree/DeviceTreeWidget.h"
#include "shell/tree/TreeRootNodeCell.h"

#include <OvResourceMgr.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace DeviceTreeTest;

namespace {

// The names also identify the devices: the helpers that plug, unplug and look up a device are
// given them. The first fits its cell, the second is long enough to be cut there.
const QString phoneName = QStringLiteral("Phone");
const QString longName = QStringLiteral("Classic iPod of the family with a really long name");

// One call of the recorded import. The targets are kept as names and not as device pointers, so a
// record stays readable after its device has been unplugged.
struct ImportCall
{
    QStringList files;
    int kind;
    QStringList targets;
    bool toPlaylist;
};

// The deepest widget under the position that takes drops, as the window system picks it.
QWidget* dropTargetWidget(QWidget* pane, const QPoint& position)
{
    // childAt returns the deepest child whether or not it takes drops, so the walk goes upwards
    // until it meets one that does or reaches the pane. Over the bare pane childAt returns null,
    // and the pane itself is used.
    QWidget* widget = pane->childAt(position);
    while (widget && widget != pane && !widget->acceptDrops())
        widget = widget->parentWidget();
    return widget ? widget : pane;
}

} // namespace

// Qt Test runs the slots in the order declared here, all on one pane, one engine and two simulated
// devices. A case may leave another selection behind, but init() renews the devices and the
// feature switches before the next. New cases belong above the last one.
class tst_DeviceTreeForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void deviceCells_data();
    void deviceCells();
    void treeFollowsTheController();
    void removalSelectsTheFirstRow_data();
    void removalSelectsTheFirstRow();
    void ejectButton();
    void modeButtons_data();
    void modeButtons();
    void clickOnTheShownRowLeavesThePage();
    void contextMenuMatrix_data();
    void contextMenuMatrix();
    void rightClickActsOnTheRowClicked();
    void deviceLeavesWhileTheMenuIsOpen();
    void dropRouting_data();
    void dropRouting();
    void dropsGoToTheDragImport();
    void languageChange();
    // Last: it deletes a backup the other cases show.
    void backupEntryDeletesTheBackupClicked();

private:
    QPoint centreOf(QStandardItem* row) const;
    QPoint centreOf(QWidget* widget) const;
    // Drags data over the position and drops it; whether the move was accepted.
    bool dragAndDrop(const QPoint& position, QMimeData* data, bool* dropAccepted = nullptr);
    // Opens the context menu over the row and runs check on it while it is open.
    bool withContextMenu(QStandardItem* row, const std::function<void(QMenu*)>& check);
    // Also renews m_phone or m_classic, so a case must use this and not the helper of the same
    // name.
    bool replug(const QString& folder, const QString& name);
    // Installs an import that only notes what it was asked to do.
    void recordImports();

    StubHttpServer m_server;
    QTemporaryDir m_files;
    // A pointer, because the pane can only be built once the engine runs and has to go before the
    // controller does.
    std::unique_ptr<DeviceTreeForm> m_pane;
    // Both device pointers hold until the next replug or unplug. After that the object they named
    // may be gone, and row pointers taken from its tree with it.
    AppleDevice* m_phone = nullptr;
    AppleDevice* m_classic = nullptr;
    QList<ImportCall> m_imports;
};

// The order matters: the engine starts first, then the pane is built and shown, and only then are
// the devices plugged in. The pane therefore learns of them the way it does at run time, through
// the controller.
void tst_DeviceTreeForm::initTestCase()
{
    showEverything();
    QVERIFY(m_files.isValid());
    QVERIFY(startEngine(m_server, m_files.filePath(QStringLiteral("backup"))));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ReviewShots::applySkin();
    // The pane exists before the devices come, as in the main window.
    m_pane = std::make_unique<DeviceTreeForm>();
    m_pane->resize(287, 640);
    m_pane->show();
    // The clicks, scrolling and row rectangles used by the cases need a window that is really
    // shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));

    // makeDevice only prepares the simulated device; it appears in the controller with plug below.
    // A null from plug fails the set-up, and then no case runs.
    QVERIFY(makeDevice(QStringLiteral("phone"), QStringLiteral("iphone"), phoneName, 2));
    QVERIFY(makeDevice(QStringLiteral("classic"), QStringLiteral("classic"), longName, 2));
    m_phone = plug(QStringLiteral("phone"), phoneName);
    QVERIFY(m_phone);
    m_classic = plug(QStringLiteral("classic"), longName);
    QVERIFY(m_classic);

    // Installed before any case drops a file, so a drop on a device is noted down and starts no
    // import.
    recordImports();
}

// Qt Test calls this before each data row as well as before each plain case. Replugging gives both
// devices new objects, so nothing that a case did to their rows carries over.
void tst_DeviceTreeForm::init()
{
    // Cases such as contextMenuMatrix change ProductType and ProductFeatures and rely on this call
    // to undo it.
    showEverything();
    // The drop cases expect exactly one recorded import, so the count has to start at zero.
    m_imports.clear();
    QVERIFY(replug(QStringLiteral("phone"), phoneName));
    QVERIFY(replug(QStringLiteral("classic"), longName));
}

void tst_DeviceTreeForm::cleanupTestCase()
{
    // The installed import captures this object, so it is taken out before the object goes.
    DeviceTreeForm::setDeviceDropImport({});
    // The pane listens to the controller and therefore has to be destroyed before it.
    m_pane.reset();
    DeviceModel::destroyInstance();
}

void tst_DeviceTreeForm::recordImports()
{
    // Replaces the pane's own handling of device drops until an empty function is set. The lambda
    // accepts every call and only appends to m_imports.
    DeviceTreeForm::setDeviceDropImport(
            [this](const QStringList& files, int kind, const QList<AbstractDevice*>& targets, bool toPlaylist) {
                QStringList names;
                for (AbstractDevice* device : targets)
                    names.append(device->name());
                m_imports.append({files, kind, names, toPlaylist});
            });
}

bool tst_DeviceTreeForm::replug(const QString& folder, const QString& name)
{
    // The qualification is needed: an unqualified call would find this member function and recurse
    // without end.
    AppleDevice* device = DeviceTreeTest::replug(folder, name);
    (name == phoneName ? m_phone : m_classic) = device;
    // A null pointer turns into false here. The member assigned above is then null too, so callers
    // wrap the call in QVERIFY.
    return device;
}

QPoint tst_DeviceTreeForm::centreOf(QStandardItem* row) const
{
    DeviceTreeWidget* view = m_pane->treeView();
    // Scrolling comes first, because visualRect depends on the scroll position and the centre of a
    // row out of view would lie outside the viewport. The row's parents must be expanded, as a
    // hidden row has no rectangle.
    view->scrollTo(row->index());
    return view->viewport()->mapTo(m_pane.get(), view->visualRect(row->index()).center());
}

QPoint tst_DeviceTreeForm::centreOf(QWidget* widget) const
{
    return widget->mapTo(m_pane.get(), widget->rect().center());
}

// Plays the whole sequence a drag produces: enter, move, drop. sendEvent delivers each event
// before it returns, so data may live on the caller's stack. The result speaks of the move;
// dropAccepted, if given, receives what became of the drop.
bool tst_DeviceTreeForm::dragAndDrop(const QPoint& position, QMimeData* data, bool* dropAccepted)
{
    QWidget* target = dropTargetWidget(m_pane.get(), position);
    // Drag events carry positions in the coordinates of the widget that receives them, not in
    // those of the pane.
    const QPoint local = target->mapFrom(m_pane.get(), position);
    QDragEnterEvent enter(local, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(local, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // Accepting is not enough: copy and move are both offered, and the answer must be copy.
    const bool accepted = move.isAccepted() && move.dropAction() == Qt::CopyAction;
    // The window system drops only where the move was accepted; a refused drop is
    // still sent here to show that it is ignored.
    QDropEvent drop(local, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (dropAccepted)
        *dropAccepted = drop.isAccepted();
    return accepted;
}

// Opening the menu blocks inside sendEvent, as the menu runs an event loop of its own. The check
// therefore runs from a timer that fires in that loop. When no menu opens, sendEvent returns
// before the timer can fire and the result is false.
bool tst_DeviceTreeForm::withContextMenu(QStandardItem* row, const std::function<void(QMenu*)>& check)
{
    DeviceTreeWidget* view = m_pane->treeView();
    view->scrollTo(row->index());
    const QPoint position = view->visualRect(row->index()).center();
    bool ran = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QMenu* menu = m_pane->contextMenu();
        // The menu may exist before it is on screen, so the timer keeps polling until it is
        // visible.
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the check runs, because a check may process events itself, as
        // deviceLeavesWhileTheMenuIsOpen does. The timer would otherwise enter the check a second
        // time.
        poll.stop();
        check(menu);
        ran = true;
        // Closing the menu ends its event loop. Without this, sendEvent below would not return.
        menu->close();
    });
    poll.start();
    // The view reads the viewport position to find the row; the global one tells where the menu
    // belongs on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view->viewport(), &event);
    return ran;
}

void tst_DeviceTreeForm::deviceCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::addRow("short name, no tool tip") << phoneName << false;
    QTest::addRow("long name, elided with its tool tip") << longName << true;
}

void tst_DeviceTreeForm::deviceCells()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    // Looked up by name, because the data row gives a name and not one of the two members.
    AppleDevice* device = deviceNamed(name);
    QVERIFY(device);
    const QModelIndex row = DeviceModel::instance()->indexOfDevice(device);
    // The row has no text of its own: the cell shows the name.
    QCOMPARE(row.data(Qt::DisplayRole).toString(), QString());
    // Device rows are drawn by a widget set on their index, so the name has to be read from that
    // widget.
    auto* cell = qobject_cast<TreeRootNodeCell*>(m_pane->treeView()->indexWidget(row));
    QVERIFY(cell);
    QCOMPARE(cell->device(), device->iPod());
    // Computes the expected text the way the cell is meant to: cut on the right to 138 pixels in
    // the default font. "Phone" fits and stays as it is, while the long name loses its end and
    // gets the ellipsis character 0x2026.
    const QString shown = QFontMetrics(QFont()).elidedText(name, Qt::ElideRight, 138);
    QCOMPARE(cell->name(), shown);
    QCOMPARE(cell->name().endsWith(QChar(0x2026)), elided);
    // The tool tip carries the full name only if the cell could not show it.
    QCOMPARE(cell->nameToolTip(), elided ? name : QString());
}

void tst_DeviceTreeForm::treeFollowsTheController()
{
    DeviceModel* model = DeviceModel::instance();
    DeviceTreeWidget* view = m_pane->treeView();
    // A click on a list makes it the controller's selection.
    QStandardItem* music = rowOfType(m_phone, ItemType::Music);
    QVERIFY(music);
    view->scrollTo(music->index());
    // Sent to the viewport, since that is the widget of an item view that receives mouse input.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(music->index()).center());
    QCOMPARE(model->currentItemType(), int(ItemType::Music));
    QCOMPARE(model->currentDevice(), m_phone);
    QCOMPARE(model->currentPlaylist()->itemType(), int(ItemType::Music));

    // The controller's choice becomes the tree's current row, and its page.
    QStandardItem* classic = deviceRow(m_classic);
    // The signal is emitted from outside the controller, as if it had chosen the row. Both tree
    // and controller must have followed by the time the emit returns, for nothing waits here.
    emit model->selectDeviceItem(classic);
    QCOMPARE(view->currentIndex(), classic->index());
    QCOMPARE(model->currentDevice(), m_classic);
    QCOMPARE(model->currentItemType(), int(ItemType::ConnectedDevice));
    // A device row stands for no list, so the Music list chosen above must be cleared and not
    // merely left in place.
    QVERIFY(!model->currentPlaylist());
}

void tst_DeviceTreeForm::removalSelectsTheFirstRow_data()
{
    QTest::addColumn<bool>("currentLeaves");
    QTest::addRow("the shown device leaves: the first row is shown") << true;
    QTest::addRow("another device leaves: the selection stays") << false;
}

void tst_DeviceTreeForm::removalSelectsTheFirstRow()
{
    QFETCH(bool, currentLeaves);
    QVERIFY(replug(QStringLiteral("phone"), phoneName));
    QVERIFY(replug(QStringLiteral("classic"), longName));
    DeviceModel* model = DeviceModel::instance();
    DeviceTreeWidget* view = m_pane->treeView();
    QStandardItem* music = rowOfType(m_classic, ItemType::Music);
    QVERIFY(music);
    // Selecting in the tree must reach the controller first; the check below confirms the starting
    // point for both data rows.
    view->setCurrentIndex(music->index());
    QCOMPARE(model->currentDevice(), m_classic);

    const QString folder = currentLeaves ? QStringLiteral("classic") : QStringLiteral("phone");
    const QString name = currentLeaves ? longName : phoneName;
    // The device that is not unplugged, whose row must still be there at the end.
    AppleDevice* staying = currentLeaves ? m_phone : m_classic;
    QVERIFY(unplug(folder, name));
    if (currentLeaves) {
        // The first row is asked of the tree and not assumed to belong to a particular device.
        QCOMPARE(view->currentIndex(), tree()->index(0, 0));
        QCOMPARE(model->currentDevice(), dynamic_cast<DeviceItem*>(tree()->item(0))->device());
    } else {
        // The row is looked up again, so the check does not lean on the pointer taken before the
        // removal.
        QCOMPARE(view->currentIndex(), rowOfType(m_classic, ItemType::Music)->index());
        QCOMPARE(model->currentDevice(), m_classic);
    }
    // No row and no cell is left of the device that went.
    for (int row = 0; row < tree()->rowCount(); ++row) {
        auto* item = dynamic_cast<DeviceItem*>(tree()->item(row));
        QVERIFY(item);
        QVERIFY(item->device() != nullptr);
        // Rows without such a cell are skipped. Where there is one, the row must belong to an
        // AppleDevice, as the cast result is used without a check.
        if (auto* cell = qobject_cast<TreeRootNodeCell*>(view->indexWidget(item->index())))
            QCOMPARE(cell->device(), qobject_cast<AppleDevice*>(item->device())->iPod());
    }
    QVERIFY(deviceRow(staying));
}

void tst_DeviceTreeForm::ejectButton()
{
    QVERIFY(replug(QStringLiteral("classic"), longName));
    DeviceTreeWidget* view = m_pane->treeView();
    const QModelIndex row = DeviceModel::instance()->indexOfDevice(m_classic);
    // A guarded pointer, because the cell may be deleted with its row while the click is handled.
    // The checks below accept a deleted cell as well as one that has let go of its device.
    QPointer<TreeRootNodeCell> cell = qobject_cast<TreeRootNodeCell*>(view->indexWidget(row));
    QVERIFY(cell);
    // Connected before the click, which must produce exactly one signal.
    QSignalSpy removing(cell.data(), &TreeRootNodeCell::removedevice);
    QTest::mouseClick(cell->findChild<QToolButton*>(QStringLiteral("ejectButton")), Qt::LeftButton);
    QCOMPARE(removing.count(), 1);
    // The device leaves the program's view at once; its cell names no device any more.
    QVERIFY(!deviceNamed(longName));
    QVERIFY(!cell || !cell->device());
    if (cell) {
        // Asking a cell without a device to eject again must do nothing: the count stays at 1.
        cell->removeclick();
        QCOMPARE(removing.count(), 1);
    }
    // Out and in again, it comes back with a cell of its own.
    QVERIFY(replug(QStringLiteral("classic"), longName));
    auto* again = qobject_cast<TreeRootNodeCell*>(view->indexWidget(DeviceModel::instance()->indexOfDevice(m_classic)));
    QVERIFY(again);
    // Compared with the new m_classic, which the replug above has just replaced.
    QCOMPARE(again->device(), m_classic->iPod());
}

void tst_DeviceTreeForm::modeButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("checked");
    // The first three pages have no button of their own, so an empty name means that none may be
    // down.
    QTest::addRow("welcome") << 0 << QString();
    QTest::addRow("overview") << 1 << QString();
    QTest::addRow("device data") << 2 << QString();
    QTest::addRow("DVD rip") << 3 << QStringLiteral("btnDVD");
    QTest::addRow("video converter") << 4 << QStringLiteral("btnVideo");
    QTest::addRow("ringtone maker") << 5 << QStringLiteral("btnRingtone");
    QTest::addRow("My Cache") << 6 << QStringLiteral("btnMyCache");
}

void tst_DeviceTreeForm::modeButtons()
{
    QFETCH(int, page);
    QFETCH(QString, checked);
    m_pane->onChangeButtonState(page);
    // Each button is checked on every page, so one left down from the previous page fails as well.
    // For page 4 btnVideo must be down and the other three up.
    for (const char* name : {"btnMyCache", "btnDVD", "btnVideo", "btnRingtone"}) {
        auto* button = m_pane->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY(button);
        QCOMPARE(button->isChecked(), checked == QLatin1String(name));
    }
}

void tst_DeviceTreeForm::clickOnTheShownRowLeavesThePage()
{
    DeviceModel* model = DeviceModel::instance();
    DeviceTreeWidget* view = m_pane->treeView();
    QStandardItem* music = rowOfType(m_phone, ItemType::Music);
    view->setCurrentIndex(music->index());
    QCOMPARE(model->currentItemType(), int(ItemType::Music));

    auto* cache = m_pane->findChild<QToolButton*>(QStringLiteral("btnMyCache"));
    // Created after the Music row was selected, so the counting starts with the button: 1 for My
    // Cache, 2 for the return to Music, and nothing for repeated clicks.
    QSignalSpy changed(model, &DeviceModel::deviceItemChanged);
    QTest::mouseClick(cache, Qt::LeftButton);
    QCOMPARE(model->currentItemType(), int(ItemType::CachePlaylistType));
    QCOMPARE(changed.count(), 1);
    QVERIFY(cache->isChecked());
    // A second click on the page shown changes nothing, the button stays down.
    QTest::mouseClick(cache, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(cache->isChecked());
    // The tree kept its row; clicking it shows the row again.
    QCOMPARE(view->currentIndex(), music->index());
    view->scrollTo(music->index());
    // The row is already current in the tree, so its selection does not change here. The click
    // itself has to bring the page back.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(music->index()).center());
    QCOMPARE(model->currentItemType(), int(ItemType::Music));
    QCOMPARE(model->currentPlaylist()->itemType(), int(ItemType::Music));
    // Clicking a row that is shown already does nothing more.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(music->index()).center());
    // Still 2: one change for the button, one for the first click on the row.
    QCOMPARE(changed.count(), 2);
}

void tst_DeviceTreeForm::contextMenuMatrix_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("operatesPlaylists");
    QTest::addColumn<bool>("phoneData");
    // Visible entries in menu order: four playlist, four album entries, the backup entry;
    // empty for no menu at all.
    QTest::addColumn<QString>("visible");
    // Each digit is one entry, 1 for visible and 0 for hidden, and a space stands for a separator.
    // "0000 1111 0" of product 7 thus shows the four album entries and nothing else.
    QTest::addRow("product 0") << 0 << true << true << QStringLiteral("0000 0000 1");
    QTest::addRow("product 1") << 1 << true << true << QStringLiteral("1111 1111 1");
    QTest::addRow("product 2") << 2 << true << true << QStringLiteral("0000 0000 1");
    QTest::addRow("product 3") << 3 << true << true << QStringLiteral("1111 1111 1");
    QTest::addRow("product 4") << 4 << true << true << QStringLiteral("1111 1111 0");
    QTest::addRow("product 5") << 5 << true << true << QStringLiteral("1111 1111 1");
    QTest::addRow("product 6") << 6 << true << true << QStringLiteral("1111 1111 1");
    QTest::addRow("product 7") << 7 << true << true << QStringLiteral("0000 1111 0");
    QTest::addRow("product 8") << 8 << true << true << QStringLiteral("0000 0000 1");
    QTest::addRow("product 9") << 9 << true << true << QStringLiteral("1111 1111 1");
    // The last three rows keep product 3 and vary the two features. Either one is enough for the
    // full menu, and only without both does no menu open.
    QTest::addRow("playlist editing alone") << 3 << true << false << QStringLiteral("1111 1111 1");
    QTest::addRow("phone data alone") << 3 << false << true << QStringLiteral("1111 1111 1");
    QTest::addRow("neither: no menu") << 3 << false << false << QString();
}

void tst_DeviceTreeForm::contextMenuMatrix()
{
    QFETCH(int, productType);
    QFETCH(bool, operatesPlaylists);
    QFETCH(bool, phoneData);
    QFETCH(QString, visible);
    QStandardItem* music = rowOfType(m_phone, ItemType::Music);
    // The three globals are read when the menu opens, so they have to be set before
    // withContextMenu.
    ProductType = productType;
    ProductFeatures.isSupportOperatePlaylist = operatesPlaylists;
    ProductFeatures.isContainIPhones = phoneData;
    QString seen;
    QStringList texts;
    // Sum of the separators' positions. With entries at 0 to 3, 5 to 8 and 10, the separators sit
    // at 4 and 9, which gives 13.
    int separatorsAt = 0;
    QString enabled;
    const bool shown = withContextMenu(music, [&](QMenu* menu) {
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->isSeparator()) {
                separatorsAt += i;
                seen += QLatin1Char(' ');
                continue;
            }
            // Hidden entries are recorded too, so a digit keeps its place whatever the product
            // hides.
            seen += actions.at(i)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
            texts << actions.at(i)->text();
            enabled += actions.at(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
    });
    // An empty expectation means that no menu opened. The check then never ran, and seen is empty
    // as well.
    QCOMPARE(shown, !visible.isEmpty());
    QCOMPARE(seen, visible);
    if (!shown)
        return;
    QCOMPARE(separatorsAt, 4 + 9);
    QCOMPARE(texts,
             (QStringList{QStringLiteral("New Playlist"), QStringLiteral("Rename Playlist"),
                          QStringLiteral("Delete Playlist"), QStringLiteral("Delete Playlist and Tracks from device"),
                          QStringLiteral("New Photo Album"), QStringLiteral("Rename Photo Album"),
                          QStringLiteral("Delete Photo Album"),
                          QStringLiteral("Delete Photo Album and Photos from device"),
                          QStringLiteral("Delete Backup item")}));
    // On a media kind of the phone a new playlist can be made where the product edits
    // playlists; the kind itself cannot be renamed or deleted, the phone makes no photo
    // albums and the row is no backup to delete.
    QCOMPARE(enabled, visible.startsWith(QLatin1Char('1')) ? QStringLiteral("100000000") : QStringLiteral("000000000"));
}

void tst_DeviceTreeForm::rightClickActsOnTheRowClicked()
{
    DeviceModel* model = DeviceModel::instance();
    DeviceTreeWidget* view = m_pane->treeView();
    QStandardItem* music = rowOfType(m_phone, ItemType::Music);
    // Starts on a row of the other device, so the right click has to move both the row and the
    // device.
    view->setCurrentIndex(music->index());
    QStandardItem* playlist = rowOfType(m_classic, ItemType::UserPlaylist);
    // Either kind of playlist serves here, as only the position of the row matters.
    if (!playlist)
        playlist = rowOfType(m_classic, ItemType::ReadOnlyPlaylist);
    QVERIFY(playlist);
    // The empty check just lets the menu open and close again; what counts is the selection it
    // leaves behind.
    QVERIFY(withContextMenu(playlist, [](QMenu*) {}));
    // The row under the cursor is the selected and the current one, and the controller's.
    QCOMPARE(view->currentIndex(), playlist->index());
    QVERIFY(view->selectionModel()->isRowSelected(playlist->row(), playlist->index().parent()));
    QCOMPARE(model->currentDevice(), m_classic);
    QCOMPARE(model->currentPlaylist(), dynamic_cast<DeviceItem*>(playlist)->playlist());
}

void tst_DeviceTreeForm::deviceLeavesWhileTheMenuIsOpen()
{
    QVERIFY(replug(QStringLiteral("classic"), longName));
    DeviceModel* model = DeviceModel::instance();
    QStandardItem* music = rowOfType(m_classic, ItemType::Music);
    // The findings are stored and judged after the menu has closed. A QVERIFY inside the lambda
    // would only leave the lambda, and the rest of the test would go on.
    bool left = false;
    bool stillOpen = false;
    QString enabled;
    QVERIFY(withContextMenu(music, [&](QMenu* menu) {
        // The device is unplugged while the menu's own event loop is running. The waits below keep
        // processing events inside the timer's slot, which is how the removal reaches the tree.
        // After this, music points to a row that is gone and must not be used.
        SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("classic")});
        (void)QTest::qWaitFor([&] { return !deviceNamed(longName); }, 30000);
        left = !deviceNamed(longName);
        // The selection moves to the phone's row once the classic has gone.
        (void)QTest::qWaitFor(
                [&] { return model->currentDevice() == dynamic_cast<DeviceItem*>(tree()->item(0))->device(); }, 30000);
        // Read after both waits, so it shows that neither the removal nor the new selection closed
        // the menu.
        stillOpen = menu->isVisible();
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                enabled += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
    }));
    QVERIFY(left);
    QVERIFY(stillOpen);
    // The entries follow the selection that replaced the gone list (the phone's row): a
    // new playlist can be made there, nothing is left to rename or delete.
    QVERIFY(qobject_cast<AppleDevice*>(dynamic_cast<DeviceItem*>(tree()->item(0))->device()));
    // One digit for each of the nine entries, separators left out: only the first, New Playlist,
    // is enabled.
    QCOMPARE(enabled, QStringLiteral("100000000"));
    // The selection moved off the device that went.
    QCOMPARE(m_pane->treeView()->currentIndex(), tree()->index(0, 0));
    QCOMPARE(model->currentDevice(), dynamic_cast<DeviceItem*>(tree()->item(0))->device());
    QVERIFY(replug(QStringLiteral("classic"), longName));
}

namespace {
// Where a drop lands. The values travel through the data table as int, which needs no registration
// as a Qt meta type.
enum DropPlace {
    MusicRow,
    CategoriesHeader,
    ClassicRow,
    BackupRow,
    BackupHeader,
    EmptySpace,
    RingtoneButton,
    // Same place as RingtoneButton; the case disables the button before dropping.
    DisabledRingtoneButton,
    PreviewArea
};
// What is dragged. The first three are local files or folders. NoUrls carries only text, and
// WebAddress carries a URL that is not a local file.
enum Payload {
    TwoFiles,
    AFolder,
    FilesNotTaken,
    NoUrls,
    WebAddress
};
} // namespace

void tst_DeviceTreeForm::dropRouting_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("payload");
    QTest::addColumn<bool>("accepted");
    // "import:<device>", "ringtone" or empty for nothing.
    QTest::addColumn<QString>("route");
    QTest::addRow("files on a list") << int(MusicRow) << int(TwoFiles) << true << "import:" + phoneName;
    // A header stands for no list, but it still leads to the device it belongs to.
    QTest::addRow("files on a header") << int(CategoriesHeader) << int(TwoFiles) << true << "import:" + phoneName;
    QTest::addRow("a folder on a device") << int(ClassicRow) << int(AFolder) << true << "import:" + longName;
    // The pane does not sort files by type: even these are accepted and passed on unchanged.
    QTest::addRow("files the device cannot take")
            << int(MusicRow) << int(FilesNotTaken) << true << "import:" + phoneName;
    QTest::addRow("nothing at all") << int(MusicRow) << int(NoUrls) << false << QString();
    QTest::addRow("a web address") << int(MusicRow) << int(WebAddress) << false << QString();
    // Accepted and still without a route: the drop on the Backup row is taken, but neither an
    // import nor a signal follows. The backup header and empty space behave alike.
    QTest::addRow("files on the Backup row") << int(BackupRow) << int(TwoFiles) << true << QString();
    QTest::addRow("files on a backup header") << int(BackupHeader) << int(TwoFiles) << true << QString();
    QTest::addRow("files on empty space") << int(EmptySpace) << int(TwoFiles) << true << QString();
    QTest::addRow("files on the ringtone button")
            << int(RingtoneButton) << int(TwoFiles) << true << QStringLiteral("ringtone");
    QTest::addRow("nothing on the ringtone button") << int(RingtoneButton) << int(NoUrls) << false << QString();
    // A disabled button refuses the drop altogether, in contrast to the places above that accept
    // it and do nothing.
    QTest::addRow("files on a disabled button") << int(DisabledRingtoneButton) << int(TwoFiles) << false << QString();
    QTest::addRow("files on the preview") << int(PreviewArea) << int(TwoFiles) << false << QString();
}

void tst_DeviceTreeForm::dropRouting()
{
    QFETCH(int, place);
    QFETCH(int, payload);
    QFETCH(bool, accepted);
    QFETCH(QString, route);
    QVERIFY(replug(QStringLiteral("classic"), longName));
    DeviceTreeWidget* view = m_pane->treeView();
    auto* ringtone = m_pane->findChild<QToolButton*>(QStringLiteral("btnRingtone"));
    ringtone->setEnabled(place != DisabledRingtoneButton);
    // Collapsing leaves free room below the last row for the drop on empty space. The other places
    // need their rows expanded, because a row under a collapsed parent has no position.
    if (place == EmptySpace)
        view->collapseAll();
    else
        view->expandAll();

    QPoint position;
    switch (place) {
    case MusicRow: position = centreOf(rowOfType(m_phone, ItemType::Music)); break;
    case CategoriesHeader: position = centreOf(rowOfType(m_phone, ItemType::CategoriesHeader)); break;
    case ClassicRow: position = centreOf(deviceRow(m_classic)); break;
    case BackupRow: position = centreOf(deviceRow(DeviceModel::instance()->backupDevice())); break;
    case BackupHeader: {
        QStandardItem* header = rowOfType(DeviceModel::instance()->backupDevice(), ItemType::SmsHeader);
        QVERIFY(header);
        position = centreOf(header);
        break;
    }
    case EmptySpace:
        position = view->viewport()->mapTo(m_pane.get(), QPoint(20, view->viewport()->height() - 4));
        // Makes sure that the chosen point, 4 pixels above the lower edge, really has no row under
        // it.
        QVERIFY(!view->indexAt(QPoint(20, view->viewport()->height() - 4)).isValid());
        break;
    case RingtoneButton:
    case DisabledRingtoneButton: position = centreOf(ringtone); break;
    case PreviewArea: position = centreOf(m_pane->findChild<QWidget*>(QStringLiteral("PreviewMainFrame"))); break;
    }

    // Only the paths matter, since the case checks which list is handed on and to whom. It creates
    // none of these files.
    const QString a = m_files.filePath(QStringLiteral("a.mp3"));
    const QString b = m_files.filePath(QStringLiteral("b.m4a"));
    const QString folder = m_files.filePath(QStringLiteral("album"));
    const QString text = m_files.filePath(QStringLiteral("notes.txt"));
    const QString sheet = m_files.filePath(QStringLiteral("sheet.xls"));
    QStringList files;
    QMimeData data;
    switch (payload) {
    case TwoFiles: files = {a, b}; break;
    case AFolder: files = {folder}; break;
    case FilesNotTaken: files = {text, sheet}; break;
    case NoUrls: data.setText(QStringLiteral("just text")); break;
    case WebAddress: data.setUrls({QUrl(QStringLiteral("https://example.org/a.mp3"))}); break;
    }
    // The list is still empty for NoUrls and WebAddress, whose data was filled in the switch and
    // must not be overwritten.
    if (!files.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& file : std::as_const(files))
            urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
    }

    // The signals hand their list on by reference: it is read while they are emitted.
    QList<QStringList> toRingtones;
    QList<QStringList> toVideo;
    const QMetaObject::Connection ringtones = connect(m_pane.get(), &DeviceTreeForm::fileDropped2RingtoneView, this,
                                                      [&](QStringList& dropped) { toRingtones << dropped; });
    const QMetaObject::Connection video = connect(m_pane.get(), &DeviceTreeForm::fileDropped2VideoView, this,
                                                  [&](QStringList& dropped) { toVideo << dropped; });
    bool dropAccepted = false;
    // The same expectation holds for the move and, in the next line, for the drop: the pane may
    // not promise one thing and do the other.
    QCOMPARE(dragAndDrop(position, &data, &dropAccepted), accepted);
    QCOMPARE(dropAccepted, accepted);
    // None of the places may lead to the video view, so this is checked for every data row.
    QCOMPARE(toVideo.count(), 0);
    if (route == QLatin1String("ringtone")) {
        QCOMPARE(toRingtones.count(), 1);
        QCOMPARE(toRingtones.first(), files);
        QVERIFY(m_imports.isEmpty());
    } else if (route.startsWith(QLatin1String("import:"))) {
        QCOMPARE(toRingtones.count(), 0);
        QCOMPARE(m_imports.size(), 1);
        QCOMPARE(m_imports.first().files, files);
        // The pane passes this kind with every device drop, whatever the files are.
        QCOMPARE(m_imports.first().kind, -418);
        // mid(7) cuts off "import:", so "import:Phone" leaves "Phone". The list has one entry
        // because a drop concerns a single device.
        QCOMPARE(m_imports.first().targets, QStringList{route.mid(7)});
        QVERIFY(!m_imports.first().toPlaylist);
    } else {
        QCOMPARE(toRingtones.count(), 0);
        QVERIFY(m_imports.isEmpty());
    }
    // The lambdas refer to local lists while the pane lives on, so the connections have to end
    // with the case.
    disconnect(ringtones);
    disconnect(video);
    // The pane is shared, so the button and the expanded rows are put back for the cases that
    // follow.
    ringtone->setEnabled(true);
    view->expandAll();
}

void tst_DeviceTreeForm::dropsGoToTheDragImport()
{
    // Without an import of its own the pane hands a device drop to the controller's drag
    // import, which runs once the drop has returned.
    DeviceTreeForm::setDeviceDropImport({});
    DeviceModel* model = DeviceModel::instance();
    // No task may be pending beforehand; otherwise the one found below could come from somewhere
    // else.
    QVERIFY(!model->findChild<DragImportTask*>());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_files.filePath(QStringLiteral("a.mp3")))});
    bool dropAccepted = false;
    QVERIFY(dragAndDrop(centreOf(rowOfType(m_phone, ItemType::Music)), &data, &dropAccepted));
    QVERIFY(dropAccepted);
    // Scheduled, not yet run; it is taken back here so that no import starts in this test.
    auto* task = model->findChild<DragImportTask*>();
    QVERIFY(task);
    // Nothing between the drop and this line may process events, or the import would start.
    // Deleting the task cancels it.
    delete task;
    // A drop on a row of no device schedules nothing.
    QVERIFY(dragAndDrop(centreOf(deviceRow(model->backupDevice())), &data, &dropAccepted));
    QVERIFY(!model->findChild<DragImportTask*>());
    // Puts the recording import back, since later cases share the pane.
    recordImports();
}

void tst_DeviceTreeForm::languageChange()
{
    auto* cache = m_pane->findChild<QToolButton*>(QStringLiteral("btnMyCache"));
    // Text and tool tip are emptied first, so finding them again proves that the event restored
    // them.
    cache->setText(QString());
    cache->setToolTip(QString());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_pane.get(), &change);
    QCOMPARE(cache->text(), QStringLiteral("My Cache"));
    QCOMPARE(cache->toolTip(), QStringLiteral("My Cache is used to the converted file(s),so that you can transfer \n "
                                              "them to devices in the future.It is helpful when you don't want to \n "
                                              "keep your devices connected to wait for the conversion."));
    QCOMPARE(m_pane->findChild<QToolButton*>(QStringLiteral("btnDVD"))->text(), QStringLiteral("Convert Video/Audio"));
    QCOMPARE(m_pane->findChild<QToolButton*>(QStringLiteral("btnRingtone"))->text(), QStringLiteral("Make Ringtone"));
    auto* cell = m_pane->findChild<TreeRootNodeCell*>();
    QVERIFY(cell);
    auto* eject = cell->findChild<QToolButton*>(QStringLiteral("ejectButton"));
    eject->setToolTip(QString());
    // The tool tip was emptied after the pane had its event, so only this second one, sent to the
    // cell itself, can bring it back.
    QApplication::sendEvent(cell, &change);
    QCOMPARE(eject->toolTip(), QStringLiteral("Eject this device"));
    QCOMPARE(eject->text(), QStringLiteral("."));
}

int main(int argc, char** argv)
{
    // Comes before QApplication is created, so that the application already starts in the isolated
    // environment. This is why the test has a main of its own and does not use QTEST_MAIN.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_DeviceTreeForm test;
    return QTest::qExec(&test, argc, argv);
}

void tst_DeviceTreeForm::backupEntryDeletesTheBackupClicked()
{
    // A product type for which the menu shows the backup entry; it is set before the menu opens.
    ProductType = ProductTypes::Basic;
    m_pane->treeView()->expandAll();
    AbstractDevice* backups = DeviceModel::instance()->backupDevice();
    // Points the preferences at the folder the backup is written to, before the controller is told
    // to update its backup rows.
    currentPreferences.backupDirectory = m_files.filePath(QStringLiteral("backups"));
    PhoneDataCommands data;
    // Makes a real backup of the simulated phone. value(0) yields an empty string when no folder
    // came back, which the next check catches.
    const QString folder = data.backupDevice(m_phone->iPod(), QStringLiteral("phone"),
                                             currentPreferences.backupDirectory, false, true, false, nullptr)
                                   .value(0);
    QVERIFY(!folder.isEmpty());
    DeviceModel::instance()->onUpdateBackupNodes(folder);
    m_pane->treeView()->expandAll();
    QStandardItem* row = nullptr;
    // The new row arrives some time after onUpdateBackupNodes, so the search is repeated for up to
    // 30 seconds. The assignment inside the condition keeps the row that was found.
    QTRY_VERIFY_WITH_TIMEOUT((row = rowOfType(backups, ItemType::BackupContacts)), 30000);
    QVERIFY(QFileInfo(folder).isDir());
    QAction* entry = nullptr;
    bool enabled = false;
    QVERIFY(withContextMenu(row, [&](QMenu* menu) {
        ReviewShots::shoot(menu, QStringLiteral("tree-menu-on-a-backup"));
        // The action is fetched while the menu is open, but triggered after it has closed, so it
        // must outlive the showing of the menu. Its state is noted now, for this row.
        entry = m_pane->menuAction(DeviceTreeForm::DeleteBackupEntry);
        enabled = entry && entry->isVisible() && entry->isEnabled();
    }));
    QVERIFY(enabled);
    MessageBoxAnswerer answers;
    // The answer has to be prepared before the trigger: the question is modal, and trigger()
    // returns only once it has been answered.
    answers.answer(QDialogButtonBox::Yes, [] {
        ReviewShots::shoot(QApplication::activeModalWidget(), QStringLiteral("delete-backup-question"));
    });
    entry->trigger();
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Delete Backup Item")});
    // Yes must remove the folder from disk as well as its row from the tree.
    QVERIFY(!QFileInfo::exists(folder));
    // Goes through the whole Backup tree, taking a row from the front and adding its children at
    // the back. Headers have no playlist and pass; any row that still names the deleted folder
    // fails.
    QList<QStandardItem*> pending = {deviceRow(backups)};
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeFirst();
        auto* left = dynamic_cast<DeviceItem*>(item);
        auto* list = left ? qobject_cast<BackupPlaylist*>(left->playlist()) : nullptr;
        QVERIFY(!list || list->folderPath() != folder);
        for (int r = 0; r < item->rowCount(); ++r)
            pending << item->child(r);
    }
    // The tree shows another row in its place.
    QVERIFY(m_pane->treeView()->currentIndex().isValid());
}

#include "tst_DeviceTreeForm.moc"
