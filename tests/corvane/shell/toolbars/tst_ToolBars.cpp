/*
 * Builds the long, short and destination tool bars as real widgets and compares their buttons,
 * tool tips and started commands with expected values. A state test sets the number of plugged
 * devices, selects a row of the device tree, checks or unchecks its tracks and then refreshes the
 * bar, in that order, because each step works on the result of the one before. Before each test
 * the commands in the ToolBarCommands singleton are replaced by recorders that write to m_ran and
 * m_sentTo, so a click is proved by what was logged. Product type, preferences and export folder
 * are globals shared by the tests.
 */
#include "OverviewTestSession.h"
#include "UrlRecorder.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/BOptionToolBarForm.h"
#include "shell/toolbars/BShortToolBarForm.h"
#include "shell/toolbars/TargetDeviceMenu.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/TrackView.h"
#include "transfer/OptionDialog.h"

#include <OvMessageBox.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The widgets of a bar that a state table speaks of, by short name.
struct Part
{
    const char* name;
    const char* objectName;
};

// The order of this table is the order of the words that shownParts() and enabledParts() return,
// so the expected strings must follow it: "add delete line1" can match, "delete add line1" cannot.
const Part kLongParts[] = {{"add", "btnAdd"},   {"delete", "btnDelete"},     {"line1", "lblLine1"},
                           {"edit", "btnEdit"}, {"line2", "lblLine2"},       {"toDevice", "btnToDevice"},
                           {"toPC", "btnToPC"}, {"toiTunes", "btnToiTunes"}, {"doctor", "btnDoctor"}};
// In the expected states "transfer" and "phoneTransfer" never stand together: a row shows one or
// the other, and "backup" may join either.
const Part kOptionParts[] = {{"iTunesBox", "cbToiTunes"},
                             {"transfer", "btnTransfer_topc"},
                             {"phoneTransfer", "btnIPhoneTransfer_topc"},
                             {"backup", "btnBackup_topc"}};

// N is deduced from the array, so tables of different length share one function. The result of
// findChild() is used at once, so every object name in the table has to exist in the bar.
template <std::size_t N>
QString shownParts(const QWidget* bar, const Part (&parts)[N])
{
    QStringList out;
    for (const Part& part : parts) {
        // isHidden() reads the widget's own flag. The tests never show their bars, so isVisible()
        // would be false for every part and could tell nothing.
        if (!bar->findChild<QWidget*>(QLatin1String(part.objectName))->isHidden())
            out << QLatin1String(part.name);
    }
    return out.join(QLatin1Char(' '));
}

// Also called with a braced list written at the call, from which N is deduced as well. The short
// bar tests use that to look at just three buttons.
template <std::size_t N>
QString enabledParts(const QWidget* bar, const Part (&parts)[N])
{
    QStringList out;
    for (const Part& part : parts) {
        auto* widget = bar->findChild<QWidget*>(QLatin1String(part.objectName));
        // Labels are left out because a QLabel is enabled by default: "line1" and "line2" would
        // otherwise turn up among the usable buttons. A hidden button does not count as usable,
        // whatever its enabled flag says.
        if (!widget->isHidden() && widget->isEnabled() && !qobject_cast<QLabel*>(widget))
            out << QLatin1String(part.name);
    }
    return out.join(QLatin1Char(' '));
}

// Returns null when the bar has no tool button of that name. Callers use the result directly, so
// the name must be one the bar really has.
QToolButton* button(const QWidget* bar, const char* name) { return bar->findChild<QToolButton*>(QLatin1String(name)); }

// Runs the first message box that opens (they are modal) and records its text.
class BoxWatcher
{
public:
    // A modal box runs its own event loop inside the click that opens it, so the test cannot reach
    // it from the next statement. The timer ticks inside that loop. The watcher therefore has to
    // exist before the click. The timer keeps running after the first box, so a later one would be
    // closed and recorded too, and a list with one entry means that one box was found.
    BoxWatcher()
    {
        m_timer.setInterval(20);
        // The timer is also the context object of the connection. As a member it goes away with
        // the watcher, so the lambda cannot run with a dangling this.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // qobject_cast accepts null, so no modal widget at all and a modal widget of another
            // class both lead to the second lookup below.
            auto* box = qobject_cast<OvMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                box = ShellTestSupport::openContent<OvMessageBox>();
            if (!box)
                return;
            auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo"));
            // A box without that label still adds an empty string, which keeps texts and titles
            // the same length: entry i of both lists belongs to the same box.
            texts << (label ? label->text() : QString());
            titles << box->windowTitle();
            // Text and title are read before this call, because closing the box ends its event
            // loop and the opener may then destroy it.
            box->done(QDialogButtonBox::Ok);
        });
        m_timer.start();
    }
    QStringList texts;
    QStringList titles;

private:
    QTimer m_timer;
};

// Answers the next folder dialog with a folder (an empty one cancels it).
void answerFolderDialog(const QString& folder)
{
    // Has to be called before the click that opens the dialog, since that click returns only when
    // the dialog closes. The single shot fires inside the dialog's event loop after 50 ms. It does
    // not try again: with no QFileDialog active at that moment it does nothing.
    QTimer::singleShot(50, [folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        // As a user does: the folder typed into the name field, then the dialog's button.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open)->click();
    });
}

// Compared with the box text as a whole, so a change in wording, spacing or punctuation has to be
// made here as well.
const QString kEditingNotice =
        QStringLiteral("For the current iOS version of the device, the program does not support the editing "
                       "functions (import files, delete files, edit ID3 and Playlist) temporarily.");

} // namespace

