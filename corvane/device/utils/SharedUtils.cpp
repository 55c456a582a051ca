/*
 * Gathers stateless helpers for file names, device library lists, disk space and folder trees. The
 * list helpers go together: nodes are made with calloc by the append functions, must be released
 * with the matching free function, and can be held by a deferred call until it is dropped. Folder
 * copying first compares canonical paths to refuse a target inside its source, while folder
 * listing is left to FolderWalk. Picture and profile lookups answer for a missing device
 * themselves and pass the rest to DeviceModelCodes.
 */
#include "device/utils/SharedUtils.h"

#include "device/codes/DeviceModelCodes.h"
#include "device/log/LogHelper.h"
#include "device/utils/FolderWalk.h"

#include <OvFileUtils.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

namespace {

// Longest file-name part we produce, in UTF-8 bytes: below the usual 255-byte limit
// so that callers still have room for "_n" counters and an extension.
constexpr int maxNameBytes = 200;

QString artworkBaseName(TransferMediaKind mediaKind)
{
    switch (mediaKind) {
    case MediaKindMusic:
    case MediaKindMusicVideo: return QStringLiteral("audio_back");
    case MediaKindRingtone: return QStringLiteral("ringtone_back");
    case MediaKindITunesU: return QStringLiteral("itunsu_back");
    case MediaKindPodcast: return QStringLiteral("podcasts_back");
    case MediaKindTVShow: return QStringLiteral("tvshow_back");
    case MediaKindVoiceMemo: return QStringLiteral("record_back");
    case MediaKindEPub: return QStringLiteral("epub_book_back");
    case MediaKindPdf: return QStringLiteral("pdf_book_back");
    case MediaKindAudioBook: return QStringLiteral("audio_book_back");
    case MediaKindPicture: return QStringLiteral("picture_back");
    default: // movies, 0 and every other kind (negative kinds too)
        return QStringLiteral("movie_back");
    }
}

// Cuts text so that its UTF-8 form fits maxBytes, never inside a surrogate pair.
QString cutToUtf8Bytes(const QString& text, int maxBytes)
{
    QString result;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        int length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const int size = text.mid(i, length).toUtf8().size();
        // Stops at the first character that does not fit, so the result is a true prefix. With 5
        // bytes allowed, "ab" plus a four-byte emoji gives "ab", since 2 + 4 exceeds 5.
        if (bytes + size > maxBytes)
            break;
        result += text.mid(i, length);
        bytes += size;
        i += length - 1;
    }
    return result;
}

bool isInsideOrSame(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // The added slash keeps "/music2" from counting as inside "/music". This is a plain text
    // comparison, so both paths must already be canonical.
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// The canonical form of a path that may not exist yet: its nearest existing ancestor
// made canonical, with the missing rest appended.
QString canonicalOrPlanned(const QString& path)
{
    QString rest;
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // Missing parts are put in front, as the climb goes from the end upwards. If /a/link leads
        // to /b, the path /a/link/new/sub climbs to /a/link with "/new/sub" as rest and becomes
        // /b/new/sub.
        rest = QLatin1Char('/') + info.fileName() + rest;
        // The root is its own parent; without this test the loop would not end when nothing on the
        // path exists.
        if (parent == info.absoluteFilePath())
            return QDir::cleanPath(path);
        info = QFileInfo(parent);
    }
    return QDir::cleanPath(info.canonicalFilePath() + rest);
}

} // namespace

QString defaultArtworkPath(const QString& resourceRoot, TransferMediaKind mediaKind, int wide)
{
    // Joined, not formatted: "%2169" would read as the placeholder %21.
    return resourceRoot + QStringLiteral("/device_ico/") + artworkBaseName(mediaKind)
           + (wide == 1 ? QStringLiteral("169.png") : QStringLiteral(".png"));
}

