#include "tracks/trackphotoform.h"
#include "ui_trackphotoform.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/settings/ProductVariants.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "tracks/trackPhotoitemdelegeate.h"

#include <OvResourceMgr.h>

#include <QCursor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <qdrawutil.h>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

bool isCameraRoll()
{
    return isOneOf(DeviceModel::instance()->currentItemType(), {ItemType::CameraRoll, ItemType::CameraRollPhotos});
}

QString marginsText(const QMargins& margins)
{
    return QStringLiteral("%1,%2,%3,%4")
            .arg(margins.top())
            .arg(margins.right())
            .arg(margins.bottom())
            .arg(margins.left());
}

} // namespace

trackphotoform::trackphotoform(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::trackphotoform>())
{
    m_ui->setupUi(this);
    DeviceModel* device = DeviceModel::instance();
    m_pPhotoModel = device->photoTrackModel();

    connect(device, &DeviceModel::ferrySignal2trackphotoform, this, &trackphotoform::onSignalProcessing);
    connect(m_pPhotoModel, &AbstractTrackModel::trackChanged, this, &trackphotoform::updateUI);
    connect(m_pPhotoModel, &AbstractTrackModel::modelChanged, this, &trackphotoform::updateUI);
    connect(m_pPhotoModel, &PhotoTrackModel::loadPhotoFinished, this, &trackphotoform::updateUI);
    connect(this, &trackphotoform::updateUI, this, &trackphotoform::onModelChanged);
    connect(m_ui->cbCheckAll, &QCheckBox::clicked, device, &DeviceModel::onCheckAll);
    connect(m_ui->cbUnCheckAll, &QCheckBox::clicked, device, &DeviceModel::onUncheckAll);

    QListView* view = m_ui->PhotoListView;
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setUniformItemSizes(true);
    view->setItemDelegate(new trackPhotoitemdelegeate(view, this));
    view->setMouseTracking(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setModel(m_pPhotoModel->model());
    QItemSelectionModel* selection = view->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, m_pPhotoModel, &AbstractTrackModel::onCurrentChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, m_pPhotoModel, &AbstractTrackModel::onSelectionChanged);
    connect(view, &QListView::customContextMenuRequested, this, &trackphotoform::onPhotoViewContextMenu);
}

trackphotoform::~trackphotoform() = default;

QListView* trackphotoform::photoView() const { return m_ui->PhotoListView; }

void trackphotoform::onModelChanged()
{
    const DeviceModel* device = DeviceModel::instance();
    const bool canCheck = device->canCheckAll();
    const bool canUncheck = device->canUncheckAll();
    m_ui->cbCheckAll->setChecked(!canCheck);
    m_ui->cbCheckAll->setEnabled(canCheck);
    m_ui->cbUnCheckAll->setChecked(!canUncheck);
    m_ui->cbUnCheckAll->setEnabled(canUncheck);
    if (canCheck && canUncheck) {
        m_ui->cbCheckAll->setCheckState(Qt::PartiallyChecked);
        m_ui->cbUnCheckAll->setCheckState(Qt::PartiallyChecked);
    }
}

void trackphotoform::onSelectAll() { m_ui->PhotoListView->selectAll(); }

void trackphotoform::onSignalProcessing(qint32 code)
{
    if (code == DeviceModel::CommandSelectAll)
        onSelectAll();
}

void trackphotoform::onPhotoViewContextMenu(const QPoint& position)
{
    Q_UNUSED(position);
    rebuildContextMenu();
    m_pContextMenu->popup(QCursor::pos());
}

