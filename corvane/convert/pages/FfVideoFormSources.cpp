// What a conversion page puts into its list: files, folders, drops, DVDs and Blu-rays,
// the optical-drive menus, and the removal of a disc whose medium left its drive.
#include "convert/pages/ConversionListSources.h"
#include "convert/pages/FfVideoForm.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"

#include <OvFileUtils.h>

#include <prandel/FfFileInputFilter.h>
#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

namespace {

// The bit of the optical drive that holds path (bit i for the i-th drive), 0 elsewhere.
uint driveUnitOf(const QString& path)
{
    QStringList drives;
    if (path.isEmpty() || !OvFileUtils::getCDDrivers(drives))
        return 0;
    const QString wanted = QDir::cleanPath(path);
    for (int i = 0; i < qMin(32, int(drives.size())); ++i) {
        const QString root = QDir::cleanPath(drives.at(i));
        if (wanted == root || wanted.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            return 1u << i;
    }
    return 0;
}

// The folder in the text that holds an entry named marker: the text itself when it names
// the marker folder, else the nearest parent that lists it.
QString rootOf(QString path, const QString& marker)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    int i = int(path.lastIndexOf(marker));
    if (i > 0)
        return path.left(i);
    i = int(path.lastIndexOf(QLatin1Char('/')));
    while (i > 1) {
        const QString folder = path.left(i);
        if (QDir(folder)
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted)
                    .contains(marker))
            return folder + QLatin1Char('/');
        path = folder;
        i = int(path.lastIndexOf(QLatin1Char('/')));
    }
    return QString();
}

} // namespace

uint FfVideoForm::discUnitOf(const QString& path) { return driveUnitOf(path); }

QString FfVideoForm::dvdRootOf(QString path) { return rootOf(path, QStringLiteral("VIDEO_TS")); }

QString FfVideoForm::bdRootOf(QString path) { return rootOf(path, QStringLiteral("BDMV")); }

bool FfVideoForm::findDVDDiscRoot(QString& root)
{
    QStringList drives;
    OvFileUtils::getCDDrivers(drives);
    for (const QString& drive : qAsConst(drives)) {
        const QString found = dvdRootOf(drive);
        if (!found.isEmpty()) {
            root = found;
            return true;
        }
    }
    return false;
}

bool FfVideoForm::findBDDiscDrive(QString& drive)
{
    QStringList drives;
    OvFileUtils::getCDDrivers(drives);
    for (const QString& candidate : qAsConst(drives)) {
        if (!bdRootOf(candidate).isEmpty()) {
            drive = candidate;
            return true;
        }
    }
    return false;
}

void FfVideoForm::addFilesWithProfiles(const QList<QModelIndex>& profiles, bool perProfile)
{
    const QString filter = inputFilter ? inputFilter->openFileInputfilterString() : QString();
    const QString start = QFileInfo(ConverterOptionHolder::instance()->lastVideoFilePath()).absolutePath();
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Video File"), start, filter);
    if (files.isEmpty() || !videoModel)
        return;
    videoModel->appendFilesWithProfiles(files, false, profiles, perProfile, this);
    ConverterOptionHolder::instance()->setLastVideoFilePath(files.first());
}

void FfVideoForm::onActAddVideo() { addFilesWithProfiles({currentProfileIndex()}, false); }

void FfVideoForm::onAccelLoadFilesWithProfiles()
{
    QList<QModelIndex> profiles;
    PrandelModel* model = videoModel ? videoModel->profileModel() : nullptr;
    if (PrandelGroup* all = model ? model->groupAll() : nullptr) {
        for (int i = 0; i < all->profileCount(); ++i)
            profiles.append(model->indexByGroupIDAndProfileID(all->groupID(), all->profileAt(i)->profileID()));
    }
    addFilesWithProfiles(profiles, true);
}

void FfVideoForm::onAccelLoadFilesWithH264Profiles()
{
    QList<QModelIndex> profiles;
    PrandelModel* model = videoModel ? videoModel->profileModel() : nullptr;
    if (PrandelGroup* all = model ? model->groupAll() : nullptr) {
        for (int i = 0; i < all->profileCount(); ++i) {
            PrandelItem* profile = all->profileAt(i);
            if (!profile->codecList().contains(QLatin1String("libx264")))
                continue;
            if (profile->videoCodec() != QLatin1String("libx264"))
                profile->setCodec(QStringLiteral("libx264"));
            profiles.append(model->indexByGroupIDAndProfileID(all->groupID(), profile->profileID()));
        }
    }
    addFilesWithProfiles(profiles, true);
}