QString safeFileName(const QString& name)
{
    // Each character is replaced singly, so "AC/DC: Live?" becomes "AC_DC_ Live_".
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"));
    QString result = name;
    result.replace(forbidden, QStringLiteral("_"));

    // "." and ".." are no file names: as a path part they would name this folder or
    // its parent.
    static const QRegularExpression onlyDots(QStringLiteral("^\\.+$"));
    if (onlyDots.match(result).hasMatch())
        result.fill(QLatin1Char('_'));

    if (result.toUtf8().size() > maxNameBytes) {
        const int dot = int(result.lastIndexOf(QLatin1Char('.')));
        QString suffix;
        // A suffix is kept if it has at most eight characters after its dot and the dot is not the
        // first character. For 300 letters plus ".flac" the suffix takes 5 bytes, so the stem is
        // cut to 195 and the whole is 200.
        if (dot > 0 && result.size() - dot <= 9)
            suffix = result.mid(dot);
        result = cutToUtf8Bytes(result.left(result.size() - suffix.size()), maxNameBytes - int(suffix.toUtf8().size()))
                 + suffix;
    }
    return result;
}

QString& appendPathPart(QString& base, const QString& name, const QString& fallback)
{
    // Trimmed before it is cleaned: tags and album names come from outside, and ".. "
    // or " .." trimmed after the test for "." and ".." would name the parent folder.
    QString part = safeFileName(name.trimmed()).trimmed();
    // Nor is any other run of dots and blanks ever a path step.
    if (std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c == u'.' || c.isSpace(); }))
        part.replace(QLatin1Char('.'), QLatin1Char('_'));
    // A name of ".." arrives here as "__" and one of blanks as empty. The fallback is appended as
    // given, so the caller must pass one that is already fit to be a path part.
    if (!part.isEmpty())
        base += QLatin1Char('/') + part;
    else if (!fallback.isEmpty())
        base += QLatin1Char('/') + fallback;
    return base;
}

QModelIndexList mergeSelectionRows(QItemSelection& kept, const QItemSelection& selected,
                                   const QItemSelection& deselected)
{
    // Select runs before deselect, so an index in both changes ends up deselected. The kept
    // selection is changed in place and carries over to the next call.
    kept.merge(selected, QItemSelectionModel::Select);
    kept.merge(deselected, QItemSelectionModel::Deselect);
    QModelIndexList result;
    QSet<int> rows;
    const QModelIndexList indexes = kept.indexes();
    for (const QModelIndex& index : indexes) {
        // Rows are told apart by number alone, without their parent.
        if (rows.contains(index.row()))
            continue;
        rows.insert(index.row());
        result.append(index);
    }
    return result;
}

tasklist_st* appendTaskNode(tasklist_st** head)
{
    // The zero fill matters: the next pointer must be null for the walk below, and unset strings
    // must be null for freeTaskList.
    auto* node = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
    auto* item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
    // Either allocation may have failed alone; free ignores null, so both can be released without
    // asking which.
    if (!node || !item) {
        std::free(node);
        std::free(item);
        return nullptr;
    }
    item->status = 0;
    node->item = item;

    if (!*head) {
        *head = node;
    } else {
        tasklist_st* last = *head;
        while (last->next)
            last = last->next;
        last->next = node;
    }
    return node;
}

int freeTaskList(tasklist_st* head)
{
    while (head) {
        // Read before the node is freed, as the node cannot be touched afterwards.
        tasklist_st* next = head->next;
        if (taskitem_st* item = head->item) {
            // Each string must come from the C allocator and belong to this item alone, as a
            // pointer shared between two fields would be freed twice. A new owned string in the
            // item needs its own line here.
            std::free(item->name);
            std::free(item->targetPath);
            std::free(item->albumName);
            std::free(item->sourcePath);
            std::free(item->deleteAlbumName);
            std::free(item->cacheFilePath);
            std::free(item->destinationFolder);
            std::free(item->cacheTitle);
            std::free(item->cacheDisplayName);
            std::free(item->nodeExportFilePath);
            std::free(item->exportFilePath);
            std::free(item->importFilePath);
            // Contact export lists own this text as well; leaving it would leak.
            std::free(item->contactSourcePath);
            std::free(item->trackTitle);
            std::free(item);
        }
        std::free(head);
        head = next;
    }
    return 0;
}

