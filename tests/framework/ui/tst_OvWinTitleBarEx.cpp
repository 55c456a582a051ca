/*
 * Builds a real frameless window for each test and checks the title area that its OvWidgetFrame
 * supplies: child widgets are looked up by object name, then compared for visibility, geometry or
 * text. Addresses with the schemes https, http and file that go through QDesktopServices end in
 * recordOpened, so the promotion test reads m_opened instead of starting a browser. Object names
 * such as btnPromotion and menuBarContainer are therefore part of what the tests hold fixed.
 */
#include "OvResourceMgr.h"
#include "OvSettings.h"
#include "OvWidgetFrame.h"
#include "OvWinMenuBarEx.h"
#include "OvWinTitleBar.h"
#include "OvWinTitleBarEx.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

// The main window's title area, on a plain frameless window of the test's own.
class tst_OvWinTitleBarEx : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // taking one QUrl.
    void recordOpened(const QUrl& url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void menuAndUserWidgets();
    void logoModes_data();
    void logoModes();
    void largeIcon();
    void promotion_data();
    void promotion();

private:
    struct Window
    {
        QWidget widget;
        OvWidgetFrame* frame = nullptr;
        OvWinTitleBarEx* bar = nullptr;
        Window()
        {
            widget.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                                  | Qt::WindowMinMaxButtonsHint);
            frame = new OvWidgetFrame(&widget);
            frame->attachWidget(&widget, true);
            // The cast gives null when the frame has made a title bar of another class, so the
            // check of bar in form() also tests which class the frame picked.
            bar = qobject_cast<OvWinTitleBarEx*>(frame->titleBar());
        }
    };

    QTemporaryDir m_config;
    QList<QUrl> m_opened;
};

void tst_OvWinTitleBarEx::initTestCase()
{
    QVERIFY(m_config.isValid());
    // On Linux QStandardPaths takes the user's config folder from here. Set before a test first
    // reaches OvSettings, so that the folder removed with m_config is the one in effect.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordOpened");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "recordOpened");
    // The file scheme is caught too, so that the refused local file in promotion_data would show
    // up as an entry in m_opened if it were opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "recordOpened");
}

