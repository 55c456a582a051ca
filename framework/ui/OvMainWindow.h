#pragma once

#include "FrameworkGlobal.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class OvBackgroundWidget;
class OvProgressDialog;
class OvWidgetFrame;
class OvWinTitleBarEx;

// The application's frameless top-level window. It hosts the program's own main window
// (a QMainWindow, the content) under the skinned title area, moves the content's menu
// bar into that area and adds the standard menus: File with Exit, Tools with the skin
// and language choices, Help with the manuals, support, update check, home page and
// about box. It remembers its geometry per screen scaling factor, reports discs taken
// out and devices plugged in, sets the application's link colour from the skin and
// shows the outcome of update checks. There is one per process.
class FRAMEWORK_EXPORT OvMainWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor)

public:
    explicit OvMainWindow(QWidget* parent = nullptr);
    ~OvMainWindow() override;

    // The parent a content is made with: the client area it will be laid into, so that a
    // content that is a plain widget from its start is styled there once, not again when
    // it is moved in (which styles every widget below it anew).
    QWidget* contentPlace(QWidget* parent);
    bool prevSetContentWindow(QWidget* content);
    bool postSetContentWindow(QWidget* content);
    QWidget* contentWindow() const { return m_pContent; }
    bool setContentWindow(QWidget* content, bool showTitleBar);

    QMenu* menuFile() const { return m_pMenuFile; }
    QMenu* menuTools() const { return m_pMenuTools; }
    QMenu* menuHelp() const { return m_pMenuHelp; }

    void setLargeIcon(const QString& path);
    void setUserMenuWidget(QWidget* widget);
    void updateWindowTitle();

    bool loadDefaultWindowPos(int minWidth, int minHeight);
    bool saveWindowPos();
    // The settings key of the window geometry at the current screen scale.
    static QString geometryKey();

    QColor LinkDefaultColor() const { return m_linkDefaultColor; }
    void setLinkDefaultColor(const QColor& color);

    bool enableMainWindowInteraction() const { return m_interactionEnabled; }
    void setMainWindowInteractionEnabled(bool enabled);

signals:
    void DVDMoveComplete(uint volumeID);
    void DeviecArriveal();

public slots:
    void on_changeSkin();
    void on_changeLang();
    void on_manual();
    void on_onlineHelp();
    void on_homePage();
    void on_package();
    void on_product();
    void on_promotion();
    void on_support();
    void on_update();
    void on_about();
    void on_contactus();
    void onMenuToolsSkinAboutToShow();
    void onMenuToolsLangAboutToShow();
    void onMenuHelpToShow();
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);
    void onAppUpdateCheckResult(bool bNewVersion, QString strReason);
    void onCancelUpdateCheck();

protected:
    bool appendStandardMenus(QWidget* content);
    void retranslateUi();
    QString productTitle(int) const;
    void updateWindowMask();

    // Looks for optical discs taken out and devices plugged in since the last look
    // (run every few seconds; the system sends no such notice to Qt on Linux).
    void pollDeviceChanges();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void changeEvent(QEvent* event) override;

private:
    static QStringList blockDeviceNames();

    QWidget* m_pClientPlace = nullptr;
    OvWidgetFrame* m_pWidgetFrame = nullptr;
    QPointer<QWidget> m_pContent;
    OvBackgroundWidget* m_pBackground = nullptr;
    QMenu* m_pMenuFile = nullptr;
    QAction* m_pExitAction = nullptr;
    QMenu* m_pMenuTools = nullptr;
    QMenu* m_pMenuSkin = nullptr;
    QAction* m_pMenuSkinAction = nullptr;
    QMenu* m_pMenuLang = nullptr;
    QAction* m_pMenuLangAction = nullptr;
    QMenu* m_pMenuHelp = nullptr;
    QAction* m_pUserHelpAction = nullptr;
    QAction* m_pOnlineHelpAction = nullptr;
    QAction* m_pHomePageAction = nullptr;
    QAction* m_pVisitProductAction = nullptr;
    QAction* m_pPromotionAction = nullptr;
    QAction* m_pSupportAction = nullptr;
    QAction* m_pUpdateAction = nullptr;
    QAction* m_pAboutAction = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    OvWinTitleBarEx* m_pTitleBar = nullptr;
    bool m_manualUpdateCheck = false;
    QPointer<OvProgressDialog> m_pUpdateProgress;
    bool m_interactionEnabled = true;
    QColor m_linkDefaultColor;

    QTimer* m_pDevicePoll = nullptr;
    QStringList m_opticalRoots;
    QStringList m_knownDevices;
};
