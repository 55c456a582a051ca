// What the ringtone maker page puts into its list (files, folders, drops, DVDs and, in
// the Blu-ray product, Blu-rays), its add and disc menus, and the list editing commands.
#include "convert/pages/ConversionListSources.h"
#include "convert/pages/FfVideoForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>

#include <prandel/FfFileInputFilter.h>
#include <velloric/FfVideoItemPropertyDlg.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QAction>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace {

int productNumber(const char* name)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

void RingtoneMakerForm::setUpSourceMenus()
{
    menuLoadDVD = new QMenu(this);
    actLoadDVDFolder = new QAction(this);
    actLoadIfoFiles = new QAction(this);
    actAddFiles = new QAction(this);
    actAddFolder = new QAction(this);
    connect(menuLoadDVD, &QMenu::aboutToShow, this, &RingtoneMakerForm::onLoadDVDMenuAboutToShow);
    connect(actLoadDVDFolder, &QAction::triggered, this, &RingtoneMakerForm::onActLoadDVDFolder);
    connect(actLoadIfoFiles, &QAction::triggered, this, &RingtoneMakerForm::onActLoadDVDIfos);
    connect(actAddFiles, &QAction::triggered, this, &RingtoneMakerForm::onActAddVideo);
    connect(actAddFolder, &QAction::triggered, this, &RingtoneMakerForm::onActAddFolder);

    loadDiscMenu = new QMenu(this);
    if (ProductType == ProductTypes::CameraRoll2) {
        menuLoadBD = new QMenu(this);
        menuLoadBD->setObjectName(QStringLiteral("menuLoadBD"));
        actLoadBDFolder = new QAction(this);
        connect(menuLoadBD, &QMenu::aboutToShow, this, &RingtoneMakerForm::onLoadBDMenuAboutToShow);
        connect(actLoadBDFolder, &QAction::triggered, this, &RingtoneMakerForm::onActLoadBDFolder);
        loadDiscMenu->addMenu(menuLoadBD);
        loadDiscMenu->addAction(actLoadBDFolder);
        loadDiscMenu->addSeparator();
    }
    loadDiscMenu->addMenu(menuLoadDVD);
    loadDiscMenu->addAction(actLoadDVDFolder);
    loadDiscMenu->addAction(actLoadIfoFiles);
    btnLoadDVD->setMenu(loadDiscMenu);
    btnLoadDVD->setPopupMode(QToolButton::MenuButtonPopup);

    addFileMenu = new QMenu(this);
    addFileMenu->addAction(actAddFiles);
    addFileMenu->addAction(actAddFolder);
    btnAddFiles->setMenu(addFileMenu);
    btnAddFiles->setPopupMode(QToolButton::MenuButtonPopup);

    addFileDiscMenu = new QMenu(this);
    addFileDiscMenu->addAction(actAddFiles);
    addFileDiscMenu->addAction(actAddFolder);
    addFileDiscMenu->addSeparator();
    addFileDiscMenu->addMenu(menuLoadDVD);
    addFileDiscMenu->addAction(actLoadDVDFolder);
    addFileDiscMenu->addAction(actLoadIfoFiles);
    btnAddFileDisc->setMenu(addFileDiscMenu);
    btnAddFileDisc->setPopupMode(QToolButton::MenuButtonPopup);

    const bool discs = ProductFeatures.isContainDVDRip != 0;
    btnLoadDVD->setVisible(discs);
    btnAddFileDisc->setVisible(discs);
    retranslateMenus();
}

void RingtoneMakerForm::retranslateMenus()
{
    menuLoadDVD->setTitle(tr("Load DVD Disc"));
    actLoadDVDFolder->setText(tr("Load DVD Folder"));
    actLoadIfoFiles->setText(tr("Load IFO Files"));
    actAddFiles->setText(tr("Add File(s)..."));
    actAddFolder->setText(tr("Add Folder..."));
    if (menuLoadBD) {
        menuLoadBD->setTitle(tr("Load BD Disc"));
        actLoadBDFolder->setText(tr("Load BD Folder"));
    }
}

void RingtoneMakerForm::onActAddVideo()
{
    const QString filter = inputFilter ? inputFilter->openFileInputfilterString() : QString();
    const QString start = QFileInfo(ConverterOptionHolder::instance()->lastVideoFilePath()).dir().path();
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Video file"), start, filter);
    if (files.isEmpty() || !videoModel)
        return;
    if (videoModel->appendFiles(files, false, ringtoneProfileIndex(), this))
        selectLastRow();
    ConverterOptionHolder::instance()->setLastVideoFilePath(files.first());
}

ConversionListSources RingtoneMakerForm::sources() const
{
    return ConversionListSources(const_cast<RingtoneMakerForm*>(this), videoModel, ffVideoView, ringtoneProfileIndex());
}

void RingtoneMakerForm::onActAddFolder()
{
    if (sources().addFolder())
        selectLastRow();
}

void RingtoneMakerForm::onFfVideoViewFileDropped(const QStringList& files) { sources().addDroppedFiles(files); }