// Qt Test runs the private slots in the order of declaration and calls init() and cleanup() around
// each data row. The session and its plugged devices live on from one test to the next, which is
// why a test that depends on devices calls ensureDevices() itself.
class tst_ToolBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void longBarStates_data();
    void longBarStates();
    void optionBarStates_data();
    void optionBarStates();
    void iTunesChoiceSavedAndRestored_data();
    void iTunesChoiceSavedAndRestored();
    void productTypesHideButtons_data();
    void productTypesHideButtons();
    void buttonsRunTheirCommands();
    void buttonsWithoutCommandStayDisabled();
    void toDeviceMenuListsTheOtherDevices_data();
    void toDeviceMenuListsTheOtherDevices();
    void deviceThatTakesNoChangesIsRefused_data();
    void deviceThatTakesNoChangesIsRefused();
    void chosenFolderReachesEveryBar();
    void sameFolderChangesNothing();
    void unwritableFolderIsRefused();
    void openFolderMakesAndOpensIt();
    void openFolderThatCannotBeMadeIsReported();
    void phoneTransferSendsTheFolder();
    void shortBarModes_data();
    void shortBarModes();
    void shortBarTrackListMode();

private:
    void installRecorders();
    bool ensureDevices(int count);
    bool selectFor(int type);
    // Checks or unchecks every row of the current list, once its photos are loaded.
    void checkAll(bool checked);

    OverviewTestSession m_session;
    // Set again by each ensureDevices() call, and null while "one" is unplugged. The test does not
    // own the device.
    AppleDevice* m_one = nullptr;
    // Names of the commands run since init(), in order. Commands that take a folder or a single
    // device add it after a space, as in "checkDevice one".
    QStringList m_ran;
    // One inner list for each call of a command that takes targets, so both the number of calls
    // and the devices of each call can be compared.
    QList<QList<AppleDevice*>> m_sentTo;
    // One temporary folder for all tests, removed with the test object. Each test uses its own
    // names below it, so that a folder made by one is not already there for another that expects
    // it missing.
    QTemporaryDir m_folders;
};

void tst_ToolBars::initTestCase()
{
    QVERIFY(m_session.start("tst_ToolBars"));
    // longBarStates() sets no product type itself, so its whole table holds for the type checked
    // here.
    QCOMPARE(ProductType, int(ProductTypes::CameraRoll));
    QVERIFY(m_session.create(QStringLiteral("one"), QStringLiteral("iphone"), true));
    // "two" is only created here and not plugged. It appears when a test asks ensureDevices() for
    // two devices.
    QVERIFY(m_session.create(QStringLiteral("two"), QStringLiteral("touch"), false));
    m_one = m_session.plug(QStringLiteral("one"));
    QVERIFY(m_one);
}

void tst_ToolBars::cleanupTestCase() { m_session.stop(); }

void tst_ToolBars::init()
{
    m_ran.clear();
    m_sentTo.clear();
    installRecorders();
    // Ticking the box of a destination bar writes this global, so a choice made in one test would
    // otherwise reach the bars of the next.
    ProductFeatures.toiTunesChecked = 0;
}

void tst_ToolBars::cleanup()
{
    // The recorders capture this test object, and init() installs a fresh set before the next row.
    ToolBarCommands::reset();
    m_session.restoreProduct();
    // Goes back to the device's own row, so that the next test does not start on the row the last
    // one selected. After a test that unplugged "one" there is no such device and the selection is
    // left as it is.
    if (AppleDevice* one = m_session.device(QStringLiteral("one")))
        m_session.model->onDeviceItemSelected(m_session.model->indexOfDevice(one));
}

void tst_ToolBars::installRecorders()
{
    ToolBarCommands& c = ToolBarCommands::instance();
    // Takes a name and returns the command that logs it. The inner lambda keeps only the pointer,
    // which stays valid because the names are string literals.
    const auto record = [this](const char* name) { return [this, name] { m_ran << QLatin1String(name); }; };
    // The list arrives by reference and is copied into m_sentTo, so it can still be compared after
    // the caller's list is gone. Only the pointers are copied, not the devices.
    const auto recordTargets = [this](const char* name) {
        return [this, name](QList<AppleDevice*>& targets) {
            m_ran << QLatin1String(name);
            m_sentTo << targets;
        };
    };
    c.importFiles = record("importFiles");
    c.importFolder = record("importFolder");
    c.deleteChecked = record("deleteChecked");
    c.sendCheckedToDevice = record("sendCheckedToDevice");
    c.sendCheckedToDevices = recordTargets("sendCheckedToDevices");
    c.exportCheckedToPC = record("exportCheckedToPC");
    c.exportCheckedToiTunes = record("exportCheckedToiTunes");
    c.checkDevice = [this](AppleDevice* device) { m_ran << QStringLiteral("checkDevice ") + device->name(); };
    c.convertedToDevice = record("convertedToDevice");
    c.convertedToMyCache = record("convertedToMyCache");
    c.convertedToiTunes = record("convertedToiTunes");
    c.convertedToDevices = recordTargets("convertedToDevices");
    // Logs the name and the folder as one string, for instance "exportPhoneData /some/folder", so
    // a single comparison checks both.
    const auto recordFolder = [this](const char* name) {
        return [this, name](const QString& folder) { m_ran << QLatin1String(name) + QLatin1Char(' ') + folder; };
    };
    c.exportPhoneData = recordFolder("exportPhoneData");
    c.backupPhoneData = recordFolder("backupPhoneData");
}

// Brings the session to exactly count devices: 0 unplugs both, 1 keeps "one" alone, 2 has both.
// Callers do not look at the current state first, so plug and unplug are also called for a device
// that is already there or already gone.
bool tst_ToolBars::ensureDevices(int count)
{
    const bool one =
            count >= 1 ? m_session.plug(QStringLiteral("one")) != nullptr : m_session.unplug(QStringLiteral("one"));
    const bool two =
            count >= 2 ? m_session.plug(QStringLiteral("two")) != nullptr : m_session.unplug(QStringLiteral("two"));
    // Fetched anew because a pointer from before an unplug must not be used again.
    m_one = m_session.device(QStringLiteral("one"));
    // The total is compared too, so a device beyond the two known ones makes this fail, and so
    // does a count above 2.
    return one && two && m_session.model->deviceCount() == count;
}