void runTaskListUntilEnded(tasklist_st* head)
{
    if (!head)
        return;
    TransferTask task;
    task.StartTask(
            head, [](callback_st*) { return 0; }, nullptr);
    // Events of the calling thread are handled while this waits, so other code can run before the
    // function returns. The list must stay alive until then; it is not freed here.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (!task.isRunning())
            loop.quit();
    });
    poll.start(20);
    // A task that has already ended skips the loop. Otherwise the timer checks every 20 ms, so the
    // return may lag slightly behind the end.
    if (task.isRunning())
        loop.exec();
}

ObjectNode* appendObjectNode(ObjectNode** head)
{
    // Only the link is set up here; the caller fills in the object.
    auto* node = static_cast<ObjectNode*>(std::calloc(1, sizeof(ObjectNode)));
    if (!node)
        return nullptr;
    if (!*head) {
        *head = node;
    } else {
        ObjectNode* last = *head;
        while (last->next)
            last = last->next;
        last->next = node;
    }
    return node;
}

ObjectNode* freeObjectNodes(ObjectNode* head)
{
    while (head) {
        ObjectNode* next = head->next;
        std::free(head);
        head = next;
    }
    // Null lets the caller write list = freeObjectNodes(list) and keep no dangling pointer.
    return nullptr;
}

qsizetype objectNodeCount(const ObjectNode* head)
{
    qsizetype count = 0;
    for (; head; head = head->next)
        ++count;
    return count;
}

std::function<bool()> deferWithObjectNodes(ObjectNode* items, ObjectNode* targets,
                                           std::function<bool(ObjectNode* items, ObjectNode* targets)> call)
{
    // Ownership of both lists passes in here, so the caller must not free them. Shared pointers
    // are used because std::function needs a copyable callable, and copies then share one list. A
    // null list is fine, as the deleter's loop does nothing for it.
    const std::shared_ptr<ObjectNode> heldItems(items, freeObjectNodes);
    const std::shared_ptr<ObjectNode> heldTargets(targets, freeObjectNodes);
    // The call only borrows the nodes: it must not free them, and running it twice passes the same
    // lists again.
    return [heldItems, heldTargets, call = std::move(call)] { return call(heldItems.get(), heldTargets.get()); };
}

qint64 freeDiskSpace(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // A target folder that is not made yet lies on the volume of its nearest
    // existing ancestor.
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // With only /mnt/usb existing, /mnt/usb/new/album is measured at /mnt/usb.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return 0;
        info = QFileInfo(parent);
    }
    const QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady())
        return 0;
    // A negative answer becomes 0. Like the other failures above, that counts as low in
    // isLowDiskSpace.
    return qMax<qint64>(0, storage.bytesAvailable());
}

// Exactly 52,428,800 bytes is not low; one byte less is.
bool isLowDiskSpace(qint64 bytes) { return bytes < lowDiskSpaceThreshold; }

QString devicePictureName(int colorCode, int modelCode) { return DeviceModelCodes::pictureFor(modelCode, colorCode); }

QString devicePictureName(IIPod* device)
{
    if (!device)
        return QStringLiteral("undevice.png");
    return devicePictureName(device->colorCode(), device->modelCode());
}

QString formatGigabytes(double value)
{
    // The result is in binary gigabytes when value is in KiB: 62,914,560 / 1,048,576 gives "60.00
    // GB". Zero and negative values end up at the 0.01 floor.
    double v = qMax(0.0, value) / 1048576.0;
    if (v < 0.01)
        v = 0.01;
    return QStringLiteral("%1 GB").arg(v, 0, 'f', 2);
}