void RingtoneMakerForm::expandItem(FfVideoModelItem* item) { sources().expandItem(item); }

void RingtoneMakerForm::selectDVDItem() { sources().selectFirstTitle(videoModel ? videoModel->getDVDItem() : nullptr); }

void RingtoneMakerForm::selectBDItem() { sources().selectFirstTitle(videoModel ? videoModel->getBDItem() : nullptr); }

bool RingtoneMakerForm::loadDVD(const QString& drive) { return sources().loadDVD(drive, &dvdDiscId); }

bool RingtoneMakerForm::loadBD(const QString& path, int mode) { return sources().loadBD(path, mode, &bdDiscId); }

void RingtoneMakerForm::onActLoadDVDFolder() { sources().loadDVDFolder(&dvdDiscId); }

void RingtoneMakerForm::onActLoadDVDIfos() { sources().loadDVDIfos(tr("DVD Info file"), &dvdDiscId); }

void RingtoneMakerForm::onActLoadDVDRom()
{
    QString drive;
    if (auto* action = qobject_cast<QAction*>(sender()))
        drive = action->data().toString();
    if (drive.isEmpty())
        drive = dvdRomDrive;
    loadDVD(drive);
}

void RingtoneMakerForm::onActLoadBDDisc()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QString drive = action ? action->data().toString() : QString();
    if (!drive.isEmpty())
        loadBD(drive, 1);
}

void RingtoneMakerForm::onActLoadBDFolder()
{
    const QString folder = sources().chooseBDFolder();
    if (!folder.isEmpty())
        loadBD(folder, 1);
}

void RingtoneMakerForm::onBtnLoadDVDClick()
{
    ConversionListSources::loadFirstDisc(
            [this](const QString& drive) { loadBD(drive, 1); }, [this] { onActLoadBDFolder(); },
            [this](const QString& root) { loadDVD(root); }, [this] { onActLoadDVDFolder(); });
}

void RingtoneMakerForm::onLoadDVDMenuAboutToShow()
{
    ConversionListSources::fillDriveMenu(menuLoadDVD, dvdDriveActions, false, this,
                                         &RingtoneMakerForm::onActLoadDVDRom);
}

void RingtoneMakerForm::onLoadBDMenuAboutToShow()
{
    if (menuLoadBD)
        ConversionListSources::fillDriveMenu(menuLoadBD, bdDriveActions, true, this,
                                             &RingtoneMakerForm::onActLoadBDDisc);
}

void RingtoneMakerForm::onDiscMoveComplete(uint unit)
{
    if (converting)
        pendingDiscIds.append(unit);
    else
        removeDiscItem(unit);
}

void RingtoneMakerForm::removeDiscItem(uint unit)
{
    // The mask names drives by their bits: a disc goes when its drive's bit is in it.
    if (!videoModel || unit == 0)
        return;
    if (dvdDiscId != 0 && (unit & dvdDiscId) == dvdDiscId && videoModel->getDVDItem())
        sources().removeDisc(false);
    else if (bdDiscId != 0 && (unit & bdDiscId) == bdDiscId && videoModel->getBDItem())
        sources().removeDisc(true);
}

void RingtoneMakerForm::postConvertRemoveDiscItems()
{
    const QVector<uint> pending = pendingDiscIds;
    pendingDiscIds.clear();
    for (uint unit : pending)
        removeDiscItem(unit);
}

// List editing.

QMenu* RingtoneMakerForm::contextMenu() const { return m_contextMenu; }

void RingtoneMakerForm::buildContextMenu()
{
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    QMenu* menu = m_contextMenu;
    if (productNumber("enableVideoInput") == 1) {
        menu->addAction(actAddFiles);
        menu->addAction(actAddFolder);
        menu->addSeparator();
    }
    if (productNumber("enableDVDInput") == 1) {
        menu->addMenu(menuLoadDVD);
        menu->addAction(actLoadDVDFolder);
        menu->addAction(actLoadIfoFiles);
        menu->addSeparator();
    }
    actCheckAll = menu->addAction(tr("Check All"), this, &RingtoneMakerForm::onActCheckAll);
    actUncheckAll = menu->addAction(tr("Uncheck All"), this, &RingtoneMakerForm::onActUncheckAll);
    menu->addSeparator();
    actSelectAll = menu->addAction(tr("Select All"), this, &RingtoneMakerForm::onSelectedAll);
    menu->addSeparator();
    actRemove = menu->addAction(tr("Remove"), this, &RingtoneMakerForm::onActRemove);
    actClearAll = menu->addAction(tr("Clear All"), this, &RingtoneMakerForm::onActRemoveAll);
    actRename = menu->addAction(tr("Rename"), this, &RingtoneMakerForm::onActRename);
    menu->addSeparator();
    actProperties = menu->addAction(tr("Properties"), this, &RingtoneMakerForm::onActProperty);
    connect(menu, &QMenu::aboutToShow, this, &RingtoneMakerForm::onContextMenuAboutToShow);
    onContextMenuAboutToShow();
}

void RingtoneMakerForm::onFfVideoViewContextMenu(const QPoint&)
{
    buildContextMenu();
    m_contextMenu->exec(QCursor::pos());
}

