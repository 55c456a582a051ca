/*
 * Shows the media tracks of the current list in a table with a check box header, a context menu
 * and a link to the tag editor. The rows belong to the MediaTrackModel of the shared DeviceModel:
 * its signals bring the header box, columns and selection up to date, and the user's actions go
 * back to DeviceModel or to ID3InfoDlg. A reload comes in two halves, with the selected row
 * numbers saved before the rows go and one of them selected again afterwards. The product type,
 * read once in the constructor, decides which columns, menu entries and ways of editing are
 * offered.
 */
#include "tracks/TrackMetaform.h"
#include "ui_TrackMetaform.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/MediaTrack.h"
#include "device/settings/ProductConfiguration.h"
#include "device/settings/ProductVariants.h"
#include "device/utils/TrackDisplayCustomStyle.h"
#include "tracks/CheckBoxHeader.h"
#include "tracks/ID3InfoDlg.h"
#include "tracks/ModelViewHelper.h"
#include "tracks/trackmetatableview.h"

#include <OvMessageBox.h>
#include <OvResourceMgr.h>

#include <transfer/TransferTypes.h>

#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// How long a double click waits before it plays, so that the click can still end up as
// a selection change.
constexpr int DoubleClickPlayDelayMs = 1000;

// Column widths of the first track table of the process.
constexpr int TitleWidth = 158;
// Shared by the artist, album and genre columns.
constexpr int TagWidth = 86;
constexpr int SizeWidth = 70;
constexpr int DurationWidth = 88;
// Takes the place of TitleWidth for the ringtone product, whose type, artist, album and genre
// columns are hidden.
constexpr int RingtoneTitleWidth = 300;
// Multiplied by the zoom factor and truncated where it is used: a factor of 1.5 gives 28.
constexpr int EmptyCheckColumnWidth = 19;

// Only the first track table of the process gets the designed column widths; tables
// made later (the ringtone manager's) keep the header's own.
bool takeFirstPageWidths()
{
    // Lives as long as the process, so a form made after the first one was destroyed does not get
    // the widths either.
    static bool taken = false;
    const bool first = !taken;
    taken = true;
    return first;
}

} // namespace

// Connects the form to the controller and the model first and builds the table last, since
// setUpTable() needs both m_pModel and m_productType.
TrackMetaform::TrackMetaform(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::TrackMetaform>())
{
    m_ui->setupUi(this);

    DeviceModel* device = DeviceModel::instance();
    // The form's own signal: onDeviceOrPlaylistChanged() emits it to get the same update that the
    // model's changes cause.
    connect(this, &TrackMetaform::checkedItemChanged, this, &TrackMetaform::updataChangedItemNumber);
    connect(device, &DeviceModel::deviceItemChanged, this, &TrackMetaform::onDeviceOrPlaylistChanged);
    connect(device, &DeviceModel::ferrySignal2TrackMetaform, this, &TrackMetaform::onSignalProcessing);

    m_pModel = device->mediaTrackModel();
    connect(m_pModel, &AbstractTrackModel::trackChanged, this, &TrackMetaform::updataChangedItemNumber);
    connect(m_pModel, &AbstractTrackModel::modelChanged, this, &TrackMetaform::updataChangedItemNumber);
    connect(m_pModel, &AbstractTrackModel::modelSourceChanged, this, &TrackMetaform::onModelSourceChanged);
    // Direct, because the slot must have read the selected rows before the emitter goes on to
    // replace them; a queued call would find the new rows.
    connect(m_pModel, &MediaTrackModel::reLoadData, this, &TrackMetaform::onRecordSecectRow, Qt::DirectConnection);

    m_productType = ProductType;
    // The ringtone product has no preview.
    if (m_productType != ProductTypes::Ringtones)
        m_pPreviewHelper = new ModelViewHelper(m_ui->TrackMetaTableView, m_pModel);
    setUpTable();
}

// This body runs before m_ui is freed and before the base class deletes the child table, so the
// disconnect is in time for both.
TrackMetaform::~TrackMetaform()
{
    // Closing the window commits an open cell editor into the model; its change signals
    // must not reach a form that is half destroyed.
    if (m_pModel)
        m_pModel->disconnect(this);
}