// NoDevice and the types from BackupSource upwards are looked up without a device, the others
// below m_one. This relies on the order of the ItemType values: a device type placed after
// BackupSource would be searched in the wrong place. Call ensureDevices() first so that m_one is
// current.
bool tst_ToolBars::selectFor(int type)
{
    // Without a device only the tree's "No Device" row is there.
    return m_session.select(type, type == ItemType::NoDevice || type >= ItemType::BackupSource ? nullptr : m_one);
}

void tst_ToolBars::checkAll(bool checked)
{
    const int type = m_session.model->currentItemType();
    // Photos are loaded in the background. Checking at once could meet an empty or half-filled
    // list, so the event loop runs until there are items and the loading is over. The other types
    // are checked without waiting.
    if (type == ItemType::CameraRoll || type == ItemType::PhotoAlbum || type == ItemType::CameraRollPhotos)
        QTRY_VERIFY(m_session.model->currentListHasItems() && !m_session.model->isPhotoLoading());
    // Works on the list selected at this moment, so it belongs after selectFor().
    checked ? m_session.model->onCheckAll() : m_session.model->onUncheckAll();
}

// ---- Long bar ---------------------------------------------------------------------

void tst_ToolBars::longBarStates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("enabled");

    // Every part except "doctor", which is last in kLongParts and can therefore simply be
    // appended. Throughout the table "line1" is shown exactly where "delete" is, and "line2"
    // exactly where "edit" is. "edit" is in none of the enabled strings.
    const QString all = QStringLiteral("add delete line1 edit line2 toDevice toPC toiTunes");
    QTest::addRow("no device") << int(ItemType::NoDevice) << 0 << false << all << QString();
    QTest::addRow("device") << int(ItemType::ConnectedDevice) << 1 << false << all << "add";
    QTest::addRow("music, checked") << int(ItemType::Music) << 1 << true << all + " doctor"
                                    << "add delete toPC toiTunes doctor";
    // Differs from the row before only in the second device, and gains only "toDevice": sending
    // needs a device other than the one the tracks come from.
    QTest::addRow("music, checked, two devices") << int(ItemType::Music) << 2 << true << all + " doctor"
                                                 << "add delete toDevice toPC toiTunes doctor";
    // With nothing checked, the buttons that act on checked tracks go off. "add" and "doctor" need
    // no checked track and stay on.
    QTest::addRow("music, none checked") << int(ItemType::Music) << 1 << false << all + " doctor"
                                         << "add doctor";
    QTest::addRow("movies") << int(ItemType::Movies) << 1 << true << all + " doctor"
                            << "add delete toPC toiTunes doctor";
    QTest::addRow("books") << int(ItemType::Books) << 1 << true << all + " doctor"
                           << "add delete toPC toiTunes doctor";
    QTest::addRow("ringtones") << int(ItemType::Ringtones) << 1 << true << all + " doctor"
                               << "add delete toPC toiTunes doctor";
    QTest::addRow("podcasts") << int(ItemType::Podcasts) << 1 << true
                              << "delete line1 edit line2 toDevice toPC toiTunes"
                              << "delete toPC toiTunes";
    QTest::addRow("all tracks") << int(ItemType::AllTracks) << 1 << true << all << "add delete toPC toiTunes";
    // Nothing can be added to or deleted from this list, so both buttons and the line after them
    // disappear, while sending to PC and iTunes stays possible.
    QTest::addRow("smart playlist") << int(ItemType::ReadOnlyPlaylist) << 1 << true
                                    << "edit line2 toDevice toPC toiTunes"
                                    << "toPC toiTunes";
    QTest::addRow("user playlist") << int(ItemType::UserPlaylist) << 1 << true << all << "add delete toPC toiTunes";
    QTest::addRow("camera roll") << int(ItemType::CameraRollPhotos) << 1 << true << "toPC"
                                 << "toPC";
    // The phone's photo library is synced from a computer: read-only.
    QTest::addRow("read-only photo album") << int(ItemType::PhotoAlbum) << 1 << true << "add delete line1 toDevice toPC"
                                           << "toPC";
    QTest::addRow("camera shots") << int(ItemType::CameraShots) << 1 << true << "toPC toiTunes"
                                  << "toPC toiTunes";
    QTest::addRow("voice memos") << int(ItemType::VoiceRecordings) << 1 << true << "toPC toiTunes"
                                 << "toPC toiTunes";
    // Shown but all disabled: the bar keeps its buttons on this page although none of them can be
    // used.
    QTest::addRow("messages") << int(ItemType::Messages) << 1 << false
                              << "delete line1 edit line2 toDevice toPC toiTunes" << QString();
    QTest::addRow("backup source") << int(ItemType::BackupSource) << 1 << false
                                   << "delete line1 edit line2 toDevice toPC toiTunes" << QString();
}

void tst_ToolBars::longBarStates()
{
    QFETCH(int, type);
    QFETCH(int, devices);
    QFETCH(bool, checked);
    QFETCH(QString, shown);
    QFETCH(QString, enabled);

    QVERIFY(ensureDevices(devices));
    QVERIFY2(selectFor(type), "no such row");
    checkAll(checked);
    // Confirms the starting point before the bar is judged. A row with checked set to true also
    // proves that its list was not empty, since an empty list would leave the count at 0.
    QCOMPARE(m_session.model->checkedTrackCount() > 0, checked);

    BLongToolBarForm bar;
    // The edit button needs a page that listens to it.
    QSignalSpy edits(&bar, &BLongToolBarForm::EditAction);
    bar.updateButtonState();
    QCOMPARE(shownParts(&bar, kLongParts), shown);
    QCOMPARE(enabledParts(&bar, kLongParts), enabled);
}

