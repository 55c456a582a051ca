// The contact operations on simulated iPhones through the real device controller and the
// device library's task engine: imports of vCard and each CSV flavour (with the column
// matching), deletes, exports read back field by field, restores from a backup, and a
// device pulled out while an import or a restore runs, which leaves its contact store
// whole, with all of the run or none of it.
#include "DeviceModelFixture.h"
#include "FolderDialogAnswer.h"
#include "ReviewShots.h"
#include "SimDeviceFolder.h"
#include "TaskWindowProbe.h"

#include "device/nodes/BackupDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/DevicePlaylist.h"
#include "device/settings/ExportDestination.h"
#include "pim/PhoneDataCommands.h"
#include "pim/contacts/ContactDeviceCommands.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/ContactView.h"
#include "pim/contacts/TransferContact.h"
#include "pim/contacts/csv/DndDlg.h"
#include "pim/contacts/csv/DndTableWidget.h"
#include "pim/export/IPhoneTransferResultDlg.h"

#include <OvMessageBox.h>
#include <OvWaitingWidget.h>

#include <transfer/PimData.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

// The tests read and swap this SQLite file directly instead of asking the controller, so their
// checks see what reached the disk and not what a model shows.
QString storeOf(const QString& device)
{
    return SimDeviceFolder::folderOf(device) + QStringLiteral("/PIM/addressbook.db");
}

// Runs the query on a device's contact store, read only.
bool storeQuery(const QString& device, const QString& sql, const std::function<void(const QSqlQuery&)>& reader)
{
    // Stays false when the store cannot be opened or the query fails. The reader is then not
    // called and the caller's start value survives: -1 in personCount, an empty string in
    // integrity.
    bool ok = false;
    // A fresh name for each call keeps this connection apart from the default one and from
    // connections that other code has open; adding a second database under a used name would
    // replace the first.
    const QString connection = QUuid::createUuid().toString();
    {
        // The inner block ends the life of the query and the database handle before removeDatabase
        // runs. Qt warns that a connection is still in use when either of them is alive at that
        // point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(storeOf(device));
        // With this option SQLite neither creates a missing store nor changes an existing one, so
        // a missing file shows up as a failed open and not as a new, empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            while (ok && q.next())
                reader(q);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Gives -1 when the store cannot be read, which keeps a broken or missing store apart from an
// empty one, whose count is 0.
int personCount(const QString& device)
{
    int count = -1;
    storeQuery(device, QStringLiteral("SELECT count(*) FROM person"),
               [&](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return count;
}

// SQLite answers a sound database with the single row "ok" and a damaged one with rows that
// describe the problems. The rows are joined, so a comparison with "ok" fails on damage, and also
// on an unreadable store, which gives an empty string.
QString integrity(const QString& device)
{
    QString result;
    storeQuery(device, QStringLiteral("PRAGMA integrity_check"),
               [&](const QSqlQuery& q) { result += q.value(0).toString(); });
    return result;
}

// One line per contact: its names, company, and its phone numbers and e-mail addresses
// (sorted), the contacts sorted.
QStringList contactLines(const QString& device, bool withCompany = true)
{
    // Keyed by the row id, so that the values read by the second query can be joined to their
    // person here. Two contacts with equal fields keep two entries and later give two equal lines.
    QMap<qint64, QString> people;
    storeQuery(device, QStringLiteral("SELECT id, first, last, organization FROM person"), [&](const QSqlQuery& q) {
        QStringList parts = {q.value(1).toString(), q.value(2).toString()};
        // Without the company the line has two name parts instead of three, so only lists made
        // with the same setting can be compared.
        if (withCompany)
            parts << q.value(3).toString();
        people.insert(q.value(0).toLongLong(), parts.join(QLatin1Char('|')));
    });
    QMultiMap<qint64, QString> values;
    storeQuery(device, QStringLiteral("SELECT person_id, type, value FROM property WHERE type IN (3, 4)"),
               [&](const QSqlQuery& q) {
                   values.insert(q.value(0).toLongLong(),
                                 QString::number(q.value(1).toInt()) + QLatin1Char(':') + q.value(2).toString());
               });
    QStringList lines;
    for (auto it = people.cbegin(); it != people.cend(); ++it) {
        // QMultiMap returns the values of one key with the latest insertion first, which depends
        // on the order of the rows. Sorting makes the line depend on the content alone.
        QStringList v = values.values(it.key());
        v.sort();
        lines << it.value() + QLatin1String(" [") + v.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    lines.sort();
    return lines;
}

// First and last name are joined with one space even when one is missing, so a contact with just
// the first name "red" appears as "red " with the space at its end.
QStringList namesOf(const QString& device)
{
    QStringList names;
    storeQuery(device, QStringLiteral("SELECT first, last FROM person"),
               [&](const QSqlQuery& q) { names << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString(); });
    names.sort();
    return names;
}

// Replaces a file of that name, but does not create folders, so the parent must exist. A write cut
// short counts as a failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray vcards(int count, const QString& prefix)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QStringLiteral(
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;Person %2;;;\r\nFN:Person %2 %1\r\nTEL;TYPE=CELL:+4930%3\r\n"
                       "EMAIL;TYPE=HOME:p%2@%1.example\r\nEND:VCARD\r\n")
                       .arg(prefix)
                       .arg(i)
                       .arg(100000 + i)
                       .toUtf8();
    return out;
}

// Answers the dialogs that the commands open, from inside their modal loops: the column
// matching (OK), message boxes (the queued answer, else OK), keeping the texts.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer()
    {
        // The commands block in nested event loops, and a timer still fires there. The object must
        // therefore exist before the command is called, and it answers for as long as it lives.
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_poll.start();
    }
    // Taken from the front, one for each message box. An answer whose button the box lacks is used
    // up all the same, and OK is pressed instead.
    QList<QDialogButtonBox::StandardButton> answers;
    // Collects the texts over the whole life of the object, so a test with two questions in a row
    // finds both here, in the order they came up.
    QStringList texts;
    int matchingDialogs = 0;
    // Run on the matching dialog before OK is pressed.
    std::function<void(DndDlg*)> onMatching;

private:
    void poll()
    {
        // Only the topmost modal window is looked at, and each window is handled once. Windows
        // that hold neither a message box nor the matching dialog are left alone and not
        // remembered.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        // The box is searched for as a child of the modal window, because the window that is shown
        // is a frame around the actual content.
        if (auto* box = modal->findChild<OvMessageBox*>()) {
            m_last = modal;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo")))
                texts << label->text();
            const auto button = answers.isEmpty() ? QDialogButtonBox::Ok : answers.takeFirst();
            if (QAbstractButton* b = box->button(button))
                b->click();
            else if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
                ok->click();
        } else if (auto* matching = modal->findChild<DndDlg*>()) {
            // Remembered before the hook and accept() run, so a later tick that still finds this
            // window on top does not count or answer it again.
            m_last = modal;
            ++matchingDialogs;
            // The data tag goes into the name of the shot with its spaces turned into dashes: "CSV
            // Google" gives "csv-matching-CSV-Google".
            ReviewShots::shoot(modal, QStringLiteral("csv-matching-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
            if (onMatching)
                onMatching(matching);
            matching->accept();
        }
    }
    QTimer m_poll;
    // A QPointer becomes null when its window is deleted, so a new window that happens to get the
    // same address is still taken for a new one.
    QPointer<QWidget> m_last;
};

// The tree row of the contacts backup in that folder; invalid when there is none.
QModelIndex backupRow(const QString& folder)
{
    DeviceModel* model = DeviceModel::instance();
    DeviceItemModel* tree = model->deviceItemModel();
    // Walks the tree breadth first from the backup device down: each index taken from the front
    // adds its children at the back, until a row matches or none are left.
    QList<QModelIndex> pending = {model->indexOfDevice(model->backupDevice())};
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        auto* row = dynamic_cast<DeviceItem*>(tree->itemFromIndex(index));
        // A row without a playlist, or with one of another kind, gives null here and is passed
        // over, but its children are still visited.
        auto* list = row ? qobject_cast<BackupPlaylist*>(row->playlist()) : nullptr;
        if (list && row->itemType() == ItemType::BackupContacts && list->folderPath() == folder)
            return index;
        for (int r = 0; r < tree->rowCount(index); ++r)
            pending << tree->index(r, 0, index);
    }
    return {};
}

// Selects the contacts backup of that folder as a click in the tree would.
bool selectBackup(const QString& folder)
{
    DeviceModel* model = DeviceModel::instance();
    // The index is looked up anew on each call and not kept, since rows come and go with the
    // backups. A row that is not there yet gives false, so a caller can simply try again.
    const QModelIndex index = backupRow(folder);
    if (!index.isValid())
        return false;
    model->onDeviceItemSelected(index);
    auto* row = dynamic_cast<DeviceItem*>(model->deviceItemModel()->itemFromIndex(index));
    // Checks that the model really took over the selection, both its type and its playlist. The
    // commands work on the current item and would otherwise act on whatever was selected before.
    return model->currentItemType() == ItemType::BackupContacts && model->currentPlaylist() == row->playlist();
}

// Closes the result dialog once it shows, after noting its texts and folder.
std::unique_ptr<QTimer> closeResult(QStringList* texts, QString* folder)
{
    // The caller must keep the returned timer for as long as the dialog may appear, and the two
    // strings must outlive the timer, which writes through the pointers. Declaring the strings
    // before the timer ensures that.
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [texts, folder] {
        auto* result = TaskWindowProbe::shownContent<IPhoneTransferResultDlg>();
        if (!result)
            return;
        *folder = result->folderPath();
        // Texts and folder are read before reject(), while the dialog and its labels surely still
        // exist. A caller can therefore wait for the texts to become non-empty to know that the
        // result was shown.
        for (QLabel* label : result->findChildren<QLabel*>())
            texts->append(label->text());
        result->reject();
    });
    timer->start(20);
    return timer;
}

// Unplugs the phone once a modal window holding a T shows, and nobody answers it. A
// window still open 10 s after the phone went is noted and closed, so the test ends.
template <class T>
class UnplugWhileShown
{
public:
    UnplugWhileShown()
    {
        // A class template cannot carry Q_OBJECT, so a lambda stands in for a slot. The connection
        // belongs to m_poll, a member, and ends together with this object.
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(5);
    }
    // Becomes 1 at the tick that unplugs the phone and never goes higher. A value of 0 after the
    // command means that the window did not come up at all.
    int shown = 0;
    bool stayed = false;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The T can be the modal window itself, as a file dialog may be, or sit inside a frame
        // window, so both are tried.
        T* content = qobject_cast<T*>(modal);
        if (!content && modal)
            content = modal->findChild<T*>();
        if (!content)
            return;
        // The first sighting only unplugs. Later ticks watch whether the window goes away, and the
        // phone is not unplugged a second time.
        if (shown == 0) {
            ++shown;
            QVERIFY(unplug(QStringLiteral("phone")));
            return;
        }
        // The controller needs a while to notice the departure. The 10 s are counted from the
        // moment it has let the phone go, so a slow detection is not blamed on the window.
        if (deviceNamed(QStringLiteral("phone")))
            return;
        if (!m_sinceGone.isValid())
            m_sinceGone.start();
        if (m_sinceGone.elapsed() > 10000) {
            // Noted before closing, because a window closed from here looks to the waiting command
            // just like one that closed by itself. The test tells them apart by this flag.
            stayed = true;
            content->reject();
            modal->close();
        }
    }
    QTimer m_poll;
    QElapsedTimer m_sinceGone;
};

} // namespace