trackmetatableview* TrackMetaform::tableView() const { return m_ui->TrackMetaTableView; }

void TrackMetaform::setUpTable()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    table->setObjectName(QStringLiteral("TrackMetaTableView"));
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(table);
    table->setStyle(style);
    table->verticalHeader()->hide();

    // Installed before sorting is enabled and the widths are set, as those act on whichever header
    // the table has at that moment.
    auto* header = new CheckBoxHeader(Qt::Horizontal, table);
    header->setObjectName(QStringLiteral("CheckBoxHeader"));
    table->setHorizontalHeader(header);
    header->setStretchLastSection(true);
    // An empty table narrows its check box column to this; the style's own minimum is wider.
    header->setMinimumSectionSize(int(EmptyCheckColumnWidth * OvResourceMgr::getZoomDPI()));
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    connect(header, &CheckBoxHeader::checkStateChanged, this, &TrackMetaform::onHeaderCheckStateChanged);

    table->setSortingEnabled(true);
    table->takeOverSorting();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Triggers govern the user's input alone, so edit() in onEditTitle() still opens an editor.
    // The ringtone product gets its triggers back in onDeviceOrPlaylistChanged().
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without tracking, entered() would come only while a mouse button is held, and showToolTip()
    // depends on it.
    table->setMouseTracking(true);

    connect(table, &QAbstractItemView::entered, this, &TrackMetaform::showToolTip);
    connect(table, &QWidget::customContextMenuRequested, this, &TrackMetaform::onMetaViewContextMenu);
    if (m_productType != ProductTypes::Ringtones)
        connect(table, &QAbstractItemView::doubleClicked, this, &TrackMetaform::onDoubleClickedItemPlay);

    // setModel() gives the view a new selection model, so the connections to it have to come
    // afterwards.
    table->setModel(m_pModel->model());
    QItemSelectionModel* selection = table->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, m_pModel, &AbstractTrackModel::onCurrentChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, m_pModel, &AbstractTrackModel::onSelectionChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &TrackMetaform::UpdateButtonStatus);

    // The resize modes and widths address columns by number, so they need the model's columns to
    // be in place.
    if (takeFirstPageWidths()) {
        header->setSectionResizeMode(MediaTrackModel::CheckColumn, QHeaderView::Fixed);
        header->setSectionResizeMode(MediaTrackModel::TypeColumn, QHeaderView::Fixed);
        table->setColumnWidth(MediaTrackModel::TitleColumn, TitleWidth);
        table->setColumnWidth(MediaTrackModel::ArtistColumn, TagWidth);
        table->setColumnWidth(MediaTrackModel::AlbumColumn, TagWidth);
        table->setColumnWidth(MediaTrackModel::GenreColumn, TagWidth);
        table->setColumnWidth(MediaTrackModel::SizeColumn, SizeWidth);
        table->setColumnWidth(MediaTrackModel::DurationColumn, DurationWidth);
    }
}

// Brings the header box in line with the model's count of checked rows, then announces that
// buttons may have to change.
void TrackMetaform::updataChangedItemNumber()
{
    if (auto* header = qobject_cast<CheckBoxHeader*>(m_ui->TrackMetaTableView->horizontalHeader())) {
        const int rows = m_pModel->rowCount();
        const int checked = m_pModel->checkedCount();
        header->setCheckable(rows > 0);
        // Of 5 rows, 5 checked give Checked, 2 give PartiallyChecked and 0 give Unchecked. An
        // empty table compares 0 with 0 and gets Checked, on a header that the line above has made
        // uncheckable.
        header->setCheckState(checked == rows ? Qt::Checked : checked > 0 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    emit UpdateButtonStatus();
}

void TrackMetaform::onHeaderCheckStateChanged(Qt::CheckState state)
{
    // PartiallyChecked does nothing, as it stands for a mixture that neither command could
    // produce.
    if (state == Qt::Checked)
        m_pModel->checkAll();
    else if (state == Qt::Unchecked)
        m_pModel->uncheckAll();
}

void TrackMetaform::onDoubleClickedItemPlay(const QModelIndex& index)
{
    if (!index.isValid() || !ProductFeatures.isSupportPlay)
        return;
    // No row is passed on: what plays depends on the state when the delay ends, not on index. With
    // the form as context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(DoubleClickPlayDelayMs, this, &TrackMetaform::playselection);
}

void TrackMetaform::showToolTip(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The old tip goes first, so moving on to a cell that fits leaves none behind.
    QToolTip::hideText();
    trackmetatableview* table = m_ui->TrackMetaTableView;
    // Only the part inside the viewport counts. A text needing 120 pixels gets no tip in a fully
    // visible cell 158 wide, but does get one when scrolling leaves 100 pixels of it in view.
    const QRect visible = table->visualRect(index).intersected(table->viewport()->rect());
    if (table->sizeHintForIndex(index).width() > visible.width())
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), table->viewport());
}

