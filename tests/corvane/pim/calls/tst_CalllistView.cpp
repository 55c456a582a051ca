// The call-log page on a populated simulated iPhone through the real device controller:
// its rows, the missed view, the export read back, a call-list backup shown again, the
// first read behind the wait, and a device that leaves while its calls are shown.
#include "DeviceModelFixture.h"

#include "device/codes/ItemTypeTests.h"
#include "device/nodes/DevicePlaylist.h"
#include "device/prompts/LoadingDeviceDlg.h"
#include "pim/PhoneDataCommands.h"
#include "pim/calls/CalllistView.h"

#include <transfer/PimData.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

IIPodPlaylist* listHandle()
{
    auto* list = qobject_cast<DevicePlaylist*>(DeviceModel::instance()->currentPlaylist());
    return list ? list->handle() : nullptr;
}

// Counts the "Processing" waits shown while it lives.
class WaitWatcher : public QObject
{
public:
    WaitWatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::allWidgets()) {
                if (qobject_cast<LoadingDeviceDlg*>(w) && w->isVisible() && !m_seen.contains(w)) {
                    m_seen.append(w);
                    ++shown;
                }
            }
        });
        m_timer.start(1);
    }
    int shown = 0;

private:
    QTimer m_timer;
    QList<QWidget*> m_seen;
};

QStringList visibleRows(QTableWidget* table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            out.append(table->item(row, 0)->text());
    }
    return out;
}

} // namespace

class tst_CalllistView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstReadShowsTheWaitOnce();
    void rowsOfTheCalls();
    void missedView();
    void exportReadBack();
    void backupShownAgain();
    void deviceLeavingWhileShown();

private:
    StubHttpServer m_server;
    QTemporaryDir m_out;
    AppleDevice* m_phone = nullptr;
    std::unique_ptr<PhoneDataCommands> m_commands;
    std::unique_ptr<QWidget> m_page;
    CalllistView* m_view = nullptr;
};

void tst_CalllistView::initTestCase()
{
    ProductFeatures.isContainIPhones = 1;
    ProductFeatures.isContainSMS = 1;
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainCalllist = 1;
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 1);
    QVERIFY(m_phone);
    m_commands = std::make_unique<PhoneDataCommands>();
    m_page = std::make_unique<QWidget>();
    m_view = m_commands->addCallListPage(m_page.get());
    QVERIFY(m_view);
    m_page->resize(640, 360);
    m_page->show();
}

void tst_CalllistView::cleanupTestCase()
{
    m_commands.reset();
    m_page.reset();
    DeviceModel::destroyInstance();
}

void tst_CalllistView::firstReadShowsTheWaitOnce()
{
    QVERIFY(selectList(m_phone, ItemType::CallList));
    {
        WaitWatcher watcher;
        QVERIFY(m_commands->showCallList(listHandle(), QString()));
        QCOMPARE(watcher.shown, 1);
    }
    m_commands->clearPages();
    // The messages list afterwards reads what the library holds already: no wait.
    QVERIFY(selectList(m_phone, ItemType::Messages));
    PimPageSource messages(PimPageSource::Messages);
    {
        WaitWatcher watcher;
        QVERIFY(messages.loadDevice(listHandle(), nullptr));
        QCOMPARE(watcher.shown, 0);
    }
    QVERIFY(messages.currentRoot());
    messages.clear();
}

void tst_CalllistView::rowsOfTheCalls()
{
    QVERIFY(selectList(m_phone, ItemType::CallList));
    QVERIFY(m_commands->showCallList(listHandle(), QString()));
    QTableWidget* table = m_view->table();
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Contact"));
    QCOMPARE(table->columnWidth(1), 180);
    // Newest first, as the library gives them: Ada's incoming call of 75 seconds.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Lindqvist Ada(+1 555 0100)"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1:15"));
    QCOMPARE(table->item(0, 0)->data(CalllistView::CallAnsweredRole).toInt(), 1);
    QVERIFY(table->item(0, 1)->textAlignment() & Qt::AlignRight);
    QCOMPARE(table->item(1, 0)->data(CalllistView::CallAnsweredRole).toInt(), 0); // missed
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("+1 555 0177"));           // nobody's number
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("1:02:05"));
    QCOMPARE(table->item(4, 0)->data(CalllistView::CallAnsweredRole).toInt(), 1); // outgoing, not answered
    QVERIFY(!table->item(7, 0)->data(CalllistView::CallAnsweredRole).isValid());  // no type
    QCOMPARE(CalllistView::durationText(0), QStringLiteral("0:00"));
    QCOMPARE(CalllistView::durationText(3600), QStringLiteral("1:00:00"));
}

