// The tool bar of the messages, contacts and call-log pages on a simulated iPhone and its
// backups: which buttons show and may be used for each list, product and check state,
// and what the export and backup buttons run.
#include "../../shell/OverviewTestSession.h"

#include "ReviewShots.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/DevicePlaylist.h"
#include "device/settings/PreferenceParams.h"
#include "pim/PhoneDataCommands.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/ContactView.h"
#include "shell/toolbars/BSmsToolBarForm.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/TrackView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>

using ItemType = AbstractDeviceItemData::ItemType;

namespace {

// The order matters: parts() lists names in this order, so the expected strings in
// buttonStates_data() must follow it too, for example "Add IPhoneTransfer Backup Delete".
const QStringList kButtons = {QStringLiteral("btnAdd"), QStringLiteral("btnIPhoneTransfer"),
                              QStringLiteral("btnBackup"), QStringLiteral("btnDelete"),
                              QStringLiteral("btnIPhoneRestore")};

// Joins the names of the buttons that are visible, or visible and enabled, without their
// three-letter prefix: btnBackup becomes "Backup". It asks isVisibleTo(bar) because buttonStates()
// never shows the bar, and isVisible() would then be false for every button. A button that
// findChild() does not find is left out, so it reads the same as a hidden one.
QString parts(BSmsToolBarForm* bar, bool enabled)
{
    QStringList out;
    for (const QString& name : kButtons) {
        auto* button = bar->findChild<QToolButton*>(name);
        if (button && (enabled ? button->isVisibleTo(bar) && button->isEnabled() : button->isVisibleTo(bar)))
            out << name.mid(3);
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// The phone, its backup and the contact page are built once and shared by all tests, so a test
// must leave them usable. cleanup() resets the commands, the page and the product type after every
// test and data row.
class tst_BSmsToolBarForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void buttonStates_data();
    void buttonStates();
    void exportAndBackupRunTheirCommands();
    void withoutTheCommandsExportAndBackupStayOff();
    void contentAreaShowsEachListWithTheBar_data();
    void contentAreaShowsEachListWithTheBar();

private:
    bool show(int itemType, int checked);

    OverviewTestSession m_session;
    // Holds the backup made in initTestCase() and also serves as the parent of the "out" path used
    // as export destination.
    QTemporaryDir m_backups;
    AppleDevice* m_phone = nullptr;
    PhoneDataCommands* m_data = nullptr;
    // Has no parent, unlike m_data, which this object owns, so cleanupTestCase() has to delete it.
    ContactView* m_page = nullptr;
    // Filled by the recording commands of exportAndBackupRunTheirCommands(). cleanup() does not
    // empty it, so another test that compares it must clear it first.
    QStringList m_ran;
};

void tst_BSmsToolBarForm::initTestCase()
{
    QVERIFY(m_session.start("tst_BSmsToolBarForm"));
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainContacts2 = 1;
    ProductFeatures.isContainSMS = 1;
    ProductFeatures.isContainCalllist = 1;
    ProductFeatures.isContainIPhones = 1;
    currentPreferences.backupDirectory = m_backups.path();
    QVERIFY(m_session.create(QStringLiteral("phone"), QStringLiteral("iphone"), true));
    m_phone = m_session.plug(QStringLiteral("phone"));
    QVERIFY(m_phone);
    m_data = new PhoneDataCommands(this);
    // The first entry of the result is kept for the model below, and the rest name the kinds of
    // data saved. Comparing them here stops the run early if one of the three kinds is absent,
    // since Qt Test runs no test after initTestCase() fails.
    const QStringList result =
            m_data->backupDevice(m_phone->iPod(), QStringLiteral("phone"), m_backups.path(), true, true, true, nullptr);
    QCOMPARE(result.mid(1), (QStringList{QStringLiteral("S-M-S"), QStringLiteral("C-O-N-T-A-C-T"),
                                         QStringLiteral("C-A-L-L-L-I-S-T")}));
    m_session.model->onUpdateBackupNodes(result.value(0));
    m_page = new ContactView;
}

void tst_BSmsToolBarForm::cleanupTestCase()
{
    // Deleted while the session is still running. If initTestCase() failed before creating the
    // page, the pointer is null and the delete does nothing.
    delete m_page;
    m_session.stop();
}

void tst_BSmsToolBarForm::cleanup()
{
    // Runs after each data row as well. withoutTheCommandsExportAndBackupStayOff() sets no
    // commands itself and depends on this reset to find none left by an earlier test.
    ToolBarCommands::reset();
    m_page->clear();
    ProductType = ProductTypes::CameraRoll;
}

// Selects a list, loads its contacts where it has any, and checks the first rows. False means the
// list, its data or the wanted check state could not be reached, so the caller fails before it
// compares any buttons.
bool tst_BSmsToolBarForm::show(int itemType, int checked)
{
    // Types from BackupSource upward are selected without a device. ContactEntries is excepted by
    // name and looked up on the phone. The comparison is by enum value, so the number given to a
    // new item type decides which side it falls on.
    if (!m_session.select(itemType, itemType >= ItemType::BackupSource && itemType != ItemType::ContactEntries
                                            ? nullptr
                                            : m_phone))
        return false;
    DeviceModel* model = m_session.model;
    if (itemType == ItemType::Contacts || itemType == ItemType::ContactEntries) {
        // currentPlaylist() follows the selection just made, so this has to come after select().
        // The cast gives null for another kind of node, which ends in false instead of a crash.
        auto* list = qobject_cast<DevicePlaylist*>(model->currentPlaylist());
        if (!list || !m_page->loadDevice(m_phone->iPod(), list->handle()))
            return false;
    } else if (itemType == ItemType::BackupContacts) {
        auto* backup = qobject_cast<BackupPlaylist*>(model->currentPlaylist());
        if (!backup || !m_page->openBackup(m_data->backupReader(), backup->folderPath()))
            return false;
    }
    if (ContactModel* contacts = model->contactModel(); contacts->sourceModel()->rowCount() > 0) {
        // Clearing first makes the result independent of earlier rows: with checked = 2, exactly
        // rows 0 and 1 end up checked. The count has to stay within the number of rows, because
        // item() returns null past the last one.
        contacts->setAllCheckState(Qt::Unchecked);
        for (int row = 0; row < checked; ++row)
            contacts->sourceModel()->item(row, 0)->setCheckState(Qt::Checked);
    }
    // Also covers lists without contact rows, where the block above is skipped: they can only be
    // shown with checked = 0.
    return model->checkedContactCount() == checked;
}

// Both text columns use the spelling and order of parts(). The enabled column can only name
// buttons that the shown column names too, since parts() asks for visibility in both cases.
void tst_BSmsToolBarForm::buttonStates_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("enabled");

    // Without a checked contact the export button is visible but off, while backup is on. The next
    // row checks one contact and expects both.
    QTest::addRow("product 5, contacts, none checked") << 5 << int(ItemType::Contacts) << 0 << "IPhoneTransfer Backup"
                                                       << "Backup";
    QTest::addRow("product 5, contacts, one checked") << 5 << int(ItemType::Contacts) << 1 << "IPhoneTransfer Backup"
                                                      << "IPhoneTransfer Backup";
    QTest::addRow("product 9, contact entries, none checked")
            << 9 << int(ItemType::ContactEntries) << 0 << "Add IPhoneTransfer Backup Delete"
            << "Add Backup";
    // Export and delete depend on checked contacts. Add and backup are already on in the row
    // before, with none checked.
    QTest::addRow("product 9, contact entries, two checked")
            << 9 << int(ItemType::ContactEntries) << 2 << "Add IPhoneTransfer Backup Delete"
            << "Add IPhoneTransfer Backup Delete";
    // Restore does not depend on checks: it is on here with none and stays on with one. The same
    // list under product 5 has no restore button.
    QTest::addRow("product 3, contacts backup, none checked")
            << 3 << int(ItemType::BackupContacts) << 0 << "IPhoneTransfer IPhoneRestore"
            << "IPhoneRestore";
    QTest::addRow("product 3, contacts backup, one checked")
            << 3 << int(ItemType::BackupContacts) << 1 << "IPhoneTransfer IPhoneRestore"
            << "IPhoneTransfer IPhoneRestore";
    QTest::addRow("product 5, contacts backup") << 5 << int(ItemType::BackupContacts) << 1 << "IPhoneTransfer"
                                                << "IPhoneTransfer";
    // The tree lists message and contact backups only.
    QTest::addRow("messages backup") << 3 << int(ItemType::BackupMessages) << 0 << "IPhoneTransfer"
                                     << "IPhoneTransfer";
    // A header row under Backup shows no list: nothing to export there.
    QTest::addRow("messages backups header") << 3 << int(ItemType::SmsHeader) << 0 << "IPhoneTransfer"
                                             << "";
    QTest::addRow("contacts backups header") << 3 << int(ItemType::ContactsHeader) << 0 << "IPhoneTransfer"
                                             << "";
    QTest::addRow("Backup row") << 3 << int(ItemType::BackupSource) << 0 << "IPhoneTransfer"
                                << "";
    // Messages and calls have no check marks to count, so export is expected to be on with checked
    // = 0, unlike on contact lists.
    QTest::addRow("messages") << 3 << int(ItemType::Messages) << 0 << "IPhoneTransfer Backup"
                              << "IPhoneTransfer Backup";
    QTest::addRow("call list") << 3 << int(ItemType::CallList) << 0 << "IPhoneTransfer Backup"
                               << "IPhoneTransfer Backup";
}

void tst_BSmsToolBarForm::buttonStates()
{
    QFETCH(int, product);
    QFETCH(int, itemType);
    QFETCH(int, checked);
    QFETCH(QString, shown);
    QFETCH(QString, enabled);
    // Commands that do nothing are enough. With none set, export and backup would stay off in
    // every row, and the list, product and check state would make no difference.
    ToolBarCommands::instance().exportPhoneData = [](const QString&) {};
    ToolBarCommands::instance().backupPhoneData = [](const QString&) {};
    ProductType = product;
    QVERIFY2(show(itemType, checked), "no such list or check state");
    BSmsToolBarForm bar;
    bar.updateButtonStates();
    QCOMPARE(parts(&bar, false), shown);
    QCOMPARE(parts(&bar, true), enabled);
}

void tst_BSmsToolBarForm::exportAndBackupRunTheirCommands()
{
    ToolBarCommands& commands = ToolBarCommands::instance();
    commands.exportPhoneData = [this](const QString& folder) { m_ran << QStringLiteral("export ") + folder; };
    commands.backupPhoneData = [this](const QString& folder) { m_ran << QStringLiteral("backup ") + folder; };
    // Differs from backupDirectory, which is the temporary folder itself, so the comparison below
    // proves that both buttons pass the destination folder.
    currentPreferences.destinationDirectory = m_backups.filePath(QStringLiteral("out"));
    QVERIFY(show(ItemType::Messages, 0));
    BSmsToolBarForm bar;
    // Needed before the clicks, as click() does nothing on a disabled button.
    bar.updateButtonStates();
    QSignalSpy exports(&bar, &BSmsToolBarForm::onIPhoneTransferStartsignal);
    QSignalSpy backups(&bar, &BSmsToolBarForm::onBackupStartsignal);
    bar.findChild<QToolButton*>(QStringLiteral("btnIPhoneTransfer"))->click();
    bar.findChild<QToolButton*>(QStringLiteral("btnBackup"))->click();
    const QString folder = m_backups.filePath(QStringLiteral("out"));
    QCOMPARE(m_ran, (QStringList{QStringLiteral("export ") + folder, QStringLiteral("backup ") + folder}));
    QCOMPARE(exports.count(), 1);
    QCOMPARE(exports.first().value(0).toString(), folder);
    QCOMPARE(backups.count(), 1);
}

// The buttons still show for messages, but neither may be used, so the second list is empty.
void tst_BSmsToolBarForm::withoutTheCommandsExportAndBackupStayOff()
{
    QVERIFY(show(ItemType::Messages, 0));
    BSmsToolBarForm bar;
    bar.updateButtonStates();
    QCOMPARE(parts(&bar, false), QStringLiteral("IPhoneTransfer Backup"));
    QCOMPARE(parts(&bar, true), QString());
}

// A backup shares its page with the matching list of the phone. The row names also become part of
// the picture names: "messages backup" gives content-area-messages-backup.
void tst_BSmsToolBarForm::contentAreaShowsEachListWithTheBar_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("page");
    QTest::addRow("messages") << int(ItemType::Messages) << "pageSms";
    QTest::addRow("contacts") << int(ItemType::ContactEntries) << "pageContact";
    QTest::addRow("call list") << int(ItemType::CallList) << "pageCalllist";
    QTest::addRow("messages backup") << int(ItemType::BackupMessages) << "pageSms";
    QTest::addRow("contacts backup") << int(ItemType::BackupContacts) << "pageContact";
}

