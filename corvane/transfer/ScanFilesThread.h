#pragma once

#include "device/utils/FolderWalk.h"

#include <transfer/IPodBase.h>

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class IIPod;

// What the worker asks the target about, copied on the GUI thread before it starts: the
// device library's object of an Apple device (null for any other target, which takes
// every file and every output as it is) and its model code.
struct ScanTarget
{
    IIPod* device = nullptr;
    int modelCode = -1;
};

// One conversion item of a profile scan, copied from the conversion list on the GUI
// thread: its index (handed back, never read here), its display name and the record
// the device is asked about.
struct ProfileScanItem
{
    QModelIndex index;
    QString name;
    ConversionProfile_st record{};
};

// The import scan's worker. Mode 0 sorts files by what the device will do with them,
// mode 1 asks the device about conversion outputs, mode 2 lists the files of folders. It reads only its own copies;
// results go out as signals, queued to the filter on the GUI thread. stop() ends the run after the result in hand.
class ScanFilesThread : public QThread
{
    Q_OBJECT

public:
    enum Mode {
        FileScan = 0,
        ProfileScan = 1,
        // Lists the files below dropped or chosen folders (FolderWalk), off the GUI thread.
        FolderScan = 2
    };

    // Result codes of the file scan.
    enum FileResult {
        JustTransfer = 0,
        NeedConvert = 1,
        RefusedAsIs = -1,
        FileNotExist = 2,
        NotSupported = 3
    };

    explicit ScanFilesThread(QObject* parent = nullptr);
    ~ScanFilesThread() override;

    void setFiles(const QStringList& files, int itemType);
    void setItems(const QList<ProfileScanItem>& items);
    // The folders and files the folder scan lists.
    void setEntries(const QStringList& entries);
    void setTarget(const ScanTarget& target);
    void setMode(Mode mode);
    // Asked on the GUI thread; read by the worker after each result.
    void stop();

    // The file scan's answer for one path (the device is asked only when the path may
    // go over as it is).
    static int classifyFile(const QString& path, const ScanTarget& target);

    // After a folder scan: the files found, what was left out, and whether stop() cut it short.
    QStringList walkedFiles() const { return m_walkedFiles; }
    QList<FolderWalk::Skipped> walkSkipped() const { return m_walkSkipped; }
    bool walkStopped() const { return m_walkStopped; }

signals:
    void startScanSingleFile(QString name);
    void ScanFileResult(QString path, int result);
    void ScanFileProfileResult(QModelIndex index, QString name, int answer);

protected:
    void run() override;

private:
    void scanFiles();
    void scanProfiles();
    void scanFolders();

    QStringList m_files;
    // The import target's item type as the caller gave it; the sorting does not use it.
    int m_itemType = 0;
    QList<ProfileScanItem> m_items;
    ScanTarget m_target;
    Mode m_mode = FileScan;
    std::atomic<bool> m_stop{false};
    QStringList m_entries;
    QStringList m_walkedFiles;
    QList<FolderWalk::Skipped> m_walkSkipped;
    bool m_walkStopped = false;
};