wchar_t* toWCharDup(const QString& text)
{
    // A QString may need more wide characters than it has UTF-16 units only where
    // wchar_t is 2 bytes; size + 1 is enough on either width.
    auto* buffer = static_cast<wchar_t*>(std::calloc(std::size_t(text.size()) + 1, sizeof(wchar_t)));
    if (!buffer)
        return nullptr;
    // toWCharArray writes no terminator. The count it returns can be smaller than the text size,
    // as a surrogate pair becomes one character where wchar_t has 4 bytes.
    const int written = text.toWCharArray(buffer);
    buffer[written] = L'\0';
    return buffer;
}

QString uniqueFilePath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    // Only the last suffix is split off: if "live.2.mp3" exists, the first candidate is
    // "live.2_0.mp3". No file is created, so the name is free only as of the test.
    const QString stem = info.absolutePath() + QDir::separator() + info.completeBaseName() + QLatin1Char('_');
    const QString suffix = QLatin1Char('.') + info.suffix();
    for (qint64 n = 0;; ++n) {
        const QString candidate = stem + QString::number(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

int profileIdForModel(int modelCode) { return DeviceModelCodes::profileFor(modelCode); }

int profileIdForDevice(IIPod* device)
{
    if (!device)
        return 0;
    return profileIdForModel(device->modelCode());
}

void removePathRecursively(QFileInfo entry)
{
    // Must come before the folder test, because isDir follows links and would lead into the linked
    // folder.
    if (entry.isSymLink()) {
        // Remove the link itself; whatever it points to is not ours to delete.
        QFile::remove(entry.absoluteFilePath());
        return;
    }
    if (entry.isDir()) {
        QDir dir(entry.absoluteFilePath());
        // Hidden and system entries are included because rmdir removes only an empty folder. A
        // child that cannot be deleted therefore keeps its parents in place, and no error is
        // reported.
        const QFileInfoList children =
                dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& child : children)
            removePathRecursively(child);
        QDir parent = entry.absoluteDir();
        parent.rmdir(entry.fileName());
        return;
    }
    if (entry.isFile())
        entry.absoluteDir().remove(entry.fileName());
}

bool collectFilesRecursively(const QString& folder, QStringList& files)
{
    // FolderWalk would also take a single file, so this test limits the call to folders.
    if (!QFileInfo(folder).isDir())
        return false;
    // The walk is new for each call, so repeats are filtered within this folder but not against
    // paths already in files. Its list of skipped entries is dropped.
    FolderWalk walk;
    walk.add(folder);
    files += walk.files();
    return true;
}

bool copyDirectory(const QDir& source, const QDir& target, bool overwrite)
{
    // Copying a folder into itself would find its own copy again and again.
    const QString sourcePath = source.canonicalPath();
    // An empty canonical path means the source does not exist. For source /music and a planned
    // target /music/backup, the target starts with "/music/" and is refused; the source itself is
    // refused too.
    if (sourcePath.isEmpty() || isInsideOrSame(canonicalOrPlanned(target.absolutePath()), sourcePath))
        return false;

    if (!target.exists()) {
        // mkdir creates one level only, so the target's parent must exist. In the recursion it was
        // made by the level above.
        if (!QDir().mkdir(target.absolutePath()))
            return false;
    }

    // The listing follows the filters set on the QDir passed in, and by default QDir leaves out
    // hidden entries. Sub-folders get a new QDir and so the default filters.
    const QFileInfoList entries = source.entryInfoList();
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString targetPath = target.absoluteFilePath(name);
        if (entry.isDir()) {
            // A linked folder may lead back above the source; it is not copied.
            if (entry.isSymLink())
                continue;
            if (!copyDirectory(QDir(entry.absoluteFilePath()), QDir(targetPath), overwrite))
                return false;
        } else {
            if (QFileInfo::exists(targetPath)) {
                if (!overwrite)
                    continue;
                // QFile::copy does not replace an existing file, so the old one has to go first.
                QFile::remove(targetPath);
            }
            // A failure ends the whole copy through every level; what was copied before it stays
            // in the target.
            if (!QFile::copy(entry.absoluteFilePath(), targetPath))
                return false;
        }
    }
    return true;
}