void tst_ToolBars::productTypesHideButtons_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("tagEditing");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QString>("shown");

    QTest::addRow("product 3") << 3 << true << true << "add delete line1 edit line2 toDevice toPC toiTunes doctor";
    // Type 7 differs from type 3 in the first row only by the missing "toiTunes". The two rows
    // below it stay at type 3 and switch off one feature each.
    QTest::addRow("no iTunes export") << 7 << true << true << "add delete line1 edit line2 toDevice toPC doctor";
    QTest::addRow("no tag editing") << 3 << false << true << "add delete line1 toDevice toPC toiTunes doctor";
    QTest::addRow("no repair") << 3 << true << false << "add delete line1 edit line2 toDevice toPC toiTunes";
}

void tst_ToolBars::productTypesHideButtons()
{
    QFETCH(int, productType);
    QFETCH(bool, tagEditing);
    QFETCH(bool, repair);
    QFETCH(QString, shown);

    QVERIFY(ensureDevices(1));
    // The globals are set before the bar is built, because the edit button is tested right after
    // construction, before any updateButtonState().
    ProductType = productType;
    ProductFeatures.isSupportID3Edit = tagEditing;
    ProductFeatures.isSupportIdoctor = repair;
    BLongToolBarForm bar;
    QCOMPARE(bar.findChild<QToolButton*>(QStringLiteral("btnEdit"))->isHidden(), !tagEditing);
    QVERIFY(selectFor(ItemType::Music));
    bar.updateButtonState();
    QCOMPARE(shownParts(&bar, kLongParts), shown);

    // Products that never export into iTunes show no "Transfer to iTunes" on the
    // destination bar either when they are phone products.
    BOptionToolBarForm destination;
    const bool phone = productType == ProductTypes::PhoneData || productType == ProductTypes::PhoneDataContactsFirst;
    QCOMPARE(destination.findChild<QCheckBox*>()->isHidden(), phone);
}

void tst_ToolBars::buttonsRunTheirCommands()
{
    // Two devices and checked music are the one combination in the state table that enables all
    // six buttons clicked below.
    QVERIFY(ensureDevices(2));
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    BLongToolBarForm bar;
    bar.updateButtonState();
    // Tested in a loop of its own first, since click() on a disabled button does nothing and the
    // failure would then only show as a gap in m_ran.
    for (const char* name : {"btnAdd", "btnDelete", "btnToDevice", "btnToPC", "btnToiTunes", "btnDoctor"})
        QVERIFY2(button(&bar, name)->isEnabled(), name);
    for (const char* name : {"btnAdd", "btnDelete", "btnToDevice", "btnToPC", "btnToiTunes", "btnDoctor"})
        button(&bar, name)->click();
    const QList<QAction*> addMenu = button(&bar, "btnAdd")->menu()->actions();
    QCOMPARE(addMenu.size(), 2);
    QCOMPARE(addMenu.at(0)->text(), QStringLiteral("Add File(s)..."));
    QCOMPARE(addMenu.at(1)->text(), QStringLiteral("Add Folder..."));
    for (QAction* entry : addMenu)
        entry->trigger();
    // Six clicks and two menu entries make eight records. "importFiles" is there twice because a
    // click on the add button runs the same command as the first entry of its menu.
    QCOMPARE(m_ran, (QStringList{QStringLiteral("importFiles"), QStringLiteral("deleteChecked"),
                                 QStringLiteral("sendCheckedToDevice"), QStringLiteral("exportCheckedToPC"),
                                 QStringLiteral("exportCheckedToiTunes"), QStringLiteral("checkDevice one"),
                                 QStringLiteral("importFiles"), QStringLiteral("importFolder")}));

    QSignalSpy edits(&bar, &BLongToolBarForm::EditAction);
    // Enabled by hand, because the spy was connected after the last update. What is tested here is
    // only that the click emits the signal once.
    button(&bar, "btnEdit")->setEnabled(true);
    button(&bar, "btnEdit")->click();
    QCOMPARE(edits.count(), 1);

    BOptionToolBarForm destination;
    destination.updateButtonState();
    button(&destination, "btnTransfer_topc")->click();
    QCOMPARE(m_ran.last(), QStringLiteral("exportCheckedToPC"));
}

void tst_ToolBars::buttonsWithoutCommandStayDisabled()
{
    // What the selection would allow, but with no command behind a button it stays off.
    ToolBarCommands::reset();
    // The same devices, selection and checks as in buttonsRunTheirCommands(), where six buttons
    // are enabled. The missing commands are the only difference.
    QVERIFY(ensureDevices(2));
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    BLongToolBarForm bar;
    bar.updateButtonState();
    QCOMPARE(enabledParts(&bar, kLongParts), QString());
    // Nothing listens to the edit button either.
    QVERIFY(!button(&bar, "btnEdit")->isEnabled());

    BOptionToolBarForm destination;
    destination.updateButtonState();
    QVERIFY(!button(&destination, "btnTransfer_topc")->isEnabled());
    // On this row the phone transfer and backup buttons would be enabled if they had commands, as
    // the "messages" row of optionBarStates_data() shows.
    QVERIFY(selectFor(ItemType::Messages));
    destination.updateButtonState();
    QVERIFY(!button(&destination, "btnIPhoneTransfer_topc")->isEnabled());
    QVERIFY(!button(&destination, "btnBackup_topc")->isEnabled());
    // The track page relays the phone-data signals onwards; a relay runs nothing, so the
    // buttons of its bar stay off as well.
    TrackView page;
    auto* relayed = page.findChild<BOptionToolBarForm*>();
    QVERIFY(relayed);
    relayed->updateButtonState();
    QVERIFY(!button(relayed, "btnIPhoneTransfer_topc")->isEnabled());
    QVERIFY(!button(relayed, "btnBackup_topc")->isEnabled());
    button(relayed, "btnIPhoneTransfer_topc")->click();
    QVERIFY(m_ran.isEmpty());

    // A command installed later is found by the bar built before it.
    ToolBarCommands::instance().deleteChecked = [this] { m_ran << QStringLiteral("late delete"); };
    // No new checkAll() is needed: the music tracks checked before the visit to the messages are
    // still checked, or "delete" would not be enabled below.
    QVERIFY(selectFor(ItemType::Music));
    bar.updateButtonState();
    QCOMPARE(enabledParts(&bar, kLongParts), QStringLiteral("delete"));
    button(&bar, "btnDelete")->click();
    QCOMPARE(m_ran, QStringList{QStringLiteral("late delete")});
}

