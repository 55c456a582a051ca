#pragma once

#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class AbstractDevice;
class AppleDevice;
class CachePlaylist;
class DeviceModel;
class FfVideoModel;
class IIPod;
class QDialog;
class QThread;
class QWidget;
struct tasklist_st;

// What the transfer window needs to run one import or conversion: the targets, the
// files or conversion items, and where its results go.
struct TransferWindowSetup
{
    DeviceModel* model = nullptr;
    QWidget* parent = nullptr;
    QString title;
    // Import targets (runImport only).
    QList<IIPod*>* handles = nullptr;
    QString albumName;
    qint64 playlistId = 0;
    // Conversion items, when the import or the cache conversion starts from a list.
    bool conversionItems = false;
    FfVideoModel* videoModel = nullptr;
    QModelIndexList items;
    QString outputFolder;
    double totalLength = 0.0;
    // Files (runImport from the computer).
    QStringList justTransferFiles;
    QStringList convertFiles;
    // What the import scan left out, one line each with its reason.
    QStringList leftOut;
    QMap<QString, QString>* outputNames = nullptr;
    // The device-only ringtone import and the iTunes step after a cache conversion.
    bool ringtoneProduct = false;
    bool toITunes = false;
    bool deviceOnly = false;
    CachePlaylist* cache = nullptr;
};

// The windows of the folders above the device model that its commands open: the
// transfer window, the do-not-show-again confirmations, the list and device choices,
// the conversion file lists, the import scan and the wait box. The device model calls
// them only through here, so that it never names a class of a higher folder. Each hook
// has a working default that shows no window (it goes ahead, or chooses nothing). The
// code that owns a window installs its hook at start-up (installHooks of the window's
// class, run when its library is loaded); tests may replace any hook with a scripted one.
struct DeviceModelHooks
{
    enum class Confirmation {
        Transfer,
        PhotoImport
    };

    // Whether the do-not-show-again confirmation of this kind is still asked. Default: no.
    std::function<bool(Confirmation)> isConfirmationShown;
    // Asks it; true to go ahead. Default: true.
    std::function<bool(Confirmation, QWidget* parent, const QString& message)> confirm;

    // Runs the modal "Processing" box; opened is called with the box before it runs so
    // that the caller can end it. Default: the framework's waiting box.
    std::function<void(QWidget* parent, const QString& title, const std::function<void(QDialog*)>& opened)>
            runWaitDialog;

    // Lets the user pick target devices by name; positions into names. Devices that
    // leave while the question is open leave the list. Default: none.
    std::function<QList<int>(DeviceModel* model, QWidget* parent, const QString& title, const QStringList& names,
                             const QList<QPointer<AppleDevice>>& devices)>
            chooseDevices;
    // Lets the user pick lists by name (positions into names). Default: none.
    std::function<QList<int>(QWidget* parent, const QString& title, const QString& tip,
                             const QMap<int, QString>& names)>
            pickLists;

    // Shows the files that need conversion before an import; false when the user
    // declined. The list may be edited in place. Default: true, unchanged.
    std::function<bool(QWidget* parent, const QString& title, QStringList* files, QMap<QString, QString>* names)>
            confirmConversionList;
    // Shows the conversion items whose profile the device does not take; true to go on
    // with the others. Default: true.
    std::function<bool(QWidget* parent, const QString& title, const QString& tip, const QString& tip2,
                       const QStringList& failed)>
            acceptUnsupportedProfiles;

    // The import scan: sorts files into those to convert first and those to copy as
    // they are, and adds to leftOut what it leaves out. Default: every file copied as it is.
    std::function<void(QWidget* parent, const QStringList& files, int itemType, AbstractDevice* device,
                       QStringList* needConvert, QStringList* justTransfer, QStringList* leftOut)>
            scanImportFiles;
    // Lists the files below the folders of entries (files among them as they are) behind
    // the scan window, with Cancel; false when the user cancelled. leftOut gets what the
    // walk left out, one line each with its reason. Default: the walk without a window.
    std::function<bool(QWidget* parent, const QStringList& entries, QStringList* files, QStringList* leftOut)>
            walkImportFolders;
    // The lines of the files given that the import did not keep: not a supported type.
    // Default: their paths.
    std::function<QStringList(const QStringList& given, const QStringList& kept)> notKeptLines;
    // Says that none of the files given can be imported, and why. Default: nothing shown.
    std::function<void(QWidget* parent, const QStringList& leftOut)> tellNothingImported;
    // The profile scan of conversion items for a device. Default: every item accepted.
    std::function<void(QWidget* parent, const QModelIndexList& items, AbstractDevice* device, QModelIndexList* accepted,
                       QStringList* failed)>
            scanConvertItems;

    // Runs an export or copy task list in the transfer window. Default: the device
    // library's task engine straight through, without a window.
    std::function<void(tasklist_st* head, bool toITunes, QWidget* parent, const QString& title)> runTaskList;
    // Runs an import into devices, and a conversion into My Cache, in the transfer
    // window. Default: nothing runs (there is no window to convert in).
    std::function<void(const TransferWindowSetup&)> runImport;
    std::function<void(const TransferWindowSetup&)> runCacheConversion;

    // Runs thread behind the wait box of runWaitDialog until it has finished.
    static void runWhile(QThread* thread, QWidget* parent, const QString& title);

    static DeviceModelHooks& instance();
    // Puts every hook back to its default.
    static void restoreDefaults();
};
