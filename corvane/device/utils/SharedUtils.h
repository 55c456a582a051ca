#pragma once

// Free helpers shared by the device model, its commands and the views: default
// artwork, device pictures, capacity text, safe file names, free disk space, the
// linked lists handed to the device library, the add-files pickers and recursive
// folder work. None keeps state; only the pickers are tied to the GUI thread.

#include <transfer/TransferTypes.h>

#include <QDir>
#include <QFileInfo>
#include <QItemSelection>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class AbstractTrack;
class IIPod;
class QImage;
class QWidget;
struct ObjectNode;
struct tasklist_st;

// Free bytes below which a target counts as nearly full (50 MiB).
constexpr qint64 lowDiskSpaceThreshold = 52428800;

// Artwork of a track. With pixels: kind 8 gives a width x height RGB32 image (4 bytes
// a pixel), kinds 1-7 and 10-11 an RGB888 image (3 bytes a pixel), copied row by row
// from tightly packed rows; kind 9, kind 0 and kinds above 11 give null, as do sizes
// that are not positive or too large to be a picture. Without pixels: a new image of
// the media kind's default artwork (the wide form when wide is 1), a null QImage when
// that file is missing. The caller deletes the result.
QImage* createArtworkImage(TransferMediaKind mediaKind, const unsigned char* pixels, int width, int height, int wide);

// The default artwork picture of a media kind under the given resource root.
QString defaultArtworkPath(const QString& resourceRoot, TransferMediaKind mediaKind, int wide);

// The name with \ / : * ? " < > | and control characters replaced by "_", so it can be
// used as one file-name part: a name made only of dots becomes underscores (never
// "." or ".."), and a name longer than the file system allows is cut, keeping a
// short suffix.
QString safeFileName(const QString& name);

// Appends "/" + the cleaned, trimmed name to base (a name of only dots and blanks has
// its dots made "_", so it is never "." or ".."); when that is empty, "/" + fallback
// (when the fallback is not empty); otherwise base is unchanged. Returns base.
QString& appendPathPart(QString& base, const QString& name, const QString& fallback);

// Folds a selection change into the kept selection; returns the kept selection's first
// index of each row, in selection order.
QModelIndexList mergeSelectionRows(QItemSelection& kept, const QItemSelection& selected,
                                   const QItemSelection& deselected);

// Appends a new zero-filled task node with a zero-filled item (status 0) to the list
// and returns it; null when memory runs out (the list is then unchanged).
tasklist_st* appendTaskNode(tasklist_st** head);
// Frees every node, its item and the item's strings. Always 0.
int freeTaskList(tasklist_st* head);
// Runs a task list through the device library's engine and returns when it ended,
// keeping the event loop going meanwhile. Does nothing for an empty list.
void runTaskListUntilEnded(tasklist_st* head);

// Appends a zero-filled object node; null when memory runs out.
ObjectNode* appendObjectNode(ObjectNode** head);
// Frees the nodes (never the objects). Returns null.
ObjectNode* freeObjectNodes(ObjectNode* head);
// The number of nodes of a list.
qsizetype objectNodeCount(const ObjectNode* head);
// Hands a list of item nodes and a list of target nodes to one library call kept for
// later: the returned call makes it, and both lists are freed
// once the returned call (and every copy of it) is gone, whether it ran or not.
std::function<bool()> deferWithObjectNodes(ObjectNode* items, ObjectNode* targets,
                                           std::function<bool(ObjectNode* items, ObjectNode* targets)> call);
// One node per non-null track with its library object, in list order.
ObjectNode* trackNodesFromList(const QList<AbstractTrack*>& tracks);
// One node per non-null photo track with its library photo object, in list order.
ObjectNode* photoNodesFromList(const QList<AbstractTrack*>& photos);

// Bytes free for this user on the volume of path (its nearest existing folder when
// the path does not exist yet); 0 when no volume can be found.
qint64 freeDiskSpace(const QString& path);
// True below lowDiskSpaceThreshold (negative values too).
bool isLowDiskSpace(qint64 bytes);

// The picture file of a device by its colour and model code; "undevice.png" when the
// pair is unknown (the caller prefixes its picture folder).
QString devicePictureName(IIPod* device);
QString devicePictureName(int colorCode, int modelCode);

// value / 1,048,576 as "%1 GB" with two decimals; never below "0.01 GB".
QString formatGigabytes(double value);

// A zero-terminated wide copy from malloc (the caller frees it); null when memory runs out.
wchar_t* toWCharDup(const QString& text);

// The path itself when no such file exists; else folder/base_n.suffix for the first
// n = 0, 1, 2 ... that does not exist.
QString uniqueFilePath(const QString& path);

// The conversion profile id of the device's model; 0 when none or no device.
int profileIdForDevice(IIPod* device);
int profileIdForModel(int modelCode);

// The folder a file or folder picker opens in: the remembered path's folder (the path
// itself when it is a folder) while it exists, else the user's home; never the working
// folder.
QString pickerStartFolder(const QString& remembered);
// "Select File(s)" for adding files to a device of the given kind.
QStringList selectImportFiles(QWidget* parent, int itemType, int modelCode);
// "Select File(s)" with the caller's filter; one file when single.
QStringList selectFiles(QWidget* parent, const QString& filter, bool single);
// "Select Folder" for adding a folder's supported files to a device. leftOut, when given,
// receives the files of the folder that are not returned, each with its reason.
QStringList selectImportFolder(QWidget* parent, int itemType, int modelCode, QStringList* leftOut = nullptr);

// Deletes a file, or a folder with everything in it. A link is removed as a link:
// the folder it points to is never entered.
void removePathRecursively(QFileInfo entry);
// Appends every file below folder (files of a folder before its sub-folders, each
// folder sorted by name, native separators). False when the folder does not exist.
// Every real folder is listed once and every file appended once, however many links
// lead to it (see FolderWalk).
bool collectFilesRecursively(const QString& folder, QStringList& files);
// Copies source into target recursively; existing target files are kept unless
// overwrite is set. False at the first failure, or when target lies inside source.
bool copyDirectory(const QDir& source, const QDir& target, bool overwrite);