void TrackMetaform::onSelectAll() { m_ui->TrackMetaTableView->selectAll(); }

void TrackMetaform::onSelectInvert()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    QAbstractItemModel* rows = table->model();
    if (rows->rowCount() == 0)
        return;
    // A single range from the first cell to the last. It needs at least one row, hence the return
    // above; Toggle with Rows then flips whole rows.
    const QItemSelection all(rows->index(0, 0), rows->index(rows->rowCount() - 1, rows->columnCount() - 1));
    table->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void TrackMetaform::onSignalProcessing(qint32 code)
{
    // The controller's signal carries other commands too, such as those for adding files, which
    // the default leaves alone.
    switch (code) {
    case DeviceModel::CommandPlay: emit playselection(); break;
    case DeviceModel::CommandSelectAll: onSelectAll(); break;
    case DeviceModel::CommandSelectInvert: onSelectInvert(); break;
    case DeviceModel::CommandModifyID3Info: openTrackEditor(1); break;
    case DeviceModel::CommandArtwork: openTrackEditor(4); break;
    default: break;
    }
}

// Edits the title of the current row, whichever column is current.
void TrackMetaform::onEditTitle()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    const QModelIndex current = table->currentIndex();
    if (current.isValid())
        table->edit(current.siblingAtColumn(MediaTrackModel::TitleColumn));
}

void TrackMetaform::onShowProperties() { openTrackEditor(0); }

void TrackMetaform::onModifyID3Info() { openTrackEditor(1); }

void TrackMetaform::onModifyArtwork() { openTrackEditor(4); }

// Runs the tag editor on the current row's track, opened at the given tab. The limit to one track
// is checked on the selection count, whereas the track itself comes from the current index. The
// tab numbers used by the callers (0 properties, 1 tags, 4 artwork) have to agree with the
// editor's.
void TrackMetaform::openTrackEditor(int tab)
{
    if (DeviceModel::instance()->selectedTrackCount() > 1) {
        OvMessageBox::information(nullptr, tr("Warning"), tr("Please select one single file to edit ID3 info. "),
                                  QDialogButtonBox::Ok);
        return;
    }
    // qobject_cast gives null both for a null track and for one of another class; the editor does
    // not open in either case.
    auto* track = qobject_cast<MediaTrack*>(m_pModel->trackAt(m_ui->TrackMetaTableView->currentIndex()));
    if (!track)
        return;
    // A step can follow a save of the track being left, so its row is read again first.
    const auto step = [this](bool next) {
        // Has to come before the step, which moves the current index to another row.
        m_pModel->refreshRow(m_ui->TrackMetaTableView->currentIndex());
        return stepEditorTrack(next);
    };
    // Stepping moves the table along with the editor, so showSavedTrack() works on the row reached
    // last, not on the one the editor was opened for.
    if (ID3InfoDlg::runForTrack(this, track, tab, step) == QDialog::Accepted)
        showSavedTrack();
}

