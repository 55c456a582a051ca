/*
 * Exercises the window's title bar: the system buttons, title, icon, search box and the strip
 * behind them. Tests that need a window attach a plain QWidget through attachWindow, then read the
 * bar's children by object name, or drive them and watch the signals and the window's state. The
 * enabled buttons follow from the attached window's flags, so each window is created with its
 * flags first. The product type is a global that one test changes just while a bar is constructed.
 * One framework and one device model serve the whole run.
 */
#include "OverviewTestSession.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/toolbars/FilterMenuToolBar.h"
#include "shell/window/MainTitleFrame.h"
#include "shell/window/MainTitleInfoFrame.h"

#include <Framework.h>

#include <QBoxLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The bar is const, but findChild still hands out a mutable button, so the tests can click and
// disable what they get here.
QToolButton* button(const MainTitleFrame& bar, const char* name)
{
    return bar.findChild<QToolButton*>(QLatin1String(name));
}

// The items of the system buttons' column, top to bottom.
QString buttonColumn(const MainTitleFrame& bar)
{
    QLayout* column = bar.findChild<QFrame*>(QStringLiteral("frmTitleLeft"))->layout();
    QStringList items;
    // spacerItem() is null for anything but a spacer, so every other item counts as the buttons.
    // Buttons centred between two spacers read "spacer buttons spacer".
    for (int i = 0; i < column->count(); ++i)
        items << (column->itemAt(i)->spacerItem() ? QStringLiteral("spacer") : QStringLiteral("buttons"));
    return items.join(QLatin1Char(' '));
}

// A property that was never set is an invalid QVariant and turns into an empty string. With close
// and minimise marked and maximise untouched the result is "1,1,", ending in a comma.
QString hoverValues(const MainTitleFrame& bar)
{
    QStringList values;
    for (const char* name : {"btnClose", "btnMinimize", "btnMaximize"})
        values << button(bar, name)->property("enterHover").toString();
    return values.join(QLatin1Char(','));
}

} // namespace

// Makes the flags known to the meta-type system, through which addColumn and QFETCH pass their
// values.
Q_DECLARE_METATYPE(Qt::WindowFlags)

class tst_MainTitleFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void buttonsFollowTheWindowFlags_data();
    void buttonsFollowTheWindowFlags();
    void buttonPlacement_data();
    void buttonPlacement();
    void hoverMarksTheEnabledButtons();
    void buttonsDriveTheWindow();
    void doubleClickMaximisesAndRestores();
    void doubleClickWithoutWindowIsLeftAlone();
    void titleFollowsTheWindow();
    void brandIconFillsItsLabel();
    void searchContainerByProductType_data();
    void searchContainerByProductType();
    void infoStripSpansTheBar();
};

void tst_MainTitleFrame::initTestCase()
{
    char name[] = "tst_MainTitleFrame";
    char* argv[] = {name, nullptr};
    // The framework comes up before the configuration is loaded and the model is made;
    // cleanupTestCase goes the other way.
    QVERIFY(Framework::init(1, argv));
    loadProductConfiguration();
    DeviceModel::instance();
}

void tst_MainTitleFrame::cleanupTestCase()
{
    DeviceModel::destroyInstance();
    Framework::uninit();
}

void tst_MainTitleFrame::buttonsFollowTheWindowFlags_data()
{
    QTest::addColumn<Qt::WindowFlags>("hints");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("enabled"); // close, minimise, maximise

    QTest::addRow("all three") << Qt::WindowFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) << true
                               << "1,1,1";
    // Shown and enabled are separate: with one hint set all three buttons appear, and those
    // without a hint are only disabled. They are hidden together only when there is no hint at
    // all, as in the last row.
    QTest::addRow("close only") << Qt::WindowFlags(Qt::WindowCloseButtonHint) << true << "1,0,0";
    QTest::addRow("minimise only") << Qt::WindowFlags(Qt::WindowMinimizeButtonHint) << true << "0,1,0";
    QTest::addRow("maximise and close") << Qt::WindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
                                        << true << "1,0,1";
    QTest::addRow("none") << Qt::WindowFlags() << false << "0,0,0";
}