// Each test drives the commands against one simulated phone with 12 contacts and then checks its
// store file. init() connects the phone if it is missing and selects its contacts, and cleanup()
// puts the first store back, so a test may change or empty the store freely.
class tst_TransferContact : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void importsEachKindOfFile_data();
    void importsEachKindOfFile();
    void csvMatchingNothingAsksFirst_data();
    void csvMatchingNothingAsksFirst();
    void cancelledMatchingImportsNothing();
    void damagedFileIsReported();
    void deletesTheCheckedContacts();
    void exportsReadBackFieldByField_data();
    void exportsReadBackFieldByField();
    void perContactFilesAreNamedUniquely();
    void pageWritesVCards_data();
    void pageWritesVCards();
    void restoresFromABackup();
    void deletesABackupFromTheTree_data();
    void deletesABackupFromTheTree();
    void importsTheContactFilesOfAFolder_data();
    void importsTheContactFilesOfAFolder();
    void pageExportsTheCurrentContact_data();
    void pageExportsTheCurrentContact();
    void unplugDuringImport();
    void matchingDialogClosesWhenTheDeviceLeaves();
    void deleteQuestionClosesWhenTheDeviceLeaves();
    void filePickerClosesWhenTheDeviceLeaves();
    void unplugDuringRestore();

