#include "Framework.h"
#include "OvDialogContainer.h"
#include "OvResourceMgr.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// A dialog content whose window hints each test chooses before the box is built.
class HintContent : public QDialog
{
    Q_OBJECT
public:
    explicit HintContent(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | s_hints)
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::darkCyan);
        setWindowIcon(QIcon(icon));
        setWindowTitle(QStringLiteral("Probe"));
    }
    static Qt::WindowFlags s_hints;
};
Qt::WindowFlags HintContent::s_hints;

using Box = OvDialogContainer<HintContent>;

// A content that tells its frame when its window buttons change.
class FlagReportingContent : public QDialog
{
    Q_OBJECT
public:
    explicit FlagReportingContent(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    {
    }
signals:
    void windowFlagChange(Qt::WindowFlags flag);
};

namespace {

const Qt::WindowFlags kAll = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                             | Qt::WindowCloseButtonHint;

QToolButton* button(QWidget* box, const char* name) { return box->findChild<QToolButton*>(QLatin1String(name)); }

// Watches for the system menu and records its entries, then closes it, so that a
// test can look at a menu that runs its own modal loop.
class MenuProbe : public QObject
{
public:
    MenuProbe()
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    entries.insert(action->text(), action->isEnabled());
            }
            seen = true;
            m_timer.stop(); // one menu per probe
            QAction* wanted = nullptr;
            for (QAction* action : menu->actions()) {
                if (!choose.isEmpty() && action->text() == choose)
                    wanted = action;
            }
            if (wanted) {
                menu->setActiveAction(wanted);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        m_timer.start(10);
    }
    QMap<QString, bool> entries;
    bool seen = false;
    QString choose; // the entry to pick, else the menu is dismissed

private:
    QTimer m_timer;
};

} // namespace

class tst_OvWinTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buttonSet_data();
    void buttonSet();
    void buttonsDriveWindow();
    void contentReportsNewButtons();
    void doubleClickOnTitle_data();
    void doubleClickOnTitle();
    void doubleClickOnIconCloses();
    void clickOnIconOpensSystemMenu();
    void systemMenuOfMaximisedWindow();
    void systemMenuCommands();
    void titleAlignment_data();
    void titleAlignment();
    void iconFollowsAboutSwitch();
};

void tst_OvWinTitleBar::cleanup()
{
    Framework::setAboutIcnShow(true);
    HintContent::s_hints = {};
}