void TrackMetaform::showSavedTrack()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    AbstractTrack* saved = m_pModel->trackAt(table->currentIndex());
    if (!saved)
        return;
    // The saved track is read again and its list reloaded, keeping its check marks. A
    // changed genre, artist or album sends the filter lists back to "All"; the saved
    // track, found again by its id rather than its old row, stays selected.
    const qint64 id = saved->id();
    // From here on only the id is used, since the reload below replaces the rows and saved may go
    // with them.
    m_pModel->refreshRow(table->currentIndex());
    if (AbstractPlaylist* playlist = DeviceModel::instance()->currentPlaylist()) {
        // Has to precede loadIntoModel(), while the marks to be kept are still in place.
        playlist->saveCheckStates();
        playlist->loadIntoModel();
    }
    // A track that the reloaded list no longer holds gives an invalid index, and the selection is
    // left as the reload made it.
    const QModelIndex row = m_pModel->indexOfTrack(id);
    if (!row.isValid())
        return;
    // selectRow() also makes the row current, which the preview request below relies on through
    // currentIndex().
    table->selectRow(row.row());
    table->scrollTo(row);
    // Its new tags reach the preview.
    if (m_pPreviewHelper)
        m_pPreviewHelper->requestPreview(m_pModel, table->currentIndex());
}

// Selects the nearest row in the given direction that holds a MediaTrack other than an EPUB or
// PDF, and returns its track. There is no wrapping: null means that this direction has no further
// track. With 5 rows and a PDF in row 3, a step on from row 2 selects row 4, and the next one
// returns null with row 4 still selected.
MediaTrack* TrackMetaform::stepEditorTrack(bool next)
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    const int start = table->currentIndex().row();
    // currentIndex() is invalid when no row is current, and its row is then -1.
    if (start < 0)
        return nullptr;
    const int step = next ? 1 : -1;
    for (int row = start + step; row >= 0 && row < m_pModel->rowCount(); row += step) {
        auto* track = qobject_cast<MediaTrack*>(m_pModel->trackAt(row));
        if (track && track->mediaKind() != MediaKindEPub && track->mediaKind() != MediaKindPdf) {
            table->selectRow(row);
            return track;
        }
    }
    table->selectRow(start);
    return nullptr;
}

// Fits the table to the new list: columns by list type, then by product, then the widths, the
// header box and the selection.
void TrackMetaform::onDeviceOrPlaylistChanged()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    const int type = DeviceModel::instance()->currentItemType();
    const bool withoutTags = type == ItemType::CameraShots || type == ItemType::VoiceRecordings;
    // Shows the columns again as well as hiding them, so leaving the camera shots for a music list
    // restores all three. The product rules come later and so have the last word.
    for (int column : {MediaTrackModel::ArtistColumn, MediaTrackModel::AlbumColumn, MediaTrackModel::GenreColumn})
        table->setColumnHidden(column, withoutTags);

    if (m_productType == ProductTypes::Ringtones) {
        // Double click is free for editing here, because setUpTable() does not connect it to
        // playing for this product.
        table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        table->setColumnWidth(MediaTrackModel::TitleColumn, RingtoneTitleWidth);
        for (int column : {MediaTrackModel::TypeColumn, MediaTrackModel::ArtistColumn, MediaTrackModel::AlbumColumn,
                           MediaTrackModel::GenreColumn})
            table->hideColumn(column);
        table->resizeColumnToContents(MediaTrackModel::LastColumn);
    }
    if (m_productType == ProductTypes::Books)
        table->hideColumn(MediaTrackModel::DurationColumn);

    table->resizeColumnToContents(MediaTrackModel::CheckColumn);
    table->resizeColumnToContents(MediaTrackModel::TypeColumn);
    emit checkedItemChanged();

    // An empty table has no contents to fit, so the check column takes the narrow width instead.
    // That works because setUpTable() lowered the header's minimum section size to the same value.
    if (m_pModel->rowCount() > 0)
        table->selectRow(0);
    else
        table->setColumnWidth(MediaTrackModel::CheckColumn, int(EmptyCheckColumnWidth * OvResourceMgr::getZoomDPI()));
}