// ---- Destination bar ------------------------------------------------------------------

void tst_ToolBars::optionBarStates_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("enabled");

    QTest::addRow("music, checked") << 3 << int(ItemType::Music) << 1 << true << "iTunesBox transfer"
                                    << "iTunesBox transfer";
    QTest::addRow("music, none checked") << 3 << int(ItemType::Music) << 1 << false << "iTunesBox transfer"
                                         << QString();
    QTest::addRow("no device") << 3 << int(ItemType::NoDevice) << 0 << false << "iTunesBox transfer" << QString();
    QTest::addRow("device") << 3 << int(ItemType::ConnectedDevice) << 1 << false << "iTunesBox transfer" << QString();
    // The phone products, types 2 and 8 in this table, have no iTunes box and show the backup
    // button on the device row itself. Backup needs a device but no checked items, as this row and
    // the next show together.
    QTest::addRow("phone product, device") << 2 << int(ItemType::ConnectedDevice) << 1 << false << "transfer backup"
                                           << "backup";
    QTest::addRow("phone product, no device")
            << 8 << int(ItemType::NoDevice) << 0 << false << "transfer backup" << QString();
    // The iTunes box stays visible for photos but cannot be used, while the plain transfer can.
    QTest::addRow("camera roll") << 3 << int(ItemType::CameraRollPhotos) << 1 << true << "iTunesBox transfer"
                                 << "transfer";
    QTest::addRow("photo album") << 3 << int(ItemType::PhotoAlbum) << 1 << true << "iTunesBox transfer"
                                 << "transfer";
    // Phone data swaps "transfer" for "phoneTransfer" and adds "backup". Both are usable with
    // nothing checked, because they work on the data as a whole and not on checked rows.
    QTest::addRow("messages") << 3 << int(ItemType::Messages) << 1 << false << "iTunesBox phoneTransfer backup"
                              << "phoneTransfer backup";
    QTest::addRow("contacts") << 3 << int(ItemType::ContactEntries) << 1 << false << "iTunesBox phoneTransfer backup"
                              << "phoneTransfer backup";
    QTest::addRow("call list") << 3 << int(ItemType::CallList) << 1 << false << "iTunesBox phoneTransfer backup"
                               << "phoneTransfer backup";
    // Here "backup" is hidden, and "phoneTransfer" is shown but disabled.
    QTest::addRow("backup source") << 3 << int(ItemType::BackupSource) << 1 << false << "iTunesBox phoneTransfer"
                                   << QString();
}

void tst_ToolBars::optionBarStates()
{
    QFETCH(int, productType);
    QFETCH(int, type);
    QFETCH(int, devices);
    QFETCH(bool, checked);
    QFETCH(QString, shown);
    QFETCH(QString, enabled);

    QVERIFY(ensureDevices(devices));
    ProductType = productType;
    // The bar is built before the row is selected, so the state compared below comes from
    // updateButtonState() and not from the constructor.
    BOptionToolBarForm bar;
    QVERIFY2(selectFor(type), "no such row");
    checkAll(checked);
    bar.updateButtonState();
    QCOMPARE(shownParts(&bar, kOptionParts), shown);
    QCOMPARE(enabledParts(&bar, kOptionParts), enabled);
}

void tst_ToolBars::iTunesChoiceSavedAndRestored_data()
{
    QTest::addColumn<bool>("userChoice");
    // Rows visited one after the other between two stays on the music row. The two columns after
    // it give the state of the box on each of these rows and back on music.
    QTest::addColumn<QList<int>>("detour");
    QTest::addColumn<bool>("checkedOnTheWay");
    QTest::addColumn<bool>("checkedAfter");

    QTest::addRow("photo album") << true << QList<int>{ItemType::PhotoAlbum} << false << true;
    QTest::addRow("camera roll") << true << QList<int>{ItemType::CameraRollPhotos} << false << true;
    QTest::addRow("messages") << true << QList<int>{ItemType::Messages} << false << true;
    QTest::addRow("backup source") << true << QList<int>{ItemType::BackupSource} << false << true;
    // Two detours in a row: the box goes from true to false on the album and stays false on the
    // messages. The second step must not save that false as the user's choice, or the return to
    // music would give false and not true.
    QTest::addRow("album, then messages")
            << true << QList<int>{ItemType::PhotoAlbum, ItemType::Messages} << false << true;
    // The device row leaves the tick alone, although the box is disabled there, so nothing has to
    // be restored.
    QTest::addRow("device node") << true << QList<int>{ItemType::ConnectedDevice} << true << true;
    // The counterpart: coming back must restore the saved choice and not simply tick the box.
    QTest::addRow("left unchecked") << false << QList<int>{ItemType::PhotoAlbum} << false << false;
}

