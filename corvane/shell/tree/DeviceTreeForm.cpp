/*
 * Links the device tree, the mode buttons and the preview to the DeviceModel singleton: view
 * signals become controller calls, and controller signals become view changes. A new current row
 * reaches the controller through onDeviceItemChanged(), and slots that select a row move the
 * current index so that they take the same path. One static table feeds the context menu when it
 * is built, shown and retranslated. Drag events from the tree and the button frame are filtered,
 * moved into pane coordinates and given to the pane's own drag handlers, which find the target
 * through dropTargetAt().
 */
#include "shell/tree/DeviceTreeForm.h"
#include "device/codes/ItemTypeTests.h"
#include "ui_DeviceTreeForm.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DragImportTask.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/TrackDisplayCustomStyle.h"
#include "device/utils/WideText.h"
#include "pim/contacts/ContactDeviceCommands.h"
#include "shell/preview/MediaPreviewPane.h"
#include "shell/tree/DeviceTreeWidget.h"
#include "shell/tree/TreeRootNodeCell.h"

#include <transfer/IIPod.h>

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QStandardItem>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

void scheduleDragImport(const QStringList& files, int kind, const QList<AbstractDevice*>& targets, bool toPlaylist)
{
    DragImportTask::schedule(DeviceModel::instance(), files, kind, targets, toPlaylist);
}

// Returned by reference so that setDeviceDropImport() can replace the function that dropEvent()
// calls. The local static starts as scheduleDragImport on first use and is shared by the whole
// program, not kept per pane.
DeviceTreeForm::DeviceDropImport& deviceDropImport()
{
    static DeviceTreeForm::DeviceDropImport import = scheduleDragImport;
    return import;
}

// The width the name of a connected device takes in its row.
constexpr int deviceNameWidth = 138;

// One entry of the context menu: its text, when it is shown for the product, when the
// controller allows it, and the command it runs. A command whose operation the program
// does not have yet has no slot, and its entry stays disabled.
struct ContextMenuEntry
{
    const char* text;
    bool (*visible)(int productType);
    bool (DeviceModel::*enabled)() const;
    void (*command)();
};

// The commands run on the one object that owns them.
template <void (DeviceModel::*slot)()>
void onModel()
{
    (DeviceModel::instance()->*slot)();
}

template <void (ContactDeviceCommands::*slot)()>
void onContacts()
{
    (ContactDeviceCommands::instance()->*slot)();
}

// Differs from albumEntriesShown() in one type: NoITunesExport hides the playlist entries but
// keeps the album entries.
bool playlistEntriesShown(int type)
{
    return !isOneOf(type, {ProductTypes::Basic, ProductTypes::PhoneData, ProductTypes::NoITunesExport,
                           ProductTypes::PhoneDataContactsFirst});
}

bool albumEntriesShown(int type)
{
    return !isOneOf(type, {ProductTypes::Basic, ProductTypes::PhoneData, ProductTypes::PhoneDataContactsFirst});
}

bool backupEntryShown(int type) { return !isOneOf(type, {ProductTypes::LostFiles, ProductTypes::NoITunesExport}); }