ConversionListSources FfVideoForm::sources() const
{
    return ConversionListSources(const_cast<FfVideoForm*>(this), videoModel, ffVideoView, currentProfileIndex());
}

void FfVideoForm::onActAddFolder() { sources().addFolder(); }

void FfVideoForm::expandItem(FfVideoModelItem* item) { sources().expandItem(item); }

void FfVideoForm::onActLoadDVDFolder() { sources().loadDVDFolder(&dvdDiscUnit); }

bool FfVideoForm::loadDVDDisc(QString path) { return sources().loadDVD(path, &dvdDiscUnit); }

void FfVideoForm::onActLoadDVDIfos() { sources().loadDVDIfos(tr("DVD Info files"), &dvdDiscUnit); }

void FfVideoForm::onActLoadDVDRom()
{
    QString drive = dvdRomDrive;
    if (auto* action = qobject_cast<QAction*>(sender()))
        drive = action->data().toString();
    if (!drive.isEmpty())
        loadDVDDisc(drive);
}

void FfVideoForm::onBtnLoadDVDClick()
{
    ConversionListSources::loadFirstDisc(
            [this](const QString& drive) { loadBD(drive, 1); }, [this] { onActLoadBDFolder(); },
            [this](const QString& root) { loadDVDDisc(root); }, [this] { onActLoadDVDFolder(); });
}

bool FfVideoForm::loadBD(QString path, int mode)
{
    if (!sources().loadBD(path, mode, &bdDiscUnit))
        return false;
    btnBDPlaylistMode->hide();
    btnBDFileMode->hide();
    btnBDPlaylistMode->setEnabled(true);
    btnBDFileMode->setEnabled(true);
    return true;
}

void FfVideoForm::onActLoadBDDisc()
{
    QString drive = bdDiscDrive;
    if (auto* action = qobject_cast<QAction*>(sender()))
        drive = action->data().toString();
    if (!drive.isEmpty())
        loadBD(drive, 1);
}

void FfVideoForm::onActLoadBDFolder()
{
    const QString folder = sources().chooseBDFolder();
    if (!folder.isEmpty())
        loadBD(folder, 1);
}

void FfVideoForm::onBtnLoadBD()
{
    QString drive;
    if (findBDDiscDrive(drive))
        loadBD(drive, 1);
    else
        onActLoadBDFolder();
}

void FfVideoForm::onBtnBDPlaylistModeClicked()
{
    if (!videoModel || !videoModel->changeLoadBDMode(1))
        return;
    btnBDPlaylistMode->hide();
    btnBDFileMode->hide();
    expandItem(videoModel->getBDItem());
    selectBDItem();
}

void FfVideoForm::onBtnBDFileModeClicked()
{
    if (!videoModel || !videoModel->changeLoadBDMode(0))
        return;
    btnBDPlaylistMode->hide();
    btnBDFileMode->hide();
    expandItem(videoModel->getBDItem());
    selectBDItem();
}

void FfVideoForm::onLoadDVDMenuAboutToShow()
{
    ConversionListSources::fillDriveMenu(menuLoadDVD, dvdDriveActions, false, this, &FfVideoForm::onActLoadDVDRom);
}

void FfVideoForm::onLoadBDMenuAboutToShow()
{
    ConversionListSources::fillDriveMenu(menuLoadBD, bdDriveActions, true, this, &FfVideoForm::onActLoadBDDisc);
}

void FfVideoForm::onDiscMoveComplete(uint unitMask)
{
    if (isConverting)
        pendingDiscUnits.append(unitMask);
    else
        removeDiscItem(unitMask);
}

void FfVideoForm::removeDiscItem(uint unit)
{
    if (!videoModel || unit == 0)
        return;
    if (unit == dvdDiscUnit)
        sources().removeDisc(false);
    else if (unit == bdDiscUnit)
        sources().removeDisc(true);
}

void FfVideoForm::postConvertRemoveDiscItems()
{
    const QVector<uint> pending = pendingDiscUnits;
    pendingDiscUnits.clear();
    for (uint unit : pending)
        removeDiscItem(unit);
}

void FfVideoForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void FfVideoForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void FfVideoForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    onFfVideoViewFileDropped(paths);
}

void FfVideoForm::onFfVideoViewFileDropped(const QStringList& files) { sources().addDroppedFiles(files); }
