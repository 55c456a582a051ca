/*
 * Runs the main window in German against a simulated iPhone and reads back the texts a user would
 * see. initTestCase builds one container, window and device model for the whole run, and the tests
 * go in declaration order, each starting from the state the one before left. So the switching
 * tests end in German again, the converter and ringtone pages must stay unmade until their own
 * tests, and the device is unplugged by the last test. The text helpers look things up by name or
 * type and return a string instead of asserting, so a miss shows in the caller's comparison.
 */
#include "DeviceModelFixture.h"
#include "ShellTestSupport.h"
#include "SimDeviceFixture.h"

#include "convert/pages/FfVideoForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/window/MainWindow.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackmetatableview.h"

#include <Framework.h>
#include <OvMainWndContainer.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

// The program started with "-l de" on a simulated iPhone: the shipped German translation
// reaches the main module's menus, the device tree, the status zone and the track
// table, not only the framework's own texts; switching back to English undoes it.
class tst_GermanMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void menusAreGerman_data();
    void menusAreGerman();
    void treeAndStatusAreGerman();
    void trackTableIsGerman();
    void switchingBackToEnglish();
    void laterPagesSpeakTheLanguageOfTheirFirstShow();
    void laterPageMadeAfterTheDeviceLeft();

private:
    // Null while the model holds no device; initTestCase polls this until the plugged one appears.
    AppleDevice* device() const;
    QString menuTitle(const char* name) const;
    QStringList trackHeader() const;
    QString listName(AbstractDeviceItemData::ItemType type) const;

    // The object that cleanupTestCase deletes. m_window is taken from its m_pContent and is not
    // deleted separately.
    OvMainWndContainer<MainWindow>* m_container = nullptr;
    MainWindow* m_window = nullptr;
    DeviceModel* m_model = nullptr;
    // True from the successful "create" until the device is unplugged, so cleanup neither unplugs
    // a device that was never made nor one that has already left.
    bool m_created = false;
};

AppleDevice* tst_GermanMainWindow::device() const
{
    const QList<AppleDevice*> devices = m_model->appleDevices();
    return devices.isEmpty() ? nullptr : devices.first();
}

QString tst_GermanMainWindow::menuTitle(const char* name) const
{
    // Searched from the container rather than the window, so a menu outside the content widget is
    // found too.
    auto* menu = m_container->findChild<QMenu*>(QLatin1String(name));
    // A missing menu yields a readable placeholder such as "<no menu menuFile>", so the failed
    // comparison names it instead of the test crashing on null.
    return menu ? menu->title() : QStringLiteral("<no menu %1>").arg(QLatin1String(name));
}

QStringList tst_GermanMainWindow::trackHeader() const
{
    QStringList texts;
    auto* form = m_window->findChild<TrackMetaform*>();
    if (!form || !form->tableView() || !form->tableView()->model())
        return texts;
    const QAbstractItemModel* model = form->tableView()->model();
    // Starts at 1: column 0 is left out of the result. Without a form, view or model the list is
    // empty, which lets the callers keep polling.
    for (int column = 1; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QString tst_GermanMainWindow::listName(AbstractDeviceItemData::ItemType type) const
{
    DeviceItemModel* tree = m_model->deviceItemModel();
    QStandardItem* root = tree->itemFromIndex(m_model->indexOfDevice(device()));
    // The search stays below this device's root item. A missing root or list gives an empty
    // string, which a QTRY_COMPARE can go on polling.
    QStandardItem* item = root ? tree->findItemByType(root, type) : nullptr;
    return item ? item->text() : QString();
}

void tst_GermanMainWindow::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    // Writable arrays, because argv is a char** and a string literal does not convert to char* in
    // C++.
    char name[] = "tst_GermanMainWindow";
    char option[] = "-l";
    char code[] = "de";
    char* argv[] = {name, option, code, nullptr};
    // The count is 3: name, option and code. The closing null pointer ends the array in the usual
    // way and is not counted.
    QVERIFY(Framework::init(3, argv));
    // As the program's start does: the stored choice, which "-l" has just set.
    OvResourceMgr* resources = OvResourceMgr::instance();
    QVERIFY2(resources->isLanguageInstalled(QStringLiteral("de")), "the build ships no German translation");
    resources->setCurrentLanguage(
            OvSettings::instance()->currentLanguage(OvProductInfo::instance()->defaultLanguage()));
    QCOMPARE(resources->currentLanguage(), QStringLiteral("de"));
    loadProductConfiguration();

    m_model = DeviceModel::instance();
    m_container = new OvMainWndContainer<MainWindow>(nullptr, true);
    m_window = m_container->m_pContent;
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
    // The engine is started before the simulated device exists, so the device turns up while the
    // window is already open.
    QVERIFY(m_model->initDeviceEngine());

    const QString device = QStringLiteral("deutsch");
    QCOMPARE(SimFixture::tool({QStringLiteral("create"), device, QStringLiteral("--preset"), QStringLiteral("iphone")}),
             0);
    m_created = true;
    // Five tracks go onto the device before it is plugged in; "Musik (5)", "Music (5)" and
    // "Gesamt: 5 Datei(en)" in the tests depend on this number.
    QCOMPARE(SimFixture::tool({QStringLiteral("populate"), device, QStringLiteral("--tracks"), QStringLiteral("5")}),
             0);
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), device}), 0);
    // The arrival is asynchronous, hence the wait of up to 20 seconds. "this->" is required
    // because the local string named device hides the method.
    QTRY_VERIFY_WITH_TIMEOUT(this->device(), 20000);
}