void tst_OvWinTitleBarEx::cleanupTestCase()
{
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_OvWinTitleBarEx::form()
{
    Window window;
    QVERIFY(window.bar);
    QCOMPARE(window.bar->objectName(), QStringLiteral("OvWinTitleBarEx"));
    QCOMPARE(window.bar->titleBar()->objectName(), QStringLiteral("frmTitleBar"));
    QCOMPARE(window.bar->menuBar()->objectName(), QStringLiteral("frmMenuBar"));
    QVERIFY(!window.frame->attachWidget(&window.widget, true));
    QVERIFY(!window.bar->attachWindow(&window.widget));

    // The title row drives the window as a dialog's does.
    window.widget.resize(500, 300);
    window.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
    auto* maximize = window.bar->findChild<QToolButton*>(QStringLiteral("btnMaximize"));
    QVERIFY(maximize && !maximize->isHidden());
    maximize->click();
    QTRY_VERIFY(window.widget.isMaximized());

    auto* promotion = window.bar->findChild<QToolButton*>(QStringLiteral("btnPromotion"));
    QCOMPARE(promotion->text(), QStringLiteral("Promotion"));
    QCOMPARE(promotion->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_OvWinTitleBarEx::menuAndUserWidgets()
{
    Window window;
    auto* menuBar = new QMenuBar;
    auto* search = new QWidget;
    // A null menu bar must take no place: the real one set next is still expected at index 0 of
    // its container's layout.
    window.bar->setMenuBarWidget(nullptr);
    window.bar->setMenuBarWidget(menuBar);
    window.bar->setUserWidget(search);
    QCOMPARE(menuBar->parentWidget()->objectName(), QStringLiteral("menuBarContainer"));
    QCOMPARE(search->parentWidget()->objectName(), QStringLiteral("userWndContainer"));
    QCOMPARE(menuBar->parentWidget()->layout()->indexOf(menuBar), 0);
    QCOMPARE(search->parentWidget()->layout()->indexOf(search), 0);
}

void tst_OvWinTitleBarEx::logoModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("largeIcon");
    QTest::addColumn<bool>("userLogo");
    QTest::addColumn<bool>("titleIcon");
    QTest::addRow("standard icon") << 0 << false << false << true;
    QTest::addRow("large icon") << 1 << true << false << false;
    QTest::addRow("user defined") << 2 << false << true << false;
}

void tst_OvWinTitleBarEx::logoModes()
{
    QFETCH(int, mode);
    QFETCH(bool, largeIcon);
    QFETCH(bool, userLogo);
    QFETCH(bool, titleIcon);

    Window window;
    window.widget.resize(600, 400);
    window.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
    // Pass through another mode so that every row really switches.
    window.bar->setProperty("logoShowMode", mode == 1 ? 2 : 1);
    // setProperty answers false for a name the class does not declare, so this also proves that
    // logoShowMode is a declared property.
    QVERIFY(window.bar->setProperty("logoShowMode", mode));
    QCOMPARE(window.bar->property("logoShowMode").toInt(), mode);

    auto* large = window.bar->findChild<QFrame*>(QStringLiteral("ovWinTitleBarExLargeIcon"));
    auto* user = window.bar->findChild<QFrame*>(QStringLiteral("ovWinTitleBarExUserLogo"));
    QCOMPARE(!large->isHidden(), largeIcon);
    QCOMPARE(!user->isHidden(), userLogo);
    QCOMPARE(window.bar->titleBar()->showIcon(), titleIcon);

    // Both panels are a square at the left end, as high as the whole title area.
    const int h = window.bar->height();
    // Both are compared in each row, so the panel that is hidden must be kept in place as well.
    // With a title area 80 high, each is expected at 0, 0 with 80 by 80.
    QCOMPARE(large->geometry(), QRect(0, 0, h, h));
    QCOMPARE(user->geometry(), QRect(0, 0, h, h));
}

void tst_OvWinTitleBarEx::largeIcon()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/logo.png");
    QPixmap logo(100, 80);
    logo.fill(Qt::blue);
    QVERIFY(logo.save(path));

    Window window;
    // The cast cuts the fraction off: at a zoom of 1.25 this is 60, at 1.3 it is 62, from 62.4.
    const int t = int(48 * OvResourceMgr::getZoomDPI());
    QCOMPARE(window.bar->largeIconSize(), QSize(t, t));
    window.bar->setLargeIconPath(path);
    auto* label = window.bar->findChild<QFrame*>(QStringLiteral("ovWinTitleBarExLargeIcon"))->findChild<QLabel*>();
    QCOMPARE(label->pixmap().size(), QSize(t, t));

    // The path is not set again, so changing the size must by itself scale the loaded picture
    // anew.
    QVERIFY(window.bar->setProperty("largeIconSize", QSize(64, 40)));
    QCOMPARE(label->size(), QSize(64, 40));
    QCOMPARE(label->pixmap().size(), QSize(64, 40));
}

void tst_OvWinTitleBarEx::promotion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("opened");
    QTest::addRow("web page") << "https://promo.example.invalid/offer" << true;
    QTest::addRow("local file refused") << "file:///etc/passwd" << false;
    QTest::addRow("nothing stored, no product page") << "" << false;
}

void tst_OvWinTitleBarEx::promotion()
{
    QFETCH(QString, stored);
    QFETCH(bool, opened);

    // Stored before the window exists, so it counts whether the bar reads it when built or when
    // clicked. The settings object is shared by the rows, so each writes its own value.
    OvSettings::instance()->setApplicationParam(QStringLiteral("url_1"), stored);
    Window window;
    m_opened.clear();
    window.bar->findChild<QToolButton*>(QStringLiteral("btnPromotion"))->click();
    // Compared without waiting, so the click has to open the address before it returns. A disabled
    // button ignores click() and also gives 0.
    QCOMPARE(m_opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_opened.first(), QUrl(stored));
}

QTEST_MAIN(tst_OvWinTitleBarEx)
#include "tst_OvWinTitleBarEx.moc"
