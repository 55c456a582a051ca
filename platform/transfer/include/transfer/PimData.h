#ifndef TRANSFER_PIMDATA_H
#define TRANSFER_PIMDATA_H

#include <transfer/PimRecords.h>
#include <transfer/TransferGlobal.h>

// The personal data of one device list (messages, contacts or call history).
class TRANSFER_EXPORT PimDataSource
{
public:
    // SmsListData*, ContactListData* or CallListData* by the list's kind; valid until release().
    virtual void* root() = 0;
    virtual void release() = 0;
    virtual PimPhotoRecord* photo(int contactId) = 0;
    virtual void freePhoto(PimPhotoRecord* record) = 0;
    // Writes this data's backup files ("sms.db", "addressbook.db", "call_history.db") into an existing folder.
    virtual bool backup(const char* utf8Folder) = 0;

protected:
    ~PimDataSource() = default;
};

// Reads backups written by PimDataSource::backup. One backup is open at a time.
class TRANSFER_EXPORT BackupContactReader
{
public:
    // kind 0 messages, 1 contacts, 2 call list.
    virtual bool open(const char* utf8Folder, void** outRoot, int kind) = 0;
    virtual void close() = 0;
    virtual void root(void** outRoot) = 0;
    virtual bool deleteConversation(int groupId, int flag) = 0;
    // attachmentIds[i] -1: the whole message; >= 1: that attachment.
    virtual bool deleteMessages(int* messageIds, int* attachmentIds, int count) = 0;
    virtual PimPhotoRecord* photo(int contactId) = 0;
    virtual void freePhoto(PimPhotoRecord* record) = 0;

protected:
    ~BackupContactReader() = default;
};

// *out receives the one reader; left null on failure.
TRANSFER_EXPORT int InitBackupContact(void** out);
TRANSFER_EXPORT void UninitBackupContact(void** holder);

// Proposed column matching of a CSV file, null when unreadable; freed with freecsvItem_deviceItem_map.
TRANSFER_EXPORT CsvFieldMatch* loadcontactcsvfileinfo(const char* utf8Path);
TRANSFER_EXPORT void freecsvItem_deviceItem_map(void* first);

#endif
