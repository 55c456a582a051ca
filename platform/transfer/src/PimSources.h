#ifndef TRANSFER_PIMSOURCES_H
#define TRANSFER_PIMSOURCES_H

#include <transfer/PimData.h>

#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

class PimTree;
class SimDevice;

// The personal data of one device list: read from the device's PIM stores on the first
// root() after a release, given up at release().
class SimPimSource final : public PimDataSource
{
public:
    SimPimSource(SimDevice* device, int playlistKind);
    ~SimPimSource();

    void* root() override;
    void release() override;
    PimPhotoRecord* photo(int contactId) override;
    void freePhoto(PimPhotoRecord* record) override;
    bool backup(const char* utf8Folder) override;

    // The contacts as device contact objects (contacts lists only); valid until release().
    ContactEntryNode* entries();

private:
    PimTree* tree(); // caller holds the lock
    int treeKind() const;

    SimDevice* m_device;
    int m_playlistKind;
    QMutex m_mutex;
    std::unique_ptr<PimTree> m_tree;
};

// Reads the backups that SimPimSource::backup writes; one backup open at a time.
class SimBackupReader final : public BackupContactReader
{
public:
    SimBackupReader();
    ~SimBackupReader();

    bool open(const char* utf8Folder, void** outRoot, int kind) override;
    void close() override;
    void root(void** outRoot) override;
    bool deleteConversation(int groupId, int flag) override;
    bool deleteMessages(int* messageIds, int* attachmentIds, int count) override;
    PimPhotoRecord* photo(int contactId) override;
    void freePhoto(PimPhotoRecord* record) override;

private:
    bool load(QString* error); // caller holds the lock
    void retire();

    QMutex m_mutex;
    QString m_folder;
    int m_kind = -1;
    std::unique_ptr<PimTree> m_tree;
    // Trees replaced after a deletion stay valid until the backup is closed: the pages read
    // the root again, but may still hold rows of the old one until then.
    std::vector<std::unique_ptr<PimTree>> m_retired;
};

// A photo record (malloc'ed with its bytes), or null for no bytes.
PimPhotoRecord* makePhotoRecord(int contactId, const QByteArray& bytes);
void freePhotoRecord(PimPhotoRecord* record);

#endif