// The position in this table is the MenuEntry value, so the rows must stay in the order of that
// enum; a swapped pair would put the wrong text, test and command on an action. The texts are only
// marked for translation here and go through tr() when the menu is built or the language changes.
// Renaming and deleting albums runs the same controller slots as for playlists; only the tests
// that enable the entries differ.
const ContextMenuEntry contextMenuEntries[DeviceTreeForm::MenuEntryCount] = {
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "New Playlist"), playlistEntriesShown, &DeviceModel::canCreatePlaylist,
         &onModel<&DeviceModel::onCreatePlaylist>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Rename Playlist"), playlistEntriesShown, &DeviceModel::canRenamePlaylist,
         &onModel<&DeviceModel::onPlaylistRename>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Delete Playlist"), playlistEntriesShown, &DeviceModel::canDeletePlaylist,
         &onModel<&DeviceModel::onDeletePlaylist>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Delete Playlist and Tracks from device"), playlistEntriesShown,
         &DeviceModel::canDeletePlaylist, &onModel<&DeviceModel::onDeletePlaylistAndTracks>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "New Photo Album"), albumEntriesShown, &DeviceModel::canCreateAlbum,
         &onModel<&DeviceModel::onCreateAlbum>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Rename Photo Album"), albumEntriesShown, &DeviceModel::canRenameAlbum,
         &onModel<&DeviceModel::onPlaylistRename>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Delete Photo Album"), albumEntriesShown, &DeviceModel::canDeleteAlbum,
         &onModel<&DeviceModel::onDeletePlaylist>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Delete Photo Album and Photos from device"), albumEntriesShown,
         &DeviceModel::canDeleteAlbum, &onModel<&DeviceModel::onDeletePlaylistAndTracks>},
        {QT_TRANSLATE_NOOP("DeviceTreeForm", "Delete Backup item"), backupEntryShown, &DeviceModel::canDeleteBackupItem,
         &onContacts<&ContactDeviceCommands::onDeleteBackupPlaylist>},
};

} // namespace

// The setting applies to every pane from the next drop on. An empty function is replaced at once,
// so dropEvent() can call the stored one without testing it.
void DeviceTreeForm::setDeviceDropImport(DeviceDropImport import)
{
    deviceDropImport() = import ? std::move(import) : DeviceDropImport(scheduleDragImport);
}