void tst_ToolBars::iTunesChoiceSavedAndRestored()
{
    QFETCH(bool, userChoice);
    QFETCH(QList<int>, detour);
    QFETCH(bool, checkedOnTheWay);
    QFETCH(bool, checkedAfter);

    QVERIFY(ensureDevices(1));
    BOptionToolBarForm bar;
    auto* box = bar.findChild<QCheckBox*>(QStringLiteral("cbToiTunes"));
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    bar.updateButtonState();
    QVERIFY(box->isEnabled());
    box->setChecked(userChoice);
    // The global follows the box at once, without an update of the bar.
    QCOMPARE(ProductFeatures.toiTunesChecked != 0, userChoice);

    for (int type : std::as_const(detour)) {
        QVERIFY(selectFor(type));
        bar.updateButtonState();
        QCOMPARE(box->isChecked(), checkedOnTheWay);
        // The global goes down together with the box, so an export started on the way does not see
        // a tick that the bar no longer shows.
        QCOMPARE(ProductFeatures.toiTunesChecked != 0, checkedOnTheWay);
        if (type == ItemType::PhotoAlbum || type == ItemType::CameraRollPhotos)
            QVERIFY(!box->isEnabled());
    }

    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    bar.updateButtonState();
    QCOMPARE(box->isChecked(), checkedAfter);
    QCOMPARE(ProductFeatures.toiTunesChecked != 0, checkedAfter);
    QVERIFY(box->isEnabled());
}

void tst_ToolBars::chosenFolderReachesEveryBar()
{
    // Set before the bars are built, since each takes its folder text from the preferences in its
    // constructor and the export folder is expected to match right after it.
    currentPreferences.destinationDirectory = m_folders.path() + QStringLiteral("/preferred");
    BOptionToolBarForm first;
    BOptionToolBarForm second;
    auto* firstField = first.findChild<QLineEdit*>(QStringLiteral("leOutputFolder"));
    auto* secondField = second.findChild<QLineEdit*>(QStringLiteral("leOutputFolder"));
    QCOMPARE(firstField->text(), currentPreferences.destinationDirectory);
    QVERIFY(firstField->isReadOnly());
    QCOMPARE(exportDestinationDir, currentPreferences.destinationDirectory);

    const QString chosen = m_folders.path() + QStringLiteral("/chosen");
    // The folder has to exist before the dialog is answered, because the dialog accepts only an
    // existing directory.
    QVERIFY(QDir().mkpath(chosen));
    QSignalSpy changes(&first, &BOptionToolBarForm::DisplayPathChange);
    answerFolderDialog(chosen);
    button(&first, "btnBrowser")->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(firstField->text(), chosen);
    // A cursor at the start keeps the beginning of a long path in view, where setText() alone
    // would leave it at the end.
    QCOMPARE(firstField->cursorPosition(), 0);
    // The second bar had no dialog of its own, so its text can only have come from the choice made
    // in the first.
    QCOMPARE(secondField->text(), chosen);
    QCOMPARE(exportDestinationDir, chosen);
    QCOMPARE(OptionDialog::lastVideoFolder(), chosen);

    // Preferences accepted again: every bar shows the preferred folder once more.
    emit m_session.model->PreferencesChanged();
    QCOMPARE(firstField->text(), currentPreferences.destinationDirectory);
    QCOMPARE(exportDestinationDir, currentPreferences.destinationDirectory);
}

void tst_ToolBars::sameFolderChangesNothing()
{
    const QString folder = m_folders.path() + QStringLiteral("/same");
    QVERIFY(QDir().mkpath(folder));
    currentPreferences.destinationDirectory = folder;
    BOptionToolBarForm bar;
    // A marker that is no real path, written after the bar is built because the constructor sets
    // this global itself. Any later write, even of the same folder, would replace it and be
    // noticed.
    exportDestinationDir = QStringLiteral("untouched");
    QSignalSpy changes(&bar, &BOptionToolBarForm::DisplayPathChange);
    answerFolderDialog(folder);
    button(&bar, "btnBrowser")->click();
    // The second case: the dialog is cancelled. Each click needs its own answer, as the helper
    // serves one dialog only.
    answerFolderDialog(QString());
    button(&bar, "btnBrowser")->click();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(exportDestinationDir, QStringLiteral("untouched"));
}

void tst_ToolBars::unwritableFolderIsRefused()
{
    // A folder in which nobody, not even the superuser, can make a file.
    const QString locked = QStringLiteral("/proc");
    currentPreferences.destinationDirectory = m_folders.path();
    BOptionToolBarForm bar;
    BoxWatcher boxes;
    QSignalSpy changes(&bar, &BOptionToolBarForm::DisplayPathChange);
    exportDestinationDir = m_folders.path();
    answerFolderDialog(locked);
    button(&bar, "btnBrowser")->click();
    // The whole list is compared, so a second box would fail the test as well as a wrong text.
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("\"%1\" is not writable. Please select another one.").arg(locked)});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Information")});
    QCOMPARE(changes.count(), 0);
    // The refused folder leaves no trace: the field and the global keep the earlier value, and no
    // change was signalled.
    QCOMPARE(bar.findChild<QLineEdit*>()->text(), m_folders.path());
    QCOMPARE(exportDestinationDir, m_folders.path());
}

void tst_ToolBars::openFolderMakesAndOpensIt()
{
    UrlRecorder urls;
    // Takes over file URLs, so that the folder opened by the bar ends up in urls.opened, where it
    // can be compared.
    urls.handle({QStringLiteral("file")});
    // Three levels are missing, so the button has to create the whole path and not just the last
    // folder.
    const QString folder = m_folders.path() + QStringLiteral("/not/yet/there");
    currentPreferences.destinationDirectory = folder;
    BOptionToolBarForm bar;
    button(&bar, "btnOpenOutputFolder")->click();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void tst_ToolBars::openFolderThatCannotBeMadeIsReported()
{
    UrlRecorder urls;
    urls.handle({QStringLiteral("file")});
    // A file stands where the folder's parent should be.
    const QString file = m_folders.path() + QStringLiteral("/plain-file");
    // No directory can be made below a regular file, whoever runs the test, so the failure does
    // not depend on access rights. Opening for writing is what creates the file.
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    currentPreferences.destinationDirectory = file + QStringLiteral("/exports");
    BOptionToolBarForm bar;
    BoxWatcher boxes;
    button(&bar, "btnOpenOutputFolder")->click();
    // Runs the event loop until the watcher has recorded a box, so the test does not rely on the
    // box having been closed before click() returned.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(),
             QStringLiteral("\"%1\" cannot be opened.").arg(currentPreferences.destinationDirectory));
    QVERIFY(urls.opened.isEmpty());
}