private:
    bool selectContacts();
    // Loads the current contacts list into the controller's model, as the page does.
    bool loadRows();
    // Makes a backup of the phone's contacts and shows it; its folder.
    QString backupAndShow();
    // Connects the phone and takes the new device pointer into m_phone. The pointer from before
    // the unplugging must not be used again.
    bool replug();
    void putStoreBack(const QString& savedStore);
    // The window that was open when the phone left closed by itself, nothing modal is
    // left, and the phone went with its 12 contacts; it is plugged in again.
    template <class T>
    void closedByItselfAndUntouched(const UnplugWhileShown<T>& leave);

    // A member, so that it lives as long as the engine started with it in initTestCase().
    StubHttpServer m_server;
    // Holds the test files, the backups and the saved stores, and is removed from disk together
    // with the test object.
    QTemporaryDir m_work;
    // Null while the phone is unplugged. Whoever lets the phone go sets it to null, and replug()
    // fills it again; init() relies on this to see whether it has to connect the phone.
    AppleDevice* m_phone = nullptr;
    // The copy of the store with its 12 contacts, taken before the first test and never written
    // again.
    QString m_originalStore;
};

void tst_TransferContact::initTestCase()
{
    showMediaLists();
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainContacts2 = 0;
    QVERIFY(m_work.isValid());
    currentPreferences.backupDirectory = m_work.filePath(QStringLiteral("backups"));
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 1);
    QVERIFY(m_phone);
    // The literal 12 in the tests below rests on this count. Should the simulated phone get other
    // contacts, this check fails first.
    QCOMPARE(personCount(QStringLiteral("phone")), 12);
    m_originalStore = m_work.filePath(QStringLiteral("original.db"));
    QVERIFY(QFile::copy(storeOf(QStringLiteral("phone")), m_originalStore));
}

void tst_TransferContact::cleanupTestCase()
{
    // The hook is static and outlives the test object, so it is emptied before the model is torn
    // down.
    TransferContact::waitOpenedHook() = {};
    DeviceModel::destroyInstance();
}

void tst_TransferContact::init()
{
    // Reached without a phone when the test before failed between unplugging and plugging in
    // again. One failure then does not drag the following tests along.
    if (!m_phone)
        QVERIFY(replug());
    QVERIFY(selectContacts());
}

void tst_TransferContact::cleanup()
{
    // A hook may capture local variables of the test by reference. A test that ends early at a
    // failed check leaves it set, so it is cleared here before anything can call it again.
    TransferContact::waitOpenedHook() = {};
    // Every test starts from the populated store.
    putStoreBack(m_originalStore);
}

bool tst_TransferContact::replug()
{
    m_phone = plugAndWait(QStringLiteral("phone"));
    return m_phone != nullptr;
}

void tst_TransferContact::putStoreBack(const QString& savedStore)
{
    // The rows were loaded from the list of the phone that is about to leave, so they are dropped
    // first.
    DeviceModel::instance()->contactModel()->clear();
    // The file is exchanged only while no phone is connected. The controller then reads the new
    // content when the phone comes back, and nothing of the old store is written over it.
    if (deviceNamed(QStringLiteral("phone")))
        QVERIFY(unplugAndWait(QStringLiteral("phone")));
    m_phone = nullptr;
    // QFile::copy does not overwrite an existing file, so the old store has to go first. As the
    // phone comes back as a new device, callers that need a selection make it again afterwards.
    QFile::remove(storeOf(QStringLiteral("phone")));
    QVERIFY(QFile::copy(savedStore, storeOf(QStringLiteral("phone"))));
    QVERIFY(replug());
}

bool tst_TransferContact::selectContacts() { return m_phone && selectList(m_phone, ItemType::Contacts); }

bool tst_TransferContact::loadRows()
{
    // Works on the current list, so the contacts must be selected beforehand, as init() does. The
    // cast further down to ContactListData depends on that.
    auto* list = qobject_cast<DevicePlaylist*>(DeviceModel::instance()->currentPlaylist());
    if (!list || !list->handle())
        return false;
    PimDataSource** holder = list->handle()->dataSource();
    if (!holder || !*holder)
        return false;
    (*holder)->release();
    auto* root = static_cast<ContactListData*>((*holder)->root());
    // An empty list counts as a failure too, so this cannot be used on a phone whose contacts were
    // all deleted.
    if (!root || !root->first)
        return false;
    DeviceModel::instance()->contactModel()->loadContactData(root);
    return true;
}

void tst_TransferContact::importsEachKindOfFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    // The bytes C3 BC are the UTF-8 form of ü. The card names no character set, so the expected
    // "Jürgen|Müller" also pins down that such a file is read as UTF-8.
    QTest::addRow("vCard 2.1") << "card.vcf"
                               << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\n"
                                             "TEL;CELL;VOICE:+49301234\r\nEMAIL;INTERNET:j@mueller.example\r\n"
                                             "ORG:Werk\r\nEND:VCARD\r\n")
                               << QStringList{QStringLiteral("Jürgen|Müller|Werk [3:+49301234,4:j@mueller.example]")};
    QTest::addRow("vCard 3.0, two cards")
            << "two.vcf" << vcards(2, QStringLiteral("Vance"))
            << QStringList{QStringLiteral("Person 0|Vance| [3:+4930100000,4:p0@Vance.example]"),
                           QStringLiteral("Person 1|Vance| [3:+4930100001,4:p1@Vance.example]")};
    // The CSV rows differ in their header lines, and the columns have to be matched from those
    // names alone: the tests press OK in the matching dialog without changing anything.
    QTest::addRow("CSV Google") << "google.csv"
                                << QByteArray("Given Name,Family Name,Organization 1 - Name,E-mail 1 - Type,E-mail 1 - "
                                              "Value,Phone 1 - Type,Phone 1 - Value\r\n"
                                              "Gita,Rao,Acme,* Home,gita@rao.example,Mobile,+9111\r\n")
                                << QStringList{QStringLiteral("Gita|Rao|Acme [3:+9111,4:gita@rao.example]")};
    QTest::addRow("CSV Hotmail") << "hotmail.csv"
                                 << QByteArray("First Name,Last Name,Company,E-mail Address,Mobile Phone\r\n"
                                               "Hana,Ito,Kobo,hana@ito.example,+8122\r\n")
                                 << QStringList{QStringLiteral("Hana|Ito|Kobo [3:+8122,4:hana@ito.example]")};
    QTest::addRow("CSV Yahoo") << "yahoo.csv"
                               << QByteArray("First,Last,Company,Email,Mobile\r\nYan,Li,Shop,yan@li.example,+8633\r\n")
                               << QStringList{QStringLiteral("Yan|Li|Shop [3:+8633,4:yan@li.example]")};
    // The title and the middle name are empty in this row, so the values after them come out right
    // only when empty columns keep their place.
    QTest::addRow("CSV Outlook") << "outlook.csv"
                                 << QByteArray("Title,First Name,Middle Name,Last Name,Company,Business Phone,E-mail "
                                               "Address\r\n,Olga,,Orlova,Bank,+7444,olga@orlova.example\r\n")
                                 << QStringList{QStringLiteral("Olga|Orlova|Bank [3:+7444,4:olga@orlova.example]")};
}

