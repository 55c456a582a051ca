#ifndef TRANSFER_TRANSFERTASK_H
#define TRANSFER_TRANSFERTASK_H

#include <transfer/TransferGlobal.h>

class IIPod;
struct CsvFieldMatch;
struct ContactRecord;
struct ContactPropertyNode;
struct ContactListData;

// Task types of tasklist_st::type.
enum TransferTaskType {
    TaskDeviceMediaToComputer = 1,
    TaskPhotoToComputer = 2,
    TaskCameraVideoToComputer = 3,
    TaskCameraPhotoToComputer = 4,
    TaskFileToDevice = 5,
    TaskPictureToDeviceAlbum = 6,
    TaskDeleteMedia = 7,
    TaskDeletePhoto = 8,
    TaskCacheFileToITunes = 9,
    TaskImportContacts = 10,
    TaskDeleteContact = 11,
    TaskExportContactEntry = 12,
    TaskRestoreContacts = 13,
    TaskExportContactNode = 15
};

// Item status written by the engine.
enum TransferItemStatus {
    ItemPending = 0,
    ItemDone = 3,
    ItemFailed = 6,
    ItemRunning = 7
};

// Callback events.
enum TransferCallbackEvent {
    TaskEventProgress = 1,
    TaskEventListEnded = 3,
    TaskEventListEndedAlt = 4,
    TaskEventItemEnded = 5,
    TaskEventFailed = 6
};

// Media-type bits of taskitem_st::mediaTypeBits.
enum TransferMediaTypeBits {
    MediaBitAudio = 0x1,
    MediaBitVideo = 0x2,
    MediaBitRingtone = 0x4000,
    MediaBitEPub = 0x400000,
    MediaBitPdf = 0x800000
};

// One task item. Allocated zero-filled by the builder (malloc(sizeof(taskitem_st)));
// the engine writes only progress and status. Strings are malloc'ed copies owned by the list.
struct taskitem_st
{
    long long reserved0;
    double progress;  // 0-100
    int status;       // TransferItemStatus
    IIPod* device;    // types 5-8, 10-13, 15
    wchar_t* name;    // 1-9
    int mediaKind;    // 1-6
    char* targetPath; // 1-4, UTF-8
    int toITunes;
    void* source;               // 1: ITrackMetadata*, 2: IIPodPhoto*, 3/4: IIPodCameraItem*
    long long targetPlaylistId; // 5
    int mediaTypeBits;          // 5
    char* albumName;            // 6 (and 8)
    char* sourcePath;           // 5, 6
    long long fileSize;         // 5, 6
    int deviceOnly;             // 5, 6
    int reserved54;
    long long trackId;            // 7, 8
    long long playlistId;         // 7, 8
    char* deleteAlbumName;        // 8
    wchar_t* cacheFilePath;       // 9
    wchar_t* destinationFolder;   // 9: a folder, or a target file path
    wchar_t* cacheTitle;          // 9
    int durationMs;               // 9
    wchar_t* cacheDisplayName;    // 9
    int iTunesKind;               // 9: 2 video, 6 ringtone, 4 other
    long long cacheFileSize;      // 9
    int csvFlavour;               // 12: 0 Hotmail, 1 Google, 2 Yahoo, 3 Outlook
    char* exportFilePath;         // 12
    void* contactEntry;           // 12: ContactEntry*
    int importMark;               // 10
    char* importFilePath;         // 10
    CsvFieldMatch* csvMapping;    // 10, null for vCard
    void* contactToDelete;        // 11: ContactEntry* or ContactNode*
    ContactListData* restoreData; // 13
    int nodeCsvFlavour;           // 15
    char* nodeExportFilePath;     // 15
    struct
    {
        ContactRecord* record;
        ContactPropertyNode* firstProperty;
    } contactNodeCopy;       // 15
    char* contactSourcePath; // 15
    wchar_t* trackTitle;     // 5: the title the new track takes over its tags (a copy from another device)
};

// One node of a task list (malloc(sizeof(tasklist_st)), zero-filled).
struct tasklist_st
{
    int type; // TransferTaskType
    taskitem_st* item;
    tasklist_st* next;
    int reserved; // 0; contact lists -1
};

// Passed to the task callback; owned by the engine, valid during the call only.
struct callback_st
{
    int event; // TransferCallbackEvent
    taskitem_st* currentItem;
    tasklist_st* head;
    int reserved;
    double overallPercent; // 0-100
    void* user;            // third argument of StartTask
};

typedef int (*TransferTaskCallback)(callback_st* info);

// The task engine: works through one task list on a thread of its own.
// StartTask returns at once, reporting running; the list is read (never freed or changed
// except progress and status) until the final event; isRunning() turns false only after
// the last callback returned. After StopTask no further callback arrives. A null head
// starts nothing and reports nothing. Contact lists (types 10-15) always end with event 3.
class TransferTaskEngine;

class TRANSFER_EXPORT TransferTask
{
public:
    TransferTask();
    ~TransferTask();
    TransferTask(const TransferTask&) = delete;
    TransferTask& operator=(const TransferTask&) = delete;

    int StartTask(tasklist_st* head, TransferTaskCallback callback, void* user);
    void PauseTask();
    void RestartTask();
    void StopTask();
    bool isRunning() const;
    tasklist_st* tasks() const;

private:
    TransferTaskEngine* d;
};

#endif