void TrackMetaform::onRecordSecectRow()
{
    // Row numbers, not indexes: the rows are replaced by the reload.
    m_savedSelection.clear();
    // The list follows the selection model's order, so its first entry, the one that is restored
    // later, need not be the topmost row.
    const QModelIndexList rows = m_ui->TrackMetaTableView->selectionModel()->selectedRows();
    for (const QModelIndex& index : rows)
        m_savedSelection.append(index.row());
}

void TrackMetaform::onModelSourceChanged()
{
    trackmetatableview* table = m_ui->TrackMetaTableView;
    // Section -1 stands for no sorted column, so no arrow is left over from the previous list.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const int rows = m_pModel->rowCount();
    // A selection that is already there is left alone; the saved rows serve only when there is
    // none.
    if (rows > 0 && !table->selectionModel()->hasSelection()) {
        if (m_savedSelection.isEmpty()) {
            table->selectRow(0);
        } else {
            const int row = m_savedSelection.first();
            // Limited to the last row, as the new list may be shorter: saved row 7 in a list of 5
            // selects row 4.
            table->selectRow(row < rows ? row : rows - 1);
        }
    }
    // Emptied even when unused, so that a later change of source cannot pick up row numbers of an
    // earlier list.
    m_savedSelection.clear();
}

// Judges an entry by the type of the current list; onContextMenuAboutToShow() applies the
// product's rules on top. The export and import entries for devices and for iTunes form pairs that
// lead to the same slot, with the import wording kept for the cache list, so at most one of each
// pair is shown.
bool TrackMetaform::menuEntryShown(MenuEntry entry) const
{
    const DeviceModel* device = DeviceModel::instance();
    const int type = device->currentItemType();
    const bool cacheList = type == ItemType::CachePlaylistType;
    switch (entry) {
    case AddFilesEntry:
    case AddFolderEntry: return device->canImportFiles();
    case PlayEntry: return true;
    case ExportToPcEntry: return !cacheList;
    case ExportToDevicesEntry:
        return !cacheList
               && !isOneOf(type, {ItemType::CameraRoll, ItemType::CameraShots, ItemType::VoiceRecordings,
                                  ItemType::CameraRollPhotos});
    case ImportToDevicesEntry: return cacheList;
    case ExportToITunesEntry: return !cacheList;
    case ImportToITunesEntry: return cacheList;
    case CheckSelectedEntry:
    // Hidden for every list type, yet still needed: the products of exportsToComputer() show both
    // entries through m_basicProductActions.
    case UncheckSelectedEntry: return false;
    case CheckAllEntry:
    case UncheckAllEntry:
    case SelectAllEntry: return true;
    // The menu leaves this entry out, but the controller's command still reaches onSelectInvert()
    // through onSignalProcessing().
    case SelectInvertEntry: return false;
    case DeleteEntry:
        return !isOneOf(type, {ItemType::ReadOnlyPlaylist, ItemType::CameraRoll, ItemType::CameraShots,
                               ItemType::VoiceRecordings, ItemType::CameraRollPhotos});
    case Id3EditEntry:
        return !cacheList
               && !isOneOf(type, {ItemType::CameraRoll, ItemType::PhotoAlbum, ItemType::CameraShots,
                                  ItemType::VoiceRecordings, ItemType::CameraRollPhotos});
    case AddToPlaylistEntry:
    case CreatePlaylistEntry:
        // The comparison relies on the order of the ItemType values: a type inserted between
        // AllTracks and TVShows would get these entries too.
        return (type >= ItemType::AllTracks && type <= ItemType::TVShows) || type == ItemType::ReadOnlyPlaylist
               || type == ItemType::UserPlaylist;
    case MoveToPlaylistEntry: return type == ItemType::UserPlaylist;
    // Listed in place of a default label, so that the compiler can warn when a new entry has no
    // case.
    case MenuEntryCount: break;
    }
    return false;
}