void tst_OvWinTitleBar::buttonSet_data()
{
    QTest::addColumn<int>("hints");
    QTest::addColumn<bool>("minimizeShown");
    QTest::addColumn<bool>("maximizeShown");
    QTest::addColumn<bool>("maximizeEnabled");
    QTest::addColumn<bool>("closeShown");
    QTest::addColumn<bool>("closeEnabled");
    QTest::addColumn<QString>("singleButton");

    const int sys = Qt::WindowSystemMenuHint;
    QTest::addRow("close only") << int(sys | Qt::WindowCloseButtonHint) << false << false << true << true << true
                                << "1";
    QTest::addRow("no buttons at all") << sys << false << false << true << false << false << "1";
    QTest::addRow("minimise without maximise") << int(sys | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
                                               << true << true << false << true << true << "";
    QTest::addRow("minimise and maximise, no close")
            << int(sys | Qt::WindowMinMaxButtonsHint) << true << true << true << true << false << "";
    QTest::addRow("every button") << int(kAll) << true << true << true << true << true << "";
}

void tst_OvWinTitleBar::buttonSet()
{
    QFETCH(int, hints);
    QFETCH(bool, minimizeShown);
    QFETCH(bool, maximizeShown);
    QFETCH(bool, maximizeEnabled);
    QFETCH(bool, closeShown);
    QFETCH(bool, closeEnabled);
    QFETCH(QString, singleButton);

    HintContent::s_hints = Qt::WindowFlags(hints);
    Box box(nullptr, true);
    QToolButton* restore = button(&box, "btnRestore");
    QToolButton* maximize = button(&box, "btnMaximize");
    QToolButton* close = button(&box, "btnClose");
    QCOMPARE(!button(&box, "btnMinimize")->isHidden(), minimizeShown);
    QCOMPARE(!maximize->isHidden(), maximizeShown);
    QVERIFY(restore->isHidden());
    if (maximizeShown) {
        QCOMPARE(maximize->isEnabled(), maximizeEnabled);
        QCOMPARE(restore->isEnabled(), maximizeEnabled);
    }
    QCOMPARE(!close->isHidden(), closeShown);
    QCOMPARE(close->isEnabled(), closeEnabled);
    QCOMPARE(close->property("singleButton").toString(), singleButton);

    QCOMPARE(button(&box, "btnMinimize")->toolTip(), QStringLiteral("Minimize"));
    QCOMPARE(restore->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(maximize->toolTip(), QStringLiteral("Maximize"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
}

void tst_OvWinTitleBar::buttonsDriveWindow()
{
    HintContent::s_hints = kAll;
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    button(&box, "btnMaximize")->click();
    QTRY_VERIFY(box.isMaximized());
    QTRY_VERIFY(!button(&box, "btnRestore")->isHidden());
    QVERIFY(button(&box, "btnMaximize")->isHidden());

    button(&box, "btnRestore")->click();
    QTRY_VERIFY(!box.isMaximized());
    QTRY_VERIFY(!button(&box, "btnMaximize")->isHidden());

    button(&box, "btnClose")->click();
    QTRY_VERIFY(!box.isVisible());
}

void tst_OvWinTitleBar::contentReportsNewButtons()
{
    OvDialogContainer<FlagReportingContent> box(nullptr, true);
    QVERIFY(button(&box, "btnMinimize")->isHidden());
    QCOMPARE(button(&box, "btnClose")->property("singleButton").toString(), QStringLiteral("1"));

    QSignalSpy relayed(&box, &OvDialogEx::windowFlagChange);
    emit box.m_pContent->windowFlagChange(Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QCOMPARE(relayed.count(), 1);
    QVERIFY(!button(&box, "btnMinimize")->isHidden());
    QVERIFY(!button(&box, "btnMaximize")->isEnabled());
    QCOMPARE(button(&box, "btnClose")->property("singleButton").toString(), QString());
    // The frame's own flags stay as they were.
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

void tst_OvWinTitleBar::doubleClickOnTitle_data()
{
    QTest::addColumn<int>("hints");
    QTest::addColumn<bool>("toggles");
    QTest::addRow("maximisable window") << int(kAll) << true;
    QTest::addRow("window without the maximise hint")
            << int(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) << false;
}

void tst_OvWinTitleBar::doubleClickOnTitle()
{
    QFETCH(int, hints);
    QFETCH(bool, toggles);
    HintContent::s_hints = Qt::WindowFlags(hints);
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* title = box.findChild<QLabel*>(QStringLiteral("lblAppTitle"));

    QTest::mouseDClick(title, Qt::LeftButton);
    QTRY_COMPARE(box.isMaximized(), toggles);
    QTest::mouseDClick(title, Qt::LeftButton);
    QTRY_VERIFY(!box.isMaximized());
}

void tst_OvWinTitleBar::doubleClickOnIconCloses()
{
    HintContent::s_hints = kAll;
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    QVERIFY(icon && icon->isVisible());

    MenuProbe probe;
    QTest::mouseDClick(icon, Qt::LeftButton);
    QTRY_VERIFY(!box.isVisible());
    // The single click of the double-click is dropped: no system menu follows.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 250);
    QVERIFY(!probe.seen);
}

void tst_OvWinTitleBar::clickOnIconOpensSystemMenu()
{
    HintContent::s_hints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("lblAppIcon"));

    MenuProbe probe;
    QTest::mouseClick(icon, Qt::LeftButton);
    QVERIFY(!probe.seen);
    QTRY_VERIFY_WITH_TIMEOUT(probe.seen, 3000);
    const QMap<QString, bool> expected{{"&Restore", false}, {"&Move", true},      {"&Size", false},
                                       {"Mi&nimize", true}, {"Ma&ximize", false}, {"&Close", true}};
    QCOMPARE(probe.entries, expected);
    QVERIFY(box.isVisible());
}

void tst_OvWinTitleBar::systemMenuOfMaximisedWindow()
{
    HintContent::s_hints = kAll;
    Box box(nullptr, true);
    box.resize(300, 200);
    box.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(box.isMaximized());
    QWidget* bar = box.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));

    MenuProbe probe;
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 5));
    QTRY_VERIFY(probe.seen);
    const QMap<QString, bool> expected{{"&Restore", true},  {"&Move", false},     {"&Size", false},
                                       {"Mi&nimize", true}, {"Ma&ximize", false}, {"&Close", true}};
    QCOMPARE(probe.entries, expected);

    // No system menu without the system-menu hint (which any window button brings).
    HintContent::s_hints = {};
    Box plain(nullptr, true);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    MenuProbe none;
    QTest::mouseClick(plain.findChild<QWidget*>(QStringLiteral("OvWinTitleBar")), Qt::RightButton, {}, QPoint(100, 5));
    QTest::qWait(50);
    QVERIFY(!none.seen);
}

void tst_OvWinTitleBar::systemMenuCommands()
{
    HintContent::s_hints = kAll;
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget* bar = box.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));

    MenuProbe maximise;
    maximise.choose = QStringLiteral("Ma&ximize");
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 5));
    QTRY_VERIFY(box.isMaximized());

    MenuProbe close;
    close.choose = QStringLiteral("&Close");
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 5));
    QTRY_VERIFY(!box.isVisible());
}