DeviceTreeForm::DeviceTreeForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::DeviceTreeForm>())
{
    // The widgets exist only after setupUi(), so it comes before everything that goes through
    // m_ui.
    m_ui->setupUi(this);
    retranslate();
    m_ui->btnDeviceHeader->setFocusPolicy(Qt::NoFocus);

    DeviceTreeWidget* tree = m_ui->treeView;
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(tree);
    tree->setStyle(style);
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree->setHeaderHidden(true);
    tree->setAttribute(Qt::WA_MouseTracking);
    // The view emits entered() for plain mouse movement only while tracking is on, and both the
    // tooltip and the removal of stale backup rows hang on that signal.
    tree->setMouseTracking(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Setting the model gives the view a new selection model. connectSignals() connects to that
    // object, so it has to run after this line; a model set later would leave the currentChanged
    // connection on the old one.
    tree->setModel(DeviceModel::instance()->deviceItemModel());

    m_ui->btnDVD->show();
    m_ui->btnVideo->hide();
    m_ui->btnRingtone->setVisible(ProductFeatures.isContainRintoneMaker);
    m_ui->btnMyCache->setVisible(ProductFeatures.isContainMycache);

    // The tree view and the frame around the buttons take drops for the pane, which
    // routes them by where they land.
    tree->viewport()->setAcceptDrops(true);
    // Qt delivers the drag events of an item view to its viewport, so the filter sits there and
    // not on the tree itself.
    tree->viewport()->installEventFilter(this);
    m_ui->DeviceTreeViewFrame->installEventFilter(this);

    connectSignals();
}

DeviceTreeForm::~DeviceTreeForm() = default;

DeviceTreeWidget* DeviceTreeForm::treeView() const { return m_ui->treeView; }

MediaPreviewPane* DeviceTreeForm::previewPane() const { return m_ui->previewPane; }

// Null for a value outside the table, before the first menu is built, and after a menu has been
// destroyed without a new one.
QAction* DeviceTreeForm::menuAction(MenuEntry entry) const
{
    return entry >= 0 && entry < MenuEntryCount ? m_menuActions[entry] : nullptr;
}

void DeviceTreeForm::connectSignals()
{
    DeviceModel* model = DeviceModel::instance();
    DeviceItemModel* items = model->deviceItemModel();
    DeviceTreeWidget* tree = m_ui->treeView;

    connect(m_ui->btnMyCache, &QToolButton::clicked, this, &DeviceTreeForm::onBtnMyCacheClicked);
    connect(m_ui->btnDVD, &QToolButton::clicked, this, &DeviceTreeForm::onBtnDVDClicked);
    connect(m_ui->btnRingtone, &QToolButton::clicked, this, &DeviceTreeForm::onBtnRingtoneClicked);
    connect(m_ui->btnVideo, &QToolButton::clicked, this, &DeviceTreeForm::onBtnVideoClicked);
    connect(tree, &QAbstractItemView::entered, this, &DeviceTreeForm::showToolTip);
    // A backup row whose folder has gone is dropped when the mouse passes over it.
    connect(tree, &QAbstractItemView::entered, model, &DeviceModel::onDeleteInvalidDevItem);
    // DeviceTreeWidget selects the row under the cursor before it passes the event on, so the
    // controller's selection has already followed when this slot builds the menu.
    connect(tree, &QWidget::customContextMenuRequested, this, &DeviceTreeForm::onTreeViewContextMenu);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &DeviceTreeForm::onDeviceItemChanged);
    // A click on the row that is already current changes no index and emits no currentChanged;
    // this connection is what lets such a click lead back from a mode page to the row.
    connect(tree, &QAbstractItemView::clicked, this, &DeviceTreeForm::onDeviceItemClicked);

    connect(model, &DeviceModel::deviceAdded, this, &DeviceTreeForm::onDeviceAdded);
    connect(model, &DeviceModel::startEditing, this, &DeviceTreeForm::onStartEditing);
    connect(model, &DeviceModel::selectDeviceItem, this, &DeviceTreeForm::onSelectDeviceItem);
    connect(model, &DeviceModel::expandDeviceItem, this, &DeviceTreeForm::onExpandDeviceItem);
    // A device that leaves while the context menu is open leaves its entries as the
    // controller's selection now allows them, also once the selection has moved to the
    // row that replaced the gone one.
    const auto refreshOpenMenu = [this] {
        if (m_contextMenu && m_contextMenu->isVisible())
            onContextMenuAboutToShow();
    };
    connect(model, &DeviceModel::deviceDeleting, this, refreshOpenMenu);
    connect(model, &DeviceModel::deviceItemChanged, this, refreshOpenMenu);
    connect(items, &DeviceItemModel::loadBackupFilesFinished, this, &DeviceTreeForm::onLoadBackupFilesFinished);
    connect(items, &DeviceItemModel::updateDeviceItemVisible, this, &DeviceTreeForm::onUpdateNodeDisplay);
    // A device that leaves takes its cell's device along before its row goes, so that an
    // eject click can never name a device that has gone.
    connect(model, &DeviceModel::deviceLeaving, this, [this](IIPod* device) {
        // The cells were handed to the tree's viewport by setIndexWidget(), but they are still
        // descendants of the pane, so the recursive search finds them.
        for (TreeRootNodeCell* cell : findChildren<TreeRootNodeCell*>()) {
            if (cell->device() == device)
                cell->setDevice(nullptr);
        }
    });
}

// Also runs from the constructor, when no menu exists yet and the action pointers are still null.
// An existing menu gets its texts from the table again, because retranslateUi() knows nothing of
// actions made by hand.
void DeviceTreeForm::retranslate()
{
    m_ui->retranslateUi(this);
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
        if (m_menuActions[entry])
            m_menuActions[entry]->setText(tr(contextMenuEntries[entry].text));
    }
}

void DeviceTreeForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The preview under the tree follows the change by itself.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The preview is emptied before the controller switches, so it does not go on playing an item of
// the row being left.
void DeviceTreeForm::onDeviceItemChanged(const QModelIndex& current, const QModelIndex&)
{
    m_ui->previewPane->stopPreviewAndClear();
    DeviceModel::instance()->onDeviceItemSelected(current);
}