// Whether an entry can be used at this moment, going by the selection, the devices and the
// controller's own checks. The caller asks only about entries that it shows.
bool TrackMetaform::menuEntryEnabled(MenuEntry entry) const
{
    const DeviceModel* device = DeviceModel::instance();
    const bool selection = device->selectedTrackCount() > 0;
    switch (entry) {
    case AddFilesEntry:
    case AddFolderEntry: return true;
    case PlayEntry: return device->canPlay();
    case ExportToPcEntry: return selection;
    // An export needs a second device besides the one holding the list, while an import from the
    // cache list needs just one. With 1 device and a selection, the export entry is disabled and
    // the import entry enabled.
    case ExportToDevicesEntry: return device->deviceCount() > 1 && selection;
    case ImportToDevicesEntry: return device->deviceCount() > 0 && selection;
    case ExportToITunesEntry:
    case ImportToITunesEntry: return selection;
    case CheckSelectedEntry: return device->canCheckSelected();
    case UncheckSelectedEntry: return device->canUncheckSelected();
    case CheckAllEntry: return device->canCheckAll();
    case UncheckAllEntry: return device->canUncheckAll();
    case SelectAllEntry: return m_pModel->rowCount() > 0;
    case SelectInvertEntry: return true;
    case DeleteEntry: return selection;
    case Id3EditEntry: return device->canEditID3();
    case AddToPlaylistEntry: return device->canAddSelectedToPlaylist();
    case MoveToPlaylistEntry: return device->canMoveSelectedToPlaylist();
    case CreatePlaylistEntry: return device->canCreatePlaylistWithSelected();
    case MenuEntryCount: break;
    }
    return false;
}

// Runs at each request for the menu, so the texts come out in the language set at that time.
void TrackMetaform::rebuildContextMenu()
{
    delete m_pContextMenu;
    // The actions are children of the menu and went with it, so no old pointer may stay in the
    // array.
    m_actions.fill(nullptr);
    m_pContextMenu = new QMenu(this);
    DeviceModel* device = DeviceModel::instance();
    const auto add = [this](MenuEntry entry, const QString& text) {
        // Stored by entry number, so the order of the calls below decides only the order on
        // screen.
        m_actions[entry] = m_pContextMenu->addAction(text);
        return m_actions[entry];
    };

    // The device commands go through the controller's menu dispatch, which hands them to
    // the current list's page and runs the device side.
    const auto dispatch = [device](int code) { return [device, code] { device->dispatchMenuCommand(code); }; };
    // dispatch() returns a slot with its own copies of the device pointer and the code, so it
    // stays valid after this method has returned.
    connect(add(AddFilesEntry, tr("Add File(s) ...")), &QAction::triggered, device,
            dispatch(DeviceModel::CommandAddFile));
    connect(add(AddFolderEntry, tr("Add Folder ...")), &QAction::triggered, device,
            dispatch(DeviceModel::CommandAddFolder));
    m_pContextMenu->addSeparator();
    connect(add(PlayEntry, tr("Play")), &QAction::triggered, this, &TrackMetaform::playselection);
    m_pContextMenu->addSeparator();
    connect(add(ExportToPcEntry, tr("Export to PC ...")), &QAction::triggered, device,
            &DeviceModel::onExportSelected2PC);
    connect(add(ExportToDevicesEntry, tr("Export to Devices...")), &QAction::triggered, device,
            &DeviceModel::onImportSelected2Device);
    connect(add(ImportToDevicesEntry, tr("Import to Devices...")), &QAction::triggered, device,
            &DeviceModel::onImportSelected2Device);
    connect(add(ExportToITunesEntry, tr("Export to iTunes")), &QAction::triggered, device,
            &DeviceModel::onExportSelected2iTunes);
    connect(add(ImportToITunesEntry, tr("Import to iTunes...")), &QAction::triggered, device,
            &DeviceModel::onExportSelected2iTunes);
    m_pContextMenu->addSeparator();
    connect(add(CheckSelectedEntry, tr("Check Selected")), &QAction::triggered, device, &DeviceModel::onCheckSelected);
    connect(add(UncheckSelectedEntry, tr("Uncheck Selected")), &QAction::triggered, device,
            &DeviceModel::onUncheckSelected);
    connect(add(CheckAllEntry, tr("Check All")), &QAction::triggered, device, &DeviceModel::onCheckAll);
    connect(add(UncheckAllEntry, tr("Uncheck All")), &QAction::triggered, device, &DeviceModel::onUncheckAll);
    m_pContextMenu->addSeparator();
    connect(add(SelectAllEntry, tr("Select All")), &QAction::triggered, this, &TrackMetaform::onSelectAll);
    connect(add(SelectInvertEntry, tr("Select Invert")), &QAction::triggered, this, &TrackMetaform::onSelectInvert);
    m_pContextMenu->addSeparator();
    connect(add(DeleteEntry, tr("Delete")), &QAction::triggered, device, dispatch(DeviceModel::CommandDeleteSelected));
    m_pContextMenu->addSeparator();
    connect(add(Id3EditEntry, tr("ID3 Edit")), &QAction::triggered, this, &TrackMetaform::onModifyID3Info);
    m_pContextMenu->addSeparator();
    connect(add(AddToPlaylistEntry, tr("Add to Playlist ...")), &QAction::triggered, device,
            &DeviceModel::onAddSelected2Customplaylist);
    connect(add(MoveToPlaylistEntry, tr("Move to another Playlist ...")), &QAction::triggered, device,
            &DeviceModel::onMoveSelected2Customplaylist);
    connect(add(CreatePlaylistEntry, tr("Create a new Playlist with selected contents")), &QAction::triggered, device,
            &DeviceModel::onCreatePlaylistWithSelected);

    // Both lists hold pointers to actions of the menu just built and have to be assigned anew with
    // each rebuild.
    m_basicProductActions = {m_actions[PlayEntry], m_actions[CheckAllEntry], m_actions[UncheckAllEntry],
                             m_actions[CheckSelectedEntry], m_actions[UncheckSelectedEntry]};
    m_type5HiddenActions = {m_actions[PlayEntry], m_actions[Id3EditEntry], m_actions[AddToPlaylistEntry],
                            m_actions[CreatePlaylistEntry], m_actions[MoveToPlaylistEntry]};
    // The entries are judged when the menu is about to open, not while it is being built.
    connect(m_pContextMenu, &QMenu::aboutToShow, this, &TrackMetaform::onContextMenuAboutToShow);
}