void tst_OvWinTitleBar::titleAlignment_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("leftSpacer");
    QTest::addColumn<bool>("rightSpacer");

    QTest::addRow("left, the default") << QList<int>{} << false << true;
    QTest::addRow("right") << QList<int>{3} << true << false;
    QTest::addRow("right, then centre") << QList<int>{3, 2} << true << true;
    QTest::addRow("centre, then left") << QList<int>{2, 1} << false << true;
}

void tst_OvWinTitleBar::titleAlignment()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, leftSpacer);
    QFETCH(bool, rightSpacer);

    Box box(nullptr, true);
    QWidget* bar = box.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    for (int step : steps)
        QVERIFY(bar->setProperty("titleAlign", step));
    QCOMPARE(bar->property("titleAlign").toInt(), steps.isEmpty() ? 1 : steps.last());

    QLayout* layout = bar->layout();
    const int iconAt = layout->indexOf(bar->findChild<QWidget*>(QStringLiteral("lblAppIcon")));
    const int titleAt = layout->indexOf(bar->findChild<QWidget*>(QStringLiteral("lblAppTitle")));
    int spacersBefore = 0;
    int spacersAfter = 0;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->spacerItem())
            (i < iconAt ? spacersBefore : spacersAfter)++;
    }
    QCOMPARE(titleAt, iconAt + 1);
    QCOMPARE(spacersBefore, leftSpacer ? 1 : 0);
    QCOMPARE(spacersAfter, rightSpacer ? 1 : 0);
}

void tst_OvWinTitleBar::iconFollowsAboutSwitch()
{
    {
        Box shown(nullptr, true);
        auto* icon = shown.findChild<QLabel*>(QStringLiteral("lblAppIcon"));
        QVERIFY(!icon->isHidden());
        const int n = int(16 * OvResourceMgr::getZoomDPI());
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(n, n));
    }
    Framework::setAboutIcnShow(false);
    Box hidden(nullptr, true);
    QVERIFY(hidden.findChild<QLabel*>(QStringLiteral("lblAppIcon"))->isHidden());
}

QTEST_MAIN(tst_OvWinTitleBar)
#include "tst_OvWinTitleBar.moc"