// Acts only when the controller shows one of the five listed types and the click hit the current
// row. For a click on another row the press has already moved the current index, and
// onDeviceItemChanged() has told the controller.
void DeviceTreeForm::onDeviceItemClicked(const QModelIndex& index)
{
    DeviceModel* model = DeviceModel::instance();
    const int shown = model->currentItemType();
    if (!isOneOf(shown, {ItemType::CacheSource, ItemType::CachePlaylistType, ItemType::DvdRipPage,
                         ItemType::VideoConverterPage, ItemType::RingtoneMakerPage})
        || index != m_ui->treeView->currentIndex())
        return;
    // The highlighted row shown again in place of the page a mode button opened.
    m_ui->previewPane->stopPreviewAndClear();
    model->onDeviceItemSelected(index);
}

// The checked state is read back from the controller after the call instead of being assumed. If
// open() did not lead to the page, the button ends unchecked even though the click may have
// toggled it.
void DeviceTreeForm::openModePage(QToolButton* button, int pageType, void (DeviceModel::*open)())
{
    DeviceModel* model = DeviceModel::instance();
    if (model->currentItemType() != pageType) {
        m_ui->previewPane->stopPreviewAndClear();
        (model->*open)();
    }
    // A click on the button of the page shown leaves the page, and the button, as they are.
    button->setChecked(model->currentItemType() == pageType);
}

void DeviceTreeForm::onBtnMyCacheClicked()
{
    openModePage(m_ui->btnMyCache, ItemType::CachePlaylistType, &DeviceModel::onCacheListSelected);
}

void DeviceTreeForm::onBtnDVDClicked()
{
    openModePage(m_ui->btnDVD, ItemType::DvdRipPage, &DeviceModel::onDVDRipSelected);
}

void DeviceTreeForm::onBtnRingtoneClicked()
{
    openModePage(m_ui->btnRingtone, ItemType::RingtoneMakerPage, &DeviceModel::onRingtoneMakerSelected);
}

void DeviceTreeForm::onBtnVideoClicked()
{
    openModePage(m_ui->btnVideo, ItemType::VideoConverterPage, &DeviceModel::onVideoConverterSelected);
}

// Sets all four buttons from one code, so at most one ends checked: page 3 checks btnDVD and
// clears the other three, and page 0 clears them all. setChecked() emits no clicked signal, so no
// page is opened from here.
void DeviceTreeForm::onChangeButtonState(int page)
{
    // The main window's display codes of the cache, DVD, video and ringtone pages.
    m_ui->btnMyCache->setChecked(page == 6);
    m_ui->btnDVD->setChecked(page == 3);
    m_ui->btnVideo->setChecked(page == 4);
    m_ui->btnRingtone->setChecked(page == 5);
}

// The last return covers an integer cast to ModeButton that names no button;
// setModeButtonEnabled() then does nothing.
QToolButton* DeviceTreeForm::buttonOf(ModeButton button) const
{
    switch (button) {
    case MyCacheButton: return m_ui->btnMyCache;
    case DvdButton: return m_ui->btnDVD;
    case VideoButton: return m_ui->btnVideo;
    case RingtoneButton: return m_ui->btnRingtone;
    }
    return nullptr;
}

void DeviceTreeForm::setModeButtonEnabled(ModeButton button, bool enabled)
{
    if (QToolButton* b = buttonOf(button))
        b->setEnabled(enabled);
}

