/*
 * Runs the dialogs and model calls that fill a conversion list or take items out of it. The disc
 * loads share one path: a place is picked or passed in, FfVideoForm reduces a folder to the disc's
 * root, the model appends it with the stored profile, and on success the disc is expanded and its
 * first title made current. Folders last used come from ConverterOptionHolder and go back there.
 * The two static methods serve the disc button and the drive menus and need no list.
 */
#include "convert/pages/ConversionListSources.h"

#include "convert/pages/FfVideoForm.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>
#include <OvWaitingWidget.h>

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QFileDialog>
#include <QMenu>

// Takes ownership of nothing. The model may be null, which the loading methods test before they
// use it. The profile is a plain QModelIndex, good only until the profile model changes, so an
// object should not be kept beyond the command it was made for.
ConversionListSources::ConversionListSources(QWidget* page, FfVideoModel* model, FfVideoView* view,
                                             const QModelIndex& profile)
    : m_pPage(page)
    , m_pModel(model)
    , m_pView(view)
    , m_profile(profile)
{
}

bool ConversionListSources::addFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
            m_pPage, tr("Select Video Folder"), ConverterOptionHolder::instance()->lastVideoFolder(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The dialog returns an empty string when it is cancelled; the remembered folder then stays as
    // it was.
    if (folder.isEmpty() || !m_pModel)
        return false;
    const bool loaded = m_pModel->loadFolder(folder, false, m_profile, m_pPage);
    // Remembered even when the list took nothing, so the next dialog opens at the folder picked
    // last.
    ConverterOptionHolder::instance()->setLastVideoFolder(folder);
    return loaded;
}

// Runs only after a successful append, so the model exists and its DVD item is the one just
// loaded.
void ConversionListSources::showDVD(const QString& source, bool askDrive, uint* unit) const
{
    expandItem(m_pModel->getDVDItem());
    selectFirstTitle(m_pModel->getDVDItem());
    *unit = !askDrive || OvFileUtils::isCDDriver(source) ? FfVideoForm::discUnitOf(source) : 0;
}