void RingtoneMakerForm::onContextMenuAboutToShow()
{
    if (!m_contextMenu)
        return;
    const bool rows = itemCount() > 0;
    actClearAll->setEnabled(rows);
    actCheckAll->setEnabled(rows && !videoModel->isAllFirstLevelItemStatus(Qt::Checked));
    actUncheckAll->setEnabled(rows && !videoModel->isAllFirstLevelItemStatus(Qt::Unchecked));
    actRemove->setEnabled(isRemoveCanPerformed());
    actProperties->setEnabled(isPropertyCanPerformed());
    actRename->setEnabled(isRenameCanPerformed());
    actSelectAll->setEnabled(rows);
}

FfVideoModelItem* RingtoneMakerForm::singleSelectedItem() const
{
    if (!videoModel)
        return nullptr;
    const QModelIndexList selected = ffVideoView->selectedItems();
    return selected.size() == 1 ? videoModel->itemByModelIndex(selected.first()) : nullptr;
}

bool RingtoneMakerForm::isRemoveCanPerformed() const
{
    return videoModel && videoModel->isRemoveCanPerformed(ffVideoView->selectedItems());
}

bool RingtoneMakerForm::isRenameCanPerformed() const
{
    FfVideoModelItem* item = singleSelectedItem();
    return item && item->outputCount(0) == 1;
}

bool RingtoneMakerForm::isPropertyCanPerformed() const
{
    FfVideoModelItem* item = singleSelectedItem();
    return item && item->input();
}

void RingtoneMakerForm::onActRemove() { sources().removeSelected(); }

void RingtoneMakerForm::onActRemoveAll()
{
    if (videoModel)
        videoModel->removeAll();
}

void RingtoneMakerForm::onActRename()
{
    FfVideoModelItem* item = singleSelectedItem();
    if (!item)
        return;
    const QModelIndex index =
            videoModel->itemIndex(item, videoModel->keyColumn(FfVideoModelItem::ffvideo_column_output));
    if (!index.isValid())
        return;
    ffVideoView->setFocus(Qt::OtherFocusReason);
    ffVideoView->edit(index);
    ffVideoView->scrollTo(index);
}

void RingtoneMakerForm::onActProperty()
{
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() != 1 || !videoModel)
        return;
    OvDialogContainer<FfVideoItemPropertyDlg> dialog(this, true);
    dialog.m_pContent->init(selected.first());
    dialog.setModal(true);
    dialog.exec();
}

void RingtoneMakerForm::onActCheckAll()
{
    if (!videoModel)
        return;
    videoModel->checkAll();
    updateActions();
}

void RingtoneMakerForm::onActUncheckAll()
{
    if (!videoModel)
        return;
    videoModel->uncheckAll();
    updateActions();
}

void RingtoneMakerForm::onSelectedAll() { ffVideoView->selectAll(); }

void RingtoneMakerForm::onActMerge()
{
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() <= 1 || !videoModel || !videoModel->appendMergedItem(selected))
        return;
    const QModelIndex last = videoModel->index(videoModel->rowCount() - 1, 0);
    if (last.isValid())
        ffVideoView->expand(last);
    selectLastRow();
}

void RingtoneMakerForm::moveSelected(int (FfVideoModel::*operation)(const QModelIndex&))
{
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() != 1 || !videoModel)
        return;
    const QModelIndex index = selected.first();
    QList<FfVideoModelItem*> expanded;
    QModelIndexList visit{index};
    while (!visit.isEmpty()) {
        const QModelIndex at = visit.takeFirst();
        if (ffVideoView->isExpanded(at))
            expanded.append(videoModel->itemByModelIndex(at));
        for (int row = videoModel->rowCount(at) - 1; row >= 0; --row)
            visit.prepend(videoModel->index(row, 0, at));
    }
    const QModelIndex parent = videoModel->parent(index);
    const int row = (videoModel->*operation)(index);
    if (row == -1)
        return;
    for (FfVideoModelItem* item : std::as_const(expanded))
        expandItem(item);
    ffVideoView->setCurrentIndex(videoModel->index(row, 0, parent));
}

void RingtoneMakerForm::onActMoveTop() { moveSelected(&FfVideoModel::moveTop); }

void RingtoneMakerForm::onActMoveUp() { moveSelected(&FfVideoModel::moveUp); }

void RingtoneMakerForm::onActMoveDown() { moveSelected(&FfVideoModel::moveDown); }

void RingtoneMakerForm::onActMoveBottom() { moveSelected(&FfVideoModel::moveBottom); }

void RingtoneMakerForm::onViewListMode()
{
    ffVideoView->setViewMode(1);
    ConverterOptionHolder::instance()->setVideoViewShowMode(1);
}

void RingtoneMakerForm::onViewReportMode()
{
    ffVideoView->setViewMode(2);
    ConverterOptionHolder::instance()->setVideoViewShowMode(2);
}

bool RingtoneMakerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ffVideoView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        onActRemove();
    return QFrame::eventFilter(watched, event);
}
