#pragma once

#include "FrameworkGlobal.h"

#include <QString>

class OvApplicationUpdate;
class OvMainWindow;
class QNetworkAccessManager;

// The framework library's static facade: brings the process-wide services up and
// down, reads the framework's command line, and keeps the values several windows
// share (the network access manager, the framed main window, the about-icon flag).
class FRAMEWORK_EXPORT Framework
{
public:
    // Brings the services up, in this order: user-interface effects off, resource
    // manager, product information read from the product files, skins and languages
    // filtered to the product's, settings store, "-l <language>", the shared network
    // access manager and, when the product supports it, the update checker.
    //
    // Product documents that are missing, damaged or without names are logged and
    // reported to the user in a warning; the settings store then keeps the product's
    // built-in names.
    //
    // Returns false when the run is already complete: started with "--register" or
    // "--deregister" as the only argument, the install record has been updated and
    // the framework shut down again. The caller must then end the program (result 0)
    // without touching any other framework service.
    [[nodiscard]] static bool init(int argc, char** argv);
    static void startService(bool);
    static void uninit();

    // False when an update is compulsory: the user has been told and sent to the
    // download page, and the program must not go on. Without a web page to send the
    // user to, the rule is not enforced (the program would be locked out for good).
    static bool forceUpdatedCheck();

    static QNetworkAccessManager* networkAccessManager();
    static OvApplicationUpdate* applicationUpdate();

    static OvMainWindow* ovMainWindow();
    static void setOvMainWindow(OvMainWindow* window);

    static bool isAboutIcnShow();
    static void setAboutIcnShow(bool shown);

    static void startAppUpdateCheck();
    static void stopAppUpdateCheck();

    static void initPackageInfo(const QString& url, const QString& second);
    static void disableUIEffect();

    Framework() = default;
    Framework& operator=(const Framework&) { return *this; }

private:
    static QNetworkAccessManager* m_pNAM;
    static OvApplicationUpdate* m_pUpdater;
    static OvMainWindow* m_pMainWnd;
    static bool m_bShown;
};