// Gives a connected AppleDevice a cell with its name and eject button; a device of another kind
// keeps its plain row. In both cases the row becomes current and its subtree is opened.
void DeviceTreeForm::onDeviceAdded(AbstractDevice* device)
{
    if (!device)
        return;
    DeviceModel* model = DeviceModel::instance();
    // The announcement arrives after the fact: a device that has left meanwhile has no row,
    // and its pointer is only compared, never followed.
    const QModelIndex row = model->indexOfDevice(device);
    if (!row.isValid())
        return;
    DeviceTreeWidget* tree = m_ui->treeView;
    // The cast reads the object, so it may come only after the row lookup has shown that the
    // controller still has this device.
    if (auto* apple = qobject_cast<AppleDevice*>(device); apple && device->itemType() == ItemType::ConnectedDevice) {
        IIPod* iPod = apple->iPod();
        const QString name = iPod ? readWideText<500>(
                                     [iPod](wchar_t* buffer, int length) { return iPod->deviceName(buffer, length); })
                                  : QString();
        // Measured in pixels with the application's default font. A name 200 pixels wide is cut at
        // the right to fit 138 and keeps its full text in the tooltip; one of 100 pixels stays
        // whole and gets no tooltip.
        const QString elided = QFontMetrics(QFont()).elidedText(name, Qt::ElideRight, deviceNameWidth);
        auto* cell = new TreeRootNodeCell(this);
        cell->setName(elided);
        if (elided != name)
            cell->setNameToolTip(name);
        cell->setDevice(iPod);
        // The viewport takes ownership of the cell here, so the pane must not delete it.
        tree->setIndexWidget(row, cell);
        connect(cell, &TreeRootNodeCell::removedevice, model, &DeviceModel::onRemoveDevice);
    }
    // Moving the current index emits currentChanged, which is how the controller learns that the
    // new device is selected.
    tree->setCurrentIndex(row);
    expandRecursively(row);
}

void DeviceTreeForm::onStartEditing(QStandardItem* row)
{
    if (!row)
        return;
    // The row is made current first so that the controller's selection is the row being edited.
    m_ui->treeView->setCurrentIndex(row->index());
    m_ui->treeView->edit(row->index());
}

void DeviceTreeForm::onSelectDeviceItem(QStandardItem* row)
{
    if (!row)
        return;
    const QModelIndex index = row->index();
    // Must be read before the index is set, since afterwards the comparison would be true for any
    // row that can become current. Selecting the row that is already current emits nothing, so
    // onDeviceItemClicked() is called by hand to bring the row back when a mode page covers it.
    const bool wasCurrent = m_ui->treeView->currentIndex() == index;
    m_ui->treeView->setCurrentIndex(index);
    if (wasCurrent)
        onDeviceItemClicked(index);
}

void DeviceTreeForm::onExpandDeviceItem(QStandardItem* row)
{
    if (row)
        expandRecursively(row->index());
}

// With no item found the backup is only expanded and the selection stays. An invalid index drops
// the whole notice, even if an item came with it.
void DeviceTreeForm::onLoadBackupFilesFinished(const QModelIndex& backupIndex, DeviceItem* found)
{
    if (!backupIndex.isValid())
        return;
    expandRecursively(backupIndex);
    if (found)
        onSelectDeviceItem(found);
}

// Opens the row and then its children in column 0, depth first. An invalid index has no model to
// ask for children, so it ends here and cannot be used to expand the whole tree.
void DeviceTreeForm::expandRecursively(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_ui->treeView->expand(index);
    const QAbstractItemModel* model = index.model();
    for (int row = 0; row < model->rowCount(index); ++row)
        expandRecursively(model->index(row, 0, index));
}

void DeviceTreeForm::onUpdateNodeDisplay()
{
    DeviceItemModel* items = DeviceModel::instance()->deviceItemModel();
    for (int row = 0; row < items->rowCount(); ++row)
        updateRowVisibility(row, items->item(row));
}

// Walks the subtree and sets the hidden flag of each row under its parent. Top-level rows have no
// parent item and are never hidden here. A row that is no DeviceItem gets false, which also shows
// it again if it was hidden. Children of a hidden row are visited too, so their state is right
// once the parent reappears.
void DeviceTreeForm::updateRowVisibility(int row, QStandardItem* item)
{
    if (!item)
        return;
    if (QStandardItem* parent = item->parent()) {
        const auto* deviceRow = dynamic_cast<DeviceItem*>(item);
        m_ui->treeView->setRowHidden(row, parent->index(), deviceRow && deviceRow->isHiddenByPreference());
    }
    for (int child = 0; child < item->rowCount(); ++child)
        updateRowVisibility(child, item->child(child));
}