void tst_TransferContact::importsEachKindOfFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const QString file = m_work.filePath(fileName);
    QVERIFY(writeFile(file, content));
    const QStringList before = contactLines(QStringLiteral("phone"));

    DialogAnswerer answerer;
    QSignalSpy changed(DeviceModel::instance(), &DeviceModel::deviceItemChanged);
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles({file}));
    // The matching dialog comes up once for a CSV file and not at all for a vCard, whose fields
    // are already named.
    QCOMPARE(answerer.matchingDialogs, fileName.endsWith(QLatin1String(".csv")) ? 1 : 0);
    QCOMPARE(answerer.texts, QStringList());
    // A whole import announces the change once, however many contacts it brings: the two cards of
    // "two.vcf" also give one signal.
    QCOMPARE(changed.count(), 1);

    QStringList after = contactLines(QStringLiteral("phone"));
    // Removing one line for each earlier contact proves that none was lost or altered, and what
    // remains are the new ones. removeOne takes a single copy, so a duplicate would stay behind
    // and be noticed.
    for (const QString& line : before)
        QVERIFY(after.removeOne(line));
    QCOMPARE(after, expected);
    QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));
}

void tst_TransferContact::csvMatchingNothingAsksFirst_data()
{
    QTest::addColumn<bool>("matchAgain");
    QTest::addRow("declined") << false;
    QTest::addRow("matched again") << true;
}

void tst_TransferContact::csvMatchingNothingAsksFirst()
{
    QFETCH(bool, matchAgain);
    const QString file = m_work.filePath(QStringLiteral("odd.csv"));
    // Neither header resembles a contact field, so pressing OK in the first matching dialog leaves
    // every column unmatched and brings up the question.
    QVERIFY(writeFile(file, "Colour,Shoe size\r\nred,42\r\n"));
    DialogAnswerer answerer;
    answerer.answers = {matchAgain ? QDialogButtonBox::Yes : QDialogButtonBox::No};
    // The second time round the user drops a field onto the first column.
    answerer.onMatching = [&answerer](DndDlg* dialog) {
        // In the first round nothing is changed, which leads to the question. Yes opens the
        // matching a second time, and only then is a field dropped.
        if (answerer.matchingDialogs == 2) {
            // The table has to be laid out before visualItemRect gives a usable position. The
            // centre of row 0 is the drop point, and row 0 stands for the file's first column,
            // "Colour".
            dialog->show();
            DndTableWidget* table = dialog->table();
            const int y = table->visualItemRect(table->item(0, 1)).center().y();
            table->dropFieldName(QStringLiteral("first name"), false, y);
        }
    };
    const bool imported = ContactDeviceCommands::instance()->importContactFiles({file});
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("no contact would be imported")));
    QCOMPARE(imported, matchAgain);
    QCOMPARE(answerer.matchingDialogs, matchAgain ? 2 : 1);
    // After the second matching the value "red" of that column becomes a first name, so the one
    // data row makes the thirteenth contact. Declined, the count stays at 12.
    QCOMPARE(personCount(QStringLiteral("phone")), matchAgain ? 13 : 12);
    if (matchAgain)
        QVERIFY(namesOf(QStringLiteral("phone")).contains(QStringLiteral("red ")));
}

void tst_TransferContact::cancelledMatchingImportsNothing()
{
    const QString file = m_work.filePath(QStringLiteral("cancel.csv"));
    QVERIFY(writeFile(file, "First Name,Last Name\r\nCan,Cel\r\n"));
    bool ran = false;
    // The hook would run when the waiting window opens, which is when the transfer starts. As long
    // as the flag is false, nothing was sent to the phone.
    TransferContact::waitOpenedHook() = [&ran](QWidget*) { ran = true; };
    QTimer poll;
    poll.setInterval(1);
    // A DialogAnswerer would accept the matching, so a timer of its own rejects it here.
    connect(&poll, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* matching = modal->findChild<DndDlg*>())
                matching->reject();
        }
    });
    poll.start();
    QVERIFY(!ContactDeviceCommands::instance()->importContactFiles({file}));
    QVERIFY(!ran);
    QCOMPARE(personCount(QStringLiteral("phone")), 12);
}

void tst_TransferContact::damagedFileIsReported()
{
    const QString file = m_work.filePath(QStringLiteral("broken.vcf"));
    // The card lacks its END:VCARD line, as if the file had been cut off. The message has to name
    // the file, and the half card must not arrive.
    QVERIFY(writeFile(file, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Half;Card\r\n"));
    DialogAnswerer answerer;
    QVERIFY(!ContactDeviceCommands::instance()->importContactFiles({file}));
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("broken.vcf")));
    QCOMPARE(personCount(QStringLiteral("phone")), 12);
}

void tst_TransferContact::deletesTheCheckedContacts()
{
    QVERIFY(loadRows());
    ContactModel* model = DeviceModel::instance()->contactModel();
    // The rows are all unchecked first, so that exactly the two rows checked below count, whatever
    // state loading gave them.
    model->setAllCheckState(Qt::Unchecked);
    QStandardItemModel* rows = model->sourceModel();
    QStringList gone;
    // Two rows that are not neighbours, so a delete that takes a run of rows, or only the first
    // one, would be noticed.
    for (int row : {0, 3}) {
        rows->item(row, 0)->setCheckState(Qt::Checked);
        gone << rows->item(row, 1)->text();
    }
    QCOMPARE(model->checkedCount(), 2);
    const QStringList before = contactLines(QStringLiteral("phone"));

    DialogAnswerer answerer;
    answerer.answers = {QDialogButtonBox::Yes};
    ContactDeviceCommands::instance()->onDeleteCheckedContact();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("checked item(s) will be deleted")));
    QCOMPARE(personCount(QStringLiteral("phone")), 10);
    QCOMPARE(contactLines(QStringLiteral("phone")).size(), before.size() - 2);
    QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));

    // Answered No: nothing goes.
    QVERIFY(loadRows());
    // All remaining rows are checked for the second question, so a delete in spite of No would
    // empty the store and not just lower the count a little.
    model->setAllCheckState(Qt::Checked);
    answerer.answers = {QDialogButtonBox::No};
    ContactDeviceCommands::instance()->onDeleteCheckedContact();
    QCOMPARE(personCount(QStringLiteral("phone")), 10);
}

void tst_TransferContact::exportsReadBackFieldByField_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("company");
    // The numbers are the format argument of exportContacts: 1 and 2 write vCards, 3 to 6 a CSV
    // flavour each. The test derives the expected file count and the matching dialog from them.
    QTest::addRow("vCard, one file") << 1 << true;
    QTest::addRow("vCard, a file per contact") << 2 << true;
    QTest::addRow("CSV Google") << 3 << true;
    QTest::addRow("CSV Hotmail") << 4 << true;
    QTest::addRow("CSV Yahoo") << 5 << true;
    QTest::addRow("CSV Outlook") << 6 << true;
}

