#pragma once

#include "transfer/ScanFilesThread.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

class AbstractDevice;
class AddFileProcessingDlg;
class QWidget;
struct COOutput;

// The import scan, one filter per scan: before files go to a device it sorts them into
// "Just Transfer", "Need Convert", "File Not Exist" and "Not Supported"; before converted
// items go to a device it asks the device about each item's output. The scan runs on a
// worker while the modal "Scanning File(s)" window shows the item in hand and a progress
// bar; the caller reads the lists afterwards. A second scan on the same filter adds to
// the lists of the first and counts on from its count.
class ImportFilesFilter : public QObject
{
    Q_OBJECT

public:
    explicit ImportFilesFilter(QObject* parent = nullptr);
    ~ImportFilesFilter() override;

    // Both return once the worker has finished, after a cancel too; parent is the
    // window's parent.
    void scanFiles(QWidget* parent, const QStringList& files, int itemType, AbstractDevice* device);
    // Lists the files below the folders of entries (files among them as they are) behind
    // the same window, with Cancel; false when the user cancelled. skipped() then holds
    // what the walk left out.
    bool walkFolders(QWidget* parent, const QStringList& entries, QStringList* files);
    QList<FolderWalk::Skipped> skipped() const { return m_skipped; }
    // What the walk and the file scans left out, one line each with its reason.
    QStringList leftOut() const;
    // The lines of the files given that a filter did not keep: not a supported type.
    static QStringList notKept(const QStringList& given, const QStringList& kept);

    // One left-out file as the result window lists it: its name and why it was left out.
    static QString leftOutLine(const QString& path, const QString& reason);
    static QString skipReasonText(FolderWalk::SkipReason reason);
    // Says that none of the files given can be imported, and why; nothing when no file
    // was left out (nothing was given).
    static void tellNothingImported(QWidget* parent, const QStringList& leftOut);
    // Over indexes of the current conversion list; items that cannot be checked get no
    // result.
    void scanConvertItems(QWidget* parent, const QModelIndexList& items, AbstractDevice* device);
    // The profile scan over items already copied from a conversion list; count is the
    // number of items asked for, the progress bar's maximum.
    void scanProfiles(QWidget* parent, const QList<ProfileScanItem>& items, int count, AbstractDevice* device);

    QStringList needConvertFiles() const { return m_needConvertFiles; }
    QStringList justTransferFiles() const { return m_justTransferFiles; }
    QStringList failedProfileFiles() const { return m_failedProfileFiles; }
    QModelIndexList validProfileIndexes() const { return m_validProfileIndexes; }
    int progressCount() const { return m_progressCount; }

    // The window's text for a file result, and for a device's answer about an output.
    static QString fileResultText(int result);
    static QString profileResultText(int answer);
    // The record the device library reads about an output: the extension of its file
    // name (at most 11 bytes) and its codec texts (at most 99 bytes), cut whole characters
    // at a time, every other byte zero.
    static ConversionProfile_st profileRecord(const COOutput& output);

public slots:
    void onScanSingleFileStarted(QString path);
    void onGetSingleFileInfo(QString path, int result);
    void onGetSingleFileProfileInfo(QModelIndex index, QString name, int answer);
    void onScanFileThreadFinished();
    void onUserCancelScanFileProcess();

private:
    static ScanTarget targetOf(AbstractDevice* device);
    // Shows the window, runs the worker until it has finished, then frees it.
    void runScan(QWidget* parent, int count, ScanFilesThread* worker);
    void countResult(const QString& text);

    AddFileProcessingDlg* m_pScanWindow = nullptr;
    ScanFilesThread* m_pWorker = nullptr;
    int m_progressCount = 0;
    QStringList m_needConvertFiles;
    QStringList m_justTransferFiles;
    QStringList m_failedProfileFiles;
    QModelIndexList m_validProfileIndexes;
    QList<FolderWalk::Skipped> m_skipped;
    // Files the file scan found missing or not supported, as leftOutLine gives them.
    QStringList m_scanLeftOut;
};