void tst_GermanMainWindow::cleanupTestCase()
{
    // QtTest calls this even when initTestCase failed half-way. After a full run the flag is
    // already false, since the last test has unplugged the device.
    if (m_created)
        SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("deutsch")});
    // Torn down against the order of construction: window, then model, then framework. If set-up
    // stopped before the container was made, deleting the null pointer does nothing.
    delete m_container;
    DeviceModel::destroyInstance();
    Framework::uninit();
}

void tst_GermanMainWindow::menusAreGerman_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<QString>("title");
    // The ampersand marks the mnemonic letter and is part of what title() returns, so a
    // translation that moves the shortcut fails the row as well.
    QTest::addRow("file") << QByteArray("menuFile") << QStringLiteral("&Datei");
    QTest::addRow("edit") << QByteArray("menuEdit") << QStringLiteral("&Bearbeiten");
    QTest::addRow("actions") << QByteArray("menuAction") << QStringLiteral("&Aktionen");
    QTest::addRow("export") << QByteArray("menuExport_to_PC") << QStringLiteral("Auf &PC exportieren");
    QTest::addRow("tools") << QByteArray("menuTools") << QStringLiteral("E&xtras");
    QTest::addRow("help") << QByteArray("menuHelp") << QStringLiteral("&Hilfe");
    QTest::addRow("playlist") << QByteArray("menuPlaylist") << QStringLiteral("Wiedergabe&liste");
}

void tst_GermanMainWindow::menusAreGerman()
{
    QFETCH(QByteArray, menu);
    QFETCH(QString, title);
    QCOMPARE(menuTitle(menu.constData()), title);
}

void tst_GermanMainWindow::treeAndStatusAreGerman()
{
    // Only the status text is polled; the tree's names are compared at once after it, so they must
    // be in place by the time the label reports the connection.
    QTRY_COMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblDeviceState"))->text(),
                 QStringLiteral("Gerät verbunden."));
    QCOMPARE(listName(AbstractDeviceItemData::Music), QStringLiteral("Musik (5)"));
    // Only the word before the first space is compared, which leaves the movie count open: "Filme
    // (3)" and "Filme (0)" both give "Filme".
    QCOMPARE(listName(AbstractDeviceItemData::Movies).section(QLatin1Char(' '), 0, 0), QStringLiteral("Filme"));
    QCOMPARE(listName(AbstractDeviceItemData::CategoriesHeader), QStringLiteral("KATEGORIEN"));
}