void tst_TransferContact::exportsReadBackFieldByField()
{
    QFETCH(int, format);
    QFETCH(bool, company);
    QVERIFY(loadRows());
    const QString out = m_work.filePath(QStringLiteral("export%1").arg(format));
    // Files of an earlier run with the same format would be counted and imported along with the
    // new ones.
    QDir(out).removeRecursively();
    const QString folder = ContactDeviceCommands::instance()->exportContacts(
            DeviceModel::instance()->contactModel()->allIndexes(), out, format, false);
    QVERIFY(!folder.isEmpty());
    const bool csv = format >= 3;
    QStringList files;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList({QStringLiteral("*.vcf"), QStringLiteral("*.csv")}, QDir::Files))
        files << info.absoluteFilePath();
    // Format 2 writes one file for each of the 12 contacts, the others put all of them into a
    // single file.
    QCOMPARE(files.size(), format == 2 ? 12 : 1);
    if (format != 2)
        QVERIFY(QFileInfo(files.first()).fileName().startsWith(QStringLiteral("Contact_phone_")));

    // Read back into an emptied phone: the same contacts, field by field.
    const QStringList before = contactLines(QStringLiteral("phone"), company);
    const QString empty = m_work.filePath(QStringLiteral("empty.db"));
    // The first data row empties the phone through the delete command and saves that store. The
    // later rows put the saved one in place, which saves them the delete.
    if (!QFile::exists(empty)) {
        QVERIFY(loadRows());
        DeviceModel::instance()->contactModel()->setAllCheckState(Qt::Checked);
        // Lives only inside this block, so its poll has ended before the second answerer starts.
        // Two at once would both try to answer the same dialog.
        DialogAnswerer answerer;
        answerer.answers = {QDialogButtonBox::Yes};
        ContactDeviceCommands::instance()->onDeleteCheckedContact();
        QCOMPARE(personCount(QStringLiteral("phone")), 0);
        QVERIFY(QFile::copy(storeOf(QStringLiteral("phone")), empty));
    } else {
        putStoreBack(empty);
        QVERIFY(selectContacts());
    }
    DialogAnswerer answerer;
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles(files));
    // A vCard export is read back without a question, and a CSV export needs the matching
    // confirmed once. The result must equal the list taken before the phone was emptied.
    QCOMPARE(answerer.matchingDialogs, csv ? 1 : 0);
    QCOMPARE(contactLines(QStringLiteral("phone"), company), before);
}

void tst_TransferContact::perContactFilesAreNamedUniquely()
{
    // Three contacts named alike and two without a name.
    const QString file = m_work.filePath(QStringLiteral("alike.vcf"));
    // The two cards without a name carry a note, so they are not entirely empty.
    QByteArray cards;
    for (int i = 0; i < 3; ++i)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Ann;;;\r\nFN:Ann\r\nEND:VCARD\r\n";
    for (int i = 0; i < 2; ++i)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:\r\nNOTE:x\r\nEND:VCARD\r\n";
    QVERIFY(writeFile(file, cards));
    // This store is saved by exportsReadBackFieldByField, which therefore has to run before this
    // test in the same process.
    putStoreBack(m_work.filePath(QStringLiteral("empty.db")));
    QVERIFY(selectContacts());
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles({file}));
    QVERIFY(loadRows());
    const QString folder = ContactDeviceCommands::instance()->exportContacts(
            DeviceModel::instance()->contactModel()->allIndexes(), m_work.filePath(QStringLiteral("alike")), 2, false);
    QVERIFY(!folder.isEmpty());
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    // The first of several equal names stays plain, and the count starts at 0 with the second:
    // Ann, Ann_0, Ann_1. Contacts without a name share the base "no_name" and are numbered in the
    // same way.
    QCOMPARE(names, (QStringList{QStringLiteral("Ann.vcf"), QStringLiteral("Ann_0.vcf"), QStringLiteral("Ann_1.vcf"),
                                 QStringLiteral("no_name.vcf"), QStringLiteral("no_name_0.vcf")}));
}

void tst_TransferContact::pageWritesVCards_data()
{
    QTest::addColumn<bool>("perContact");
    QTest::addRow("one file") << false;
    QTest::addRow("a file per contact") << true;
}

void tst_TransferContact::pageWritesVCards()
{
    QFETCH(bool, perContact);
    // The writers read plain records, as a backup holds them.
    const QString folder = backupAndShow();
    QVERIFY(!folder.isEmpty());
    // Declared before the page, which reads through its backup reader, so that it is destroyed
    // after the page.
    PhoneDataCommands data;
    ContactView page;
    QVERIFY(page.openBackup(data.backupReader(), folder));
    const QString target = m_work.filePath(perContact ? QStringLiteral("cards") : QStringLiteral("cards.vcf"));
    QVERIFY(page.writeVCards(target, perContact, 0, false));
    QByteArray all;
    if (perContact) {
        const QStringList files = QDir(target).entryList(QDir::Files);
        QCOMPARE(files.size(), 12);
        QVERIFY(files.contains(QStringLiteral("Lindqvist Ada.vcf")));
        QVERIFY(files.contains(QStringLiteral("no_name.vcf")));
        // The cards are joined into one buffer, so the checks on the counts below hold for both
        // ways of writing.
        for (const QString& file : files)
            all += SimFixture::readAll(target + QLatin1Char('/') + file);
        QVERIFY(all.contains("N:Lindqvist;Ada;;;"));
    } else {
        all = SimFixture::readAll(target);
        // The two ways write the name differently: a file per contact has the plain "N:", the
        // single file names the encoding and the character set, even for a name in plain ASCII.
        QVERIFY(all.contains("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Lindqvist;Ada;;;"));
    }
    // Each card begins and ends its lines with a bare line feed and is followed by an empty line.
    // The counts prove that all 12 cards are complete.
    QCOMPARE(all.count("BEGIN:VCARD\nVERSION:2.1\n"), 12);
    QCOMPARE(all.count("END:VCARD\n\n"), 12);
    page.clear();
}

QString tst_TransferContact::backupAndShow()
{
    PhoneDataCommands data;
    // The first entry of the result is the folder of the backup, and the third says that contacts
    // were backed up. value() gives an empty string for a list that is too short, so a failed
    // backup ends in the empty return below and not in a crash.
    const QStringList result = data.backupDevice(m_phone->iPod(), QStringLiteral("phone"),
                                                 currentPreferences.backupDirectory, false, true, false, nullptr);
    if (result.value(2) != QLatin1String("C-O-N-T-A-C-T"))
        return QString();
    // Tells the model about the new folder. Without this step the tree would have no row for
    // selectBackup() to find.
    DeviceModel::instance()->onUpdateBackupNodes(result.value(0));
    return result.value(0);
}