void tst_CalllistView::missedView()
{
    QTableWidget* table = m_view->table();
    auto* all = m_view->findChild<QToolButton*>(QStringLiteral("btnShowAll"));
    auto* missed = m_view->findChild<QToolButton*>(QStringLiteral("btnShowIgnore"));
    QVERIFY(all && missed && all->isChecked() && !missed->isChecked());
    missed->click();
    QVERIFY(!all->isChecked());
    QVERIFY(!m_view->showsAll());
    // The missed calls and the one without a type stay.
    QCOMPARE(visibleRows(table).size(), 4);
    QVERIFY(visibleRows(table).contains(QStringLiteral("Dr. Żółkiewski Łukasz(+48 601 234 567)")));
    all->click();
    QVERIFY(!missed->isChecked());
    QCOMPARE(visibleRows(table).size(), 10);
}

void tst_CalllistView::exportReadBack()
{
    const QString path = m_out.filePath(QStringLiteral("calls.txt"));
    QVERIFY(m_commands->exportCallList(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QStringDecoder decode(QStringConverter::System);
    const QStringList lines = QString(decode(bytes)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QTableWidget* table = m_view->table();
    QCOMPARE(lines.size(), table->rowCount());
    const QStringList types = {QStringLiteral("Incoming Call"), QStringLiteral("Missed Call"),
                               QStringLiteral("Outgoing Call"), QStringLiteral("Outgoing Call"),
                               QStringLiteral("Outgoing Call"), QStringLiteral("Missed Call"),
                               QStringLiteral("Incoming Call"), QString(),
                               QStringLiteral("Outgoing Call"), QStringLiteral("Missed Call")};
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[1], table->item(row, 1)->text());
        QCOMPARE(fields[2], table->item(row, 2)->text());
        QCOMPARE(fields[3], types[row]);
    }
    QCOMPARE(lines[0].section(QLatin1Char('\t'), 0, 0), QStringLiteral("+1 555 0100 (Lindqvist Ada)"));
    QCOMPARE(lines[2].section(QLatin1Char('\t'), 0, 0), QStringLiteral("+1 555 0177"));
    QVERIFY(!CalllistView::writeCallList(nullptr, path));
    QVERIFY(!m_commands->exportCallList(m_out.filePath(QStringLiteral("no/such/folder/calls.txt"))));
}

void tst_CalllistView::backupShownAgain()
{
    const QStringList before = visibleRows(m_view->table());
    const QStringList results =
            m_commands->backupDevice(m_phone->iPod(), m_phone->name(), m_out.path(), false, false, true, nullptr);
    QCOMPARE(results.size(), 4);
    QCOMPARE(results.mid(1), QStringList({QString(), QString(), QStringLiteral("C-A-L-L-L-I-S-T")}));
    QVERIFY(results[0].startsWith(m_out.path() + QStringLiteral("/Call List/phone ")));
    m_commands->clearPages();
    QVERIFY(m_commands->showCallList(nullptr, results[0]));
    QCOMPARE(visibleRows(m_view->table()), before);
    QVERIFY(m_view->source().fromBackup());
    m_commands->clearPages();
    QVERIFY(!m_view->source().fromBackup());
    QVERIFY(!m_commands->showCallList(nullptr, m_out.filePath(QStringLiteral("Call List/none"))));
    QCOMPARE(m_view->table()->rowCount(), 0);
}

void tst_CalllistView::deviceLeavingWhileShown()
{
    QVERIFY(selectList(m_phone, ItemType::CallList));
    QVERIFY(m_commands->showCallList(listHandle(), QString()));
    const QStringList before = visibleRows(m_view->table());
    const QPointer<AppleDevice> phone = m_phone;
    QVERIFY(unplug(QStringLiteral("phone")));
    QTRY_VERIFY_WITH_TIMEOUT(!phone, 20000);
    m_phone = nullptr;
    // What is shown stays readable until the page lets it go.
    QCOMPARE(visibleRows(m_view->table()), before);
    const QString path = m_out.filePath(QStringLiteral("after.txt"));
    QVERIFY(m_commands->exportCallList(path));
    m_commands->clearPages();
    QCOMPARE(m_view->table()->rowCount(), 0);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_CalllistView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CalllistView.moc"
