// Editing from a conversion page: the item edit dialog, the item's properties, the
// profile settings and the conversion options.
#include "convert/dialogs/FfVideoEditDlg.h"
#include "convert/pages/ConversionPageHooks.h"
#include "convert/pages/FfVideoForm.h"
#include "device/settings/ConverterOptionHolder.h"

#include <OvDialogContainer.h>

#include <prandel/PrandelBox.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <prandel/PrandelSettingDlg.h>
#include <velloric/FfVideoItemPropertyDlg.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>
#include <velloric/Velloric.h>

void FfVideoForm::openEditDialog(int page)
{
    emit stopPlaySelection();
    const QModelIndex index = ffVideoView->currentIndex();
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || !videoModel)
        return;
    const QPersistentModelIndex kept(index.sibling(index.row(), 0));
    OvDialogContainer<FfVideoEditDlg> dialog(this, true);
    dialog.m_pContent->setPreviewVolume(editPreviewVolumeFlag, editPreviewVolume);
    dialog.m_pContent->init(kept, page);
    const int result = dialog.exec();
    editPreviewVolumeFlag = dialog.m_pContent->previewVolume(editPreviewVolume);
    if (result != QDialog::Accepted || !videoModel || !videoModel->isIndexValid(kept))
        return;
    bool applyToAll = false;
    dialog.m_pContent->GetEditParams(kept, applyToAll);
    if (applyToAll)
        videoModel->applyEffect2All(kept);
    videoModel->notifyModelIndexChanged(kept);
    videoModel->notifyIndexEditDataChanged(kept);
}

void FfVideoForm::onActEffect() { openEditDialog(Velloric::EffectPage); }

void FfVideoForm::onActTrim() { openEditDialog(Velloric::TrimPage); }

void FfVideoForm::onActCrop() { openEditDialog(Velloric::CropPage); }

void FfVideoForm::onActWatermark() { openEditDialog(Velloric::WatermarkPage); }

void FfVideoForm::onActProperty()
{
    const QModelIndexList selected = ffVideoView->selectedItems();
    if (selected.size() != 1)
        return;
    OvDialogContainer<FfVideoItemPropertyDlg> dialog(this, true);
    dialog.m_pContent->init(selected.first());
    dialog.exec();
}

bool FfVideoForm::profileUsableCallBack(void* page, PrandelItem* profile)
{
    return static_cast<FfVideoForm*>(page)->checkProfileUsable(profile);
}

bool FfVideoForm::checkProfileUsable(PrandelItem* profile)
{
    if (!currentItem)
        return true;
    QString error;
    return currentItem->isProfileUsable(profile, 0, true, error);
}

void FfVideoForm::onBtnProfileSettingClicked()
{
    COOutput* output = currentItem && currentItem->outputCount(0) == 1 ? currentItem->output(0, 0) : nullptr;
    OvDialogContainer<PrandelSettingDlg> dialog(this, true);
    dialog.m_pContent->init(cmbProfile->profileModel(), cmbProfile->currentItemIndex(), output);
    dialog.m_pContent->setCheckProfileUsableCallBack(&FfVideoForm::profileUsableCallBack, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QModelIndex chosen = dialog.m_pContent->selectedItemIndex();
    const bool same = chosen == cmbProfile->currentItemIndex();
    cmbProfile->setCurrentItemIndex(chosen);
    if (currentItem && same) {
        QString error;
        currentItem->setProfile(chosen, 0, 0, &error);
        if (videoModel)
            videoModel->notifyModelIndexChanged(videoModel->itemIndex(currentItem, 0));
    }
}

void FfVideoForm::onActionOptionsClicked() { ConversionPageHooks::instance().openOptions(this); }