void tst_TransferContact::restoresFromABackup()
{
    const QString folder = backupAndShow();
    QVERIFY(!folder.isEmpty());
    const QStringList backedUp = contactLines(QStringLiteral("phone"));
    // The phone changes after the backup.
    const QString extra = m_work.filePath(QStringLiteral("extra.vcf"));
    // Three contacts that the backup lacks make 15 on the phone. After the restore they must be
    // gone, which tells replacing from merging.
    QVERIFY(writeFile(extra, vcards(3, QStringLiteral("Later"))));
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles({extra}));
    QCOMPARE(personCount(QStringLiteral("phone")), 15);

    PhoneDataCommands data;
    ContactView page;
    // The restore needs the backup both selected in the tree and opened in the page, as it would
    // be for a user who is looking at it.
    QVERIFY(selectBackup(folder));
    QVERIFY(page.openBackup(data.backupReader(), folder));

    DialogAnswerer answerer;
    answerer.answers = {QDialogButtonBox::No};
    ContactDeviceCommands::instance()->onRestoreContact();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("will be cleared up and replaced")));
    QCOMPARE(personCount(QStringLiteral("phone")), 15);

    // The same answerer serves both questions, so its texts now number two.
    answerer.answers = {QDialogButtonBox::Yes};
    ContactDeviceCommands::instance()->onRestoreContact();
    QCOMPARE(answerer.texts.size(), 2);
    QCOMPARE(contactLines(QStringLiteral("phone")), backedUp);
    QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));
    page.clear();
}

void tst_TransferContact::deletesABackupFromTheTree_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
    QTest::addRow("declined") << QDialogButtonBox::No;
    QTest::addRow("confirmed") << QDialogButtonBox::Yes;
}

void tst_TransferContact::deletesABackupFromTheTree()
{
    QFETCH(QDialogButtonBox::StandardButton, answer);
    const bool confirmed = answer == QDialogButtonBox::Yes;
    const QString folder = backupAndShow();
    QVERIFY(!folder.isEmpty());
    // Retried for up to 30 s, because the row of the new backup need not be in the tree at once.
    QTRY_VERIFY_WITH_TIMEOUT(selectBackup(folder), 30000);
    DeviceModel* model = DeviceModel::instance();
    QVERIFY(model->canDeleteBackupItem());
    // Read before the command, since the playlist may be gone once the backup is deleted.
    const QString name = model->currentPlaylist()->displayName();
    // The tree follows the selection the command asks for.
    QList<QStandardItem*> selected;
    // Plays the part of the tree view: it passes the requested selection back to the model. The
    // lambda holds a reference to the local list, so the connection is cut as soon as the command
    // has returned.
    const QMetaObject::Connection following =
            connect(model, &DeviceModel::selectDeviceItem, this, [&selected, model](QStandardItem* item) {
                selected << item;
                if (item)
                    model->onDeviceItemSelected(item->index());
            });

    DialogAnswerer answerer;
    answerer.answers = {answer};
    ContactDeviceCommands::instance()->onDeleteBackupPlaylist();
    disconnect(following);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Delete the \"%1\". Are you sure?").arg(name)});
    // The folder on disk and the row in the tree must go together: both stay after No, both are
    // gone after Yes.
    QCOMPARE(QFileInfo::exists(folder), !confirmed);
    QCOMPARE(backupRow(folder).isValid(), !confirmed);
    QCOMPARE(selected.size(), confirmed ? 1 : 0);
    if (confirmed) {
        // Another row is shown in place of the gone one.
        QVERIFY(selected.first());
        auto* shown = qobject_cast<BackupPlaylist*>(model->currentPlaylist());
        QVERIFY(!shown || shown->folderPath() != folder);
    }
}

void tst_TransferContact::importsTheContactFilesOfAFolder_data()
{
    QTest::addColumn<bool>("withContacts");
    QTest::addRow("vCards and a CSV among other files") << true;
    QTest::addRow("no contact file") << false;
}

void tst_TransferContact::importsTheContactFilesOfAFolder()
{
    QFETCH(bool, withContacts);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("folderXXXXXX")));
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    // Contains a vCard but has the wrong extension, so it shows that files are picked by their
    // extension and not by their content.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), "BEGIN:VCARD\r\nN:Not;Me;;;\r\nEND:VCARD\r\n"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("sub/song.mp3")), "ID3"));
    if (withContacts) {
        // The upper-case extension and the subfolder of the CSV below check that the search
        // ignores case and goes into subfolders.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("cards.VCF")), vcards(2, QStringLiteral("Folder"))));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sub/google.csv")),
                          "Given Name,Family Name,Organization 1 - Name,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - "
                          "Type,Phone 1 - Value\r\nGita,Rao,Acme,* Home,gita@rao.example,Mobile,+9111\r\n"));
    }
    const QStringList before = contactLines(QStringLiteral("phone"));

    DialogAnswerer answerer;
    // Stands in for the user who picks the folder, so it is set up before the command opens the
    // dialog and kept until it returns.
    const auto answering = answerFolderDialog(folder.path());
    QSignalSpy changed(DeviceModel::instance(), &DeviceModel::deviceItemChanged);
    ContactDeviceCommands::instance()->onImportContact2DevByFloder();
    QCOMPARE(answerer.matchingDialogs, withContacts ? 1 : 0);
    QCOMPARE(answerer.texts, QStringList());
    // The vCards and the CSV go in as one import with a single signal. Without any contact file
    // there is no signal and no message either.
    QCOMPARE(changed.count(), withContacts ? 1 : 0);

    QStringList after = contactLines(QStringLiteral("phone"));
    for (const QString& line : before)
        QVERIFY(after.removeOne(line));
    const QStringList expected =
            withContacts ? QStringList{QStringLiteral("Gita|Rao|Acme [3:+9111,4:gita@rao.example]"),
                                       QStringLiteral("Person 0|Folder| [3:+4930100000,4:p0@Folder.example]"),
                                       QStringLiteral("Person 1|Folder| [3:+4930100001,4:p1@Folder.example]")}
                         : QStringList();
    QCOMPARE(after, expected);
    QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));
}

void tst_TransferContact::pageExportsTheCurrentContact_data()
{
    QTest::addColumn<int>("productType");
    QTest::addRow("into the product's export folder") << int(ProductTypes::Basic);
    QTest::addRow("into a folder the user picks") << int(ProductTypes::CameraRoll);
}