void TrackMetaform::onContextMenuAboutToShow()
{
    // The products that export to a folder of the computer offer only play and the checks here.
    const bool basicProduct = exportsToComputer();
    // The list type's rule comes first. A basic product then replaces its answer outright and can
    // show an entry that the rule hides, such as Check Selected; the Books and LostFiles rules can
    // only hide more.
    for (int i = 0; i < MenuEntryCount; ++i) {
        const auto entry = static_cast<MenuEntry>(i);
        QAction* action = m_actions[entry];
        if (!action)
            continue;
        bool shown = menuEntryShown(entry);
        if (basicProduct)
            shown = m_basicProductActions.contains(action);
        if (m_productType == ProductTypes::Books && shown && m_type5HiddenActions.contains(action))
            shown = false;
        if (m_productType == ProductTypes::LostFiles && entry == Id3EditEntry)
            shown = false;
        action->setVisible(shown);
        action->setEnabled(shown && menuEntryEnabled(entry));
    }
}

void TrackMetaform::onMetaViewContextMenu(const QPoint&)
{
    if (m_productType == ProductTypes::Ringtones)
        return;
    rebuildContextMenu();
    // exec() wants a global position, which the cursor gives directly; the signal's own point is
    // relative to the widget and goes unused.
    m_pContextMenu->exec(QCursor::pos());
}

void TrackMetaform::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The column labels belong to the model and are out of reach of retranslateUi(). The
        // context menu needs nothing here, as it is rebuilt before each opening.
        m_pModel->setHeaderLabels();
        m_ui->TrackMetaTableView->resizeColumnToContents(MediaTrackModel::TypeColumn);
    }
}

// Makes the same test as cacheList in menuEntryShown(), but needs no form, as the current list is
// known to the shared DeviceModel.
bool isCacheListCurrent()
{
    return DeviceModel::instance()->currentItemType() == AbstractDeviceItemData::CachePlaylistType;
}