void trackphotoform::rebuildContextMenu()
{
    delete m_pContextMenu;
    m_actions.fill(nullptr);
    m_pContextMenu = new QMenu(m_ui->PhotoListView);
    DeviceModel* device = DeviceModel::instance();
    const auto add = [this](MenuEntry entry, const QString& text) {
        m_actions[entry] = m_pContextMenu->addAction(text);
        return m_actions[entry];
    };

    connect(add(AddFilesEntry, tr("Add File(s) ...")), &QAction::triggered, device, &DeviceModel::onImportFiles2Dev);
    connect(add(AddFolderEntry, tr("Add Folder ...")), &QAction::triggered, device,
            &DeviceModel::onImportFiles2DevByFloder);
    m_pContextMenu->addSeparator();
    connect(add(PreviewEntry, tr("Preview")), &QAction::triggered, this, &trackphotoform::onPreview);
    m_pContextMenu->addSeparator();
    connect(add(ExportToPcEntry, tr("Export to PC ...")), &QAction::triggered, device,
            &DeviceModel::onExportSelected2PC);
    connect(add(ExportToDevicesEntry, tr("Export to Devices")), &QAction::triggered, device,
            &DeviceModel::onImportSelected2Device);
    m_pContextMenu->addSeparator();
    connect(add(CheckSelectedEntry, tr("Check Selected")), &QAction::triggered, device, &DeviceModel::onCheckSelected);
    connect(add(UncheckSelectedEntry, tr("Uncheck Selected")), &QAction::triggered, device,
            &DeviceModel::onUncheckSelected);
    connect(add(CheckAllEntry, tr("Check All")), &QAction::triggered, device, &DeviceModel::onCheckAll);
    connect(add(UncheckAllEntry, tr("Uncheck All")), &QAction::triggered, device, &DeviceModel::onUncheckAll);
    m_pContextMenu->addSeparator();
    connect(add(SelectAllEntry, tr("Select All")), &QAction::triggered, this, &trackphotoform::onSelectAll);
    add(SelectInvertEntry, tr("Select Invert"));
    m_pContextMenu->addSeparator();
    connect(add(DeleteEntry, tr("Delete")), &QAction::triggered, device, &DeviceModel::onDeleteSelected);
    m_pContextMenu->addSeparator();
    connect(add(AddToAlbumEntry, tr("Add to Photo Album ...")), &QAction::triggered, device,
            &DeviceModel::onAddSelected2Customplaylist);
    connect(add(MoveToAlbumEntry, tr("Move to another Photo Album ...")), &QAction::triggered, device,
            &DeviceModel::onMoveSelected2Customplaylist);
    connect(add(CreateAlbumEntry, tr("Create a new Photo Album with selected photos")), &QAction::triggered, device,
            &DeviceModel::onCreatePlaylistWithSelected);

    m_basicActions = {m_actions[PreviewEntry], m_actions[CheckAllEntry], m_actions[UncheckAllEntry],
                      m_actions[CheckSelectedEntry], m_actions[UncheckSelectedEntry]};
    connect(m_pContextMenu, &QMenu::aboutToShow, this, &trackphotoform::onContextMenuAboutToShow);
    onContextMenuAboutToShow();
}

void trackphotoform::onPreview()
{
    // The controller opens the viewer on the current photo of the list it shows.
    DeviceModel::instance()->onPreview();
}

bool trackphotoform::menuEntryShown(MenuEntry entry) const
{
    const DeviceModel* device = DeviceModel::instance();
    switch (entry) {
    case AddFilesEntry:
    case AddFolderEntry: return device->canImportFiles();
    case PreviewEntry:
    case ExportToPcEntry: return true;
    case ExportToDevicesEntry: return !isCameraRoll();
    case CheckSelectedEntry:
    case UncheckSelectedEntry: return false;
    case CheckAllEntry:
    case UncheckAllEntry:
    case SelectAllEntry: return true;
    case SelectInvertEntry: return false;
    case DeleteEntry:
    case AddToAlbumEntry:
    case CreateAlbumEntry: return !isCameraRoll();
    case MoveToAlbumEntry: {
        const AbstractPlaylist* playlist = device->currentPlaylist();
        return !isCameraRoll() && playlist && playlist->canDelete();
    }
    case MenuEntryCount: break;
    }
    return false;
}

bool trackphotoform::menuEntryEnabled(MenuEntry entry) const
{
    const DeviceModel* device = DeviceModel::instance();
    const bool selection = device->selectedTrackCount() > 0;
    switch (entry) {
    case AddFilesEntry:
    case AddFolderEntry: return !device->isCurrentPlaylistReadOnly();
    case PreviewEntry:
    case ExportToPcEntry: return selection;
    case ExportToDevicesEntry: return selection && device->deviceCount() > 1;
    case CheckSelectedEntry: return device->canCheckSelected();
    case UncheckSelectedEntry: return device->canUncheckSelected();
    case CheckAllEntry: return device->canCheckAll();
    case UncheckAllEntry: return device->canUncheckAll();
    case SelectAllEntry: return m_pPhotoModel->rowCount() > 0;
    case SelectInvertEntry: return true;
    case DeleteEntry: return selection && !device->isCurrentPlaylistReadOnly();
    case AddToAlbumEntry: return device->canAddSelectedToAlbum();
    case MoveToAlbumEntry: return device->canMoveSelectedToAlbum();
    case CreateAlbumEntry: return device->canCreateAlbumWithSelected();
    case MenuEntryCount: break;
    }
    return false;
}

