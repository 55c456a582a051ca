// The file and folder pickers for adding files to a device (GUI thread only).
#include "device/utils/SharedUtils.h"

#include "device/controller/DeviceModelHooks.h"
#include "device/log/LogHelper.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/online/DeviceSettings.h"
#include "device/utils/IMFileInputFilter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

QString lastFileFolder() { return pickerStartFolder(DeviceSettings::lastPickedFile()); }

void rememberFile(const QString& file) { DeviceSettings::storeLastPickedFile(file); }

} // namespace

QString pickerStartFolder(const QString& remembered)
{
    if (!remembered.trimmed().isEmpty()) {
        const QFileInfo path(remembered);
        const QString folder = path.isDir() ? path.absoluteFilePath() : path.absolutePath();
        if (QFileInfo(folder).isDir() && QFileInfo(remembered).isAbsolute())
            return folder;
    }
    return QDir::homePath();
}

QStringList selectImportFiles(QWidget* parent, int itemType, int modelCode)
{
    writeLog(QStringLiteral("begin add files"));
    const QString start = lastFileFolder();

    QString filter;
    QString selected;
    {
        auto inputFilter = std::make_unique<IMFileInputFilter>();
        filter = inputFilter->fileFilterString(modelCode, itemType == AbstractDeviceItemData::UserPlaylist);
        selected = inputFilter->selectedFilterString(itemType);
        writeLog(QStringLiteral("filter string:") + filter);
        writeLog(QStringLiteral("select string:") + selected);
    }

    const QStringList files = QFileDialog::getOpenFileNames(parent, QObject::tr("Select File(s)"), start, filter,
                                                            &selected, QFileDialog::Options());
    if (!files.isEmpty())
        rememberFile(files.constFirst());
    writeLog(QStringLiteral("end add files"));
    return files;
}

QStringList selectFiles(QWidget* parent, const QString& filter, bool single)
{
    const QString start = lastFileFolder();
    QStringList files;
    if (single) {
        const QString file = QFileDialog::getOpenFileName(parent, QObject::tr("Select File(s)"), start, filter);
        if (!file.isEmpty())
            files.append(file);
    } else {
        files = QFileDialog::getOpenFileNames(parent, QObject::tr("Select File(s)"), start, filter);
    }
    if (!files.isEmpty())
        rememberFile(files.constFirst());
    return files;
}

QStringList selectImportFolder(QWidget* parent, int itemType, int modelCode, QStringList* leftOut)
{
    const QString last = pickerStartFolder(DeviceSettings::lastPickedFolder());
    const QString folder = QFileDialog::getExistingDirectory(
            parent, QObject::tr("Select Folder"), last, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return {};
    DeviceSettings::storeLastPickedFolder(folder);

    // Listed behind the scan window, off the GUI thread; Cancel ends the command.
    QStringList all;
    QStringList walkLeftOut;
    if (!DeviceModelHooks::instance().walkImportFolders(parent, {folder}, &all, &walkLeftOut))
        return {};
    auto inputFilter = std::make_unique<IMFileInputFilter>();
    if (itemType == AbstractDeviceItemData::ContactEntries)
        return inputFilter->filterContactFiles(all);
    const QStringList kept =
            inputFilter->filterSupportedFiles(all, modelCode, itemType == AbstractDeviceItemData::UserPlaylist);
    if (leftOut)
        *leftOut = walkLeftOut + DeviceModelHooks::instance().notKeptLines(all, kept);
    return kept;
}