bool ConversionListSources::loadDVDFolder(uint* unit)
{
    const QString folder = QFileDialog::getExistingDirectory(
            m_pPage, tr("Select DVD Folder"), ConverterOptionHolder::instance()->lastDVDFolder(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty() || !m_pModel)
        return false;
    // From here on the root counts and not the folder that was picked: it is what gets appended,
    // tested for a drive and remembered. An empty root ends the command with a message and leaves
    // the remembered folder alone.
    const QString root = FfVideoForm::dvdRootOf(folder);
    if (root.isEmpty()) {
        OvMessageBox::information(nullptr, tr("Warning"),
                                  tr("The selected DVD folder is invalid. Please choose another one."));
        return false;
    }
    const bool loaded =
            m_pModel->appendDVDFolder(root, false, m_profile, m_pPage, ConverterOptionHolder::instance()->showModeSel(),
                                      ConverterOptionHolder::instance()->dvdLoadingMode());
    // *unit is written only on success; after a failed load the caller still has its old value.
    if (loaded)
        showDVD(root, true, unit);
    ConverterOptionHolder::instance()->setLastDVDFolder(root);
    return loaded;
}

bool ConversionListSources::loadDVDIfos(const QString& filterName, uint* unit)
{
    const QStringList files = QFileDialog::getOpenFileNames(m_pPage, tr("Select DVD IFO File"),
                                                            ConverterOptionHolder::instance()->lastDVDIfoPath(),
                                                            filterName + QStringLiteral(" (*.ifo)"));
    if (files.isEmpty() || !m_pModel)
        return false;
    const bool loaded =
            m_pModel->appendDVDIfos(files, false, m_profile, m_pPage, ConverterOptionHolder::instance()->showModeSel(),
                                    ConverterOptionHolder::instance()->dvdLoadingMode());
    // All the chosen files are appended, but the first alone decides the drive bit and the path
    // where the next dialog starts.
    if (loaded)
        showDVD(files.first(), true, unit);
    ConverterOptionHolder::instance()->setLastDVDIfoPath(files.first());
    return loaded;
}

bool ConversionListSources::loadDVD(const QString& path, uint* unit)
{
    const QString root = FfVideoForm::dvdRootOf(path);
    if (root.isEmpty()) {
        OvMessageBox::information(nullptr, tr("Warning"), tr("The disc is invalid. Please choose another one."));
        return false;
    }
    // The null test comes first, so appendDVD is not reached without a model. When the model
    // refuses the disc, *unit stays untouched.
    if (!m_pModel
        || !m_pModel->appendDVD(root, false, m_profile, m_pPage, ConverterOptionHolder::instance()->showModeSel(),
                                ConverterOptionHolder::instance()->dvdLoadingMode()))
        return false;
    showDVD(root, false, unit);
    return true;
}

bool ConversionListSources::loadBD(const QString& path, int mode, uint* unit)
{
    const QString root = FfVideoForm::bdRootOf(path);
    if (root.isEmpty()) {
        OvMessageBox::information(nullptr, tr("Warning"),
                                  tr("The selected Blu-ray folder is invalid. Please choose another one."));
        return false;
    }
    if (!m_pModel || !m_pModel->appendBD(root, false, m_profile, m_pPage, mode, true))
        return false;
    expandItem(m_pModel->getBDItem());
    selectFirstTitle(m_pModel->getBDItem());
    // Asked once because two results hang on it: on a drive nothing is remembered and *unit gets
    // the drive bit, elsewhere the root is remembered and *unit becomes 0.
    const bool onDrive = OvFileUtils::isCDDriver(root);
    if (!onDrive) {
        if (mode == 1)
            ConverterOptionHolder::instance()->setLastBDPlaylist(root);
        else
            ConverterOptionHolder::instance()->setLastBDFolder(root);
    }
    *unit = onDrive ? FfVideoForm::discUnitOf(root) : 0;
    return true;
}

QString ConversionListSources::chooseBDFolder() const
{
    QString start;
    // When no drive holds a Blu-ray, start is overwritten, so it does not matter what the search
    // left in it.
    if (!FfVideoForm::findBDDiscDrive(start))
        start = ConverterOptionHolder::instance()->lastBDFolder();
    return QFileDialog::getExistingDirectory(m_pPage, tr("Select Blu-ray Folder"), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void ConversionListSources::addDroppedFiles(const QStringList& files)
{
    // The copy keeps the paths even if the caller's list changes while the append runs. It costs
    // little, since QStringList shares its data until one side is changed.
    const QStringList copy = files;
    if (copy.isEmpty() || !m_pModel)
        return;
    m_pModel->appendFiles(copy, false, m_profile, m_pPage);
}

void ConversionListSources::removeSelected()
{
    const QModelIndexList selected = m_pView->selectedItems();
    if (selected.isEmpty() || !m_pModel)
        return;
    // Modal, so that the user cannot act on the list while its rows are being taken out.
    auto* waiting = new OvWaitingWidget(m_pPage);
    waiting->setModal(true);
    waiting->show();
    // Starts as null because removeIndexes hands back the item to show next through it; if it
    // stays null, makeCurrent leaves the view alone.
    FfVideoModelItem* next = nullptr;
    m_pModel->removeIndexes(selected, next);
    makeCurrent(next);
    waiting->closeDialog();
    delete waiting;
}

// The page must have a model here, as the call goes straight to it.
void ConversionListSources::removeDisc(bool bluRay)
{
    FfVideoModelItem* next = nullptr;
    if (bluRay)
        m_pModel->clearBDModel(next);
    else
        m_pModel->removeDVDItem(next);
    makeCurrent(next);
}

void ConversionListSources::makeCurrent(FfVideoModelItem* item) const
{
    if (item)
        m_pView->setCurrentIndex(m_pModel->itemIndex(item, 0));
}

void ConversionListSources::expandItem(FfVideoModelItem* item) const
{
    if (!item || !m_pModel)
        return;
    const QModelIndex index = m_pModel->itemIndex(item, 0);
    if (index.isValid())
        m_pView->expand(index);
}

// A null disc, or one without titles, leaves the current row as it is. FfVideoForm::selectDVDItem
// and selectBDItem count on that and pass null when they have no model.
void ConversionListSources::selectFirstTitle(FfVideoModelItem* disc) const
{
    if (disc && disc->childCount() > 0)
        m_pView->setCurrentIndex(m_pModel->itemIndex(disc->child(0), 0));
}

// Exactly one of the four callbacks runs: in CameraRoll2 loadBDDrive or chooseBD, in the other
// products loadDVDRoot or chooseDVD. The loading and its result are the caller's business.
void ConversionListSources::loadFirstDisc(const std::function<void(const QString&)>& loadBDDrive,
                                          const std::function<void()>& chooseBD,
                                          const std::function<void(const QString&)>& loadDVDRoot,
                                          const std::function<void()>& chooseDVD)
{
    if (ProductType == ProductTypes::CameraRoll2) {
        QString drive;
        if (FfVideoForm::findBDDiscDrive(drive))
            loadBDDrive(drive);
        else
            chooseBD();
        return;
    }
    QString root;
    if (FfVideoForm::findDVDDiscRoot(root))
        loadDVDRoot(root);
    else
        chooseDVD();
}

void ConversionListSources::refillDriveActions(QMenu* menu, QList<QAction*>& actions, bool bluRay, QObject* parent)
{
    QStringList drives;
    OvFileUtils::getCDDrivers(drives);
    // Deleting an action also ends the connection fillDriveMenu made from it, so refilling a menu
    // does not make a command run twice. The list is cleared before new entries go in, so it holds
    // no pointer to a deleted one.
    for (QAction* action : std::as_const(actions)) {
        menu->removeAction(action);
        delete action;
    }
    actions.clear();
    for (const QString& drive : std::as_const(drives)) {
        QString text = drive;
        const QString volume = OvFileUtils::getCDVolumeName(drive);
        // A drive "E:/" with the volume name "FILM" is shown as "E:/ (FILM)", one without a name
        // as "E:/". The bare drive goes into the action's data, so the label need not be taken
        // apart later.
        if (!volume.isEmpty())
            text = drive + QStringLiteral(" (") + volume + QLatin1Char(')');
        auto* action = new QAction(text, parent);
        action->setData(drive);
        actions.append(action);
        menu->addAction(action);
        action->setEnabled(bluRay ? OvFileUtils::isBDDiscInDriver(drive) : OvFileUtils::isDVDDiscInDriver(drive));
    }
}