void trackphotoform::onContextMenuAboutToShow()
{
    // The products that export to a folder of the computer offer only the basic entries.
    const bool basicProduct = exportsToComputer();
    for (int i = 0; i < MenuEntryCount; ++i) {
        const auto entry = static_cast<MenuEntry>(i);
        QAction* action = m_actions[entry];
        if (!action)
            continue;
        const bool shown = basicProduct ? m_basicActions.contains(action) : menuEntryShown(entry);
        action->setVisible(shown);
        action->setEnabled(shown && menuEntryEnabled(entry));
    }
}

void trackphotoform::parseMargins(const QString& text, QMargins& margins)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    margins = QMargins(parts.at(3).trimmed().toInt(), parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(),
                       parts.at(2).trimmed().toInt());
}

void trackphotoform::setItemBgImage(const QString& path)
{
    m_bgImage = path;
    m_bgPixmap = QPixmap(path);
    m_bPicturesDirty = true;
}

void trackphotoform::setItemBgImageSelect(const QString& path)
{
    m_bgImageSelect = path;
    m_bgSelectPixmap = QPixmap(path);
    m_bPicturesDirty = true;
}

void trackphotoform::setItemViewImage(const QString& path)
{
    m_viewImage = path;
    m_viewPixmap = QPixmap(path);
    m_bPicturesDirty = true;
}

void trackphotoform::setItemViewImageSelect(const QString& path)
{
    m_viewImageSelect = path;
    m_viewSelectPixmap = QPixmap(path);
    m_bPicturesDirty = true;
}

QString trackphotoform::itemBgImageBorder() const { return marginsText(m_bgBorder); }
void trackphotoform::setItemBgImageBorder(const QString& text) { parseMargins(text, m_bgBorder); }
QString trackphotoform::itemViewImageBorder() const { return marginsText(m_viewBorder); }
void trackphotoform::setItemViewImageBorder(const QString& text) { parseMargins(text, m_viewBorder); }
QString trackphotoform::itemViewMargin() const { return marginsText(m_viewMargin); }
void trackphotoform::setItemViewMargin(const QString& text) { parseMargins(text, m_viewMargin); }

QSize trackphotoform::cellSize() const
{
    const double zoom = OvResourceMgr::getZoomDPI();
    return QSize(m_viewMargin.left() + m_viewMargin.right() + int(96 * zoom), int(101 * zoom));
}

QPixmap trackphotoform::composeCellPicture(const QPixmap& background, const QPixmap& frame) const
{
    const QSize cell = cellSize();
    QPixmap picture(cell);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!background.isNull())
        qDrawBorderPixmap(&painter, QRect(QPoint(0, 0), cell), m_bgBorder, background);
    if (!frame.isNull()) {
        const QRect around = m_thumbnailArea.adjusted(-m_viewBorder.left(), -m_viewBorder.top(), m_viewBorder.right(),
                                                      m_viewBorder.bottom());
        qDrawBorderPixmap(&painter, around, m_viewBorder, frame);
    }
    return picture;
}

void trackphotoform::composeCellPictures()
{
    const double zoom = OvResourceMgr::getZoomDPI();
    const QSize cell = cellSize();
    const int w96 = int(96 * zoom);
    const int h64 = int(64 * zoom);
    const QMargins& m = m_viewMargin;
    m_thumbnailArea = QRect(QPoint(m.left(), m.top()), QPoint(m.left() + w96 - 1, m.top() + h64 - 1));
    m_textArea = QRect(QPoint(m.left(), m.top() + h64 + m_viewBorder.bottom()),
                       QPoint(m.left() + w96 - 1, cell.height() - m.bottom()));
    m_cellPicture = composeCellPicture(m_bgPixmap, m_viewPixmap);
    m_cellPictureSelect = composeCellPicture(m_bgSelectPixmap, m_viewSelectPixmap);
}

QPixmap trackphotoform::cellPicture(bool selected, QRect& thumbnailArea, QRect& textArea)
{
    if (m_bPicturesDirty) {
        m_bPicturesDirty = false;
        composeCellPictures();
    }
    thumbnailArea = m_thumbnailArea;
    textArea = m_textArea;
    return selected ? m_cellPictureSelect : m_cellPicture;
}

void trackphotoform::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->cbCheckAll->setText(tr("Check All"));
        m_ui->cbUnCheckAll->setText(tr("Uncheck All"));
    }
}