void tst_MainTitleFrame::buttonsFollowTheWindowFlags()
{
    QFETCH(Qt::WindowFlags, hints);
    QFETCH(bool, shown);
    QFETCH(QString, enabled);

    // CustomizeWindowHint keeps Qt from adding its default title bar buttons, so the window
    // carries exactly the hints of the row.
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | hints);
    MainTitleFrame bar;
    QVERIFY(bar.attachWindow(&window));
    // A bar takes one window only: a second attach is refused, even with the same window.
    QVERIFY(!bar.attachWindow(&window));
    QStringList state;
    for (const char* name : {"btnClose", "btnMinimize", "btnMaximize"}) {
        // The bar is never shown, so isHidden is asked, which reports only whether the button
        // itself was hidden.
        QCOMPARE(!button(bar, name)->isHidden(), shown);
        QCOMPARE(button(bar, name)->focusPolicy(), Qt::NoFocus);
        state << (button(bar, name)->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QCOMPARE(state.join(QLatin1Char(',')), enabled);
}

void tst_MainTitleFrame::buttonPlacement_data()
{
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QString>("column");

    using A = MainTitleFrame;
    // The empty list sets no property at all, so this row records the column as the constructor
    // leaves it; it equals the middle placement.
    QTest::addRow("as built") << QList<int>{} << "spacer buttons spacer";
    QTest::addRow("top") << QList<int>{A::SysBtnAlign_Top} << "buttons spacer";
    QTest::addRow("bottom") << QList<int>{A::SysBtnAlign_Bottom} << "spacer buttons";
    QTest::addRow("middle") << QList<int>{A::SysBtnAlign_Middle} << "spacer buttons spacer";
    // Rows with two settings check that the spacers of the first are gone before the second takes
    // effect. If they piled up, "top twice" would give "buttons spacer spacer".
    QTest::addRow("top, then bottom") << QList<int>{A::SysBtnAlign_Top, A::SysBtnAlign_Bottom} << "spacer buttons";
    QTest::addRow("bottom, then top") << QList<int>{A::SysBtnAlign_Bottom, A::SysBtnAlign_Top} << "buttons spacer";
    QTest::addRow("top twice") << QList<int>{A::SysBtnAlign_Top, A::SysBtnAlign_Top} << "buttons spacer";
    QTest::addRow("top, then undefined") << QList<int>{A::SysBtnAlign_Top, A::SysBtnAlign_Undef}
                                         << "spacer buttons spacer";
}

void tst_MainTitleFrame::buttonPlacement()
{
    QFETCH(QList<int>, settings);
    QFETCH(QString, column);

    MainTitleFrame bar;
    // Through the property system, as a style sheet sets it.
    for (int value : std::as_const(settings))
        QVERIFY(bar.setProperty("sysBtnAlign", value));
    QCOMPARE(buttonColumn(bar), column);
    // The undefined value must read back as undefined, although the column it gives looks like the
    // middle one. The guard is needed because last() must not be called on an empty list.
    if (!settings.isEmpty())
        QCOMPARE(int(bar.sysBtnAlign()), settings.last());
}

void tst_MainTitleFrame::hoverMarksTheEnabledButtons()
{
    // No maximise hint, so one of the three buttons is disabled from the start and must stay
    // unmarked.
    QWidget window(nullptr,
                   Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MainTitleFrame bar;
    bar.attachWindow(&window);
    QVERIFY(!button(bar, "btnMaximize")->isEnabled());
    auto* left = bar.findChild<QFrame*>(QStringLiteral("frmTitleLeft"));
    QVERIFY(left->testAttribute(Qt::WA_Hover));

    // The event is built by hand, so no real pointer is needed. The old position (-1, -1) lies
    // outside the frame, as it does when the pointer comes in.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QApplication::sendEvent(left, &enter);
    QCOMPARE(hoverValues(bar), QStringLiteral("1,1,"));
    // Qt does not restyle widgets when a dynamic property changes, but it does when a style sheet
    // is set. This one is there for that effect only, as its selector matches no widget.
    QCOMPARE(bar.styleSheet(), QStringLiteral("foo{}"));

    // A button disabled meanwhile keeps what it had.
    button(bar, "btnMinimize")->setEnabled(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(left, &leave);
    // Leaving clears the mark of the enabled close button. Minimise was disabled in between and
    // keeps its "1"; maximise never had one.
    QCOMPARE(hoverValues(bar), QStringLiteral(",1,"));
}

void tst_MainTitleFrame::buttonsDriveTheWindow()
{
    MainTitleFrame unattached;
    QSignalSpy nothing(&unattached, &MainTitleFrame::sig_windowMaximize);
    QSignalSpy nothingRestored(&unattached, &MainTitleFrame::sig_windowRestore);
    // Enabled by hand, because click() does nothing on a disabled button and the count of zero
    // would then prove nothing.
    button(unattached, "btnMaximize")->setEnabled(true);
    button(unattached, "btnMaximize")->click();
    QCOMPARE(nothing.count() + nothingRestored.count(), 0);
    QSignalSpy minimiseSignal(&unattached, &MainTitleFrame::sig_windowMinimize);
    QSignalSpy closeSignal(&unattached, &MainTitleFrame::sig_windowClose);
    // Unlike maximise, these two send their signals even with no window attached.
    button(unattached, "btnMinimize")->click();
    button(unattached, "btnClose")->click();
    QCOMPARE(minimiseSignal.count(), 1);
    QCOMPARE(closeSignal.count(), 1);

    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MainTitleFrame bar;
    QVERIFY(bar.attachWindow(&window));
    QSignalSpy maximised(&bar, &MainTitleFrame::sig_windowMaximize);
    QSignalSpy restored(&bar, &MainTitleFrame::sig_windowRestore);
    button(bar, "btnMaximize")->click();
    QCOMPARE(maximised.count(), 1);
    // The signal is counted at once, but the window state changes through the window system and is
    // polled. The wait matters for the next click: the same button restores only if the window is
    // already maximised.
    QTRY_VERIFY(window.isMaximized());
    button(bar, "btnMaximize")->click();
    QCOMPARE(restored.count(), 1);
    QTRY_VERIFY(!window.isMaximized());
    button(bar, "btnClose")->click();
    // Closing only hides the window. It lives on the stack and is destroyed at the end of the
    // test.
    QTRY_VERIFY(!window.isVisible());
}

void tst_MainTitleFrame::doubleClickMaximisesAndRestores()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MainTitleFrame bar;
    bar.attachWindow(&window);
    QSignalSpy maximised(&bar, &MainTitleFrame::sig_windowMaximize);
    QSignalSpy restored(&bar, &MainTitleFrame::sig_windowRestore);
    QSignalSpy minimised(&bar, &MainTitleFrame::sig_windowMinimize);
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, 2));
    QCOMPARE(maximised.count(), 1);
    // The second double click goes by the window's state, so it has to wait until the window
    // really is maximised.
    QTRY_VERIFY(window.isMaximized());
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, 2));
    QCOMPARE(restored.count(), 1);
    QCOMPARE(minimised.count(), 0);
}