void tst_GermanMainWindow::trackTableIsGerman()
{
    DeviceItemModel* tree = m_model->deviceItemModel();
    QStandardItem* root = tree->itemFromIndex(m_model->indexOfDevice(device()));
    QVERIFY(root);
    // Calls the model's slot directly in place of a click in the tree. The header is read only
    // after the info label reports all five tracks.
    m_model->onDeviceItemSelected(tree->findItemByType(root, AbstractDeviceItemData::Music)->index());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QLabel*>(QStringLiteral("lblDeviceInfo"))
                                     ->text()
                                     .startsWith(QStringLiteral("Gesamt: 5 Datei(en)")),
                             20000);
    const QStringList header = trackHeader();
    QVERIFY2(header.contains(QStringLiteral("Titel")), qPrintable(header.join(QLatin1Char('|'))));
    // Membership is tested, not position, so column order and further columns do not matter. A
    // failure prints the whole header joined by '|'.
    for (const QString& text : {QStringLiteral("Typ"), QStringLiteral("Interpret"), QStringLiteral("Album"),
                                QStringLiteral("Genre"), QStringLiteral("Größe"), QStringLiteral("Dauer")})
        QVERIFY2(header.contains(text), qPrintable(text + QLatin1String(" not in ") + header.join(QLatin1Char('|'))));
}

void tst_GermanMainWindow::switchingBackToEnglish()
{
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    // The first menu title is polled until the change arrives; the second is then compared at
    // once, so the menus have to change together.
    QTRY_COMPARE(menuTitle("menuFile"), QStringLiteral("&File"));
    QCOMPARE(menuTitle("menuTools"), QStringLiteral("&Tools"));
    QTRY_COMPARE(listName(AbstractDeviceItemData::Music), QStringLiteral("Music (5)"));
    QTRY_VERIFY(trackHeader().contains(QStringLiteral("Title")));

    // Checks the opposite direction and leaves the shared window in German, as it was before this
    // test.
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    QTRY_COMPARE(menuTitle("menuFile"), QStringLiteral("&Datei"));
    QTRY_COMPARE(listName(AbstractDeviceItemData::Music), QStringLiteral("Musik (5)"));
    QTRY_VERIFY(trackHeader().contains(QStringLiteral("Titel")));
}

void tst_GermanMainWindow::laterPagesSpeakTheLanguageOfTheirFirstShow()
{
    // The converter page is not made at start: it is made when first shown, in the
    // language chosen by then, and follows the later changes like every page.
    QVERIFY(!m_window->findChild<FfVideoForm*>(QStringLiteral("frmVideo")));
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QTRY_COMPARE(menuTitle("menuFile"), QStringLiteral("&File"));
    // Nothing is polled after this call: the page must exist and be visible as soon as it returns.
    m_model->onVideoConverterSelected();
    auto* page = m_window->findChild<FfVideoForm*>(QStringLiteral("frmVideo"));
    QVERIFY(page);
    QVERIFY(page->isVisible());
    auto* button = page->findChild<QToolButton*>(QStringLiteral("btnAddFolder"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Add Folder"));
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // The pointer was taken while the page was English, so this demands that the existing button
    // is retranslated, not that a new page is made.
    QTRY_COMPARE(button->text(), QStringLiteral("Ordner hinzufügen"));
    QCOMPARE(menuTitle("menuFile"), QStringLiteral("&Datei"));
}

void tst_GermanMainWindow::laterPageMadeAfterTheDeviceLeft()
{
    // Holds only while no earlier test opens the ringtone page.
    QVERIFY(!m_window->findChild<RingtoneMakerForm*>(QStringLiteral("frmRingtoneMaker")));
    QVERIFY(DeviceModelFixture::unplugAndWait(QStringLiteral("deutsch")));
    // Cleared only once the unplug has succeeded; if the check above returns early,
    // cleanupTestCase still does the unplugging.
    m_created = false;
    m_model->onRingtoneMakerSelected();
    auto* page = m_window->findChild<RingtoneMakerForm*>(QStringLiteral("frmRingtoneMaker"));
    QVERIFY(page);
    QCOMPARE(m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget(),
             m_window->pageOf(MainWindow::RingtoneMakerDisplay));
    QVERIFY(page->isVisible());
    auto* button = page->findChild<QToolButton*>(QStringLiteral("btnAddFileDisc"));
    QVERIFY(button);
    // German here rests on the previous test having ended in that language. The page is built for
    // the first time with no device present.
    QCOMPARE(button->text(), QStringLiteral("Datei/Disc hinzufügen"));
}

int main(int argc, char** argv)
{
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    // The "-l de" pair is not expected on this command line: initTestCase builds its own
    // arguments, and these go to QApplication and QtTest.
    tst_GermanMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GermanMainWindow.moc"