void tst_ToolBars::phoneTransferSendsTheFolder()
{
    currentPreferences.destinationDirectory = m_folders.path() + QStringLiteral("/phone");
    BOptionToolBarForm bar;
    QVERIFY(ensureDevices(1));
    QVERIFY(selectFor(ItemType::Messages));
    bar.updateButtonState();
    button(&bar, "btnIPhoneTransfer_topc")->click();
    button(&bar, "btnBackup_topc")->click();
    const QString folder = currentPreferences.destinationDirectory;
    QCOMPARE(m_ran,
             (QStringList{QStringLiteral("exportPhoneData ") + folder, QStringLiteral("backupPhoneData ") + folder}));

    // An empty field falls back to the preferred folder.
    bar.findChild<QLineEdit*>()->clear();
    // Called directly and not through the button, as only the choice of the folder matters here.
    // clear() works although the field is read-only, since that flag only stops the user's typing.
    bar.onPrepareIPhoneTransfer();
    QCOMPARE(m_ran.last(), QStringLiteral("exportPhoneData ") + folder);
}

// ---- To-device menus -----------------------------------------------------------------

void tst_ToolBars::toDeviceMenuListsTheOtherDevices_data()
{
    QTest::addColumn<bool>("longBar");
    QTest::addColumn<int>("devices");
    QTest::addColumn<QStringList>("entries");

    // The selected device "one" is the source and is never offered as its own target, so with one
    // device the menu is empty.
    QTest::addRow("long bar, one device") << true << 1 << QStringList();
    QTest::addRow("long bar, two devices") << true << 2 << QStringList{QStringLiteral("two")};
    QTest::addRow("short bar, one device") << false << 1 << QStringList();
    QTest::addRow("short bar, two devices") << false << 2 << QStringList{QStringLiteral("two")};
}

void tst_ToolBars::toDeviceMenuListsTheOtherDevices()
{
    QFETCH(bool, longBar);
    QFETCH(int, devices);
    QFETCH(QStringList, entries);

    QVERIFY(ensureDevices(devices));
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    // Holds either form as a plain widget. Each form gets its own set-up calls first, while its
    // real type is still known.
    std::unique_ptr<QWidget> bar;
    if (longBar) {
        auto* form = new BLongToolBarForm;
        form->updateButtonState();
        bar.reset(form);
    } else {
        auto* form = new BShortToolBarForm;
        form->setTrackListMode();
        form->onUpdateButtonStatus4MyCache();
        bar.reset(form);
    }
    QMenu* menu = button(bar.get(), "btnToDevice")->menu();
    QVERIFY(menu);
    // The button is usable with two devices (or, on the short bar, with one and a check).
    QCOMPARE(button(bar.get(), "btnToDevice")->isEnabled(), devices >= 2 || !longBar);
    // The menu fills itself when it is about to open. The signal is sent by hand so that no popup
    // has to appear.
    emit menu->aboutToShow();
    QStringList names;
    for (QAction* entry : menu->actions())
        names << entry->text();
    QCOMPARE(names, entries);
    if (entries.isEmpty())
        return;
    AppleDevice* two = m_session.device(QStringLiteral("two"));
    // The entry carries a number that identifies the device and not the device pointer, so it can
    // outlive the device without pointing to freed memory.
    QCOMPARE(menu->actions().first()->data().toULongLong(), TargetDeviceMenu::identityOf(two));
    menu->actions().first()->trigger();
    // A menu entry runs the command that takes a target list, while a click on the button itself
    // runs "sendCheckedToDevice", which takes none.
    QCOMPARE(m_ran, QStringList{QStringLiteral("sendCheckedToDevices")});
    QCOMPARE(m_sentTo, (QList<QList<AppleDevice*>>{{two}}));
}

void tst_ToolBars::deviceThatTakesNoChangesIsRefused_data()
{
    QTest::addColumn<bool>("longBar");
    QTest::addRow("long bar") << true;
    // The short bar makes the same test before it sends.
    QTest::addRow("short bar") << false;
}

void tst_ToolBars::deviceThatTakesNoChangesIsRefused()
{
    QFETCH(bool, longBar);
    QVERIFY(ensureDevices(2));
    AppleDevice* two = m_session.device(QStringLiteral("two"));
    const int input = two->inputLimit();
    const int doctor = two->doctorLimit();
    // An input limit of 0 makes the device refuse changes. The other limit is passed back
    // unchanged so that only one thing differs.
    two->setVersionLimits(0, doctor);
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);

    std::unique_ptr<QWidget> bar(longBar ? static_cast<QWidget*>(new BLongToolBarForm)
                                         : static_cast<QWidget*>(new BShortToolBarForm));
    if (!longBar)
        static_cast<BShortToolBarForm*>(bar.get())->setTrackListMode();
    QMenu* menu = button(bar.get(), "btnToDevice")->menu();
    emit menu->aboutToShow();
    // The refusing device is still listed. It is turned away when its entry is chosen, not when
    // the menu is filled.
    QCOMPARE(menu->actions().size(), 1);
    BoxWatcher boxes;
    menu->actions().first()->trigger();
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the changed limit would stay for the tests that follow.
    two->setVersionLimits(input, doctor);
    QCOMPARE(boxes.texts, QStringList{kEditingNotice});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Information")});
    QVERIFY(m_ran.isEmpty());

    // An entry whose device left in the meantime sends nothing and says nothing.
    emit menu->aboutToShow();
    // Fetched again after the refill, which may have replaced the earlier entries. The limits are
    // back to normal by now, so only the missing device can keep this entry from sending.
    QAction* entry = menu->actions().first();
    QVERIFY(m_session.unplug(QStringLiteral("two")));
    entry->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(m_ran.isEmpty());
}