void tst_MainTitleFrame::doubleClickWithoutWindowIsLeftAlone()
{
    QWidget fixedWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Two cases: no window at all, and a window without the maximise hint. The cast gives both
    // list entries the same type, which the loop needs to deduce its list.
    for (QWidget* window : {static_cast<QWidget*>(nullptr), &fixedWindow}) {
        // A new bar for each case, since a bar accepts only one window.
        MainTitleFrame bar;
        if (window)
            bar.attachWindow(window);
        QSignalSpy maximised(&bar, &MainTitleFrame::sig_windowMaximize);
        QSignalSpy minimised(&bar, &MainTitleFrame::sig_windowMinimize);
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(maximised.count() + minimised.count(), 0);
    }
}

void tst_MainTitleFrame::titleFollowsTheWindow()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvane"));
    MainTitleFrame bar;
    bar.attachWindow(&window);
    // The title was set before attaching, so the bar must take it over in attachWindow; the second
    // title checks that later changes follow, without any wait.
    QCOMPARE(bar.infoFrame()->title(), QStringLiteral("Corvane"));
    window.setWindowTitle(QStringLiteral("Corvane - iPhone"));
    QCOMPARE(bar.infoFrame()->title(), QStringLiteral("Corvane - iPhone"));
    QCOMPARE(bar.infoFrame()->objectName(), QStringLiteral("frmTitleInfo"));
}

