// The list operations of a conversion page: remove, rename, move, merge, and the
// enabled state of the page's controls.
#include "convert/pages/ConversionListSources.h"
#include "convert/pages/ConversionPageHooks.h"
#include "convert/pages/FfVideoForm.h"

#include <OvMessageBox.h>
#include <OvProductInfo.h>

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelBox.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

bool FfVideoForm::isRemoveCanPerformed() const
{
    return videoModel && videoModel->isRemoveCanPerformed(ffVideoView->selectedItems());
}

void FfVideoForm::onActRemove() { sources().removeSelected(); }

void FfVideoForm::onActRemoveAll()
{
    if (videoModel)
        videoModel->removeAll();
}

bool FfVideoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ffVideoView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        onActRemove();
    return QFrame::eventFilter(watched, event);
}

void FfVideoForm::onActRename()
{
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() != 1 || !videoModel)
        return;
    FfVideoModelItem* item = videoModel->itemByModelIndex(selected.first());
    const QModelIndex index =
            videoModel->itemIndex(item, videoModel->keyColumn(FfVideoModelItem::ffvideo_column_output));
    if (!index.isValid())
        return;
    ffVideoView->setFocus(Qt::OtherFocusReason);
    ffVideoView->edit(index);
    ffVideoView->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void FfVideoForm::moveCurrent(int (FfVideoModel::*operation)(const QModelIndex&))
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
        for (int row = 0; row < videoModel->rowCount(at); ++row)
            visit.append(videoModel->index(row, 0, at));
    }
    const QModelIndex parent = videoModel->parent(index);
    isMoving = true;
    const int newRow = (videoModel->*operation)(index);
    if (newRow != -1) {
        const QModelIndex moved = videoModel->index(newRow, 0, parent);
        for (FfVideoModelItem* item : qAsConst(expanded))
            expandItem(item);
        ffVideoView->setCurrentIndex(moved);
        updatePlayNavigation(moved);
    }
    isMoving = false;
    updateButtons();
}

void FfVideoForm::onActMoveTop() { moveCurrent(&FfVideoModel::moveTop); }

void FfVideoForm::onActMoveUp() { moveCurrent(&FfVideoModel::moveUp); }

void FfVideoForm::onActMoveDown() { moveCurrent(&FfVideoModel::moveDown); }

void FfVideoForm::onActMoveBottom() { moveCurrent(&FfVideoModel::moveBottom); }

void FfVideoForm::onActMerge()
{
    if (!videoModel)
        return;
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (!videoModel->isMergeCanPerformed(selected)) {
        OvMessageBox::information(this, tr("Merge"), tr("Please select two or more files and click \"Merge\"."),
                                  QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    if (!videoModel->appendMergedItem(selected))
        return;
    const QModelIndex last = videoModel->index(videoModel->rowCount() - 1, 0);
    if (last.isValid())
        ffVideoView->expand(last);
    selectLastRow();
}

void FfVideoForm::selectLastRow()
{
    if (!videoModel)
        return;
    ffVideoView->setCurrentIndex(videoModel->index(videoModel->rowCount() - 1, 0));
    updateButtons();
}

void FfVideoForm::updateButtons()
{
    if (!videoModel)
        return;
    const bool bluRay = videoModel->getBDItem() != nullptr;
    btnBDPlaylistMode->setEnabled(bluRay);
    btnBDFileMode->setEnabled(bluRay);
    const bool rows = videoModel->rowCount() > 0;
    if (!isMoving) {
        // A click with a selection that cannot be merged says what to select.
        btnMerge->setEnabled(rows);
        btnRemove->setEnabled(isRemoveCanPerformed());
        btnRemoveAll->setEnabled(rows);
        btnRename->setEnabled(currentItem && currentItem->outputCount(0) == 1);
        btnProperties->setEnabled(currentItem && currentItem->input());
    }
    // The item's place among its siblings (a top-level item's own row() is always 0).
    const QModelIndex place = currentItem ? videoModel->itemIndex(currentItem, 0) : QModelIndex();
    btnMoveUp->setEnabled(place.isValid() && place.row() != 0);
    btnMoveDown->setEnabled(place.isValid() && place.row() < videoModel->rowCount(place.parent()) - 1);
    const CIInput* block = currentItem ? currentItem->input() : nullptr;
    cmbAudioTrack->setEnabled(block && block->mediaInfo.audioStreamCount != 0);
    cmbSubtitle->setEnabled(block && block->mediaInfo.subtitleCount != 0);
    const bool ownOutput = !currentItem || currentItem->outputCount(0) == 1;
    cmbProfile->setEnabled(ownOutput);
    btnProfileSetting->setEnabled(ownOutput);
    btnProfileApplyToAll->setEnabled(ownOutput);
    btnVideoFormEdit->setEnabled(block != nullptr);
    btnEffect->setEnabled(block != nullptr);
    btnTrim->setEnabled(block != nullptr);
    bool parsed = false;
    const bool audioOnly =
            OvProductInfo::instance()->extendParam(QStringLiteral("isOnlyAudioOutput")).toInt(&parsed, 10) == 1
            && parsed;
    const bool picture = block && block->mediaInfo.videoStreamCount != 0 && !audioOnly;
    btnCrop->setEnabled(picture);
    btnWatermark->setEnabled(picture);
    ConversionPageHooks::instance().setToolBarActionsEnabled(frmShortToolBar, videoModel->canPerformConvert());
}