// ---- Short bar ---------------------------------------------------------------------

void tst_ToolBars::shortBarModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("toolTips"); // to device, to iTunes, to PC, delete

    // The mode numbers are the values of the bar's tool tip modes: shortBarModes() uses them in
    // its switch and compares them with toolTipMode(). Mode 0 calls no setter and expects four
    // empty tips.
    QTest::addRow("none") << 0 << QStringList{QString(), QString(), QString(), QString()};
    QTest::addRow("ringtone") << 1
                              << QStringList{QStringLiteral("Make ringtone(s) to devices"),
                                             QStringLiteral("Make ringtone(s) to iTunes"),
                                             QStringLiteral("Make ringtone to My Cache"), QString()};
    QTest::addRow("import") << 2
                            << QStringList{QStringLiteral("Import file(s) to devices"),
                                           QStringLiteral("Import file(s) to iTunes"), QString(),
                                           QStringLiteral("Delete checked file(s)")};
    QTest::addRow("convert") << 3
                             << QStringList{QStringLiteral("Convert file(s) to devices"),
                                            QStringLiteral("Convert file(s) to iTunes"),
                                            QStringLiteral("Convert file(s) to My Cache"), QString()};
}

void tst_ToolBars::shortBarModes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, toolTips);

    BShortToolBarForm bar;
    switch (mode) {
    case BShortToolBarForm::RingtoneToolTips: bar.setRingtoneToolTips(); break;
    case BShortToolBarForm::ImportToolTips: bar.setImportToolTips(); break;
    case BShortToolBarForm::ConvertToolTips: bar.setConvertToolTips(); break;
    default: break;
    }
    // Reads the tips in the order of the table's column. It is a lambda because the same four are
    // needed before and after the language change.
    const auto tips = [&bar] {
        return QStringList{button(&bar, "btnToDevice")->toolTip(), button(&bar, "btnToiTunes")->toolTip(),
                           button(&bar, "btnToPC")->toolTip(), button(&bar, "btnDelete")->toolTip()};
    };
    QCOMPARE(bar.toolTipMode(), mode);
    QCOMPARE(tips(), toolTips);
    // A language change puts the form's texts back and then the mode's tooltips.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the event can live on the stack and the tips can
    // be compared in the next line.
    QApplication::sendEvent(&bar, &change);
    QCOMPARE(tips(), toolTips);
    // Hidden in all modes here, even in the import mode, which does give the button a tool tip.
    // Only the track list mode brings it out.
    QVERIFY(button(&bar, "btnDelete")->isHidden());

    // The conversion pages: usable with something to send, to a device only with one.
    QVERIFY(ensureDevices(1));
    bar.setActionsEnabled(true);
    QCOMPARE(enabledParts(&bar, {{"toDevice", "btnToDevice"}, {"toPC", "btnToPC"}, {"toiTunes", "btnToiTunes"}}),
             QStringLiteral("toDevice toPC toiTunes"));
    QVERIFY(ensureDevices(0));
    // Called again after the device has gone, so the answer comes from this call. The buttons for
    // PC and iTunes need no device and are clicked below without one.
    bar.setActionsEnabled(true);
    QVERIFY(!button(&bar, "btnToDevice")->isEnabled());
    bar.setActionsEnabled(false);
    QVERIFY(!button(&bar, "btnToPC")->isEnabled());
    bar.setActionsEnabled(true);
    for (const char* name : {"btnToPC", "btnToiTunes"})
        button(&bar, name)->click();
    // Outside the track list mode the same two buttons run the commands for converted files. In
    // shortBarTrackListMode() "btnToiTunes" runs "exportCheckedToiTunes" instead.
    QCOMPARE(m_ran, (QStringList{QStringLiteral("convertedToMyCache"), QStringLiteral("convertedToiTunes")}));
}

void tst_ToolBars::shortBarTrackListMode()
{
    QVERIFY(ensureDevices(1));
    QVERIFY(selectFor(ItemType::Music));
    checkAll(true);
    BShortToolBarForm bar;
    bar.setTrackListMode();
    QVERIFY(bar.isTrackListMode());
    QVERIFY(button(&bar, "btnToPC")->isHidden());
    QVERIFY(!button(&bar, "btnDelete")->isHidden());
    bar.onUpdateButtonStatus4MyCache();
    // One device is enough for "toDevice" on this bar, while the long bar needs a second one for
    // the same music row.
    QCOMPARE(enabledParts(&bar, {{"delete", "btnDelete"}, {"toDevice", "btnToDevice"}, {"toiTunes", "btnToiTunes"}}),
             QStringLiteral("delete toDevice toiTunes"));
    for (const char* name : {"btnDelete", "btnToDevice", "btnToiTunes"})
        button(&bar, name)->click();
    QCOMPARE(m_ran, (QStringList{QStringLiteral("deleteChecked"), QStringLiteral("sendCheckedToDevice"),
                                 QStringLiteral("exportCheckedToiTunes")}));

    // Nothing checked: nothing to send or delete. The device leaving is followed at once.
    checkAll(false);
    bar.onUpdateButtonStatus4MyCache();
    QCOMPARE(enabledParts(&bar, {{"delete", "btnDelete"}, {"toDevice", "btnToDevice"}, {"toiTunes", "btnToiTunes"}}),
             QString());
    checkAll(true);
    QVERIFY(ensureDevices(0));
    QVERIFY(!button(&bar, "btnToDevice")->isEnabled());
}

int main(int argc, char** argv)
{
    // Runs before the application object exists, so that nothing set up during its construction
    // can pick up the real user folders.
    OverviewTestSession::isolateUserFoldersWithDevices();
    QApplication app(argc, argv);
    // Declared after the application and therefore destroyed before it.
    tst_ToolBars test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ToolBars.moc"