void tst_TransferContact::pageExportsTheCurrentContact()
{
    QFETCH(int, productType);
    const int oldType = ProductType;
    ProductType = productType;
    const QString out = m_work.filePath(QStringLiteral("one-%1").arg(productType));
    QVERIFY(QDir().mkpath(out));
    // For the other product the export folder points elsewhere. Files found in the first folder
    // then prove that the user's choice was used and not the preset.
    exportDestinationDir = productType == ProductTypes::Basic ? out : m_work.filePath(QStringLiteral("elsewhere"));
    int asked = 0;
    ContactView::setFolderAsker([&](QWidget*, const QString&) {
        ++asked;
        return out;
    });

    const QString backup = backupAndShow();
    QVERIFY(!backup.isEmpty());
    PhoneDataCommands data;
    ContactView page;
    QVERIFY(page.openBackup(data.backupReader(), backup));
    // The first row is current; a second one is checked as well and is not written.
    page.onSelectRow(0);
    ContactModel* rows = DeviceModel::instance()->contactModel();
    QStandardItem* current = rows->currentItem();
    QVERIFY(current);
    // Picks a row other than the current one, so that the checked row and the current row surely
    // differ. An export that went by the checks would write the wrong contact.
    const int other = current->row() == 0 ? 1 : 0;
    QStandardItemModel* source = rows->sourceModel();
    for (int r = 0; r < source->rowCount(); ++r)
        QVERIFY(source->setData(source->index(r, 0), r == other ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(rows->checkedIndexes().size(), 1);

    QStringList texts;
    QString shownFolder;
    const auto closing = closeResult(&texts, &shownFolder);
    page.transferonecontact();
    ProductType = oldType;
    // Puts all the checks back, so the mixed state does not carry over.
    for (int r = 0; r < source->rowCount(); ++r)
        source->setData(source->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(asked, productType == ProductTypes::Basic ? 0 : 1);
    // The result dialog may come up only after the command has returned, so its texts are waited
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), 30000);
    const QString name = ContactView::backupNameOf(backup);
    QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Transfer Contacts in %1 Successfully.").arg(name)),
             qPrintable(texts.join(QLatin1Char('|'))));
    const QStringList made = QDir(out + QStringLiteral("/Contacts")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), 1);
    // The backup name is escaped because it may hold characters with a meaning in a regular
    // expression. It is followed by eight digits, six digits and the fixed ending.
    const QRegularExpression pattern(
            QStringLiteral("^Contact_%1_\\d{8}_\\d{6}_For_Outlook$").arg(QRegularExpression::escape(name)));
    QVERIFY2(pattern.match(made.first()).hasMatch(), qPrintable(made.first()));
    QCOMPARE(shownFolder, out + QStringLiteral("/Contacts/") + made.first());
    const QStringList files = QDir(shownFolder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    page.clear();

    // Read back through the device: the contact comes in a second time, field by field.
    const QStringList before = contactLines(QStringLiteral("phone"), false);
    DialogAnswerer answerer;
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles({shownFolder + QLatin1Char('/') + files.first()}));
    QStringList after = contactLines(QStringLiteral("phone"), false);
    for (const QString& line : before)
        QVERIFY(after.removeOne(line));
    // 13 lines minus the 12 from before leave one, and it must equal one of those 12: the exported
    // contact came back unchanged as a second copy.
    QCOMPARE(after.size(), 1);
    QVERIFY2(before.contains(after.first()), qPrintable(after.first()));
}

// Unplugs the phone from inside a modal loop and waits there until the controller has
// let it go.
void unplugAndWaitInside()
{
    QVERIFY(unplug(QStringLiteral("phone")));
    // The wait runs the event loop, so the controller handles the departure while the dialog is
    // still open. On return the phone is already gone for the code behind the dialog.
    QVERIFY(QTest::qWaitFor([] { return !deviceNamed(QStringLiteral("phone")); }, 30000));
}

void tst_TransferContact::unplugDuringImport()
{
    // Large enough that the device leaves while the library still writes it.
    const int bulk = 8000;
    const QString vcf = m_work.filePath(QStringLiteral("many.vcf"));
    QVERIFY(writeFile(vcf, vcards(bulk, QStringLiteral("Bulk"))));
    const QString csv = m_work.filePath(QStringLiteral("few.csv"));
    QVERIFY(writeFile(csv, "First Name,Last Name\r\nCsv,One\r\nCsv,Two\r\n"));
    int all = 0;
    int none = 0;
    int leftWhileWriting = 0;
    // Even rounds unplug at the start of the writing, odd rounds during the matching. When exactly
    // the device leaves differs from run to run, so several rounds are needed to hit the writing.
    for (int round = 0; round < 20; ++round) {
        QVERIFY(selectContacts());
        DialogAnswerer answerer;
        const bool duringMatching = round % 2 == 1;
        int added = bulk;
        if (duringMatching) {
            // The device goes while the user matches the columns: nothing may start.
            added = 2;
            bool started = false;
            answerer.onMatching = [](DndDlg*) { unplugAndWaitInside(); };
            TransferContact::waitOpenedHook() = [&started](QWidget*) { started = true; };
            QVERIFY(!ContactDeviceCommands::instance()->importContactFiles({csv}));
            QVERIFY(!started);
        } else {
            TransferContact::waitOpenedHook() = [](QWidget*) { QVERIFY(unplug(QStringLiteral("phone"))); };
            // The result is not checked, since both outcomes are allowed: the import may have
            // finished before the phone was gone.
            ContactDeviceCommands::instance()->importContactFiles({vcf});
        }
        TransferContact::waitOpenedHook() = {};
        QVERIFY(waitUntilGone(QStringLiteral("phone")));
        m_phone = nullptr;
        // The store is read only after the controller has let the phone go, so that the final
        // state is seen.
        QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));
        const int count = personCount(QStringLiteral("phone"));
        // Either the 12 contacts alone or those with the whole import, 8012 in a writing round.
        // Any number in between would be a half-written import.
        QVERIFY2(count == 12 || count == 12 + added, qPrintable(QString::number(count)));
        (count == 12 ? none : all) += 1;
        // A device that leaves while its contacts are written is named in one message.
        QVERIFY(answerer.texts.size() <= 1);
        if (!answerer.texts.isEmpty()) {
            QVERIFY(answerer.texts.first().contains(QStringLiteral("disconnected")));
            ++leftWhileWriting;
        }
        QFile::remove(storeOf(QStringLiteral("phone")));
        QVERIFY(QFile::copy(m_originalStore, storeOf(QStringLiteral("phone"))));
        QVERIFY(replug());
    }
    qInfo("all of the import: %d, none of it: %d, left while writing: %d", all, none, leftWhileWriting);
    // The ten matching rounds must each leave the store at 12, so at least ten come from them
    // alone. The next check demands that at least one writing round was really interrupted,
    // without which the test would prove little.
    QVERIFY(none >= 10);
    QVERIFY(leftWhileWriting >= 1);
}

