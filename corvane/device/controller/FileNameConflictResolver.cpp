/*
 * Picks the path an export task may write to, or reports that the track is skipped or the export
 * stops. resolve() first honours an "all" answer remembered from the dialog, then the copy rule of
 * the preferences, and asks only when neither decides and the name is taken on disk. The outcomes
 * that write a file go through makeUniqueTargetPath(), which tests candidates against the task
 * list and, if wanted, the disk. The list must therefore already hold the earlier tasks of the run
 * when the next track is resolved.
 */
#include "device/controller/FileNameConflictResolver.h"

#include "device/nodes/AbstractTrack.h"
#include "device/prompts/RePlaceDlg.h"
#include "device/settings/PreferenceParams.h"

#include <OvDialogContainer.h>

#include <QDir>
#include <QFileInfo>

#include <transfer/TransferTask.h>

namespace {

// A name that is taken on disk, also by a link that leads nowhere (writing through it
// would land somewhere else).
bool isTakenOnDisk(const QString& path)
{
    // exists() follows a link and is false when its target is missing, hence the separate test for
    // the link itself.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The rule of the preferences: 0 ask, 1 replace, 2 auto rename, 3 skip.
enum CopyRule {
    AskUser = 0,
    ReplaceExisting = 1,
    RenameNew = 2,
    SkipExisting = 3
};

} // namespace

FileNameConflictResolver::~FileNameConflictResolver() = default;

TrackFileNameConflictResolver::TrackFileNameConflictResolver(QWidget* parent, const QString& title,
                                                             const QString& message)
    : m_pParent(parent)
    , m_title(title)
    , m_message(message)
{
}

TrackFileNameConflictResolver::~TrackFileNameConflictResolver() = default;

int TrackFileNameConflictResolver::resolve(QString& targetPath, AbstractTrack* track, tasklist_st* tasksSoFar)
{
    // Each outcome names the one file it may write: a free name, or (replace) the name
    // as it is, unless an earlier task of this run writes there already, so the run
    // never overwrites its own files.
    const auto rename = [&] {
        targetPath = makeUniqueTargetPath(targetPath, tasksSoFar, false);
        return ExportTrack;
    };
    const auto replace = [&] {
        targetPath = makeUniqueTargetPath(targetPath, tasksSoFar, true);
        return ExportTrack;
    };
    // The run's own names are avoided before the disk is looked at. If an earlier task writes
    // a.mp3, this track becomes a_0.mp3 and is skipped only if a_0.mp3 is on disk.
    const auto skipExisting = [&] {
        targetPath = makeUniqueTargetPath(targetPath, tasksSoFar, true);
        return isTakenOnDisk(targetPath) ? SkipTrack : ExportTrack;
    };

    // Only the "all" answers match here; an answer for a single file falls through, so the next
    // conflict is asked about again.
    switch (m_remembered) {
    case RePlaceDlg::RenameAll: return rename();
    case RePlaceDlg::ReplaceAll: return replace();
    case RePlaceDlg::SkipAll: return skipExisting();
    default: break;
    }

    switch (currentPreferences.copyRule) {
    case ReplaceExisting: return replace();
    case RenameNew: return rename();
    case SkipExisting: return skipExisting();
    case AskUser: break;
    default: return replace();
    }

    // A clash with an earlier task alone is not asked about: rename() settles it by numbering.
    if (!isTakenOnDisk(targetPath))
        return rename();
    m_remembered = ask(track ? track->name() : QString());
    switch (m_remembered) {
    case RePlaceDlg::ReplaceFile:
    case RePlaceDlg::ReplaceAll: return replace();
    case RePlaceDlg::RenameFile:
    case RePlaceDlg::RenameAll: return rename();
    case RePlaceDlg::SkipFile:
    case RePlaceDlg::SkipAll: return SkipTrack;
    case RePlaceDlg::Declined: return StopExport;
    // An answer code not listed above counts as replace.
    default: return replace();
    }
}

int TrackFileNameConflictResolver::ask(const QString& trackName)
{
    OvDialogContainer<RePlaceDlg> dialog(m_pParent, true);
    dialog.m_pContent->setWindowTitle(m_title);
    dialog.m_pContent->setInfoText(m_message.arg(trackName));
    dialog.setModal(true);
    dialog.show();
    return dialog.exec();
}

QString makeUniqueTargetPath(const QString& path, tasklist_st* tasks, bool ignoreDisk)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QDir::separator() + info.completeBaseName();
    const QString suffix = info.suffix();
    QString candidate = path;
    // Numbers are added to the original base, so they do not pile up: with song.mp3 and song_0.mp3
    // taken, the result is song_1.mp3. A path that is free at the start is returned unchanged.
    for (int i = 0; (!ignoreDisk && isTakenOnDisk(candidate)) || taskListHasTarget(candidate, tasks); ++i)
        candidate = base + QLatin1Char('_') + QString::number(i) + QLatin1Char('.') + suffix;
    return candidate;
}

bool taskListHasTarget(const QString& path, tasklist_st* tasks)
{
    for (tasklist_st* node = tasks; node; node = node->next) {
        const QString target = taskTargetPath(node);
        if (!target.isEmpty() && target.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString taskTargetPath(tasklist_st* node)
{
    // The type is tested before the target is read, so nodes of other kinds never match in
    // taskListHasTarget().
    if (!node || !node->item || node->type < TaskDeviceMediaToComputer || node->type > TaskCameraPhotoToComputer)
        return QString();
    return node->item->targetPath ? QString::fromUtf8(node->item->targetPath) : QString();
}
