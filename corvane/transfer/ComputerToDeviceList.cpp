/*
 * Turns files and target devices into a linked list of transfer tasks. For each pair of device and
 * file a node is appended, the path's ending is looked up in a static table, and the matching row
 * decides between a photo album task and a playlist task. The texts in an item are copies of their
 * own, so the list does not depend on the caller's strings.
 */
#include "transfer/ComputerToDeviceList.h"

#include "device/utils/SharedUtils.h"

#include <OvFileUtils.h>

#include <transfer/IPodBase.h>
#include <transfer/TransferTask.h>

#include <cstdlib>
#include <cstring>

namespace {

struct SuffixClass
{
    // These refer to arrays that live as long as the static table, because the rows are
    // initialised in place.
    std::initializer_list<const char*> endings;
    int type;
    int mediaKind;
    int mediaTypeBits;
};

// Tested in this order, each ending compared without regard to case. "m4v" has no dot,
// as the import scan's list has it, so both sort such a path the same way.
const SuffixClass kSuffixClasses[] = {
        {{".mp3", ".wav", ".aiff", ".m4a"}, TaskFileToDevice, 1, MediaBitAudio},
        {{".mp4", "m4v", ".mov"}, TaskFileToDevice, 2, MediaBitVideo},
        {{".m4r"}, TaskFileToDevice, 7, MediaBitRingtone},
        {{".epub"}, TaskFileToDevice, 5, MediaBitEPub},
        {{".pdf"}, TaskFileToDevice, 5, MediaBitPdf},
        {{".jpg", ".png", ".bmp", ".gif", ".jpeg", ".tiff", ".ico", ".pcx", ".ras", ".tga", ".wbmp", ".xbm", ".xpm",
          ".artwork"},
         TaskPictureToDeviceAlbum,
         9,
         0},
};

// The first match wins, and the result points into the static table, so nobody frees it. Null
// means that no row has the ending.
const SuffixClass* classOf(const QString& path)
{
    for (const SuffixClass& suffixClass : kSuffixClasses) {
        for (const char* ending : suffixClass.endings) {
            if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
                return &suffixClass;
        }
    }
    return nullptr;
}

// The UTF-8 bytes are a temporary that is gone after this statement, hence the copy.
char* utf8Dup(const QString& text) { return strdup(text.toUtf8().constData()); }

} // namespace

tasklist_st* buildComputerToDeviceTaskList(const QStringList& files, const QList<IIPod*>* devices, qint64 playlistId,
                                           const QString& albumName, bool deviceOnly,
                                           const QMap<QString, QString>& trackNames)
{
    tasklist_st* head = nullptr;
    if (!devices)
        return nullptr;
    // Points at the link to fill next: first head, then the next field of the newest node.
    // Appending therefore needs no walk and no special case for the first node.
    tasklist_st** tail = &head;
    for (IIPod* device : *devices) {
        if (!device)
            continue;
        for (const QString& file : files) {
            tasklist_st* node = appendTaskNode(tail);
            // A failed append ends the build, and the nodes made so far are still returned for the
            // caller to free.
            if (!node)
                return head;
            tail = &node->next;
            taskitem_st* item = node->item;
            // Paths of the device library's own ("apple...") pass on as they are.
            const QString path = file.startsWith(QLatin1String("apple")) ? file : OvFileUtils::makeOSLikePath(file);

            node->type = TaskFileToDevice;
            item->deviceOnly = deviceOnly ? 1 : 0;
            item->device = device;
            item->status = ItemPending;
            item->name = toWCharDup(path);
            // The size is read through the path as given, while the name and source path use the
            // converted one.
            item->fileSize = fileSize(file.toUtf8().constData());

            const SuffixClass* suffixClass = classOf(path);
            if (suffixClass && suffixClass->type == TaskPictureToDeviceAlbum) {
                node->type = TaskPictureToDeviceAlbum;
                item->albumName = utf8Dup(albumName);
                item->mediaKind = suffixClass->mediaKind;
            } else {
                // A file with an unlisted ending still becomes a playlist task, just without a
                // media kind or type bits set here.
                if (suffixClass) {
                    item->mediaTypeBits = suffixClass->mediaTypeBits;
                    item->mediaKind = suffixClass->mediaKind;
                }
                item->targetPlaylistId = playlistId;
                // The key is the path as given, not the converted one.
                const auto named = trackNames.constFind(file);
                if (named != trackNames.cend() && !named->isEmpty())
                    item->trackTitle = toWCharDup(*named);
            }
            item->sourcePath = utf8Dup(path);
            item->reserved54 = 0;
        }
    }
    return head;
}