template <class T>
void tst_TransferContact::closedByItselfAndUntouched(const UnplugWhileShown<T>& leave)
{
    // Makes sure that the window did come up and the phone was unplugged from within it, so the
    // checks below do not pass on a command that returned at once.
    QCOMPARE(leave.shown, 1);
    QVERIFY(!leave.stayed);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(waitUntilGone(QStringLiteral("phone")));
    m_phone = nullptr;
    // Counted before the phone is plugged in again. replug() then gives cleanup() a connected
    // phone as usual.
    QCOMPARE(personCount(QStringLiteral("phone")), 12);
    QVERIFY(replug());
}

void tst_TransferContact::matchingDialogClosesWhenTheDeviceLeaves()
{
    const QString csv = m_work.filePath(QStringLiteral("left.csv"));
    QVERIFY(writeFile(csv, "First Name,Last Name\r\nLeft,Open\r\n"));
    QVERIFY(selectContacts());
    // The device goes while the user looks at the matching dialog, and nobody answers it.
    UnplugWhileShown<DndDlg> leave;
    bool started = false;
    TransferContact::waitOpenedHook() = [&started](QWidget*) { started = true; };
    // The dialog closes by itself: the import returns without anyone pressing a button.
    QVERIFY(!ContactDeviceCommands::instance()->importContactFiles({csv}));
    TransferContact::waitOpenedHook() = {};
    QVERIFY(!started);
    closedByItselfAndUntouched(leave);
}

void tst_TransferContact::deleteQuestionClosesWhenTheDeviceLeaves()
{
    QVERIFY(loadRows());
    ContactModel* model = DeviceModel::instance()->contactModel();
    // With all 12 checked, a question that closes as if it had been answered Yes would empty the
    // store, and the count of 12 would reveal it.
    model->setAllCheckState(Qt::Checked);
    // The device goes while the user is asked whether its contacts should go.
    UnplugWhileShown<OvMessageBox> leave;
    ContactDeviceCommands::instance()->onDeleteCheckedContact();
    closedByItselfAndUntouched(leave);
}

void tst_TransferContact::filePickerClosesWhenTheDeviceLeaves()
{
    QVERIFY(selectContacts());
    // The device goes while the user looks for the files to import into it.
    UnplugWhileShown<QFileDialog> leave;
    bool started = false;
    // Shows that no transfer begins after the picker has closed without a choice.
    TransferContact::waitOpenedHook() = [&started](QWidget*) { started = true; };
    ContactDeviceCommands::instance()->onImportContact4Vcf();
    TransferContact::waitOpenedHook() = {};
    QVERIFY(!started);
    closedByItselfAndUntouched(leave);
}

void tst_TransferContact::unplugDuringRestore()
{
    // A large backup, so that the device leaves while the restore writes it.
    const QString big = m_work.filePath(QStringLiteral("big.vcf"));
    QVERIFY(writeFile(big, vcards(8000, QStringLiteral("Kept"))));
    QVERIFY(ContactDeviceCommands::instance()->importContactFiles({big}));
    const QString folder = backupAndShow();
    QVERIFY(!folder.isEmpty());
    // The names of the 12 first contacts and the 8000 imported ones. Each round compares the store
    // with this list and with the 12 names of the changed phone.
    const QStringList backedUp = namesOf(QStringLiteral("phone"));
    // The phone afterwards holds other contacts.
    putStoreBack(m_originalStore);
    const QStringList changed = namesOf(QStringLiteral("phone"));
    QCOMPARE(changed.size(), 12);

    PhoneDataCommands data;
    ContactView page;
    int all = 0;
    int leftWhileWriting = 0;
    for (int round = 0; round < 20; ++round) {
        QVERIFY(selectBackup(folder));
        QVERIFY(page.openBackup(data.backupReader(), folder));
        DialogAnswerer answerer;
        const bool duringQuestion = round % 2 == 1;
        bool started = false;
        if (duringQuestion) {
            // The device goes while the user is asked: nothing may be replaced.
            answerer.answers = {QDialogButtonBox::Yes};
            QTimer poll;
            poll.setInterval(2);
            connect(&poll, &QTimer::timeout, this, [&poll] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal->findChild<OvMessageBox*>()) {
                    // Stopped before the waiting, so the phone is unplugged only once. The timer
                    // is local to this block and ends after the command has returned.
                    poll.stop();
                    unplugAndWaitInside();
                }
            });
            poll.start();
            TransferContact::waitOpenedHook() = [&started](QWidget*) { started = true; };
            ContactDeviceCommands::instance()->onRestoreContact();
            QVERIFY(!started);
        } else {
            answerer.answers = {QDialogButtonBox::Yes};
            TransferContact::waitOpenedHook() = [](QWidget*) { QVERIFY(unplug(QStringLiteral("phone"))); };
            ContactDeviceCommands::instance()->onRestoreContact();
        }
        TransferContact::waitOpenedHook() = {};
        QVERIFY(waitUntilGone(QStringLiteral("phone")));
        m_phone = nullptr;
        page.clear();
        QCOMPARE(integrity(QStringLiteral("phone")), QStringLiteral("ok"));
        const QStringList names = namesOf(QStringLiteral("phone"));
        // The names are compared as whole lists, so a store with some old and some restored
        // contacts fails here even if its count happened to be right.
        QVERIFY2(names == backedUp || names == changed, qPrintable(QString::number(names.size())));
        if (names == backedUp)
            ++all;
        if (duringQuestion)
            QCOMPARE(names, changed);
        // The question, then at most the message that the device left.
        QVERIFY(answerer.texts.size() <= 2);
        // The first text is always the question, so a second one means that the device left while
        // the restore was running.
        if (answerer.texts.size() == 2) {
            QVERIFY(answerer.texts.last().contains(QStringLiteral("disconnected")));
            ++leftWhileWriting;
        }
        // The phone is already gone at this point, so the store can be exchanged at once. The next
        // round starts from the 12 first contacts again.
        QFile::remove(storeOf(QStringLiteral("phone")));
        QVERIFY(QFile::copy(m_originalStore, storeOf(QStringLiteral("phone"))));
        QVERIFY(replug());
    }
    qInfo("all of the restore: %d, left while writing: %d", all, leftWhileWriting);
    QVERIFY(leftWhileWriting >= 1);
}

int main(int argc, char** argv)
{
    // Runs before the application object is created, so everything that follows, static settings
    // included, already works with the simulated devices.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    // Comes after the application object, which a widget skin needs, and before the first window
    // is built.
    ReviewShots::applySkin();
    tst_TransferContact test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TransferContact.moc"