void tst_MainTitleFrame::brandIconFillsItsLabel()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/brand.png");
    // Twice as wide as it is high, so filling the square label below is possible only by ignoring
    // the proportions.
    QImage icon(8, 4, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(path));
    MainTitleFrame bar;
    // Qt holds back the resize events of a hidden widget until it is shown, and the icon has to
    // follow the label's later resize.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* label = bar.infoFrame()->findChild<QLabel*>(QStringLiteral("lblBrandIco"));
    label->resize(20, 20);
    QVERIFY(bar.setProperty("iconPath", path));
    // Setting the property on the bar must reach the info strip too, which is where the label
    // sits.
    QCOMPARE(bar.iconPath(), path);
    QCOMPARE(bar.infoFrame()->iconPath(), path);
    // Stretched to the label, whatever its own proportions, and again when the label changes.
    QCOMPARE(label->pixmap().size(), QSize(20, 20));
    label->resize(32, 16);
    QCOMPARE(label->pixmap().size(), QSize(32, 16));
}

void tst_MainTitleFrame::searchContainerByProductType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("shown");
    // The rows come from a shared helper, so the two columns above must keep the order and types
    // that it fills: an int, then a bool.
    OverviewTestSession::addSearchBoxRows();
}

void tst_MainTitleFrame::searchContainerByProductType()
{
    QFETCH(int, productType);
    QFETCH(bool, shown);
    const int kept = ProductType;
    ProductType = productType;
    MainTitleFrame bar;
    // Restored right after the constructor and before the first check, because a failing QCOMPARE
    // returns from the test and would leave the changed type to later ones.
    ProductType = kept;
    QCOMPARE(!bar.findChild<QFrame*>(QStringLiteral("frmSearchContainer"))->isHidden(), shown);
    // The bar's own search box is connected like the menu bar's.
    QSignalSpy searches(DeviceModel::instance(), &DeviceModel::MenuInputEditChanged);
    // The test emits the model's own signals, and does so before the text is set. One setText must
    // then come back as exactly one MenuInputEditChanged, so a box connected twice would fail.
    emit DeviceModel::instance()->updateSubpartState(4);
    emit DeviceModel::instance()->MenuInputEditEnable(1);
    bar.searchBox()->findChild<QLineEdit*>(QStringLiteral("inputEdit"))->setText(QStringLiteral("x"));
    QCOMPARE(searches.count(), 1);
}

void tst_MainTitleFrame::infoStripSpansTheBar()
{
    MainTitleFrame bar;
    bar.resize(400, 60);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The strip starts at the bar's origin and takes its full size, without margins. After the
    // second resize this is polled, as the new geometry may arrive late.
    QCOMPARE(bar.infoFrame()->geometry(), QRect(0, 0, 400, 60));
    bar.resize(500, 50);
    QTRY_COMPARE(bar.infoFrame()->geometry(), QRect(0, 0, 500, 50));
    // Beneath the tools, so the buttons and the search box stay on top.
    const QObjectList children = bar.children();
    // Qt stacks sibling widgets in the order of children(), later ones on top, so a smaller index
    // means further down.
    QVERIFY(children.indexOf(bar.infoFrame()) < children.indexOf(bar.findChild<QFrame*>(QStringLiteral("frmTools"))));
}

int main(int argc, char** argv)
{
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_MainTitleFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainTitleFrame.moc"
