#pragma once

#include <QString>

class BackupContactReader;
class IIPodPlaylist;
class PimDataSource;
class QObject;

// Where a contacts, messages or call-log page takes its data from: a device list's data
// source, or the one backup reader with a backup folder open. The page empties its own
// lists before clear(), which gives the source back.
class PimPageSource
{
public:
    enum Kind {
        Messages = 0,
        Contacts = 1,
        CallList = 2
    };

    explicit PimPageSource(int kind);
    ~PimPageSource();
    PimPageSource(const PimPageSource&) = delete;
    PimPageSource& operator=(const PimPageSource&) = delete;

    int kind() const { return m_kind; }
    bool fromBackup() const { return m_fromBackup; }
    BackupContactReader* reader() const { return m_reader; }
    PimDataSource* source() const { return m_source; }
    // The root of what is open (SmsListData*, ContactListData* or CallListData*), or null.
    void* currentRoot() const;

    // Gives the source back: the backup is closed or the data source released.
    void clear();
    // Opens a backup folder of the page's kind; false when it cannot be read.
    bool openBackup(BackupContactReader* reader, const QString& folder);
    // Takes a device list's data source, after its first read behind the wait; false when
    // the list gives none.
    bool loadDevice(IIPodPlaylist* playlistObject, QObject* waitParent);

private:
    int m_kind;
    bool m_fromBackup = false;
    BackupContactReader* m_reader = nullptr;
    PimDataSource* m_source = nullptr;
};