// The tip of the previous row goes first, whether or not this one needs its own. A tip appears
// only for text that is cut off: a row 120 pixels wide whose content asks for 160 gets one, a row
// of 200 does not.
void DeviceTreeForm::showToolTip(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QToolTip::hideText();
    DeviceTreeWidget* tree = m_ui->treeView;
    if (tree->visualRect(index).width() < tree->sizeHintForIndex(index).width())
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), tree);
}

// Either feature is enough for a menu; with neither, a right click only selects. exec() runs its
// own event loop until the menu closes, so devices can come and go meanwhile, which is why
// connectSignals() refreshes an open menu.
void DeviceTreeForm::onTreeViewContextMenu(const QPoint&)
{
    if (!ProductFeatures.isSupportOperatePlaylist && !ProductFeatures.isContainIPhones)
        return;
    createContextMenu();
    m_contextMenu->exec(QCursor::pos());
}

void DeviceTreeForm::createContextMenu()
{
    // The old menu has to go before new actions are stored: its destroyed signal clears
    // m_menuActions at once, and deleting it later would wipe the new pointers. On the first call
    // the pointer is null and the delete does nothing.
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
        // Splits the menu into four playlist entries, four album entries and the backup entry.
        // QMenu folds separators that end up next to each other, so a hidden group leaves no
        // double line.
        if (entry == NewAlbumEntry || entry == DeleteBackupEntry)
            m_contextMenu->addSeparator();
        QAction* action = m_contextMenu->addAction(tr(contextMenuEntries[entry].text));
        if (auto command = contextMenuEntries[entry].command)
            connect(action, &QAction::triggered, this, command);
        m_menuActions[entry] = action;
    }
    // The actions go with the menu.
    connect(m_contextMenu, &QObject::destroyed, this, [this] {
        for (QAction*& action : m_menuActions)
            action = nullptr;
    });
    connect(m_contextMenu, &QMenu::aboutToShow, this, &DeviceTreeForm::onContextMenuAboutToShow);
}

// Visibility depends on the product alone, enabling on the controller's selection at this moment.
// For the Basic product the eight playlist and album entries are hidden and only the backup entry
// remains. Runs each time the menu is about to show, and again when devices change under an open
// menu.
void DeviceTreeForm::onContextMenuAboutToShow()
{
    const DeviceModel* model = DeviceModel::instance();
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
        QAction* action = m_menuActions[entry];
        if (!action)
            continue;
        const ContextMenuEntry& row = contextMenuEntries[entry];
        action->setVisible(row.visible(ProductType));
        action->setEnabled(row.command && row.enabled && (model->*row.enabled)());
    }
}

DeviceTreeForm::DropTarget DeviceTreeForm::dropTargetAt(const QPoint& position, AbstractDevice** device) const
{
    // Cleared first, so that each early return below leaves the caller with null and not with an
    // old pointer.
    if (device)
        *device = nullptr;
    auto* button = qobject_cast<QToolButton*>(childAt(position));
    if (button && button->isEnabled() && button == m_ui->btnVideo)
        return VideoButtonDrop;
    if (button && button->isEnabled() && button == m_ui->btnRingtone)
        return RingtoneButtonDrop;
    // Only what lands on the tree's rows goes into a device.
    QWidget* viewport = m_ui->treeView->viewport();
    // The position is in pane coordinates, while indexAt() expects those of the viewport.
    const QPoint inView = viewport->mapFrom(this, position);
    if (!viewport->rect().contains(inView))
        return NoDropTarget;
    const QModelIndex index = m_ui->treeView->indexAt(inView);
    auto* items = DeviceModel::instance()->deviceItemModel();
    auto* row = index.isValid() ? dynamic_cast<DeviceItem*>(items->itemFromIndex(index)) : nullptr;
    // A row with a playlist names its device through that playlist; other rows give their own.
    // Whatever is not an AppleDevice becomes null, so a caller must test the device even when the
    // result is DeviceDrop.
    if (row && device) {
        AbstractPlaylist* playlist = row->playlist();
        AbstractDevice* target = playlist ? playlist->device() : row->device();
        *device = qobject_cast<AppleDevice*>(target);
    }
    return DeviceDrop;
}