void tst_BSmsToolBarForm::contentAreaShowsEachListWithTheBar()
{
    QFETCH(int, itemType);
    QFETCH(QString, page);
    ReviewShots::applySkin();
    ToolBarCommands::instance().exportPhoneData = [](const QString&) {};
    ToolBarCommands::instance().backupPhoneData = [](const QString&) {};
    ProductType = ProductTypes::CameraRoll2;
    TrackView area;
    area.resize(1000, 620);
    // The area is really shown here because the checks below use isVisible(), which also needs
    // every parent to be visible.
    area.show();
    // Same choice of device as in show(), but no contacts are loaded into m_page, since the area
    // has its own pages.
    QVERIFY(m_session.select(
            itemType, itemType >= ItemType::BackupSource && itemType != ItemType::ContactEntries ? nullptr : m_phone));
    area.prepareViewWhenShow();
    area.UpdateButtonStatus();
    auto* stack = area.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QCOMPARE(stack->currentWidget()->objectName(), page);
    auto* bar = area.findChild<BSmsToolBarForm*>(QStringLiteral("frmSmsToolBar"));
    QVERIFY(bar && bar->isVisible());
    QVERIFY(bar->findChild<QToolButton*>(QStringLiteral("btnIPhoneTransfer"))->isVisible());
    ReviewShots::shoot(&area, QStringLiteral("content-area-")
                                      + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
}

int main(int argc, char** argv)
{
    // Stays ahead of QApplication so that the application and the tests start with the folders
    // already set, which is why main() is written out.
    OverviewTestSession::isolateUserFoldersWithDevices();
    QApplication app(argc, argv);
    tst_BSmsToolBarForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BSmsToolBarForm.moc"