bool DeviceTreeForm::acceptsDropAt(const QPoint& position, const QMimeData* data) const
{
    // Only files of this computer can be taken.
    if (!data || !data->hasUrls() || DragImportTask::localFilesOf(data).isEmpty())
        return false;
    // A device drop is accepted anywhere on the viewport, also on empty space or a row without a
    // device; dropEvent() then takes the files nowhere.
    switch (dropTargetAt(position)) {
    case VideoButtonDrop:
    case RingtoneButtonDrop: return true;
    case DeviceDrop: return true;
    case NoDropTarget: return false;
    }
    return false;
}

// Rebuilds each drag event with the position moved into the pane and calls the pane's handler
// directly. With the viewport's corner at (0, 40) in the pane, a drop at (10, 15) arrives as (10,
// 55). Returning true keeps the view's own drag handling from answering the event a second time.
bool DeviceTreeForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QFrame::eventFilter(watched, event);
    // Enter and move events derive from QDropEvent, so one cast serves the three types.
    auto* drag = static_cast<QDropEvent*>(event);
    // The same event in the pane's coordinates.
    const QPoint position = widget->mapTo(this, drag->position().toPoint());
    const Qt::DropActions actions = drag->possibleActions();
    const QMimeData* data = drag->mimeData();
    if (type == QEvent::DragEnter) {
        QDragEnterEvent moved(position, actions, data, drag->buttons(), drag->modifiers());
        dragEnterEvent(&moved);
        // Qt reads the answer from the original event, so the action and the acceptance are copied
        // back from the temporary one.
        drag->setDropAction(moved.dropAction());
        drag->setAccepted(moved.isAccepted());
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent moved(position, actions, data, drag->buttons(), drag->modifiers());
        dragMoveEvent(&moved);
        drag->setDropAction(moved.dropAction());
        drag->setAccepted(moved.isAccepted());
    } else {
        QDropEvent moved(position, actions, data, drag->buttons(), drag->modifiers());
        dropEvent(&moved);
        drag->setDropAction(moved.dropAction());
        drag->setAccepted(moved.isAccepted());
    }
    return true;
}

// Looks only for URLs and not at the position: a widget that refuses the enter event gets no move
// events, and the drag may enter over a spot that takes nothing and go on to one that does.
void DeviceTreeForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DeviceTreeForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (!acceptsDropAt(event->position().toPoint(), event->mimeData())) {
        event->ignore();
        return;
    }
    // Copying is forced whatever the source proposed, so the source is not told to remove its
    // files.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DeviceTreeForm::dropEvent(QDropEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (!acceptsDropAt(position, event->mimeData())) {
        event->ignore();
        return;
    }
    QStringList files = DragImportTask::localFilesOf(event->mimeData());
    AbstractDevice* device = nullptr;
    // Asked a second time, now with the device, since acceptsDropAt() only answers yes or no. The
    // file list is a non-const local because both signals pass it by non-const reference.
    const DropTarget target = dropTargetAt(position, &device);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (files.isEmpty())
        return;
    switch (target) {
    case VideoButtonDrop: emit fileDropped2VideoView(files); break;
    case RingtoneButtonDrop: emit fileDropped2RingtoneView(files); break;
    case DeviceDrop:
        // Rows of the backup and cache sources, headers of no device and empty space take nothing.
        if (device)
            deviceDropImport()(files, allSupportedKinds, {device}, false);
        break;
    case NoDropTarget: break;
    }
}
